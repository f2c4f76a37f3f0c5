// The other-player card's rules: when it offers a league invitation, its badges and its fighting power text.
#include <gtest/gtest.h>

#include "social/OtherPlayerInfo.h"

namespace {

TEST(PlayerCard, InvitingNeedsAnOfficerAndAPlayerInNoLeague) {
  struct Case {
    int32_t own, other;
    bool want;
  } cases[] = {{1, 0, true}, {4, 0, true}, {5, 0, false}, {0, 0, false}, {1, 3, false}};
  for (const Case& c : cases) EXPECT_EQ(OtherPlayerRules::CanInvite(c.own, c.other), c.want) << c.own << "," << c.other;
}

TEST(PlayerCard, BadgesAndPower) {
  EXPECT_EQ(OtherPlayerRules::BadgeSprite("privilege_1", true), "privilege_1");
  EXPECT_EQ(OtherPlayerRules::BadgeSprite("privilege_1", false), "privilege_1_gray");
  EXPECT_EQ(OtherPlayerRules::PowerText(4804), "[5d411d]总战力：[-][a36e1e]4804[-]");
}

}  // namespace
