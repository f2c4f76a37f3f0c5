// The stand-in's life at home: the money tree's harvest on the server's clock, its skip for diamonds and its
// collection; the owner sweeps garbage but cannot repair alone; a visitor's helps run out; a tree is watered once
// a day.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "SandboxRig.h"
#include "api/ReqDollHouseEvent.h"
#include "api/ReqLogin.h"
#include "model/AllRecords.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

namespace {

// Logs in, opens the game socket and enters the game, then keeps a pointer to the account inside
// the rig's sandbox, so a test can compare an answer with the state the server holds. Members are
// destroyed in reverse order, so the client goes before the rig it was built on.
struct LifePlayer {
  SandboxRig rig;
  // Optional because the client needs the player id, which is known only once the login in the
  // constructor body has answered.
  std::optional<GameClient> c;
  SandboxAccount* account = nullptr;
  int64_t id = 0;

  LifePlayer() {
    nlohmann::json login = rig.Login("veteran1", "sandbox1");
    id = std::stoll(login.at("id").get<std::string>());
    c.emplace(rig, id);
    // Entering takes the id and token of the login just made, so it has to follow it. The check is
    // an EXPECT because gtest's ASSERT macros cannot be used in a constructor; a failed entry is
    // recorded and construction goes on.
    auto entry =
        c->Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "veteran1", "0000", "d", "linux", "x"});
    EXPECT_TRUE(entry && entry->ok);
    account = rig.sandbox.accounts().Find("veteran1");
  }
  Player& player() { return *account->player; }
};

// RigNow() gives a reference to a clock that outlives the test, so a moved time would reach the
// next one. The destructor restores it even when an ASSERT leaves the test early.
struct ClockBack {
  int64_t was = RigNow();
  ~ClockBack() { RigNow() = was; }
};

// Follows the tree through its whole cycle: state 2 while the harvest runs, 3 when it is ready, 1
// again after collection.
TEST(SandboxHouseLife, AHarvestRunsOnTheServersClockAndItsWaitIsBoughtOff) {
  ClockBack clock;
  LifePlayer p;
  auto started = p.c->Call(ReqDollHouseEvent::kStartFarm, {});
  ASSERT_TRUE(started && started->ok);
  auto tree = std::get<0>(p.c->Results(ReqDollHouseEvent::kStartFarm, *started));
  EXPECT_EQ(tree->state, 2);
  // The wait still to go, in seconds: 7200 at the start and 0 once the time is up.
  EXPECT_EQ(tree->farmLastTime, 7200);
  auto again = p.c->Call(ReqDollHouseEvent::kStartFarm, {});
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->ok) << "a harvest runs once at a time";
  auto early = p.c->Call(ReqDollHouseEvent::kEndFarm, {});
  ASSERT_TRUE(early);
  EXPECT_FALSE(early->ok) << "nothing to collect yet";

  // Half of the 7200 seconds pass, leaving 3600, for which the server asks 10 diamonds.
  RigNow() += 3600;
  auto price = p.c->Call(ReqDollHouseEvent::kGetStopFarmDiamondNum, {});
  ASSERT_TRUE(price && price->ok);
  EXPECT_EQ(std::get<0>(p.c->Results(ReqDollHouseEvent::kGetStopFarmDiamondNum, *price)), 10);
  // An offer below the current price is refused: 9 against 10. The balance is read after this
  // refusal, so the drop of 10 checked below belongs to the accepted offer.
  auto cheap = p.c->Call(ReqDollHouseEvent::kStopFarm, {9});
  ASSERT_TRUE(cheap);
  EXPECT_FALSE(cheap->ok);
  const int32_t diamonds = p.player().diamond;
  auto stop = p.c->Call(ReqDollHouseEvent::kStopFarm, {10});
  ASSERT_TRUE(stop && stop->ok);
  EXPECT_EQ(std::get<0>(p.c->Results(ReqDollHouseEvent::kStopFarm, *stop))->state, 3);
  EXPECT_EQ(p.player().diamond, diamonds - 10);

  // Read before collecting, so the 500 in the answer can be checked against what really reached
  // the player's gold.
  const int64_t gold = p.player().gold;
  auto end = p.c->Call(ReqDollHouseEvent::kEndFarm, {});
  ASSERT_TRUE(end && end->ok);
  auto [after, award] = p.c->Results(ReqDollHouseEvent::kEndFarm, *end);
  EXPECT_EQ(after->state, 1);
  EXPECT_EQ(award->num, 500);
  EXPECT_EQ(p.player().gold, gold + 500);
}

