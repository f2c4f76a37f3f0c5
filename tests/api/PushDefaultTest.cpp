// The push registrar: each of its operations binds one push name, registering twice changes nothing, unbinding
// takes a new callback with the same owner and method, and the values of a push are read once for all handlers.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ApiDoubles.h"
#include "api/PushDefault.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

namespace {

// Pairs a push name as it stands on the wire with a call that registers a callback for it, so one
// loop can test operations whose callbacks take different values.
struct Binding {
  const char* push;
  std::function<void(PushDefault&)> bind;
};

// One row for each push operation. The empty callbacks take any arguments, so no row has to spell
// out the value types of its push, and the final true asks for binding rather than unbinding. The
// table is built on the first call and kept, so the returned reference stays valid.
const std::vector<Binding>& Bindings() {
  static const std::vector<Binding> all = {
      {"playerDefaultRole", [](PushDefault& p) { p.PlayerDefaultRole([](auto&&...) {}, true); }},
      {"playerDefendRole", [](PushDefault& p) { p.PlayerDefendRole([](auto&&...) {}, true); }},
      {"pushActiveFarm", [](PushDefault& p) { p.PushActiveFarm([](auto&&...) {}, true); }},
      {"pushAwardByRMB", [](PushDefault& p) { p.PushAwardByRMB([](auto&&...) {}, true); }},
      {"pushBuyDecorationSuccess", [](PushDefault& p) { p.PushBuyDecorationSuccess([](auto&&...) {}, true); }},
      {"pushBuyRoleGarmentSuccess", [](PushDefault& p) { p.PushBuyRoleGarmentSuccess([](auto&&...) {}, true); }},
      {"pushCanSeePvpMatch", [](PushDefault& p) { p.PushCanSeePvpMatch([](auto&&...) {}, true); }},
      {"pushChargeInfo", [](PushDefault& p) { p.PushChargeInfo([](auto&&...) {}, true); }},
      {"pushCoordBaseList", [](PushDefault& p) { p.PushCoordBaseList([](auto&&...) {}, true); }},
      {"pushCoordGroup", [](PushDefault& p) { p.PushCoordGroup([](auto&&...) {}, true); }},
      {"pushDailyInfo", [](PushDefault& p) { p.PushDailyInfo([](auto&&...) {}, true); }},
      {"pushDailyInviteInfo", [](PushDefault& p) { p.PushDailyInviteInfo([](auto&&...) {}, true); }},
      {"pushDailyQuestProgress", [](PushDefault& p) { p.PushDailyQuestProgress([](auto&&...) {}, true); }},
      {"pushDecorationUpdate", [](PushDefault& p) { p.PushDecorationUpdate([](auto&&...) {}, true); }},
      {"pushDollHouse", [](PushDefault& p) { p.PushDollHouse([](auto&&...) {}, true); }},
      {"pushDollHouseItemUpdate", [](PushDefault& p) { p.PushDollHouseItemUpdate([](auto&&...) {}, true); }},
      {"pushExtendUpdate", [](PushDefault& p) { p.PushExtendUpdate([](auto&&...) {}, true); }},
      {"pushFeedback", [](PushDefault& p) { p.PushFeedback([](auto&&...) {}, true); }},
      {"pushFriendHelp", [](PushDefault& p) { p.PushFriendHelp([](auto&&...) {}, true); }},
      {"pushFriendHelpOne", [](PushDefault& p) { p.PushFriendHelpOne([](auto&&...) {}, true); }},
      {"pushGMreply", [](PushDefault& p) { p.PushGMreply([](auto&&...) {}, true); }},
      {"pushGmLimitGift", [](PushDefault& p) { p.PushGmLimitGift([](auto&&...) {}, true); }},
      {"pushItemUseCountModify", [](PushDefault& p) { p.PushItemUseCountModify([](auto&&...) {}, true); }},
      {"pushLastingInfo", [](PushDefault& p) { p.PushLastingInfo([](auto&&...) {}, true); }},
      {"pushLeagueBossHp", [](PushDefault& p) { p.PushLeagueBossHp([](auto&&...) {}, true); }},
      {"pushLeagueChatMessage", [](PushDefault& p) { p.PushLeagueChatMessage([](auto&&...) {}, true); }},
      {"pushLeagueMine", [](PushDefault& p) { p.PushLeagueMine([](auto&&...) {}, true); }},
      {"pushLeagueMineBattleResult", [](PushDefault& p) { p.PushLeagueMineBattleResult([](auto&&...) {}, true); }},
      {"pushLimitActivitiesByRMB", [](PushDefault& p) { p.PushLimitActivitiesByRMB([](auto&&...) {}, true); }},
      {"pushMissionFinish", [](PushDefault& p) { p.PushMissionFinish([](auto&&...) {}, true); }},
      {"pushMissionReceive", [](PushDefault& p) { p.PushMissionReceive([](auto&&...) {}, true); }},
      {"pushNewMail", [](PushDefault& p) { p.PushNewMail([](auto&&...) {}, true); }},
      {"pushNotice", [](PushDefault& p) { p.PushNotice([](auto&&...) {}, true); }},
      {"pushOrderSuccess", [](PushDefault& p) { p.PushOrderSuccess([](auto&&...) {}, true); }},
      {"pushOrdinaryPermitProgress", [](PushDefault& p) { p.PushOrdinaryPermitProgress([](auto&&...) {}, true); }},
      {"pushPackUpdate", [](PushDefault& p) { p.PushPackUpdate([](auto&&...) {}, true); }},
      {"pushPermitDailyProgress", [](PushDefault& p) { p.PushPermitDailyProgress([](auto&&...) {}, true); }},
      {"pushPermitWeekProgress", [](PushDefault& p) { p.PushPermitWeekProgress([](auto&&...) {}, true); }},
      {"pushPetPlace", [](PushDefault& p) { p.PushPetPlace([](auto&&...) {}, true); }},
      {"pushPlayerAch", [](PushDefault& p) { p.PushPlayerAch([](auto&&...) {}, true); }},
      {"pushPlayerActivity", [](PushDefault& p) { p.PushPlayerActivity([](auto&&...) {}, true); }},
      {"pushPlayerCareer", [](PushDefault& p) { p.PushPlayerCareer([](auto&&...) {}, true); }},
      {"pushPlayerInfo", [](PushDefault& p) { p.PushPlayerInfo([](auto&&...) {}, true); }},
      {"pushPlayerLevelUp", [](PushDefault& p) { p.PushPlayerLevelUp([](auto&&...) {}, true); }},
      {"pushPlayerPermit", [](PushDefault& p) { p.PushPlayerPermit([](auto&&...) {}, true); }},
      {"pushPlayerPet", [](PushDefault& p) { p.PushPlayerPet([](auto&&...) {}, true); }},
      {"pushPvpMatchApply", [](PushDefault& p) { p.PushPvpMatchApply([](auto&&...) {}, true); }},
      {"pushPvpMatchEnd", [](PushDefault& p) { p.PushPvpMatchEnd([](auto&&...) {}, true); }},
      {"pushPvpMatchFightInfo", [](PushDefault& p) { p.PushPvpMatchFightInfo([](auto&&...) {}, true); }},
      {"pushPvpMatchStartNotic", [](PushDefault& p) { p.PushPvpMatchStartNotic([](auto&&...) {}, true); }},
      {"pushQuestProgress", [](PushDefault& p) { p.PushQuestProgress([](auto&&...) {}, true); }},
      {"pushRedPoint", [](PushDefault& p) { p.PushRedPoint([](auto&&...) {}, true); }},
      {"pushRoleEquip", [](PushDefault& p) { p.PushRoleEquip([](auto&&...) {}, true); }},
      {"pushRoleGarmentUpdate", [](PushDefault& p) { p.PushRoleGarmentUpdate([](auto&&...) {}, true); }},
      {"pushRoleLevelUp", [](PushDefault& p) { p.PushRoleLevelUp([](auto&&...) {}, true); }},
      {"pushRoleUpdate", [](PushDefault& p) { p.PushRoleUpdate([](auto&&...) {}, true); }},
      {"pushRoomUpdate", [](PushDefault& p) { p.PushRoomUpdate([](auto&&...) {}, true); }},
      {"pushSeniorPermitProgress", [](PushDefault& p) { p.PushSeniorPermitProgress([](auto&&...) {}, true); }},
      {"pushServerMsg", [](PushDefault& p) { p.PushServerMsg([](auto&&...) {}, true); }},
      {"pushSessionKill", [](PushDefault& p) { p.PushSessionKill([](auto&&...) {}, true); }},
      {"pushSessionNotLogin", [](PushDefault& p) { p.PushSessionNotLogin([](auto&&...) {}, true); }},
      {"pushTalkMessage", [](PushDefault& p) { p.PushTalkMessage([](auto&&...) {}, true); }},
      {"pushTalkPrivate", [](PushDefault& p) { p.PushTalkPrivate([](auto&&...) {}, true); }},
      {"pushUserCharge648", [](PushDefault& p) { p.PushUserCharge648([](auto&&...) {}, true); }},
      {"pushUserEvent", [](PushDefault& p) { p.PushUserEvent([](auto&&...) {}, true); }},
      {"pushUserSpeak", [](PushDefault& p) { p.PushUserSpeak([](auto&&...) {}, true); }},
      {"pushWorldChatMessage", [](PushDefault& p) { p.PushWorldChatMessage([](auto&&...) {}, true); }},
  };
  return all;
}

TEST(PushDefault, EachOperationBindsItsOwnPushName) {
  RecordingPushTable table;
  PushDefault pushes(table);
  std::set<std::string> names;
  for (const auto& b : Bindings()) {
    // The table gains a key only when a name is new. An operation that reused the name of an
    // earlier row would leave the size as it was, for instance 5 before and 5 after, and fail the
    // next check.
    size_t before = table.sets.size();
    b.bind(pushes);
    EXPECT_EQ(table.sets.size(), before + 1) << b.push;
    // Stops the test if the handler went under another name; at() on the next line would throw for
    // a missing key.
    ASSERT_TRUE(table.sets.count(b.push)) << b.push;
    EXPECT_EQ(table.sets.at(b.push).size(), 1u) << b.push;
    names.insert(b.push);
  }
  // Names repeated in the rows collapse in the set, so this holds only with 67 different names. A
  // new push operation needs a row above and a higher number here.
  EXPECT_EQ(names.size(), 67u);
}

// Owner of the member callbacks. Tests bind an object together with a method, and that pair is
// what a later call repeats to name the same callback; two Hall objects with the same method count
// as different callbacks.
struct Hall {
  void OnTalk(Ptr<Player> p) { ++talks; }
  // Replaces what an earlier push left, so seen shows the latest delivery only. The vector is this
  // handler's own, but its elements point to records that other handlers may hold too.
  void OnAwards(std::vector<Ptr<Award>> a) { seen = std::move(a); }
  // Joins both values in one text, so 3 and "abc" become "3:abc" and a swapped or lost value
  // shows. The colon is written even for an empty text, so an empty message means the handler has
  // not run.
  void OnServerMsg(int32_t code, std::string text) { message = std::to_string(code) + ":" + text; }
  int talks = 0;
  std::vector<Ptr<Award>> seen;
  std::string message;
};

// Identity is decided by the table through SameCallback, not by the registrar object, which is why
// separate registrars and freshly built callbacks can stand for one registration.
TEST(PushDefault, RegisteringTheSameMethodTwiceKeepsOneAndUnbindingTwiceIsHarmless) {
  RecordingPushTable table;
  Hall hall;
  PushDefault shown(table);
  shown.PushPlayerInfo({&hall, &Hall::OnTalk}, true);
  PushDefault shownAgain(table);  // shown, hidden and shown again: a new registrar each time
  shownAgain.PushPlayerInfo({&hall, &Hall::OnTalk}, true);
  EXPECT_EQ(table.sets.at("pushPlayerInfo").size(), 1u);

  // One delivery must give one call; a duplicate kept by the table would make talks 2. OnTalk does
  // not look at the player, so the content of the payload does not matter here.
  table.Push("pushPlayerInfo", {0});
  EXPECT_EQ(hall.talks, 1);

  // A single unbinding undoes both registrations, because the second one was dropped when it
  // arrived and only one handler was stored.
  shown.PushPlayerInfo({&hall, &Hall::OnTalk}, false);
  // Unregister erases the handler but keeps the name with an empty list, so at() still finds it
  // instead of throwing.
  EXPECT_TRUE(table.sets.at("pushPlayerInfo").empty());
  // With the list already empty the search finds no match and leaves the table as it is.
  shown.PushPlayerInfo({&hall, &Hall::OnTalk}, false);
  EXPECT_TRUE(table.sets.at("pushPlayerInfo").empty());
}

TEST(PushDefault, ValuesAreReadInOrderAndSharedByEveryHandler) {
  RecordingPushTable table;
  PushDefault pushes(table);
  // Different owners make the two callbacks distinct, so the table keeps both although the method
  // is the same.
  Hall first, second;
  pushes.PushServerMsg({&first, &Hall::OnServerMsg}, true);
  pushes.PushServerMsg({&second, &Hall::OnServerMsg}, true);
  // The payload is the int32 3, a count byte with the text, and one extra byte 0xEE. Nothing reads
  // that last byte, so data after the last declared value is accepted rather than treated as an
  // error.
  table.Push("pushServerMsg", Cat({Le32(3), Str("维护"), {0xEE}}));
  EXPECT_EQ(first.message, "3:维护");
  EXPECT_EQ(second.message, "3:维护");

  pushes.PushAwardByRMB({&first, &Hall::OnAwards}, true);
  pushes.PushAwardByRMB({&second, &Hall::OnAwards}, true);
  // Byte by byte this is 1, 1, 2, then 5 and 10 as four little-endian bytes each, 11 bytes in all.
  table.Push("pushAwardByRMB", Cat({{1, 1, 2}, Le32(5), Le32(10)}));  // one award: type 2, item 5, count 10
  ASSERT_EQ(first.seen.size(), 1u);
  EXPECT_EQ(first.seen[0]->itemId, 5);
  EXPECT_EQ(first.seen[0]->num, 10);
  // Each Hall has its own vector, yet both elements point to one record, so a handler that changed
  // a record would change it for the others as well.
  EXPECT_EQ(first.seen[0].get(), second.seen.at(0).get());  // decoded once, the same record for both
}

TEST(PushDefault, AShortPayloadIsAReadError) {
  RecordingPushTable table;
  PushDefault pushes(table);
  Hall hall;
  pushes.PushServerMsg({&hall, &Hall::OnServerMsg}, true);
  // Le32(3) supplies the code but no byte for the text, so reading the second value runs out of
  // data and throws.
  EXPECT_THROW(table.Push("pushServerMsg", Le32(3)), WireError);
  // Push reads all values before it delivers to the first handler, so a failed read leaves
  // handlers uncalled instead of passing on the code alone.
  EXPECT_TRUE(hall.message.empty());
}

TEST(PushDefault, ARegistrarWithoutATableUsesTheProcessTable) {
  // The process table is global state; clearing it first makes the check independent of what an
  // earlier test installed.
  PushTable::InstallProcess(nullptr);
  // The missing table shows in the constructor, before any operation is called.
  EXPECT_THROW(PushDefault(), EmptyAccess);
  RecordingPushTable table;
  PushTable::InstallProcess(&table);
  // The registrar is a temporary and is gone after this statement, but the handler stays because
  // the table owns it.
  PushDefault().PushNewMail([](int32_t) {}, true);
  // Takes the pointer back before the local table is destroyed, so later code in the process is
  // not left with a dangling one. The check below reads the table directly and does not need it
  // installed.
  PushTable::InstallProcess(nullptr);
  EXPECT_EQ(table.sets.at("pushNewMail").size(), 1u);
}

}  // namespace
