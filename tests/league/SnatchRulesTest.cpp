// The mine snatch's rules: the viewer's side and the phase rows, the battle-result push, the beast's health, the
// order of the guards and their records, and the checks before a guard's fight.
#include <gtest/gtest.h>

#include "league/mines/LeagueSnatchMine.h"
#include "model/LeagueRecords.h"

namespace {

using SnatchRules::AttackType;

// Argument order matters, as holder and attacker are both plain league ids: the first becomes
// leagueId, the second attackLeagueId. The phase goes into attackType, and name into leagueName,
// which the phase rows below use for a score text.
LeagueMine Mine(int64_t holder, int64_t attacker, int32_t phase, const char* name = "") {
  LeagueMine m;
  m.mineId = 1003;
  m.leagueId = holder;
  m.attackLeagueId = attacker;
  m.attackType = phase;
  m.leagueName = name;
  return m;
}

// fights counts all the defences and wins those the guard won, so wins should not exceed fights;
// the losses are the difference.
Ptr<LeagueDefendInfor> Guard(int64_t id, int32_t level, int32_t fights, int32_t wins = 0) {
  auto g = MakePtr<LeagueDefendInfor>();
  g->playerId = id;
  g->level = level;
  g->defendTimes = fights;
  g->defendWinTimes = wins;
  return g;
}

TEST(SnatchRules, TheViewersSideComesFromHolderThenAttacker) {
  EXPECT_EQ(SnatchRules::SideOf(Mine(7001, 7002, 0), 7001), AttackType::DEFEND);
  EXPECT_EQ(SnatchRules::SideOf(Mine(7002, 7001, 0), 7001), AttackType::ATTACK);
  EXPECT_EQ(SnatchRules::SideOf(Mine(7002, 7003, 0), 7001), AttackType::View);
  EXPECT_EQ(SnatchRules::StatusLine(AttackType::View), "您不是军团进攻成员");
  EXPECT_EQ(SnatchRules::StatusLine(AttackType::DEFEND), "矿产守护中...");
}

// Each case gives the beast's row and then the army's for one side and phase. Phase 0 has the
// beast under attack and the army waiting, phase 1 the army's fight running, and phase 2 the fight
// over. The same phase 2 reads 守护失败 to a defender and 战斗结束 to an onlooker.
TEST(SnatchRules, PhaseRowsForEachSide) {
  struct Case {
    AttackType side;
    int64_t attacker;
    int32_t phase;
    const char *beastText, *beastState, *beastSprite, *armyText, *armyState, *armySprite;
  } cases[] = {
      {AttackType::View, 7003, 0, "攻击神兽中", "进行中", "status_default", "", "[d19f79]待开启", "status_wait"},
      {AttackType::View, 7003, 1, "神兽已击败", "已结束", "status_fail", "", "[000000]进行中", "status_default"},
      {AttackType::View, 7003, 2, "神兽已击败", "已结束", "status_fail", "", "[000000]战斗结束", "status_fail"},
      {AttackType::ATTACK, 7001, 1, "挑战防守军团", "战胜", "status_win", "积分\n(2倍)", "[000000]攻击军团中",
       "status_default"},
      {AttackType::DEFEND, 7003, 0, "神兽守护中", "进行中", "status_default", "", "[d19f79]待开启", "status_wait"},
      {AttackType::DEFEND, 7003, 2, "挑战防守军团", "守护失败", "status_fail", "积分\n(2倍)", "[000000]守护失败",
       "status_fail"},
      // A holder with no attacker reads as an attacker would.
      {AttackType::DEFEND, 0, 2, "挑战防守军团", "战胜", "status_win", "积分\n(2倍)", "[000000]战胜", "status_win"},
  };
  for (const Case& c : cases) {
    // The score text travels in leagueName. The army row breaks the line before the bracket, so
    // 积分(2倍) is expected as 积分, a line break and (2倍), while an onlooker gets an empty text.
    const LeagueMine m = Mine(7002, c.attacker, c.phase, "积分(2倍)");
    const SnatchRules::PhaseRow beast = SnatchRules::BeastRow(c.side, m), army = SnatchRules::ArmyRow(c.side, m);
    SCOPED_TRACE(std::to_string(int(c.side)) + "/" + std::to_string(c.phase));
    EXPECT_EQ(beast.minerals, c.beastText);
    EXPECT_EQ(beast.status, c.beastState);
    EXPECT_EQ(beast.sprite, c.beastSprite);
    EXPECT_EQ(army.status, c.armyState);
    EXPECT_EQ(army.sprite, c.armySprite);
    // In phase 0 the row asks for the minerals label to be left as it is, so its own minerals text
    // carries no meaning then and is compared only in the later phases.
    EXPECT_EQ(army.keepMinerals, c.phase == 0);
    if (c.phase != 0) EXPECT_EQ(army.minerals, c.armyText);
  }
  EXPECT_EQ(SnatchRules::ScoreText(nullptr), "");
}

TEST(SnatchRules, ABattleResultIsAMineAHealthAndARecord) {
  const auto r = SnatchRules::ParseBattleResult("1003;5000000000;[ab7d38]花间月[-]攻击神兽");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->mineId, 1003);
  EXPECT_EQ(r->hp, 5'000'000'000);  // beyond 32 bits
  EXPECT_EQ(r->record, "[ab7d38]花间月[-]攻击神兽");
  // Exactly three parts are needed, and the first two must be numbers. An empty health is refused
  // as well, and a fourth part means that a record cannot itself contain a semicolon.
  for (const char* bad : {"1003;abc;x", "x;10;y", "1003;10", "1003;10;a;b", "", "1003;;x"})
    EXPECT_FALSE(SnatchRules::ParseBattleResult(bad)) << bad;
}

// TakeHp takes the health left, the maximum and the damage, and returns the new health with the
// bar's fill as a share of the maximum: 1000 - 250 leaves 750, and 750 / 1000 fills 0.75.
TEST(SnatchRules, HealthTakenStopsAtZero) {
  SnatchRules::Health h = SnatchRules::TakeHp(1000, 1000, 250);
  EXPECT_EQ(h.left, 750);
  EXPECT_FLOAT_EQ(h.fill, 0.75f);
  h = SnatchRules::TakeHp(750, 1000, 750);
  EXPECT_EQ(h.left, 0);
  EXPECT_FLOAT_EQ(h.fill, 0);
  h = SnatchRules::TakeHp(300, 1000, 900);  // more than is left: exactly 0, not below
  EXPECT_EQ(h.left, 0);
  EXPECT_FLOAT_EQ(h.fill, 0);
  h = SnatchRules::TakeHp(300, 1000, -50);  // a negative report heals nothing
  EXPECT_EQ(h.left, 300);
  EXPECT_FLOAT_EQ(SnatchRules::TakeHp(10, 0, 0).fill, 0);  // no maximum: an empty bar, no division
  // The arguments are the total and the attacks already used, but the text shows what remains: 5 -
  // 2 gives 3/5.
  EXPECT_EQ(SnatchRules::AttackCount(5, 2), "攻击3/5");
}

// A guard with fewer than 3 fights is still open. Open guards go from the highest level down, the
// used-up ones after them from the lowest up: in the second case 30 leads as the only open guard,
// then come 40 and 50. In the third, the 45 with 3 fights falls behind even the open 20.
TEST(SnatchRules, GuardsStillOpenToAttackComeFirst) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> levelAndFights;
    std::vector<int32_t> levels;
  } cases[] = {
      {{{30, 3}, {50, 0}, {40, 1}}, {50, 40, 30}},
      {{{50, 3}, {40, 3}, {30, 0}}, {30, 40, 50}},
      {{{20, 0}, {45, 0}, {45, 3}, {30, 2}}, {45, 30, 20, 45}},
  };
  for (const Case& c : cases) {
    std::vector<Ptr<LeagueDefendInfor>> guards;
    // The level doubles as the player id, since only the order of levels is compared.
    for (const auto& [level, fights] : c.levelAndFights) guards.push_back(Guard(level, level, fights));
    SnatchRules::OrderGuards(guards);
    std::vector<int32_t> levels;
    for (const auto& g : guards) levels.push_back(g->level);
    EXPECT_EQ(levels, c.levels);
  }
}

