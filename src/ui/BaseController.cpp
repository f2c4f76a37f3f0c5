/*
 * Runs the life cycle of a screen from the controller's side: build, hide, show again and close,
 * with the effects and the loading mask that go with each. A controller reaches its view through
 * GetView, which may be null, so the steps here either build the view through DoInit or do
 * nothing. The ScreenBuild functions are the stages that a generic controller's DoInit passes
 * through: prepare, fetch the node, then show it or report the failure. All effects share `oldMb`,
 * so starting one ends the one before.
 */
#include "ui/BaseController.h"

#include "core/Log.h"
#include "engine/base/Log.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/StaticModel.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

// `what` must not be empty: find would then match at 0 for ever without erasing anything.
std::string ReplaceAll(std::string s, std::string_view what) {
  for (size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
  return s;
}

Routine CloseSwitchMask() {
  co_await EndOfFrame();
  UILoading::Close(UILoading::LOADINGRES);
  co_await NextFrame();
}

}  // namespace

BaseController::BaseController(std::string name_, ScreenAttrs attrs, MoudleType type_)
    : name(std::move(name_)), type(type_), attrs_(std::move(attrs)) {}

// A path that is set wins even when it is empty, which DoInit takes as a controller without a
// view.
std::string BaseController::TemplatePath() const {
  if (attrs_.path) return *attrs_.path;
  std::string stem = ReplaceAll(name, "Controller");
  return stem + "/Prefab_" + stem;
}

// `finish` runs as soon as DoInit returns; for a remote screen that can be before its view is
// bound.
void BaseController::BeforDoinit(Callback<> finish) {
  DoinitFinish = finish;
  DoInit();
  if (finish) finish();
}

void BaseController::DoinitBack(const BaseModel&) {
  // The old view would be orphaned by a second build: it goes first.
  DropView();
  DoInit();
}

void BaseController::DoHide(bool isWin) {
  if (BaseView* v = GetView()) {
    if (v->node().activeSelf() != isWin) v->node().SetActive(isWin);
  } else if (isWin) {
    UIManager::LockLoad();
    DoInit();
  }
  // Runs in every case, also when the view stays visible or was only just asked for.
  OnHide();
}

void BaseController::DoShow(BaseController* subMoudle, const std::any&) {
  BaseView* v = GetView();
  if (!v) {
    EngineLog::Debug("view null init " + name);
    if (!UIManager::IsLockedLoadModule(subMoudle)) DoInit();
    // A build does its own turn-in and OnShow in ShowStep, so going on here would repeat them.
    return;
  }
  v->node().SetActive(true);
  v->InitBack();
  if (v->noBackAppearEffect)
    TurnInFast();
  else
    TurnIn();
  OnShow();
}

void BaseController::DoDestory() {
  BaseView* v = GetView();
  if (!v) {
    Log::i("DoDestory : view  is null " + name);
    return;
  }
  // TurnOutAndDestroy does nothing for an inactive view, so a hidden one has to be destroyed here.
  if (v->isActiveAndEnabled())
    TurnOutAndDestroy();
  else
    DestroyImmediate(Ref<Node>(&v->node()));
}

void BaseController::DoMoveBack(const std::any& obj) { UIManager::BackMoudle(this, obj); }

void BaseController::DoBackHome() { GotoHelper::BackHome(); }

void BaseController::AfterShow() {
  if (attrs_.noLoadingShow) return;
  if (UIManager* m = UIManager::instance())
    m->StartRoutine(CloseSwitchMask());
  else
    UILoading::Close(UILoading::LOADINGRES);
}

void BaseController::DoDestoryImmediately() {
  if (BaseView* v = GetView()) DestroyImmediate(Ref<Node>(&v->node()));
}

Tween BaseController::TurnIn() {
  BaseView* v = GetView();
  if (!AppearEffect::ScreenEffectsOn() || !v) return {};
  return AppearEffect::Find(v).TurnIn(v->node(), oldMb);
}

void BaseController::TurnInFast() {
  BaseView* v = GetView();
  if (!AppearEffect::ScreenEffectsOn()) return;
  Log::b("Turn in Fast " + name);
  if (!v) return;
  AppearEffect::Find(v).TurnIn(v->node(), oldMb, AppearEffect::kFastIn);
}

Tween BaseController::TurnOut() {
  BaseView* v = GetView();
  if (!AppearEffect::ScreenEffectsOn() || !v || !v->isActiveAndEnabled()) return {};
  return AppearEffect::Find(v).TurnOut(v->node(), oldMb);
}

void BaseController::TurnOutAndDestroy() {
  if (closing_ && oldMb.IsActive()) return;  // a close is running; its end destroys the view
  BaseView* v = GetView();
  if (!v || !v->isActiveAndEnabled()) return;
  Ref<Node> go(&v->node());
  Tween t = AppearEffect::Find(v).TurnOut(*go, oldMb);
  // No tween runs when screen effects are off or the type has none, so no completion would ever
  // destroy the node.
  if (!t.IsActive()) {
    DestroyImmediate(go);
    return;
  }
  closing_ = true;
  // The callback holds only the node, not the controller, which may be gone before the effect
  // ends.
  t.OnComplete(Callback<>([go] { Destroy(go); }));
}

void BaseView::ClickBack() {
  // The local Ptr keeps the controller alive through the call, even if leaving the stack drops its
  // other owners.
  if (Ptr<BaseController> c = controllerPtr()) c->DoMoveBack();
}

void BaseView::ClickHome() {
  if (Ptr<BaseController> c = controllerPtr()) c->DoBackHome();
}

void BaseView::InitBack() {
  if (BaseController* c = controller()) StaticModelController::CheckHideTop(*c);
  InitData();
}

void BaseView::NoFunctionOnClick() { MessageController::Get().Show(); }

GotoHelper BaseView::Goto() { return GotoHelper(this); }

namespace ScreenBuild {

void Prepare(BaseController& c) {
  Log::b("Path" + c.TemplatePath());
  StaticModelController::CheckHideTop(c);
}

// A local screen is bound before this returns, a remote one from a routine.
void Fetch(BaseController& c, const std::string& path, std::function<void(Ref<Node>)> bind) {
  if (!c.IsRemote()) {
    bind(UIManager::ShowPanel(path));
    return;
  }
  if (UIManager* m = UIManager::instance()) m->StartRoutine(UIManager::ShowRemotePanel(path, std::move(bind)));
}

void Failed(BaseController& c, const std::string& path) {
  EngineLog::Warn(path + " go is null");
  UIManager::DropFailedScreen(&c);
}

void ShowStep(BaseController& c, BaseView& v) {
  UIManager::SortViews();
  c.TurnIn();
  v.InitViewExtend();
  c.OnShow();
  c.AfterShow();
}

}  // namespace ScreenBuild
