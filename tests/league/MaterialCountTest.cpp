// The count dialog's steps: how the + buttons stop at the highest count, what -1 does at 1, and the highest count
// that a mall good's price allows.
#include <gtest/gtest.h>

#include "league/widgets/LeagueMonsterMaterial.h"
#include "model/ShopRecords.h"

namespace {

// Presses in a row from a count of 1, each with the count and whether it was refused after it.
TEST(MaterialCount, PressesInARowStopAtTheHighestCount) {
  struct Press {
    int32_t step;  // 1, 10, 100, or -1 for the minus button
    int32_t count;
    bool refused;
  };
  struct Case {
    const char* what;
    int32_t max;
    std::vector<Press> presses;
  } cases[] = {
      {"25 held: +10 twice, a third runs up to 25", 25, {{10, 11, false}, {10, 21, false}, {10, 25, true}}},
      {"25 held: +100 from 1 runs up to 25", 25, {{100, 25, true}}},
      {"1 held: +10 stays at 1", 1, {{10, 1, true}}},
      {"none held: every + refuses and the count stays 1", 0, {{1, 1, true}, {10, 1, true}, {100, 1, true}}},
      {"+1 up to the highest, then refused without change", 3, {{1, 2, false}, {1, 3, false}, {1, 3, true}}},
      {"exactly reaching the highest is no refusal", 11, {{10, 11, false}}},
      {"-1 at 1 does nothing, above 1 takes one", 30, {{-1, 1, false}, {10, 11, false}, {-1, 10, false}}},
  };
  for (const Case& c : cases) {
    int32_t count = 1;
    for (size_t i = 0; i < c.presses.size(); ++i) {
      const Press& p = c.presses[i];
      bool refused = false;
      if (p.step < 0) {
        count = MaterialCount::Minus(count);
      } else {
        const MaterialCount::Step s = MaterialCount::Plus(count, p.step, c.max);
        count = s.count;
        refused = s.refused;
      }
      EXPECT_EQ(count, p.count) << c.what << ", press " << i;
      EXPECT_EQ(refused, p.refused) << c.what << ", press " << i;
    }
  }
}

TEST(MaterialCount, TheHighestCountAGoodsPriceAllows) {
  struct Case {
    const char* what;
    int32_t costType, cost, league, person, max;
  } cases[] = {
      {"league contribution 1000 at 300", 14, 300, 1000, 0, 3},
      {"personal contribution decides for type 15", 15, 300, 1000, 599, 1},
      {"exactly the price", 14, 250, 250, 0, 1},
      {"poorer than the price", 14, 250, 249, 9999, 0},
      {"a free good gives nothing", 14, 0, 1000, 1000, 0},
      {"another currency gives nothing", 3, 10, 1000, 1000, 0},
  };
  for (const Case& c : cases) {
    Mall m;
    m.costType = c.costType;
    m.cost = c.cost;
    EXPECT_EQ(MaterialCount::MaxBuyCount(m, c.league, c.person), c.max) << c.what;
  }
}

}  // namespace
