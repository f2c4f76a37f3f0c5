/*
 * Sends the advert calls through AbsRequest::Send, which encodes the arguments and leaves the
 * reply to the callback, and lists the same constants for the catalog.
 */
#include "api/ReqAd.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"

void ReqAd::ChannelTest(Callback<int32_t> callback, const std::string& channel) {
  Send(kChannelTest, std::move(callback), channel);
}
void ReqAd::GetAdLotteryAwards(Callback<std::vector<std::string>> callback) {
  Send(kGetAdLotteryAwards, std::move(callback));
}
// Both arguments are int32_t, so a swap of recordId and type would compile unnoticed.
void ReqAd::GetSeeAdSuccessAward(Callback<Ptr<Award>> callback, int32_t recordId, int32_t type) {
  Send(kGetSeeAdSuccessAward, std::move(callback), recordId, type);
}
void ReqAd::GetSeeAdSuccessForClearingCD(Callback<bool> callback, int32_t recordId, int32_t type) {
  Send(kGetSeeAdSuccessForClearingCD, std::move(callback), recordId, type);
}
void ReqAd::RecordPlayerAdRecord(Callback<int64_t> callback) { Send(kRecordPlayerAdRecord, std::move(callback)); }
// The callback's three parameters follow the reply's order: award, number, then DailyInfo.
void ReqAd::StartLottery(Callback<Ptr<Award>, int32_t, Ptr<DailyInfo>> callback) {
  Send(kStartLottery, std::move(callback));
}

void ReqAd::Declare(Declarations& out) {
  out.Add(kChannelTest, kGetAdLotteryAwards, kGetSeeAdSuccessAward, kGetSeeAdSuccessForClearingCD,
          kRecordPlayerAdRecord, kStartLottery);
}
