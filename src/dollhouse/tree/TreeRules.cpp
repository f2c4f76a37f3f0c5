/*
 * Turns the tree's raw numbers into count-down text, growth figures and spot numbers, keeping no
 * state.
 */
#include "dollhouse/tree/TreeRules.h"

#include <fmt/format.h>

namespace TreeRules {

std::string CountDownText(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

Growth GrowthOf(int32_t exp, int32_t levelExp, int32_t level, int32_t maxLevel) {
  // A need of zero counts as no growth instead of being divided by; 45 of 60 gives 0.75, shown as
  // 75.
  const float x = levelExp > 0 ? float(exp) / float(levelExp) : 0.f;
  const bool top = level >= maxLevel;
  Growth g;
  if (x <= 0)
    g.percent = 0;
  else
    g.percent = top ? 100 : int32_t(x * 100);
  g.bar = top ? 1.f : (x < 0 ? 0.f : x > 1 ? 1.f : x);
  return g;
}

int SpotOf(int index) {
  static constexpr int kSpots[] = {0, 4, 2, 1, 3};
  return index >= 0 && index < 5 ? kSpots[index] : -1;
}

}  // namespace TreeRules
