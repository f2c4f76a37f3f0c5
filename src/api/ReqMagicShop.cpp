#include "api/ReqMagicShop.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

void ReqMagicShop::Buy(Callback<std::vector<Ptr<Award>>> callback, int32_t type, int32_t buyWay) {
  Send(kBuy, std::move(callback), type, buyWay);
}
void ReqMagicShop::BuyNew(Callback<std::vector<Ptr<Award>>> callback, int32_t buyWay, int32_t pickPoolId, int32_t num) {
  Send(kBuyNew, std::move(callback), buyWay, pickPoolId, num);
}
void ReqMagicShop::QueryMagicShop(Callback<Ptr<MagicShop>> callback) { Send(kQueryMagicShop, std::move(callback)); }
void ReqMagicShop::QueryPickPool(Callback<Ptr<MagicShopNew>> callback) { Send(kQueryPickPool, std::move(callback)); }

void ReqMagicShop::Declare(Declarations& out) { out.Add(kBuy, kBuyNew, kQueryMagicShop, kQueryPickPool); }
