/*
 * Carries the start-up from the choice of a content address to the end of the resource update
 * through a chain of routines. SetAddress starts DoUpdateAddressadble, which fills _updateKeys and
 * then either ends the update or asks for StartDownLoad, whose routine fetches those keys.
 * m_HotState records the step reached, so TryAgin, called from the failure prompt and from Update
 * when the network returns, knows where to resume. step_ and IDownLoad tell whether a routine is
 * still running, and EnterGame sets ended_, after which TryAgin and StartDownLoad do nothing.
 */
#include "resources/GameStartUpdater.h"

#include <algorithm>

#include "config/StartPrompts.h"
#include "config/StartupLoading.h"
#include "core/Formats.h"
#include "core/PersistInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "resources/Addressables.h"
#include "resources/LoadingManager.h"

namespace {

constexpr float kDownloadPoll = 0.5f;
constexpr float kCreepCeiling = 0.9f;

// The table is indexed by the enum's value, so its order must follow HotState from None at 0 to
// StopDownload at 5.
const char* StateName(GameStartUpdater::HotState s) {
  static const char* names[] = {"None", "Version", "Hash", "Json", "Download", "StopDownload"};
  return names[static_cast<int>(s)];
}

bool Offline() { return Device::GetReachability() == Device::Reachability::None; }

}  // namespace

std::function<void()> GameStartUpdater::Add() {
  Ref<GameStartUpdater> updater = &PersistInstance::Instance().node().AddComponent<GameStartUpdater>();
  // The updater may already be gone when the hook is called; the Ref then tests false and nothing
  // is destroyed twice.
  return [updater] {
    if (updater) Destroy(updater);
  };
}

void GameStartUpdater::Awake() {
  // Without this first reading, a device that is online would look like a change from None, and
  // the first Update would announce a reconnect.
  LastNet = Device::GetReachability();
  Instance = this;
}

void GameStartUpdater::Start() {
  if (Hot)
    SetAddress();
  else
    EnterGame(false);
}

// Removed before the end (a logout mid-update): the loading screen of the download goes with it.
void GameStartUpdater::OnDestroy() {
  download_.Release();
  if (auto close = std::exchange(llc_, nullptr)) close();
}

void GameStartUpdater::ShowInfo(const std::string& text) {
  if (HotUpdateLink::serverTip.showLoadingInfo) HotUpdateLink::serverTip.showLoadingInfo(text);
}

// One prompt of the updater at a time: one asked while another is open is not shown, and its action is the one
// that stays.
void GameStartUpdater::Ask(const std::string& text, void (GameStartUpdater::*action)()) {
  if (prompting_) return;
  prompting_ = true;
  Ref<GameStartUpdater> self = this;
  StartPrompts::Ask(text, [self, action] {
    if (!self) return;
    // Cleared before the action runs, so that the action can raise a prompt of its own.
    self->prompting_ = false;
    (self.get()->*action)();
  });
}

void GameStartUpdater::ShowFailure() { Ask(kFailText, &GameStartUpdater::TryAgin); }

void GameStartUpdater::SetAddress() {
  m_HotState = HotState::Version;
  // Leaving the state at Version makes TryAgin come back to this method once the network returns.
  if (Offline()) {
    if (DisconnectNet) DisconnectNet();
    return;
  }
  const CDNAddress& address = ContentAddress::Chosen();
  // An empty hash means there is no remote content to compare with, so the update ends here
  // without a prompt.
  if (address.hash.empty()) {
    EngineLog::Info("服务器跳过更新 - 无需下载");
    return EnterGame(false);
  }
  AddressablesExt::SetCustomAddress(address.url, address.hash);
  step_ = StartRoutine(DoUpdateAddressadble(this));
}

// Gives the bar some movement while the real percent stands still. At 0.5 shown and 0.3 real, a
// frame of 0.03 s with a roll of 5 adds 0.03 / 30 * 5 = 0.005 and gives 0.505. Creeping stops at
// 0.9, and a real percent above the shown one is taken over at once.
float GameStartUpdater::IteratorProgress(const AssetHandle& handle, float curPercent) {
  if (curPercent >= handle.PercentComplete()) {
    float next = curPercent + Time::deltaTime() / 30 * static_cast<float>(Random::Range(0, 10));
    return std::clamp(next, 0.0f, kCreepCeiling);
  }
  return handle.PercentComplete();
}

