#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "api/ReqLogin.h"
#include "core/AudioPlay.h"
#include "core/GameInstance.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/Strategies.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "net/RemoteContext.h"
#include "net/ServerListenerView.h"
#include "net/ServerObjectView.h"
#include "resources/RemoteTemplates.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/UIAdapter.h"
#include "ui/UILoading.h"
#include "ui/UiHooks.h"
#include "ui/VisualHelpers.h"

namespace {

std::vector<Ptr<BaseController>> list_;
bool created_ = false;
Ref<UIManager> instance_;
const BaseController* lock_ = nullptr;
const BaseController* preLock_ = nullptr;
std::optional<std::string> nextSceneName_;
BaseModel nextSceneObject_;
constexpr int kMaxHideWaits = 25;
std::set<std::string> cachedPanels_;  // templates kept by CachePanel

int IndexOf(const BaseController* bc) {
  for (int i = int(list_.size()) - 1; i >= 0; --i)
    if (list_[i].get() == bc) return i;
  return -1;
}

bool OnStack(const BaseController* bc) { return bc && IndexOf(bc) >= 0; }

void Remove(const BaseController* bc) {
  int i = IndexOf(bc);
  if (i >= 0) list_.erase(list_.begin() + i);
}

// The topmost element at index 1 or above whose name is `name`; -1 when none (the bottom is never compared).
int FindByName(const std::string& name) {
  for (int i = int(list_.size()) - 1; i >= 1; --i)
    if (list_[i] && list_[i]->name == name) return i;
  return -1;
}

void DestroyAbove(int index, bool destroy) {
  while (int(list_.size()) > index + 1) {
    Ptr<BaseController> top = list_.back();
    list_.pop_back();
    if (destroy && top) top->DoDestory();
  }
}

}  // namespace

UIManager* UIManager::instance() { return instance_.get(); }

Ref<Node> UIManager::getGameObject() { return instance_ ? instance_->GetNode() : Ref<Node>(); }

std::vector<Ptr<BaseController>>& UIManager::UIList() { return list_; }

Ptr<BaseController> UIManager::getCurrUIController() {
  if (!created_) {
    EngineLog::Debug("UILIST is null");
    return {};
  }
  return list_.empty() ? Ptr<BaseController>() : list_.back();
}

bool UIManager::IsOnStack(const BaseController* bc) { return OnStack(bc); }

Ptr<BaseController> UIManager::GetPrevCont() {
  return list_.size() < 2 ? Ptr<BaseController>() : list_[list_.size() - 2];
}

bool UIManager::getCurrentMoudleType() {
  Ptr<BaseController> c = getCurrUIController();
  return c && c->type == MoudleType::window;
}

void UIManager::Push(Ptr<BaseController> c) {
  created_ = true;
  list_.push_back(std::move(c));
}

bool UIManager::Limited(const BaseController& next) {
  if (!next.GetPrefabAttr().appleIOSLimit || UiHooks::ShowCharge()) return false;
  MsgToastController::Show("敬请期待");
  return true;
}

void UIManager::RaiseSwitchMask(const BaseController& next) {
  if (next.IsEasy() && !next.GetPrefabAttr().noLoadingShow) UILoading::Show(UILoading::LOADINGRES);
}

Ptr<BaseController> UIManager::NextMoudle(Ptr<BaseController> next) {
  if (!next || !next->CheckModuleEnable()) return {};
  if (Limited(*next)) return next;
  RaiseSwitchMask(*next);
  Ptr<BaseController> current = getCurrUIController();
  bool currentIsWindow = current && current->type == MoudleType::window;
  if (next->type == MoudleType::window) {
    return currentIsWindow ? NextMoudleForNewMoudleByMask(next) : NextMoudleForNewWin(next);
  }
  if (currentIsWindow) HideBeforeAll(current.get());
  UiHooks::SetHallTweenIn(true);
  return NextMoudleForNewMoudleByMask(next);
}

