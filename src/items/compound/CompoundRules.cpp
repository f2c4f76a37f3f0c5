/*
 * Answers the compounding screen's questions from the values passed in and keeps no state of its
 * own. The bag is reached only through the Count callback, so the caller decides which counts
 * apply. MaxCompounds builds on MaterialCompounds and adds the limit of gold.
 */
#include "items/compound/CompoundRules.h"

#include <algorithm>
#include <limits>

#include "engine/base/Sort.h"
#include "model/ItemRecords.h"

namespace CompoundRules {

namespace {
constexpr float kThreeSecond = 100, kThreeThird = 265, kFullTurn = 360;
constexpr int32_t kGuideCount = 10, kGuideShort = 9, kGuideShortItem = 3201, kGuideFirst = 3200, kGuideLast = 3210;
}  // namespace

std::map<int32_t, std::vector<Ptr<Combine>>> Catalogue(const std::vector<Ptr<Combine>>& table) {
  std::map<int32_t, std::vector<Ptr<Combine>>> out;
  for (const auto& c : table)
    if (c && (c->category == kRole || c->category == kMaster || c->category == kOrnament))
      out[c->category].push_back(c);
  // Recipes equal in both keys keep their table order, because the sort is stable.
  for (auto& [category, list] : out)
    StableSort(list, [](const Ptr<Combine>& a, const Ptr<Combine>& b) {
      return a->repeatable != b->repeatable ? a->repeatable < b->repeatable : a->id < b->id;
    });
  return out;
}

int GetRedNumData(const Combine& combine, int64_t gold, const Count& count) {
  if (gold < combine.gold) return 0;
  for (const auto& m : combine.baseInfo)
    if (m && count(m->itemId) < m->num) return 0;
  return 1;
}

int32_t MaterialCompounds(const Combine& combine, const Count& count) {
  // With no limiting material this start value is returned, and only gold can then bound
  // MaxCompounds.
  int32_t n = std::numeric_limits<int32_t>::max();
  for (const auto& m : combine.baseInfo) {
    if (!m) continue;
    // A material needed zero times does not limit; the table should never hold one.
    if (m->num <= 0) continue;
    // Holding 7 of a material needed 3 at a time allows 2.
    n = std::min(n, count(m->itemId) / m->num);
  }
  return n;
}

int32_t MaxCompounds(const Combine& combine, int64_t gold, const Count& count) {
  if (gold < combine.gold) return 0;
  const int32_t n = MaterialCompounds(combine, count);
  if (n <= 0) return 0;
  if (combine.gold <= 0) return n;  // a free recipe: gold never limits (and is never divided by)
  // Compared in 64 bits, since the quotient may exceed int32_t; the minimum never exceeds n, so
  // the cast fits.
  return int32_t(std::min<int64_t>(n, gold / combine.gold));
}

float RingAngle(int i, int n) {
  if (i <= 0 || n <= 0) return 0;
  // Three icons stand at 0, 100 and 265 degrees, not evenly.
  if (n == 3) return i == 1 ? kThreeSecond : kThreeThird;
  // The division is whole: seven icons step by 51 degrees, the last at 306.
  return float(int(kFullTurn) / n * i);
}

int32_t GuideTryGetCount(int32_t itemId, bool isStep28_10) {
  if (isStep28_10) return kGuideCount;
  if (itemId == kGuideShortItem) return kGuideShort;
  if (itemId == kGuideFirst || (itemId >= kGuideFirst + 2 && itemId <= kGuideLast)) return kGuideCount;
  return 0;
}

int32_t RobsLeft(int32_t robBuyCount, int32_t pvpRevenge, int32_t robCount) {
  // With 2 bought, an allowance of 1 and 5 made, 8 are left; the result can go below zero.
  return robBuyCount + pvpRevenge + kRobCountMax - robCount;
}

}  // namespace CompoundRules
