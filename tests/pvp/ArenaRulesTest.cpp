// The arena's rules: the next reward hour, the challenge count that the label and the fight check share, the buy
// tip, the award thresholds and band texts, the draw of three opponents, and the small texts of the panels.
#include <gtest/gtest.h>

#include "model/PvpRecords.h"
#include "pvp/rules/ArenaRules.h"

namespace {

Ptr<ArenaTopInfo> Entry(int64_t id, int32_t rank) {
  auto a = MakePtr<ArenaTopInfo>();
  a->playerId = id;
  a->rank = rank;
  return a;
}

DailyArenaInfo Day(int32_t count, int32_t countMax) {
  DailyArenaInfo d;
  d.count = count;
  d.countMax = countMax;
  return d;
}

// An hour that equals a reward hour counts as past: 12 gives 18:00, not 12:00. From 21 on the
// result wraps to 12:00, with nothing in the text to say that it is tomorrow's.
TEST(ArenaRewardTime, FirstHourAfterNowAndTheNextDaysFirstFromNine) {
  const std::pair<int, const char*> cases[] = {{0, "12:00"},  {11, "12:00"}, {12, "18:00"}, {17, "18:00"},
                                               {18, "21:00"}, {20, "21:00"}, {21, "12:00"}, {23, "12:00"}};
  for (auto [hour, text] : cases) EXPECT_EQ(ArenaRules::NextRewardTime(hour), text) << hour;
}

TEST(ArenaChallenges, LabelAndCheckCountTheSameTotal) {
  // The label never reads more left than the check lets through, nor goes below 0.
  struct Case {
    // The total is countMax plus vipExtra, with a negative extra taken as 0, and what is left is
    // the total minus count, not below 0. So 5 used of 5 with 3 extra reads 3/8, 9 of 5 reads 0/5,
    // and an extra of -4 still leaves 3/5.
    int32_t count, countMax, vipExtra;
    const char* label;
    bool left;
  } cases[] = {{0, 5, 0, "5/5", true},  {4, 5, 0, "1/5", true},  {5, 5, 0, "0/5", false}, {5, 5, 3, "3/8", true},
               {7, 6, 1, "0/7", false}, {9, 5, 0, "0/5", false}, {2, 5, -4, "3/5", true}, {6, 7, 0, "1/7", true}};
  for (const Case& c : cases) {
    const DailyArenaInfo d = Day(c.count, c.countMax);
    EXPECT_EQ(ArenaRules::CountLabel(d, c.vipExtra), c.label) << c.count << " of " << c.countMax;
    EXPECT_EQ(ArenaRules::HasChallengeLeft(d, c.vipExtra), c.left) << c.count << " of " << c.countMax;
  }
}

// Arguments are the VIP level and the purchases already made. Level 4 allows 5, so after 2 the tip
// reads 3/5.
TEST(ArenaChallenges, BuyTipOffersVipLevelPlusOne) {
  EXPECT_EQ(ArenaRules::BuyTip(0, 0), "VIP等级：0 (可购买次数：1/1)");
  EXPECT_EQ(ArenaRules::BuyTip(0, 1), "VIP等级：0 (可购买次数：0/1)");
  EXPECT_EQ(ArenaRules::BuyTip(4, 2), "VIP等级：4 (可购买次数：3/5)");
}

TEST(ArenaAwards, ThresholdOfARank) {
  // Up to 10 a rank is its own threshold. Beyond that it rounds up, to a multiple of 10 as in 11
  // to 20, and past 100 to a multiple of 100 as in 101 to 200. Ranks above 500 and rank 0 have
  // none.
  const std::pair<int32_t, std::optional<int32_t>> cases[] = {
      {1, 1}, {10, 10}, {11, 20}, {20, 20}, {99, 100}, {101, 200}, {500, 500}, {501, std::nullopt}, {0, std::nullopt}};
  for (auto [rank, t] : cases) EXPECT_EQ(ArenaRules::AwardThreshold(rank), t) << rank;
}

// A band starts one past the last row that was shown, so the skipped rows 25 and 28 leave no gap:
// after 20 the next band is 21-30. The key must match from its beginning, or the SUPER_ row would
// count too, giving 13 bands in place of 12.
TEST(ArenaAwards, BandsNameTheirRanksFromThePreviousRowShown) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int n = 1; n <= 10; ++n) rows.emplace_back("ARENA_RANK_AWARD-" + std::to_string(n), "2,0,100;1,0,5");
  rows.emplace_back("ARENA_RANK_AWARD-20", "2,0,60;1,0,4");
  rows.emplace_back("ARENA_RANK_AWARD-25", "2,0,50");       // one award only: not shown
  rows.emplace_back("ARENA_RANK_AWARD-28", "2,0,x;1,0,1");  // malformed: not shown
  rows.emplace_back("SUPER_ARENA_RANK_AWARD-1", "2,0,1;1,0,1");
  rows.emplace_back("ARENA_RANK_AWARD-30", "2,0,40;1,0,3");
  const auto bands = ArenaRules::AwardBands(rows, ArenaRules::kRankAwardKey);
  ASSERT_EQ(bands.size(), 12u);
  EXPECT_EQ(bands[0].rankText, "第1名");
  EXPECT_EQ(bands[9].rankText, "第10名");
  EXPECT_EQ(bands[10].rankText, "第11-20名");
  EXPECT_EQ(bands[11].rankText, "第21-30名");
  EXPECT_EQ(bands[11].gem, 40);
  EXPECT_EQ(bands[11].apple, 3);
}