Ptr<BaseController> UIManager::NextMoudleForNewMoudleByMask(Ptr<BaseController> next) {
  if (!next) return {};
  RaiseSwitchMask(*next);
  Ptr<BaseController> old = getCurrUIController();
  Push(next);
  if (UIManager* m = instance()) {
    m->StartRoutine(ModuleRoutine(next, old));
  } else {
    next->DoInit();
    if (old && OnStack(next.get())) old->DoHide(false);
  }
  return next;
}

Routine UIManager::ModuleRoutine(Ptr<BaseController> next, Ptr<BaseController> old) {
  co_await EndOfFrame();
  if (!OnStack(next.get())) co_return;
  next->DoInit();
  co_await EndOfFrame();
  // A screen whose template failed has left the stack; the old one stays as it is.
  if (!OnStack(next.get()) || !old) co_return;
  StartHideOld(next, old);
}

void UIManager::StartHideOld(const Ptr<BaseController>& next, const Ptr<BaseController>& old) {
  BaseView* v = old->GetView();
  if (next->IsEasy() && v && v->isActiveAndEnabled()) {
    v->hideLater = v->StartRoutine(HideLater(next, old));
  } else {
    old->DoHide(false);
  }
}

Routine UIManager::HideLater(Ptr<BaseController> next, Ptr<BaseController> old) {
  Tween effect = old->TurnOut();
  if (effect.IsActive()) {
    for (int waits = 0; !next->CheckLoadViewFinish() && waits < kMaxHideWaits; ++waits) co_await FixedStep();
  }
  if (getCurrUIController() != old) old->DoHide(false);
  effect.Kill();
  co_await NextFrame();
}

Ptr<BaseController> UIManager::NextMoudleForNewWin(Ptr<BaseController> next) {
  if (!next) return {};
  if (Limited(*next)) return next;
  UiHooks::SetHallTweenIn(false);
  RaiseSwitchMask(*next);
  if (UIManager* m = instance()) {
    m->StartRoutine(WindowRoutine(next));
  } else {
    next->type = MoudleType::window;
    Push(next);
    next->DoInit();
  }
  return next;
}

Routine UIManager::WindowRoutine(Ptr<BaseController> next) {
  co_await EndOfFrame();
  if (Ptr<BaseController> current = getCurrUIController()) current->DoHide(true);
  co_await EndOfFrame();
  next->type = MoudleType::window;
  Push(next);
  next->DoInit();
}

Ptr<BaseController> UIManager::NextMoudleForNewMoudle(Ptr<BaseController> next) {
  if (!next) return {};
  Ptr<BaseController> old = getCurrUIController();
  Push(next);
  next->DoInit();
  if (!old || !OnStack(next.get())) return next;
  if (AppearEffect::ScreenEffectsOn() && next->IsEasy())
    StartHideOld(next, old);
  else
    old->DoHide(false);
  return next;
}

Ptr<BaseController> UIManager::NextMoudleImmediately(Ptr<BaseController> next) {
  if (!next) return {};
  Ptr<BaseController> old = getCurrUIController();
  Push(next);
  next->DoInit();
  if (old && OnStack(next.get())) old->DoHide(false);
  return next;
}

Ptr<BaseController> UIManager::NextMoudleForNewWinAsync(Ptr<BaseController> next) {
  if (!next) return {};
  RaiseSwitchMask(*next);
  if (UIManager* m = instance()) m->StartRoutine(WindowRoutine(next));
  return next;
}

void UIManager::NextMoudles(const std::vector<Ptr<BaseController>>& list) {
  if (Ptr<BaseController> current = getCurrUIController()) current->DoHide(false);
  NextWinMoudles(list);
}

void UIManager::NextWinMoudles(const std::vector<Ptr<BaseController>>& list) {
  for (const Ptr<BaseController>& c : list)
    if (c) Push(c);
  if (!list.empty() && list.back()) list.back()->DoInit();
}

