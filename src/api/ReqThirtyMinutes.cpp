/*
 * Forwards the online-time reward calls to Send and keeps no state of its own; progress and awards
 * reach the caller through the callbacks.
 */
#include "api/ReqThirtyMinutes.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"

void ReqThirtyMinutes::RecordPlayerAdRecord(Callback<bool> callback, int32_t minute, int32_t recordId) {
  // Two int32_t values in a row: minute goes first, recordId second, and a swap would compile.
  Send(kRecordPlayerAdRecord, std::move(callback), minute, recordId);
}
void ReqThirtyMinutes::Query(Callback<std::vector<Ptr<AwardPack>>, int32_t> callback) {
  Send(kQuery, std::move(callback));
}
void ReqThirtyMinutes::ReceiveAward(Callback<std::vector<Ptr<Award>>, Ptr<ThirtyMinutes>> callback, int32_t minute) {
  Send(kReceiveAward, std::move(callback), minute);
}

void ReqThirtyMinutes::Declare(Declarations& out) { out.Add(kRecordPlayerAdRecord, kQuery, kReceiveAward); }
