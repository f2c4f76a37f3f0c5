/*
 * Turns the flags raised by call contexts into dialogs, toasts and loading displays, and carries
 * out the retry, reconnect and purchase steps the player chooses. The `MessageServerController`
 * functions mostly store a flag and its data in one shared `State`; `Step` takes the flags in a
 * fixed order and acts on them. Timed-out messages and deferred actions are queued, while other
 * notices have a single slot that a later one overwrites. Screen work goes through `NetScreens`,
 * whose base version mainly logs until another is installed.
 */
#include "net/ServerListenerView.h"

#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "net/ExceptionHandler.h"
#include "net/ManagedException.h"
#include "net/RemoteHandler.h"

namespace {

constexpr int kConnectionFailedLevel = 8;
constexpr int kExpiryLevel = 10;
constexpr int kMaxConnectionFailures = 5;
constexpr float kConnectionRetryDelay = 2.0f;
constexpr const char* kListenerPoorNetwork = "网络状态不佳，请重新登录";

NetScreens quietScreens;
NetScreens* installedScreens = nullptr;

void BackMainMenu() { NetScreens::Get().BackMainMenu(); }

NetDialog OneButton(std::string text, int level) {
  NetDialog d;
  d.text = std::move(text);
  d.level = level;
  d.onOk = BackMainMenu;
  return d;
}

struct MoneyOffer {
  const char* code;
  const char* text;
  const char* okLabel;
  const char* hiddenToast;  // shown instead when charging is hidden; null: the dialog regardless
};
constexpr MoneyOffer kMoneyOffers[] = {
    {"10007", "您的金币不足，快去购买吧！", "购买", nullptr},
    {"10009", "您的钻石不足，去充点小钱吧！", "充值", "您的钻石不足"},
    {"30002", "您的体力不足，前往购买吧！", "购买", nullptr},
    {"10035", "VIP不足，充值提升享受超爽特权", "查看VIP", "VIP不足"},
};

// Runs a deferred action at once and ends a frame later.
Routine FrameAction(std::function<void()> action) {
  Guarded("deferred network action", action);
  co_await NextFrame();
}

}  // namespace

void NetScreens::Mask(int level) { EngineLog::Debug("mask " + std::to_string(level)); }
void NetScreens::ShowLoading(int level) { EngineLog::Debug("loading shown " + std::to_string(level)); }
void NetScreens::CloseLoading(int level) { EngineLog::Debug("loading closed " + std::to_string(level)); }
void NetScreens::Dialog(const NetDialog& d) { EngineLog::Info("dialog: " + d.text); }
void NetScreens::Toast(const std::string& text) { EngineLog::Info("toast: " + text); }
void NetScreens::BackMainMenu() { EngineLog::Info("back to the first screen"); }
void NetScreens::Open(std::string_view key) { EngineLog::Info("open " + std::string(key)); }

// An unknown id gives an empty name instead of a failure.
std::string NetScreens::ItemName(int32_t id) const {
  Ptr<ItemBase> item = Global::GetItemBaseById(id);
  return item ? item->name : std::string();
}

std::string NetScreens::HouseItemName(int32_t id) const {
  Ptr<HouseItem> item = XmlSysConfig::FindHouseItemById(id);
  return item ? item->name : std::string();
}

// The installed pointer is not owned: it must outlive its use here, and installing null brings the
// quiet screens back.
NetScreens& NetScreens::Get() { return installedScreens ? *installedScreens : quietScreens; }
void NetScreens::Install(NetScreens* screens) { installedScreens = screens; }
bool NetScreens::Installed() { return installedScreens != nullptr; }

// Made on first use, so the static setters work before any view exists.
ServerListenerView::State& ServerListenerView::S() {
  static State state;
  return state;
}

// Messages add up behind one flag; `TimeOutRetry` raises it again while some remain.
void ServerListenerView::showTimeOutByStatic(std::shared_ptr<OutMessage> m) {
  S().isTimeOut = true;
  S().timeoutMsgList.push_back(std::move(m));
}
// Only the latest failure is kept: two raised before the same `Step` show one message.
void ServerListenerView::showErrInfoByStatic(const BizException& be) {
  S().isErrInfoStatic = true;
  S().errInfo = be;
}
void ServerListenerView::showConnectionFailedByStatic(std::shared_ptr<Boolable> b) {
  S().isConnectionFailed = true;
  // Null becomes a fresh record, because `ConnectionFailedBackOK` uses it without a test.
  S().isReConnetion = b ? std::move(b) : std::make_shared<Boolable>();
}
void ServerListenerView::showTokenTimeOutByStatic(std::string text) {
  S().isLoginTimeOut = true;
  S().LoginTimeOutInfo = std::move(text);
}
void ServerListenerView::ShowTerminationByStatic(std::string text) {
  S().isTermination = true;
  S().TerminationInfo = std::move(text);
}
void ServerListenerView::ShowMoneyNotEnoughtByStatic(std::string code) {
  S().isMoneyNotEnought = true;
  S().MoneyNotEnoughtCode = std::move(code);
}

