/*
 * Connects typed callbacks to named server pushes and takes them off again. Each registration
 * method pairs its callback with one declared constant and hands both to Bind, which wraps the
 * callback in a typed handler and gives that to the push table. Values are decoded later, when the
 * table runs the handler, so nothing here touches a payload. The registrar has no state besides
 * its table reference, and the callback passed to remove a binding has to equal the one that made
 * it. A separate static listing feeds the same constants to the declaration catalog.
 */
#include "api/PushDefault.h"

#include "api/PushBinding.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "model/RechargeRecords.h"
#include "model/SkillRecords.h"
#include "model/SocialRecords.h"
#include "model/StageRecords.h"
#include "model/SuperPvpRecords.h"

// D is deduced from the constant alone, since the callback's type is spelled through D, so the
// callback has to fit the declared reply types. HandlerFor turns the result tuple back into a
// parameter pack: for kPushServerMsg, std::tuple<int32_t, std::string> gives
// TypedPushHandler<int32_t, std::string>. The template body can stay in this source because the
// methods below are its only users; it needs the codec that PushBinding.h brings in and the header
// leaves out.
template <class D>
void PushDefault::Bind(const D&, typename D::Callback action, bool reg) {
  using Handler = typename PushBinding::HandlerFor<typename D::Results>::type;
  // Built for both directions. No handle is kept from the earlier binding, so removal needs an
  // object of the same concrete type with an equal callback, which is what SameCallback compares.
  auto handler = std::make_unique<Handler>(std::move(action));
  if (reg) {
    // Ownership passes to the table, and handler is empty afterwards. kName views the text of a
    // template argument, which lives as long as the program, so the view cannot dangle.
    table_.Register(D::kName, std::move(handler));
  } else {
    // Only lent for the call: the unique_ptr still owns this handler and destroys it when Bind
    // returns. A handler with other value types does not match even under the same name, because
    // SameCallback casts to its own type first.
    table_.Unregister(D::kName, *handler);
  }
}

