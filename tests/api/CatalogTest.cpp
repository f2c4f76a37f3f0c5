// The catalog of declarations that `wire calls` prints: every function and push once, with its wire words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "api/RemoteCatalog.h"

namespace {

// Searches linearly for an exact name and gives null when there is none. The pointer is to the
// catalog's entry, not to a copy, so Functions() has to hand out storage that outlives this call.
const RemoteInfo* Find(std::string_view function) {
  for (const auto& f : RemoteCatalog::All().Functions())
    if (f.function == function) return &f;
  return nullptr;
}

TEST(Catalog, EveryFunctionAndPushIsListedOnceWithAKnownPrefix) {
  std::set<std::string> seen;
  for (const auto& f : RemoteCatalog::All().Functions()) {
    EXPECT_TRUE(seen.insert(f.function).second) << f.function;
    auto colon = f.function.find(':');
    // "G:PackHandler.sold" has its colon at 1, so the handler starts at 2 and is cut at the dot to
    // "PackHandler". "TalkChannelHandler.enterBatch" has no colon and is read from 0.
    std::string handler = f.function.substr(colon == std::string::npos ? 0 : colon + 1);
    handler = handler.substr(0, handler.find('.'));
    if (colon == std::string::npos) {
      EXPECT_TRUE(handler == "StartHandler" || handler == "TalkChannelHandler") << f.function;
    } else {
      std::string prefix = f.function.substr(0, colon);
      EXPECT_TRUE(prefix == "G" || prefix == "M" || prefix == "D") << f.function;
    }
    // Checked separately because the cut above accepts a name without a dot and takes the whole
    // rest as the handler.
    EXPECT_NE(f.function.find('.'), std::string::npos) << f.function;
    EXPECT_GE(f.reply.size(), 1u) << f.function;
    EXPECT_LE(f.reply.size(), 4u) << f.function;
  }
  // The sender marks a call whose name contains "reconnect"; only one function does.
  EXPECT_EQ(std::count_if(RemoteCatalog::All().Functions().begin(), RemoteCatalog::All().Functions().end(),
                          [](const RemoteInfo& f) { return f.function.find("reconnect") != std::string::npos; }),
            1);
  // Pushes get a set of their own, so they must be unique among themselves but are not compared
  // with function names.
  std::set<std::string> pushes;
  for (const auto& p : RemoteCatalog::All().Pushes()) EXPECT_TRUE(pushes.insert(p.push).second) << p.push;
  // PushDefaultTest expects the same number from its bindings, so adding or removing a push
  // changes both tests.
  EXPECT_EQ(pushes.size(), 67u);
}

TEST(Catalog, LinesCarryTheWireWords) {
  struct Line {
    const char* function;
    const char* line;
  };
  // The rows cover different shapes: plain values, a list as reply, a record as reply, a list as
  // argument, and an empty argument list with two reply values.
  const Line lines[] = {
      {"G:PackHandler.sold",
       R"({"function": "G:PackHandler.sold", "arguments": ["int32", "int32"], "reply": ["bool"]})"},
      {"G:PackHandler.useSpecialPack",
       R"({"function": "G:PackHandler.useSpecialPack", "arguments": ["int32", "int32", "int32", "int32"], "reply": ["list of UseEffect"]})"},
      {"G:OrderHandler.createOrder",
       R"({"function": "G:OrderHandler.createOrder", "arguments": ["int32", "int32", "string", "string"], "reply": ["OrderInfo"]})"},
      {"TalkChannelHandler.enterBatch",
       R"({"function": "TalkChannelHandler.enterBatch", "arguments": ["list of string"], "reply": ["bool"]})"},
      {"G:OrderHandler.queryOrderMall",
       R"({"function": "G:OrderHandler.queryOrderMall", "arguments": [], "reply": ["list of Mall", "Vip"]})"},
  };
  for (const auto& l : lines) {
    const RemoteInfo* f = Find(l.function);
    // Has to be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(f, nullptr) << l.function;
    EXPECT_EQ(RemoteCatalog::FunctionLine(*f), l.line);
  }
  EXPECT_EQ(RemoteCatalog::PushLine({"pushServerMsg", {"int32", "string"}}),
            R"({"push": "pushServerMsg", "reply": ["int32", "string"]})");
  auto all = RemoteCatalog::CallLines();
  EXPECT_EQ(all.size(), RemoteCatalog::All().Functions().size() + RemoteCatalog::All().Pushes().size());
}

// calls.jsonl is the listing of the server interface as the client speaks it; `wire calls` prints the same lines.
TEST(Catalog, MatchesTheListingOfTheServerInterface) {
  const char* root = std::getenv("MB_SOURCE_DIR");
  // Stops here when the variable is unset, because building a std::string from a null pointer is
  // undefined.
  ASSERT_NE(root, nullptr);
  std::ifstream file(std::string(root) + "/tests/api/calls.jsonl");
  ASSERT_TRUE(file);
  std::vector<std::string> expected;
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) expected.push_back(line);
  auto actual = RemoteCatalog::CallLines();
  // std::set_difference needs both ranges sorted; sorting also makes the order of lines in the
  // listing irrelevant.
  std::sort(expected.begin(), expected.end());
  std::sort(actual.begin(), actual.end());
  std::vector<std::string> missing, extra;
  // Repeats count: a line found twice in the listing and once in the catalog is reported once as
  // missing.
  std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
  std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  for (const auto& m : missing) ADD_FAILURE() << "not declared: " << m;
  for (const auto& e : extra) ADD_FAILURE() << "declared but not listed: " << e;
}

}  // namespace
