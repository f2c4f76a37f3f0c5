// The bag's rules against hand-worked cases: what each tab lists and in what order, where the action buttons go,
// how the quantity steps and the press-and-hold ticks run, and how a use is routed by the item's id.
#include <gtest/gtest.h>

#include <map>

#include "items/bag/BagRules.h"
#include "model/ItemRecords.h"

namespace {

// Builds one bag entry from the item's id, the number held and the goods type, in that order: P(4,
// 1, 3) is a single item 4 of type 3.
Ptr<Pack> P(int32_t id, int32_t count, int32_t type) {
  auto p = MakePtr<Pack>();
  p->goodsId = id;
  p->goodsCount = count;
  p->goodsType = type;
  return p;
}

// Keeps the list's order, so a comparison of ids checks sorting as well as membership.
std::vector<int32_t> Ids(const std::vector<Ptr<Pack>>& list) {
  std::vector<int32_t> out;
  for (const auto& p : list) out.push_back(p->goodsId);
  return out;
}

TEST(BagTabs, SortsByQualityKeepsOrderAmongEqualsAndSkipsWhatIsNotShown) {
  // Item 7 is missing on purpose, so its lookup gives null. Items 2 and 5 share quality 4, and
  // items 1 and 3 share quality 2, which makes the order among equals visible.
  const std::map<int32_t, int32_t> quality = {{1, 2}, {2, 4}, {3, 2}, {4, 5}, {5, 4}, {6, 3}, {8, 1}};
  auto lookup = [&](int32_t id) -> Ptr<ItemBase> {
    auto it = quality.find(id);
    if (it == quality.end()) return nullptr;
    auto b = MakePtr<ItemBase>();
    b->id = id;
    b->quality = it->second;
    return b;
  };
  const std::vector<Ptr<Pack>> bag = {P(1, 1, 1), P(2, 3, 1), P(3, 9, 1),
                                      P(4, 1, 3), P(5, 2, 1), P(6, 0, 1),  // none left
                                      P(7, 5, 1),                          // no definition
                                      P(8, 4, 4),                          // a fragment: its tab lists nothing
                                      P(1, 2, 2)};                         // type 2 is not listed
  auto tabs = BagRules::Classify(bag, lookup);
  // Quality falls from left to right: 2 and 5 (quality 4) come before 1 and 3 (quality 2), each
  // pair in bag order. Item 6 has no count and item 7 no definition, so neither is listed.
  EXPECT_EQ(Ids(tabs[1]), (std::vector<int32_t>{2, 5, 1, 3}));
  EXPECT_EQ(Ids(tabs[3]), (std::vector<int32_t>{4}));
  // The keys are asked for before the subscripts below, because a subscript on a map adds a
  // missing key and would hide its absence.
  ASSERT_TRUE(tabs.count(4) && tabs.count(2));  // every type met has a list, shown or not
  EXPECT_TRUE(tabs[4].empty());
  EXPECT_TRUE(tabs[2].empty());
  EXPECT_FALSE(tabs.count(5));
  // An empty bag gives no keys at all, not even an empty list for type 1.
  EXPECT_TRUE(BagRules::Classify({}, lookup).empty());
}

TEST(BagTabs, EmptyTabTexts) {
  EXPECT_EQ(BagRules::EmptyText(1), "背包内没有任何道具!");
  EXPECT_EQ(BagRules::EmptyText(5), "背包内没有任何礼包!");
  // Type 4 has no noun of its own, so the sentence closes straight after its fixed part.
  EXPECT_EQ(BagRules::EmptyText(4), "背包内没有任何!");
}

TEST(BagButtons, LayoutByTheNumberOfActions) {
  const std::array<Vec3, 3> at = {Vec3{-110, -160, 0}, Vec3{0, -160, 0}, Vec3{110, -160, 0}};
  {
    // Two actions do not use the first two given places: the buttons move from x -110 and 0 to -95
    // and 90.
    auto b = BagRules::LayButtons({"USE", "SELL"}, at);
    EXPECT_TRUE(b[0].shown && b[1].shown && !b[2].shown);
    EXPECT_EQ(b[0].pos.x, -95);
    EXPECT_EQ(b[0].caption, "使用");
    EXPECT_EQ(b[0].sprite, "gold-button-small");
    EXPECT_EQ(b[1].pos.x, 90);
    EXPECT_EQ(b[1].caption, "出售");
    EXPECT_EQ(b[1].sprite, "blue-button-small");
  }
  {
    auto b = BagRules::LayButtons({"SELL"}, at);
    EXPECT_TRUE(b[0].shown && !b[1].shown);
    EXPECT_EQ(b[0].pos.x, -15);
    EXPECT_EQ(b[0].caption, "出售");
  }
  {
    auto b = BagRules::LayButtons({"USE", "COMBINE", "SELL"}, at);
    // The picture goes with the action and not with the slot: the middle button is purple-pink for
    // COMBINE here, but blue for SELL in the two-button case.
    EXPECT_EQ(b[1].sprite, "purple-pink-button-small");
    EXPECT_EQ(b[2].sprite, "blue-button-small");
    EXPECT_EQ(b[1].pos.x, 0);
  }
  {
    // A key of another screen hides its button; the others keep their own places.
    auto b = BagRules::LayButtons({"USE", "GOTO_FARM", "SELL"}, at);
    // The layout is picked by the number of keys passed, not of buttons shown. Three keys with one
    // hidden leave the last at x 110, not at the 90 of a pair.
    EXPECT_TRUE(b[0].shown && !b[1].shown && b[2].shown);
    EXPECT_EQ(b[2].pos.x, 110);
    EXPECT_EQ(b[2].caption, "出售");
  }
}

TEST(BagButtons, ActionsComeFromTheDefinition) {
  ItemBase item;
  item.useModule1 = "USE";
  item.canSell = 1;
  // SELL comes from the canSell flag and follows the modules; the second module, still unset, adds
  // no entry.
  EXPECT_EQ(BagRules::Actions(item), (std::vector<std::string>{"USE", "SELL"}));
  item.useModule2 = "COMBINE";
  item.canSell = 0;
  EXPECT_EQ(BagRules::Actions(item), (std::vector<std::string>{"USE", "COMBINE"}));
}

TEST(BagQuantity, Steps) {
  // A step up stops at the number owned: 1 + 10 with 7 owned gives 7. A step down that would fall
  // below one is dropped, not cut to one: 10 - 10 leaves 10, while 11 - 10 gives 1.
  const struct {
    int32_t count, step, owned, want;
  } cases[] = {
      {1, 10, 7, 7},     {7, -10, 7, 7}, {1, -1, 7, 1}, {25, 10, 30, 30}, {11, -10, 30, 1},
      {10, -10, 30, 10}, {7, 1, 7, 7},   {3, 1, 7, 4},  {5, 10, 30, 15},
  };
  for (const auto& c : cases) EXPECT_EQ(BagRules::Step(c.count, c.step, c.owned), c.want) << c.count << " " << c.step;
  EXPECT_FALSE(BagRules::StepActs(10, -10));
  EXPECT_TRUE(BagRules::StepActs(11, -10));
}

TEST(BagQuantity, HoldStepsAtOnceThenAfterHalfASecondThenFaster) {
  BagRules::HoldTicker h;
  // A time mark well in the past makes the first tick due at once, at time 0.
  h.lastTickTime = -10;
  h.frameAdd = 1;
  std::vector<float> stepsAt;
  // Ten seconds of frames at 60 a second, long enough for the interval to shrink to its lower
  // bound.
  for (int frame = 0; frame <= 600; ++frame) {
    const float now = float(frame) / 60;
    if (h.Tick(now) > 0) stepsAt.push_back(now);
  }
  ASSERT_GE(stepsAt.size(), 4u);
  EXPECT_FLOAT_EQ(stepsAt[0], 0);
  // A step can only fall on a frame, so its time may be off by one frame's length.
  EXPECT_NEAR(stepsAt[1], 0.5f, 1.0f / 60);
  EXPECT_NEAR(stepsAt[2] - stepsAt[1], 0.11f, 1.0f / 60);
  EXPECT_FLOAT_EQ(h.singleTickTime, BagRules::HoldTicker::kFastest);
  // At the fastest interval plus ten steps four times a tick, the others twice.
  h.frameAdd = 10;
  h.lastTickTime = -10;
  EXPECT_EQ(h.Tick(20), 4);
  h.frameAdd = -1;
  h.lastTickTime = -10;
  EXPECT_EQ(h.Tick(30), 2);
  // A release resets the interval without moving the time mark.
  h.frameAdd = 0;
  EXPECT_EQ(h.Tick(40), 0);
  // With the interval back at half a second, the next hold starts slowly again.
  EXPECT_FLOAT_EQ(h.singleTickTime, 0.5f);
  EXPECT_FLOAT_EQ(h.lastAdd, 0);
}

TEST(BagUse, RoutesByIdRange) {
  using R = BagRules::UseRoute;
  BagRules::UseFacts none;
  BagRules::UseFacts house1;
  house1.firstHouseAddress = 1;
  // Left at its defaults, so the house address it carries is the unset one.
  BagRules::UseFacts house0;
  BagRules::UseFacts house2;
  house2.firstHouseAddress = 2;
  BagRules::UseFacts owns;
  owns.ownsGarment = owns.ownsFurniture = owns.ownsRole = true;
  // Ownership changes the route only for garments, furniture and roles: item 101 asks for a
  // quantity even when all three flags are set. Ids 35000 and 35001 lie on either side of the
  // lower edge of the choose-one packs.
  const struct {
    int32_t id;
    BagRules::UseFacts facts;
    R want;
  } cases[] = {
      {40020, house1, R::HouseCard},  {40020, house0, R::HouseCardOrder}, {40020, house2, R::HouseCardOwned},
      {20001, owns, R::OwnedGarment}, {20001, none, R::Quantity},         {30001, none, R::TrialCard},
      {35001, none, R::ChoosePack},   {35000, none, R::Quantity},         {9001, owns, R::OwnedFurniture},
      {9001, none, R::Quantity},      {3020, owns, R::OwnedRole},         {3020, none, R::Quantity},
      {46, none, R::Loudspeaker},     {101, owns, R::Quantity},
  };
  for (const auto& c : cases) EXPECT_EQ(BagRules::RouteUse(c.id, c.facts), c.want) << c.id;
  EXPECT_EQ(BagRules::RefusalText(R::OwnedRole), "您已经拥有该角色了,可以用来给角色升阶哦!");
  // A route that refuses nothing has an empty text.
  EXPECT_EQ(BagRules::RefusalText(R::Quantity), "");
}

}  // namespace
