/*
 * Carries calls between the host or channel SDK and the game through one shared bridge component.
 * `EnsureBridge` creates it, `Awake` publishes it, and `HostCall` routes named calls to its
 * methods. A finished advert either opens a reward window or records the advert and dispatches its
 * reward. Purchases pass the minor-protection and channel checks, then wait on the bridge for the
 * order reply. The advert hooks are optional, so each is tested before it is called.
 */
#include "login/ZqSDKController.h"

#include "api/ReqAd.h"
#include "api/ReqOrder.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/Strategies.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/host/Device.h"
#include "engine/host/Window.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/UiRoot.h"
#include "login/recharge/MessagerRecharge.h"
#include "login/rules/AntiAddiction.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

// Set by the first component to awake and cleared when that same component is destroyed.
Ref<ZqSDKController> g_bridge;

constexpr int kAdScreenType = 0, kTurntableType = -1;

// For these types a finished or failed advert leads to a window; other types are rewarded without
// one.
bool IsScreenType(int type) { return type == kAdScreenType || type == kTurntableType; }
// With no hook plugged in, the type falls back to 0, the advert screen.
int PendingAdType() { return ZqSDKController::adverts.type ? ZqSDKController::adverts.type() : kAdScreenType; }

void OpenWindow(const char* controller) {
  if (Ptr<BaseController> c = Screens::Create(controller)) {
    UIManager::NextMoudleForNewWin(c);
  } else if (GlobalManager::openers.showNotAvailable) {
    GlobalManager::openers.showNotAvailable();
  }
}

// Every strategy not named "ios" counts as Android here.
bool IsAndroidBuild() { return Global::loginStrategy().Name() != "ios"; }

}  // namespace

ZqSDKController* ZqSDKController::ins() { return g_bridge.get(); }

void ZqSDKController::Awake() {
  // The screen stays lit while the game runs.
  ScreenSleep::Never();
  if (!g_bridge) g_bridge = Ref<ZqSDKController>(this);
}

void ZqSDKController::Start() {
  if (UiRoot* root = UiRoot::For(node())) root->onBack.Add({this, &ZqSDKController::OnBack});
}

void ZqSDKController::OnDestroy() {
  // A second component was never published, so its end must not clear the live bridge.
  if (g_bridge.get() == this) g_bridge = {};
}

void ZqSDKController::EnsureBridge(const std::string& objectName, bool channelListener) {
  if (ins()) return;
  Ref<Node> go = Node::Create(objectName);
  go->AddComponent<ZqSDKController>();
  if (channelListener) go->AddComponent<KessaSdkEvent>();
  // The object has to outlive scene changes, as the host goes on addressing it by name.
  go->DontDestroyOnLoad();
}

bool ZqSDKController::HostCall(const std::string& objectName, const std::string& method, const std::string& arg) {
  ZqSDKController* b = ins();
  // The name must match the one given to `EnsureBridge`; otherwise the call is refused before the
  // method is looked at.
  if (!b || b->node().name != objectName) return false;
  if (method == "onADError")
    b->onADError(arg);
  else if (method == "onCompleteSeeAd")
    b->onCompleteSeeAd(arg);
  else if (method == "SeeAdSuccessFoIos")
    b->SeeAdSuccessFoIos();
  else if (method == "GetPhondData")
    b->GetPhondData(arg);
  else if (method == "InitData")
    b->InitData(arg);
  else if (method == "CloseLoading")
    b->CloseLoading();
  else
    return false;
  return true;
}

void ZqSDKController::ShowExitDialog(Callback<> ok, Callback<> cancel) {
  MessageController::Get().ShowPro(kExitTitle, kExitText, std::move(ok), std::move(cancel), "确定", "取消", kExitLevel);
}

void ZqSDKController::OnBack() {
  if (!IsAndroidBuild()) return;
  // Once the SDK is initialised it owns the exit: its own dialog if it has one, else the game's
  // dialog followed by the SDK's `Exit`. Before that, only the "STD" terminal gets a dialog and
  // other terminals ignore the key.
  if (isInitSuccess) {
    if (ChannelSdk::Get().HasExitDialog()) {
      ChannelSdk::Get().Exit();
      return;
    }
    ShowExitDialog([] { ChannelSdk::Get().Exit(); }, {});
    return;
  }
  if (Global::terminal == "STD") ShowExitDialog([] { Device::Quit(); }, {});
}

void ZqSDKController::onADError(const std::string&) {
  if (!IsScreenType(PendingAdType())) {
    MsgToastController::Show(kTooOften);
    return;
  }
  initADView();
}

