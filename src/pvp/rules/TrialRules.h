// The league trial's plain rules: the day's challenged opponents and their outcomes, the weekly window that closes
// on Sunday at 20:10, the count-down's text, and the texts of the award and kit rows.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/DateTime.h"

namespace TrialRules {

inline constexpr int32_t kChallengesADay = 3;
inline constexpr int32_t kFightLevel = 50;
inline constexpr int kEndHour = 20, kEndMinute = 10;

// Opponent id to outcome (1 won, 0 lost) from the comma-separated signed ids; the first entry for an id wins.
std::map<int64_t, int32_t> Outcomes(const std::string& enemyIds);
// How many opponents were challenged today: the non-empty entries.
int32_t TrialTimes(const std::string& enemyIds);
// "可挑战 2/3".
std::string ChallengesLeftText(int32_t trialTimes);

// The window at a server time: open (with the end to count down to) from Monday 00:00 to Sunday 20:09:59, closed from
// Sunday 20:10 to midnight.
struct Window {
  bool canFight = false;
  DateTime end;
};
Window WindowAt(DateTime server);
// The count-down: "hh:mm:ss" under a day, else days + "天" + hours + "小时" + minutes + "分".
std::string CountDownText(int64_t seconds);

// The award row's points: "积分" + lower + "以上" for row 0, else "积分" + lower + "～" + upper.
std::string AwardRange(int index, const std::string& numInfo);
// The kit row's text for kit index 0 to 3 (empty for any other).
std::string KitText(int index, const std::string& buff);
// The buffs in percent (each value of the text times 10) and the diamond prices, in kit order.
std::vector<std::string> BuffPercents(const std::string& trialBuff);
std::vector<int32_t> Prices(const std::string& consumeDiamonds);
// The comma-separated entries, empty ones dropped.
std::vector<std::string> Entries(const std::string& text);

}  // namespace TrialRules
