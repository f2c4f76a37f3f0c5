/*
 * Turns numbers, sizes, times and ids into display text, with small lookups in the bag, the
 * settings and a random pool. DisplayValue and DisplayValueResource differ only in the limit they
 * hand to ShortValue, which picks the unit and precision and leaves the rounding to RoundSingle,
 * as GetDisplaySize does for megabytes. The date functions add a stamp to GetUTCStart, so the zone
 * shift sits in one place. No state is kept here: the bag comes from UserInstance and the
 * remembered level goes through Settings.
 */
#include "core/Formats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/UserInstance.h"
#include "engine/host/Crypto.h"
#include "engine/host/Settings.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

namespace {

constexpr int64_t kUtc8OffsetMs = 8 * TimeSpan::kMsPerHour;

// The quotient written with seven significant digits, then rounded half away from zero to `decimals` places in
// decimal, so that the figure shown is the one a person would write from the seven digits.
std::string RoundSingle(float q, int decimals, bool trimZeros) {
  const double v = q;
  const int intDigits = v == 0 ? 1 : std::max(1, int(std::floor(std::log10(std::fabs(v)))) + 1);
  // The seven digits are shared between both sides of the point: 1.2345 prints as 1.234500,
  // 99.9999 as 99.99990.
  const int sevenDecimals = std::max(0, 7 - intDigits);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", sevenDecimals, v);
  std::string s = buf;
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.erase(0, 1);
  size_t point = s.find('.');
  std::string digits = point == std::string::npos ? s : s.substr(0, point) + s.substr(point + 1);
  int fracLen = point == std::string::npos ? 0 : int(s.size() - point - 1);
  int intLen = int(digits.size()) - fracLen;
  if (fracLen > decimals) {
    // Only the first dropped digit decides: to two places, 1.235000 looks at the 5 and gives 1.24,
    // while 1.234500 looks at the 4 and gives 1.23.
    const bool up = digits[size_t(intLen + decimals)] >= '5';
    digits.resize(size_t(intLen + decimals));
    if (up) {
      int i = int(digits.size()) - 1;
      for (; i >= 0 && digits[size_t(i)] == '9'; --i) digits[size_t(i)] = '0';
      // The carry ran through all the digits, so the integer part grows by one: 99.99990 to two
      // places becomes 0000, then 10000 with intLen 3, read as 100.00.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++intLen;
      } else {
        ++digits[size_t(i)];
      }
    }
    fracLen = decimals;
  }
  std::string out = digits.substr(0, size_t(intLen));
  std::string frac = digits.substr(size_t(intLen));
  while (int(frac.size()) < decimals) frac += '0';
  if (trimZeros)
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
  if (!frac.empty()) out += "." + frac;
  // A negative figure that rounds to zero loses its sign: -0.001 to two places gives 0.00.
  return negative && out.find_first_not_of("0.") != std::string::npos ? "-" + out : out;
}

// Values up to `fullUpTo`, negative ones included, stay in full. Within each unit the decimals
// drop as the figure grows: 12345 becomes 1.23万 under the limit 9999, and 123456789 becomes
// 1.235亿.
std::string ShortValue(int64_t value, int64_t fullUpTo) {
  if (value <= fullUpTo) return std::to_string(value);
  const float wan = static_cast<float>(value) / 10000.f;
  if (value <= 999999) return RoundSingle(wan, 2, true) + "万";
  if (value <= 99999999) return RoundSingle(wan, 1, true) + "万";
  const float yi = wan / 10000.f;
  if (value <= 999999999) return RoundSingle(yi, 3, true) + "亿";
  return RoundSingle(yi, 2, true) + "亿";
}

std::string Two(int64_t v) {
  char b[24];
  std::snprintf(b, sizeof b, "%02lld", static_cast<long long>(v));
  return b;
}

}  // namespace

