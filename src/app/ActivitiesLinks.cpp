#include "app/ActivitiesLinks.h"

#include "activities/packages/Packages.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/rules/ActivityMgr.h"
#include "battle/screens/BattleEndLinks.h"
#include "core/UserInstance.h"
#include "heroes/reveal/GetSingleRole.h"
#include "items/rules/ItemLinks.h"
#include "model/ActivityRecords.h"
#include "model/PlayerRecords.h"
#include "stages/rules/StageLinks.h"
#include "ui/MessageItem.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

void LinkActivities() {
  UiHooks::adsOn = [] {
    const auto& extra = UserInstance::instance().playerExtra;
    return extra && extra->isOpenAd;
  };
  UiHooks::playAd = [](int type) { ADPlayHelper::CallPlayAD(type); };
  BattleEndLinks::playAd = [](int32_t type) { ADPlayHelper::CallPlayAD(type); };
  MessageItemController::adTickets = [] { return ADPlayHelper::TicketCount(); };
  // A triggered offer waits for the compounding screen or the reveal to present it.
  ItemLinks::limitOfferWaiting = [] { return ActivityMgr::instance().isTriggeerLimit; };
  GetSingleRoleView::limitTimePackage = [] {
    if (!ActivityMgr::instance().TakeTrigger()) return false;
    auto c = MakePtr<LimitTimeActivityTipsController>();
    c->packageType = LimitTimeActivityTipsController::PackageType::ROLE_UPGRADE;
    UIManager::NextMoudleForNewWin(c);
    return true;
  };
  auto& entries = AdDispatch::Entries();
  entries[AdConfig::TYPE_MOPPING_AD] = [](const AdDispatch::Grant& g) {
    if (StageScreens::advertSweep) StageScreens::advertSweep(g.Record32());
  };
  entries[AdConfig::TYPE_GATE_STARTS_AD] = [](const AdDispatch::Grant&) {
    if (StageScreens::advertBox) StageScreens::advertBox();
  };
}
