/*
 * Sends the activity calls, each method being a thin typed front for one declared constant. Send
 * checks the argument types against the constant at compile time, writes the arguments to a
 * message in the order given, and pairs the message with a TypedReply that later decodes the reply
 * and runs the callback. The methods return nothing and keep no state of their own, so a result
 * reaches the caller only through the callback. Declare passes the same constants to the catalog,
 * which keeps the listed types equal to those sent.
 */
#include "api/ReqActivity.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"

// The callback is moved because the reply object takes it over; the caller's own copy plays no
// further part. With no arguments the message body gets no values, and the server knows the call
// by the name in kBuyFund.
void ReqActivity::BuyFund(Callback<Ptr<FullActivityInfo>> callback) { Send(kBuyFund, std::move(callback)); }
void ReqActivity::BuyOldRmbItem(Callback<std::vector<Ptr<Award>>> callback, int32_t chargeType, int32_t buyType,
                                int32_t mallId) {
  // All three arguments are int32_t, so the type check in Send cannot notice two that are swapped;
  // the order must stay chargeType, buyType, mallId.
  Send(kBuyOldRmbItem, std::move(callback), chargeType, buyType, mallId);
}
void ReqActivity::Draw(Callback<Ptr<ActivityInfo>> callback, int32_t type) { Send(kDraw, std::move(callback), type); }
// Has the same argument and reply types as Draw, so only the constant tells the two apart; passing
// kDraw here would compile and call the other function.
void ReqActivity::GetActivityDraw(Callback<Ptr<ActivityInfo>> callback, int32_t type) {
  Send(kGetActivityDraw, std::move(callback), type);
}
void ReqActivity::GetAward(Callback<std::vector<Ptr<Award>>> callback, int32_t subType) {
  Send(kGetAward, std::move(callback), subType);
}
void ReqActivity::GetChargeFeedback(Callback<std::vector<Ptr<AwardPack>>> callback) {
  Send(kGetChargeFeedback, std::move(callback));
}
void ReqActivity::GetChargeLogin(Callback<std::vector<Ptr<AwardPack>>> callback) {
  Send(kGetChargeLogin, std::move(callback));
}
void ReqActivity::QueryFestivalAward(Callback<std::vector<Ptr<AwardPack>>> callback) {
  Send(kQueryFestivalAward, std::move(callback));
}
void ReqActivity::QueryFullActivity(Callback<Ptr<FullActivityInfo>> callback) {
  Send(kQueryFullActivity, std::move(callback));
}
// The reply carries two lists, read from the bytes in this order and handed to the callback as two
// parameters.
void ReqActivity::QueryGiftByRMB(Callback<std::vector<Ptr<GiftConfigType>>, std::vector<Ptr<GameITN>>> callback) {
  Send(kQueryGiftByRMB, std::move(callback));
}
void ReqActivity::QueryGmPushLimitPackage(Callback<Ptr<MallRmbConfig>> callback) {
  Send(kQueryGmPushLimitPackage, std::move(callback));
}
void ReqActivity::QueryLimitTimesActivity(Callback<std::vector<Ptr<CountDownTimes>>> callback) {
  Send(kQueryLimitTimesActivity, std::move(callback));
}
void ReqActivity::QueryLimitTimesActivityByType(
    Callback<std::vector<Ptr<MallRmbConfig>>, std::vector<Ptr<GameITN>>> callback, int32_t type) {
  Send(kQueryLimitTimesActivityByType, std::move(callback), type);
}
void ReqActivity::QueryRoleMalls(Callback<std::vector<Ptr<MallRole>>, std::vector<Ptr<GameITN>>> callback) {
  Send(kQueryRoleMalls, std::move(callback));
}
void ReqActivity::QueryRoleUpgradeLimitPackage(Callback<Ptr<MallRmbConfig>> callback) {
  Send(kQueryRoleUpgradeLimitPackage, std::move(callback));
}
void ReqActivity::ReceiveChargeFeedback(Callback<std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>> callback,
                                        int32_t subType) {
  Send(kReceiveChargeFeedback, std::move(callback), subType);
}
void ReqActivity::ReceiveChargeLogin(Callback<std::vector<Ptr<Award>>> callback, int32_t subType) {
  Send(kReceiveChargeLogin, std::move(callback), subType);
}
void ReqActivity::ReceiveDailyVip(Callback<Ptr<Vip>, std::vector<Ptr<Award>>> callback, int64_t recordId) {
  // recordId has to stay int64_t: the check in Send wants the exact type, so an int32_t is refused
  // at compile time instead of being widened.
  Send(kReceiveDailyVip, std::move(callback), recordId);
}
void ReqActivity::ReceiveExchange(Callback<Ptr<PlayerActivity>, std::vector<Ptr<Award>>> callback, int32_t subId) {
  Send(kReceiveExchange, std::move(callback), subId);
}
void ReqActivity::ReceiveHeat(Callback<Ptr<FullActivityInfo>, std::vector<Ptr<Award>>> callback) {
  Send(kReceiveHeat, std::move(callback));
}
// This and ReceiveServerFund share their types too, so the constant alone decides which fund
// function is called.
void ReqActivity::ReceiveSelfFund(Callback<Ptr<PlayerFund>, std::vector<Ptr<Award>>> callback, int32_t level) {
  Send(kReceiveSelfFund, std::move(callback), level);
}
void ReqActivity::ReceiveServerFund(Callback<Ptr<PlayerFund>, std::vector<Ptr<Award>>> callback, int32_t level) {
  Send(kReceiveServerFund, std::move(callback), level);
}
void ReqActivity::ReceiveTotalChargeBounus(Callback<Ptr<PlayerActivity>, std::vector<Ptr<Award>>> callback,
                                           int32_t level) {
  Send(kReceiveTotalChargeBounus, std::move(callback), level);
}
void ReqActivity::ReceiveTotalCostBounus(Callback<Ptr<PlayerActivity>, std::vector<Ptr<Award>>> callback,
                                         int32_t level) {
  Send(kReceiveTotalCostBounus, std::move(callback), level);
}
void ReqActivity::ResetDraw(Callback<bool> callback) { Send(kResetDraw, std::move(callback)); }
void ReqActivity::UpdateSubType(Callback<Ptr<PlayerActivity>> callback) { Send(kUpdateSubType, std::move(callback)); }

// A new constant has to be added here as well as in the header, or the call works but is missing
// from the catalog. The order of the arguments is the order of the printed lines.
void ReqActivity::Declare(Declarations& out) {
  out.Add(kBuyFund, kBuyOldRmbItem, kDraw, kGetActivityDraw, kGetAward, kGetChargeFeedback, kGetChargeLogin,
          kQueryFestivalAward, kQueryFullActivity, kQueryGiftByRMB, kQueryGmPushLimitPackage, kQueryLimitTimesActivity,
          kQueryLimitTimesActivityByType, kQueryRoleMalls, kQueryRoleUpgradeLimitPackage, kReceiveChargeFeedback,
          kReceiveChargeLogin, kReceiveDailyVip, kReceiveExchange, kReceiveHeat, kReceiveSelfFund, kReceiveServerFund,
          kReceiveTotalChargeBounus, kReceiveTotalCostBounus, kResetDraw, kUpdateSubType);
}
