// Prop search's rules: the search cost shown and the fight wait's label.
#include <gtest/gtest.h>

#include "pvp/rules/SearchRules.h"

namespace {

TEST(SearchWait, TheLabelShowsHoursFromOneAndAMinuteForAnyShorterWait) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "出战冷却时间：0分"},
      {-5000, "出战冷却时间：0分"},
      {30000, "出战冷却时间：1 分"},
      {59999, "出战冷却时间：1 分"},
      {60000, "出战冷却时间：1分"},
      {600000, "出战冷却时间：10分"},
      {3900000, "出战冷却时间：1时5分"},
      {3600000, "出战冷却时间：1时0分"},
      // A wait gone by minutes ago, or past what 32 bits of milliseconds hold, shows no wait, not minus minutes.
      {-120000, "出战冷却时间：0分"},
      {-7500000, "出战冷却时间：0分"},
      {4294967296LL + 600000, "出战冷却时间：10分"},
      {2147483648LL + 300000, "出战冷却时间：0分"},
  };
  for (auto [ms, text] : cases) EXPECT_EQ(SearchRules::WaitLabel(ms), text) << ms;
  EXPECT_EQ(SearchRules::WaitSeconds(30000), 30);
  EXPECT_EQ(SearchRules::WaitSeconds(0), 0);
}

TEST(SearchCost, LevelTimesTenAndFifty) {
  EXPECT_EQ(SearchRules::SearchCost(20), 250);
  EXPECT_EQ(SearchRules::SearchCost(80), 850);
}

}  // namespace
