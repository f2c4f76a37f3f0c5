/*
 * Connects the welfare screens to the rest of the program: row components to template names,
 * controllers to views, navigator keys to ways of opening, and advert kinds to claim handlers. One
 * call of RegisterTasks sets up all of it. Afterwards a screen is opened by its key, and an advert
 * grant reaches the open screen through that view's static `instance`. Apart from level gifts,
 * which an invitation handler may take first, a grant whose screen is not open is dropped here.
 */
#include "activities/tasks/RegisterTasks.h"

#include <any>
#include <tuple>

#include "activities/festival/SignIn.h"
#include "activities/gift/ConvertCode.h"
#include "activities/gift/Promotion.h"
#include "activities/online/OnlineRewards.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/screen/Activity.h"
#include "activities/signin/Replenishment.h"
#include "activities/strong/Strong.h"
#include "activities/tasks/TaskAchievement.h"
#include "engine/scene/Template.h"
#include "heroes/profile/ArmyInformation.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/ShopRecords.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kReturnReward = "RETURNREWARD";
// kSignInAd is compared inside genericAwarded; the other four are keys of the entry table.
constexpr int32_t kSignInAd = 22, kLevelAd = 23, kLoginAd = 24, kHolidayAd = 25, kRebackAd = 26;

Ptr<BaseController> OpenTasks(const std::any& arg) {
  auto c = MakePtr<TaskAchievementController>();
  // The pointer form of any_cast gives null for an empty or differently typed argument and does
  // not throw, so opening without an argument keeps the controller's default.
  if (const bool* guide = std::any_cast<bool>(&arg)) c->isNewbieGuide = *guide;
  return c;
}

