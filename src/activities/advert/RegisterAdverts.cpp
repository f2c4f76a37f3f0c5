/*
 * Registers the advert components and screens, and ties each advert type to the view that claims
 * its reward.
 */
#include "activities/advert/RegisterAdverts.h"

#include "activities/advert/ADView.h"
#include "activities/advert/BossAd.h"
#include "activities/rules/ADPlayHelper.h"
#include "engine/scene/Template.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "stages/rules/StageLinks.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterAdverts() {
  Templates::RegisterComponent<ADDailyItem>("ADDailyItem");
  Templates::RegisterComponent<ADRankItem>("ADRankItem");
  Templates::RegisterComponent<BossAdView>("BossAdView");
  Screens::Register<ADController, ADView>(ADController::kName, "ADView");
  Screens::Register<TurntableController, TurntableView>(TurntableController::kName, "TurntableView");
  Navigator::Register(GotoHelper::kAdView,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<ADController>()); }});
  // Entries are keyed by advert type, so registering again replaces them. Each looks its view up
  // when the advert is granted; if the screen has been closed by then, the entry does nothing.
  auto& entries = AdDispatch::Entries();
  entries[AdConfig::TYPE_EVERY_LOGIN] = [](const AdDispatch::Grant&) {
    if (ADView* v = ADView::Instance.get()) v->GetSignInAward();
  };
  entries[AdConfig::TYPE_FIRST_LOGIN] = [](const AdDispatch::Grant&) {
    if (TurntableView* v = TurntableView::Instance.get()) v->GetLotteryAward();
  };
  entries[AdConfig::TYPE_GATA_BOSS_AD] = [](const AdDispatch::Grant& g) {
    // The pop-up is kept for reuse, so its existing is not enough: it must also be on display for
    // the grant to count.
    if (BossAdView* v = BossAdView::instance.get(); v && v->node().activeInHierarchy()) v->AdCallback(g.recordId);
  };
  StageScreens::offerBossAdvert = [](std::vector<Ptr<Award>> awards, int32_t roleId, const std::string& content,
                                     bool isElite, int32_t gateId) {
    // The empty callback stands for both declining and claiming, so nothing further runs when the
    // pop-up closes.
    BossAdController::Get().Show(awards, Callback<>(), roleId, content, isElite, gateId);
  };
  ZqSDKController::adverts.updateDailyPanel = [] {
    if (ADView* v = ADView::Instance.get()) v->UpdateDailyPanel();
  };
}
