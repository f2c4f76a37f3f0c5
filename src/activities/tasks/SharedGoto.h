// The go-to keys that the daily task rows and the season pass rows lead by alike: compounding and its tabs, the
// plunder mail, the hero roster's tabs, the profile, friends, the rankings, the gold and energy purchases, the
// lottery, the mall and the recharge. Each screen leads by its other keys (the stages, the challenges) itself.
#pragma once
#include <string>

class GotoHelper;

namespace SharedGoto {
// Opens what `key` leads to and answers true; answers false, opening nothing, for a key that is not shared.
bool Go(GotoHelper& go, const std::string& key);
}  // namespace SharedGoto
