/*
 * Connects the activity screens to the rest of the game by filling in hooks that other modules
 * call: template components, screen pairs, advert claims, navigation targets and session pushes.
 * Little happens at registration itself; the stored lambdas look up the open center, the package
 * screen or the player when they are called, so they may outlive any one window. Navigation and
 * pushes lead to new windows, while advert claims, sign-in claims and payments act on a window
 * already open and do nothing without one. Adding the push handlers is guarded against a second
 * run, because those are added to lists.
 */
#include "activities/RegisterActivities.h"

#include <any>
#include <functional>

#include "activities/center/ActivityCenter.h"
#include "activities/center/ActivityPanels.h"
#include "activities/packages/Packages.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/rules/ActivityMgr.h"
#include "activities/widgets/ActivityItem.h"
#include "api/PushDefault.h"
#include "core/ReleaseSwitches.h"
#include "core/UserInstance.h"
#include "engine/scene/Template.h"
#include "login/LoginSeams.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "net/SessionPushes.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kLimitPackage = "LIMITPACKAGE";
constexpr const char* kLimitTips = "LIMITTIPS";
constexpr const char* kLimitOffer = "LIMITOFFER";
// OnPaid compares this with the name of the top controller, so it must match that screen's
// registered name exactly.
constexpr const char* kChargeScreen = "ChargeAndVIPController";

using Tips = LimitTimeActivityTipsController;

void LinkAdverts() {
  // The login side reaches the advert state through these functions. Each reads
  // ADPlayHelper::instance when called, so it gives the current value and not the one at start-up.
  auto& a = ZqSDKController::adverts;
  a.type = [] { return ADPlayHelper::instance.type; };
  a.isClickAD = [] { return ADPlayHelper::instance.IsClickAD; };
  a.clearClickAD = [] { ADPlayHelper::instance.IsClickAD = false; };
  a.bindRecord = [] { return ADPlayHelper::Bound(ADPlayHelper::instance.pending); };
  LoginSeams::initAd = [] { ADPlayHelper::InitAd(); };
  // The center's advert claims, while a center is open.
  auto& entries = AdDispatch::Entries();
  // Wraps an action so that the center is looked up when the grant arrives. With no center open
  // the grant is passed over here, and no view pointer is kept between calls.
  auto center = [](std::function<void(ActivityCenterView&, const AdDispatch::Grant&)> act) {
    return [act](const AdDispatch::Grant& g) {
      if (ActivityCenterView* c = ActivityCenterView::Open()) act(*c, g);
    };
  };
  entries[AdConfig::TYPE_SPEND_AWARD_AD] =
      center([](ActivityCenterView& c, const auto& g) { c.GetSpendAward(g.giftId); });
  entries[AdConfig::TYPE_OPEN_FUNDS_AD] =
      center([](ActivityCenterView& c, const auto& g) { c.GetSelfFundAward(g.giftId); });
  entries[AdConfig::TYPE_ALL_WELFARE_AD] =
      center([](ActivityCenterView& c, const auto& g) { c.GetServerFundAward(g.giftId); });
  entries[AdConfig::TYPE_TEACHER_AWARD_AD] =
      center([](ActivityCenterView& c, const auto& g) { c.GetTeacherAward(g.giftId); });
  entries[AdConfig::TYPE_INVITATION_AWARD_AD] =
      center([](ActivityCenterView& c, const auto& g) { c.GetInvitationAward(g.giftId); });
  // This claim goes by the grant's recordId, where the five above use giftId.
  entries[AdConfig::TYPE_VIP_DOUBLE_AD] =
      center([](ActivityCenterView& c, const auto& g) { c.GetVipDoubleAward(g.recordId); });
}

// A claimed recharge sign-in row marks its day in the open center's list, which the panel is filled from again.
void LinkRows() {
  ActivityItem::signClaimed = [](int32_t packId) {
    ActivityCenterView* c = ActivityCenterView::Open();
    if (!c || !c->awardList_sign) return;
    for (const Ptr<AwardPack>& p : *c->awardList_sign)
      if (p && p->id == packId) {
        // The list holds shared pointers, so this changes the very pack that the panel reads. Only
        // the first pack with the id is marked.
        p->status = Award::ALEADY_GET;
        return;
      }
  };
}

// The argument's type decides its use: an int picks the tab, a std::function<void()> becomes the
// callback, and anything else leaves the defaults. The cast needs the exact type, so a bare lambda
// or an int64_t put into the std::any is ignored.
Ptr<BaseController> OpenCenter(const std::any& arg) {
  auto c = MakePtr<ActivityCenterController>();
  if (const int* id = std::any_cast<int>(&arg)) c->id = *id;
  if (const auto* back = std::any_cast<std::function<void()>>(&arg)) c->callback = *back;
  return c;
}

Ptr<BaseController> OpenTips(Tips::PackageType type, Ptr<MallRmbConfig> package = nullptr) {
  auto c = MakePtr<Tips>();
  c->packageType = type;
  c->mallRmbConfig = std::move(package);
  return c;
}

void OpenTipsWindow(Tips::PackageType type, Ptr<MallRmbConfig> package = nullptr) {
  UIManager::NextMoudleForNewWin(OpenTips(type, std::move(package)));
}