// The leading :: is needed: inside PushDefault this name means the method, so the record class has
// to be looked up from the global scope.
void PushDefault::PlayerDefaultRole(Callback<Ptr<::PlayerDefaultRole>> action, bool reg) {
  Bind(kPlayerDefaultRole, std::move(action), reg);
}
void PushDefault::PlayerDefendRole(Callback<Ptr<::PlayerDefendRole>> action, bool reg) {
  Bind(kPlayerDefendRole, std::move(action), reg);
}
void PushDefault::PushActiveFarm(Callback<int32_t> action, bool reg) { Bind(kPushActiveFarm, std::move(action), reg); }
// A list arrives as one argument however many records it holds; the callback runs once per push,
// not once per Award.
void PushDefault::PushAwardByRMB(Callback<std::vector<Ptr<Award>>> action, bool reg) {
  Bind(kPushAwardByRMB, std::move(action), reg);
}
// This push and the garment one below both carry a single int32_t, so the compiler cannot notice
// if their constants are swapped; the callback would just be bound under the other name.
void PushDefault::PushBuyDecorationSuccess(Callback<int32_t> action, bool reg) {
  Bind(kPushBuyDecorationSuccess, std::move(action), reg);
}
void PushDefault::PushBuyRoleGarmentSuccess(Callback<int32_t> action, bool reg) {
  Bind(kPushBuyRoleGarmentSuccess, std::move(action), reg);
}
void PushDefault::PushCanSeePvpMatch(Callback<bool> action, bool reg) {
  Bind(kPushCanSeePvpMatch, std::move(action), reg);
}
// An absent record arrives as an empty Ptr, so a callback that takes a single record has to check
// it before reading.
void PushDefault::PushChargeInfo(Callback<Ptr<ChargeInfo>> action, bool reg) {
  Bind(kPushChargeInfo, std::move(action), reg);
}
void PushDefault::PushCoordBaseList(Callback<std::vector<Ptr<CoordBase>>> action, bool reg) {
  Bind(kPushCoordBaseList, std::move(action), reg);
}
void PushDefault::PushCoordGroup(Callback<Ptr<CoordGroup>> action, bool reg) {
  Bind(kPushCoordGroup, std::move(action), reg);
}
void PushDefault::PushDailyInfo(Callback<Ptr<DailyInfo>> action, bool reg) {
  Bind(kPushDailyInfo, std::move(action), reg);
}
void PushDefault::PushDailyInviteInfo(Callback<Ptr<DailyInviteInfo>> action, bool reg) {
  Bind(kPushDailyInviteInfo, std::move(action), reg);
}
// Has the same value type as PushQuestProgress; only the constant passed to Bind keeps the two
// apart.
void PushDefault::PushDailyQuestProgress(Callback<std::vector<Ptr<QuestProgress>>> action, bool reg) {
  Bind(kPushDailyQuestProgress, std::move(action), reg);
}
void PushDefault::PushDecorationUpdate(Callback<std::vector<Ptr<PlayerDecoration>>> action, bool reg) {
  Bind(kPushDecorationUpdate, std::move(action), reg);
}
void PushDefault::PushDollHouse(Callback<std::vector<Ptr<DollHouse>>> action, bool reg) {
  Bind(kPushDollHouse, std::move(action), reg);
}
void PushDefault::PushDollHouseItemUpdate(Callback<std::vector<Ptr<DollHouseItem>>> action, bool reg) {
  Bind(kPushDollHouseItemUpdate, std::move(action), reg);
}
void PushDefault::PushExtendUpdate(Callback<Ptr<PlayerExtend>> action, bool reg) {
  Bind(kPushExtendUpdate, std::move(action), reg);
}
void PushDefault::PushFeedback(Callback<Ptr<PlayerFeedbackInfo>> action, bool reg) {
  Bind(kPushFeedback, std::move(action), reg);
}
// Takes the whole list, while PushFriendHelpOne below takes one Ptr of the same record, so one
// callback cannot serve both.
void PushDefault::PushFriendHelp(Callback<std::vector<Ptr<FriendHelpInfo>>> action, bool reg) {
  Bind(kPushFriendHelp, std::move(action), reg);
}
void PushDefault::PushFriendHelpOne(Callback<Ptr<FriendHelpInfo>> action, bool reg) {
  Bind(kPushFriendHelpOne, std::move(action), reg);
}
void PushDefault::PushGMreply(Callback<int32_t> action, bool reg) { Bind(kPushGMreply, std::move(action), reg); }
void PushDefault::PushGmLimitGift(Callback<Ptr<MallRmbConfig>> action, bool reg) {
  Bind(kPushGmLimitGift, std::move(action), reg);
}
// The text reaches the callback as it was read; any structure inside it is for the callback to
// parse.
void PushDefault::PushItemUseCountModify(Callback<std::string> action, bool reg) {
  Bind(kPushItemUseCountModify, std::move(action), reg);
}
void PushDefault::PushLastingInfo(Callback<Ptr<LastingInfo>> action, bool reg) {
  Bind(kPushLastingInfo, std::move(action), reg);
}
void PushDefault::PushLeagueBossHp(Callback<std::string> action, bool reg) {
  Bind(kPushLeagueBossHp, std::move(action), reg);
}
// Method names and record types cross over here: the league push carries WorldChatMessage, while
// PushWorldChatMessage carries ChatInfo. Take the type from the constant, not from the name.
void PushDefault::PushLeagueChatMessage(Callback<Ptr<WorldChatMessage>> action, bool reg) {
  Bind(kPushLeagueChatMessage, std::move(action), reg);
}
void PushDefault::PushLeagueMine(Callback<Ptr<LeagueMine>> action, bool reg) {
  Bind(kPushLeagueMine, std::move(action), reg);
}
void PushDefault::PushLeagueMineBattleResult(Callback<std::string> action, bool reg) {
  Bind(kPushLeagueMineBattleResult, std::move(action), reg);
}
void PushDefault::PushLimitActivitiesByRMB(Callback<std::vector<Ptr<CountDownTimes>>> action, bool reg) {
  Bind(kPushLimitActivitiesByRMB, std::move(action), reg);
}
void PushDefault::PushMissionFinish(Callback<std::vector<int32_t>> action, bool reg) {
  Bind(kPushMissionFinish, std::move(action), reg);
}
void PushDefault::PushMissionReceive(Callback<int32_t> action, bool reg) {
  Bind(kPushMissionReceive, std::move(action), reg);
}
void PushDefault::PushNewMail(Callback<int32_t> action, bool reg) { Bind(kPushNewMail, std::move(action), reg); }
void PushDefault::PushNotice(Callback<std::vector<Ptr<Notice>>> action, bool reg) {
  Bind(kPushNotice, std::move(action), reg);
}
void PushDefault::PushOrderSuccess(Callback<int32_t> action, bool reg) {
  Bind(kPushOrderSuccess, std::move(action), reg);
}
// The ordinary, daily, week and senior permit pushes all carry a list of PermitProgress, so a
// copied line with the wrong constant still compiles.
void PushDefault::PushOrdinaryPermitProgress(Callback<std::vector<Ptr<PermitProgress>>> action, bool reg) {
  Bind(kPushOrdinaryPermitProgress, std::move(action), reg);
}
void PushDefault::PushPackUpdate(Callback<std::vector<Ptr<Pack>>> action, bool reg) {
  Bind(kPushPackUpdate, std::move(action), reg);
}
void PushDefault::PushPermitDailyProgress(Callback<std::vector<Ptr<PermitProgress>>> action, bool reg) {
  Bind(kPushPermitDailyProgress, std::move(action), reg);
}
void PushDefault::PushPermitWeekProgress(Callback<std::vector<Ptr<PermitProgress>>> action, bool reg) {
  Bind(kPushPermitWeekProgress, std::move(action), reg);
}
void PushDefault::PushPetPlace(Callback<Ptr<PetPlace>> action, bool reg) {
  Bind(kPushPetPlace, std::move(action), reg);
}
void PushDefault::PushPlayerAch(Callback<std::vector<int32_t>> action, bool reg) {
  Bind(kPushPlayerAch, std::move(action), reg);
}
void PushDefault::PushPlayerActivity(Callback<Ptr<PlayerActivity>> action, bool reg) {
  Bind(kPushPlayerActivity, std::move(action), reg);
}
void PushDefault::PushPlayerCareer(Callback<Ptr<PlayerCareer>> action, bool reg) {
  Bind(kPushPlayerCareer, std::move(action), reg);
}
// Handlers bound to one name share the decoded Player object, so a change made through the Ptr by
// one callback is visible to those run after it.
void PushDefault::PushPlayerInfo(Callback<Ptr<Player>> action, bool reg) {
  Bind(kPushPlayerInfo, std::move(action), reg);
}
void PushDefault::PushPlayerLevelUp(Callback<int32_t> action, bool reg) {
  Bind(kPushPlayerLevelUp, std::move(action), reg);
}
void PushDefault::PushPlayerPermit(Callback<Ptr<PlayerPermit>> action, bool reg) {
  Bind(kPushPlayerPermit, std::move(action), reg);
}
void PushDefault::PushPlayerPet(Callback<Ptr<PlayerPet>> action, bool reg) {
  Bind(kPushPlayerPet, std::move(action), reg);
}
void PushDefault::PushPvpMatchApply(Callback<std::string> action, bool reg) {
  Bind(kPushPvpMatchApply, std::move(action), reg);
}
void PushDefault::PushPvpMatchEnd(Callback<bool> action, bool reg) { Bind(kPushPvpMatchEnd, std::move(action), reg); }
void PushDefault::PushPvpMatchFightInfo(Callback<Ptr<PvpMatchInfo>> action, bool reg) {
  Bind(kPushPvpMatchFightInfo, std::move(action), reg);
}
void PushDefault::PushPvpMatchStartNotic(Callback<std::string> action, bool reg) {
  Bind(kPushPvpMatchStartNotic, std::move(action), reg);
}
void PushDefault::PushQuestProgress(Callback<std::vector<Ptr<QuestProgress>>> action, bool reg) {
  Bind(kPushQuestProgress, std::move(action), reg);
}
void PushDefault::PushRedPoint(Callback<Ptr<RedPointInfo>> action, bool reg) {
  Bind(kPushRedPoint, std::move(action), reg);
}
void PushDefault::PushRoleEquip(Callback<std::vector<Ptr<RoleEquip>>> action, bool reg) {
  Bind(kPushRoleEquip, std::move(action), reg);
}
void PushDefault::PushRoleGarmentUpdate(Callback<std::vector<Ptr<RoleGarment>>> action, bool reg) {
  Bind(kPushRoleGarmentUpdate, std::move(action), reg);
}
void PushDefault::PushRoleLevelUp(Callback<int32_t> action, bool reg) {
  Bind(kPushRoleLevelUp, std::move(action), reg);
}
void PushDefault::PushRoleUpdate(Callback<std::vector<Ptr<PlayerRole>>> action, bool reg) {
  Bind(kPushRoleUpdate, std::move(action), reg);
}
void PushDefault::PushRoomUpdate(Callback<Ptr<PvpMatchRoom>> action, bool reg) {
  Bind(kPushRoomUpdate, std::move(action), reg);
}
void PushDefault::PushSeniorPermitProgress(Callback<std::vector<Ptr<PermitProgress>>> action, bool reg) {
  Bind(kPushSeniorPermitProgress, std::move(action), reg);
}
// The one push here with two values. The tuple is unpacked into the call, so the callback gets the
// int32_t and the string as separate arguments in declared order.
void PushDefault::PushServerMsg(Callback<int32_t, std::string> action, bool reg) {
  Bind(kPushServerMsg, std::move(action), reg);
}
void PushDefault::PushSessionKill(Callback<int32_t> action, bool reg) {
  Bind(kPushSessionKill, std::move(action), reg);
}
void PushDefault::PushSessionNotLogin(Callback<int32_t> action, bool reg) {
  Bind(kPushSessionNotLogin, std::move(action), reg);
}
void PushDefault::PushTalkMessage(Callback<Ptr<TalkMessage>> action, bool reg) {
  Bind(kPushTalkMessage, std::move(action), reg);
}
void PushDefault::PushTalkPrivate(Callback<Ptr<TalkMsg>> action, bool reg) {
  Bind(kPushTalkPrivate, std::move(action), reg);
}
void PushDefault::PushUserCharge648(Callback<std::string> action, bool reg) {
  Bind(kPushUserCharge648, std::move(action), reg);
}
void PushDefault::PushUserEvent(Callback<std::string> action, bool reg) {
  Bind(kPushUserEvent, std::move(action), reg);
}
// Carries the same record type as PushTalkMessage, so a single callback can be bound to both, but
// each binding has to be removed under its own name.
void PushDefault::PushUserSpeak(Callback<Ptr<TalkMessage>> action, bool reg) {
  Bind(kPushUserSpeak, std::move(action), reg);
}
void PushDefault::PushWorldChatMessage(Callback<Ptr<ChatInfo>> action, bool reg) {
  Bind(kPushWorldChatMessage, std::move(action), reg);
}

