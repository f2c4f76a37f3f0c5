// The backgrounds' rules against hand-worked tables: the backing heights, a row's price line with and without
// recharge, and what a tap on a background on sale does.
#include <gtest/gtest.h>

#include "shop/rules/BackgroundRules.h"

using namespace BackgroundRules;

TEST(BackgroundRules, BackingsGrowByALineOfTwo) {
  const std::pair<size_t, float> cases[] = {{0, 60}, {1, 240}, {3, 420}, {4, 420}, {5, 600}};
  for (auto [rows, h] : cases) EXPECT_EQ(BackingHeight(rows), h) << rows;
}

TEST(BackgroundRules, PriceLinesByHowTheyAreSold) {
  Price p = PriceOf(600, 0, true);
  EXPECT_EQ(p.text, "600");
  EXPECT_TRUE(p.diamond);
  p = PriceOf(0, 9999, true);
  EXPECT_EQ(p.text, "限定活动获取");
  EXPECT_FALSE(p.diamond);
  p = PriceOf(0, 30, true);
  EXPECT_EQ(p.text, "￥30");
  EXPECT_TRUE(p.moved);
  EXPECT_EQ(PriceOf(0, 30, false).text, "即将上线");
  EXPECT_EQ(PriceOf(600, 0, false).text, "600");
}

TEST(BackgroundRules, ATapBuysOnlyWhatCanBeBoughtHere) {
  EXPECT_EQ(BuyOf(30, true), Buy::Order);
  EXPECT_EQ(BuyOf(30, false), Buy::NotYet);  // "即将上线" starts no order
  EXPECT_EQ(BuyOf(9999, false), Buy::ActivityOnly);
  EXPECT_EQ(BuyOf(0, true), Buy::Diamonds);
  EXPECT_EQ(BuyOf(0, false), Buy::NotYet);
  EXPECT_EQ(OrderExtra(7, 2), "11,7,2");
}
