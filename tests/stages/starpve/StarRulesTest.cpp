// The constellation stage's rules: a battle card's gate and what the reset stunt tells or asks.
#include "RulesTables.h"
#include "model/RechargeRecords.h"
#include "model/StageRecords.h"
#include "stages/starpve/Starpve.h"

namespace {

// Pins down the stage's pure rules as plain values and texts, without opening a screen. Only the
// reset answers read a table, so that test fills the VIP rows itself.
TEST(StarGates, TheLevelBandAndTheStarsPickTheGate) {
  // Bands are 20 levels wide and add ten each, then the stars are added: level 45 gives 44 / 20 =
  // 2, so 11100 + 20 + 3 = 11123.
  EXPECT_EQ(StarRules::GateOf(1, 3), 11103);
  EXPECT_EQ(StarRules::GateOf(20, 3), 11103);
  EXPECT_EQ(StarRules::GateOf(21, 1), 11111);
  EXPECT_EQ(StarRules::GateOf(45, 3), 11123);
}

class Resets : public RulesTest {
 protected:
  void Vip(std::vector<std::pair<int32_t, int32_t>> rows) {
    Rows<VipConst> table;
    for (auto [level, resets] : rows)
      table.push_back(Row<VipConst>([&](VipConst& v) { v.vipLevel = level, v.starPve = resets; }));
    PutTable<VipConst>(table);
  }
};

TEST_F(Resets, TheStuntAsksTellsOrSendsTheNextVip) {
  using Kind = StarRules::ResetAnswer::Kind;
  Vip({{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}});
  // VIP 0 and 1 allow no resets, so the text names VIP2, the first level that has one.
  auto a = StarRules::ResetAnswerFor(0, 0);
  EXPECT_EQ(a.kind, Kind::Upgrade);
  EXPECT_EQ(a.text, "当前VIP无法在进行重置，请升级您的VIP至VIP2");
  // VIP 3 allows two; with one used, one is left to confirm. With both used, the answer points to
  // VIP 4's three.
  a = StarRules::ResetAnswerFor(3, 1);
  EXPECT_EQ(a.kind, Kind::Confirm);
  EXPECT_EQ(a.text, "当前剩余重置次数为1 ,是否确认重置星座副本?");
  a = StarRules::ResetAnswerFor(3, 2);
  EXPECT_EQ(a.kind, Kind::NextVip);
  EXPECT_EQ(a.text, "Vip4可重置3次");
  a = StarRules::ResetAnswerFor(4, 3);
  EXPECT_EQ(a.kind, Kind::HighestVip);
  EXPECT_EQ(a.text, "VIP已经是最大等级，无法在进行重置");
  Vip({{25, 1}});
  a = StarRules::ResetAnswerFor(25, 1);
  EXPECT_EQ(a.kind, Kind::UsedUp);
  EXPECT_EQ(a.text, "重置次数已用完，无法在进行重置");
}

TEST(StarTips, EachStuntHasItsTwoLines) {
  EXPECT_STREQ(StarRules::TipsOf(PlayerStar::STUNT_DOUBLE).white, "使用后可获得双倍的星座碎片数量");
  EXPECT_STREQ(StarRules::TipsOf(PlayerStar::STUNT_CLEAR).yellow, "消除锦囊每天只能使用一次");
  EXPECT_STREQ(StarRules::TipsOf(PlayerStar::STUNT_HELP).white, "使用后可求助好友进行战斗");
  EXPECT_STREQ(StarRules::TipsOf(PlayerStar::STUNT_RESET).white, "提升VIP等级可获得重置次数 !");
}

}  // namespace
