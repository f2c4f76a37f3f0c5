// PushDefault: the registrar of the named server pushes. Each operation binds (reg true) or unbinds (reg false)
// a typed callback under its push name in the push table; the callback's parameters are the push's values in
// order, read once by the first handler of the name and handed to every handler of it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/Remote.h"
#include "net/PushTable.h"

// Names alone are enough for the declarations below: HeldOf treats a word without a case of its
// own as a record and carries it as a Ptr of that class. The full definitions are included in the
// source, where values are read, so a change to a record does not by itself rebuild the users of
// this header. They are declared at global scope, which is where the :: qualified names below look
// for them.
class Award;
class ChargeInfo;
class ChatInfo;
class CoordBase;
class CoordGroup;
class CountDownTimes;
class DailyInfo;
class DailyInviteInfo;
class DollHouse;
class DollHouseItem;
class FriendHelpInfo;
class LastingInfo;
class LeagueMine;
class MallRmbConfig;
class Notice;
class Pack;
class PermitProgress;
class PetPlace;
class Player;
class PlayerActivity;
class PlayerCareer;
class PlayerDecoration;
class PlayerDefaultRole;
class PlayerDefendRole;
class PlayerExtend;
class PlayerFeedbackInfo;
class PlayerPermit;
class PlayerPet;
class PlayerRole;
class PvpMatchInfo;
class PvpMatchRoom;
class QuestProgress;
class RedPointInfo;
class RoleEquip;
class RoleGarment;
class TalkMessage;
class TalkMsg;
class WorldChatMessage;

// A thin front for one push table, with no memory of what it bound. Destroying a registrar unbinds
// nothing, so whoever binds a callback also has to make the matching call with reg false to remove
// it; another registrar on the same table serves for that just as well. The reference member lets
// a registrar be copied but not assigned.
class PushDefault {
 public:
  // A registrar on the process's push table; creating one registers nothing.
  PushDefault() : table_(PushTable::Process()) {}
  // Works on a table the caller supplies, which is kept by reference and must outlive this object.
  // A callback bound through it has to be removed through a registrar on the same table. explicit
  // stops a PushTable from turning into a registrar by implicit conversion.
  explicit PushDefault(PushTable& table) : table_(table) {}