Ptr<BaseController> UIManager::GoMoudle(Ptr<BaseController> goMoudle) {
  DestroyAbove(0, true);
  return NextMoudle(std::move(goMoudle));
}

Ptr<BaseController> UIManager::ToNextMudelRemoveBefore(Ptr<BaseController> next) {
  if (Ptr<BaseController> current = getCurrUIController()) {
    current->DoDestoryImmediately();
    Remove(current.get());
  }
  return NextMoudle(next);
}

void UIManager::BackMoudle(BaseController* subMoudle, const std::any& obj) {
  if (!subMoudle) return;
  Ptr<BaseController> keep = subMoudle->self();
  preLock_ = subMoudle;
  ShowBeforeWin(subMoudle);
  subMoudle->DoDestory();
  Remove(subMoudle);
  if (Ptr<BaseController> current = getCurrUIController()) current->DoShow(subMoudle, obj);
  lock_ = preLock_ = nullptr;
}

void UIManager::BackModuleFromWin(BaseController* subMoudle) {
  if (!subMoudle) return;
  Ptr<BaseController> keep = subMoudle->self();
  ShowBeforeWin(subMoudle);
  subMoudle->DoDestory();
  Remove(subMoudle);
}

void UIManager::ShowBeforeWin(BaseController* bc) {
  int index = IndexOf(bc);
  if (index < 0) return;
  std::vector<Ptr<BaseController>> below(list_.begin(), list_.begin() + index);
  for (int i = int(below.size()) - 1; i >= 0; --i) {
    if (!below[i]) continue;
    below[i]->DoHide(true);
    if (below[i]->type == MoudleType::module) break;
  }
}

void UIManager::BackUIMainGameView() {
  if (Ptr<BaseController> current = getCurrUIController()) current->DoBackHome();
}

Ptr<BaseController> UIManager::ToMoudle(const std::string& controllerName, const BaseModel& model) {
  int index = FindByName(controllerName);
  if (index < 0) return {};
  Ptr<BaseController> target = list_[index];
  DestroyAbove(index, true);
  target->DoinitBack(model);
  if (target->type == MoudleType::window) ShowBeforeWin(target.get());
  return target;
}

Ptr<BaseController> UIManager::ToMoudle(const Ptr<BaseController>& baseCon, const std::any& model) {
  int index = baseCon ? FindByName(baseCon->name) : -1;
  if (index < 0) return {};
  Ptr<BaseController> target = list_[index];
  DestroyAbove(index, true);
  target->DoShow(baseCon.get(), model);
  return target;
}

void UIManager::ToNextModleAndRemoeModleByCnt(const std::vector<std::string>& typeList, const std::string& nextType) {
  for (const std::string& type : typeList)
    for (int i = int(list_.size()) - 1; i >= 0; --i)
      if (list_[i] && list_[i]->name == type) {
        Ptr<BaseController> gone = list_[i];
        list_.erase(list_.begin() + i);
        gone->DoDestory();
        break;
      }
  // A view binds its handlers once: showing it again fills it again rather than binding a second time.
  for (int i = int(list_.size()) - 1; i >= 0; --i)
    if (list_[i] && list_[i]->name == nextType)
      if (BaseView* v = list_[i]->GetView()) {
        v->node().SetActive(true);
        v->InitBack();
      }
}

void UIManager::ToMoudle(Ptr<BaseController> targetMoudle, int index) {
  DestroyAbove(index, false);
  if (targetMoudle) targetMoudle->DoinitBack({});
}

Ptr<BaseController> UIManager::ToMoudleNoShow(const std::string& controllerName) {
  int index = FindByName(controllerName);
  if (index < 0) return {};
  DestroyAbove(index, false);
  return list_[index];
}

void UIManager::HideBeforeAll(BaseController* bc) {
  int lowest = -1;
  for (int i = 0; i < int(list_.size()); ++i)
    if (list_[i].get() == bc) {
      lowest = i;
      break;
    }
  std::vector<Ptr<BaseController>> copy(list_);
  for (int i = lowest; i >= 0; --i)
    if (copy[i]) copy[i]->DoHide(false);
}

