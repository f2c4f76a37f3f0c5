#include "pvp/rules/SearchRules.h"

#include <algorithm>

namespace SearchRules {

int64_t WaitSeconds(int64_t waitTimeMs) { return static_cast<int32_t>(waitTimeMs) / 1000; }

std::string WaitLabel(int64_t waitTimeMs) {
  // A wait already over (zero or less, or a count beyond what the 32 bits hold) reads as none.
  const int64_t span = std::max<int64_t>(0, WaitSeconds(waitTimeMs));
  if (span > 0 && span < 60) return "出战冷却时间：1 分";
  const int64_t hours = span / 3600, minutes = span % 3600 / 60;
  std::string text = "出战冷却时间：";
  if (hours >= 1) text += std::to_string(hours) + "时";
  return text + std::to_string(minutes) + "分";
}

}  // namespace SearchRules
