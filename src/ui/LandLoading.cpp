/*
 * Covers scene changes and long loads with a full-screen picture and bar, and holds the screen
 * stack's roads that lead through it. A road fills in a landing controller and opens it; its view
 * copies the callbacks, takes a panel and hands its bar to the shared loading manager before the
 * work starts. The work reports its end through LoadFileFinish or LoadingAsyncFinish, and
 * HideLoading later removes the view and runs AfterComplete. A resumable view that was covered
 * midway takes the manager back when it shows again. Screens pushed by NextModuleLoading are built
 * by a small component that fades the transition mask off them.
 */
#include "ui/LandLoading.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/host/Paths.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "resources/ABHelper.h"
#include "resources/AssetLoading.h"
#include "resources/LoadingManager.h"
#include "resources/LoadingPanel.h"
#include "resources/RemoteAddressableManager.h"
#include "ui/AppearEffect.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

// The loading manager drives the bar of the view it was given, through this.
class LandLoadingBar : public LoadingBar {
 public:
  explicit LandLoadingBar(LandLoadingView& v) : view_(&v) {}
  // The manager may outlive the view, so each call tests the reference first: once the view is
  // gone the bar reads 0, writes do nothing and Live turns false.
  float BarValue() const override { return view_ ? view_->LoadingBarValue() : 0; }
  void SetBarValue(float value) override {
    if (view_) view_->SetLoadingBarValue(value);
  }
  void HideLoading() override {
    if (view_) view_->HideLoading();
  }
  bool Live() const override { return static_cast<bool>(view_); }

 private:
  Ref<LandLoadingView> view_;
};

bool IsLandLoading(const Ptr<BaseController>& c) { return c && dynamic_cast<LandLoadingController*>(c.get()); }

constexpr const char* kHall = "MainGameController";

bool HallOnStack() {
  const auto& list = UIManager::UIList();
  return std::any_of(list.begin(), list.end(), [](const Ptr<BaseController>& c) { return c && c->name == kHall; });
}

// Back to the hall only within a session (the login screen otherwise): the one on the stack, else a new one.
void HomeAfterFailedScene(const std::string& failed) {
  // When the hall's own scene is the one that failed, loading it again could fail the same way
  // without end, so that case goes straight to the main menu road.
  if (failed != UIManager::S_Main && UIManager::BackToHallScene()) return;
  UIManager::BackMainMenuAfter();
}

// Handles of ended battles, kept loaded while the second-level cache is enabled; ReleaseBattleRes
// adds to them and empties them.
std::vector<AssetHandle> unreleasedBattleHandles_;

}  // namespace

LandLoadingController::LandLoadingController()
    : EasyBaseController("LandLoadingController", {.path = kTemplate, .noStaticTop = true}) {}

// ---- the view --------------------------------------------------------------------------------------------------

void LandLoadingView::InitView() {
  LandLoadingController* c = GetController();
  if (!c) return;
  UIManager::NowTime("LandLoadingView.InitView start");
  onComplete = c->onComplete;
  startLoading = c->startLoading;
  autoFinish = c->autoFinish;
  TakePanel();
  UIManager::NowTime("LandLoadingView.InitView panel");
  TakeManager();
  // Raised because the manager now moves the bar: StartAutoMove drops the routine it is given
  // while this flag is set.
  isAutoMoving = true;
  // The asynchronous mode leaves here, so startLoading is not called and nextModule is not opened
  // yet; LoadingAsyncFinish opens it when the work reports its end.
  if (c->asyncLoading) {
    if (c->asyncLoadingStart) StartRoutine(c->asyncLoadingStart(Ref<LandLoadingView>(this)));
    UIManager::NowTime("LandLoadingView.InitView async");
    return;
  }
  if (startLoading) {
    // Set before the call because startLoading may finish at once: LoadFileFinish moves only
    // RUNNING to LOADED, and a later RUNNING would hide that the work had ended.
    if (c->resumesWork) work_ = Work::RUNNING;
    startLoading(*this);
  }
  UIManager::NowTime("LandLoadingView.InitView startLoading");
  if (c->nextModule) UIManager::NextModuleLoading(c->nextModule);
}

void LandLoadingView::TakeManager() {
  LandLoadingController* c = GetController();
  if (!c) return;
  LoadingManager& lm = LoadingManager::instance();
  lm.SetLoadingView(std::make_shared<LandLoadingBar>(*this), this, c->subStart, c->subEnd);
  lm.StartLoading();
}

void LandLoadingView::OnDisable() {
  // Work that is not resumable stays at NONE and finished work stands at DONE, so hiding the view
  // in either state leaves nothing to resume.
  if (work_ == Work::RUNNING || work_ == Work::LOADED) cut_ = true;
}

