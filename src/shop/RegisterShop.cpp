/*
 * Ties the shop's screens, template components and navigation keys to the code that makes them. A
 * navigator entry carries either `make`, which hands back a controller for the caller to show, or
 * `run`, which opens its window or pop-up itself. Arguments travel as std::any, and one of an
 * unexpected type is treated as if none had been given. The registrations have to be in place
 * before one of these names is first asked for.
 */
#include "shop/RegisterShop.h"

#include "core/GlobalManager.h"
#include "engine/scene/Template.h"
#include "shop/backgrounds/SelectBgImage.h"
#include "shop/charge/ChargeAndVIP.h"
#include "shop/charge/FirstCharge.h"
#include "shop/charge/VipPopups.h"
#include "shop/gold/BuyGoldEnergy.h"
#include "shop/lottery/DisplayAwardPanel.h"
#include "shop/lottery/TenLuckyDraw.h"
#include "shop/mall/ShopMall.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

// The energy key may carry the action to run when the pop-up closes.
std::function<void()> CloseActionOf(const std::any& arg) {
  // The pointer form of any_cast gives null on a mismatch where the value form would throw. The
  // type must match exactly: a bare lambda stored in the std::any is not found, it has to be
  // wrapped in a std::function<void()> first.
  if (const auto* f = std::any_cast<std::function<void()>>(&arg)) return *f;
  return {};
}

// The recharge screen on a panel: 0 the recharge list, 1 the VIP pages; the hall's button opens the list.
Ptr<BaseController> MakeCharge(const std::any& arg) {
  auto c = MakePtr<ChargeAndVIPController>();
  // Only an int is understood: 1 opens the VIP pages, while 0, 7 or no argument at all opens the
  // recharge list.
  const int* panel = std::any_cast<int>(&arg);
  c->gotoPanel =
      panel && *panel == 1 ? ChargeAndVIPController::PanelType::VIP : ChargeAndVIPController::PanelType::CHARGE;
  return c;
}

// A window over the screen that asks for it, or over the current screen without a host.
void OpenAsWindow(GotoHelper& helper, Ptr<BaseController> c) {
  // A helper without a host has no screen to put the window over, so the UI manager places it
  // instead.
  if (helper.host())
    helper.NextModuleForWin(std::move(c));
  else
    UIManager::NextMoudleForNewWin(std::move(c));
}

}  // namespace

void RegisterShop() {
  // The quoted names are the keys of the registration and stand apart from the C++ types, so
  // renaming a class must leave them unchanged.
  Screens::Register<ChargeAndVIPController, ChargeAndVIPView>("ChargeAndVIPController", "ChargeAndVIPView");
  Screens::Register<FirstChargeController, FirstChargeView>("FirstChargeController", "FirstChargeView");
  Templates::RegisterComponent<ChargeItem>("ChargeItem");
  Templates::RegisterComponent<VipItem>("VipItem");
  Templates::RegisterComponent<VipLevelUpView>("VipLevelUpView");
  Templates::RegisterComponent<ChargePopUpView>("ChargePopUpView");
  Navigator::Register(GotoHelper::kCharge, {.make = MakeCharge});
  Screens::Register<ShopMallController, ShopMallView>("ShopMallController", "ShopMallView");
  Templates::RegisterComponent<ShopItem>("ShopItem");
  Templates::RegisterComponent<SelectBgImage>("SelectBgImage");
  Templates::RegisterComponent<ModifyBgItem>("ModifyBgItem");
  Templates::RegisterComponent<PayForAnother>("PayForAnother");
  Navigator::Register(GotoHelper::kShop, {.make = [](const std::any& arg) {
                        auto c = MakePtr<ShopMallController>();
                        // Without an int the controller keeps the type it was built with.
                        if (const int* t = std::any_cast<int>(&arg)) c->type = *t;
                        return Ptr<BaseController>(c);
                      }});
  // Uses `run` because the way this window opens depends on the helper's host, which `make` is not
  // given.
  Navigator::Register(GotoHelper::kFirstCharge, {.run = [](GotoHelper& helper, const std::any&) {
                        OpenAsWindow(helper, MakePtr<FirstChargeController>());
                      }});
  Navigator::Register("CHARGELEVEL", {.run = [](GotoHelper&, const std::any&) { PrefHelper::ShowPrefChargeLevel(); }});
  // The recharge screen asked for by name (the gate's and the stars' shortcuts) opens as a window on its panel.
  GlobalManager::openers.openCharge = [](int panel) { UIManager::NextMoudleForNewWin(MakeCharge(std::any(panel))); };
  Templates::RegisterComponent<BuyGoldEnergyView>("BuyGoldEnergyView");
  Templates::RegisterComponent<BuyGoldEnergyCritFly>("BuyGoldEnergyCritFly");
  // Goes to the one controller behind Get() and not to a new one; the argument is the action for
  // when the pop-up closes, or empty.
  Navigator::Register(StaticModelController::kBuyGold, {.run = [](GotoHelper&, const std::any& arg) {
                        BuyGoldEnergyController::Get().BuyGold(CloseActionOf(arg));
                      }});
  Navigator::Register(StaticModelController::kBuyEnergy, {.run = [](GotoHelper&, const std::any& arg) {
                        BuyGoldEnergyController::Get().BuyEnergy(CloseActionOf(arg));
                      }});
  Templates::RegisterComponent<TenLuckyDrawButton>("TenLuckyDrawButton");
  Templates::RegisterComponent<DisplayAwardPanel>("DisplayAwardPanel");
  Templates::RegisterComponent<LuckyDrawItem>("LuckyDrawItem");
  Screens::Register<TenLuckyDrawController, TenLuckyDrawView>("TenLuckyDrawController", "TenLuckyDrawView");
  // Each request gets a fresh controller, and the argument is ignored.
  Navigator::Register(GotoHelper::kTenLucky,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<TenLuckyDrawController>()); }});
}
