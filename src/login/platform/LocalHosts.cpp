/*
 * Carries out the host calls on a desktop. The mini-game host's login and system information
 * answer through callbacks on the next frame, so callers must not expect a result when the call
 * returns; the other calls take effect at once. The public fields script the outcome and are read
 * when the callback runs.
 */
#include "login/platform/LocalHosts.h"

#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/base/Text.h"
#include "engine/host/Crypto.h"
#include "engine/host/Device.h"
#include "engine/host/Window.h"
#include "engine/scene/Clock.h"

void LocalHostActivity::Call(const std::string& method, const std::vector<std::string>& args) {
  Log::i("host activity: " + method);
  // Other methods, and a copyUrl without arguments, are only logged.
  if (method == "copyUrl" && !args.empty()) Clipboard::Set(args.front());
}

std::string LocalMiniGameHost::CodeFor(const std::string& openId, const std::string& once, const std::string& word) {
  return openId + "." + once + "." + Crypto::Md5Hex(openId + "." + once + "." + word);
}

void LocalMiniGameHost::Login(std::function<void(const std::string&)> success,
                              std::function<void(const std::string&)> complete) {
  PersistInstance::Instance().RunNextFrame([this, success, complete] {
    // A refused login reports through complete alone; a successful one calls success with the code
    // and then complete with an empty error.
    if (refuseLogin) {
      complete("login:fail auth deny");
      return;
    }
    // A fresh word each time, as the host's codes are good for one login.
    static int count = 0;
    // Time, a running count and a random number together, such as "1700000000000n1r42"; the count
    // keeps two logins in the same millisecond apart.
    const std::string once = std::to_string(Time::WallMs()) + "n" + std::to_string(++count) + "r" +
                             std::to_string(Random::Range(0, 1000000));
    success(CodeFor("mb" + Global::DeviceId, once, Global::miniGameSignWord));
    complete("");
  });
}

void LocalMiniGameHost::GetSystemInfo(std::function<void(const HostSystemInfo&)> success,
                                      std::function<void()> complete) {
  PersistInstance::Instance().RunNextFrame([this, success, complete] {
    if (!failSystemInfo) {
      HostSystemInfo info;
      info.screenWidth = 960;
      info.screenHeight = 540;
      info.safeWidth = 960;
      info.safeHeight = 540;
      info.safeBottom = 540;
      info.safeRight = 960;
      info.platform = platform;
      info.model = model;
      success(info);
    }
    // Called in both cases; when failSystemInfo is set, it is the only callback.
    complete();
  });
}

void LocalMiniGameHost::SetShareParams(const HostShareParams& defaults,
                                       std::function<void(std::function<void(const HostShareParams&)>)> provider) {
  share = defaults;
  shareProvider = std::move(provider);
}

// The first pair with the key wins, and the value runs from the first "=" to the end of the pair:
// in "a=1&b=2=3" the key "b" gives "2=3". Pairs without "=" are skipped, values are not decoded,
// and a missing key gives the same empty string as an empty value.
std::string LocalMiniGameHost::LaunchQuery(const std::string& key) {
  for (const std::string& pair : Text::Split(query, '&')) {
    const size_t eq = pair.find('=');
    if (eq != std::string::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
  }
  return {};
}

void LocalMiniGameHost::SetClipboard(const std::string& text) { Clipboard::Set(text); }

void LocalMiniGameHost::Exit() {
  ++exitCalls;
  Log::i("mini-game host: exit");
  Device::Quit();
}