std::string GameStartUpdater::PercentText(float progress) {
  // The cast cuts the fraction off, so 0.505 reads "50%", and "100%" needs a full 1.
  return std::to_string(static_cast<int>(progress * 100)) + "%";
}

Routine GameStartUpdater::DoUpdateAddressadble(Ref<GameStartUpdater> self) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  self->m_HotState = HotState::Hash;
  if (Offline()) {
    if (self->DisconnectNet) self->DisconnectNet();
    co_return;
  }
  EngineLog::Info(AddressablePath::RemoteLoadPath);
  co_await Assets::Initialize();
  co_await EndOfFrame();
  float p = 0;
  AssetHandle check = Assets::CheckForCatalogUpdates();
  while (!check.IsDone()) {
    p = IteratorProgress(check, p);
    self->ShowInfo("正在获取更新信息 " + PercentText(p));
    co_await EndOfFrame();
  }
  if (!check.Succeeded()) {
    // The text is copied out first because the handle is released before the routine ends.
    std::string error = check.Error();
    if (self->VerionCheckError) self->VerionCheckError(error);
    EngineLog::Error("版本检测失败:" + error);
    check.Release();
    self->ShowFailure();
    co_return;
  }
  std::vector<std::string> changed = check.Texts();
  // Changed catalogs narrow the keys to the ones they list. With no change every known key is
  // sized, which still finds files that an earlier, broken-off download left missing.
  if (!changed.empty()) {
    self->m_HotState = HotState::Json;
    AssetHandle update = Assets::UpdateCatalogs(changed);
    p = 0;
    while (!update.IsDone()) {
      p = IteratorProgress(update, p);
      self->ShowInfo("正在比对更新文件 " + PercentText(p));
      co_await EndOfFrame();
    }
    if (!update.Succeeded()) {
      std::string error = update.Error();
      EngineLog::Error("版本更新失败:" + error);
      if (self->VerionUpdateError) self->VerionUpdateError(error);
      check.Release();
      update.Release();
      self->ShowFailure();
      co_return;
    }
    for (const std::string& id : update.Texts())
      for (std::string& key : Assets::Keys(id)) self->_updateKeys.push_back(std::move(key));
    check.Release();
    update.Release();
  } else {
    check.Release();
    for (std::string& key : Assets::Keys()) self->_updateKeys.push_back(std::move(key));
  }
  // Set once the catalogs are current, before the size is known, so it does not mean that the
  // files are on the device.
  HotUpdateLink::contentReady = true;
  int64_t size = 0;
  if (!self->_updateKeys.empty()) {
    self->ShowInfo("正在获取更新信息");
    AssetHandle sizing = Assets::GetDownloadSize(self->_updateKeys);
    p = 0;
    while (!sizing.IsDone()) {
      p = IteratorProgress(sizing, p);
      self->ShowInfo("初始化更新列表 " + PercentText(p));
      co_await EndOfFrame();
    }
    co_await NextFrame();
    if (!sizing.Succeeded()) {
      EngineLog::Error("版本检测失败:" + sizing.Error());
      sizing.Release();
      self->ShowFailure();
      co_return;
    }
    size = sizing.Size();
    EngineLog::Info("热更资源总大小:" + GameTool::GetDisplaySize(size));
    self->DownloadPercent = [](float v) { LoadingManager::instance().SetValue(v); };
    sizing.Release();
  }
  // The size is also 0 when there were no keys to measure; both cases end the update without a
  // download.
  if (size < 1) {
    EngineLog::Info("没有检测到更新 - 无需下载");
    co_return self->EnterGame(false);
  }
  if (self->ResourceSize) self->ResourceSize(size);
  self->Ask("需要下载" + GameTool::GetDisplaySize(size) + "的资源更新才能进入游戏", &GameStartUpdater::StartDownLoad);
}