TEST(SnatchRules, AGuardsRecordAndTheChecksBeforeAFight) {
  const Ptr<LeagueDefendInfor> g = Guard(9, 40, 3, 2);
  // The flag turns the record to the attacker's view: 3 fights with 2 defended are 1 win and 2
  // losses for the attackers, and 2 wins and 1 loss for the guard.
  EXPECT_EQ(SnatchRules::ScoreOf(*g, true).win, 1);
  EXPECT_EQ(SnatchRules::ScoreOf(*g, true).fail, 2);
  EXPECT_EQ(SnatchRules::ScoreOf(*g, false).win, 2);
  EXPECT_EQ(SnatchRules::ScoreOf(*g, false).fail, 1);
  // The viewer is always of league 7001. Several cases break more than one rule to fix which toast
  // wins: membership is decided before the fights left, so an outsider with 0 fights hears that he
  // is no attacker. Phase 2 refuses even with 3 fights left.
  struct Case {
    LeagueMine mine;
    int64_t fightsLeft;
    const char* toast;
  } cases[] = {
      {Mine(7001, 7002, 2), 0, "您是军团守护成员！"},  // the holder's member, whatever else holds
      {Mine(7002, 7003, 1), 0, "您不是进攻军团成员！"},
      {Mine(7002, 7001, 2), 3, "今日军团已防守成功,请明日再来抢夺!!!"},
      {Mine(7002, 7001, 1), 0, "您已没有攻击次数！"},
      {Mine(7002, 7001, 1), 2, nullptr},
  };
  for (const Case& c : cases) {
    const auto toast = SnatchRules::RefuseGuardAttack(c.mine, 7001, c.fightsLeft);
    // A null toast stands for an allowed fight, where the result must be empty. For the others,
    // value_or turns a missing refusal into a failed comparison instead of a read of an empty
    // optional.
    if (c.toast)
      EXPECT_EQ(toast.value_or(""), c.toast);
    else
      EXPECT_FALSE(toast);
  }
}

}  // namespace