namespace GameTool {

std::string DisplayValue(int64_t value) { return ShortValue(value, 9999); }
std::string DisplayValueResource(int64_t value) { return ShortValue(value, 99999); }

std::string GetDisplaySize(int64_t size) {
  if (size < 1024) return std::to_string(size) + "B";
  // Integer division drops the remainder, so 1536 shows as 1KB, while megabytes keep two decimals
  // with their zeros: 1572864 shows as 1.50MB.
  if (size < 1048576) return std::to_string(size / 1024) + "KB";
  const float mb = static_cast<float>(size) / 1024.f / 1024.f;
  return RoundSingle(mb, 2, false) + "MB";
}

std::string DisplayTimeCountdown(TimeSpan t) {
  if (t.TotalDays() >= 1)
    return std::to_string(t.Days()) + "天 " + Two(t.Hours()) + ":" + Two(t.Minutes()) + ":" + Two(t.Seconds());
  return Two(t.Hours()) + ":" + Two(t.Minutes()) + ":" + Two(t.Seconds());
}

std::string ShowTimeSpanReadable(TimeSpan ts) {
  if (ts.TotalMinutes() < 2) return "刚刚";
  if (ts.TotalHours() < 1) return std::to_string(int64_t(ts.TotalMinutes())) + "分钟前";
  if (ts.TotalDays() < 1) return std::to_string(int64_t(ts.TotalHours())) + "小时前";
  return std::to_string(int64_t(ts.TotalDays())) + "天前";
}

int64_t TimeStamp() { return Time::WallMs() / 1000; }
// Starting eight hours late makes a stamp of 0 format as 08:00, which gives UTC+8 without any zone
// conversion.
DateTime GetUTCStart() { return DateTime(kUtc8OffsetMs); }
DateTime GetNowTime(int64_t timeStampMs) { return GetUTCStart().Add(TimeSpan(timeStampMs)); }

std::string GetTimeStr(int64_t tmpTimeMs) {
  return GetUTCStart().Add(TimeSpan::FromSeconds(tmpTimeMs / 1000)).Format("yyyy年MM月dd日hh时mm分");
}

std::string GetActivityDisplayTime(int64_t startTimeMs, int64_t endTimeMs) {
  constexpr std::string_view kPattern = "yyyy年MM月dd日HH:mm";
  return "活动时间：" + GetNowTime(startTimeMs).Format(kPattern) + "-" + GetNowTime(endTimeMs).Format(kPattern);
}

std::string GetLocalTodayString() {
  const std::time_t now = static_cast<std::time_t>(Time::WallMs() / 1000);
  std::tm local{};
  localtime_r(&now, &local);
  char b[16];
  std::strftime(b, sizeof b, "%Y%m%d", &local);
  return b;
}

// Clamping keeps the index inside the five names, so an id above 4 gives the last one.
std::string GetElementNameById(int32_t id) { return ELEMENT_NAME[std::clamp(id, 0, 4)]; }

std::string GetPhaseStrByPhase(int32_t quality) {
  static const char* const kNames[] = {"白色", "绿色", "蓝色", "紫色", "橙色", "金色"};
  return quality >= 0 && quality <= 5 ? kNames[quality] : "";
}

std::string GetClassStrByClass(int32_t class_) {
  static const char* const kNames[] = {"攻击", "防守", "辅助", "治疗"};
  return class_ >= 1 && class_ <= 4 ? kNames[class_ - 1] : "";
}

std::string Md5(std::string_view str) { return Crypto::Md5Hex(str); }

std::string GetXmlNameByPath(std::string_view path) {
  const size_t at = path.rfind('/');
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

const std::string& getSpecialText(const std::string& content) { return content; }
bool checkSpecialWord(std::string_view) { return false; }

// Returns the count of the first pack with this id and adds nothing up; 0 can mean no player data,
// no such item or a count of zero.
int32_t GetBagPropNumById(int32_t id) {
  if (!UserInstance::HasInstance() || !UserInstance::instance().playerExtra) return 0;
  for (const auto& p : UserInstance::instance().playerExtra->packList)
    if (p && p->goodsId == id) return p->goodsCount;
  return 0;
}

std::map<int32_t, Ptr<Pack>> SnapBagToDict() {
  std::map<int32_t, Ptr<Pack>> out;
  if (!UserInstance::HasInstance() || !UserInstance::instance().playerExtra) return out;
  // Of two packs with the same goodsId the later one replaces the earlier here, whereas
  // GetBagPropNumById answers with the earlier.
  for (const auto& p : UserInstance::instance().playerExtra->packList)
    if (p) out[p->goodsId] = p;
  return out;
}

std::string TeamLevelKey(std::string_view serverId, std::string_view loginId) {
  return "vym_service_" + std::string(serverId) + "_" + std::string(loginId);
}

// The server list reads the level under the server's id; the server selection stores the chosen server's id
// under kLastServiceId + login id beside its name, and the level is written under that id.
void SetTeamLevel(int32_t level) {
  const std::string loginId = Settings::GetString(kLoginId, "");
  const std::string serverId = Settings::GetString(std::string(kLastServiceId) + loginId, "");
  Settings::SetString(TeamLevelKey(serverId, loginId), std::to_string(level));
}

}  // namespace GameTool

namespace RandomHepler {

// Each drawn slot is refilled with the value at `top` before the range shrinks, so no value comes
// twice: with max 4, drawing slot 1 leaves 3 and 2 in slots 1 and 2. Slot 0 is never drawn. A
// `count` beyond max - 1 ends early with max - 1 values.
std::vector<int32_t> getNoRepeateNumList(int32_t count, int32_t max) {
  std::vector<int32_t> pool(size_t(std::max(0, max)));
  for (int32_t i = 0; i < max; ++i) pool[size_t(i)] = i;
  std::vector<int32_t> out;
  int32_t top = max - 1;
  for (int32_t n = 0; n < count && top >= 1; ++n) {
    const int32_t k = top == 1 ? 1 : Random::Range(1, top);
    out.push_back(pool.at(size_t(k)));
    pool.at(size_t(k)) = pool.at(size_t(top));
    --top;
  }
  return out;
}

}  // namespace RandomHepler
