#include "app/ShopLinks.h"

#include "app/DriveHooks.h"
#include "hall/guide/NewbieGuideView.h"
#include "shop/RegisterShop.h"
#include "shop/lottery/TenLuckyDraw.h"
#include "ui/GotoHelper.h"

void LinkShop() {
  RegisterShop();
  TenLuckyDrawView::openGuide = [](TenLuckyDrawView* view) {
    if (!NewbieGuideView::Open()) return false;
    if (NewbieGuideView* overlay = NewbieGuideView::Instance())
      overlay->screens.tenLuckyDrawView = Ref<Component>(view);
    return true;
  };
  DriveHooks::Get().openers[GotoHelper::kTenLucky] = [] { GotoHelper::OpenAtOnce(GotoHelper::kTenLucky); };
}