bool UIManager::BackViewWithLoading(const std::string& controllerName) {
  while (list_.size() > 1) {
    Ptr<BaseController> top = list_.back();
    if (top && top->name == controllerName) {
      top->DoShow(nullptr, {});
      return true;
    }
    list_.pop_back();
    if (top) top->DoDestory();
  }
  return false;
}

void UIManager::LockLoad() { lock_ = preLock_; }
bool UIManager::IsLockedLoadModule(const BaseController* bc) { return lock_ && lock_ == bc; }

void UIManager::DropFailedScreen(BaseController* bc) {
  if (!OnStack(bc)) return;
  Ptr<BaseController> keep = bc->self();
  bool wasCurrent = getCurrUIController().get() == bc;
  Remove(bc);
  UILoading::Close(UILoading::LOADINGRES);
  if (!wasCurrent) return;
  // The opening may have hidden the screens below (a module over a window): show the current one again.
  if (Ptr<BaseController> current = getCurrUIController()) {
    current->DoHide(true);
    if (current->type == MoudleType::window) ShowBeforeWin(current.get());
    // The failed screen applied its own top-bar rule before its template was asked for.
    StaticModelController::CheckHideTop(*current);
  }
}

namespace {
// The highest depth of a template's parts: its own panel's and those of the panels nearest under it (a pop-up's
// window, a help panel), each counted up from its own, as depths were summed through the tree. The lists inside
// those parts stack inside them and do not count.
int HighestPartDepth(Node& n, int base) {
  int top = base;
  for (auto& ch : n.children()) {
    const Panel* p = ch->GetComponent<Panel>();
    top = std::max(top, p ? base + p->depth : HighestPartDepth(*ch, base));
  }
  return top;
}
}  // namespace

// Each view draws as one panel among the screens, the top bar, the masks and the toasts, with all it holds inside
// it. Its depth is the highest its parts reach, so it keeps its place against those; a window is raised to at
// least the screen it opened over, and being put after it in the tree, draws and takes touches over every part of
// that screen.
void UIManager::RaiseOverScreens(Node& go) {
  Panel& panel = go.GetOrAddComponent<Panel>();
  const int own = HighestPartDepth(go, panel.depth);
  if (BaseView* v = go.GetComponent<BaseView>(); v && !v->ownDepth) v->ownDepth = own;
  int top = own;
  for (const Ptr<BaseController>& c : list_)
    if (BaseView* v = c ? c->GetView() : nullptr; v && v->nodePtr() != &go && v->node().activeInHierarchy())
      if (const Panel* p = v->node().GetComponent<Panel>()) top = std::max(top, p->depth);
  if (panel.depth != top) panel.SetDepth(top);
}

void UIManager::SortViews() {
  int below = 0;
  for (const Ptr<BaseController>& c : list_) {
    BaseView* v = c ? c->GetView() : nullptr;
    if (!v) continue;
    Node& n = v->node();
    Panel& panel = n.GetOrAddComponent<Panel>();
    if (!v->ownDepth) v->ownDepth = HighestPartDepth(n, panel.depth);
    const int depth = c->type == MoudleType::window ? std::max(*v->ownDepth, below) : *v->ownDepth;
    if (panel.depth != depth) panel.SetDepth(depth);
    below = depth;
    n.SetAsLastSibling();
  }
}