void LandLoadingView::OnEnable() {
  // Reading the flag also clears it, so one cut leads to one resume. On the first show it is still
  // false and InitView alone starts the work.
  if (!std::exchange(cut_, false)) return;
  EngineLog::Info("landing loading shown again with its work cut off: resumed");
  Resume();
}

// The screen that covered this one took the loading manager and stopped this view's routines: the manager comes
// back to this view, and the work that had not ended starts again (the tables' steps keep what they built), or only
// its end is told again.
void LandLoadingView::Resume() {
  const float shown = LoadingBarValue();
  TakeManager();
  SetLoadingBarValue(shown);  // the bar goes on from where it stood
  if (work_ == Work::LOADED) {
    StartRoutine(CompleteAtFrameEnd(Ref<LandLoadingView>(this)));
    return;
  }
  // Still RUNNING, so the work runs again from its beginning; a controller that sets resumesWork
  // needs a startLoading that can be called twice.
  if (startLoading) startLoading(*this);
}

void LandLoadingView::TakePanel() {
  LandLoadingController* c = GetController();
  loadingPanel = UIManager::ShowPanel(c->isVersion ? kVersionPanel : kPanel, &node());
  if (!loadingPanel) {
    EngineLog::Warn("LandLoadingView: no loading panel");
    return;
  }
  Vec3 p = loadingPanel->localPosition();
  loadingPanel->SetLocalPosition({p.x, p.y, kPanelZ});
  // The panel is off while its bar gets the start value, so a screen that begins at 0.4 does not
  // first show the bar at the template's own value.
  loadingPanel->SetActive(false);
  panel_ = Ref<LoadingPanel>(loadingPanel->GetComponent<LoadingPanel>());
  if (!panel_) EngineLog::Warn("LandLoadingView: the loading panel has no bar");
  SetLoadingBarValue(c->subStart);
  loadingPanel->SetActive(true);
  Ref<Picture> bg(panel_ ? panel_->loadingBgPicture() : nullptr);
  if (bg && !bg->picture()) {
    // The built-in evening picture stands until the remote background is known.
    std::string folder = Paths::Join(Paths::BuiltinFolder(), "builtin");
    if (!std::filesystem::exists(folder)) folder = Paths::BuiltinFolder();
    // It decodes while the screen builds; the first frame drawn waits for what is left of that.
    if (Ptr<Texture> t = Texture::LoadInBackground(Paths::Join(folder, "UI/loading.png"))) bg->SetTexture(t);
  }
  // The remote picture can arrive after this screen has gone, so the callback holds a reference
  // and tests it. A picture that can't be read, or is at most one pixel wide, leaves the built-in
  // one standing.
  if (bg)
    LoadingManager::SetLoadingBg([bg](GameTool::Loaded tex) {
      int width = 0, height = 0;
      if (!bg || !GameTool::PicturePixels(tex, width, height) || width <= 1) return;
      if (Ptr<Texture> t = GameTool::PictureTexture(tex, tex->key)) bg->SetTexture(t);
    });
}

void LandLoadingView::SetLoadingBarValue(float v) {
  if (panel_) panel_->SetBarValue(v);
  // The value is kept here too, so that LoadingBarValue still has an answer when the panel or its
  // bar could not be made.
  loadingBarValue_ = v;
}

float LandLoadingView::LoadingBarValue() const { return panel_ ? panel_->BarValue() : loadingBarValue_; }

void LandLoadingView::StartAutoMove(Routine ie) {
  if (!isAutoMoving) StartRoutine(std::move(ie));
  isAutoMoving = true;
}

void LandLoadingView::LoadFileFinish() {
  // From here until the end of the frame only the completion is outstanding: if the view is hidden
  // in between, Resume repeats CompleteAtFrameEnd and not the loading itself.
  if (work_ == Work::RUNNING) work_ = Work::LOADED;
  StartRoutine(CompleteAtFrameEnd(Ref<LandLoadingView>(this)));
}

Routine LandLoadingView::CompleteAtFrameEnd(Ref<LandLoadingView> view) {
  co_await EndOfFrame();
  if (!view) co_return;
  // DONE is set before the callback because onComplete may open a screen that hides this view;
  // OnDisable would otherwise take that for a cut and the completion would be told twice.
  if (view->work_ == Work::LOADED) view->work_ = Work::DONE;
  if (view->onComplete) view->onComplete();
}