// The picker receives how many entries remain and returns an index among them, which lets the test
// fix the draw. The result is then ordered by rank number, so picks -1, -2, -3 with ranks 150,
// 170, 160 come out as -2, -3, -1.
TEST(ArenaOpponents, DrawsThreeWithoutRepeatsLargestRankFirst) {
  std::vector<Ptr<ArenaTopInfo>> list{Entry(-1, 150), Entry(-2, 170), Entry(-3, 160), Entry(-4, 190)};
  // Always the first of what is left: -1, -2, -3.
  auto drawn = ArenaRules::Draw(list, [](int) { return 0; });
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0]->playerId, -2);
  EXPECT_EQ(drawn[1]->playerId, -3);
  EXPECT_EQ(drawn[2]->playerId, -1);
  // Always the last: -4, -3, -2.
  drawn = ArenaRules::Draw(list, [](int n) { return n - 1; });
  EXPECT_EQ(drawn[0]->playerId, -4);
  // Fewer than three: all of them; a picker out of range stays inside the list.
  drawn = ArenaRules::Draw({Entry(7, 3)}, [](int) { return 5; });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(ArenaRules::Draw({}, [](int) { return 0; }).empty());
}

TEST(ArenaTexts, HeadLevelTeamNumbersAndWait) {
  EXPECT_EQ(ArenaRules::HeadLevel(30, 0), "LV30");
  // A second argument of 0 leaves out the 转 part altogether.
  EXPECT_EQ(ArenaRules::HeadLevel(12, 2), "LV2转12");
  ArenaTopInfo a;
  a.level = 31, a.totalFighting = 5200, a.rank = 178, a.vipLevel = 2;
  EXPECT_EQ(ArenaRules::TeamNumbers(a), "31\n5200\n178\n2");
  // The wait is given in seconds and shown as minutes and seconds. A negative wait is shown as
  // zero.
  EXPECT_EQ(ArenaRules::WaitText(600), "10:00");
  EXPECT_EQ(ArenaRules::WaitText(59), "00:59");
  EXPECT_EQ(ArenaRules::WaitText(-3), "00:00");
  // The sign of the id alone decides: negative ids are NPCs.
  EXPECT_TRUE(ArenaRules::IsNpc(-6));
  EXPECT_FALSE(ArenaRules::IsNpc(1001));
}

// A smaller rank number is better, so going from 20 to 15 is a rise. The amount carries no sign;
// the direction is in the arrow alone.
TEST(ArenaRecords, RankArrowAndInfoByTypeAndResult) {
  const auto up = ArenaRules::RankMoveOf(20, 15), down = ArenaRules::RankMoveOf(15, 20),
             same = ArenaRules::RankMoveOf(9, 9);
  EXPECT_STREQ(up.arrow, "rank_up");
  EXPECT_EQ(up.amount, 5);
  EXPECT_STREQ(down.arrow, "rank_down");
  EXPECT_EQ(down.amount, 5);
  EXPECT_STREQ(same.arrow, "rank_unchange");
  EXPECT_EQ(same.amount, 0);
  // Types 100 and 300 read as the player's own challenge, 200 and 400 as one received. Result 1 is
  // a win, while 0 and 2 both give a losing text. Other types, such as 10 and 500, give an empty
  // text.
  struct Case {
    int32_t type, result;
    const char* text;
  } cases[] = {
      {100, 1, "[2F2117]您对[-][5026eb]夜莺[-][2F2117]使出致命一击并获得胜利"},
      {300, 0, "[2F2117]您对[-][5026eb]夜莺[-][2F2117]使出致命一击但却失败了"},
      {200, 1, "[2F2117]您收到了[-][5026eb]夜莺[-][2F2117]的挑战最后却赢了"},
      {400, 2, "[2F2117]您受到了[-][5026eb]夜莺[-][2F2117]的挑战在最后输了"},
      {10, 1, ""},
      {500, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ArenaRules::RecordInfo(c.type, c.result, "夜莺"), c.text) << c.type;
}

TEST(ArenaMall, SoldOutUntilARefreshEmptiesTheBoughtList) {
  EXPECT_TRUE(ArenaRules::SoldOut(3, {1, 3}));
  EXPECT_FALSE(ArenaRules::SoldOut(2, {1, 3}));
  EXPECT_FALSE(ArenaRules::SoldOut(3, {}));
}

}  // namespace
