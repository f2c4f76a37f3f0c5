/*
 * Binds string names to component and screen types, and points callbacks shared with the core
 * services at the UI. Tip requests travel through function slots to CommTipsController, and
 * UiNetScreens fills further slots. Assigning a slot again just replaces it, whereas the list of
 * player refreshers grows, so only that step is guarded to run once. The two model hooks stand
 * apart from registration and pass one call on to both the event hub and a signal.
 */
#include "ui/UiFrame.h"
#include "ui/CaptureScreen.h"

#include "core/DataHelper.h"
#include "core/GlobalManager.h"
#include "engine/scene/Template.h"
#include "resources/LoadingPanel.h"
#include "ui/CommTips.h"
#include "ui/FightingPowerText.h"
#include "ui/GotoHelper.h"
#include "ui/LandLoading.h"
#include "ui/ListWidgets.h"
#include "ui/MessageBox.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MessagerUpdate.h"
#include "ui/MsgToast.h"
#include "ui/QueuedToasts.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/Timers.h"
#include "ui/UIAdapter.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"
#include "ui/UiNetScreens.h"
#include "ui/VisualHelpers.h"

#include "core/EventController.h"

namespace UiHooks {
// Reaches the event hub's listeners first and the signal's second; a listener subscribed to both
// is told twice per call.
void HideHenshinModel() {
  GlobalManager::eventController().hideHenshinModelEvent();
  hideHenshinModel.Raise();
}
// Keeps the same order as the hide call. Nothing here counts calls, so two hides followed by one
// show are passed on as exactly that.
void ShowHenshinModel() {
  GlobalManager::eventController().showHenshinModelEvent();
  showHenshinModel.Raise();
}
}  // namespace UiHooks

namespace UiFrame {

void Register() {
  Templates::RegisterComponent<UIManager>("UIManager");
  Templates::RegisterComponent<MessagerView>("MessagerView");
  Templates::RegisterComponent<MsgToastView>("MsgToastView");
  Templates::RegisterComponent<CaptureScreen>("CaptureScreen");
  Templates::RegisterComponent<BlitHelper>("BlitHelper");
  Templates::RegisterComponent<MessageItemView>("MessageItemView");
  Templates::RegisterComponent<MessageItemTextView>("MessageItemTextView");
  Templates::RegisterComponent<StaticModelView>("StaticModelView");
  Templates::RegisterComponent<MainPageNavigator>("MainPageNavigator");
  Templates::RegisterComponent<FightingPowerTextView>("FightingPowerTextView");
  Templates::RegisterComponent<RemoteTexture>("RemoteTexture");
  Templates::RegisterComponent<HideBorder>("HideBorder");
  Templates::RegisterComponent<CheckFrame>("CheckFrame");
  Screens::Register<LandLoadingController, LandLoadingView>("LandLoadingController", "LandLoadingView");
  LoadingPanels::Register();
  ListWidgets::Register();
  Templates::RegisterComponent<UpdateLabelNumer>("UpdateLabelNumer");
  Templates::RegisterComponent<ClickBurst>("ClickBurst");
  Templates::RegisterComponent<ClickScaleComponent>("ClickScaleComponent");
  Templates::RegisterComponent<HaloProgressBar>("HaloProgressBar");
  Templates::RegisterComponent<DoubleImgButton>("DoubleImgButton");
  Templates::RegisterComponent<UIImgNum>("UIImgNum");
  Templates::RegisterComponent<ModifyRendererOrder>("ModifyRendererOrder");
  Templates::RegisterComponent<RenderOrder>("RenderOrder");
  Templates::RegisterComponent<ParticleRenderQueue>("ParticleRenderQueue");
  Templates::RegisterComponent<MessageBox>("MessageBox");
  Templates::RegisterComponent<CommTipsView>("CommTipsView");
  // The controller is fetched when a tip is shown, not during registration.
  GlobalManager::openers.showTips = [](const std::string& p) { CommTipsController::Get().ShowTips(p); };
  AwardCells::showTips = [](const std::string& p) { CommTipsController::Get().ShowTips(p); };
  Templates::RegisterComponent<MessagerUpdateView>("MessagerUpdateView");
  Templates::RegisterComponent<ToastView>("ToastView");
  Templates::RegisterComponent<ToastTaskView>("ToastTaskView");
  Templates::RegisterComponent<TimerCountDown>("TimerCountDown");
  Templates::RegisterComponent<TweenTimerCountDown>("TweenTimerCountDown");
  Templates::RegisterComponent<AutoAddTime>("AutoAddTime");
  Templates::RegisterComponent<EventTimer>("EventTimer");
  Templates::RegisterComponent<HeartCountdown>("HeartCountdown");
  UiNetScreens::Plug();
  // Lasts for the whole process: a second Register call refills the slots above but appends no
  // second refresher, which would update the bar twice for one pushed record.
  static bool once = false;
  if (!once) {
    once = true;
    // A pushed player record shows on the top bar at once, not only at its next refresh.
    DataHelper::playerShownRefreshers.push_back([] {
      // The bar is looked up on each push and may be absent then; a null instance skips the
      // update.
      if (StaticModelView* bar = StaticModelView::Instance()) bar->UpdateInfo();
    });
  }
}

}  // namespace UiFrame
