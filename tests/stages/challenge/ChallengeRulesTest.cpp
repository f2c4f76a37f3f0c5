// The challenge hub's lines and the gold and experience battles' level rules.
#include "RulesTables.h"
#include "model/ActivityRecords.h"
#include "model/RechargeRecords.h"
#include "model/StageRecords.h"
#include "stages/challenge/Challenge.h"

namespace {

// Checks the challenge hub's coloured lines and the level rules of the battles behind it. The line
// and level tests pass everything in as arguments and run without a fixture. The tests for arena
// tries and used tries run on this one, because their rules read the VIP table and the player's
// daily record.
class Stages : public RulesTest {};

TEST(HubLines, TriesLocksArenaAndWait) {
  EXPECT_EQ(ChallengeRules::TriesLine("可挑战", 3, 3), "[87523e]可挑战[-] [87523e]3[-][87523e]/3[-]");
  // The label is used as given, so its trailing space adds to the one before the count.
  EXPECT_EQ(ChallengeRules::TriesLine("可翻牌 ", 0, 15), "[87523e]可翻牌 [-] [ed2e2e]0[-][87523e]/15[-]")
      << "a count run out is red";
  EXPECT_EQ(ChallengeRules::LockLine(25), "[87523e]25级开启[-]");
  EXPECT_EQ(ChallengeRules::ArenaLine(0, 5), "[87523e]可挑战[-]   [ed2e2e]0[-][87523e]/5");
  EXPECT_EQ(ChallengeRules::ArenaLine(2, 7), "[87523e]可挑战[-]   [87523e]2[-][87523e]/7");
  EXPECT_EQ(ChallengeRules::WaitLine(90), "[ed2e2e]01:30[-]   [87523e]后可挑战[-]") << "minutes and seconds";
}

TEST_F(Stages, ArenaTriesGrowFromVipOne) {
  // The row for VIP 0 holds 9 so that a rule which added it would give 14 and fail; VIP 1 gives 5
  // + 2 = 7.
  PutTable<VipConst>({Row<VipConst>([](VipConst& v) { v.vipLevel = 0, v.arenaBattleCount = 9; }),
                      Row<VipConst>([](VipConst& v) { v.vipLevel = 1, v.arenaBattleCount = 2; })});
  EXPECT_EQ(ChallengeRules::ArenaMost(0), 5) << "VIP 0 keeps the five";
  EXPECT_EQ(ChallengeRules::ArenaMost(1), 7);
  EXPECT_EQ(ChallengeRules::ArenaMost(4), 5) << "a VIP level without a row";
}

TEST_F(Stages, TriesUsedComeFromTheDaysGateTries) {
  // This has to come before SetDailyInfo, as it covers a player whose daily record has not
  // arrived.
  EXPECT_EQ(ChallengeRules::TriesUsed(10001), 0) << "no daily record";
  auto daily = MakePtr<DailyInfo>();
  daily->careerTry = {Row<GateTry>([](GateTry& t) { t.gateId = 10001, t.tryTime = 2; })};
  UserInstance::instance().SetDailyInfo(daily);
  EXPECT_EQ(ChallengeRules::TriesUsed(10001), 2);
  EXPECT_EQ(ChallengeRules::TriesUsed(10002), 0) << "no entry for the stage: every try left";
}

TEST(GoldBattleLevels, OpenLevelsRewardsBossFramesAndAdvice) {
  const std::vector<int32_t> limits = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  // The result is an index into the limits, not a level: 35 reaches 10, 20 and 30, so the last
  // open index is 2. Past the last limit it stays at 9.
  EXPECT_EQ(ChallengeRules::ShownLevel(limits, 35), 2) << "levels 0 to 2 open: the rewards of the third";
  EXPECT_EQ(ChallengeRules::ShownLevel(limits, 9), -1) << "below the first limit: no rewards";
  EXPECT_EQ(ChallengeRules::ShownLevel(limits, 300), 9);
  ChallengeInfo ci;
  ci.loots3 = {MakeAward(3, 0, 100)};
  // Index 2 reads loots3, as the indexes start at 0 and the field names at 1. Outside the ten
  // levels the result is null, so -1 from ShownLevel can be passed on, but the pointer must be
  // checked before use.
  ASSERT_NE(ChallengeRules::LootOf(ci, 2), nullptr);
  EXPECT_EQ(ChallengeRules::LootOf(ci, 2)->size(), 1u);
  EXPECT_EQ(ChallengeRules::LootOf(ci, 10), nullptr);
  EXPECT_EQ(ChallengeRules::LootOf(ci, -1), nullptr);
  // The frame is the index plus 2 only up to index 5; indexes 5 to 7 share frame 7, and 8 and 9
  // share frame 8.
  const int32_t frames[] = {2, 3, 4, 5, 6, 7, 7, 7, 8, 8};
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(ChallengeRules::BossFrame(i), frames[i]) << i;
  // Parts that are no number are skipped and the rest keep their order; the empty part after a
  // trailing comma is dropped too.
  EXPECT_EQ(ChallengeRules::RoleAdvice("12,x,15"), (std::vector<int32_t>{12, 15}));
  EXPECT_TRUE(ChallengeRules::RoleAdvice("").empty());
  EXPECT_EQ(ChallengeRules::RoleAdvice("7,"), (std::vector<int32_t>{7}));
}

}  // namespace
