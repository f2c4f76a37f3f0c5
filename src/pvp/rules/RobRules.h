// Robbing's plain rules: the robs left today and the label that counts them, and what the rob record panel says for
// a record: its title and text, the lock notice, where the panel sits and how tall its backgrounds are.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class PvpRecord;

namespace RobRules {

inline constexpr int32_t kRobCountMax = 10;
// The panel's placing under the currency bar: 40 below the origin with the revenge group, 70 without it.
inline constexpr float kPanelDropRevenge = 40, kPanelDrop = 70;
inline constexpr float kBackHeightRevenge = 432, kBackHeightPlain = 275;
// The content background: its height with a lock notice under the text, and without.
inline constexpr float kContentHeightLock = 109, kContentHeightPlain = 130;
inline constexpr const char* kRevengeKey1 = "REVENGE-1";
inline constexpr const char* kRevengeKey2 = "REVENGE-2";

// Robs left today: bought + the VIP level's allowance + 10 - made.
int32_t RobsLeft(int32_t robBuyCount, int32_t pvpRevenge, int32_t robCount);
// "[2f2117]今日还可抢夺[ff3000]3[-][2f2117]次(vip2)[-]", or the used-up text below one.
std::string CountLabel(int32_t left, int32_t vipLevel);
// Whether a rob may be asked: the same sum the label shows, so a rob shown as left is never refused.
inline bool CanRob(int32_t left) { return left > 0; }

// The item a record is about, in its colours: the item named by `extra` (a non-zero id), else the first award's.
std::string ItemText(const PvpRecord& record, const std::function<std::string(int32_t itemId)>& nameOf);
// The other player of a record: whichever of attacker and defender is not the player himself.
int64_t OtherPlayerId(const PvpRecord& record, int64_t self);

struct RecordText {
  std::string title, content;
  // The lock notice under the text, empty when none shows.
  std::string lockNotice;
};
// The record's title and text; a result other than a win or a loss has neither.
RecordText TextOf(const PvpRecord& record, const std::string& itemText);

}  // namespace RobRules
