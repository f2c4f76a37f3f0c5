/*
 * Builds and drives the top bar. On a screen change CheckHideTop stores the wanted style, then
 * hides the bar, shows it again, or has it replaced by one of the other style; InitView binds the
 * new bar's buttons and starts the loop that rewrites its amounts. The wanted style, click times
 * and cover count live at file level, so they carry over from one bar to the next. Back and home
 * presses go to the view of the current controller.
 */
#include "ui/StaticModel.h"

#include <algorithm>

#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/UiRoot.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

Ref<Node> bar_;
Ref<StaticModelView> barView_;
StaticTopType wanted_ = StaticTopType::OLD;
// A one-time request: the next InitView applies it and sets it back to NONE.
StaticModelView::ViewType nextViewType_ = StaticModelView::ViewType::NONE;
// Shared by every bar: a back on one bar and a home on the bar of the next style still guard each other.
double lastClickBack_ = -1e9, lastClickHome_ = -1e9;
int topCovers_ = 0;  // the windows that cover the top of the screen now

constexpr const char* kOld = "StaticModel/Prefab_StaticTop";
constexpr const char* kNew = "StaticModel/Prefab_StaticTopNew";

// Depends on the name given in CreateTopPanel: "TOP_NEW" matches, while the template's own
// "Prefab_StaticTopNew" would not, as the test is case-sensitive.
bool IsNewBar(const Node& n) { return n.name.ends_with("NEW"); }

void CreateTopPanel(bool isNew) {
  Ref<Node> go = UIManager::ShowPanel(isNew ? kNew : kOld);
  // A bar view that is already live and enabled wins: the panel just made is destroyed, so that no
  // second bar stands beside it.
  if (barView_ && barView_->isActiveAndEnabled()) {
    if (go) DestroyImmediate(go);
    return;
  }
  if (!go) {
    EngineLog::Info("没有找到StaticModel");
    return;
  }
  bar_ = go;
  go->name = isNew ? "TOP_NEW" : "TOP_OLD";
  if (auto* v = go->GetComponent<StaticModelView>()) {
    barView_ = Ref<StaticModelView>(v);
    v->InitView();
  }
}

}  // namespace

namespace StaticModelController {

Ref<Node> staticModel() { return bar_; }

void CheckHideTop(const BaseController& bc) {
  // Stored before the show below, which compares the existing bar with it.
  wanted_ = bc.GetPrefabAttr().staticTopType;
  // A value forced on the controller beats the attribute both ways: a forced false shows the bar
  // even on a screen marked noStaticTop.
  bool hide = bc.forceNoStaticTop ? *bc.forceNoStaticTop : bc.GetPrefabAttr().noStaticTop;
  if (hide)
    HideStaticMoudle();
  else
    ShowStaticMoudle();
  Log::i("HideTop:" + bc.name + "," + (hide ? "HideStaticMoudle" : "ShowStaticMoudle"));
}

void HideStaticMoudle() {
  if (!bar_) return;
  // The recharge screen keeps the bar as it is while pop-ups close over it.
  if (Ptr<BaseController> c = UIManager::getCurrUIController(); c && c->name == "ChargeAndVIPController") return;
  bar_->SetActive(false);
}

void ShowStaticMoudle() {
  if (bar_) {
    // Equal when both sides are NEW or neither is. With "TOP_OLD" up and NEW wanted this is false
    // == true, so the old bar is destroyed and Create builds the other one.
    if (IsNewBar(*bar_) == (wanted_ == StaticTopType::NEW)) {
      bar_->SetActive(true);
      bar_->SetAsLastSibling();
      return;
    }
    DestroyImmediate(bar_);
    // Create does nothing while bar_ is set, so it has to be emptied first.
    bar_ = {};
    barView_ = {};
  }
  Create();
}

void Create() {
  if (bar_) return;
  CreateTopPanel(wanted_ == StaticTopType::NEW);
}

// Changes nothing on screen by itself: the style counts at the next show or create, and
// CheckHideTop overwrites it with the screen's own.
void DoChangeDisplayType(StaticTopType type) { wanted_ = type; }

void DestroyBar() {
  if (bar_) DestroyImmediate(bar_);
  bar_ = {};
  barView_ = {};
}

// Counts the covering windows and raises the signal only when the count leaves or reaches 0. Two
// windows covering give 1 (raises true) and 2 (silent); their closing gives 1 (silent) and 0
// (raises false). The count stops at 0, so an extra uncover cannot cancel a later cover.
void CoverTop(bool covered) {
  const bool was = topCovers_ > 0;
  topCovers_ = std::max(0, topCovers_ + (covered ? 1 : -1));
  if ((topCovers_ > 0) != was) OnTopCovered().Raise(topCovers_ > 0);
}

bool TopCovered() { return topCovers_ > 0; }

Signal<bool>& OnTopCovered() {
  static Signal<bool> signal;
  return signal;
}

void ResetAll() {
  DestroyBar();
  topCovers_ = 0;
  wanted_ = StaticTopType::OLD;
  lastClickBack_ = lastClickHome_ = -1e9;
  nextViewType_ = StaticModelView::ViewType::NONE;
}

}  // namespace StaticModelController

