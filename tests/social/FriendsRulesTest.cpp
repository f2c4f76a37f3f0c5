// The friends screen's rules: the friend tab's order by SOS status, the finding and applications tabs' order by
// level, when filling a page asks the server for more friends, the friend-limit purchase and an item gift's count.
#include <gtest/gtest.h>

#include "model/SocialRecords.h"
#include "social/friends/FriendsView.h"

namespace {

Ptr<PlayerFriendInfo> F(int64_t id, int32_t sos, int32_t level = 1) {
  auto f = MakePtr<PlayerFriendInfo>();
  f->playerId = id;
  f->sosStatus = sos;
  f->level = level;
  return f;
}

std::vector<int64_t> Ids(const std::vector<Ptr<PlayerFriendInfo>>& list) {
  std::vector<int64_t> out;
  for (const auto& f : list) out.push_back(f->playerId);
  return out;
}

TEST(FriendsOrder, SosTwoThenOneThenNoneEachInLoadOrderWhateverTheLevel) {
  const std::vector<Ptr<PlayerFriendInfo>> loaded = {F(1, 0, 90), F(2, 1, 10), F(3, 2, 5), F(4, 0, 1),
                                                     F(5, 2, 50), F(6, 7, 99), nullptr,    F(7, 1, 20)};
  // Status 7 is no status the screen lists; a missing record is skipped.
  EXPECT_EQ(Ids(FriendsRules::DisplayOrder(loaded)), (std::vector<int64_t>{3, 5, 2, 7, 1, 4}));
}

TEST(FriendsOrder, ByLevelDescendingTiesKeepTheirOrder) {
  EXPECT_EQ(Ids(FriendsRules::ByLevel({F(1, 0, 30), F(2, 0, 55), nullptr, F(3, 0, 30), F(4, 0, 70)})),
            (std::vector<int64_t>{4, 2, 1, 3}));
  EXPECT_TRUE(FriendsRules::ByLevel({}).empty());
}

// Twenty friends, eight a server page, three rows a screen page: page 2 (rows 7 to 9) needs server page 2, page 5
// (rows 16 to 18) server page 3, and nothing more is asked once all twenty are loaded.
TEST(FriendsPaging, AsksForTheNextServerPageOnlyWhenThePageNeedsIt) {
  struct Case {
    int loaded, total, page;
    bool asks;
  } cases[] = {
      {8, 20, 0, false}, {8, 20, 1, false},  {8, 20, 2, true}, {16, 20, 2, false}, {16, 20, 4, false},
      {16, 20, 5, true}, {20, 20, 6, false}, {0, 0, 0, false}, {2, 2, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FriendsRules::NeedsNextPage(c.loaded, c.total, c.page), c.asks)
        << c.loaded << " of " << c.total << ", page " << c.page;
}

TEST(FriendCeiling, CostRisesEveryFivePlacesAndPlacesLeftCountToAHundred) {
  struct Case {
    int32_t max, up, cost, left;
  } cases[] = {
      {50, 1, 10, 50}, {54, 1, 10, 46}, {55, 1, 20, 45}, {59, 1, 20, 41}, {60, 1, 30, 40},
      {99, 1, 100, 1}, {60, 5, 10, 40}, {60, 0, 30, 40},  // a template without a step counts one place a purchase
      {20, 1, 10, 80},                                    // a limit below the base still costs the first price
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FriendsRules::CeilingCost(c.max, c.up), c.cost) << c.max << " by " << c.up;
    EXPECT_EQ(FriendsRules::CeilingLeft(c.max), c.left) << c.max;
  }
}

TEST(FriendGifts, CountShowsWhatIsLeftOfTheDaysLimit) {
  EXPECT_EQ(FriendsRules::GiftCountText(3, 2), "(1/3)");
  EXPECT_EQ(FriendsRules::GiftCountText(3, 0), "(3/3)");
  EXPECT_EQ(FriendsRules::GiftCountText(5, 5), "(0/5)");
}

}  // namespace
