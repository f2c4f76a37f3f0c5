/*
 * Keeps at most one prompt registered in g_open. The controller's Show fills that prompt or a
 * newly built one, and Awake subscribes it to the charge refresh signal. A payment then goes
 * through OnPaid and CloseNextFrame to DoClose, which the know button calls directly.
 */
#include "login/recharge/MessagerRecharge.h"

#include "core/Log.h"
#include "model/ShopRecords.h"
#include "net/SessionPushes.h"

namespace {
Ref<MessagerRechargeView> g_open;
}  // namespace

MessagerRechargeView* MessagerRechargeView::Instance() { return g_open.get(); }

void MessagerRechargeView::Awake() {
  g_open = Ref<MessagerRechargeView>(this);
  btnKnow->OnClick({this, &MessagerRechargeView::DoClose});
  backdrop->OnClick({this, [] {}});  // the backdrop only keeps touches from the screen below
  SessionPushes::Signals().refreshChargeScreens.Add({this, &MessagerRechargeView::OnPaid});
}

void MessagerRechargeView::OnDestroy() {
  // A newer prompt may have registered itself meanwhile, so only the view's own entry is cleared.
  if (g_open.get() == this) g_open = {};
}

void MessagerRechargeView::Show(const std::string& entryName, int32_t rmb) {
  closing_ = false;
  lbTitle->SetText(kTitle);
  lbcontent->SetText("购买「" + entryName + "」需支付" + std::to_string(rmb) + "元");
  lbTips->SetText(kTips);
  InitWindow();
}

// The payment arrived: the prompt closes on the next frame, after the pushes' own screens redrew.
void MessagerRechargeView::OnPaid() {
  if (!closing_) StartRoutine(CloseNextFrame());
}

Routine MessagerRechargeView::CloseNextFrame() {
  co_await NextFrame();
  DoClose();
}

void MessagerRechargeView::DoClose() {
  if (closing_ && !node().activeSelf()) return;
  closing_ = true;
  if (g_open.get() == this) g_open = {};
  CloseWindow();
}

MessagerRechargeController& MessagerRechargeController::Get() {
  static MessagerRechargeController controller;
  return controller;
}

void MessagerRechargeController::Show(const Ptr<Mall>& mall, int32_t rmb) {
  // DoClose clears g_open before it closes the window, so a prompt on its way out fails this test
  // and a new one is built instead of reviving it.
  Ref<MessagerRechargeView> v = goView && MessagerRechargeView::Instance() == goView.get() ? goView : CreateView();
  if (!v) {
    Log::e("recharge prompt: the template " + std::string(kTemplate) + " could not be built");
    return;
  }
  v->Show(mall ? mall->name : std::string(), rmb);
}
