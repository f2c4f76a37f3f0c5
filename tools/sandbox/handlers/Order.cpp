// Orders of real-money purchases: the stand-in takes every order as paid at once and sends the pay pushes with the
// reply, as the payment's arrival would (the shop's PayOrder credits what the entry brings); no money moves.
#include "api/ReqOrder.h"
#include "model/RechargeRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/Shop.h"

namespace {
int64_t g_nextOrder = 900001;
}  // namespace

void AddOrderHandlers(GameCalls& calls) {
  calls.On(ReqOrder::kCreateOrder,
           [](SandboxCall& c, int32_t, int32_t mallId, const std::string&, const std::string& extral) {
             PayOrder(c, mallId, extral);
             auto order = MakePtr<OrderInfo>();
             order->orderId = g_nextOrder++;
             return order;
           });
}
