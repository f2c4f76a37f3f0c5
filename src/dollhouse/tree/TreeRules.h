// The money tree's numbers as its pop-up shows them: the harvest count-down text, the growth percent and bar, and
// which preview rows are listed.
#pragma once
#include <cstdint>
#include <string>

namespace TreeRules {

inline constexpr int32_t kIdle = 1, kHarvesting = 2, kReady = 3;

// Hours, minutes and seconds of `seconds`, each in two digits: "01:05:09".
std::string CountDownText(int32_t seconds);

struct Growth {
  int32_t percent = 0;  // the label's number
  float bar = 0;        // the bar's fill, 0 to 1
};
// Experience within the level against the level's need; a tree at its top level shows 100 and a full bar, unless
// it has no experience at all.
Growth GrowthOf(int32_t exp, int32_t levelExp, int32_t level, int32_t maxLevel);

// The preview lists the odd levels only.
inline bool Previewed(int32_t level) { return level % 2 != 0; }

// The spot of the house's five that the event at `index` of a reply hangs at; -1 past the fifth.
int SpotOf(int index);

}  // namespace TreeRules