Ref<Node> UIManager::ShowPanel(const std::string& name, Node* parent) {
  Ref<Node> under = parent ? Ref<Node>(parent) : getGameObject();
  if (!under) return {};
  const std::string key = "UIPrefab/" + name;
  if (!cachedPanels_.contains(key)) EngineLog::Debug("load 加载" + key);
  std::string error;
  Ref<Node> go = Templates::Instantiate(key, under.get(), &error);
  if (!go) EngineLog::Warn("加载对象不存在:" + name + (error.empty() ? "" : " (" + error + ")"));
  // A screen hidden under the next one keeps its atlas pages, so that it shows again at once when it comes back.
  if (go) go->GetOrAddComponent<KeepsPages>();
  // What opens beside the screens (a small pop-up, a toast, the top bar) stands over the screens shown so far; a
  // template that is one panel, built inside a screen, stands among that screen's panels at the highest depth its
  // own parts reach, as a pop-up opened over a pop-up of the screen does.
  if (go && !parent) {
    RaiseOverScreens(*go);
  } else if (Panel* p = go ? go->GetComponent<Panel>() : nullptr) {
    if (const int top = HighestPartDepth(*go, p->depth); top != p->depth) p->SetDepth(top);
  }
  return go;
}

bool UIManager::CachePanel(const std::string& name) {
  const std::string key = "UIPrefab/" + name;
  if (cachedPanels_.contains(key)) return true;
  EngineLog::Debug("load 加载 CachePanel" + key);
  if (!Load(key)) {
    EngineLog::Warn("加载对象不存在:" + name);
    return false;
  }
  cachedPanels_.insert(key);
  return true;
}

bool UIManager::Load(const std::string& path) { return Templates::Exists(path); }

Ref<Node> UIManager::ShowPanel(const std::string& name, const std::string& code) {
  Ref<Node> under = getGameObject();
  if (!under) return {};
  const bool light = code == kLightCode;
  const std::string key = (light ? "PrefabLight/Moudle/" : "Prefab/") + name;
  std::string error;
  Ref<Node> go = Templates::Instantiate(key, under.get(), &error);
  if (!go) {
    EngineLog::Warn("加载对象不存在:" + name + (error.empty() ? "" : " (" + error + ")"));
    return {};
  }
  if (!light) go->SetLocalScale(Vec3::One() * 0.5f);
  return go;
}

Routine UIManager::CloseLoading() {
  co_await Seconds(kCloseLoadingSeconds);
  UILoading::Close(UILoading::REQUESTING);
}

Routine UIManager::ShowRemotePanel(std::string name, std::function<void(Ref<Node>)> after) {
  // The remote asset system answers on a later frame.
  co_await NextFrame();
  co_await RemoteTemplates::Fetch(name);
  Ref<Node> go = ShowPanel(name);
  if (after) after(go);
}

void UIManager::TurnBackScene(const std::string& name, const BaseModel& obj) {
  nextSceneName_ = name;
  nextSceneObject_ = obj;
}

void UIManager::TurnNextMoudle(Ptr<BaseController> next, const BaseModel& obj) {
  if (!next) return;
  Push(next);
  TurnBackScene(next->name, obj);
}

void UIManager::TurnNextMoudleLater(Ptr<BaseController> next, const BaseModel& obj) {
  if (next) TurnBackScene(next->name, obj);
}

const std::string& UIManager::nextSceneName() {
  static const std::string none;
  return nextSceneName_ ? *nextSceneName_ : none;
}

const BaseModel& UIManager::nextSceneObject() { return nextSceneObject_; }

void UIManager::LoadLevel(const std::string& scene) {
  UiHooks::currentScene = scene;
  if (UiHooks::loadScene) UiHooks::loadScene(scene);
}

void UIManager::CreateFirstMoudle(Ptr<BaseController> first) {
  created_ = true;
  DestroyAbove(-1, true);
  StaticModelController::DestroyBar();
  if (!first) return;
  Push(first);
  first->DoInit();
}

void UIManager::ResetAll() {
  list_.clear();
  created_ = false;
  lock_ = preLock_ = nullptr;
  nextSceneName_.reset();
  nextSceneObject_ = {};
  Global::ignoreOp = false;
  unRealesedHandleCaches().clear();
  UILoading::Reset();
  StaticModelController::ResetAll();
}

void UIManager::ReadAttributes(const Attributes& attrs) {
  isInGame = attrs.Bool("in-game", isInGame);
  maskPath = attrs.Get("mask-path", maskPath);
  messageBoxPath = attrs.Get("message-box-path", messageBoxPath);
}

