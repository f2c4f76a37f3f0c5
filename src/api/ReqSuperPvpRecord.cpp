/*
 * Hands three record queries to Send, pairing the matching descriptor from the header with the
 * caller's callback, which is moved on rather than copied.
 */
#include "api/ReqSuperPvpRecord.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/PvpRecords.h"

void ReqSuperPvpRecord::PlayBack(Callback<Ptr<BattleField>> callback, int64_t pvpRecordId) {
  Send(kPlayBack, std::move(callback), pvpRecordId);
}
void ReqSuperPvpRecord::PlayBackSecond(Callback<Ptr<BattleField>, int64_t> callback, int64_t defendId,
                                       int64_t battleRecordId) {
  // Both ids are int64_t, so a swapped pair would still compile; the descriptor's order is
  // defendId, then battleRecordId.
  Send(kPlayBackSecond, std::move(callback), defendId, battleRecordId);
}
void ReqSuperPvpRecord::QueryArenaRecord(Callback<std::vector<Ptr<PvpArenaRecord>>> callback) {
  Send(kQueryArenaRecord, std::move(callback));
}

void ReqSuperPvpRecord::Declare(Declarations& out) { out.Add(kPlayBack, kPlayBackSecond, kQueryArenaRecord); }
