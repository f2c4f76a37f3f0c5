// The festival rows made from the award definitions and the reply's states, and the promotion's entries with the
// feature each names.
#include <gtest/gtest.h>

#include "activities/festival/SignIn.h"
#include "activities/gift/Promotion.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"

namespace {

// Builds one award definition with only its kind, sub-type and loot set. The loot string holds
// awards parted by ";", with the item id second and the count third in each.
Ptr<AwardConfig> Row(int32_t type, int32_t subType, std::string loot) {
  auto c = MakePtr<AwardConfig>();
  c->type = type;
  c->subType = subType;
  c->lootInfo = std::move(loot);
  return c;
}

TEST(FestivalRows, DefinitionsOfTheFestivalKindTakeTheStatesInTheirOrder) {
  constexpr int32_t kFestival = AwardConfig::TYPE_节日活动;
  // The fund row and the null stand between festival rows on purpose, so a definition's place in
  // this list differs from the place of its state.
  const std::vector<Ptr<AwardConfig>> configs = {Row(kFestival, 7, "3,0,20000;0,101,2"),
                                                 Row(AwardConfig::TYPE_个人基金, 20, "2,0,500"), nullptr,
                                                 Row(kFestival, 3, "2,0,50"), Row(kFestival, 9, "0,107,3")};
  // States are matched by counting festival definitions only: sub-type 3 sits at index 3 but takes
  // state 0, the second one, because the skipped entries use none up.
  const auto packs = SignInView::RowPacks(configs, {1, 0, 2});
  ASSERT_EQ(packs.size(), 3u);
  EXPECT_EQ(packs[0]->id, 7);
  EXPECT_EQ(packs[0]->status, 1);
  // "3,0,20000;0,101,2" splits into two awards, the second being two of item 101.
  ASSERT_EQ(packs[0]->awards.size(), 2u);
  EXPECT_EQ(packs[0]->awards[1]->itemId, 101);
  EXPECT_EQ(packs[0]->awards[1]->num, 2);
  EXPECT_EQ(packs[1]->id, 3);
  EXPECT_EQ(packs[1]->status, 0);
  EXPECT_EQ(packs[2]->id, 9);
  EXPECT_EQ(packs[2]->status, 2);
  // Fewer states than definitions: the definitions past the last state get no pack; a single state gets its one.
  const auto one = SignInView::RowPacks(configs, {1});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->id, 7);
  EXPECT_TRUE(SignInView::RowPacks(configs, {}).empty());
  // More states than definitions: the extra states are left over.
  EXPECT_EQ(SignInView::RowPacks(configs, {1, 1, 1, 1, 1}).size(), 3u);
}

TEST(FestivalRows, OnlyTheThreeKnownStatesGetARow) {
  // The first element must name std::pair, since the bare braces after it give the loop no type to
  // deduce.
  for (auto [state, shown] : {std::pair{0, true}, {1, true}, {2, true}, {3, false}, {-1, false}, {5, false}})
    EXPECT_EQ(SignInView::Shown(state), shown) << state;
}

TEST(PromotionEntries, EveryCommaSplitsAndTheKeyFollowsTheNumberSign) {
  using V = std::vector<std::string>;
  // Splitting leaves the "#SHOP" on its entry, for TargetOf to read afterwards.
  EXPECT_EQ(PromotionView::Entries("a.png,b.png#SHOP"), (V{"a.png", "b.png#SHOP"}));
  EXPECT_EQ(PromotionView::Entries("a.png"), (V{"a.png"}));
  // An empty entry keeps its place, so b.png stays at index 2.
  EXPECT_EQ(PromotionView::Entries("a.png,,b.png"), (V{"a.png", "", "b.png"}));
  // The key ends at a second "#", and is empty when nothing follows the first.
  const std::pair<const char*, const char*> kTargets[] = {{"http://host/a.png", ""},
                                                          {"http://host/b.png#SHOP", "SHOP"},
                                                          {"http://host/c.png#", ""},
                                                          {"http://host/d.png#ACTIVITY#more", "ACTIVITY"},
                                                          {"#TASK", "TASK"}};
  for (auto [entry, target] : kTargets) EXPECT_EQ(PromotionView::TargetOf(entry), target) << entry;
}

}  // namespace