void UIManager::Awake() {
  instance_ = Ref<UIManager>(this);
  // The window's focus is the application's: the timers that ask for recovered energy listen to it.
  if (UiRoot* root = UiRoot::For(node())) {
    root->onFocus.Add(Callback<bool>(this, [](bool focus) { UiHooks::onApplicationFocus.Raise(focus); }));
    // A window that takes another shape fits the UI to it again, as the start did, so that nothing is cut off.
    root->onResize.Add(Callback<>(this, [] { AdaptiveUI(); }));
  }
  // Screens, pop-ups and the top bar anchor to the manager's node, which covers the visible area.
  if (!node().GetComponent<Widget>()) {
    node().AddComponent<Frame>();
    node().AddComponent<Anchor>().side = AnchorSide::Stretch;
  }
}

void UIManager::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

void UIManager::Start() {
  Log::b("UIManager start");
  Global::loginStrategy().Init();  // the bridge object for the host's and the channel SDK's calls
  NowTime("UIMSTART");
  AdaptiveUI();
  Log::b("AdaptiveUI end");
  Singleton::EnsureCreated();
  InitUIList();
  Log::b("InitUIList end");
  AddBeforeEffect();
  StartRoutine(MakeHearBeat());
}

void UIManager::AdaptiveUI() {
  UiRoot* root = UiRoot::Main();
  if (UIManager* m = instance())
    if (UiRoot* own = UiRoot::For(m->node())) root = own;
  if (root) root->SetDesignHeight(UIAdapterUtil::DesignHeightFor(root->pixelWidth(), root->pixelHeight()));
}

Vec3 UIManager::ShowGeneralPopupTips(const Node& pressingObject, Node& tipsObject) {
  return UIAdapterUtil::ShowGeneralPopupTips(pressingObject, tipsObject);
}

void UIManager::AddBeforeEffect() {
  if (!node().GetComponent<ClickEffect>()) node().AddComponent<ClickEffect>();
  GameInstance::EnsureCreated();
  Log::b("AddBeforeEffect end");
}

void UIManager::InitUIList() {
  Log::b((nextSceneName_ ? *nextSceneName_ : std::string()) +
         "--是否是从上一个场景跳转过来:" + (nextSceneName_ ? "yes" : "no"));
  if (nextSceneName_ && !nextSceneName_->empty() && !list_.empty() && FindByName(*nextSceneName_) >= 0) {
    std::string name = *nextSceneName_;
    BaseModel obj = std::move(nextSceneObject_);
    nextSceneName_ = std::string();
    nextSceneObject_ = {};
    ToMoudle(name, obj);
    return;
  }
  Log::b(std::string("IgnoreOP:") + (Global::ignoreOp ? "True" : "False"));
  if (!isInGame) {
    CreateFirstMoudle(Screens::Create(Global::ignoreOp ? "LoadingButtonController" : "OPController"));
    Global::ignoreOp = true;
  } else if (!created_) {
    created_ = true;
    list_.push_back({});  // a game scene entered without the login road
  }
  AfterCreateFirstModle();
  nextSceneObject_ = {};
}

Routine UIManager::MakeHearBeat() {
  for (;;) {
    co_await Seconds(kHeartbeatSeconds);
    bool ready = UiHooks::sessionReady
                     ? UiHooks::sessionReady()
                     : UserInstance::isLogin && ServerObjectView::instance() && ServerObjectView::isExit;
    if (!ready) continue;
    if (UiHooks::sendHeartbeat) {
      UiHooks::sendHeartbeat();
    } else {
      // Nobody waits for the answer: a time-out is ignored and a failure is the empty context's alone.
      ReqLogin req;
      req.SetContext(EmptyContext::GetDefault());
      req.HeartBeat({});
    }
  }
}

void UIManager::StopAllCoroutineAndNotice() {
  StopAllRoutines();
  showNoticeStart = false;
  Log::b("RollNotice end");
}