void ZqSDKController::onCompleteSeeAd(const std::string&) {
  // Only an advert started by a click counts. The flag is cleared below, before any reward step,
  // so a repeated completion call stops here.
  if (!adverts.isClickAD || !adverts.isClickAD()) return;
  Global::loginStrategy().csjPurchase();
  if (adverts.clearClickAD) adverts.clearClickAD();
  if (IsScreenType(PendingAdType())) {
    initADView();
    return;
  }
  SeeAdSuccessFoIos();
}

void ZqSDKController::initADView() {
  const int type = PendingAdType();
  if (type == kTurntableType) OpenWindow("TurntableController");
  if (type == kAdScreenType) OpenWindow("ADController");
}

void ZqSDKController::SeeAdSuccessFoIos() {
  // The dispatcher is bound before the request goes out, so the reward belongs to the advert
  // pending now even if another is pending when the reply arrives. Without the hook the record is
  // still made, and its id is dropped.
  std::function<void(int64_t)> dispatch = adverts.bindRecord ? adverts.bindRecord() : nullptr;
  ReqAd().RecordPlayerAdRecord({this, [dispatch](int64_t recordId) {
                                  if (dispatch) dispatch(recordId);
                                }});
}

void ZqSDKController::CallBackGetAward(Ptr<Award> award) {
  if (award) MessageItemController::Get().Show({AwardItem{award->type, award->itemId, award->num}});
}

void ZqSDKController::CallBackEveryGiftAD(bool) {
  if (adverts.updateDailyPanel) adverts.updateDailyPanel();
}

void ZqSDKController::CallBackRecordPlayerAdRecord(bool isSuccess) {
  constexpr int32_t kClaimable = 3;
  // Moves the online award remembered in `onlineAwardItemId` to status 3, but only after a
  // successful record.
  if (isSuccess && adverts.refreshOnlineAward) adverts.refreshOnlineAward(onlineAwardItemId, kClaimable);
}

void ZqSDKController::GetPhondData(const std::string& phoneData) {
  const auto parts = Text::Split(phoneData, '*');
  // Expects three values joined by asterisks: 1*2*3 sets IMEI 1, IMSI 2 and ICCID 3. With fewer
  // parts all three fields keep their old values.
  if (parts.size() < 3) return;
  IMEI = parts[0];
  IMSI = parts[1];
  ICCID = parts[2];
}

// `imei` is a separate field from the `IMEI` that `GetPhondData` fills.
void ZqSDKController::InitData(const std::string& param) { imei = param; }

void ZqSDKController::CloseLoading() { UILoading::Close(UILoading::REQUESTING); }

namespace {
bool ChildProtectOn() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  // Until the player's extra record is loaded, the protection counts as off.
  return extra && extra->isOpenChildProtect;
}
}  // namespace

void ZqSDKController::RequestCreateOrder(Ptr<Mall> mall, int32_t mallId, int32_t rmb, const std::string& extral,
                                         Callback<> callback) {
  AntiAddictionMgr& minors = AntiAddictionMgr::antiAddictionMgr();
  // The amount is checked only for players under the limit; a refusal ends the purchase here and
  // `callback` never runs.
  if (minors.LimitApplies(ChildProtectOn()) && !minors.isConsumable(rmb)) return;
  // The distribution channel pays through its own counter: the prompt names the entry instead of an order.
  if (Global::customType == Global::distributionChannel) {
    // No order is made on this road, so `callback` is not kept and no bridge is needed.
    MessagerRechargeController::Get().Show(mall, rmb);
    return;
  }
  ZqSDKController* bridge = ins();
  if (!bridge) {
    Log::e("order: no bridge object, the purchase is not started");
    return;
  }
  // The bridge has a single slot for a pending purchase, filled before the request so that
  // `OnOrder` finds it.
  bridge->orderMall_ = std::move(mall);
  bridge->orderCallback_ = std::move(callback);
  ReqOrder().CreateOrder({bridge, &ZqSDKController::OnOrder}, Global::payMode, mallId, Global::publishChannel, extral);
}

// The order is placed; the platform's payment completes it and the pay pushes bring the goods.
void ZqSDKController::OnOrder(Ptr<OrderInfo> order) {
  // The slot is emptied before the reply is examined, so a null order leaves nothing behind: its
  // callback is dropped without running and no message appears.
  Callback<> then = std::move(orderCallback_);
  orderCallback_ = {};
  orderMall_ = {};
  if (!order) return;
  MessageController::Get().Show(kPaid, std::move(then));
}
