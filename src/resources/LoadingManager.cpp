/*
 * Drives the bar of whichever loading screen is current and keeps the background picture that the
 * screens share. SetLoadingView installs a bar and its range; the move methods then write to that
 * bar, and Finish or FinishNoSetValue stops the automatic movement and hides the screen after a
 * short delay. The target value and the picture cache are static, while the bar, host and range
 * belong to the one instance. Since a new screen can take over during a wait, the delayed routines
 * compare bars before they let go of the current one.
 */
#include "resources/LoadingManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/scene/Clock.h"

LoadingManager& LoadingManager::instance() {
  static LoadingManager m;
  return m;
}

void LoadingManager::Reset() {
  instance() = LoadingManager{};
  to = 0;
  bgIndex = -1;
  lastReloadCacheTime = 0;
  cacheHandle = nullptr;
  cachedLoadingBg = nullptr;
}

void LoadingManager::SetBar(float v) {
  if (bar_) bar_->SetBarValue(v);
}

void LoadingManager::SetLoadingView(std::shared_ptr<LoadingBar> bar, Component* host, float start, float end) {
  bar_ = std::move(bar);
  host_ = Ref<Component>(host);
  SetBar(start);
  Log::b("start:" + std::to_string(start) + ",end:" + std::to_string(end));
  SubLoad(start, end);
  Log::b("LPLPLP:" + (host_ ? host_->node().name : std::string()));
}

void LoadingManager::SubLoad(float start, float end) {
  if (!bar_) return;
  SetBar(start);
  subStart = start;
  subEnd = end;
}

// Maps a share of the work onto the current range: with 0.2 to 0.6, a target of 0.5 puts the bar
// at 0.4. Targets above 1 stop at the range's end.
void LoadingManager::XMove(float target) {
  if (!bar_) return;
  SetBar(subStart + std::min(target, 1.0f) * (subEnd - subStart));
}

// Catches up with the previous target, then covers a thirtieth of the way to the new one. In a
// range of 0 to 1 with the bar at 0.1 and the old target 0.3, a target of 0.6 sets 0.3 and then
// 0.31. The target is kept even without a bar.
void LoadingManager::EasyMove(float target) {
  float old = to;
  to = subStart + (subEnd - subStart) * target;
  if (!bar_) return;
  if (old < to && old > bar_->BarValue()) SetBar(old);
  SetBar(bar_->BarValue() + (to - bar_->BarValue()) / 30);
}

void LoadingManager::SetValue(float f) {
  Log::b("SetValue:" + std::to_string(f));
  SetBar(f);
}

void LoadingManager::StartStepMove(float target, int totalCount) {
  float old = to;
  to = target;
  Log::b("oldTO:" + std::to_string(old) + " newto:" + std::to_string(target) + " total:" + std::to_string(totalCount));
  if (bar_ && old < target) SetBar(old);
}

void LoadingManager::StepMove() {
  if (bar_) SetBar(bar_->BarValue() + perAdd);
}

// Moves the bar on the 15th pass and every 16th after that, by a fiftieth of what is left: from
// 0.4 towards 0.9 it goes to 0.41. The loop has no end of its own; stopping auto_ ends it.
Routine LoadingManager::Creep() {
  LoadingManager& m = instance();
  m.SetBar(m.subStart);
  int counter = 1;
  co_await FixedStep();
  while (true) {
    if (counter < 15) {
      counter++;
    } else {
      counter = 0;
      if (m.bar_ && to > m.bar_->BarValue()) m.SetBar(m.bar_->BarValue() + (to - m.bar_->BarValue()) / 50);
    }
    co_await FixedStep();
  }
}

void LoadingManager::StartLoading() {
  if (!host_) return;
  // The earlier creep is stopped first, or two of them would move the same bar.
  auto_.Stop();
  auto_ = host_->StartRoutine(Creep());
}

void LoadingManager::StopMove() { auto_.Stop(); }

// Holds the full bar for 0.3 s before Finish, whose hiding waits another 0.3 s.
Routine LoadingManager::FinishLoading(Component* mb) {
  Log::b("FinishLoading");
  if (const std::shared_ptr<LoadingBar> bar = bar_) {
    SetBar(1);
    co_await Seconds(0.3f);
    // The screen went meanwhile and another one took the manager: this finish was not for that one.
    if (instance().bar_ != bar) co_return;
  }
  Finish(mb);
}

void LoadingManager::StartHiding(Component* mb) {
  if (!bar_) return;
  // Without a component to run on, the persistent object hosts the routine.
  if (mb)
    mb->StartRoutine(Hide(bar_));
  else
    PersistInstance::Instance().StartRoutine(Hide(bar_));
}

void LoadingManager::Finish(Component* mb) {
  Log::b("Finish");
  StopMove();
  SetBar(1);
  StartHiding(mb);
}

void LoadingManager::FinishNoSetValue(Component* mb) {
  Log::b("Finish");
  StopMove();
  StartHiding(mb);
}

// Hides the screen whose bar it was given; a screen that has taken the manager since keeps it.
Routine LoadingManager::Hide(std::shared_ptr<LoadingBar> bar) {
  co_await Seconds(0.3f);
  // The manager lets go only of this bar, while the parameter keeps the bar alive until it is
  // hidden.
  if (instance().bar_ == bar) instance().bar_ = nullptr;
  if (bar) bar->HideLoading();
}

void LoadingManager::ChangeNextIndex() {
  // A negative index means that no picture is chosen yet; one already chosen is kept.
  if (bgIndex < 0) bgIndex = Random::Range(0, totalPage);
}

// Calls the action at once when the picture is in memory, otherwise when the load completes. A
// load without a result never calls it, and an empty action just fills the cache.
void LoadingManager::LoadCache(GameTool::AfterLoad action, bool forceReload) {
  ChangeNextIndex();
  if (!forceReload && cacheHandle && !cacheHandle->isReleased && cacheHandle->Result()) {
    if (action) action(cachedLoadingBg);
    return;
  }
  AssetHandle handle =
      GameTool::LoadAsset("Res/bundle/BigBackground/loading" + std::to_string(bgIndex) + ".png", "Texture2D");
  handle.OnCompleted([action](const AssetHandle& h) {
    if (!h.Result()) return;
    cachedLoadingBg = h.Result();
    if (action) action(cachedLoadingBg);
  });
  cacheHandle = RemoteAddressableManager::RemoteHandle::Create("loading", handle);
}

void LoadingManager::SetLoadingBg(GameTool::AfterLoad show) {
  // Until LoadCache or ChangeBackground has chosen a picture, show is not called at all.
  if (bgIndex < 0) return;
  if (cachedLoadingBg) {
    show(cachedLoadingBg);
    return;
  }
  LoadCache(std::move(show), false);
}

Routine LoadingManager::ChangeBackground() {
  co_await Seconds(5);
  // Wraps to 0 after the last page; an unset index of -1 also becomes 0.
  bgIndex = (bgIndex + 1) % totalPage;
  // The old picture goes from memory with its handle; until the next one arrives the screens keep their own.
  if (cacheHandle && !cacheHandle->isReleased && cacheHandle->Result()) {
    cacheHandle->ReleaseNotRemove();
    cachedLoadingBg = nullptr;
  }
  LoadCache({}, true);
  lastReloadCacheTime = Time::time();
}

void LoadingManager::ReloadCache() {
  // The time is stamped when a change has been made, so over 120 s must pass before the next.
  if (Time::time() - lastReloadCacheTime > 120) PersistInstance::Instance().StartRoutine(ChangeBackground());
}
