#include "app/ShopLinks.h"

#include "core/DataHelper.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "hall/MainGame.h"
#include "hall/MainGameTeam.h"
#include "hall/guide/NewbieGuideView.h"
#include "heroes/profile/ArmyInformation.h"
#include "net/SessionPushes.h"
#include "shop/backgrounds/SelectBgImage.h"
#include "shop/charge/ChargeAndVIP.h"
#include "shop/charge/FirstCharge.h"
#include "shop/charge/VipPopups.h"
#include "shop/gold/BuyGoldEnergy.h"
#include "shop/lottery/TenLuckyDraw.h"
#include "social/share/WXShare.h"
#include "ui/GotoHelper.h"

void LinkShop() {
  TenLuckyDrawView::share = {WXShare::Count, WXShare::Lower, WXShare::DoShare, WXShare::Connected, WXShare::Finish};
  BuyGoldEnergyView::share = {WXShare::Count, WXShare::Lower, WXShare::DoShare, WXShare::Connected, WXShare::Finish};
  TenLuckyDrawView::openGuide = [](TenLuckyDrawView* view) {
    return NewbieGuideView::OpenOver(&GuideScreens::tenLuckyDrawView, *view);
  };
  FirstChargeView::hideHallButton = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->HideFirstCharge();
  };
  // The backgrounds' panel opens over the profile's panels and closes back to them; the profile's opener is filled
  // here with the panel's close, as the two share the panel.
  static Ref<Node> bgPanel;
  ArmyInformationView::openBackgroundChooser = [] {
    ArmyInformationView* profile = ArmyInformationView::Instance();
    if (!profile) return;
    if (bgPanel) DestroyImmediate(bgPanel);
    std::string error;
    bgPanel = Templates::Instantiate("UIPrefab/" + std::string(SelectBgImage::kTemplate), &profile->node(), &error);
    if (!bgPanel) EngineLog::Warn("the backgrounds' panel did not build: " + error);
  };
  SelectBgImage::closePanel = [] {
    if (bgPanel) Destroy(bgPanel);
    bgPanel = {};
    if (ArmyInformationView* profile = ArmyInformationView::Instance()) profile->OnClickCloseChangeBgButton();
  };
  SelectBgImage::useHallStage = [](Ref<Node> stage) {
    UIMainGameView* hall = UIMainGameView::Instance();
    if (!hall) return false;
    hall->UseStage(stage);
    return true;
  };
  SelectBgImage::reloadHallScale = [] {
    UIMainGameTeam* team = UIMainGameTeam::Instance();
    if (!team) return false;
    team->ReloadScale();
    return true;
  };
  static bool listening = false;
  if (!listening) {
    listening = true;
    auto& signals = SessionPushes::Signals();
    // A payment sets or clears the hall's first-recharge red point as the push says.
    signals.firstChargeAward.Add(Callback<bool>([](bool red) {
      UserInstance::instance().redPoint.hasFirstChargeAward = red ? 1 : 0;
      if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ShowOrHideFirstChargeBtn();
    }));
    // A higher VIP level shows its privileges; the open recharge screen refreshes at once.
    signals.vipLevelUp.Add(Callback<int32_t>([](int32_t level) {
      Ref<ChargeAndVIPView> screen = ChargeAndVIPView::Instance;
      std::function<void()> refresh;
      if (screen)
        refresh = [screen] {
          if (screen) screen->DoRefresh();
        };
      VipLevelUpContriller::Get().Show(level, refresh);
    }));
    // After a payment the open, enabled recharge screen starts again on the panel it was opened on.
    signals.refreshChargeScreens.Add(Callback<>([] {
      if (ChargeAndVIPView* screen = ChargeAndVIPView::Instance.get(); screen && screen->isActiveAndEnabled())
        screen->InitView();
    }));
    DataHelper::playerShownRefreshers.push_back([] {
      if (ChargeAndVIPView* screen = ChargeAndVIPView::Instance.get()) screen->UpdateDesLabel();
    });
  }
}
