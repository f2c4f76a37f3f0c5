/*
 * Forwards the exchange calls to Send; three of them deliver GoodsExchange records, and Exchange
 * alone delivers GoodsStrFormat. ReqGoodsExchange makes no query of its own before an exchange.
 */
#include "api/ReqGoodsExchange.h"

#include "api/RemoteCodec.h"
#include "model/ShopRecords.h"

void ReqGoodsExchange::Exchange(Callback<std::vector<Ptr<GoodsStrFormat>>> callback, int32_t id) {
  Send(kExchange, std::move(callback), id);
}
void ReqGoodsExchange::Query(Callback<Ptr<GoodsExchange>> callback, int32_t goodsId, int32_t number) {
  // Both values are int32_t: goodsId goes first and number second, as in Args, and a swap would go
  // unnoticed by the compiler.
  Send(kQuery, std::move(callback), goodsId, number);
}
void ReqGoodsExchange::QueryList(Callback<std::vector<Ptr<GoodsExchange>>> callback) {
  Send(kQueryList, std::move(callback));
}
void ReqGoodsExchange::QueryListByGoodsId(Callback<std::vector<Ptr<GoodsExchange>>> callback, int32_t goodsId) {
  Send(kQueryListByGoodsId, std::move(callback), goodsId);
}

void ReqGoodsExchange::Declare(Declarations& out) { out.Add(kExchange, kQuery, kQueryList, kQueryListByGoodsId); }
