/*
 * Forwards the calls of two shops, arena and tower, that mirror each other: query a list, refresh
 * it, buy by mallId. Matching calls of the two shops have equal argument and reply types, so only
 * the constant given to Send decides which shop is meant.
 */
#include "api/ReqExchangeMall.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

void ReqExchangeMall::BuyArena(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId) {
  Send(kBuyArena, std::move(callback), mallId);
}
void ReqExchangeMall::BuyDreamPagoda(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId) {
  Send(kBuyDreamPagoda, std::move(callback), mallId);
}
void ReqExchangeMall::FirstBuyArena(Callback<std::vector<Ptr<Award>>> callback) {
  // No mallId is sent, unlike in BuyArena; the request carries no choice of goods.
  Send(kFirstBuyArena, std::move(callback));
}
void ReqExchangeMall::QueryArenaList(Callback<std::vector<Ptr<Mall>>, std::vector<int32_t>> callback) {
  Send(kQueryArenaList, std::move(callback));
}
void ReqExchangeMall::QueryDreamPagodaList(Callback<std::vector<Ptr<Mall>>, std::vector<int32_t>> callback) {
  Send(kQueryDreamPagodaList, std::move(callback));
}
void ReqExchangeMall::RefreshArena(Callback<std::vector<int32_t>> callback) {
  Send(kRefreshArena, std::move(callback));
}
void ReqExchangeMall::RefreshDreamPagoda(Callback<std::vector<int32_t>> callback) {
  Send(kRefreshDreamPagoda, std::move(callback));
}

void ReqExchangeMall::Declare(Declarations& out) {
  // All seven constants of both shops are listed; one added to the class has to be added here too.
  out.Add(kBuyArena, kBuyDreamPagoda, kFirstBuyArena, kQueryArenaList, kQueryDreamPagodaList, kRefreshArena,
          kRefreshDreamPagoda);
}