// Moves the clock by exactly the full wait, so the last second already counts as ready. No call
// comes between start and query: asking for the tree is enough to see state 3.
TEST(SandboxHouseLife, AHarvestLeftAloneIsReadyWhenItsTimeIsUp) {
  ClockBack clock;
  LifePlayer p;
  ASSERT_TRUE(p.c->Call(ReqDollHouseEvent::kStartFarm, {})->ok);
  RigNow() += 7200;
  auto got = p.c->Call(ReqDollHouseEvent::kGetTree, {p.id});
  ASSERT_TRUE(got && got->ok);
  auto tree = std::get<0>(p.c->Results(ReqDollHouseEvent::kGetTree, *got));
  EXPECT_EQ(tree->state, 3);
  EXPECT_EQ(tree->farmLastTime, 0);
}

// The steps rely on the order of the player's events: the first can be finished alone, the third
// cannot. The size is asserted before either is indexed.
TEST(SandboxHouseLife, TheOwnerSweepsButARepairNeedsAFriendAndVisitorsHelpWithinTheDay) {
  LifePlayer p;
  auto own = p.c->Call(ReqDollHouseEvent::kGetEvent, {p.id});
  ASSERT_TRUE(own && own->ok);
  auto [list, invite, red] = p.c->Results(ReqDollHouseEvent::kGetEvent, *own);
  ASSERT_EQ(list.size(), 3u);
  auto repair = p.c->Call(ReqDollHouseEvent::kHandleEvent, {list[2]->eventId});
  ASSERT_TRUE(repair);
  EXPECT_FALSE(repair->ok);
  auto sweep = p.c->Call(ReqDollHouseEvent::kHandleEvent, {list[0]->eventId});
  ASSERT_TRUE(sweep && sweep->ok);
  EXPECT_EQ(std::get<0>(p.c->Results(ReqDollHouseEvent::kHandleEvent, *sweep)).size(), 1u);
  auto twice = p.c->Call(ReqDollHouseEvent::kHandleEvent, {list[0]->eventId});
  ASSERT_TRUE(twice);
  EXPECT_FALSE(twice->ok) << "a finished event is gone";

  auto visit = p.c->Call(ReqDollHouseEvent::kGetEvent, {int64_t{900001}});
  ASSERT_TRUE(visit && visit->ok);
  auto [theirs, helps, theirRed] = p.c->Results(ReqDollHouseEvent::kGetEvent, *visit);
  ASSERT_EQ(theirs.size(), 2u);
  EXPECT_EQ(helps->nowCount, 5);
  // Each finished event uses up one help, so two events take the count from 5 to 3. The lists
  // fetched earlier are snapshots, hence the second query.
  for (const auto& e : theirs) ASSERT_TRUE(p.c->Call(ReqDollHouseEvent::kHandleEvent, {e->eventId})->ok);
  auto after = p.c->Call(ReqDollHouseEvent::kGetEvent, {int64_t{900001}});
  auto [left, helpsLeft, redAfter] = p.c->Results(ReqDollHouseEvent::kGetEvent, *after);
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(helpsLeft->nowCount, 3);
}