void UIManager::ShowRollNotice() {
  if (!showNoticeStart && UiHooks::rollNotice) {
    StartRoutine(UiHooks::rollNotice());
    showNoticeStart = true;
  }
  Log::b("RollNotice Started");
}

void UIManager::ShowUserSpeak() {
  if (showUserSpeakSrart || !UiHooks::rollUserSpeak) return;
  StartRoutine(UiHooks::rollUserSpeak());
  showUserSpeakSrart = true;
}

double UIManager::NowTime(const std::string& label) {
  static double mark = 0;  // real seconds of the last mark; the first call measures from the clock's zero
  if (!Log::business) return 0;
  double now = Time::realtimeSinceStartup();
  double elapsed = (now - mark) * 1000;
  Log::b(label + " costTime:" + std::to_string(elapsed));
  mark = now;
  return elapsed;
}

std::string UIManager::GetGameChannel() { return Global::publishChannel; }

bool UIManager::NotAlreadyEnterGame() {
  Ptr<BaseController> c = getCurrUIController();
  if (!c) return true;
  BaseView* v = c->GetView();
  return v && UiHooks::isLoginRoadView && UiHooks::isLoginRoadView(*v);
}

void UIManager::BackMainMenu() {
  // The channel build asks the SDK; its log-out event comes back to ChannelBackMainOK.
  if (UiHooks::channelLogout && UiHooks::channelLogout()) return;
  BackMainMenuAfter();
}

void UIManager::BackMainChannel() {
  if (UiHooks::channelLogout) UiHooks::channelLogout();
}

void UIManager::ChannelBackMainOK() {
  if (NotAlreadyEnterGame()) {
    LogoutReturn(false);
    return;
  }
  // The reply and the time-out both come back here; the first one tears the session down.
  auto done = std::make_shared<bool>(false);
  auto once = [done] {
    if (*done) return;
    *done = true;
    LogoutReturn(false);
  };
  if (UiHooks::serverLogout) {
    UiHooks::serverLogout(once);
    return;
  }
  ReqLogin req;
  req.SetContext(MakePtr<IgnoreStateContext>(Callback<>(once)));
  req.Logout(Callback<bool>([once](bool) { once(); }));
}

void UIManager::LogoutReturn(bool) {
  try {
    BackMainMenuAfter();
  } catch (const std::exception& e) {
    EngineLog::Warn(std::string("log-out: ") + e.what());
  }
}

void UIManager::BackMainMenuAfter() {
  Time::SetTimeScale(1);
  Global::ignoreOp = true;
  UiHooks::onTearDown.Raise();  // the guide overlay, chat and its history
  UserInstance::Reset();
  if (UIManager* m = instance()) m->StopAllCoroutineAndNotice();
  if (ServerObjectView* session = ServerObjectView::instance()) Destroy(session->GetNode());
  ServerListenerView::S().ConnectionServerErrorCount = 0;
  while (list_.size() > 2) {
    Ptr<BaseController> top = list_.back();
    list_.pop_back();
    if (top) top->DoDestoryImmediately();
  }
  LoadLevel(S_BeginGame);
}

void UIManager::LoadAudioSoundEffect(const std::string& audioname, bool loop) {
  Singleton::EnsureCreated().PlayBGM(audioname, loop);
}
void UIManager::LoadAudioEffectOnce(const std::string& audioname) {
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName(audioname, false, 0);
}
void UIManager::TurnDownSound() { AudioPlay::GetInstance().setSoundVolume(0.01f); }
void UIManager::TurnUpSound() { AudioPlay::GetInstance().setSoundVolume(0.5f); }
void UIManager::SetSoundMute() { AudioPlay::GetInstance().setSoundMute(); }
bool UIManager::GetPauseState() { return AudioPlay::GetInstance().getSoundPauseState(); }
bool UIManager::GetSoundMuteState() { return AudioPlay::GetInstance().GetSoundMuteState(); }
