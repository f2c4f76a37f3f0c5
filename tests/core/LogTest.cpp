/*
 * Catches the lines that Log and GLog pass to EngineLog and compares them with what the current
 * level should let through. Captured holds the hook for its lifetime, and WriteAll sends one line
 * through each of six Log calls. Hook and level are process-wide, and Captured resets both on
 * destruction, so the level has to be set anew for each case.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/base/Log.h"

namespace {

struct Captured {
  Captured() {
    // The hook keeps this object's address, so the object must stay in place while it is
    // installed. The view is copied into a string at once.
    EngineLog::SetHook([this](EngineLog::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~Captured() {
    EngineLog::SetHook(nullptr);
    Log::SetLevel(Log::nodebug);
  }
  std::vector<std::string> lines;
};

std::vector<std::string> WriteAll() {
  Captured c;
  Log::b("b");
  Log::e("e");
  Log::w("w");
  Log::i("i");
  Log::d("d");
  Log::err("err");
  // The lines are copied out before c is destroyed, which then removes the hook and resets the
  // level.
  return c.lines;
}

}  // namespace

TEST(Log, EachLevelWritesItsSeverityAndThoseBelow) {
  struct {
    int level;
    std::vector<std::string> written;
  } cases[] = {{-1, {}}, {0, {"b"}}, {1, {"b", "e"}}, {3, {"b", "e", "w", "i"}}, {5, {"b", "e", "w", "i", "d"}}};
  for (const auto& c : cases) {
    Log::SetLevel(c.level);
    // Read before WriteAll, whose Captured resets the level on its way out.
    EXPECT_EQ(Log::business, c.level >= 0);
    EXPECT_EQ(WriteAll(), c.written) << c.level;
  }
}

// Level 4 writes the 3-byte dump but not the 300-byte one, level 5 writes both, and ex = true
// writes even at -1.
TEST(Log, PacketDumps) {
  const std::vector<uint8_t> small{0, 7, 255}, big(300, 1), empty;
  struct {
    int level;
    const std::vector<uint8_t>* bytes;
    bool ex;
    bool written;
  } cases[] = {{-1, &small, false, false}, {-1, &small, true, true}, {4, &small, false, true},
               {4, &big, false, false},    {5, &big, false, true},   {5, &empty, false, true}};
  for (const auto& c : cases) {
    Log::SetLevel(c.level);
    Captured cap;
    Log::dl(*c.bytes, c.ex);
    EXPECT_EQ(cap.lines.size(), c.written ? 1u : 0u) << c.level << " " << c.bytes->size();
  }
  Log::SetLevel(5);
  Captured cap;
  Log::dl(small, false);
  Log::dl(empty, false);
  // Every byte is followed by a comma, the last one too; no bytes give an empty line, not no line.
  EXPECT_EQ(cap.lines, (std::vector<std::string>{"0,7,255,", ""}));
}

TEST(Log, ConsoleLinesIgnoreTheLevel) {
  Captured cap;
  // The null argument adds nothing to the text.
  GLog::Log("text", nullptr, 42);
  GLog::LogYellow("y");
  GLog::LogCygan("c");
  EXPECT_EQ(cap.lines,
            (std::vector<std::string>{"log: text42", "log:  <color=yellow>y</color>", " log: <color=cygan>c</color>"}));
  // Only "\n" splits, so the "\r" stays on its line and an empty line is kept.
  EXPECT_EQ(ToolString::GetArrayByTextLines("a\r\n\nb"), (std::vector<std::string>{"a\r", "", "b"}));
}
