/*
 * Sends the robbing calls by passing the Remote constant, the moved callback and the arguments to
 * Send.
 */
#include "api/ReqBattleRob.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/PvpRecords.h"

void ReqBattleRob::BuyRobCount(Callback<bool> callback, int32_t count) {
  Send(kBuyRobCount, std::move(callback), count);
}
void ReqBattleRob::ClearPvpWaitTime(Callback<Ptr<PvpSearch>> callback) { Send(kClearPvpWaitTime, std::move(callback)); }
void ReqBattleRob::NextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId) {
  Send(kNextFight, std::move(callback), progressId, petId);
}
// Replies like StartFight, with a bool followed by a BattlePosInfo, so one callback type fits
// both. The arguments differ: a 32-bit pvpRecordId and a buff here, a 64-bit defendId there.
void ReqBattleRob::PvpRevenge(Callback<bool, Ptr<BattlePosInfo>> callback, int32_t pvpRecordId, int32_t buff) {
  Send(kPvpRevenge, std::move(callback), pvpRecordId, buff);
}
void ReqBattleRob::StartFight(Callback<bool, Ptr<BattlePosInfo>> callback, int64_t defendId) {
  Send(kStartFight, std::move(callback), defendId);
}

void ReqBattleRob::Declare(Declarations& out) {
  out.Add(kBuyRobCount, kClearPvpWaitTime, kNextFight, kPvpRevenge, kStartFight);
}
