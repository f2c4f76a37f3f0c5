// The reveal's rules: the role of a card, the line-up offer and what is saved (slots keep their places), the money
// tree's scales and the positions read from the tables.
#include <gtest/gtest.h>

#include "heroes/reveal/GetSingleRole.h"

using V = std::vector<int32_t>;

// Tests RevealRules as pure functions, following a revealed card from its role id through the
// line-up offer to the slots that are saved, then the tree's scale and position parsing. Division
// drops the last digit: 3013 less 3000 is 13, which gives role 1.
TEST(RevealCard, TheRoleIsTheCardIdLessThreeThousandInTens) {
  EXPECT_EQ(RevealRules::RoleOfCard(3013), 1);
  EXPECT_EQ(RevealRules::RoleOfCard(3040), 4);
}

TEST(RevealOffer, NeedsALevelAboveThreeAnEmptySlotAndANewHero) {
  EXPECT_FALSE(RevealRules::OffersLineUp(3, {1, 0, 0, 0, 0, 0}, true));
  EXPECT_TRUE(RevealRules::OffersLineUp(4, {1, 0, 2, 3, 4, 5}, true));
  // A slot holding -1 counts as empty, just as 0 does.
  EXPECT_TRUE(RevealRules::OffersLineUp(4, {1, -1, 2, 3, 4, 5}, true));
  EXPECT_FALSE(RevealRules::OffersLineUp(4, {1, 6, 2, 3, 4, 5}, true));
  EXPECT_FALSE(RevealRules::OffersLineUp(40, {1, 0, 0, 0, 0, 0}, false));
}

TEST(RevealSave, TheHeroTakesTheFirstEmptySlotAndEverySlotKeepsItsPlace) {
  // WithHero fills only the first slot at 0 or below. ToSend then pads to six slots and clears a
  // repeated hero in place: {3, 7, 3, 0} is sent as {3, 7, 0, 0, 0, 0}, so later slots never
  // shift.
  struct Case {
    V held, kept, sent;
  } cases[] = {
      {{5, 0, 0, 8, 0, 0}, {5, 7, 0, 8, 0, 0}, {5, 7, 0, 8, 0, 0}},
      {{0, 0, 5, 0, 3, 0}, {7, 0, 5, 0, 3, 0}, {7, 0, 5, 0, 3, 0}},
      {{-1, 2, 0, 0, 0, 0}, {7, 2, 0, 0, 0, 0}, {7, 2, 0, 0, 0, 0}},
      {{3, 0, 3, 0}, {3, 7, 3, 0}, {3, 7, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const V with = RevealRules::WithHero(c.held, 7);
    EXPECT_EQ(with, c.kept);
    EXPECT_EQ(RevealRules::ToSend(with), c.sent);
  }
  // A full line-up comes back unchanged.
  EXPECT_EQ(RevealRules::WithHero({1, 2, 3, 4, 5, 6}, 7), (V{1, 2, 3, 4, 5, 6}));
}

TEST(RevealTree, ScalesByModelAndNoneOutsideTheTable) {
  EXPECT_FLOAT_EQ(RevealRules::TreeScale(1), 6.2f);
  EXPECT_FLOAT_EQ(RevealRules::TreeScale(3), 5.2f);
  EXPECT_FLOAT_EQ(RevealRules::TreeScale(5), 4);
  EXPECT_FLOAT_EQ(RevealRules::TreeScale(0), 0);
  EXPECT_FLOAT_EQ(RevealRules::TreeScale(6), 0);
}

TEST(RevealPlacement, ThreePartsOrNothing) {
  EXPECT_EQ(RevealRules::ParseVec3("1,-2.5, 3"), (Vec3{1, -2.5f, 3}));
  // Two parts give the zero vector, not a half-filled one.
  EXPECT_EQ(RevealRules::ParseVec3("1,2"), (Vec3{}));
  EXPECT_EQ(RevealRules::ParseVec3(""), (Vec3{}));
}