// Leaves a pending termination or purchase notice raised, and the queues filled; `ClearQueues`
// empties those. The reconnect record is replaced rather than nulled, so a dialog still open finds
// one to use.
void ServerListenerView::ResetFlags() {
  auto& s = S();
  s.isConnectionFailed = s.isErrInfoStatic = s.isLoginTimeOut = s.isTimeOut = false;
  s.isReConnetion = std::make_shared<Boolable>();
}

void ServerListenerView::ClearQueues() {
  S().nextFrameDo.clear();
  S().timeoutMsgList.clear();
}

void ServerListenerView::Step() {
  auto& s = S();
  // While disabled, flags are kept rather than dropped, and are acted on once the view is enabled
  // again.
  if (!s.enabled) return;
  auto& screens = NetScreens::Get();
  // Clears the flag before its action runs, so an action that raises the same flag again is heard
  // on a later `Step`.
  auto take = [](bool& flag) { return std::exchange(flag, false); };
  // Closing comes before masking: when one call returns and another starts before the same frame,
  // the screen ends up masked for the new one.
  if (take(s.isResponseReturn)) screens.CloseLoading(0);
  if (take(s.isRequestStart)) screens.Mask(0);
  // The flag is used up even if the notice is no longer wanted: with `showWaitingMsg` 7 and
  // `maxRetMsg` 7 the reply has overtaken it and nothing is shown.
  if (take(s.isShowWaiting) && RemoteHandler::NeedShowWaiting()) screens.ShowLoading(0);
  if (take(s.isTimeOut)) showTimeOut();
  if (take(s.isErrInfoStatic)) showErrInfo();
  if (take(s.isConnectionFailed)) showConnectionFailed();
  if (take(s.isLoginTimeOut)) showTokenTimeOut();
  if (take(s.isTermination)) showTermination();
  if (take(s.isMoneyNotEnought)) ShowMoneyNotEnought();
  if (take(s.isLoadingClose)) screens.CloseLoading(2);
  if (take(s.isReconnectLogin) && startReconnectLogin) startReconnectLogin(*this);
  RunDeferred();
}

// Starts one action per `Step`, so three queued actions take three frames. Each is removed before
// it runs, so it may add to the queue or clear it.
void ServerListenerView::RunDeferred() {
  auto& queue = S().nextFrameDo;
  if (queue.empty()) return;
  auto action = std::move(queue.front());
  queue.pop_front();
  StartRoutine(FrameAction(std::move(action)));
}

void ServerListenerView::showTimeOut() {
  auto& screens = NetScreens::Get();
  screens.BattleContinuePrompt();
  NetDialog d;
  d.text = "网络中断，是否重试";
  d.cancelLabel = "退出";
  d.onOk = TimeOutRetry;
  d.onCancel = [] {
    // Leaving gives up every call waiting for this choice: none of them is offered again later.
    S().timeoutMsgList.clear();
    BackMainMenu();
  };
  screens.Dialog(d);
}

// One confirmation resends one call. With A, B and C waiting and A's screen closed, A is dropped,
// B is resent and the raised flag brings a new dialog for C.
void ServerListenerView::TimeOutRetry() {
  auto& list = S().timeoutMsgList;
  // Drop calls that can no longer be offered (their screen closed), then resend the oldest of the rest.
  while (!list.empty() && !(list.front() && OutMessage::IsRetryable(list.front()->h.lock().get()))) list.pop_front();
  if (list.empty()) {
    NetScreens::Get().CloseLoading(0);
    return;
  }
  // This copy keeps the message alive through `Resend`, after the list has let go of it.
  auto m = list.front();
  list.pop_front();
  NetScreens::Get().ShowLoading(0);
  Guarded("time-out retry", [&] { m->Resend(); });
  // Calls that timed out together are offered again, one dialog each.
  if (!list.empty()) S().isTimeOut = true;
}

void ServerListenerView::showErrInfo() {
  if (!S().errInfo) return;
  // Copied, since the handling below may raise another failure and overwrite the stored one.
  BizException be = *S().errInfo;
  bool handled = false;
  // If the special handling throws, `handled` stays false and the toast is shown instead.
  Guarded("special failure handling", [&] { handled = ExceptionHandler::HandleMoreException(be); });
  if (!handled) NetScreens::Get().Toast(ManagedException::get(be.code));
}

void ServerListenerView::showTokenTimeOut() { NetScreens::Get().Dialog(OneButton(S().LoginTimeOutInfo, kExpiryLevel)); }

void ServerListenerView::showTermination() { NetScreens::Get().Dialog(OneButton(S().TerminationInfo, 0)); }

