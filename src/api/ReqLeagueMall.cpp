/*
 * Sends the league shop calls through AbsRequest and returns goods or awards through the callback.
 */
#include "api/ReqLeagueMall.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

// BuyMall(callback, 7, 3) passes mallId 7 and count 3; swapped, it would still compile.
void ReqLeagueMall::BuyMall(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId, int32_t count) {
  Send(kBuyMall, std::move(callback), mallId, count);
}
void ReqLeagueMall::QueryMallList(Callback<std::vector<Ptr<Mall>>> callback) {
  Send(kQueryMallList, std::move(callback));
}

void ReqLeagueMall::Declare(Declarations& out) { out.Add(kBuyMall, kQueryMallList); }
