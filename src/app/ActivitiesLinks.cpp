/*
 * Fills function slots so that the activities reach sharing and the gate screens without calling
 * them directly. It has to run before those slots are used.
 */
#include "app/ActivitiesLinks.h"

#include "activities/rules/ADPlayHelper.h"
#include "activities/rules/ShareClaims.h"
#include "activities/widgets/ActivityItem.h"
#include "model/ActivityRecords.h"
#include "social/share/WXShare.h"
#include "stages/rules/StageLinks.h"

void LinkActivities() {
  ShareClaims::doShare = WXShare::DoShare;
  ShareClaims::shareDone = WXShare::Finish;
  ActivityItem::shareNew = WXShare::OnClickShareNew;
  // Bound by reference, so the assignments below land in the shared table and not in a local copy.
  auto& entries = AdDispatch::Entries();
  entries[AdConfig::TYPE_MOPPING_AD] = [](const AdDispatch::Grant& g) {
    // The slot is tested when the advert is granted, not at linking, so it may be filled later;
    // while it is empty, the grant does nothing here.
    if (StageScreens::advertSweep) StageScreens::advertSweep(g.Record32());
  };
  entries[AdConfig::TYPE_GATE_STARTS_AD] = [](const AdDispatch::Grant&) {
    if (StageScreens::advertBox) StageScreens::advertBox();
  };
}
