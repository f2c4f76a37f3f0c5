// The landing loading screen: a full-screen picture with a progress bar that covers a scene change or a long
// load. The loading manager moves its bar inside the range [subStart, subEnd]; whoever finishes the work calls
// the manager's FinishLoading, which fills the bar, hides the stack below and runs `AfterComplete`. The screen
// may open the screen behind it (`nextModule`) as soon as its own view shows.
//
//   auto loading = MakePtr<LandLoadingController>();
//   loading->startLoading = [](LandLoadingView& v) { ... build the tables, then FinishLoading ... };
//   loading->nextModule = MakePtr<MainGameController>();
//   UIManager::NextMoudle(loading);
#pragma once
#include <functional>

#include "engine/scene/Callback.h"
#include "ui/BaseController.h"

class LandLoadingView;
class Label;
class LoadingPanel;

class LandLoadingController : public EasyBaseController<LandLoadingView> {
 public:
  static constexpr const char* kTemplate = "LandLoading/Prefab_LandLoading";
  LandLoadingController();

  float startProgress = 0;
  float subStart = 0, subEnd = 1;
  Callback<> onComplete;
  std::function<void(LandLoadingView&)> startLoading;
  // The asynchronous mode's work, started on the view once it shows.
  std::function<Routine(Ref<LandLoadingView>)> asyncLoadingStart;
  bool autoFinish = true;
  bool asyncLoading = false;
  bool isVersion = false;
  // `startLoading`'s work ends with the view's LoadFileFinish. Cut off by a screen opened over this one before
  // that end was told, it starts again (or its end is told again) when this view shows again.
  bool resumesWork = false;
  Ptr<BaseController> nextModule;
  Callback<> AfterComplete;
};

class LandLoadingView : public EasyBaseView<LandLoadingController> {
 public:
  static constexpr const char* kPanel = "Loading/Prefab_LoadingPanel";
  static constexpr const char* kVersionPanel = "Loading/Prefab_LoadingVersion";
  static constexpr float kPanelZ = -2000;

  LandLoadingView() { effect = AppearEffect{AppearType::NONE}; }

  Ref<Node> loadingPanel;
  std::function<void(LandLoadingView&)> startLoading;
  bool autoFinish = true;
  Callback<> onComplete;
  bool isAutoMoving = false;

  float LoadingBarValue() const;
  void SetLoadingBarValue(float v);
  void StartAutoMove(Routine ie);
  // The tables are built: `onComplete` runs at the end of this frame.
  void LoadFileFinish();
  void LoadingAsyncFinish();
  // The loading manager's last step: the stack below hides, this view goes, the controller's AfterComplete runs.
  void HideLoading();

 protected:
  void InitView() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Where a resumable work stands: the view's routines stop while it is hidden, so hiding it before DONE cuts it.
  enum class Work { NONE, RUNNING, LOADED, DONE };
  static Routine CompleteAtFrameEnd(Ref<LandLoadingView> view);
  void TakePanel();
  void TakeManager();
  void Resume();
  Work work_ = Work::NONE;
  bool cut_ = false;
  float loadingBarValue_ = 1;
  Ref<LoadingPanel> panel_;
};

// One transition of `NextModuleLoading`: builds the screen two frames later and fades the transition mask of
// the scene off it.
class UIMaskFlowScirpt : public Component {
 public:
  static constexpr float kFadeSeconds = 1;
  Ptr<BaseController> controller;
  Ref<Node> goUIMask;
  void Begin(Ptr<BaseController> c);

 private:
  void Build();
  void MaskOn();
  void Finished();
};