StaticModelView* StaticModelView::Instance() { return barView_.get(); }

void StaticModelView::SetNextViewType(ViewType t) { nextViewType_ = t; }

void StaticModelView::OnDestroy() {
  // Only the registered view clears the reference; a bar going away late must not unregister its
  // successor.
  if (barView_.get() == this) barView_ = {};
}

// The upward shift of the bar on screens taller than 16:9, where the design height exceeds 540. A
// 1024x768 screen has the ratio 0.75; with an active height of 720 the result is 720 / 2 - 270 =
// 90. At 1920x1080 the ratio is exactly 0.5625 and the shift 0.
int StaticModelView::AdaptiveScreen(int pixelWidth, int pixelHeight, float activeHeight) {
  if (pixelWidth <= 0 || double(pixelHeight) / pixelWidth <= 0.5625) return 0;
  return int(activeHeight) / 2 - 270;
}

void StaticModelView::InitView() {
  if (UiRoot* root = UiRoot::For(node())) {
    Vec3 p = node().localPosition();
    node().SetLocalPosition(
        {p.x, float(AdaptiveScreen(root->pixelWidth(), root->pixelHeight(), root->designHeight())), p.z});
  }
  btnBack->OnClick({this, &StaticModelView::TurnBack});
  btnHome->OnClick({this, &StaticModelView::BackHome});
  btnGold->OnClick({this, &StaticModelView::OnClickGold});
  btnDiamond->OnClick({this, &StaticModelView::OnClickDiamond});
  btnEnergy->OnClick({this, &StaticModelView::OnClickEnergy});
  btnLingxi->OnClick({this, &StaticModelView::OnClickLingxiPower});
  SetLabelState(ViewType::ENERY);
  refresh_ = StartRoutine(Refresh());
  refreshing_ = true;
  if (nextViewType_ != ViewType::NONE) {
    SetLabelState(nextViewType_);
    nextViewType_ = ViewType::NONE;
  }
}

// The check for a running routine keeps a second loop from starting beside the first.
void StaticModelView::OnEnable() {
  EasyBaseView::OnEnable();
  // Hiding the bar stopped its refresh; before its first build there is none to restart.
  if (refreshing_ && !refresh_.IsRunning()) refresh_ = StartRoutine(Refresh());
}

Routine StaticModelView::Refresh() {
  for (;;) {
    UpdateInfo();
    co_await Seconds(kRefreshSeconds);
  }
}

// Gold gives way only to the two league contributions; the other types each add their one currency
// to it.
void StaticModelView::SetLabelState(ViewType t) {
  obj_gold->SetActive(t != ViewType::LEAGUECONTRI);
  obj_enery->SetActive(t == ViewType::ENERY);
  obj_friend->SetActive(t == ViewType::FRIENDSHIP);
  obj_leagueContribution->SetActive(t == ViewType::LEAGUECONTRI);
  obj_personContribution->SetActive(t == ViewType::LEAGUECONTRI);
  obj_lingxiPower->SetActive(t == ViewType::LINGXIPOWER);
}