void LandLoadingView::LoadingAsyncFinish() {
  LandLoadingController* c = GetController();
  Log::b("netxModule" + std::string(c && c->nextModule ? c->nextModule->name : ""));
  // The next screen is pushed before onComplete runs, so the callback already finds it on the
  // stack. With autoFinish off, whoever set up the loading has to call FinishLoading.
  if (c && c->nextModule) UIManager::NextModuleLoading(c->nextModule);
  if (onComplete) {
    Log::b("onComplete");
    onComplete();
  }
  if (autoFinish) StartRoutine(LoadingManager::instance().FinishLoading(this));
}

void LandLoadingView::HideLoading() {
  for (const Ptr<BaseController>& c : UIManager::UIList())
    if (IsLandLoading(c)) {
      UIManager::HideBeforeAll(c.get());
      break;
    }
  // The controller is held and its callback copied before the node is destroyed, since both are
  // reached through the view. The callback runs last, so it may open another screen without this
  // one in the way.
  Ptr<BaseController> keep = controllerPtr();
  auto* c = dynamic_cast<LandLoadingController*>(keep.get());
  Callback<> after = c ? c->AfterComplete : Callback<>();
  // The screen has done its work: its controller stays on the stack without a view.
  node().SetActive(false);
  Destroy(GetNode());
  if (after) after();
}

// ---- the transition of NextModuleLoading ------------------------------------------------------------------------

void UIMaskFlowScirpt::Begin(Ptr<BaseController> c) {
  controller = std::move(c);
  // Build waits for the next frame, then BeforDoinit gets MaskOn as its callback. MaskOn starts
  // the fade and Finished removes mask and component; a path that can't go on destroys the
  // component early.
  node().AddComponent<NextFrameEvent>().InitView({this, &UIMaskFlowScirpt::Build});
}

void UIMaskFlowScirpt::Build() {
  if (!controller) {
    Destroy(this);
    return;
  }
  controller->BeforDoinit({this, &UIMaskFlowScirpt::MaskOn});
}

void UIMaskFlowScirpt::MaskOn() {
  UIManager* m = UIManager::instance();
  if (!goUIMask && (!m || m->maskPath.empty())) {
    EngineLog::Info("没有设置过渡蒙版路径");
    Destroy(this);
    return;
  }
  // A mask set beforehand is used as it is. Otherwise m is not null here, because the test above
  // has returned when there was no manager or no path.
  if (!goUIMask) goUIMask = UIManager::ShowPanel(m->maskPath);
  if (!goUIMask) {
    Destroy(this);
    return;
  }
  // Last among its siblings, the mask is drawn over the screen just built; it then fades to 0 and
  // uncovers it.
  goUIMask->SetAsLastSibling();
  Panel& fade = goUIMask->GetOrAddComponent<Panel>();
  Tweens::Fade(fade, 0, kFadeSeconds).OnComplete({this, &UIMaskFlowScirpt::Finished});
}

void UIMaskFlowScirpt::Finished() {
  if (goUIMask) Destroy(goUIMask);
  Destroy(this);
}

// ---- the stack's loading roads ----------------------------------------------------------------------------------

void UIManager::TurnNextMoudleWithLoading(Ptr<BaseController> next, const BaseModel& obj, float subStart, float subEnd,
                                          Callback<> afterComplete) {
  if (!next) return;
  Ptr<LandLoadingController> loading;
  // A landing screen passed as next is used directly, not wrapped in a second one. It keeps its
  // own AfterComplete, and the afterComplete argument applies only to the wrapped case.
  if (IsLandLoading(next)) {
    loading = Ptr<LandLoadingController>(std::static_pointer_cast<LandLoadingController>(next.shared()));
  } else {
    loading = MakePtr<LandLoadingController>();
    loading->nextModule = next;
    loading->AfterComplete = std::move(afterComplete);
    Log::b("-----TurnNextMoudle---" + next->name);
  }
  loading->subStart = subStart;
  loading->subEnd = subEnd;
  TurnNextMoudle(loading, obj);
}

Ptr<BaseController> UIManager::NextModuleLoading(Ptr<BaseController> next) {
  // A null next pushes nothing, and the transition then runs for the screen that is already
  // current.
  if (next) Push(next);
  Ptr<BaseController> current = getCurrUIController();
  Ref<Node> go = getGameObject();
  if (current && go) go->AddComponent<UIMaskFlowScirpt>().Begin(current);
  // Passing true clears only the asset helper; the views lower on the stack stay.
  if (UiHooks::currentScene != S_Main && UiHooks::currentScene != S_BeginScene) ClearAsset(true);
  return next;
}

void UIManager::ClearAsset(bool isBack) {
  if (!isBack) {
    auto& list = UIList();
    // Starts below the top screen, so the current view survives. The size is cast to int first: an
    // empty list gives -2 and the loop is skipped, where unsigned arithmetic would wrap round.
    for (int i = int(list.size()) - 2; i >= 0; --i)
      if (list[i] && list[i]->GetView()) list[i]->DoDestoryImmediately();
  }
  ABHelper::Clear();
}

