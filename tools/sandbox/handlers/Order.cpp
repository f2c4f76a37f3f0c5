// Orders of real-money purchases: the stand-in takes every order as paid at once and sends the pay pushes with the
// reply, as the payment's arrival would (the shop's PayOrder credits what the entry brings); no money moves.
#include "api/PushDefault.h"
#include "api/ReqOrder.h"
#include "model/RechargeRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Activities.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/Permit.h"
#include "sandbox/handlers/Shop.h"

namespace {
// The number of the next order this stand-in takes.
struct OrderNumbers {
  int64_t next = 900001;
};
}  // namespace

void AddOrderHandlers(GameCalls& calls) {
  calls.On(ReqOrder::kCreateOrder,
           [](SandboxCall& c, int32_t, int32_t mallId, const std::string&, const std::string& extral) {
             // A recharge entry or a background is the shop's; an activity package that is no recharge entry
             // is paid by the activities, with the charge push a payment brings.
             if (IsPermitOrder(mallId)) {
               // The season pass's own: the senior pass or a pass mall entry.
               PermitOrderPaid(c, mallId);
               auto charge = MakePtr<ChargeInfo>();
               charge->mallId = mallId;
               c.Push(PushDefault::kPushChargeInfo, {charge});
             } else if (IsRechargeEntry(mallId) || !IsActivityOrder(extral)) {
               PayOrder(c, mallId, extral);
               ActivityOrderPaid(c, mallId, extral);
             } else {
               ActivityOrderPaid(c, mallId, extral);
               auto charge = MakePtr<ChargeInfo>();
               charge->mallId = mallId;
               c.Push(PushDefault::kPushChargeInfo, {charge});
             }
             auto order = MakePtr<OrderInfo>();
             order->orderId = c.kept.Get<OrderNumbers>().next++;
             return order;
           });
}
