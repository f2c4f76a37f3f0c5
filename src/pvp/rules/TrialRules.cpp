/*
 * Turns the league trial's comma-separated texts, server time and second counts into values and
 * display strings. Entries is the shared splitter under the functions that read a list, and those
 * differ in what they do with an entry that is not a number: Outcomes drops it, while Prices and
 * BuffPercents keep its place as a zero. Nothing here keeps state, so the functions can be called
 * in any order.
 */
#include "pvp/rules/TrialRules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace TrialRules {

std::vector<std::string> Entries(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The bound is <= so that empty text and a trailing comma still get a last pass, which adds
  // nothing and breaks: "5,,-7," gives "5" and "-7".
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    if (end > start) out.push_back(text.substr(start, end - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

std::map<int64_t, int32_t> Outcomes(const std::string& enemyIds) {
  std::map<int64_t, int32_t> out;
  for (const std::string& e : Entries(enemyIds)) {
    char* end = nullptr;
    const long long id = std::strtoll(e.c_str(), &end, 10);
    // strtoll leaves end at the start when it reads no digits, so such an entry is skipped;
    // "-1234" is stored as 1234 with outcome 0.
    if (end == e.c_str()) continue;
    out.try_emplace(std::llabs(id), id > 0 ? 1 : 0);
  }
  return out;
}

int32_t TrialTimes(const std::string& enemyIds) { return static_cast<int32_t>(Entries(enemyIds).size()); }

std::string ChallengesLeftText(int32_t trialTimes) {
  return "可挑战 " + std::to_string(kChallengesADay - trialTimes) + "/" + std::to_string(kChallengesADay);
}

Window WindowAt(DateTime server) {
  Window w;
  w.canFight = true;
  w.end = server.Date().Add(TimeSpan::Of(0, kEndHour, kEndMinute, 0));
  const int day = server.DayOfWeek();
  if (day != 0) {
    // DayOfWeek is 0 on Sunday, so a Wednesday (3) moves today's 20:10 on by 4 days.
    w.end = w.end.AddDays(7 - day);
    return w;
  }
  const int h = server.Hour(), m = server.Minute();
  if (h > kEndHour || (h == kEndHour && m >= kEndMinute)) w.canFight = false;
  return w;
}

std::string CountDownText(int64_t seconds) {
  // 3725 gives "01:02:05"; 90061 gives "1天1小时1分", its last second dropped.
  const int64_t days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60;
  if (days < 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds % 60));
    return buf;
  }
  return std::to_string(days) + "天" + std::to_string(hours) + "小时" + std::to_string(minutes) + "分";
}

std::string AwardRange(int index, const std::string& numInfo) {
  const std::vector<std::string> n = Entries(numInfo);
  const std::string first = n.empty() ? "" : n[0];
  if (index == 0) return "积分" + first + "以上";
  return "积分" + first + "～" + (n.size() > 1 ? n[1] : "");
}

std::string KitText(int index, const std::string& buff) {
  static const char* kinds[] = {"%攻击", "%防御", "%血量", "%速度"};
  if (index < 0 || index > 3) return {};
  return "家族试炼战斗中全角色加" + buff + kinds[index];
}

std::vector<std::string> BuffPercents(const std::string& trialBuff) {
  std::vector<std::string> out;
  for (const std::string& e : Entries(trialBuff)) {
    // "0.25" becomes "2.5" and "0.5" becomes "5"; the tolerance below absorbs binary rounding.
    const double v = std::strtod(e.c_str(), nullptr) * 10;
    char buf[32];
    // Whole percents as integers, others with their one decimal.
    if (std::fabs(v - std::round(v)) < 1e-6)
      std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(v)));
    else
      std::snprintf(buf, sizeof buf, "%.1f", v);
    out.push_back(buf);
  }
  return out;
}

std::vector<int32_t> Prices(const std::string& consumeDiamonds) {
  std::vector<int32_t> out;
  for (const std::string& e : Entries(consumeDiamonds)) out.push_back(std::atoi(e.c_str()));
  return out;
}

}  // namespace TrialRules
