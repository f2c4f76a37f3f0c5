// Local stand-ins for the hosts of core/HostPlatforms.h on a desktop: the Android activity's "copyUrl" puts the
// text on the system clipboard (its analytics events are only recorded), and the mini-game host hands out signed
// one-time login codes, reports this window as its system information and keeps the share parameters.
#pragma once
#include <functional>
#include <string>

#include "core/HostPlatforms.h"

class LocalHostActivity : public HostActivity {
 public:
  void Call(const std::string& method, const std::vector<std::string>& args) override;
};

class LocalMiniGameHost : public MiniGameHost {
 public:
  bool refuseLogin = false;
  bool failSystemInfo = false;
  std::string platform = "devtools", model = "desktop";
  std::string query;  // the launch options' query, "key=value&..."
  HostShareParams share;
  std::function<void(std::function<void(const HostShareParams&)>)> shareProvider;
  int exitCalls = 0;

  void Login(std::function<void(const std::string& code)> success,
             std::function<void(const std::string& error)> complete) override;
  void GetSystemInfo(std::function<void(const HostSystemInfo&)> success, std::function<void()> complete) override;
  void SetShareParams(const HostShareParams& defaults,
                      std::function<void(std::function<void(const HostShareParams&)>)> provider) override;
  std::string LaunchQuery(const std::string& key) override;
  void SetClipboard(const std::string& text) override;
  void Exit() override;

  // A login code: the open id, ".", a one-time word, "." and the MD5 of the open id, ".", the word, "." and the
  // word shared with the account server (`minigame_sign_word`).
  static std::string CodeFor(const std::string& openId, const std::string& once, const std::string& word);
};
