// The one road to a share on the host platform: it opens the share sheet, judges on the game's return whether the
// share counts (2 s or more away from the game), and keeps the player's daily share allowances that the rewarding
// screens consult. The reward itself is claimed by the calling screen once the session is live again; the screen
// then frees the share (`Finish`). All its state is static.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"

class DailyInviteInfo;
struct ShareMessage;

namespace WXShare {

inline constexpr int64_t kCountedMs = 2000;  // away from the game at least this long: the share counts
inline constexpr float kInviteFreeSeconds = 2;
inline constexpr double kShareInfoTimeoutSeconds = 5;
inline constexpr const char* kTitle = "纱缇娅正版卡牌手游，公主与王子的冒险之旅";
// The fallback picture on the host platform's picture service, and the id it is registered under.
inline constexpr const char* kImageUrl = "https://img.chenling.example/share/morning_bell.jpg";
inline constexpr const char* kImageUrlId = "mbShare01";

inline bool isShare = false;
inline bool isConnected = false;
inline int64_t lastTime = 0;  // device milliseconds
inline std::function<void()> tmpCallback;
inline std::map<std::string, int> areanCounts, contractCounts, currencyShareCounts;
inline int spiritPetShareCount = 0;
inline std::vector<std::string> eliteDungeonInfo, ordinaryDungeonInfo;
// The device clock in milliseconds (a test sets it).
inline std::function<int64_t()> deviceMs;

// The share of every rewarding screen: ignored while a share runs; `onShareCallback` runs when it counts.
void DoShare(std::function<void()> onShareCallback);
void OnClickToShare();
// The game is in front again.
void OnShowCallBack();
// The share of the invitation rows: the share texts from the account server, the player's id as the query, and
// one step of the daily share task.
void OnClickShareNew();
Routine LoadWebShareParam(ShareMessage message);
// The share texts "title\tpicture\tid": false (and `out` untouched) with fewer than three fields.
bool ParseShareInfo(const std::string& text, ShareMessage& out);

void GetDailyInviteInfo();
void GetDaily(const DailyInviteInfo& info);
std::map<std::string, int> stringToDict(const std::string& s);
std::vector<std::string> StringToList(const std::string& s);

// The session is logged in with the game connection open, or has logged in again since the share.
bool Connected();
// The caller has claimed its reward (or given up): a new share may start.
void Finish();
// The allowance under `key` in whichever map holds it; 0 when none does.
int Count(const std::string& key);
void Lower(const std::string& key);
// Whether share buttons show at all: the build's share switch.
bool Enabled();

// Back to a fresh process (tests, logout).
void Reset();

}  // namespace WXShare
