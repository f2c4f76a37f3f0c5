#include "shop/RegisterShop.h"

#include "engine/scene/Template.h"
#include "shop/gold/BuyGoldEnergy.h"
#include "shop/lottery/DisplayAwardPanel.h"
#include "shop/lottery/TenLuckyDraw.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"

namespace {

// The energy key may carry the action to run when the pop-up closes.
std::function<void()> CloseActionOf(const std::any& arg) {
  if (const auto* f = std::any_cast<std::function<void()>>(&arg)) return *f;
  return {};
}

}  // namespace

void RegisterShop() {
  Templates::RegisterComponent<BuyGoldEnergyView>("BuyGoldEnergyView");
  Templates::RegisterComponent<BuyGoldEnergyCritFly>("BuyGoldEnergyCritFly");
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
  Navigator::Register(GotoHelper::kTenLucky,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<TenLuckyDrawController>()); }});
}
