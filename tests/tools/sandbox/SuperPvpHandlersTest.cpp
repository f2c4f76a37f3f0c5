// The stand-in's super PVP: legions are stored only when every hero team keeps a hero and no id stands twice; a
// challenge against one of the server's teams fights the three teams, then moves the place, counts the day, starts
// the wait and leaves a record whose replay ids are the series' first two fights. Extra robs are bought up to the VIP
// level's allowance.
#include <gtest/gtest.h>

#include "SandboxRig.h"
#include "api/ReqBattleRob.h"
#include "api/ReqSuperBattle.h"
#include "api/ReqSuperPvp.h"
#include "api/ReqSuperPvpRecord.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/SuperPvpRecords.h"

namespace {

constexpr int64_t kTableTeam = -3;  // the weakest of the server's teams the first list offers

// Runs the saves one after another against one account, so the later query sees the sum of the
// stored ones. A 0 is an empty slot: "7,8,0" still keeps two heroes, while "0,0,0" leaves a hero
// team with none.
TEST(SandboxSuperPvp, ALegionIsStoredOnlyWhenEveryTeamKeepsAHeroAndNoIdRepeats) {
  EnteredPlayer v("veteran1");
  struct Case {
    const char *a, *b, *c;
    int32_t type;
    bool stored;
  } cases[] = {
      {"1,2,3", "4,5,6", "7,8,0", PlayerSuperPvpTeams::TEAM_TYPE_HERO_ATTACK, true},
      {"1,2,3", "0,0,0", "7,8,9", PlayerSuperPvpTeams::TEAM_TYPE_HERO_ATTACK, false},  // team B left empty
      {"1,2,3", "3,5,6", "7,8,9", PlayerSuperPvpTeams::TEAM_TYPE_HERO_DEFEND, false},  // 3 twice
      {"2", "0", "5", PlayerSuperPvpTeams::TEAM_TYPE_PET_ATTACK, true},                // a pet team may be empty
      {"2", "2", "5", PlayerSuperPvpTeams::TEAM_TYPE_PET_DEFEND, false},
  };
  // A refused legion is still an ok answer. The refusal is the bool inside the reply, so both have
  // to be checked.
  for (const Case& k : cases) {
    auto save = v.c->Call(ReqSuperPvp::kSaveTeams, {k.a, k.b, k.c, k.type});
    ASSERT_TRUE(save && save->ok);
    EXPECT_EQ(std::get<0>(v.c->Results(ReqSuperPvp::kSaveTeams, *save)), k.stored) << k.a << "|" << k.b;
  }
  // Reads the teams back to prove that a false reply also stored nothing. Attack team 3 is still
  // "7,8,0" from the first case, although the second case sent "7,8,9" for it.
  auto query = v.c->Call(ReqSuperPvp::kQuerySelfTeams, {});
  ASSERT_TRUE(query && query->ok);
  auto [teams] = v.c->Results(ReqSuperPvp::kQuerySelfTeams, *query);
  ASSERT_TRUE(teams);
  EXPECT_EQ(teams->heroAttackTeams3, "7,8,0");
  EXPECT_EQ(teams->petAttackTeams2, "0");
  EXPECT_NE(teams->heroDefendTeams2, "3,5,6");
}

TEST(SandboxSuperPvp, AChallengeFightsThreeTeamsThenMovesThePlaceAndStartsTheWait) {
  EnteredPlayer v("veteran1");
  auto index = v.c->Call(ReqSuperPvp::kIndexView, {});
  ASSERT_TRUE(index && index->ok);
  auto [list, own, wait] = v.c->Results(ReqSuperPvp::kIndexView, *index);
  ASSERT_TRUE(own);
  EXPECT_EQ(wait, 0);
  // Stays 0 when the list does not hold the team, so the check for a rank above 0 also proves that
  // it was found.
  int32_t theirs = 0;
  for (const auto& a : list)
    if (a->playerId == kTableTeam) theirs = a->rank;
  ASSERT_GT(theirs, 0);
  // A smaller rank is the better place. The target has to stand above the player, or a win would
  // have no place to move to.
  ASSERT_LT(theirs, own->rank);

  Ptr<ArenaTopChange> change;
  int64_t first = 0, second = 0;
  // Each round starts a fight and passes its progressId to the matching next call; the rounds go
  // A, B, C.
  for (int32_t team = 0; team < 3; ++team) {
    auto start = team == 0   ? v.c->Call(ReqSuperBattle::kStartFightA, {kTableTeam})
                 : team == 1 ? v.c->Call(ReqSuperBattle::kStartFightB, {kTableTeam})
                             : v.c->Call(ReqSuperBattle::kStartFightC, {kTableTeam});
    ASSERT_TRUE(start && start->ok) << team;
    // The three starts are decoded through A's reply shape, and the next call of B through that of
    // A. The next call of C needs its own, as it carries a third value, the change of place.
    auto [bpi] = v.c->Results(ReqSuperBattle::kStartFightA, *start);
    ASSERT_TRUE(bpi);
    if (team < 2) {
      auto next = team == 0 ? v.c->Call(ReqSuperBattle::kNextFightA, {bpi->progressId})
                            : v.c->Call(ReqSuperBattle::kNextFightB, {bpi->progressId});
      ASSERT_TRUE(next && next->ok);
      auto [bf, info] = v.c->Results(ReqSuperBattle::kNextFightA, *next);
      ASSERT_TRUE(bf && bf->terminal && info);
      // The two replay ids arrive in different fields: the first as a number in progressIdA, the
      // second as text in extral, hence the conversion. Both are kept for the record check below.
      if (team == 0) first = info->progressIdA;
      if (team == 1) second = std::stoll(info->extral);
    } else {
      auto next = v.c->Call(ReqSuperBattle::kNextFightC, {bpi->progressId});
      ASSERT_TRUE(next && next->ok);
      auto [bf, info, atc] = v.c->Results(ReqSuperBattle::kNextFightC, *next);
      ASSERT_TRUE(bf && bf->terminal && info && atc);
      ASSERT_GT(info->winTimes, info->failTimes) << "the veteran beats the weakest table team";
      change = atc;
    }
  }
  // The own rank was read before the first fight, so it is the place the player held when
  // challenging.
  EXPECT_EQ(change->oldRank, own->rank);
  EXPECT_EQ(change->nowRank, theirs);
  EXPECT_GT(change->awardNum, 0);

  const DailyArenaInfo& day = *v.account->extra->dailyInfo->dailySuperArenaInfo;
  EXPECT_EQ(day.count, 1);
  EXPECT_GT(day.waitTime, 0);
  auto during = v.c->Call(ReqSuperBattle::kStartFightA, {kTableTeam});
  ASSERT_TRUE(during);
  EXPECT_FALSE(during->ok) << "no challenge while the wait runs";

  auto records = v.c->Call(ReqSuperPvpRecord::kQueryArenaRecord, {});
  ASSERT_TRUE(records && records->ok);
  auto [recs] = v.c->Results(ReqSuperPvpRecord::kQueryArenaRecord, *records);
  ASSERT_EQ(recs.size(), 1u);
  // The record keeps the first fight's id as a number and the second's as text, so the second is
  // turned back into a string to compare.
  EXPECT_EQ(recs.front()->battleRecordId, first);
  EXPECT_EQ(recs.front()->secondExtra, std::to_string(second));
  EXPECT_EQ(recs.front()->type, PvpRecord::TYPE_SUPER_ARENA_ATTACK);

  auto clear = v.c->Call(ReqSuperPvp::kClearWaitTime, {});
  ASSERT_TRUE(clear && clear->ok);
  EXPECT_EQ(v.account->extra->dailyInfo->dailySuperArenaInfo->waitTime, 0);
}

TEST(SandboxRob, ExtraRobsAreBoughtUpToTheVipAllowance) {
  EnteredPlayer v("veteran1");
  const int32_t vip = v.account->player->vipLevel, diamonds = v.account->player->diamond;
  // The bound is inclusive: VIP level 0 may buy once, and level 2 would buy three times for 60
  // diamonds, 20 each. The balance is read before the loop because the check below takes the whole
  // difference.
  for (int32_t k = 0; k <= vip; ++k) {
    auto buy = v.c->Call(ReqBattleRob::kBuyRobCount, {1});
    ASSERT_TRUE(buy && buy->ok) << k;
  }
  EXPECT_EQ(v.account->extra->dailyInfo->robBuyCount, vip + 1);
  EXPECT_EQ(v.account->player->diamond, diamonds - 20 * (vip + 1));
  auto more = v.c->Call(ReqBattleRob::kBuyRobCount, {1});
  ASSERT_TRUE(more);
  EXPECT_FALSE(more->ok);
}

}  // namespace