// Needs no registrar or table, as it reads only the static constants. Binding never consults this
// list: a push left out here can still be registered but is missing from the catalog.
void PushDefault::Declare(Declarations& out) {
  // Kept in the order of the constants in the header, which makes a missing entry easy to spot.
  // The catalog keeps declaration order, so moving an entry also moves it in the listing.
  out.Add(kPlayerDefaultRole, kPlayerDefendRole, kPushActiveFarm, kPushAwardByRMB, kPushBuyDecorationSuccess,
          kPushBuyRoleGarmentSuccess, kPushCanSeePvpMatch, kPushChargeInfo, kPushCoordBaseList, kPushCoordGroup,
          kPushDailyInfo, kPushDailyInviteInfo, kPushDailyQuestProgress, kPushDecorationUpdate, kPushDollHouse,
          kPushDollHouseItemUpdate, kPushExtendUpdate, kPushFeedback, kPushFriendHelp, kPushFriendHelpOne, kPushGMreply,
          kPushGmLimitGift, kPushItemUseCountModify, kPushLastingInfo, kPushLeagueBossHp, kPushLeagueChatMessage,
          kPushLeagueMine, kPushLeagueMineBattleResult, kPushLimitActivitiesByRMB, kPushMissionFinish,
          kPushMissionReceive, kPushNewMail, kPushNotice, kPushOrderSuccess, kPushOrdinaryPermitProgress,
          kPushPackUpdate, kPushPermitDailyProgress, kPushPermitWeekProgress, kPushPetPlace, kPushPlayerAch,
          kPushPlayerActivity, kPushPlayerCareer, kPushPlayerInfo, kPushPlayerLevelUp, kPushPlayerPermit,
          kPushPlayerPet, kPushPvpMatchApply, kPushPvpMatchEnd, kPushPvpMatchFightInfo, kPushPvpMatchStartNotic,
          kPushQuestProgress, kPushRedPoint, kPushRoleEquip, kPushRoleGarmentUpdate, kPushRoleLevelUp, kPushRoleUpdate,
          kPushRoomUpdate, kPushSeniorPermitProgress, kPushServerMsg, kPushSessionKill, kPushSessionNotLogin,
          kPushTalkMessage, kPushTalkPrivate, kPushUserCharge648, kPushUserEvent, kPushUserSpeak,
          kPushWorldChatMessage);
}
