/*
 * Sends the share and invite calls, one Send for each function, with the callback moved along and
 * the arguments in the order of the Remote constant. The functions keep no state between calls, so
 * an order such as asking about a button before claiming is left to the caller. The replies differ
 * in kind: some calls bring back a record or a list of awards, others just a bool.
 */
#include "api/ReqDailyInviteInfo.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"
#include "model/StageRecords.h"

void ReqDailyInviteInfo::BattleBossVictoryShare(Callback<Ptr<PlayerCareer>> callback, int32_t type, int32_t id) {
  Send(kBattleBossVictoryShare, std::move(callback), type, id);
}
// Has the same shape as ReqBattle::PveRevive, a snapId in and a BattleField back, but goes to a
// different handler.
void ReqDailyInviteInfo::BattleFailShareRevive(Callback<Ptr<BattleField>> callback, int64_t snapId) {
  Send(kBattleFailShareRevive, std::move(callback), snapId);
}
void ReqDailyInviteInfo::ClearWaitTime(Callback<bool> callback, int32_t type) {
  Send(kClearWaitTime, std::move(callback), type);
}
void ReqDailyInviteInfo::ContractShare(Callback<bool> callback, int32_t type) {
  Send(kContractShare, std::move(callback), type);
}
void ReqDailyInviteInfo::DailyAssignmentShare(Callback<bool> callback) {
  Send(kDailyAssignmentShare, std::move(callback));
}
// Both numbers are int32_t, so the order matters: type first, then times.
void ReqDailyInviteInfo::GetGoldOrStrength(Callback<bool> callback, int32_t type, int32_t times) {
  Send(kGetGoldOrStrength, std::move(callback), type, times);
}
void ReqDailyInviteInfo::GetUserDailyInviteInfo(Callback<Ptr<DailyInviteInfo>> callback) {
  Send(kGetUserDailyInviteInfo, std::move(callback));
}
// Takes the same single type argument as ClearWaitTime and also answers with a bool, but this bool
// is about the button and not about the clearing.
void ReqDailyInviteInfo::IsHaveClearWaitTimeShareButton(Callback<bool> callback, int32_t type) {
  Send(kIsHaveClearWaitTimeShareButton, std::move(callback), type);
}
void ReqDailyInviteInfo::IsHaveGoldOrStrengthShareButton(Callback<bool> callback, int32_t type) {
  Send(kIsHaveGoldOrStrengthShareButton, std::move(callback), type);
}
void ReqDailyInviteInfo::IsHaveSpiritPetShareButton(Callback<bool> callback) {
  Send(kIsHaveSpiritPetShareButton, std::move(callback));
}
void ReqDailyInviteInfo::SingleLottery(Callback<std::vector<Ptr<Award>>> callback, int32_t type) {
  Send(kSingleLottery, std::move(callback), type);
}
void ReqDailyInviteInfo::SpiritPetShare(Callback<Ptr<PetPlace>> callback) {
  Send(kSpiritPetShare, std::move(callback));
}

// The list is kept by hand and matches the header's twelve constants one for one.
void ReqDailyInviteInfo::Declare(Declarations& out) {
  out.Add(kBattleBossVictoryShare, kBattleFailShareRevive, kClearWaitTime, kContractShare, kDailyAssignmentShare,
          kGetGoldOrStrength, kGetUserDailyInviteInfo, kIsHaveClearWaitTimeShareButton,
          kIsHaveGoldOrStrengthShareButton, kIsHaveSpiritPetShareButton, kSingleLottery, kSpiritPetShare);
}
