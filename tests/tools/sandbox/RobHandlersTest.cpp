// The stand-in's robbing: a search lists the holders of a fragment, a won rob takes one and leaves a record, a
// player robbed today is marked and cannot be robbed again, and a rob suffered is avenged once. The compounding
// lesson's robbery is open at any level and brings its fragment once, and the lesson's compounding its hero once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SandboxRig.h"
#include "api/ReqBattle.h"
#include "api/ReqBattleRob.h"
#include "api/ReqGuide.h"
#include "api/ReqLogin.h"
#include "api/ReqMail.h"
#include "api/ReqPvpRecord.h"
#include "api/ReqPvpSearch.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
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
  Ptr<BattleField> last;  // the last fight's end
  // Plays a started fight to its end; whether the player won.
  bool Finish(const Ptr<BattlePosInfo>& bpi) {
    for (int wave = 0; wave < 10; ++wave) {
      auto next = c.Call(ReqBattleRob::kNextFight, {bpi->progressId, 0});
      if (!next || !next->ok) return false;
      auto [bf] = c.Results(ReqBattleRob::kNextFight, *next);
      if (bf && bf->terminal) {
        last = bf;
        return bf->result && bf->result->leftWin;
      }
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

namespace {

constexpr int32_t kLessonFragment = 3201, kLessonCard = 3200, kLessonHero = 20;

int32_t BagCount(const PlayerExtra& extra, int32_t itemId) {
  int32_t n = 0;
  for (const auto& p : extra.packList)
    if (p && p->goodsId == itemId) n += p->goodsCount;
  return n;
}

bool OwnsLessonHero(const PlayerExtra& extra) {
  for (const auto& h : extra.fighters)
    if (h && h->roleId == kLessonHero) return true;
  return false;
}

}  // namespace

TEST(SandboxRob, TheLessonsRobberyIsOpenAtAnyLevelAndBringsItsFragmentOnce) {
  RobVeteran v;
  SandboxAccount* account = v.rig.sandbox.accounts().Find("veteran1");
  ASSERT_TRUE(account && account->player && account->extra);
  account->player->level = 10;  // below the level that opens robbing
  const int32_t before = BagCount(*account->extra, kLessonFragment);
  const int32_t robsBefore = account->extra->dailyInfo ? account->extra->dailyInfo->robCount : 0;
  auto closed = v.c.Call(ReqPvpSearch::kSearch, {kFragment});
  ASSERT_TRUE(closed && closed->ok);
  EXPECT_FALSE(std::get<0>(v.c.Results(ReqPvpSearch::kSearch, *closed)));

  for (int lesson = 0; lesson < 2; ++lesson) {
    SCOPED_TRACE(lesson);
    auto view = v.c.Call(ReqGuide::kRobView, {});
    ASSERT_TRUE(view && view->ok);
    auto [open, search] = v.c.Results(ReqGuide::kRobView, *view);
    EXPECT_TRUE(open);
    ASSERT_TRUE(search && !search->fightInfo.empty());
    const PvpFightInfo& rival = *search->fightInfo.front();
    EXPECT_EQ(search->goodsId, kLessonFragment);
    EXPECT_EQ(rival.level, 5);
    ASSERT_EQ(rival.list.size(), 3u);
    // The rob screen asks again on opening, and the guided row asks once more before its fight: the same rival.
    auto again = v.c.Call(ReqPvpSearch::kSearch, {kLessonFragment});
    ASSERT_TRUE(again && again->ok);
    auto [againOpen, againSearch] = v.c.Results(ReqPvpSearch::kSearch, *again);
    EXPECT_TRUE(againOpen);
    ASSERT_TRUE(againSearch && !againSearch->fightInfo.empty());
    EXPECT_EQ(againSearch->fightInfo.front()->playerId, rival.playerId);
    auto query = v.c.Call(ReqPvpSearch::kQuery, {});
    ASSERT_TRUE(query && query->ok);
    EXPECT_TRUE(std::get<0>(v.c.Results(ReqPvpSearch::kQuery, *query)));

    auto fight = v.c.Call(ReqGuide::kRobFight, {});
    ASSERT_TRUE(fight && fight->ok);
    auto [started, bpi] = v.c.Results(ReqGuide::kRobFight, *fight);
    EXPECT_TRUE(started);
    ASSERT_TRUE(bpi);
    EXPECT_TRUE(v.Finish(bpi));
    EXPECT_EQ(BagCount(*account->extra, kLessonFragment), before + 1);
    // The victory screen shows the fragment the first time, when it is taken.
    ASSERT_TRUE(v.last && v.last->result);
    EXPECT_EQ(v.last->result->list.size(), lesson == 0 ? 1u : 0u);
    // The fight was the lesson's: a second one needs the lesson's search again.
    auto twice = v.c.Call(ReqGuide::kRobFight, {});
    ASSERT_TRUE(twice);
    EXPECT_FALSE(twice->ok);
  }
  const int32_t robsAfter = account->extra->dailyInfo ? account->extra->dailyInfo->robCount : 0;
  EXPECT_EQ(robsAfter, robsBefore);
}

TEST(SandboxRob, TheLessonsCompoundingBringsItsHeroOnceWithoutGold) {
  RobVeteran v;
  SandboxAccount* account = v.rig.sandbox.accounts().Find("veteran1");
  ASSERT_TRUE(account && account->player && account->extra);
  ASSERT_FALSE(OwnsLessonHero(*account->extra));
  account->player->gold = 0;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    auto made = v.c.Call(ReqGuide::kCombineOrvel, {kLessonCard, 1});
    ASSERT_TRUE(made && made->ok);
    EXPECT_TRUE(std::get<0>(v.c.Results(ReqGuide::kCombineOrvel, *made)));
    EXPECT_TRUE(OwnsLessonHero(*account->extra));
    EXPECT_EQ(BagCount(*account->extra, kLessonCard), 0);
  }
  int32_t heroes = 0;
  for (const auto& h : account->extra->fighters) heroes += h && h->roleId == kLessonHero;
  EXPECT_EQ(heroes, 1);
  // Another recipe keeps its rules: no gold, no compounding.
  auto refused = v.c.Call(ReqGuide::kCombineOrvel, {3030, 1});
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok);
}
