#include "activities/tasks/RegisterTasks.h"

#include <any>

#include "activities/gift/ConvertCode.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/strong/Strong.h"
#include "activities/tasks/TaskAchievement.h"
#include "engine/scene/Template.h"
#include "heroes/profile/ArmyInformation.h"
#include "model/ActivityRecords.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

Ptr<BaseController> OpenTasks(const std::any& arg) {
  auto c = MakePtr<TaskAchievementController>();
  if (const bool* guide = std::any_cast<bool>(&arg)) c->isNewbieGuide = *guide;
  return c;
}

// The advert rewards of the task screen, while it is shown.
void LinkTaskAdverts() {
  auto& entries = AdDispatch::Entries();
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
  ArmyInformationView::openStrong = [] { UIManager::NextMoudle(MakePtr<StrongController>()); };
  ArmyInformationView::redeemCode = [](const std::string& code) { ConvertCode::OnClickConvertButton(code); };
}
