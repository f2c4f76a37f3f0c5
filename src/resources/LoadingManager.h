// The one mover of the loading screens' progress bar. A loading screen registers its bar; every loader declares
// the part of the bar that its work covers (SubLoad) and moves inside it; between reports the bar creeps on its
// own toward the last target; finishing fills the bar and hides the screen. Setting a sub-range or a move puts
// the bar where it says, also below where it was: the bar may move backwards.
//
// It also picks the remote background of the loading screens, one of 8, and changes it from time to time.
#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "resources/AssetLoading.h"
#include "resources/RemoteAddressableManager.h"

// What a loading screen offers the manager: its bar and how to close it.
class LoadingBar {
 public:
  virtual ~LoadingBar() = default;
  virtual float BarValue() const = 0;
  virtual void SetBarValue(float value) = 0;
  // Hides the loading screen and those below it in the screen stack.
  virtual void HideLoading() {}
  // False once the loading screen is gone without being hidden through the manager (closed with the others).
  virtual bool Live() const { return true; }
};

class LoadingManager {
 public:
  static LoadingManager& instance();

  // The loading screen's bar; `host` runs the creep. The bar starts at the screen's own range.
  void SetLoadingView(std::shared_ptr<LoadingBar> bar, Component* host, float subStart, float subEnd);
  bool HasPanel() const { return bar_ && bar_->Live(); }
  void StartLoading();
  void StopMove();
  void SubLoad(float start, float end);
  void XMove(float to);
  void EasyMove(float to = 0.98f);
  void SetValue(float f);
  void StartStepMove(float to, int totalCount);
  void StepMove();
  // Fills the bar, waits 0.3 s and hides the screen; the caller runs it.
  Routine FinishLoading(Component* mb);
  void Finish(Component* mb);
  void FinishNoSetValue(Component* mb);

  float subStart = 0, subEnd = 1, perAdd = 0;
  static inline float to = 0;

  // Backgrounds "Res/bundle/BigBackground/loading" + index + ".png", index 0 to 7.
  static constexpr int totalPage = 8;
  static inline int bgIndex = -1;
  static inline float lastReloadCacheTime = 0;
  static inline RemoteAddressableManager::Entry cacheHandle;
  static inline GameTool::Loaded cachedLoadingBg;
  static void ChangeNextIndex();
  static void LoadCache(GameTool::AfterLoad action, bool forceReload);
  // Shows the current background through `show`, loading it first when needed; nothing before one is chosen.
  static void SetLoadingBg(GameTool::AfterLoad show);
  static void ReloadCache();

  // Forgets everything (tests).
  static void Reset();

 private:
  void SetBar(float v);
  void StartHiding(Component* mb);
  static Routine Creep();
  static Routine Hide(std::shared_ptr<LoadingBar> bar);
  static Routine ChangeBackground();

  std::shared_ptr<LoadingBar> bar_;
  Ref<Component> host_;
  RoutineHandle auto_;
};