// Entered from the size prompt and again from TryAgin after a stop. A loading screen that is still
// open is kept, so a resumed download goes on in it.
void GameStartUpdater::StartDownLoad() {
  if (ended_ || IDownLoad.IsRunning()) return;
  if (!llc_ && HotUpdateScreens::openLoading) llc_ = HotUpdateScreens::openLoading();
  IDownLoad = StartRoutine(DownLoad(this));
}

Routine GameStartUpdater::DownLoad(Ref<GameStartUpdater> self) {
  while (true) {
    self->m_HotState = HotState::Download;
    // Ending the routine here leaves the state at Download with nothing running, which is what
    // lets TryAgin start it again on reconnect.
    if (Offline()) {
      if (self->DisconnectNet) self->DisconnectNet();
      co_return;
    }
    EngineLog::Info("DownloadDependenciesAsync");
    self->download_ = Assets::DownloadDependencies(self->_updateKeys);
    EngineLog::Info("Check Handle");
    while (!self->download_.IsDone()) {
      if (self->DownloadPercent) self->DownloadPercent(self->download_.PercentComplete());
      co_await Seconds(kDownloadPoll);
    }
    co_await NextFrame();
    bool ok = self->download_.Succeeded();
    EngineLog::Info(std::string("Check Handle status = ") + (ok ? "Succeeded" : "Failed"));
    // Released on success and failure alike, since the next pass puts a new handle into download_;
    // the result was read into ok beforehand.
    self->download_.Release();
    if (ok) co_return self->EnterGame(true);
    EngineLog::Error("下载失败 - 重新尝试下载");
    co_await Seconds(kRetryPause);
  }
}

Routine GameStartUpdater::DownLoadFake(Ref<GameStartUpdater> self) {
  float f = 0;
  while (f < 1) {
    co_await EndOfFrame();
    f += Time::deltaTime() / 2;
    LoadingManager::instance().SetValue(f);
  }
  if (self) self->DownloadFinish();
}

void GameStartUpdater::StopDownLoad() {
  m_HotState = HotState::StopDownload;
  // The routine goes first, because it polls download_ and must not wake up to a released handle.
  StopRoutine(IDownLoad);
  download_.Release();
}

// The single end of the update. With updated false nothing was fetched, so the finished prompt and
// the full bar are left out.
void GameStartUpdater::EnterGame(bool updated) {
  EngineLog::Info("进入游戏");
  ended_ = true;
  HotUpdateLink::updateDone = true;
  if (updated) DownloadFinish();
}

void GameStartUpdater::DownloadFinish() {
  LoadingManager::instance().SetValue(1);
  // Taking the closer out of llc_ hands the screen over to the prompt: it stays open until the
  // player answers, and OnDestroy no longer closes it. The lambda holds its own copy and so does
  // not need the updater to be alive.
  std::function<void()> close = std::exchange(llc_, nullptr);
  StartPrompts::Ask("下载完成", [close] {
    if (close) close();
  });
  ShowInfo("");
}

// Resumes by state. A failure while checking or updating catalogs repeats the whole check, a
// download state goes back to downloading, and None has nothing to repeat.
void GameStartUpdater::TryAgin() {
  EngineLog::Info(StateName(m_HotState));
  if (ended_ || StepRunning()) return;
  switch (m_HotState) {
    case HotState::Version:
      return SetAddress();
    case HotState::Hash:
    case HotState::Json:
      step_ = StartRoutine(DoUpdateAddressadble(this));
      return;
    case HotState::Download:
    case HotState::StopDownload:
      return StartDownLoad();
    case HotState::None:
      return;
  }
}

// Acts on changes of the connection only. Going offline stops a running download but leaves the
// other steps to report their own failure. A switch between two live networks also counts as a
// reconnect, and TryAgin then leaves a running step alone.
void GameStartUpdater::Update() {
  Device::Reachability r = Device::GetReachability();
  if (r == LastNet) return;
  if (r == Device::Reachability::None) {
    if (m_HotState == HotState::Download) StopDownLoad();
    if (DisconnectNet) DisconnectNet();
    EngineLog::Error("网络链接未打开");
  } else {
    if (ReconnectNet) ReconnectNet();
    TryAgin();
    EngineLog::Info("流量 OR  WIFI");
  }
  LastNet = r;
}
