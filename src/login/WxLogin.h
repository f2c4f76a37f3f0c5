// The client's side of a login as a mini-game inside a host platform: the host's one-time login code (which the
// account server exchanges), the host's system information that the login form reports (platform, device model,
// screen and safe area), the share parameters and the host's show-again event. All its state is static.
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "core/HostPlatforms.h"
#include "engine/scene/Routine.h"

namespace WxLogin {

inline constexpr double kShareTimeoutSeconds = 5;
inline constexpr const char* kShareTitle = "纱缇娅正版卡牌手游，公主与王子的冒险之旅";

// The account name of the last successful account login.
inline std::string OpenId;
struct SafeArea {
  float top = 0, right = 0, bottom = 0, left = 0, width = 0, height = 0;
};
inline SafeArea safeArea;
inline std::pair<int, int> screenInfo{0, 0};
// The system information has been taken, or given up; the login form waits for it.
inline bool wxLoadDone = false;

// Where the default share picture lives on the host, and the id it is registered under (the game's own).
inline std::string shareImageUrl, shareImageUrlId;

// Obtains the host's login code and calls `userCode(success, code)`.
Routine WechatLogin(std::function<void(bool success, std::string code)> userCode);
// Asks the host for its system information and registers the share parameters; returns at once.
void LoadSystemInfo();
void OnSystemInfo(const HostSystemInfo& info);
void OnSystemComplete();
// The host asks for fresher share parameters: fetched from the account server, or none (the defaults stay).
void LoadWXShareParam(std::function<void(const HostShareParams&)> action);
Routine LoadWebShareParam(std::function<void(const HostShareParams&)> action);
// The share reply "title\timage\tid[\t...]", or none with fewer than three parts.
bool ParseShareReply(const std::string& text, HostShareParams& out);
// The show-again hook; it registers nothing, as the host's show-again event is not used.
void RegWXShowback();
void WXOnShowCallback(const std::string& referrerAppId, const std::string& shareTicket);
// The account login's success: its account name becomes the open id.
void OnAccountLogin(const std::string& username);

// Back to a fresh process (tests).
void Reset();

}  // namespace WxLogin
