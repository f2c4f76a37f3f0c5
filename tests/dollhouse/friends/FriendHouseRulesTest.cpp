// The friend panel's orders and paging.
#include <gtest/gtest.h>

#include "dollhouse/friends/FriendHouseRules.h"
#include "model/SocialRecords.h"

namespace {

// Checks the order of the friend panel's rows, the guide's scripted row and when another page must
// be fetched. Friend fills only the fields these rules read, and Ids reduces a sorted list to
// player ids, so one comparison checks order and length together.
Ptr<PlayerFriendInfo> Friend(int64_t id, int32_t sos, int32_t face, int32_t invite = 0) {
  auto f = MakePtr<PlayerFriendInfo>();
  f->playerId = id;
  f->sosStatus = sos;
  f->faceTotal = face;
  f->inviteStatus = invite;
  return f;
}

std::vector<int64_t> Ids(const std::vector<Ptr<PlayerFriendInfo>>& list) {
  std::vector<int64_t> ids;
  for (const auto& f : list) ids.push_back(f->playerId);
  return ids;
}

TEST(FriendHouseRules, CallsForHelpComeFirstThenCharmAndEqualsKeepTheServersOrder) {
  // Higher sosStatus wins, then higher faceTotal: 3 leads on status 2 despite a charm of 50, and
  // the tied 2 and 5 stay as given. The null entry must be dropped, since Ids dereferences what it
  // gets.
  auto sorted = FriendHouseRules::BySosAndCharm({Friend(1, 0, 500), Friend(2, 1, 100), Friend(3, 2, 50),
                                                 Friend(4, 0, 900), Friend(5, 1, 100), nullptr, Friend(6, 0, 500)});
  EXPECT_EQ(Ids(sorted), (std::vector<int64_t>{3, 2, 5, 4, 1, 6}));
}

TEST(FriendHouseRules, FriendsNotYetInvitedComeFirst) {
  auto sorted = FriendHouseRules::ByInviteStatus(
      {Friend(1, 0, 0, 0), Friend(2, 0, 0, 1), Friend(3, 0, 0, 0), Friend(4, 0, 0, 1)});
  EXPECT_EQ(Ids(sorted), (std::vector<int64_t>{2, 4, 1, 3}));
}

TEST(FriendHouseRules, TheGuidesRowIsTheScriptedHouse) {
  auto gm = FriendHouseRules::CreateGMData();
  EXPECT_EQ(gm->playerId, 19);
  EXPECT_EQ(gm->name, "GM姐姐");
  EXPECT_EQ(gm->faceTotal, 3568);
  EXPECT_EQ(gm->faceLevel, 150);
  EXPECT_EQ(gm->head, 19);
}

TEST(FriendHouseRules, APageWhoseRowsAreNotAllLoadedAsksForMore) {
  struct Case {
    int loaded, total, page;
    bool more;
  } cases[] = {
      {7, 13, 0, false},  {7, 13, 1, false}, {7, 13, 2, true},  // page 2 shows rows 6 to 8
      {13, 13, 4, false},                                       // everything is loaded
      {3, 3, 0, false},   {1, 1, 0, false},                     // only the guide's row
  };
  // At 3 rows a page, page 2 needs 9 rows; 7 are loaded and 13 exist, so more is asked. Page 4
  // would need 15, but loaded equals total.
  for (const Case& c : cases)
    EXPECT_EQ(FriendHouseRules::NeedsNextPage(c.loaded, c.total, c.page, 3), c.more)
        << c.loaded << "/" << c.total << " page " << c.page;
}

}  // namespace
