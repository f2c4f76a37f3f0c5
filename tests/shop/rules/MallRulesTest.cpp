// The mall's rules against hand-worked tables: the special offers among the last eight entries, what is on sale,
// the limit and label texts, the count-down, and pages that never repeat a row when entries are skipped.
#include <gtest/gtest.h>

#include "model/ShopRecords.h"
#include "shop/rules/MallRules.h"

using namespace MallRules;

namespace {
constexpr int64_t kNow = 1'700'000'000'000;

Ptr<Mall> Entry(int32_t id, int32_t limitType = 0, int32_t limitNum = 0, int32_t buyNum = 0) {
  auto m = MakePtr<Mall>();
  m->mallId = id;
  m->limitType = limitType;
  m->limitNum = limitNum;
  m->buyNum = buyNum;
  return m;
}

std::vector<int32_t> Ids(const std::vector<Ptr<Mall>>& list) {
  std::vector<int32_t> out;
  for (const auto& m : list) out.push_back(m->mallId);
  return out;
}
}  // namespace

TEST(MallRules, SpecialOffersComeOnlyFromTheLastEight) {
  std::vector<Ptr<Mall>> list;
  list.push_back(Entry(80009));  // an offer id too early in the list stays an ordinary entry
  for (int32_t id = 1; id <= 6; ++id) list.push_back(Entry(id));
  list.push_back(Entry(80001));
  list.push_back(Entry(7));
  list.push_back(Entry(83999));
  const auto offers = TakeOffers(list);
  EXPECT_EQ(Ids(offers), (std::vector<int32_t>{80001, 83999}));
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{80009, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(MallRules, WhatIsOnSale) {
  EXPECT_TRUE(OnSale(*Entry(1), kNow));
  EXPECT_FALSE(OnSale(*Entry(1, 1, 3, 3), kNow));
  EXPECT_TRUE(OnSale(*Entry(1, 1, 3, 2), kNow));
  EXPECT_FALSE(OnSale(*Entry(1, 2, 0, 0), kNow));  // a limit kind with a limit of 0 is never on sale
  auto timed = Entry(1);
  timed->hasLimitTime = true;
  timed->limitEndTime = kNow - 1;
  EXPECT_FALSE(OnSale(*timed, kNow));
  timed->limitEndTime = kNow + 1;
  EXPECT_TRUE(OnSale(*timed, kNow));
}

TEST(MallRules, LimitLinesAndWhenARowGoes) {
  Limit l = LimitOf(*Entry(1, 1, 5, 2));
  EXPECT_EQ(l.text, "限购 3/5");
  EXPECT_FALSE(l.drop);
  l = LimitOf(*Entry(1, 1, 5, 5));
  EXPECT_EQ(l.text, "已购买");
  EXPECT_TRUE(l.soldOut && l.drop);
  l = LimitOf(*Entry(80001, 1, 1, 1));
  EXPECT_TRUE(l.soldOut);
  EXPECT_FALSE(l.drop);  // a special offer stays, bought
  l = LimitOf(*Entry(1, 2, 4, 1));
  EXPECT_EQ(l.text, "剩余数：3");
  EXPECT_TRUE(LimitOf(*Entry(1, 2, 4, 4)).drop);
  EXPECT_FALSE(LimitOf(*Entry(1)).shown);
}

TEST(MallRules, LabelsCountDownsAndTabs) {
  EXPECT_EQ(SaleText(80), "8折!");
  EXPECT_EQ(SaleText(85), "85折!");
  EXPECT_EQ(TimeLeft(TimeSpan::Of(2, 5, 0, 0)), "剩余:2天");
  EXPECT_EQ(TimeLeft(TimeSpan::Of(0, 5, 7, 30)), "剩余:5小时7分");
  const std::pair<int32_t, int> tabs[] = {{1, 0}, {4, 1}, {2, 2}, {6, 3}, {7, 4}, {8, 0}, {3, 0}};
  for (auto [type, tab] : tabs) EXPECT_EQ(TabOf(type), tab) << type;
  EXPECT_TRUE(Paged(2) && Paged(6) && Paged(7));
  EXPECT_FALSE(Paged(1) || Paged(4) || Paged(8));
}

TEST(MallRules, PagesGoOnFromTheEntriesConsideredNotFromTheRowsShown) {
  std::vector<Ptr<Mall>> group;
  for (int32_t id = 1; id <= 30; ++id) group.push_back(id % 4 == 0 ? Entry(id, 1, 1, 1) : Entry(id));
  Page first = NextPage(group, 0, kNow);
  EXPECT_EQ(first.considered, 12u);
  EXPECT_EQ(first.rows.size(), 9u);  // 4, 8 and 12 are sold out
  Page second = NextPage(group, first.considered, kNow);
  EXPECT_EQ(second.rows.front()->mallId, 13);
  Page third = NextPage(group, second.considered, kNow);
  EXPECT_EQ(third.considered, 30u);
  EXPECT_EQ(third.rows.back()->mallId, 30);
  std::vector<int32_t> all = Ids(first.rows);
  for (const auto& p : {second, third})
    for (int32_t id : Ids(p.rows)) all.push_back(id);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());  // no row twice
  EXPECT_TRUE(NextPage(group, 30, kNow).rows.empty());
}

TEST(MallRules, ADragAtTheBottomOrOnAListShorterThanItsWindowAsksForTheNextPage) {
  struct Case {
    float content, window, position;
    bool atEnd;
  } cases[] = {
      {900, 400, 1.0f, true},   // scrolled to the bottom
      {900, 400, 0.5f, false},  // halfway down
      {900, 400, 0.0f, false},  // at the top
      {300, 400, 0.0f, true},   // a page thinned by sold-out entries: its end is in view, the next page follows
      {0, 400, 0.0f, true},     // a page of which nothing was on sale
  };
  for (const Case& c : cases)
    EXPECT_EQ(AtListEnd(c.content, c.window, c.position), c.atEnd) << c.content << " in " << c.window;
}