// The watering mark in the third result of kGetEvent is on while this player may still water that
// tree, and goes off after the watering.
TEST(SandboxHouseLife, ATreeIsWateredOnceADay) {
  LifePlayer p;
  auto red = p.c->Call(ReqDollHouseEvent::kGetEvent, {int64_t{900002}});
  EXPECT_TRUE(std::get<2>(p.c->Results(ReqDollHouseEvent::kGetEvent, *red))->watering);
  auto water = p.c->Call(ReqDollHouseEvent::kWartering, {int64_t{900002}});
  ASSERT_TRUE(water && water->ok);
  auto [tree, award] = p.c->Results(ReqDollHouseEvent::kWartering, *water);
  EXPECT_EQ(tree->helpedCount, 1);
  EXPECT_EQ(tree->helpCount, 1);
  ASSERT_TRUE(award);
  auto again = p.c->Call(ReqDollHouseEvent::kWartering, {int64_t{900002}});
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->ok);
  auto redAfter = p.c->Call(ReqDollHouseEvent::kGetEvent, {int64_t{900002}});
  EXPECT_FALSE(std::get<2>(p.c->Results(ReqDollHouseEvent::kGetEvent, *redAfter))->watering);
}

// The player helps with an event first and waters second; the log checks below depend on that
// order. Log kind 1 lists help received, kind 2 help given, and another kind such as 7 is refused.
TEST(SandboxHouseLife, TheHelpLogKeepsFriendsHelpAndTheOwnNewestFirstAndLightsTheMailboxUntilRead) {
  LifePlayer p;
  auto own = p.c->Call(ReqDollHouseEvent::kGetEvent, {p.id});
  auto red = std::get<2>(p.c->Results(ReqDollHouseEvent::kGetEvent, *own));
  EXPECT_TRUE(red->log1) << "friends helped before";
  EXPECT_FALSE(red->log);
  auto visit = p.c->Call(ReqDollHouseEvent::kGetEvent, {int64_t{900001}});
  auto theirs = std::get<0>(p.c->Results(ReqDollHouseEvent::kGetEvent, *visit));
  ASSERT_TRUE(p.c->Call(ReqDollHouseEvent::kHandleEvent, {theirs.at(0)->eventId})->ok);
  // Read after the event help, which pays friendship medals too, so the 20 counted here come from
  // the watering alone.
  const int32_t medals = p.player().friendshipMedal;
  ASSERT_TRUE(p.c->Call(ReqDollHouseEvent::kWartering, {int64_t{900001}})->ok);
  EXPECT_EQ(p.player().friendshipMedal, medals + 20);

  auto mine = p.c->Call(ReqDollHouseEvent::kLog, {2});
  ASSERT_TRUE(mine && mine->ok);
  auto ownLog = std::get<0>(p.c->Results(ReqDollHouseEvent::kLog, *mine));
  ASSERT_EQ(ownLog.size(), 2u);
  EXPECT_EQ(ownLog[0]->eventType, 3) << "the watering came last";
  EXPECT_EQ(ownLog[1]->eventType, 1);
  // In the player's own log this is the friend who was helped; in the friends' log below, the same
  // field holds the player's own id.
  EXPECT_EQ(ownLog[1]->helpedPlayerId, 900001);
  ASSERT_EQ(ownLog[1]->helpAward.size(), 1u);
  EXPECT_EQ(ownLog[1]->helpAward[0]->type, Award::TYPE_FRIENDSHIP_MEDAL);
  auto friends = p.c->Call(ReqDollHouseEvent::kLog, {1});
  auto friendsLog = std::get<0>(p.c->Results(ReqDollHouseEvent::kLog, *friends));
  ASSERT_EQ(friendsLog.size(), 3u);
  EXPECT_EQ(friendsLog[0]->helpedPlayerId, p.id);
  // Asked only after both kinds of log have been read, since each has its own mark: log1 was lit
  // at the start, and both must now be off.
  auto read = p.c->Call(ReqDollHouseEvent::kGetEvent, {p.id});
  auto redAfter = std::get<2>(p.c->Results(ReqDollHouseEvent::kGetEvent, *read));
  EXPECT_FALSE(redAfter->log);
  EXPECT_FALSE(redAfter->log1);
  auto bad = p.c->Call(ReqDollHouseEvent::kLog, {7});
  ASSERT_TRUE(bad);
  EXPECT_FALSE(bad->ok);
}

}  // namespace
