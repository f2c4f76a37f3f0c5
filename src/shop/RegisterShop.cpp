#include "shop/RegisterShop.h"

#include "engine/scene/Template.h"
#include "shop/lottery/DisplayAwardPanel.h"
#include "shop/lottery/TenLuckyDraw.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterShop() {
  Templates::RegisterComponent<TenLuckyDrawButton>("TenLuckyDrawButton");
  Templates::RegisterComponent<DisplayAwardPanel>("DisplayAwardPanel");
  Templates::RegisterComponent<LuckyDrawItem>("LuckyDrawItem");
  Screens::Register<TenLuckyDrawController, TenLuckyDrawView>("TenLuckyDrawController", "TenLuckyDrawView");
  Navigator::Register(GotoHelper::kTenLucky,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<TenLuckyDrawController>()); }});
}
