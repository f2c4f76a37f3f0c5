#include "activities/RegisterActivities.h"

#include "activities/rules/ADPlayHelper.h"
#include "activities/widgets/ActivityItem.h"
#include "engine/scene/Template.h"
#include "login/LoginSeams.h"
#include "login/ZqSDKController.h"

namespace {

void LinkAdverts() {
  auto& a = ZqSDKController::adverts;
  a.type = [] { return ADPlayHelper::instance.type; };
  a.isClickAD = [] { return ADPlayHelper::instance.IsClickAD; };
  a.clearClickAD = [] { ADPlayHelper::instance.IsClickAD = false; };
  a.bindRecord = [] { return ADPlayHelper::Bound(ADPlayHelper::instance.pending); };
  LoginSeams::initAd = [] { ADPlayHelper::InitAd(); };
}

}  // namespace

void RegisterActivities() {
  Templates::RegisterComponent<ActivityItem>("ActivityItem");
  LinkAdverts();
}
