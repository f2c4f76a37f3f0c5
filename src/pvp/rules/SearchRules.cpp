#include "pvp/rules/SearchRules.h"

namespace SearchRules {

int64_t WaitSeconds(int64_t waitTimeMs) { return static_cast<int32_t>(waitTimeMs) / 1000; }

std::string WaitLabel(int64_t waitTimeMs) {
  const int64_t span = WaitSeconds(waitTimeMs);
  if (span > 0 && span < 60) return "出战冷却时间：1 分";
  const int64_t hours = span / 3600, minutes = span % 3600 / 60;
  std::string text = "出战冷却时间：";
  if (hours >= 1) text += std::to_string(hours) + "时";
  return text + std::to_string(minutes) + "分";
}

}  // namespace SearchRules
