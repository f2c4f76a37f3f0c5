// The feature lessons' scripted calls: what they grant comes once, and a lesson replayed after a new login is shown
// the same answer without a second grant.
#include <gtest/gtest.h>

#include "SandboxRig.h"
#include "api/ReqBattleArena.h"
#include "api/ReqExchangeMall.h"
#include "api/ReqGuide.h"
#include "api/ReqPlayerStar.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/StageRecords.h"

namespace {

// Adds up every stack of the goods, since one kind may lie in several entries; empty pointers are
// skipped and goods not in the bag count 0.
int32_t LessonItemCount(const SandboxAccount& a, int32_t goodsId) {
  int32_t n = 0;
  for (const auto& p : a.extra->packList)
    if (p && p->goodsId == goodsId) n += p->goodsCount;
  return n;
}

// The arena's scripted fight through to its result; the result's score change.
int32_t GuidedArenaFight(EnteredPlayer& v) {
  auto start = v.c->Call(ReqGuide::kArenaFight, {});
  EXPECT_TRUE(start && start->ok);
  // The EXPECT above records the failure but does not stop, and a function that returns a value
  // cannot use ASSERT, so it leaves by hand before the reply is read. The 0 it returns fails the
  // caller's check for a positive award.
  if (!start || !start->ok) return 0;
  auto [bpi] = v.c->Results(ReqGuide::kArenaFight, *start);
  EXPECT_TRUE(bpi);
  if (!bpi) return 0;
  // The progress id from the start ties this step to the fight just opened.
  auto next = v.c->Call(ReqBattleArena::kNextFight, {bpi->progressId, 0});
  EXPECT_TRUE(next && next->ok);
  if (!next || !next->ok) return 0;
  auto [bf, atc] = v.c->Results(ReqBattleArena::kNextFight, *next);
  // One step has to finish the fight: the report must be terminal and come with the score change.
  EXPECT_TRUE(bf && bf->terminal && atc);
  return atc ? atc->awardNum : 0;
}

}  // namespace

TEST(SandboxLessons, TheArenasScriptedFightMeetsAnOpponentSpendsNoChallengeAndPaysOnce) {
  EnteredPlayer v("veteran1");
  const int32_t score = v.account->player->score;
  const Ptr<DailyArenaInfo> before =
      v.account->extra->dailyInfo ? v.account->extra->dailyInfo->dailyArenaInfo : nullptr;
  // Copied as a number before the fight starts; a player with no arena record yet counts as 0.
  const int32_t fights = before ? before->count : 0;
  const int32_t award = GuidedArenaFight(v);
  // Without this a fight that paid nothing would satisfy the score check below, as score + 0 is
  // the old score.
  EXPECT_GT(award, 0);
  EXPECT_EQ(v.account->player->score, score + award);
  const Ptr<DailyArenaInfo> after = v.account->extra->dailyInfo->dailyArenaInfo;
  EXPECT_EQ(after ? after->count : 0, fights) << "the guide's fight spends none of the day's challenges";
  EXPECT_EQ(after ? after->waitTime : 0, before ? before->waitTime : 0);

  GuidedArenaFight(v);
  EXPECT_EQ(v.account->player->score, score + award) << "a replayed lesson's fight grants its score no second time";
}

TEST(SandboxLessons, TheGuidesLuckyStarPaysOnce) {
  EnteredPlayer v("veteran1");
  auto first = v.c->Call(ReqPlayerStar::kNewbieGuideOpenLucky, {});
  ASSERT_TRUE(first && first->ok);
  auto [board, awards] = v.c->Results(ReqPlayerStar::kNewbieGuideOpenLucky, *first);
  // Fatal, because `front()` on an empty list is undefined.
  ASSERT_FALSE(awards.empty());
  const int32_t item = awards.front()->itemId;
  // Counted after the first grant, so the replay must leave exactly this number.
  const int32_t owned = LessonItemCount(*v.account, item);

  auto again = v.c->Call(ReqPlayerStar::kNewbieGuideOpenLucky, {});
  ASSERT_TRUE(again && again->ok);
  auto [board2, awards2] = v.c->Results(ReqPlayerStar::kNewbieGuideOpenLucky, *again);
  ASSERT_EQ(awards2.size(), awards.size());
  EXPECT_EQ(awards2.front()->itemId, item);
  EXPECT_EQ(awards2.front()->num, awards.front()->num);
  EXPECT_EQ(LessonItemCount(*v.account, item), owned) << "the replay grants nothing more";
}

TEST(SandboxLessons, TheGuidesFirstExchangeBuysOnce) {
  EnteredPlayer v("veteran1");
  // Sets a known purse, so that any price shows as a score below 300 whatever the account started
  // with.
  v.account->player->score = 300;
  auto first = v.c->Call(ReqExchangeMall::kFirstBuyArena, {});
  ASSERT_TRUE(first && first->ok);
  auto [awards] = v.c->Results(ReqExchangeMall::kFirstBuyArena, *first);
  ASSERT_EQ(awards.size(), 1u);
  // The score is read after the purchase: the replay is measured against it and must neither
  // charge the price again nor give it back.
  const int32_t item = awards.front()->itemId, score = v.account->player->score;
  EXPECT_LT(score, 300) << "the goods cost their price";
  const int32_t owned = LessonItemCount(*v.account, item);

  auto again = v.c->Call(ReqExchangeMall::kFirstBuyArena, {});
  ASSERT_TRUE(again && again->ok) << "a replayed lesson is not told that the goods are sold out";
  auto [awards2] = v.c->Results(ReqExchangeMall::kFirstBuyArena, *again);
  ASSERT_EQ(awards2.size(), 1u);
  EXPECT_EQ(awards2.front()->itemId, item);
  EXPECT_EQ(v.account->player->score, score);
  EXPECT_EQ(LessonItemCount(*v.account, item), owned);
}
