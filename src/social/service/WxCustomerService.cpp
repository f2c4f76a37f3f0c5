/*
 * Builds the message cards for the customer service conversations and hands them to the installed
 * host, whose two callbacks here only log. The help and purchase cards carry the player's values
 * as one text, gathered by PlayerUserInfo and joined by the ToString methods. The club button is
 * placed from the screen size and created through the same host, with its id kept in `clubButton`.
 */
#include "social/service/WxCustomerService.h"

#include <cstdio>
#include <ctime>

#include "core/HostPlatforms.h"
#include "core/Log.h"
#include "core/ReleaseSwitches.h"
#include "core/UserInstance.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Clock.h"
#include "login/AccountModel.h"
#include "login/WxLogin.h"
#include "model/PlayerRecords.h"
#include "ui/MsgToast.h"

namespace WxCustomerService {

namespace {

// WallMs is divided down to whole seconds for time_t; the 19 characters of the stamp fit the
// buffer.
std::string DeviceStamp() {
  const std::time_t now = static_cast<std::time_t>(Time::WallMs() / 1000);
  std::tm local{};
  localtime_r(&now, &local);
  char b[32];
  std::strftime(b, sizeof b, "%Y-%m-%d_%H:%M:%S", &local);
  return b;
}

void Open(CustomerServiceCard card) {
  CustomerServiceHost::Installed().OpenConversation(card, OnCustomerServiceReturn, OnCustomerServiceOpen);
}

}  // namespace

std::string UrlEncode(const std::string& text) {
  std::string out;
  // The bytes must be unsigned: a negative char would widen to int and print as eight hex digits
  // instead of two. A space becomes "%20", and a three-byte UTF-8 character becomes nine
  // characters.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// Encoding the two names keeps their commas from splitting a field: "a,b" goes out as "a%2Cb".
std::string CustomerUserInfo::ToString() const {
  return std::to_string(accountId) + "," + std::to_string(playerId) + "," + serverId + "," + UrlEncode(serverName) +
         "," + UrlEncode(name) + "," + std::to_string(vipLevel) + "," + std::to_string(level);
}

// The first field keeps its place when empty: mall id 12, order "A1" and count 2 without user info
// give ";12;A1;2;False".
std::string CustomerChargePara::ToString() const {
  return (userInfo ? userInfo->ToString() : std::string()) + ";" + std::to_string(mallId) + ";" + orderId + ";" +
         std::to_string(count) + ";" + (iosOrder ? "True" : "False");
}

CustomerUserInfo PlayerUserInfo() {
  CustomerUserInfo info;
  // Without a player record the id and levels stay 0 and the name empty, while the account's part
  // is still filled.
  if (const Ptr<UserData> me = UserInstance::UserData()) {
    info.playerId = me->playerId;
    info.name = me->name;
    info.vipLevel = me->vipLevel;
    info.level = me->level;
  }
  const AccountModel account = AccountModel::load();
  info.accountId = account.accountId;
  info.serverId = account.serverId;
  info.serverName = account.serverName;
  return info;
}

void WeChatCustomerService() {
  Open({"homepage", true, "获取游戏最新资讯", "homepage" + DeviceStamp(), kServiceImage});
}

void WeChatCustomerServiceForHelp() { Open({"gamehelp", true, "客服", PlayerUserInfo().ToString(), kServiceImage}); }

void WeChatCustomerServiceForStrong(const std::string& from) {
  Open({"gamestrong," + from, true, "客服", from, kServiceImage});
}

void WeChatCustomerServiceForCharge(CustomerChargePara from) {
  // Replaces whatever user info the caller passed; `from` is a copy, so the caller's own stays as
  // it was.
  from.userInfo = PlayerUserInfo();
  const std::string text = from.ToString();
  Log::i("sendMessagePath: " + text);
  Open({"gamecharge;" + text, true, "我要充值", text, "common/img/mall/" + std::to_string(from.mallId) + ".png"});
}

void OnCustomerServiceReturn(const std::string& path, const std::map<std::string, std::string>& query) {
  Log::i(path);
  for (const auto& [key, value] : query) Log::i("Query--> " + key + ":" + value);
}

void OnCustomerServiceOpen() { Log::i("OnCustomerServiceOpen"); }

void SetClipboard(const std::string& s) {
  if (MiniGameHost* host = HostPlatforms::MiniGame()) host->SetClipboard(s);
}

void SetClipboardFail() { MsgToastController::Show("操作失败，请检查相关的权限设置"); }

// The club button is not drawn by this build: both hooks only read the switch.
void ShowClubButton() { (void)Global::ShowClub(); }
void HideClubButton() { (void)Global::ShowClub(); }

ClubButtonStyle ClubButtonFor(int width, int height) {
  // The width beyond a 16:9 picture of this height, half of it on each side. For 2400 by 1080, e
  // is 480 and the margin 240, so left is 240 + 240 = 480 and top 334. A narrower screen gets no
  // margin.
  const int e = static_cast<int>(width - height * 1920.0 / 1080.0);
  const int margin = e >= 0 ? e / 2 : 0;
  ClubButtonStyle s;
  s.left = static_cast<int>(width * 0.1 + margin);
  s.top = static_cast<int>(height * 0.31);
  return s;
}

void CreateGameClubButton() {
  // One button is enough; if the host returned 0, a later call tries again.
  if (clubButton) return;
  int width = 0, height = 0;
  const Vec2 screen = Camera::ScreenSize();
  if (WxLogin::wxLoadDone) {
    width = WxLogin::screenInfo.first;
    height = WxLogin::screenInfo.second;
    if (height == 0) height = static_cast<int>(screen.y);
  } else {
    height = static_cast<int>(screen.y);
  }
  // Covers both a login that has not loaded yet and a loaded one that reported no width.
  if (width == 0) width = static_cast<int>(screen.x);
  clubButton = CustomerServiceHost::Installed().CreateGameClubButton(ClubButtonFor(width, height));
}

}  // namespace WxCustomerService
