/*
 * Carries requests from the network layer and the core services to the dialogs, toasts, loading
 * masks and purchase screens. Plug installs one shared object, after which the virtual calls
 * arrive here and are forwarded at once. That object keeps no state of its own; feature screens
 * are reached through static function slots, and an empty slot turns its request into a no-op or a
 * false answer.
 */
#include "ui/UiNetScreens.h"

#include "core/GlobalManager.h"
#include "stages/rules/StageLinks.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

// Keeps an empty std::function from being wrapped, since invoking one throws
// std::bad_function_call.
Callback<> Action(const std::function<void()>& f) { return f ? Callback<>(f) : Callback<>(); }

constexpr int kVipPanel = 1;

}  // namespace

void UiNetScreens::Mask(int level) { UILoading::Mask(level); }
void UiNetScreens::ShowLoading(int level) { UILoading::Show(level); }
void UiNetScreens::CloseLoading(int level) { UILoading::Close(level); }
void UiNetScreens::Toast(const std::string& text) { MsgToastController::Show(text); }
void UiNetScreens::BackMainMenu() { UIManager::BackMainMenu(); }
bool UiNetScreens::ShowCharge() const { return UiHooks::ShowCharge(); }

// The first matching case wins: an advert sweep ignores the labels and level, and a cancel label
// selects the two-way dialog even when the level is below kLevelPro. The last two cases pass on
// neither onCancel nor okLabel.
void UiNetScreens::Dialog(const NetDialog& d) {
  MessageController& m = MessageController::Get();
  if (d.adSweep) {
    m.ShowADSweep(d.title, d.text, Action(d.onOk), Action(d.onCancel), true);
  } else if (!d.cancelLabel.empty()) {
    m.ShowPro(d.title, d.text, Action(d.onOk), Action(d.onCancel), d.okLabel, d.cancelLabel, d.level);
    // The choice between trying again and leaving is the player's, whatever the guide is showing.
    m.RaiseOverGuide();
  } else if (d.level >= MessageController::kLevelPro) {
    m.ShowPro(d.text, Action(d.onOk));
  } else {
    m.Show(d.title, d.text, Action(d.onOk));
  }
}

// Keys are matched exactly, including case; an unknown key opens nothing.
void UiNetScreens::Open(std::string_view key) {
  if (key == "BuyGold")
    GotoHelper::OpenAtOnce(StaticModelController::kBuyGold);
  else if (key == "BuyEnergy")
    GotoHelper::OpenAtOnce(StaticModelController::kBuyEnergy);
  else if (key == "ChargeCharge")
    GotoHelper::OpenAtOnce(GotoHelper::kCharge, GlobalManager::kChargePanel);
  else if (key == "ChargeVip")
    GotoHelper::OpenAtOnce(GotoHelper::kCharge, kVipPanel);
}

// The static object outlives this call because Install receives its address. Openers are assigned
// one by one, so others already set, such as showTips, survive.
void UiNetScreens::Plug() {
  static UiNetScreens screens;
  NetScreens::Install(&screens);
  GlobalManager::Openers& o = GlobalManager::openers;
  o.toast = [](const std::string& text) { MsgToastController::Show(text); };
  o.showNotAvailable = [] { MessageController::Get().Show(); };
  o.showMessage = [](const std::string& text) { MessageController::Get().Show(text); };
  o.openCharge = [](int panel) { GotoHelper::OpenAtOnce(GotoHelper::kCharge, panel); };
  o.showChargeDialog = [](const std::string& text, int panel, const std::string& okLabel, const std::string& fallback) {
    MessageController::Get().ShowChargeDialog(text, panel, okLabel, fallback);
  };
}

bool UiNetScreens::GateScreenIsCurrent() const { return StageScreens::GateIsCurrent(); }

void UiNetScreens::ResetEliteTime(int32_t gateId) {
  if (StageScreens::resetEliteTime) StageScreens::resetEliteTime(gateId);
}

// Answers false while the slot is unset.
bool UiNetScreens::SweepScreenOpen() const { return StageScreens::gateIsOpen && StageScreens::gateIsOpen(); }

void UiNetScreens::CloseGoodsDetails() {
  if (closeGoodsDetails) closeGoodsDetails();
}

void UiNetScreens::BattleContinuePrompt() {
  if (battleContinuePrompt) battleContinuePrompt();
}

void UiNetScreens::StopAutoClick() {
  if (stopAutoClick) stopAutoClick();
}
