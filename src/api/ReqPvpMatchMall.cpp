/*
 * Sends the three calls of the match shop through Send and leaves the results to the caller's
 * callback.
 */
#include "api/ReqPvpMatchMall.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

void ReqPvpMatchMall::BuyPvpMatch(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId) {
  Send(kBuyPvpMatch, std::move(callback), mallId);
}
// The reply has two parts, the Mall records and then a list of integers; RefreshPvpMatch yields an
// integer list alone, so it brings no Mall records.
void ReqPvpMatchMall::QueryPvpMatchList(Callback<std::vector<Ptr<Mall>>, std::vector<int32_t>> callback) {
  Send(kQueryPvpMatchList, std::move(callback));
}
void ReqPvpMatchMall::RefreshPvpMatch(Callback<std::vector<int32_t>> callback) {
  Send(kRefreshPvpMatch, std::move(callback));
}

void ReqPvpMatchMall::Declare(Declarations& out) { out.Add(kBuyPvpMatch, kQueryPvpMatchList, kRefreshPvpMatch); }
