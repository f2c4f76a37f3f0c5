// Orders of real-money purchases: the stand-in takes every order as paid at once and sends the pay pushes with
// the reply (the charge arrival with the diamonds it credits); no money moves.
#include "api/PushDefault.h"
#include "api/ReqOrder.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Activities.h"
#include "sandbox/handlers/Handlers.h"

namespace {
constexpr int32_t kDiamondsPerOrder = 60;
int64_t g_nextOrder = 900001;
}  // namespace

void AddOrderHandlers(GameCalls& calls) {
  calls.On(ReqOrder::kCreateOrder,
           [](SandboxCall& c, int32_t, int32_t mallId, const std::string&, const std::string& extral) {
             Player& p = c.player();
             p.diamond += kDiamondsPerOrder;
             auto charge = MakePtr<ChargeInfo>();
             charge->diamond = kDiamondsPerOrder;
             charge->mallId = mallId;
             ActivityOrderPaid(c, mallId, extral);
             c.Push(PushDefault::kPushChargeInfo, {charge});
             auto order = MakePtr<OrderInfo>();
             order->orderId = g_nextOrder++;
             return order;
           });
}
