// The gold and energy purchase's rules: which offer the next purchase takes, the times line, the button captions,
// the gold price and its critical-hit line, and the fly-out's multiple.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class Mall;

namespace GoldEnergyRules {

inline constexpr int32_t GlodIdStartIndex = 101, EnergyIdStartIndex = 201;
inline constexpr int32_t kGoldLast = 199, kEnergyLast = 299;
inline constexpr int32_t kGoldCountCap = 100;

// The offer of the next gold purchase: the one of id 101 + the purchases made today, else (or from the hundredth
// purchase on) the last gold offer of the list.
Ptr<Mall> GoldOffer(const std::vector<Ptr<Mall>>& offers, int32_t buyTimes);
// The offer of the next energy purchase: the one of id 201 + the purchases made today, else the last energy offer.
Ptr<Mall> EnergyOffer(const std::vector<Ptr<Mall>>& offers, int32_t buyTimes);
// The times line: the template text up to and including its first "：", then "（left/max）".
std::string TimesLine(const std::string& templateText, int32_t buyTimes, int32_t maxCount);
// The gold price and its critical-hit line.
std::string GoldCost(int32_t cost);
std::string CritDesc(int32_t cost);
// The multiple in tenths as the fly-out writes it: at most one decimal, no trailing zero.
std::string Multiple(int32_t tenths);
// The fly-out's extra growth for a big multiple: 1, 1.1 from 30 tenths, 1.21 from 50.
float CritGrowth(int32_t tenths);

}  // namespace GoldEnergyRules
