/*
 * Connects the hall and the guide to the rest of the client through factories, screen and
 * component names, navigation and static hooks. Most hooks look up the live hall at the moment
 * they run and do nothing without one, so they hold no pointer to a closed screen. Session pushes
 * store their red-point data first and then ask the hall to redraw. The registrations by name run
 * on each call, while the tear-down and the session listeners are added on the first call only.
 */
#include "hall/RegisterHall.h"

#include "config/XmlSysConfig.h"
#include "core/DataHelper.h"
#include "core/UserInstance.h"
#include "engine/scene/Template.h"
#include "engine/scene/TweenComponent.h"
#include "hall/MainGame.h"
#include "hall/MainGameTeam.h"
#include "hall/TeamLevelUp.h"
#include "hall/guide/NewbieGuidePanel.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/guide/aside/GuiderAside.h"
#include "hall/rules/RedPointRules.h"
#include "model/GuideRecords.h"
#include "model/PlayerRecords.h"
#include "net/SessionPushes.h"
#include "ui/Screens.h"
#include "ui/UiHooks.h"

namespace {

// What the guide and the hall keep beyond the session data: the next account starts with a chain made from its
// own start step, its own unlock list and a skip panel that may show again.
void TearDownHall() {
  XmlSysConfig::ResetGuideChain();
  NewbieGuideView::ResetForLogout();
  FunctionUnlocks::List().clear();
}

// With no hall open this does nothing; the red-point data is kept outside the view, so nothing is
// lost by skipping the redraw.
void RefreshHall() {
  if (UIMainGameView* hall = UIMainGameView::Instance()) hall->UpdateInfo();
}

void ListenToSession() {
  auto& signals = SessionPushes::Signals();
  SessionPushes::Of(PushDefault::kPushRedPoint).Add(Callback<Ptr<RedPointInfo>>([](Ptr<RedPointInfo> info) {
    // The data must be stored before the refresh, or the hall would redraw from the previous red
    // points.
    RedPointRules::SetRedPointData(info);
    RefreshHall();
  }));
  SessionPushes::Of(PushDefault::kPushNewMail).Add(Callback<int32_t>([](int32_t) {
    RedPointRules::Flags().hasNewMail = 1;
    RefreshHall();
  }));
  signals.activityRedPoint.Add(Callback<>([] { RedPointRules::SetActivityRedPoint(); }));
  signals.teamLevelUp.Add(Callback<Ptr<Player>, Ptr<Player>>(
      [](Ptr<Player> old, Ptr<Player> now) { TeamLevelUpController::Get().Show(old, now); }));
  // The session layer asks through this function instead of keeping a flag, so each call sees the
  // guide's state at that moment.
  SessionPushes::State().insideGuide = [] { return !PlayerGuiderInstance::Session().IsNotInGuide(); };
  DataHelper::playerShownRefreshers.push_back(&RefreshHall);
}

}  // namespace

void RegisterHall() {
  static bool once = false;
  PlayerGuiderInstance::InstallFactory();
  TweenComponents::Register();
  Screens::Register<MainGameController, UIMainGameView>("MainGameController", "UIMainGameView");
  Screens::Register<NewbieGuidePanelController, NewbieGuidePanelView>("NewbieGuidePanelController",
                                                                      "NewbieGuidePanelView");
  Screens::Register<GuiderAsideController, GuiderAsideView>("GuiderAsideController", "GuiderAsideView");
  Templates::RegisterComponent<NewbieGuideView>("NewbieGuideView");
  Templates::RegisterComponent<GuiderDealy>("GuiderDealy");
  Templates::RegisterComponent<UIMainGameTeam>("UIMainGameTeam");
  Templates::RegisterComponent<TeamLevelUpView>("TeamLevelUpView");
  Navigator::Register(GotoHelper::kMainGame,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<MainGameController>()); }});
  UiHooks::setHallTweenIn = [](bool on) { UIMainGameView::NextTweenIn = on; };
  NewbieGuidePanelView::reloadHallTeam = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ReloadTeamResources();
  };
  GotoHelper::dropHallStage = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->DropStage();
  };
  // What follows appends to lists. A second pass would leave two listeners on each signal, so one
  // level-up push would call Show twice.
  if (once) return;
  once = true;
  UiHooks::onTearDown.Add(Callback<>(&TearDownHall));
  ListenToSession();
}