namespace {
// The session's amounts, none before login.
std::optional<TopBarAmounts> SessionAmounts() {
  Ptr<UserData> u = UserInstance::UserData();
  if (!u) return std::nullopt;
  // Filled by position, so the order here must follow the fields of TopBarAmounts.
  return TopBarAmounts{u->gold, u->diamond, u->energy, u->friendShip, u->leagueContribution, u->personContribution,
                       u->power};
}
}  // namespace

void StaticModelView::UpdateInfo() {
  // A hook that is set replaces the session entirely: if it returns nothing, the labels keep their
  // text.
  std::optional<TopBarAmounts> a = UiHooks::topBarAmounts ? UiHooks::topBarAmounts() : SessionAmounts();
  if (!a) return;
  // Labels of hidden currencies are written too, so SetLabelState can switch between them without
  // a refill.
  labelGold->SetText(GameTool::DisplayValueResource(a->gold));
  labelDiamond->SetText(std::to_string(a->diamond));
  labelEnergy->SetText(GameTool::DisplayValueResource(a->energy) + " / " + std::to_string(kEnergyCap));
  label_friendMedal->SetText(std::to_string(a->friendShip));
  label_leagueContribution->SetText(GameTool::DisplayValueResource(a->leagueContribution));
  label_personContributionl->SetText(GameTool::DisplayValueResource(a->personContribution));
  label_lingxiPower->SetText(std::to_string(a->power));
}

// Back and home guard each other for a second: after a home at 10.0 s, a back at 10.6 s is dropped
// and one at 11.0 s passes. A dropped press does not move the stored times.
void StaticModelView::TurnBack() {
  double now = Time::realtimeSinceStartup();
  if (now - lastClickHome_ < kButtonGuardSeconds) return;
  lastClickBack_ = now;
  UiHooks::PlaySound("uiCommon/ClosePanel");
  // Done before ClickBack, since the screen change it causes may destroy this bar.
  SetLabelState(ViewType::ENERY);
  if (Ptr<BaseController> c = UIManager::getCurrUIController())
    if (BaseView* v = c->GetView()) v->ClickBack();
}

void StaticModelView::BackHome() {
  double now = Time::realtimeSinceStartup();
  if (now - lastClickBack_ < kButtonGuardSeconds) return;
  lastClickHome_ = now;
  UiHooks::PlaySound("uiCommon/ClosePanel");
  if (Ptr<BaseController> c = UIManager::getCurrUIController())
    if (BaseView* v = c->GetView()) v->ClickHome();
  // Asks for the bar anew because ClickHome may have replaced it with one of the other style,
  // leaving this view destroyed.
  if (StaticModelView* bar = Instance()) bar->SetLabelState(ViewType::ENERY);
}

// A purchase opened over a screen that holds the player would leave that screen's guided step standing, with no
// way on, once the purchase closes to the hall.
void StaticModelView::OnClickGold() {
  if (!UiHooks::HoldsPlayer()) GotoHelper(this).Go(StaticModelController::kBuyGold);
}
void StaticModelView::OnClickEnergy() {
  if (!UiHooks::HoldsPlayer()) GotoHelper(this).Go(StaticModelController::kBuyEnergy);
}
void StaticModelView::OnClickLingxiPower() {
  if (!UiHooks::HoldsPlayer()) GotoHelper(this).Go(StaticModelController::kGainLingxiPower);
}

void StaticModelView::OnClickDiamond() {
  if (UiHooks::HoldsPlayer()) return;
  // The recharge screen is already in front, so a second one is not opened over it.
  if (Ptr<BaseController> c = UIManager::getCurrUIController(); c && c->name == "ChargeAndVIPController") return;
  GotoHelper(this).OnClickCharge();
}

void StaticModelView::ReceiveResult(bool b) { MessageController::Get().Show(b ? "购买成功" : "购买失败"); }
