// The help log's row texts: the player's own help and friends' help, by deed.
#include <gtest/gtest.h>

#include "RulesTables.h"
#include "dollhouse/log/SweepLog.h"
#include "model/DollHouseRecords.h"

namespace {

// Builds log entries between two fixed player names and compares the text that LogItem makes of
// them with a string put together by Cat from colour marks, names and words. OwnText and
// FriendText read the same kind of entry from two sides: the first names the helped friend and
// takes its number from helpAward, the second names the helper and takes it from helpedAward.
// Entry leaves an award list empty when its number is zero.
Ptr<LogDollHouseEventInfo> Entry(int32_t type, int32_t helpNum, int32_t helpedNum, const char* info = "") {
  auto e = MakePtr<LogDollHouseEventInfo>();
  e->helpPlayerName = "星河小铃";
  e->helpedPlayerName = "晚风糖";
  e->eventType = type;
  e->info = info;
  if (helpNum) e->helpAward = {MakeAward(Award::TYPE_FRIENDSHIP_MEDAL, 0, helpNum)};
  if (helpedNum) e->helpedAward = {MakeAward(Award::TYPE_GOLD, 0, helpedNum)};
  return e;
}

constexpr const char* N = "[2F2117FF]";
constexpr const char* L = "[a36e1eFF]";

std::string Cat(std::initializer_list<std::string> parts) {
  std::string s;
  for (const auto& p : parts) s += p;
  return s;
}

// Type 4 takes its level from info, as the text behind the first colon. Type 9 has no deed of its
// own, so the deed's words drop out while friend and medals stay.
TEST(SweepLog, OwnHelpNamesTheFriendAndTheMedalsOrTheTreesNewLevel) {
  const struct {
    Ptr<LogDollHouseEventInfo> e;
    std::string text;
  } cases[] = {
      {Entry(1, 5, 0), Cat({N, "你为好友", L, "晚风糖", N, "打扫房间成功,获得", L, "5", N, "友情勋章"})},
      {Entry(2, 10, 0), Cat({N, "你为好友", L, "晚风糖", N, "维修家私成功,获得", L, "10", N, "友情勋章"})},
      {Entry(3, 20, 0), Cat({N, "你为好友", L, "晚风糖", N, "的摇钱树浇水成功，获得", L, "20", N, "友情勋章"})},
      {Entry(4, 0, 0, "level:7"), Cat({N, "你的摇钱树升级成功，目前等级为 ", L, "7", N, "级"})},
      {Entry(4, 0, 0, "a:b:9"), Cat({N, "你的摇钱树升级成功，目前等级为 ", L, "b:9", N, "级"})},  // after the first
      {Entry(9, 3, 0), Cat({N, "你为好友", L, "晚风糖", N, L, "3", N, "友情勋章"})},
  };
  for (const auto& c : cases) EXPECT_EQ(LogItem::OwnText(*c.e), c.text) << c.e->eventType;
}

// The award's word follows the event type, not the award: Entry puts gold into helpedAward, yet
// the repair row reads 友情勋章.
TEST(SweepLog, FriendsHelpShowsTheGoldOrMedalsOfCleaningAndRepairOnly) {
  const std::string head = Cat({N, "玩家", L, "星河小铃", N});
  const struct {
    Ptr<LogDollHouseEventInfo> e;
    std::string text;
  } cases[] = {
      {Entry(1, 0, 200), head + Cat({"帮你打扫房间成功,你获得", L, "200", N, "金币"})},
      {Entry(2, 0, 10), head + Cat({"帮你维修家私成功,你获得", L, "10", N, "友情勋章"})},
      {Entry(3, 0, 99), head + "帮你摇钱树浇水成功，摇钱树提高了经验值!!!"},
      {Entry(4, 0, 99), head + "帮你摇钱树浇水且升级成功!!!"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogItem::FriendText(*c.e), c.text) << c.e->eventType;
}

}  // namespace