namespace {

struct CrossLoad {
  std::function<void(Ptr<LandLoadingController>)> action;
  std::string scene;
  float subMid = 0;
};

Routine CrossSceneSecondHalf(Ref<LandLoadingView> view, CrossLoad load) {
  co_await EndOfFrame();
  auto second = MakePtr<LandLoadingController>();
  second->autoFinish = false;
  // The action sets up the second screen before it opens, because its view copies the callbacks in
  // InitView. The screen is opened before LoadLevel so that it covers the scene change.
  if (load.action) load.action(second);
  UIManager::NowTime("UIMainGameView.DollHouseLoad ");
  UIManager::TurnNextMoudleWithLoading(second, {}, load.subMid, 1, {});
  UIManager::LoadLevel(load.scene);
  UIManager::NowTime("UIMainGameView.DollHouseLoadOver ");
}

}  // namespace

void UIManager::CrossScenceLoading(std::function<void(Ptr<LandLoadingController>)> action, const std::string& scene,
                                   float subMid) {
  auto first = MakePtr<LandLoadingController>();
  first->asyncLoading = true;
  first->subStart = 0;
  first->subEnd = subMid;
  // Copied into the closure and on into the routine, which goes on after this call has returned.
  // With subMid 0.4 the first screen's bar runs from 0 to 0.4 and the second's from 0.4 to 1.
  CrossLoad load{std::move(action), scene, subMid};
  first->asyncLoadingStart = [load](Ref<LandLoadingView> view) { return CrossSceneSecondHalf(view, load); };
  NowTime("Start1");
  Log::b("fixedTime:" + std::to_string(Time::fixedTime()));
  NextMoudle(first);
}

void UIManager::BackViewWithLoading(Ptr<BaseController> controller) {
  if (!controller) return;
  // A screen of that name still on the stack is returned to; otherwise the given controller is
  // opened from a new landing screen.
  if (BackViewWithLoading(controller->name)) {
    Log::b("Find last view ");
    return;
  }
  auto loading = MakePtr<LandLoadingController>();
  loading->startLoading = [controller](LandLoadingView&) { NextModuleLoading(controller); };
  NextMoudle(loading);
  Log::b("Renew view ");
}

bool UIManager::BackToHallScene() {
  // False means nothing was started: no session, or no hall screen could be created. The caller
  // then has to find another way home.
  if (!UserInstance::isLogin) return false;
  if (HallOnStack()) {
    UILoading::Show(UILoading::REQUESTING);
    TurnBackScene(kHall);
    LoadLevel(S_Main);
    return true;
  }
  Ptr<BaseController> hall = Screens::Create(kHall);
  if (!hall) return false;
  TurnNextMoudleWithLoading(hall, {}, 0, 1, {});
  LoadLevel(S_Main);
  return true;
}

void UIManager::SceneNotLoaded(const std::string& scene) {
  EngineLog::Warn("scene " + scene + " did not load: back to the hall");
  MsgToastController::Show(kSceneNotLoadedTip);
  // The scene name is captured by value, since the reference passed in may be gone when the delay
  // ends.
  PersistInstance::Instance().DelayExecute(kSceneNotLoadedTipSeconds, [scene] { HomeAfterFailedScene(scene); });
}

std::vector<AssetHandle>& UIManager::unRealesedHandleCaches() { return unreleasedBattleHandles_; }

void UIManager::ReleaseBattleRes() {
  if (UiHooks::clearBattleFxs) UiHooks::clearBattleFxs();
  std::optional<std::vector<AssetHandle>> last;
  if (UiHooks::takeBattlePreload) last = UiHooks::takeBattlePreload();
  if (last) {
    auto& kept = unreleasedBattleHandles_;
    if (RemoteAddressableManager::Current.CACHE_L2_ENABLED) {
      kept.insert(kept.end(), last->begin(), last->end());
      // The limit counts handles, and passing it releases the whole store, the battle just ended
      // included. With a limit of 100, 90 kept and 20 new make 110 and all are released; exactly
      // 100 would stay.
      if (int(kept.size()) > RemoteAddressableManager::Current.CACHE_BATTLE_MAX) {
        for (const AssetHandle& h : kept)
          if (h.IsValid()) h.Release();
        kept.clear();
        Log::b("Clear battle Mem");
      }
    } else {
      for (const AssetHandle& h : *last)
        if (h.IsValid()) h.Release();
    }
  }
  if (UiHooks::releaseBattleScene) UiHooks::releaseBattleScene();
}
