#include "activities/tasks/RegisterTasks.h"

#include <any>

#include "activities/gift/ConvertCode.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/screen/Activity.h"
#include "activities/signin/Replenishment.h"
#include "activities/strong/Strong.h"
#include "activities/tasks/TaskAchievement.h"
#include "engine/scene/Template.h"
#include "heroes/profile/ArmyInformation.h"
#include "model/ActivityRecords.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kSignInAd = 22, kLevelAd = 23, kLoginAd = 24, kHolidayAd = 25, kRebackAd = 26;

Ptr<BaseController> OpenTasks(const std::any& arg) {
  auto c = MakePtr<TaskAchievementController>();
  if (const bool* guide = std::any_cast<bool>(&arg)) c->isNewbieGuide = *guide;
  return c;
}

// The advert rewards of the task screen, while it is shown.
void LinkTaskAdverts() {
  auto& entries = AdDispatch::Entries();
  auto activity = [](std::function<void(ActivityView&, const AdDispatch::Grant&)> act) {
    return [act](const AdDispatch::Grant& g) {
      if (ActivityView* v = ActivityView::instance.get()) act(*v, g);
    };
  };
  entries[AdConfig::TYPE_EVERY_LOGIN_AD] =
      activity([](ActivityView& v, const AdDispatch::Grant& g) { v.CallBackReceiveADAward(g.recordId); });
  entries[kLevelAd] = activity([](ActivityView& v, const AdDispatch::Grant& g) { v.GetLevelAward(g.giftId); });
  entries[kLoginAd] = activity([](ActivityView& v, const AdDispatch::Grant& g) { v.GetLoginAward(g.giftId); });
  entries[kHolidayAd] = activity([](ActivityView& v, const AdDispatch::Grant& g) { v.GetHolidayAward(g.giftId); });
  entries[kRebackAd] = activity([](ActivityView& v, const AdDispatch::Grant& g) { v.GetRebackAward(g.giftId); });
  // A doubled sign-in comes back as a generic advert award: the panel counts it and asks again.
  AdDispatch::genericAwarded = [](int32_t type, const Ptr<Award>&) {
    if (type != kSignInAd) return;
    if (ActivityView* v = ActivityView::instance.get()) v->OnAdSignIn();
  };
  entries[AdConfig::TYPE_TASK_ACTIVE_AD] = [](const AdDispatch::Grant&) {
    if (TaskAchievementView* v = TaskAchievementView::instance.get()) v->GetActiveAward();
  };
  entries[AdConfig::TYPE_TASK_DOUBLE_AD] = [](const AdDispatch::Grant& g) {
    if (TaskAchievementView* v = TaskAchievementView::instance.get()) v->TaskDoubleAward(g.giftId, g.recordId);
  };
  entries[AdConfig::TYPE_TASK_ALL_DOUBLE_AD] = [](const AdDispatch::Grant& g) {
    if (TaskAchievementView* v = TaskAchievementView::instance.get()) v->TaskAllDoubleAward(g.recordId);
  };
}

}  // namespace

void RegisterTasks() {
  Templates::RegisterComponent<TaskAchievementItem>("TaskAchievementItem");
  Templates::RegisterComponent<TaskAchievemrntActiveItem>("TaskAchievemrntActiveItem");
  Screens::Register<TaskAchievementController, TaskAchievementView>(TaskAchievementController::kName,
                                                                    "TaskAchievementView");
  Navigator::Register(GotoHelper::kTask, {.make = OpenTasks});
  LinkTaskAdverts();
  Templates::RegisterComponent<StrongItem>("StrongItem");
  Screens::Register<StrongController, StrongView>("StrongController", "StrongView");
  // The profile's become-stronger button and gift-code panel.
  Templates::RegisterComponent<ReplenishmentItem>("ReplenishmentItem");
  Screens::Register<ActivityController, ActivityView>("ActivityController", "ActivityView");
  Navigator::Register(GotoHelper::kActivity, {.make = [](const std::any& arg) {
                        auto c = MakePtr<ActivityController>();
                        if (const bool* seven = std::any_cast<bool>(&arg)) c->isShowSevenDaysFirst = *seven;
                        return Ptr<BaseController>(c);
                      }});
  ArmyInformationView::openStrong = [] { UIManager::NextMoudle(MakePtr<StrongController>()); };
  ArmyInformationView::redeemCode = [](const std::string& code) { ConvertCode::OnClickConvertButton(code); };
}
