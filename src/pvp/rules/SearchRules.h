// Prop search's plain rules: the search cost shown, and the fight wait's label from the server's milliseconds.
#pragma once
#include <cstdint>
#include <string>

namespace SearchRules {

inline int32_t SearchCost(int32_t level) { return level * 10 + 50; }
// The wait in whole seconds, read as the 32-bit count it is sent as.
int64_t WaitSeconds(int64_t waitTimeMs);
// "出战冷却时间：" + hours + "时" (from one hour) + minutes + "分"; under a minute "出战冷却时间：1 分".
std::string WaitLabel(int64_t waitTimeMs);

}  // namespace SearchRules
