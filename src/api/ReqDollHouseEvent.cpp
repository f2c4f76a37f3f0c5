/*
 * Forwards the house event and tree calls to Send, each with its own constant, the moved callback
 * and the arguments in Args order. No method starts another one or remembers a reply, so any
 * sequence, such as asking for an amount and then passing it on, is up to the caller.
 */
#include "api/ReqDollHouseEvent.h"

#include "api/RemoteCodec.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"

void ReqDollHouseEvent::EndFarm(Callback<Ptr<DollHouseTreeInfo>, Ptr<Award>> callback) {
  Send(kEndFarm, std::move(callback));
}
void ReqDollHouseEvent::GetEvent(
    Callback<std::vector<Ptr<DollHouseEventInfo>>, Ptr<DollHouseInviteInfo>, Ptr<DollHouseRedPointInfo>> callback,
    int64_t playerId) {
  Send(kGetEvent, std::move(callback), playerId);
}
void ReqDollHouseEvent::GetStopFarmDiamondNum(Callback<int32_t> callback) {
  Send(kGetStopFarmDiamondNum, std::move(callback));
}
void ReqDollHouseEvent::GetTree(Callback<Ptr<DollHouseTreeInfo>, std::vector<Ptr<TinyDollHouseTreeInfo>>> callback,
                                int64_t playerId) {
  Send(kGetTree, std::move(callback), playerId);
}
void ReqDollHouseEvent::HandleEvent(Callback<std::vector<Ptr<Award>>> callback, int64_t eventId) {
  Send(kHandleEvent, std::move(callback), eventId);
}
void ReqDollHouseEvent::Invite(Callback<bool> callback, int64_t eventId, int64_t playerId) {
  // Both ids are int64_t, so the compiler cannot catch a swap: the event comes first, the player
  // second.
  Send(kInvite, std::move(callback), eventId, playerId);
}
void ReqDollHouseEvent::InviteList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback, int64_t eventId) {
  Send(kInviteList, std::move(callback), eventId);
}
void ReqDollHouseEvent::Log(Callback<std::vector<Ptr<LogDollHouseEventInfo>>> callback, int32_t type) {
  Send(kLog, std::move(callback), type);
}
void ReqDollHouseEvent::StartFarm(Callback<Ptr<DollHouseTreeInfo>> callback) { Send(kStartFarm, std::move(callback)); }
void ReqDollHouseEvent::StopFarm(Callback<Ptr<DollHouseTreeInfo>> callback, int32_t diamond) {
  // The diamond amount is sent as given; this method neither fetches it through
  // GetStopFarmDiamondNum nor compares it with anything.
  Send(kStopFarm, std::move(callback), diamond);
}
void ReqDollHouseEvent::UseMuck(Callback<Ptr<DollHouseTreeInfo>> callback, int32_t num) {
  Send(kUseMuck, std::move(callback), num);
}
void ReqDollHouseEvent::Wartering(Callback<Ptr<DollHouseTreeInfo>, Ptr<Award>> callback, int64_t playerId) {
  Send(kWartering, std::move(callback), playerId);
}

void ReqDollHouseEvent::Declare(Declarations& out) {
  // Holds all 12 constants of the class, in the order of their declarations; a constant added to
  // the class must be added here too.
  out.Add(kEndFarm, kGetEvent, kGetStopFarmDiamondNum, kGetTree, kHandleEvent, kInvite, kInviteList, kLog, kStartFarm,
          kStopFarm, kUseMuck, kWartering);
}
