/*
 * Forwards the friend calls to Send: a descriptor, the moved callback, then the arguments
 * unchanged. Replies are bools, id lists, friend lists or battle records, and they reach the
 * caller through the callback alone. No friend list is held or updated here, so a caller that
 * shows one has to refresh it itself after a change.
 */
#include "api/ReqPlayerFriend.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"

void ReqPlayerFriend::Accost(Callback<bool> callback, int64_t friendId) {
  Send(kAccost, std::move(callback), friendId);
}
void ReqPlayerFriend::AddFriendCeiling(Callback<bool> callback) { Send(kAddFriendCeiling, std::move(callback)); }
// Takes a 32-bit id, as Reject does, where Accost and Delete take a 64-bit friendId; the two kinds
// of number are not the same parameter.
void ReqPlayerFriend::Agree(Callback<bool> callback, int32_t id) { Send(kAgree, std::move(callback), id); }
void ReqPlayerFriend::Delete(Callback<bool> callback, int64_t friendId) {
  Send(kDelete, std::move(callback), friendId);
}
void ReqPlayerFriend::GetAllEnergy(Callback<std::vector<int32_t>> callback) {
  Send(kGetAllEnergy, std::move(callback));
}
void ReqPlayerFriend::GetEnergy(Callback<bool> callback, int32_t id) { Send(kGetEnergy, std::move(callback), id); }
void ReqPlayerFriend::GiveEnergy(Callback<bool> callback, int32_t id) { Send(kGiveEnergy, std::move(callback), id); }
void ReqPlayerFriend::GiveItem(Callback<bool> callback, int64_t friendId, int32_t itemId) {
  Send(kGiveItem, std::move(callback), friendId, itemId);
}
// The fight is named by friendId, whereas ReqPlayerStar::NextFight takes a progressId in the same
// position and type.
void ReqPlayerFriend::NextFight(Callback<Ptr<BattleField>> callback, int64_t friendId, int32_t petId) {
  Send(kNextFight, std::move(callback), friendId, petId);
}
void ReqPlayerFriend::QueryAccostList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback) {
  Send(kQueryAccostList, std::move(callback));
}
void ReqPlayerFriend::QueryFriendList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback) {
  Send(kQueryFriendList, std::move(callback));
}
// The callback gets a PageInfo of its own ahead of the list, separate from the pageInfo passed in.
void ReqPlayerFriend::QueryFriendListByIndex(Callback<Ptr<PageInfo>, std::vector<Ptr<PlayerFriendInfo>>> callback,
                                             const Ptr<PageInfo>& pageInfo) {
  Send(kQueryFriendListByIndex, std::move(callback), pageInfo);
}
void ReqPlayerFriend::QueryRecommendList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback) {
  Send(kQueryRecommendList, std::move(callback));
}
void ReqPlayerFriend::Reject(Callback<bool> callback, int32_t id) { Send(kReject, std::move(callback), id); }
void ReqPlayerFriend::Search(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback, const std::string& value) {
  Send(kSearch, std::move(callback), value);
}
// Takes many friends in one call; an empty friendsId is passed to Send like any other list.
void ReqPlayerFriend::SendEnergy(Callback<std::vector<int64_t>> callback, const std::vector<int64_t>& friendsId) {
  Send(kSendEnergy, std::move(callback), friendsId);
}
void ReqPlayerFriend::StartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t friendId) {
  Send(kStartFight, std::move(callback), friendId);
}

// List a new descriptor here as well as in the header, or out will not contain it.
void ReqPlayerFriend::Declare(Declarations& out) {
  out.Add(kAccost, kAddFriendCeiling, kAgree, kDelete, kGetAllEnergy, kGetEnergy, kGiveEnergy, kGiveItem, kNextFight,
          kQueryAccostList, kQueryFriendList, kQueryFriendListByIndex, kQueryRecommendList, kReject, kSearch,
          kSendEnergy, kStartFight);
}