void ServerListenerView::showConnectionFailed() {
  // Failure 1 shows the dialog at once, 2 to 4 show it after the delay, and from 5 on the player
  // is sent to log in again. The count includes failed reconnect tests and returns to zero once
  // `ConnectionFailedBackOK` gets to its login step.
  int count = ++S().ConnectionServerErrorCount;
  auto dialog = [this] {
    NetDialog d;
    d.text = "连接服务器错误，是否重试";
    d.cancelLabel = "退出";
    d.level = kConnectionFailedLevel;
    // The answer may come after the view is gone, so the button tests this reference before
    // calling back.
    Ref<ServerListenerView> self(this);
    d.onOk = [self] {
      if (self) self->ConnectionFailedBackOK();
    };
    d.onCancel = BackMainMenu;
    NetScreens::Get().Dialog(d);
  };
  if (count == 1) return dialog();
  if (count < kMaxConnectionFailures) {
    StartRoutine(ShowDelay2s(dialog));
    return;
  }
  StartRoutine(ShowDelay2s([] { MessageServerController::TokenTimeOut(kListenerPoorNetwork); }));
}

// `then` is taken by value so that it lives in the routine across both waits; a reference to the
// caller's lambda would dangle.
Routine ServerListenerView::ShowDelay2s(std::function<void()> then) {
  co_await Seconds(kConnectionRetryDelay);
  co_await EndOfFrame();
  then();
}

void ServerListenerView::ConnectionFailedBackOK() {
  auto& s = S();
  NetScreens::Get().ShowLoading(0);
  // Holds the record for the whole method, even if the reconnect test raises a new connection
  // failure that replaces the shared one.
  auto b = s.isReConnetion;
  b->retry = true;
  // Handed over before the test and the login, so the action is already in place when the login
  // completes.
  if (b->OnOkAction && setAfterReloginCallback) setAfterReloginCallback(b->OnOkAction);
  if (b->BeforeOnOkAction) {
    // Only a test that returns false stops here and counts as another failure; with no test, or
    // one that throws, the login goes ahead.
    bool reopened = true;
    Guarded("reconnect test", [&] { reopened = b->BeforeOnOkAction(); });
    if (!reopened) return showConnectionFailed();
  }
  // The login itself starts from a later `Step`, not inside the dialog's button.
  s.isReconnectLogin = true;
  s.ConnectionServerErrorCount = 0;
}

void ServerListenerView::ShowMoneyNotEnought() {
  auto& screens = NetScreens::Get();
  // Copied because a new notice may replace the stored code while the dialog is open; the button's
  // action carries this copy.
  const std::string code = S().MoneyNotEnoughtCode;
  for (const auto& offer : kMoneyOffers) {
    if (code != offer.code) continue;
    // With charging hidden, 10009 gives its toast and no dialog, while 10007 has no such text and
    // shows its dialog regardless.
    if (offer.hiddenToast && !screens.ShowCharge()) return screens.Toast(offer.hiddenToast);
    NetDialog d;
    d.text = offer.text;
    d.okLabel = offer.okLabel;
    d.cancelLabel = "取消";
    d.onOk = [code] { ShowMoneyNotEnoughtBack(code); };
    return screens.Dialog(d);
  }
  screens.Toast("");
}

// Runs when the player accepts the offer. `ShowCharge` is asked again here, as its answer may have
// changed while the dialog was open. A code not listed opens nothing.
void ServerListenerView::ShowMoneyNotEnoughtBack(const std::string& code) {
  auto& screens = NetScreens::Get();
  if (code == "10007") return screens.Open("BuyGold");
  if (code == "30002") return screens.Open("BuyEnergy");
  if (code == "10009") {
    screens.CloseGoodsDetails();
    if (!screens.ShowCharge()) return screens.Toast("您的钻石不足");
    return screens.Open("ChargeCharge");
  }
  if (code == "10035") {
    if (!screens.ShowCharge()) return screens.Toast("VIP不足");
    return screens.Open("ChargeVip");
  }
}

namespace MessageServerController {
// Masks at once instead of through a flag, so the screen is covered without waiting for a `Step`.
void RequestStart() { NetScreens::Get().Mask(0); }
void ResponseReturn() { ServerListenerView::showResponseReturnByStatic(); }
void ShowServerWaitingPanel() { ServerListenerView::showWaitingByStatic(); }
void Timeout(std::shared_ptr<OutMessage> m) { ServerListenerView::showTimeOutByStatic(std::move(m)); }
void ReadResponseFailed(const BizException& be) { ServerListenerView::showErrInfoByStatic(be); }
// Shares its slot with `ReadResponseFailed`, so the later of the two is the one shown.
void ManagedFailed(const BizException& be) { ServerListenerView::showErrInfoByStatic(be); }
void SendConnectionFailed(std::shared_ptr<Boolable> b) {
  ServerListenerView::showConnectionFailedByStatic(std::move(b));
}
void TokenTimeOut(std::string text) { ServerListenerView::showTokenTimeOutByStatic(std::move(text)); }
void Termination(std::string text) { ServerListenerView::ShowTerminationByStatic(std::move(text)); }
void MoneyNotEnought(std::string code) { ServerListenerView::ShowMoneyNotEnoughtByStatic(std::move(code)); }
void LoadingClose() {
  // Without a session listening no frame takes the flag, and the mask that a call raised would stay for good.
  if (!ServerListenerView::S().enabled) return NetScreens::Get().CloseLoading(2);
  ServerListenerView::ShowLoadingCloseByStatic();
}
}  // namespace MessageServerController
