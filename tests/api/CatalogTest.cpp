// The catalog of declarations that `wire calls` prints: every function and push once, with its wire words, as the
// listing of the server interface (calls.jsonl) has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "net/codec/CallCatalog.h"

namespace {

const CallCatalog& All() {
  static const CallCatalog all = [] {
    CallCatalog c;
    RegisterAllCalls(c);
    return c;
  }();
  return all;
}

std::string Quoted(const std::vector<std::string>& words) {
  std::string out = "[";
  for (size_t i = 0; i < words.size(); ++i) out += (i ? ", \"" : "\"") + words[i] + "\"";
  return out + "]";
}
std::string Line(const CallCatalog::Call& c) {
  return "{\"function\": \"" + c.function + "\", \"arguments\": " + Quoted(c.arguments) +
         ", \"reply\": " + Quoted(c.reply) + "}";
}
std::string Line(const CallCatalog::Push& p) {
  return "{\"push\": \"" + p.push + "\", \"reply\": " + Quoted(p.reply) + "}";
}

TEST(Catalog, EveryFunctionAndPushIsListedOnceWithAKnownPrefix) {
  std::set<std::string> seen;
  for (const auto& f : All().Calls()) {
    EXPECT_TRUE(seen.insert(f.function).second) << f.function;
    auto colon = f.function.find(':');
    std::string handler = f.function.substr(colon == std::string::npos ? 0 : colon + 1);
    handler = handler.substr(0, handler.find('.'));
    if (colon == std::string::npos) {
      EXPECT_TRUE(handler == "StartHandler" || handler == "TalkChannelHandler") << f.function;
    } else {
      std::string prefix = f.function.substr(0, colon);
      EXPECT_TRUE(prefix == "G" || prefix == "M" || prefix == "D") << f.function;
    }
    EXPECT_NE(f.function.find('.'), std::string::npos) << f.function;
    EXPECT_GE(f.reply.size(), 1u) << f.function;
    EXPECT_LE(f.reply.size(), 4u) << f.function;
  }
  std::set<std::string> pushes;
  for (const auto& p : All().Pushes()) EXPECT_TRUE(pushes.insert(p.push).second) << p.push;
}

// calls.jsonl is the listing of the server interface as the client speaks it.
TEST(Catalog, MatchesTheListingOfTheServerInterface) {
  const char* root = std::getenv("MB_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  std::ifstream file(std::string(root) + "/tests/api/calls.jsonl");
  ASSERT_TRUE(file);
  std::vector<std::string> expected;
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) expected.push_back(line);
  std::vector<std::string> actual;
  for (const auto& c : All().Calls()) actual.push_back(Line(c));
  for (const auto& p : All().Pushes()) actual.push_back(Line(p));
  std::sort(expected.begin(), expected.end());
  std::sort(actual.begin(), actual.end());
  std::vector<std::string> missing, extra;
  std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
  std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  for (const auto& m : missing) ADD_FAILURE() << "not declared: " << m;
  for (const auto& e : extra) ADD_FAILURE() << "declared but not listed: " << e;
}

}  // namespace
