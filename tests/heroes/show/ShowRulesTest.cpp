// The hero detail screen's rules: equipment frames by level, the slot icons (slots 3 and 4 each their own),
// the tab locks and their toasts, and paging around the ends of the list.
#include <gtest/gtest.h>

#include "heroes/show/RoleShow.h"
#include "model/HeroRecords.h"

// Each bound belongs to the higher frame: 19 still gives 1 and 20 already gives 2. The last step
// is at 160, so 350 stays at 8.
TEST(DetailEquipment, FramesStepAtEachLevelBound) {
  const std::pair<int32_t, int> cases[] = {{0, 1},   {19, 1},  {20, 2},  {39, 2},  {40, 3},  {79, 4}, {99, 5},
                                           {100, 6}, {129, 6}, {130, 7}, {159, 7}, {160, 8}, {350, 8}};
  for (const auto& [level, frame] : cases) EXPECT_EQ(RoleShowRules::EquipFrame(level), frame) << level;
}

TEST(DetailEquipment, SlotIconsNameTheWeaponOfTheHeroAndTheCommonPiecesBySex) {
  RoleConfig conf;
  conf.id = 7;
  conf.sex = 2;
  // Indexed by slot. Slots 0 and 7 lie outside the six pieces and give an empty name. The last
  // digit of a common piece is the sex, here 2, and the digit before it is the piece: slot 3 takes
  // piece 4 and slot 4 takes piece 3, so the two are crossed.
  const char* expected[] = {
      "", "weapon_7", "equip_common_22", "equip_common_42", "equip_common_32", "equip_common_52", "equip_common_62",
      ""};
  for (int slot = 0; slot <= 7; ++slot) EXPECT_EQ(RoleShowRules::GetEquipIconName(slot, conf), expected[slot]) << slot;
}

TEST(DetailTabs, RelationsOpenAtTwentyAndTransformationAtThirtyOrWithAnger) {
  namespace R = RoleShowRules;
  EXPECT_FALSE(R::TabOpen(3, 0, 19));
  EXPECT_TRUE(R::TabOpen(3, 0, 20));
  EXPECT_FALSE(R::TabOpen(4, 0, 29));
  // Anger of 50 opens tab 4 one level early, while the same level without anger keeps it locked.
  EXPECT_TRUE(R::TabOpen(4, 50, 29));
  EXPECT_TRUE(R::TabOpen(4, 0, 30));
  for (int p : {0, 1, 2, 5, 6, 7}) EXPECT_TRUE(R::TabOpen(p, 0, 1)) << p;
  EXPECT_STREQ(R::LockedTabToast(3), "该功能20级开启");
  EXPECT_STREQ(R::LockedTabToast(4), "该功能30级开启");
  // A tab without a text of its own gets the level 30 one.
  EXPECT_STREQ(R::LockedTabToast(9), "该功能30级开启");
}

TEST(DetailPaging, WrapsAtBothEndsAndStaysOnASingleHero) {
  EXPECT_EQ(RoleShowRules::Page(2, 3, true), 0);
  EXPECT_EQ(RoleShowRules::Page(0, 3, false), 2);
  EXPECT_EQ(RoleShowRules::Page(1, 3, true), 2);
  EXPECT_EQ(RoleShowRules::Page(0, 1, true), 0);
  EXPECT_EQ(RoleShowRules::Page(0, 1, false), 0);
  // An empty list yields index 0, so the caller must still check the count before using it.
  EXPECT_EQ(RoleShowRules::Page(0, 0, true), 0);
}
