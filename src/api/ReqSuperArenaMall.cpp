/*
 * Sends the shop requests: list, refresh and purchase. A purchase names the goods by mallId.
 */
#include "api/ReqSuperArenaMall.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

void ReqSuperArenaMall::BuySuperArena(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId) {
  Send(kBuySuperArena, std::move(callback), mallId);
}
void ReqSuperArenaMall::QuerySuperArenaList(Callback<std::vector<Ptr<Mall>>, std::vector<int32_t>> callback) {
  Send(kQuerySuperArenaList, std::move(callback));
}
// Only numbers come back, not Mall records, so a caller that shows the goods must keep the list it
// got from QuerySuperArenaList.
void ReqSuperArenaMall::RefreshSuperArena(Callback<std::vector<int32_t>> callback) {
  Send(kRefreshSuperArena, std::move(callback));
}

void ReqSuperArenaMall::Declare(Declarations& out) {
  out.Add(kBuySuperArena, kQuerySuperArenaList, kRefreshSuperArena);
}
