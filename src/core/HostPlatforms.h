// The hosts that a build may run inside, as small interfaces of ours: the Android host activity (public methods
// called by name with text arguments) and the mini-game host platform (a one-time login code, system information,
// share parameters, the clipboard and closing the game). Neither exists on a desktop; the login feature installs
// local stand-ins that answer the same calls, and until then the activity only records and the host is quiet.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  // Calls the activity's public method `method`; nothing comes back.
  virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
};

// What the mini-game host reports about the screen and the device.
struct HostSystemInfo {
  int screenWidth = 0, screenHeight = 0;
  float safeTop = 0, safeRight = 0, safeBottom = 0, safeLeft = 0, safeWidth = 0, safeHeight = 0;
  std::string platform, model;
};

struct HostShareParams {
  std::string title, imageUrl, imageUrlId;
};

class MiniGameHost {
 public:
  virtual ~MiniGameHost() = default;
  // The one-time login code: `success` with the code, or `complete` with an error text. Both arrive on the main
  // loop, `complete` always and last.
  virtual void Login(std::function<void(const std::string& code)> success,
                     std::function<void(const std::string& error)> complete) = 0;
  // The system information: `success` with it, then `complete` whatever happened.
  virtual void GetSystemInfo(std::function<void(const HostSystemInfo&)> success, std::function<void()> complete) = 0;
  // The default share parameters and a provider that the host asks for fresher ones before each share.
  virtual void SetShareParams(const HostShareParams& defaults,
                              std::function<void(std::function<void(const HostShareParams&)>)> provider) = 0;
  // The value of a parameter of the launch options' query, empty when absent.
  virtual std::string LaunchQuery(const std::string& key) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // Closes the mini-game.
  virtual void Exit() = 0;
};

namespace HostPlatforms {

HostActivity& Activity();
void SetActivity(std::shared_ptr<HostActivity> activity);
// The methods called on the activity since start (or the last Clear), for tests and the scripted player.
struct ActivityCall {
  std::string method;
  std::vector<std::string> args;
};
const std::vector<ActivityCall>& ActivityCalls();
void ClearActivityCalls();

// Null until the login feature installs its stand-in.
MiniGameHost* MiniGame();
void SetMiniGame(std::shared_ptr<MiniGameHost> host);

}  // namespace HostPlatforms
