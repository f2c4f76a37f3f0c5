// Global: what is fixed per build or shared by the whole client without belonging to one feature: the channel and
// terminal identity reported to the servers, the server addresses, the versions, debug switches and a few shared
// caches of the session. Values the build leaves open (hosts, signing words, the device id, channel codes) come
// from the settings file at start (core/LaunchSettings.h). The device settings, release switches and strategy
// objects of the same namespace live in DeviceSettings.h, ReleaseSwitches.h and Strategies.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"

class GameWorldConfig;
class TalkMessage;

namespace Global {

// Channel and terminal identity.
inline std::string DeviceId = "MBDEVICE";
inline std::string terminal = "MBCHAN";
inline std::string terminalDetail = "terminalDetail";
inline std::string publishChannel = "8888";
inline std::string customType = "default";
// The distribution channel's name that the charge pushes and the order request compare with `customType`.
inline std::string distributionChannel = "mbstore";
inline int32_t payMode = 1;
inline bool UserZq_SDK = false;

// Addresses. The paths under the hosts are fixed; the hosts come from the settings file.
inline constexpr const char* kAccountPath = "/app/v2/";
inline std::string hostUrl = "https://127.0.0.1/app/v2/";
inline std::string loginUrl = hostUrl + "account.do";
inline std::string downloadUrl = hostUrl + "download/";
inline std::string resPath = "https://127.0.0.1/webgl/v1/";
inline std::string xmlFile;
// Sets `hostUrl` from an account server's origin ("http://host:port", with or without the fixed path) and derives
// the two addresses below it.
void SetAccountServer(const std::string& origin);

// Signing words of the account forms and of the game server's connection address, shared with the servers.
inline std::string accountSignWord1, accountSignWord2;
inline std::string socketSignWord1, socketSignWord2;
// The words with which the channel SDK and the mini-game host vouch for a login to the account server; on this
// machine their local stand-ins sign with them and the sandbox checks.
inline std::string channelSignWord, miniGameSignWord;
// The customer-service chat that the update prompt opens; empty when the build names none.
inline std::string customerServiceLink;
// Where the account-cancellation notice tells the player to ask customer service.
inline std::string cancellationContact = "kefu@chenling.example";
// The password that a guest registration sends (a setting); the account server answers with the guest's own.
inline std::string guestPassword;

// Versions.
inline const std::string DEFAULT_RES_VERSION = "r0";
inline std::string bigVersion = "25.0.8";
inline std::string resVersion = DEFAULT_RES_VERSION;
inline const std::string GameName = "晨铃物语";
// The build version text: the built-in text resource "Data/Builds", read each time it is asked for; empty (and
// logged) when the application carries none.
std::string Version();
// The big version followed by the terminal's last character in parentheses: 25.0.8(d) for the terminal "android".
std::string SysVersion();

// Switches.
inline bool hasGuide = true;
inline bool canIgnoreGuideAccount = false;
inline bool ignoreOp = false;
inline int32_t loginStartMsgId = 0;
inline bool debugMode = false;
inline bool isDebugEdition = false;
inline bool creatBattleData = false;
inline bool shareEnable = false;
inline bool ShareEnable() { return shareEnable; }

// Shared state of the session.
inline Ptr<GameWorldConfig> gameWorldConfig;
inline std::vector<Ptr<TalkMessage>> charMessageList;
inline std::vector<int32_t> newAchievementList;
inline bool isHaveNewAchievement = false;
inline bool _isNewMail = false;
inline bool _isNewMission = false;
inline constexpr Vec3 FarFarAway{999999, 999999, 999999};

// Writing true raises the hub's new-mail event.
bool isNewMail();
void SetIsNewMail(bool value);
inline bool IsHaveNewAchievement() { return isHaveNewAchievement; }
inline void SetIsHaveNewAchievement(bool v) { isHaveNewAchievement = v; }
inline bool isNewMission() { return _isNewMission; }
inline void SetIsNewMission(bool v) { _isNewMission = v; }
// Logout: the chat, mail, mission and achievement news of one account are not the next one's.
void ForgetAccountNews();

// The icon id of an award: the item id for an item, minus the type for anything else.
inline int32_t GetIconIdByType(int32_t type, int32_t id) { return type == 0 ? id : -type; }

}  // namespace Global
