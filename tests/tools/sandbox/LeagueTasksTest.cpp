// The sandbox's league tasks: only members ask them; a claim takes a claimable task of its own kind once and pays
// the member's contribution; claim-all takes every claimable task of its kind (the league's and the protect
// tasks together) and answers with the whole list.
#include <gtest/gtest.h>

#include <algorithm>

#include "SandboxRig.h"
#include "api/ReqLeague.h"
#include "api/ReqLeagueTask.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "sandbox/Accounts.h"

namespace {

// Skips null entries and gives -1 for a task the list does not hold, so an absent task can be told
// from one that is present but not claimable.
int32_t StausOf(const std::vector<Ptr<LeagueTaskProgress>>& list, int32_t taskId) {
  for (const auto& p : list)
    if (p && p->taskId == taskId) return p->staus;
  return -1;
}

// One player goes through all the steps in order, each building on the state the last one left: no
// league, then a new league, single claims, and finally claim-all.
TEST(SandboxLeagueTasks, ClaimsTakeTheirKindOnce) {
  EnteredPlayer p("veteran1");
  GameClient& c = *p.c;
  auto none = c.Call(ReqLeagueTask::kQueryTasks, {});
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->ok) << "no league, no tasks";

  auto made = c.Call(ReqLeague::kCreateLeague, {"晚风小筑", "一起守护领地", 1});
  ASSERT_TRUE(made && made->ok);
  auto q = c.Call(ReqLeagueTask::kQueryTasks, {});
  ASSERT_TRUE(q && q->ok);
  auto [list, league, level] = c.Results(ReqLeagueTask::kQueryTasks, *q);
  ASSERT_TRUE(league);
  EXPECT_EQ(level, league->level);
  EXPECT_EQ(StausOf(list, 24), LeagueTaskProgress::CAN_RECEIVE);
  EXPECT_EQ(StausOf(list, 22), LeagueTaskProgress::CAN_NOT_RECEIVE);

  // Taken before the two refused claims as well, so the later rise of exactly 20 also shows that
  // neither refusal paid anything.
  const int32_t before = p.account->player->personContribution;
  // Tried while task 24 is still claimable, so its state cannot be the reason for the refusal. The
  // successful claim further down shows that the refusal did not use the task up.
  auto wrongKind = c.Call(ReqLeagueTask::kReceiveLeagueTaskAward, {24});
  ASSERT_TRUE(wrongKind);
  EXPECT_FALSE(wrongKind->ok) << "a personal task is not claimed as the league's";
  auto notReady = c.Call(ReqLeagueTask::kReceivePersonTaskAward, {22});
  ASSERT_TRUE(notReady);
  EXPECT_FALSE(notReady->ok);
  auto claim = c.Call(ReqLeagueTask::kReceivePersonTaskAward, {24});
  ASSERT_TRUE(claim && claim->ok);
  auto [awards] = c.Results(ReqLeagueTask::kReceivePersonTaskAward, *claim);
  EXPECT_FALSE(awards.empty());
  EXPECT_EQ(p.account->player->personContribution, before + 20);
  auto again = c.Call(ReqLeagueTask::kReceivePersonTaskAward, {24});
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->ok) << "claimed once only";

  // Tasks 41, 12 and 13 are taken in one call, while 40, not yet claimable, is passed over without
  // failing the call. Repeating it finds nothing claimable and is refused.
  auto all = c.Call(ReqLeagueTask::kReceiveAllLeagueTaskAward, {});
  ASSERT_TRUE(all && all->ok);
  auto [allAwards, after] = c.Results(ReqLeagueTask::kReceiveAllLeagueTaskAward, *all);
  EXPECT_FALSE(allAwards.empty());
  for (int32_t id : {41, 12, 13}) EXPECT_EQ(StausOf(after, id), LeagueTaskProgress::ALREADY_RECEIVED) << id;
  EXPECT_EQ(StausOf(after, 40), LeagueTaskProgress::CAN_NOT_RECEIVE);
  EXPECT_EQ(StausOf(after, 24), LeagueTaskProgress::ALREADY_RECEIVED) << "the whole list comes back";
  auto allAgain = c.Call(ReqLeagueTask::kReceiveAllLeagueTaskAward, {});
  ASSERT_TRUE(allAgain);
  EXPECT_FALSE(allAgain->ok) << "nothing left to claim";
}

}  // namespace
