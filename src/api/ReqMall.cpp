#include "api/ReqMall.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

void ReqMall::Buy(Callback<bool> callback, int32_t mallId, int32_t num) {
  Send(kBuy, std::move(callback), mallId, num);
}
void ReqMall::BuyEnergy(Callback<Ptr<DailyInfo>> callback, int32_t times) {
  Send(kBuyEnergy, std::move(callback), times);
}
void ReqMall::BuyGold(Callback<Ptr<DailyInfo>, int32_t, int32_t> callback, int32_t times) {
  Send(kBuyGold, std::move(callback), times);
}
void ReqMall::BuyMallGood(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId, int32_t num) {
  Send(kBuyMallGood, std::move(callback), mallId, num);
}
void ReqMall::HelpPay(Callback<std::vector<Ptr<Award>>> callback, int64_t mailId, bool approve) {
  Send(kHelpPay, std::move(callback), mailId, approve);
}
void ReqMall::QueryCoinAll(Callback<std::vector<Ptr<Mall>>, std::vector<Ptr<Mall>>, std::vector<Ptr<Mall>>> callback) {
  Send(kQueryCoinAll, std::move(callback));
}
void ReqMall::QueryDecorationConf(Callback<std::vector<Ptr<DecorationConf>>> callback) {
  Send(kQueryDecorationConf, std::move(callback));
}
void ReqMall::QueryItemAll(Callback<std::vector<Ptr<Mall>>, std::vector<Ptr<MallTimeLimit>>, std::vector<Ptr<Mall>>,
                                    std::vector<Ptr<RoleGarment>>>
                               callback) {
  Send(kQueryItemAll, std::move(callback));
}
void ReqMall::QueryItemLock(Callback<Ptr<Mall>> callback) { Send(kQueryItemLock, std::move(callback)); }
void ReqMall::QueryMall(Callback<std::vector<Ptr<Mall>>> callback) { Send(kQueryMall, std::move(callback)); }
void ReqMall::QueryMallGoods(Callback<std::vector<Ptr<Mall>>> callback) { Send(kQueryMallGoods, std::move(callback)); }
void ReqMall::QueryMatirials(Callback<std::vector<Ptr<Mall>>> callback) { Send(kQueryMatirials, std::move(callback)); }
void ReqMall::RefreshMallGoodsWithDiamond(Callback<std::vector<Ptr<Mall>>> callback) {
  Send(kRefreshMallGoodsWithDiamond, std::move(callback));
}
void ReqMall::RequestPay(Callback<bool> callback, int64_t friendId, int32_t mallId, int32_t num) {
  Send(kRequestPay, std::move(callback), friendId, mallId, num);
}
void ReqMall::Test(Callback<bool> callback) { Send(kTest, std::move(callback)); }
void ReqMall::TestMallH5(Callback<std::vector<Ptr<Mall>>> callback, int32_t id) {
  Send(kTestMallH5, std::move(callback), id);
}

void ReqMall::Declare(Declarations& out) {
  out.Add(kBuy, kBuyEnergy, kBuyGold, kBuyMallGood, kHelpPay, kQueryCoinAll, kQueryDecorationConf, kQueryItemAll,
          kQueryItemLock, kQueryMall, kQueryMallGoods, kQueryMatirials, kRefreshMallGoodsWithDiamond, kRequestPay,
          kTest, kTestMallH5);
}
