/*
 * Sends the match calls and passes the caller's callback along for the reply; only StartFight
 * carries arguments.
 */
#include "api/ReqBattlePvpMatch.h"

#include "api/RemoteCodec.h"
#include "model/SuperPvpRecords.h"

void ReqBattlePvpMatch::GetPvpMatchApplyTime(Callback<std::vector<std::string>> callback) {
  Send(kGetPvpMatchApplyTime, std::move(callback));
}
void ReqBattlePvpMatch::GetPvpMatchReward(Callback<std::vector<std::string>> callback) {
  Send(kGetPvpMatchReward, std::move(callback));
}
void ReqBattlePvpMatch::SendApplyBroadCast(Callback<bool> callback) { Send(kSendApplyBroadCast, std::move(callback)); }
void ReqBattlePvpMatch::SendStartBroadCast(Callback<bool> callback) { Send(kSendStartBroadCast, std::move(callback)); }
void ReqBattlePvpMatch::SPvpMatchReward(Callback<bool> callback) { Send(kSPvpMatchReward, std::move(callback)); }
// The two sides go out one after the other, the playerId side first, each as id, role ids and hit
// points. Both sides have the same three types, so exchanging them still compiles. Role ids and
// hit points are separate lists, sent just as the caller gives them and without comparing their
// lengths.
void ReqBattlePvpMatch::StartFight(Callback<Ptr<PvpMatchInfo>> callback, int64_t playerId,
                                   const std::vector<int32_t>& playerRolesId, const std::vector<int64_t>& playerRolesHp,
                                   int64_t enemyId, const std::vector<int32_t>& enemyRolesId,
                                   const std::vector<int64_t>& enemyRolesHp) {
  Send(kStartFight, std::move(callback), playerId, playerRolesId, playerRolesHp, enemyId, enemyRolesId, enemyRolesHp);
}

void ReqBattlePvpMatch::Declare(Declarations& out) {
  out.Add(kGetPvpMatchApplyTime, kGetPvpMatchReward, kSendApplyBroadCast, kSendStartBroadCast, kSPvpMatchReward,
          kStartFight);
}
