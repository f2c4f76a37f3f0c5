// The compounding screen's plain rules: the catalogue of recipes by category, whether a recipe can be compounded
// now and how many times, where each material sits on the ring, the counts the guide shows, and the robs left.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Ptr.h"

class Combine;

namespace CompoundRules {

inline constexpr int32_t kMaster = 5, kRole = 4, kOrnament = 8, kStar = 3, kRob = 20;
inline constexpr int kRingIcons = 8;
inline constexpr int32_t kRobCountMax = 10;

using Count = std::function<int32_t(int32_t itemId)>;

// The recipes of categories 4, 5 and 8 in table order, each list sorted by `repeatable`, then by id.
std::map<int32_t, std::vector<Ptr<Combine>>> Catalogue(const std::vector<Ptr<Combine>>& table);
// 1 when the player's gold and the materials in the bag suffice for one compound, else 0.
int GetRedNumData(const Combine& combine, int64_t gold, const Count& count);
// How many compounds the materials allow (0 or less: too few fragments) and the gold allows; a recipe's gold of 0
// does not limit.
int32_t MaterialCompounds(const Combine& combine, const Count& count);
int32_t MaxCompounds(const Combine& combine, int64_t gold, const Count& count);
// The angle in degrees that material `i` of `n` is turned about the ring's centre.
float RingAngle(int i, int n);
// The counts the guide's material icons show at a guide step.
int32_t GuideTryGetCount(int32_t itemId, bool isStep28_10);
// Robs left today: bought + the VIP allowance + 10 - made.
int32_t RobsLeft(int32_t robBuyCount, int32_t pvpRevenge, int32_t robCount);

}  // namespace CompoundRules