  // These constants are empty objects used as tags: all they say lies in their types, as kName,
  // Results and Callback. The string is the key given to the push table, exactly as spelled, so
  // altering it changes what is registered, whereas renaming the constant does not. The leading ::
  // keeps the record class apart from the method of the same name declared further down.
  static constexpr Push<"playerDefaultRole", Reply<::PlayerDefaultRole>> kPlayerDefaultRole{};
  static constexpr Push<"playerDefendRole", Reply<::PlayerDefendRole>> kPlayerDefendRole{};
  // A scalar word is carried as itself, so Reply<int32_t> yields Callback<int32_t> and a result
  // tuple with one int32_t.
  static constexpr Push<"pushActiveFarm", Reply<int32_t>> kPushActiveFarm{};
  // List<Award> resolves from the inside out: Award becomes Ptr<Award>, and the list becomes
  // std::vector<Ptr<Award>>, which is the type the method below must take.
  static constexpr Push<"pushAwardByRMB", Reply<List<Award>>> kPushAwardByRMB{};
  static constexpr Push<"pushBuyDecorationSuccess", Reply<int32_t>> kPushBuyDecorationSuccess{};
  static constexpr Push<"pushBuyRoleGarmentSuccess", Reply<int32_t>> kPushBuyRoleGarmentSuccess{};
  static constexpr Push<"pushCanSeePvpMatch", Reply<bool>> kPushCanSeePvpMatch{};
  static constexpr Push<"pushChargeInfo", Reply<ChargeInfo>> kPushChargeInfo{};
  static constexpr Push<"pushCoordBaseList", Reply<List<CoordBase>>> kPushCoordBaseList{};
  static constexpr Push<"pushCoordGroup", Reply<CoordGroup>> kPushCoordGroup{};
  static constexpr Push<"pushDailyInfo", Reply<DailyInfo>> kPushDailyInfo{};
  static constexpr Push<"pushDailyInviteInfo", Reply<DailyInviteInfo>> kPushDailyInviteInfo{};
  static constexpr Push<"pushDailyQuestProgress", Reply<List<QuestProgress>>> kPushDailyQuestProgress{};
  static constexpr Push<"pushDecorationUpdate", Reply<List<PlayerDecoration>>> kPushDecorationUpdate{};
  static constexpr Push<"pushDollHouse", Reply<List<DollHouse>>> kPushDollHouse{};
  static constexpr Push<"pushDollHouseItemUpdate", Reply<List<DollHouseItem>>> kPushDollHouseItemUpdate{};
  static constexpr Push<"pushExtendUpdate", Reply<PlayerExtend>> kPushExtendUpdate{};
  static constexpr Push<"pushFeedback", Reply<PlayerFeedbackInfo>> kPushFeedback{};
  static constexpr Push<"pushFriendHelp", Reply<List<FriendHelpInfo>>> kPushFriendHelp{};
  static constexpr Push<"pushFriendHelpOne", Reply<FriendHelpInfo>> kPushFriendHelpOne{};
  // The capitals in GMreply and in GmLimitGift below differ, and the text is passed on unchanged,
  // so keep each as it is.
  static constexpr Push<"pushGMreply", Reply<int32_t>> kPushGMreply{};
  static constexpr Push<"pushGmLimitGift", Reply<MallRmbConfig>> kPushGmLimitGift{};
  static constexpr Push<"pushItemUseCountModify", Reply<std::string>> kPushItemUseCountModify{};
  static constexpr Push<"pushLastingInfo", Reply<LastingInfo>> kPushLastingInfo{};
  static constexpr Push<"pushLeagueBossHp", Reply<std::string>> kPushLeagueBossHp{};
  static constexpr Push<"pushLeagueChatMessage", Reply<WorldChatMessage>> kPushLeagueChatMessage{};
  static constexpr Push<"pushLeagueMine", Reply<LeagueMine>> kPushLeagueMine{};
  static constexpr Push<"pushLeagueMineBattleResult", Reply<std::string>> kPushLeagueMineBattleResult{};
  static constexpr Push<"pushLimitActivitiesByRMB", Reply<List<CountDownTimes>>> kPushLimitActivitiesByRMB{};
  // A list of scalars has no Ptr around its elements: List<int32_t> is carried as
  // std::vector<int32_t>. The next constant carries one bare int32_t, so their callbacks differ in
  // type.
  static constexpr Push<"pushMissionFinish", Reply<List<int32_t>>> kPushMissionFinish{};
  static constexpr Push<"pushMissionReceive", Reply<int32_t>> kPushMissionReceive{};
  static constexpr Push<"pushNewMail", Reply<int32_t>> kPushNewMail{};
  // kName leaves out the literal's closing zero: "pushNotice" is an array of 11 characters, and
  // View returns the first 10.
  static constexpr Push<"pushNotice", Reply<List<Notice>>> kPushNotice{};
  static constexpr Push<"pushOrderSuccess", Reply<int32_t>> kPushOrderSuccess{};
  static constexpr Push<"pushOrdinaryPermitProgress", Reply<List<PermitProgress>>> kPushOrdinaryPermitProgress{};
  static constexpr Push<"pushPackUpdate", Reply<List<Pack>>> kPushPackUpdate{};
  static constexpr Push<"pushPermitDailyProgress", Reply<List<PermitProgress>>> kPushPermitDailyProgress{};
  static constexpr Push<"pushPermitWeekProgress", Reply<List<PermitProgress>>> kPushPermitWeekProgress{};
  static constexpr Push<"pushPetPlace", Reply<PetPlace>> kPushPetPlace{};
  static constexpr Push<"pushPlayerAch", Reply<List<int32_t>>> kPushPlayerAch{};
  static constexpr Push<"pushPlayerActivity", Reply<PlayerActivity>> kPushPlayerActivity{};
  static constexpr Push<"pushPlayerCareer", Reply<PlayerCareer>> kPushPlayerCareer{};
  static constexpr Push<"pushPlayerInfo", Reply<Player>> kPushPlayerInfo{};
  static constexpr Push<"pushPlayerLevelUp", Reply<int32_t>> kPushPlayerLevelUp{};
  static constexpr Push<"pushPlayerPermit", Reply<PlayerPermit>> kPushPlayerPermit{};
  static constexpr Push<"pushPlayerPet", Reply<PlayerPet>> kPushPlayerPet{};
  static constexpr Push<"pushPvpMatchApply", Reply<std::string>> kPushPvpMatchApply{};
  static constexpr Push<"pushPvpMatchEnd", Reply<bool>> kPushPvpMatchEnd{};
  static constexpr Push<"pushPvpMatchFightInfo", Reply<PvpMatchInfo>> kPushPvpMatchFightInfo{};
  // The spelling of the string is part of the key, so tidying it would register the callback under
  // a different name.
  static constexpr Push<"pushPvpMatchStartNotic", Reply<std::string>> kPushPvpMatchStartNotic{};
  static constexpr Push<"pushQuestProgress", Reply<List<QuestProgress>>> kPushQuestProgress{};
  static constexpr Push<"pushRedPoint", Reply<RedPointInfo>> kPushRedPoint{};
  static constexpr Push<"pushRoleEquip", Reply<List<RoleEquip>>> kPushRoleEquip{};
  static constexpr Push<"pushRoleGarmentUpdate", Reply<List<RoleGarment>>> kPushRoleGarmentUpdate{};
  static constexpr Push<"pushRoleLevelUp", Reply<int32_t>> kPushRoleLevelUp{};
  static constexpr Push<"pushRoleUpdate", Reply<List<PlayerRole>>> kPushRoleUpdate{};
  static constexpr Push<"pushRoomUpdate", Reply<PvpMatchRoom>> kPushRoomUpdate{};
  static constexpr Push<"pushSeniorPermitProgress", Reply<List<PermitProgress>>> kPushSeniorPermitProgress{};
  // The order of the words is the order in which the values are read and passed on. Swapping them
  // would change the callback's signature and also how the payload is decoded.
  static constexpr Push<"pushServerMsg", Reply<int32_t, std::string>> kPushServerMsg{};
  static constexpr Push<"pushSessionKill", Reply<int32_t>> kPushSessionKill{};
  static constexpr Push<"pushSessionNotLogin", Reply<int32_t>> kPushSessionNotLogin{};
  static constexpr Push<"pushTalkMessage", Reply<TalkMessage>> kPushTalkMessage{};
  // TalkMsg and TalkMessage are separate record classes, so a callback for this push does not fit
  // pushTalkMessage.
  static constexpr Push<"pushTalkPrivate", Reply<TalkMsg>> kPushTalkPrivate{};
  static constexpr Push<"pushUserCharge648", Reply<std::string>> kPushUserCharge648{};
  static constexpr Push<"pushUserEvent", Reply<std::string>> kPushUserEvent{};
  static constexpr Push<"pushUserSpeak", Reply<TalkMessage>> kPushUserSpeak{};
  static constexpr Push<"pushWorldChatMessage", Reply<ChatInfo>> kPushWorldChatMessage{};

