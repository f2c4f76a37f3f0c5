// GameTool's text helpers: short forms of large numbers with 万 and 亿, file sizes, count-downs, relative times and
// dates (shown at UTC+8 from the game's epoch, whatever the device's zone), element, quality and class names,
// MD5, the sensitive-word hooks, a few bag lookups, the remembered level per server and the random helpers.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Clock.h"

class Pack;

namespace GameTool {

std::string DisplayValue(int64_t value);
std::string DisplayValueResource(int64_t value);
std::string GetDisplaySize(int64_t size);

std::string DisplayTimeCountdown(TimeSpan t);
std::string ShowTimeSpanReadable(TimeSpan ts);
// The device clock as whole seconds since 1970-01-01 00:00 UTC.
int64_t TimeStamp();
DateTime GetUTCStart();
DateTime GetNowTime(int64_t timeStampMs);
std::string GetTimeStr(int64_t tmpTimeMs);
std::string GetActivityDisplayTime(int64_t startTimeMs, int64_t endTimeMs);
// The device's own local date, "yyyyMMdd".
std::string GetLocalTodayString();

// The element names by id: none, then earth, water, fire and wind.
inline constexpr const char* ELEMENT_NAME[] = {"", "地", "水", "火", "风"};
std::string GetElementNameById(int32_t id);
std::string GetPhaseStrByPhase(int32_t quality);
std::string GetClassStrByClass(int32_t class_);

std::string Md5(std::string_view str);
std::string GetXmlNameByPath(std::string_view path);
// The sensitive-word hooks before texts that players type are sent: nothing is masked and nothing refused.
const std::string& getSpecialText(const std::string& content);
bool checkSpecialWord(std::string_view specialText);

int32_t GetBagPropNumById(int32_t id);
std::map<int32_t, Ptr<Pack>> SnapBagToDict();
// Remembers the player's level for the server list, under the key that the list reads.
void SetTeamLevel(int32_t level);
std::string TeamLevelKey(std::string_view serverId, std::string_view loginId);
inline constexpr std::string_view kLoginId = "loginID";
inline constexpr std::string_view kLastServiceId = "vym_last_service_id";

// Shuffles in place with the engine's random source.
template <class T>
void Shuffle(std::vector<T>& sources) {
  for (size_t n = sources.size(); n >= 2; --n) {
    const size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(n)));
    std::swap(sources[n - 1], sources[k]);
  }
}

// A weighted pick; the first element when the weights run out first.
template <class T>
T xran(const std::vector<T>& list, const std::vector<int>& p) {
  int sum = 0;
  for (int w : p) sum += w;
  int r = sum > 0 ? Random::Range(0, sum) : 0;
  for (size_t i = 0; i < p.size() && i < list.size(); ++i) {
    r -= p[i];
    if (r < 0) return list[i];
  }
  return list.at(0);
}

}  // namespace GameTool

namespace RandomHepler {
// `count` distinct values from 1 ... max - 1 (never 0); `count` must not exceed max - 1.
std::vector<int32_t> getNoRepeateNumList(int32_t count, int32_t max);
}  // namespace RandomHepler
