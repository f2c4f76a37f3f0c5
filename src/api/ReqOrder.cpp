#include "api/ReqOrder.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"

void ReqOrder::CreateOrder(Callback<Ptr<OrderInfo>> callback, int32_t payMode, int32_t mallId,
                           const std::string& publishChannel, const std::string& extral) {
  Send(kCreateOrder, std::move(callback), payMode, mallId, publishChannel, extral);
}
void ReqOrder::QueryDonationList(Callback<std::vector<Ptr<Mall>>> callback) {
  Send(kQueryDonationList, std::move(callback));
}
void ReqOrder::QueryFirstCharge(Callback<std::vector<Ptr<Award>>> callback) {
  Send(kQueryFirstCharge, std::move(callback));
}
void ReqOrder::QueryMonthCardList(Callback<std::vector<Ptr<Mall>>> callback) {
  Send(kQueryMonthCardList, std::move(callback));
}
void ReqOrder::QueryOrderMall(Callback<std::vector<Ptr<Mall>>, Ptr<Vip>> callback) {
  Send(kQueryOrderMall, std::move(callback));
}
void ReqOrder::ReceiveFirstCharge(Callback<std::vector<Ptr<Award>>, Ptr<Vip>> callback) {
  Send(kReceiveFirstCharge, std::move(callback));
}
void ReqOrder::ReceiveVipBonus(Callback<std::vector<Ptr<Award>>, Ptr<Vip>> callback, int32_t level) {
  Send(kReceiveVipBonus, std::move(callback), level);
}

void ReqOrder::Declare(Declarations& out) {
  out.Add(kCreateOrder, kQueryDonationList, kQueryFirstCharge, kQueryMonthCardList, kQueryOrderMall,
          kReceiveFirstCharge, kReceiveVipBonus);
}
