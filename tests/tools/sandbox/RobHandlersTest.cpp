// The stand-in's robbing: a search lists the holders of a fragment, a won rob takes one and leaves a record, a
// player robbed today is marked and cannot be robbed again, and a rob suffered is avenged once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SandboxRig.h"
#include "api/ReqBattle.h"
#include "api/ReqBattleRob.h"
#include "api/ReqLogin.h"
#include "api/ReqMail.h"
#include "api/ReqPvpRecord.h"
#include "api/ReqPvpSearch.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/PvpRecords.h"
#include "model/SocialRecords.h"

namespace {

constexpr int32_t kFragment = 3021;

struct RobVeteran {
  SandboxRig rig;
  nlohmann::json login = rig.Login("veteran1", "sandbox1");
  int64_t id = std::stoll(login.at("id").get<std::string>());
  GameClient c{rig, id};
  RobVeteran() {
    auto entry = c.Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "veteran1", "0000", "d", "linux", "x"});
    EXPECT_TRUE(entry && entry->ok);
  }
  // Plays a started fight to its end; whether the player won.
  bool Finish(const Ptr<BattlePosInfo>& bpi) {
    for (int wave = 0; wave < 10; ++wave) {
      auto next = c.Call(ReqBattleRob::kNextFight, {bpi->progressId, 0});
      if (!next || !next->ok) return false;
      auto [bf] = c.Results(ReqBattleRob::kNextFight, *next);
      if (bf && bf->terminal) return bf->result && bf->result->leftWin;
    }
    return false;
  }
};

TEST(SandboxRob, AWonRobTakesAFragmentMarksThePlayerAndLeavesARecord) {
  RobVeteran v;
  auto search = v.c.Call(ReqPvpSearch::kSearch, {kFragment});
  ASSERT_TRUE(search && search->ok);
  auto [open, found] = v.c.Results(ReqPvpSearch::kSearch, *search);
  ASSERT_TRUE(open && found && !found->fightInfo.empty());
  // The weakest holder listed, whom the veteran beats.
  Ptr<PvpFightInfo> rival = found->fightInfo.front();
  for (const auto& f : found->fightInfo)
    if (f->level < rival->level) rival = f;
  auto start = v.c.Call(ReqBattleRob::kStartFight, {rival->playerId});
  ASSERT_TRUE(start && start->ok);
  auto [enough, bpi] = v.c.Results(ReqBattleRob::kStartFight, *start);
  ASSERT_TRUE(enough && bpi);
  ASSERT_TRUE(v.Finish(bpi));

  auto again = v.c.Call(ReqPvpSearch::kSearch, {kFragment});
  auto [open2, found2] = v.c.Results(ReqPvpSearch::kSearch, *again);
  bool marked = false;
  for (const auto& f : found2->fightInfo)
    if (f->playerId == rival->playerId) marked = f->pvpStatus == PvpFightInfo::PVP_STATUS_YET;
  EXPECT_TRUE(marked);
  auto twice = v.c.Call(ReqBattleRob::kStartFight, {rival->playerId});
  ASSERT_TRUE(twice && twice->ok);
  EXPECT_FALSE(std::get<0>(v.c.Results(ReqBattleRob::kStartFight, *twice)));

  auto mails = v.c.Call(ReqMail::kQueryList, {});
  ASSERT_TRUE(mails && mails->ok);
  auto [list, robs] = v.c.Results(ReqMail::kQueryList, *mails);
  ASSERT_FALSE(robs.empty());
  const PvpRecord& made = *robs.front();
  EXPECT_EQ(made.type, PvpRecord::TYPE_ATTACK);
  EXPECT_EQ(made.result, PvpRecord::RESULT_WIN);
  EXPECT_EQ(made.defendId, rival->playerId);
  EXPECT_EQ(made.extra, std::to_string(kFragment));
  ASSERT_EQ(made.awardlist.size(), 1u);
  EXPECT_EQ(made.awardlist.front()->itemId, kFragment);
  auto replay = v.c.Call(ReqPvpRecord::kPlayback, {made.id});
  EXPECT_TRUE(replay && replay->ok);
}

TEST(SandboxRob, ARobSufferedIsAvengedOnceAndAnAttackNever) {
  RobVeteran v;
  auto first = v.c.Call(ReqBattleRob::kPvpRevenge, {801, 0});
  ASSERT_TRUE(first && first->ok);
  auto [ok, bpi] = v.c.Results(ReqBattleRob::kPvpRevenge, *first);
  ASSERT_TRUE(ok && bpi);
  v.Finish(bpi);
  auto second = v.c.Call(ReqBattleRob::kPvpRevenge, {801, 0});
  ASSERT_TRUE(second && second->ok);
  EXPECT_FALSE(std::get<0>(v.c.Results(ReqBattleRob::kPvpRevenge, *second)));
  // A rob the player made has no revenge.
  auto attack = v.c.Call(ReqBattleRob::kPvpRevenge, {802, 0});
  ASSERT_TRUE(attack && attack->ok);
  EXPECT_FALSE(std::get<0>(v.c.Results(ReqBattleRob::kPvpRevenge, *attack)));
}

}  // namespace
