// The hot update. After login, while the server list is shown, it picks the content address for the account,
// checks and updates the remote catalogs, sizes what is missing on the device, asks the player to confirm a
// download larger than zero, downloads it behind a loading screen with the bar following the percent, and reports
// the end through HotUpdateLink::updateDone. While it lives it watches the network and starts the current step
// again when the network comes back; a step is never run twice at once, and nothing runs after the end.
//
// Prompts go through the start-up's shared dialog queue (StartPrompts), so a prompt raised beside the archive's
// retry prompt is shown once that one closes. A failed download is tried again on its own after a pause, in the
// loading screen already open.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/host/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace HotUpdateScreens {
// Opens the full-screen loading screen (its bar registers with the loading bar manager) and returns how to close
// it. Unset: the download runs without a loading screen.
inline std::function<std::function<void()>()> openLoading;
}  // namespace HotUpdateScreens

class GameStartUpdater : public Component {
 public:
  enum class HotState { None = 0, Version = 1, Hash = 2, Json = 3, Download = 4, StopDownload = 5 };

  static constexpr const char* kFailText =
      "版本更新失败，请确认网络连接是否正常后重试。如果多次失败请尝试点击左下的修复资源";
  static constexpr float kRetryPause = 3.0f;  // game seconds between automatic download attempts

  // Adds an updater to the never-destroyed object and returns how to remove it (the start-up wrapper's hook).
  static std::function<void()> Add();
  static inline Ref<GameStartUpdater> Instance;

  bool Hot = true;
  std::vector<std::string> _updateKeys;
  std::function<void(float)> DownloadPercent;
  std::function<void(int64_t)> ResourceSize;
  std::function<void(const std::string&)> VerionCheckError;
  std::function<void(const std::string&)> VerionUpdateError;
  std::function<void()> DisconnectNet;
  std::function<void()> ReconnectNet;

  HotState GetHotState() const { return m_HotState; }
  bool Ended() const { return ended_; }

  void SetAddress();
  void StartDownLoad();
  void StopDownLoad();
  void TryAgin();
  void EnterGame(bool updated);
  void DownloadFinish();
  // A stand-in download that fills the bar over 2 s of game time, then finishes as a real one would.
  static Routine DownLoadFake(Ref<GameStartUpdater> self);
  static float IteratorProgress(const AssetHandle& handle, float curPercent);
  static std::string PercentText(float progress);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static Routine DoUpdateAddressadble(Ref<GameStartUpdater> self);
  static Routine DownLoad(Ref<GameStartUpdater> self);
  void ShowInfo(const std::string& text);
  void Ask(const std::string& text, void (GameStartUpdater::*action)());
  void ShowFailure();
  bool StepRunning() const { return step_.IsRunning() || IDownLoad.IsRunning(); }

  HotState m_HotState = HotState::None;
  Device::Reachability LastNet = Device::Reachability::None;
  RoutineHandle step_;
  RoutineHandle IDownLoad;
  AssetHandle download_;
  std::function<void()> llc_;  // closes the loading screen opened for the download
  bool prompting_ = false;
  bool ended_ = false;
};
