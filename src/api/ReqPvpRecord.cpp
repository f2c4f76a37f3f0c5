/*
 * Sends the calls that fetch arena records and replays, pairing one constant with one method.
 */
#include "api/ReqPvpRecord.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/PvpRecords.h"

void ReqPvpRecord::Playback(Callback<Ptr<BattleField>> callback, int32_t pvpRecordId) {
  Send(kPlayback, std::move(callback), pvpRecordId);
}
// Takes and returns the same types as Playback, so only the constant decides which remote function
// runs.
void ReqPvpRecord::PvpMatchPlayback(Callback<Ptr<BattleField>> callback, int32_t pvpRecordId) {
  Send(kPvpMatchPlayback, std::move(callback), pvpRecordId);
}
void ReqPvpRecord::QueryArenaRecord(Callback<std::vector<Ptr<PvpArenaRecord>>> callback, int32_t type) {
  Send(kQueryArenaRecord, std::move(callback), type);
}
// The id is 64-bit here, while the other three calls take a 32-bit number.
void ReqPvpRecord::Quest(Callback<Ptr<BattleField>> callback, int64_t id) { Send(kQuest, std::move(callback), id); }

void ReqPvpRecord::Declare(Declarations& out) { out.Add(kPlayback, kPvpMatchPlayback, kQueryArenaRecord, kQuest); }