// After a payment: the open package screen reloads; else the open center redraws its direct-purchase list.
void OnPaid() {
  // The package screen comes first and ends the search, so with both windows open only that one is
  // refreshed.
  if (LimitTimePackageView* v = LimitTimePackageView::instance.get()) {
    v->paySuccessBack();
    return;
  }
  ActivityCenterView* center = ActivityCenterView::Open();
  if (!center || !center->isActiveAndEnabled()) return;
  Ptr<BaseController> top = UIManager::getCurrUIController();
  // With the charge screen on top, the center beneath is left as it is.
  if (top && top->name == kChargeScreen) return;
  Node* direct = center->node().FindDeep("directChargePanel");
  // The redraw is only for a direct-purchase panel that is on show; with another tab open, a
  // payment changes nothing here.
  if (direct && direct->activeInHierarchy()) center->paySuccessBack();
}

// The hall greets the player with the center once a session, the direct-purchase activity first; a center without
// a tab to show would greet with an empty window, so it stays closed then.
bool CenterHasATab() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  // Before the player's data has arrived there is no activity list, which counts as having no tab.
  if (!extra) return false;
  for (const Ptr<ActivityControl>& a :
       ActivityCenterRules::OrderTabs(extra->activityList, Global::ShowCharge(), {}, ActivityCenterView::kNone))
    if (ActivityCenterRules::HasTab(a->id)) return true;
  return false;
}

void LinkPackages() {
  Navigator::Register(GotoHelper::kActivityCenter, {.run = [](GotoHelper& helper, const std::any& arg) {
                        const int* id = std::any_cast<int>(&arg);
                        // Only a request for the direct-purchase activity is held back. Another
                        // id, or no id at all, opens the center without this check.
                        if (id && *id == ActivityControl::TYPE_直冲礼包 && !CenterHasATab()) return;
                        helper.NextModuleForWin(OpenCenter(arg));
                      }});
  // A make entry hands back the controller for the navigator to open, while the run entries open
  // their window themselves. Without an int argument tabType keeps its default.
  Navigator::Register(kLimitPackage, {.make = [](const std::any& arg) {
                        auto c = MakePtr<LimitTimePackageController>();
                        if (const int* tab = std::any_cast<int>(&arg)) c->tabType = *tab;
                        return Ptr<BaseController>(c);
                      }});
  Navigator::Register(kLimitTips,
                      {.run = [](GotoHelper&, const std::any&) { OpenTipsWindow(Tips::PackageType::GAME_PUSH); }});
  Navigator::Register(kLimitOffer, {.run = [](GotoHelper&, const std::any&) {
                        // Takes back the flag that the countdown push in ListenToSession raises,
                        // so the offer counts as shown until the next such push.
                        ActivityMgr::instance().isTriggeerLimit = false;
                        OpenTipsWindow(Tips::PackageType::ROLE_UPGRADE);
                      }});
}

void ListenToSession() {
  // Add appends a handler, so a second pass would handle every push twice, for instance opening
  // two gift windows for one gift.
  static bool once = false;
  if (once) return;
  once = true;
  SessionPushes::Of(PushDefault::kPushLimitActivitiesByRMB)
      .Add(Callback<std::vector<Ptr<CountDownTimes>>>([](std::vector<Ptr<CountDownTimes>> list) {
        ActivityMgr::instance().isTriggeerLimit = true;
        ActivityMgr::instance().refreshCountDownTimes(std::move(list));
      }));
  // The pushed gift travels with the window, unlike the LIMITTIPS route, which opens the same type
  // of window with a null package.
  SessionPushes::Of(PushDefault::kPushGmLimitGift).Add(Callback<Ptr<MallRmbConfig>>([](Ptr<MallRmbConfig> gift) {
    OpenTipsWindow(Tips::PackageType::GAME_PUSH, std::move(gift));
  }));
  SessionPushes::Signals().refreshChargeScreens.Add(Callback<>([] { OnPaid(); }));
}

}  // namespace

void RegisterActivities() {
  // The string is the name by which a template asks for the component, so renaming a class must
  // leave the string in step with the templates.
  Templates::RegisterComponent<ActivityItem>("ActivityItem");
  Templates::RegisterComponent<OpenFundActivity>("OpenFundActivity");
  Templates::RegisterComponent<SpendAwardActivity>("SpendAwardActivity");
  Templates::RegisterComponent<ExchangeActivity>("ExchangeActivity");
  Templates::RegisterComponent<DiamondItem>("DiamondItem");
  Templates::RegisterComponent<LimitPackageItem>("LimitPackageItem");
  Templates::RegisterComponent<DirectChargePackageItem>("DirectChargePackageItem");
  Screens::Register<ActivityCenterController, ActivityCenterView>("ActivityCenterController", "ActivityCenterView");
  Screens::Register<LimitTimePackageController, LimitTimePackageView>("LimitTimePackageController",
                                                                      "LimitTimePackageView");
  Screens::Register<Tips, LimitTimeActivityTipsView>("LimitTimeActivityTipsController", "LimitTimeActivityTipsView");
  LinkAdverts();
  LinkRows();
  LinkPackages();
  ListenToSession();
}
