/*
 * Sends the pass calls and delivers their replies through the callback; no pass level, task or
 * award is stored here. Buying, exchanging and receiving answer with lists of Award, while the
 * queries answer with pass, task or shop records.
 */
#include "api/ReqPlayerPermit.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/QuestRecords.h"
#include "model/ShopRecords.h"

// Takes a type after num, which ExchangeGoods does not have; mallId and num come first in both.
void ReqPlayerPermit::BuyPermitGoods(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId, int32_t num,
                                     int32_t type) {
  Send(kBuyPermitGoods, std::move(callback), mallId, num, type);
}
void ReqPlayerPermit::ExchangeGoods(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId, int32_t num) {
  Send(kExchangeGoods, std::move(callback), mallId, num);
}
void ReqPlayerPermit::GetAssignmentInfo(Callback<std::vector<Ptr<QuestDetail>>> callback) {
  Send(kGetAssignmentInfo, std::move(callback));
}
void ReqPlayerPermit::GetPermitLvAwardInfo(Callback<std::vector<Ptr<PermitDetail>>> callback) {
  Send(kGetPermitLvAwardInfo, std::move(callback));
}
void ReqPlayerPermit::GetUserPermitInfo(Callback<Ptr<PlayerPermit>> callback) {
  Send(kGetUserPermitInfo, std::move(callback));
}
void ReqPlayerPermit::PermitExchange(Callback<std::vector<Ptr<Mall>>> callback) {
  Send(kPermitExchange, std::move(callback));
}
void ReqPlayerPermit::PermitPreferential(Callback<std::vector<Ptr<Mall>>> callback) {
  Send(kPermitPreferential, std::move(callback));
}
// Both award lists have the same element type, so the callback can tell them apart only by
// position.
void ReqPlayerPermit::QueryPermitAward(
    Callback<Ptr<PlayerPermit>, std::vector<Ptr<PermitAwardInfo>>, std::vector<Ptr<PermitAwardInfo>>> callback) {
  Send(kQueryPermitAward, std::move(callback));
}
void ReqPlayerPermit::QueryWeekAndTodayAssignment(
    Callback<std::vector<Ptr<PermitQuestDefine>>, std::vector<Ptr<PermitQuestDefine>>> callback) {
  Send(kQueryWeekAndTodayAssignment, std::move(callback));
}
// Needs no level or type, unlike ReceiveAward, but has the same callback type, so one handler can
// show the awards of either call.
void ReqPlayerPermit::ReceiveAllAward(Callback<std::vector<Ptr<Award>>> callback) {
  Send(kReceiveAllAward, std::move(callback));
}
void ReqPlayerPermit::ReceiveAward(Callback<std::vector<Ptr<Award>>> callback, int32_t lv, int32_t type) {
  Send(kReceiveAward, std::move(callback), lv, type);
}

// The order in this list follows the header; the methods name their descriptors directly and do
// not look them up here.
void ReqPlayerPermit::Declare(Declarations& out) {
  out.Add(kBuyPermitGoods, kExchangeGoods, kGetAssignmentInfo, kGetPermitLvAwardInfo, kGetUserPermitInfo,
          kPermitExchange, kPermitPreferential, kQueryPermitAward, kQueryWeekAndTodayAssignment, kReceiveAllAward,
          kReceiveAward);
}