  // Each method spells out the carried types, so callers need neither the codec nor the constants.
  // A new push takes three additions: a constant, a method and an entry in Declare. Forgetting the
  // last still compiles and binds, but the push is then absent from the listing.
  void PlayerDefaultRole(Callback<Ptr<::PlayerDefaultRole>> action, bool reg);
  void PlayerDefendRole(Callback<Ptr<::PlayerDefendRole>> action, bool reg);
  // action is taken by value and moved into the handler. A caller that passes a named callback
  // keeps its own copy to unbind with later; one that moves it in has to build an equal one again.
  void PushActiveFarm(Callback<int32_t> action, bool reg);
  void PushAwardByRMB(Callback<std::vector<Ptr<Award>>> action, bool reg);
  void PushBuyDecorationSuccess(Callback<int32_t> action, bool reg);
  void PushBuyRoleGarmentSuccess(Callback<int32_t> action, bool reg);
  void PushCanSeePvpMatch(Callback<bool> action, bool reg);
  void PushChargeInfo(Callback<Ptr<ChargeInfo>> action, bool reg);
  void PushCoordBaseList(Callback<std::vector<Ptr<CoordBase>>> action, bool reg);
  void PushCoordGroup(Callback<Ptr<CoordGroup>> action, bool reg);
  void PushDailyInfo(Callback<Ptr<DailyInfo>> action, bool reg);
  void PushDailyInviteInfo(Callback<Ptr<DailyInviteInfo>> action, bool reg);
  void PushDailyQuestProgress(Callback<std::vector<Ptr<QuestProgress>>> action, bool reg);
  void PushDecorationUpdate(Callback<std::vector<Ptr<PlayerDecoration>>> action, bool reg);
  void PushDollHouse(Callback<std::vector<Ptr<DollHouse>>> action, bool reg);
  void PushDollHouseItemUpdate(Callback<std::vector<Ptr<DollHouseItem>>> action, bool reg);
  void PushExtendUpdate(Callback<Ptr<PlayerExtend>> action, bool reg);
  void PushFeedback(Callback<Ptr<PlayerFeedbackInfo>> action, bool reg);
  void PushFriendHelp(Callback<std::vector<Ptr<FriendHelpInfo>>> action, bool reg);
  void PushFriendHelpOne(Callback<Ptr<FriendHelpInfo>> action, bool reg);
  void PushGMreply(Callback<int32_t> action, bool reg);
  void PushGmLimitGift(Callback<Ptr<MallRmbConfig>> action, bool reg);
  void PushItemUseCountModify(Callback<std::string> action, bool reg);
  void PushLastingInfo(Callback<Ptr<LastingInfo>> action, bool reg);
  void PushLeagueBossHp(Callback<std::string> action, bool reg);
  void PushLeagueChatMessage(Callback<Ptr<WorldChatMessage>> action, bool reg);
  void PushLeagueMine(Callback<Ptr<LeagueMine>> action, bool reg);
  void PushLeagueMineBattleResult(Callback<std::string> action, bool reg);
  void PushLimitActivitiesByRMB(Callback<std::vector<Ptr<CountDownTimes>>> action, bool reg);
  // Gets all the numbers of one push together in a vector, which can be empty, so a callback
  // should not read the first element unchecked.
  void PushMissionFinish(Callback<std::vector<int32_t>> action, bool reg);
  void PushMissionReceive(Callback<int32_t> action, bool reg);
  void PushNewMail(Callback<int32_t> action, bool reg);
  void PushNotice(Callback<std::vector<Ptr<Notice>>> action, bool reg);
  void PushOrderSuccess(Callback<int32_t> action, bool reg);
  void PushOrdinaryPermitProgress(Callback<std::vector<Ptr<PermitProgress>>> action, bool reg);
  void PushPackUpdate(Callback<std::vector<Ptr<Pack>>> action, bool reg);
  void PushPermitDailyProgress(Callback<std::vector<Ptr<PermitProgress>>> action, bool reg);
  void PushPermitWeekProgress(Callback<std::vector<Ptr<PermitProgress>>> action, bool reg);
  void PushPetPlace(Callback<Ptr<PetPlace>> action, bool reg);
  void PushPlayerAch(Callback<std::vector<int32_t>> action, bool reg);
  void PushPlayerActivity(Callback<Ptr<PlayerActivity>> action, bool reg);
  void PushPlayerCareer(Callback<Ptr<PlayerCareer>> action, bool reg);
  void PushPlayerInfo(Callback<Ptr<Player>> action, bool reg);
  void PushPlayerLevelUp(Callback<int32_t> action, bool reg);
  void PushPlayerPermit(Callback<Ptr<PlayerPermit>> action, bool reg);
  void PushPlayerPet(Callback<Ptr<PlayerPet>> action, bool reg);
  void PushPvpMatchApply(Callback<std::string> action, bool reg);
  void PushPvpMatchEnd(Callback<bool> action, bool reg);
  void PushPvpMatchFightInfo(Callback<Ptr<PvpMatchInfo>> action, bool reg);
  void PushPvpMatchStartNotic(Callback<std::string> action, bool reg);
  void PushQuestProgress(Callback<std::vector<Ptr<QuestProgress>>> action, bool reg);
  void PushRedPoint(Callback<Ptr<RedPointInfo>> action, bool reg);
  void PushRoleEquip(Callback<std::vector<Ptr<RoleEquip>>> action, bool reg);
  void PushRoleGarmentUpdate(Callback<std::vector<Ptr<RoleGarment>>> action, bool reg);
  void PushRoleLevelUp(Callback<int32_t> action, bool reg);
  void PushRoleUpdate(Callback<std::vector<Ptr<PlayerRole>>> action, bool reg);
  void PushRoomUpdate(Callback<Ptr<PvpMatchRoom>> action, bool reg);
  void PushSeniorPermitProgress(Callback<std::vector<Ptr<PermitProgress>>> action, bool reg);
  // Both values belong to a single call, and the callback's parameters must be in this order to
  // match the declaration.
  void PushServerMsg(Callback<int32_t, std::string> action, bool reg);
  void PushSessionKill(Callback<int32_t> action, bool reg);
  void PushSessionNotLogin(Callback<int32_t> action, bool reg);
  void PushTalkMessage(Callback<Ptr<TalkMessage>> action, bool reg);
  void PushTalkPrivate(Callback<Ptr<TalkMsg>> action, bool reg);
  void PushUserCharge648(Callback<std::string> action, bool reg);
  void PushUserEvent(Callback<std::string> action, bool reg);
  void PushUserSpeak(Callback<Ptr<TalkMessage>> action, bool reg);
  void PushWorldChatMessage(Callback<Ptr<ChatInfo>> action, bool reg);

  // Lists the pushes this class declares.
  static void Declare(Declarations& out);

 private:
  // Shared path of all the registration methods. The constant is passed only so that its type can
  // be deduced; its object holds no data. The body is in PushDefault.cpp, so a method that calls
  // Bind has to be defined there too, not inline in this header.
  template <class D>
  void Bind(const D& push, typename D::Callback action, bool reg);

  // Not owned. The bindings live in this table, which is why they remain after the registrar is
  // gone.
  PushTable& table_;
};