// The advert rewards of the task screen, while it is shown.
void LinkTaskAdverts() {
  auto& entries = AdDispatch::Entries();
  // Wraps a handler so that the activity view is looked up when the grant arrives, not when the
  // handler is registered; the screen may open and close many times in between.
  auto activity = [](std::function<void(ActivityView&, const AdDispatch::Grant&)> act) {
    return [act](const AdDispatch::Grant& g) {
      if (ActivityView* v = ActivityView::instance.get()) act(*v, g);
    };
  };
  // The login advert is claimed by its record id, while the other activity handlers below pass the
  // gift id.
  entries[AdConfig::TYPE_EVERY_LOGIN_AD] =
      activity([](ActivityView& v, const AdDispatch::Grant& g) { v.CallBackReceiveADAward(g.recordId); });
  entries[kLevelAd] = [](const AdDispatch::Grant& g) {
    // The invitation handler gets the gift first. If one is set and answers true, the grant counts
    // as handled and the activity screen is not asked.
    if (AdDispatch::invitationClaim && AdDispatch::invitationClaim(g.giftId)) return;
    if (ActivityView* v = ActivityView::instance.get()) v->GetLevelAward(g.giftId);
  };
  entries[kLoginAd] = activity([](ActivityView& v, const AdDispatch::Grant& g) { v.GetLoginAward(g.giftId); });
  entries[kHolidayAd] = activity([](ActivityView& v, const AdDispatch::Grant& g) { v.GetHolidayAward(g.giftId); });
  entries[kRebackAd] = activity([](ActivityView& v, const AdDispatch::Grant& g) { v.GetRebackAward(g.giftId); });
  // Nothing from the grant is passed on; GetAwards takes no arguments.
  entries[AdConfig::TYPE_RETURN_REWARD_AD] = [](const AdDispatch::Grant&) {
    if (ReturnRewardView* v = ReturnRewardView::instance.get()) v->GetAwards();
  };
  // The grant's gift id serves as the type of the part to claim.
  entries[AdConfig::TYPE_REPLENISHMENT_AD] = [](const AdDispatch::Grant& g) {
    if (ReplenishmentView* v = ReplenishmentView::instance.get()) v->GetReplenishmentAwards(g.giftId);
  };
  // A doubled sign-in comes back as a generic advert award: the panel counts it and asks again.
  AdDispatch::genericAwarded = [](int32_t type, const Ptr<Award>&) {
    if (type != kSignInAd) return;
    if (ActivityView* v = ActivityView::instance.get()) v->OnAdSignIn();
  };
  // The grant's ids are not used here: the task screen stored the box id in activeId before it
  // started the advert.
  entries[AdConfig::TYPE_TASK_ACTIVE_AD] = [](const AdDispatch::Grant&) {
    if (TaskAchievementView* v = TaskAchievementView::instance.get()) v->GetActiveAward();
  };
  // A single doubled task needs both its own id and the advert's record id; the claim-all entry
  // below needs the record id alone.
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
  // A `make` entry returns a controller for the navigator to open, while a `run` entry, as further
  // below, opens its window itself through the helper.
  Navigator::Register(GotoHelper::kTask, {.make = OpenTasks});
  LinkTaskAdverts();
  Templates::RegisterComponent<StrongItem>("StrongItem");
  Screens::Register<StrongController, StrongView>("StrongController", "StrongView");
  // The profile's become-stronger button and gift-code panel.
  Templates::RegisterComponent<ReplenishmentItem>("ReplenishmentItem");
  Screens::Register<ReplenishmentController, ReplenishmentView>("ReplenishmentController", "ReplenishmentView");
  Screens::Register<ReturnRewardController, ReturnRewardView>("ReturnRewardController", "ReturnRewardView");
  Navigator::Register(ReplenishmentController::kKey, {.run = [](GotoHelper& helper, const std::any&) {
                        helper.NextModuleForWin(MakePtr<ReplenishmentController>());
                      }});
  // The hall's return pop-up, with the reply of its return query.
  Navigator::Register(kReturnReward, {.make = [](const std::any& arg) {
                        auto c = MakePtr<ReturnRewardController>();
                        using Reply = std::tuple<Ptr<PlayerRebackAwards>, int32_t, Ptr<Mall>>;
                        // The cast succeeds only for exactly this tuple type. A caller that packs
                        // another type, say a 64-bit day count, gets a controller with its
                        // defaults: no return record, 0 days and no mall entry.
                        if (const auto* r = std::any_cast<Reply>(&arg)) {
                          c->playerReback = std::get<0>(*r);
                          c->days = std::get<1>(*r);
                          c->_mall = std::get<2>(*r);
                        }
                        return Ptr<BaseController>(c);
                      }});
  Screens::Register<ActivityController, ActivityView>("ActivityController", "ActivityView");
  Navigator::Register(GotoHelper::kActivity, {.make = [](const std::any& arg) {
                        auto c = MakePtr<ActivityController>();
                        // A bool argument decides whether the seven-day page comes first; with no
                        // argument, or one of another type, the controller's default stands.
                        if (const bool* seven = std::any_cast<bool>(&arg)) c->isShowSevenDaysFirst = *seven;
                        return Ptr<BaseController>(c);
                      }});
  Templates::RegisterComponent<OnlineRewardItem>("OnlineRewardItem");
  Screens::Register<OnlineRewardsController, OnlineRewardsView>("OnlineRewardsController", "OnlineRewardsView");
  Navigator::Register(OnlineRewardsController::kKey, {.run = [](GotoHelper& helper, const std::any&) {
                        helper.NextModuleForWin(MakePtr<OnlineRewardsController>());
                      }});
  // The reply updates the online rewards screen only if it is open at that moment.
  ZqSDKController::adverts.refreshOnlineAward = [](int32_t id, int32_t status) {
    if (OnlineRewardsView* v = OnlineRewardsView::instance.get()) v->refreshAwardPackInfos(id, status);
  };
  Screens::Register<SignInController, SignInView>("SignInController", "SignInView");
  Navigator::Register(SignInController::kKey, {.run = [](GotoHelper& helper, const std::any&) {
                        helper.NextModuleForWin(MakePtr<SignInController>());
                      }});
  Screens::Register<PromotionController, PromotionView>("PromotionController", "PromotionView");
  Navigator::Register(PromotionController::kKey, {.run = [](GotoHelper& helper, const std::any&) {
                        helper.NextModuleForWin(MakePtr<PromotionController>());
                      }});
  // The profile view reaches the guide and the gift codes through these two static hooks, so its
  // calls depend on this registration having run.
  ArmyInformationView::openStrong = [] { UIManager::NextMoudle(MakePtr<StrongController>()); };
  ArmyInformationView::redeemCode = [](const std::string& code) { ConvertCode::OnClickConvertButton(code); };
}
