// The activity screen's panel rules: the seven-day head count and order, the featured role's search, the level
// packs' order, the rank titles, the first reveal of a claim, and the make-up rows' claimed parts and card text.
#include <gtest/gtest.h>

#include "TableRows.h"
#include "activities/screen/Activity.h"
#include "activities/signin/Replenishment.h"
#include "model/ItemRecords.h"

namespace {

Ptr<AwardPack> Pack(int32_t id, int32_t status, std::vector<std::pair<int32_t, int32_t>> awards = {}) {
  auto p = MakePtr<AwardPack>();
  p->id = id, p->status = status;
  for (auto [type, item] : awards)
    p->awards.push_back(Row<Award>([&](Award& a) { a.type = type, a.itemId = item, a.num = 1; }));
  return p;
}

std::vector<int32_t> Ids(const std::vector<Ptr<AwardPack>>& list) {
  std::vector<int32_t> out;
  for (const auto& p : list) out.push_back(p->id);
  return out;
}

TEST(ActivityRules, SevenDayHeadAndOrder) {
  EXPECT_EQ(ActivityView::HeadDays(0b0111), 3);
  EXPECT_EQ(ActivityView::HeadDays(0b1011), 2);
  EXPECT_EQ(ActivityView::HeadDays(0b1111111), 7);
  EXPECT_EQ(ActivityView::HeadDays(0), 0);
  const auto order =
      ActivityView::SevenOrder({Pack(1, 2), Pack(2, 2), Pack(3, 1), Pack(4, 0), Pack(5, 0), Pack(6, 0), Pack(7, 1)});
  EXPECT_EQ(Ids(order), (std::vector<int32_t>{3, 7, 1, 2, 4, 5, 6}));
}

TEST(ActivityRules, TheFeaturedRoleIsSearchedFromTheDaysClaimedInARow) {
  std::vector<Ptr<AwardPack>> packs;
  for (int d = 1; d <= 7; ++d) packs.push_back(Pack(d, 0, {{3, 0}}));
  EXPECT_EQ(ActivityView::FeaturedRole(packs, 0), 0);
  packs[1]->awards.push_back(Row<Award>([](Award& a) { a.itemId = 3020; }));
  packs[5]->awards.push_back(Row<Award>([](Award& a) { a.itemId = 3070; }));
  EXPECT_EQ(ActivityView::FeaturedRole(packs, 0), 2);
  EXPECT_EQ(ActivityView::FeaturedRole(packs, 3), 7);
  // All seven claimed reads as six: the search starts at the seventh pack and then walks back.
  EXPECT_EQ(ActivityView::FeaturedRole(packs, 7), 7);
  packs[5]->awards.pop_back();
  EXPECT_EQ(ActivityView::FeaturedRole(packs, 7), 2);
  // A search start past a short list begins at its last pack.
  EXPECT_EQ(ActivityView::FeaturedRole({packs[0], packs[1]}, 5), 2);
}

TEST(ActivityRules, LevelPacksShowClaimableThenUnreachedThenClaimed) {
  const auto order = ActivityView::LevelOrder({Pack(10, 2), Pack(20, 1), Pack(30, 1), Pack(40, 0), Pack(50, 7)});
  EXPECT_EQ(Ids(order), (std::vector<int32_t>{20, 30, 40, 10}));
}

TEST(ActivityRules, RankTitles) {
  EXPECT_EQ(ActivityView::RankTitle(10103), "战力榜1-3");
  EXPECT_EQ(ActivityView::RankTitle(80512), "灵犀榜5-12");
  EXPECT_EQ(ActivityView::RankTitle(9999), "");
  EXPECT_EQ(ActivityView::RankTitle(90101), "");
  EXPECT_EQ(ActivityView::RankTitle(0), "");
}

TEST(ActivityRules, TheFirstRoleCardOrPetDecidesTheReveal) {
  auto a = [](int32_t type, int32_t item) { return Row<Award>([&](Award& x) { x.type = type, x.itemId = item; }); };
  EXPECT_EQ(ActivityView::FirstReveal({a(3, 0), a(0, 3020), a(11, 4)})->itemId, 3020);
  EXPECT_EQ(ActivityView::FirstReveal({a(11, 4), a(0, 3020)})->type, 11);
  EXPECT_EQ(ActivityView::FirstReveal({a(0, 5000)})->itemId, 5000);
  EXPECT_EQ(ActivityView::FirstReveal({a(3, 0), a(2, 0), a(0, 5001)}), nullptr);
}

TEST(ReplenishmentRules, ClaimedPartsAndTheCardText) {
  struct Case {
    int32_t type;
    bool free, card;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReplenishmentItem::FreeClaimed(c.type), c.free) << c.type;
    EXPECT_EQ(ReplenishmentItem::CardClaimed(c.type), c.card) << c.type;
  }
  EXPECT_EQ(ReplenishmentItem::CardText(-1), "购买补领月卡");
  EXPECT_EQ(ReplenishmentItem::CardText(12), "特权剩余 12 天");
  EXPECT_EQ(ReplenishmentItem::CardText(0), "特权剩余 0 天");
}

}  // namespace
