// The rules of compounding, the buy-quantity pop-up, the where-to-get pop-up and the radar against hand-worked
// cases: counts that bound a compound, the ring's angles, limits, gate sources, robs left and the count-down.
#include <gtest/gtest.h>

#include <map>

#include "TableRows.h"
#include "items/compound/CompoundRules.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "items/radar/PetRadarView.h"
#include "items/shop/GoodsAttribute.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"
#include "model/StageRecords.h"

namespace {

Ptr<Award> A(int32_t itemId, int32_t num) {
  return Row<Award>([&](Award& a) {
    a.itemId = itemId;
    a.num = num;
  });
}

// The product is always one piece of the item that shares the recipe's id, so the tests vary only
// the cost side.
Ptr<Combine> Recipe(int32_t id, int32_t category, int32_t gold, int32_t repeatable, std::vector<Ptr<Award>> base) {
  return Row<Combine>([&](Combine& c) {
    c.id = id;
    c.category = category;
    c.gold = gold;
    c.repeatable = repeatable;
    c.baseInfo = std::move(base);
    c.toInfo = {A(id, 1)};
  });
}

TEST(Compounding, MaterialsAndGoldBoundTheCount) {
  const std::map<int32_t, int32_t> bag = {{1, 25}, {2, 12}, {3, 9}};
  // An item missing from the bag counts as none.
  auto count = [&](int32_t id) { return bag.count(id) ? bag.at(id) : 0; };
  const auto recipe = Recipe(100, 4, 1000, 0, {A(1, 10), A(2, 5)});
  // 25 / 10 and 12 / 5 both give 2 and the gold would allow 3, so the materials decide. With 1000
  // gold the money decides, and with 999 not even one compound is left.
  EXPECT_EQ(CompoundRules::MaxCompounds(*recipe, 3000, count), 2);
  EXPECT_EQ(CompoundRules::MaxCompounds(*recipe, 1000, count), 1);
  EXPECT_EQ(CompoundRules::MaxCompounds(*recipe, 999, count), 0);
  EXPECT_EQ(CompoundRules::GetRedNumData(*recipe, 1000, count), 1);
  // Nine held against ten needed: one piece short makes the count 0, however much gold there is.
  const auto short_ = Recipe(101, 4, 10, 0, {A(3, 10)});
  EXPECT_EQ(CompoundRules::MaterialCompounds(*short_, count), 0);
  EXPECT_EQ(CompoundRules::GetRedNumData(*short_, 100000, count), 0);
  // A free recipe or a material needed zero times never divides by zero.
  const auto free = Recipe(102, 4, 0, 0, {A(1, 5), A(2, 0)});
  // The first material gives 25 / 5 = 5; the one needed zero times and the price of zero set no
  // bound.
  EXPECT_EQ(CompoundRules::MaxCompounds(*free, 0, count), 5);
}

TEST(Compounding, CatalogueKeepsThreeCategoriesSorted) {
  // Categories 1 and 3 are left out of the catalogue. A category that is kept but has no recipe
  // here gets no entry, hence two lists and not three.
  const std::vector<Ptr<Combine>> table = {Recipe(30, 4, 1, 1, {}), Recipe(20, 4, 1, 0, {}), Recipe(10, 4, 1, 1, {}),
                                           Recipe(40, 1, 1, 0, {}), Recipe(50, 8, 1, 0, {}), Recipe(60, 3, 1, 0, {})};
  auto cat = CompoundRules::Catalogue(table);
  ASSERT_EQ(cat.size(), 2u);
  std::vector<int32_t> ids;
  for (const auto& c : cat[4]) ids.push_back(c->id);
  // Recipes that are not repeatable come first, then the order is by id: 20, then 10 and 30.
  EXPECT_EQ(ids, (std::vector<int32_t>{20, 10, 30}));
  EXPECT_EQ(cat[8].size(), 1u);
}

TEST(Compounding, RingAnglesAndGuideCounts) {
  const struct {
    int i, n;
    float want;
  } cases[] = {{0, 3, 0},   {1, 3, 100}, {2, 3, 265}, {1, 4, 90},  {3, 4, 270},
               {1, 2, 180}, {2, 5, 144}, {1, 7, 51},  {6, 7, 306}, {7, 8, 315}};
  // The spacing is 360 / n cut to a whole number before it is multiplied: for seven, 51 and then 6
  // * 51 = 306, not 308. A ring of three has its own angles, 0, 100 and 265.
  for (const auto& c : cases) EXPECT_EQ(CompoundRules::RingAngle(c.i, c.n), c.want) << c.i << " of " << c.n;
  EXPECT_EQ(CompoundRules::GuideTryGetCount(3201, false), 9);
  EXPECT_EQ(CompoundRules::GuideTryGetCount(3200, false), 10);
  EXPECT_EQ(CompoundRules::GuideTryGetCount(3205, false), 10);
  EXPECT_EQ(CompoundRules::GuideTryGetCount(3211, false), 0);
  EXPECT_EQ(CompoundRules::GuideTryGetCount(999, true), 10);
  EXPECT_EQ(CompoundRules::RobsLeft(1, 0, 12), -1);
  EXPECT_EQ(CompoundRules::RobsLeft(0, 2, 3), 9);
}

TEST(BuyQuantity, StepsAndLimits) {
  // A third argument above zero makes the limit count at once, so 1 + 10 is cut to 4; with 0 the
  // same step gives 11. Neither way goes below one.
  EXPECT_EQ(GoodsAttributeRules::Step(1, 10, 2, 4), 4);
  EXPECT_EQ(GoodsAttributeRules::Step(4, 1, 2, 4), 4);
  EXPECT_EQ(GoodsAttributeRules::Step(1, 10, 0, 4), 11);  // shops check the limit when buying
  EXPECT_EQ(GoodsAttributeRules::Step(1, -1, 0, 4), 1);
  Mall m;
  m.limitType = 1;
  m.limitNum = 5;
  m.buyNum = 3;
  // What was bought before is added to the new count: 3 + 3 passes the limit of 5, while 3 + 2
  // just meets it and is allowed. Limit type 0 switches the check off.
  EXPECT_TRUE(GoodsAttributeRules::OverLimit(m, 3));
  EXPECT_FALSE(GoodsAttributeRules::OverLimit(m, 2));
  m.limitType = 0;
  EXPECT_FALSE(GoodsAttributeRules::OverLimit(m, 100));
}

// Sections hold ten gates each, so gate 11 gets (11 - 1) / 10 + 1 = 2, which the campaign title
// shows. An empty list still gives a loot record, only with no items in it.
Ptr<GateDefine> Gate(int32_t id, std::vector<int32_t> normal, std::vector<int32_t> elite) {
  auto loot = [](const std::vector<int32_t>& items) {
    return Row<GateLoot>([&](GateLoot& l) {
      for (int32_t i : items) l.itemList.push_back(Row<WeightAward>([&](WeightAward& w) { w.itemId = i; }));
    });
  };
  return Row<GateDefine>([&](GateDefine& g) {
    g.gateId = id;
    g.chapterId = 1;
    g.sectionId = (id - 1) / 10 + 1;
    g.normal = loot(normal);
    g.elite = loot(elite);
  });
}

TEST(WhereToGet, CampaignSourcesInTableOrderAtMostFour) {
  const std::vector<Ptr<GateDefine>> gates = {Gate(11, {7}, {7}), Gate(12, {1}, {}), Gate(13, {}, {7}),
                                              Gate(14, {7}, {7}), Gate(15, {7}, {})};
  // Within a gate the normal loot comes before the elite one: 11 normal, 11 elite, 13 elite, 14
  // normal. That makes four, so 14 elite and 15 are cut off.
  auto sources = GotFromRules::findLootPVE(gates, 7);
  ASSERT_EQ(sources.size(), 4u);
  EXPECT_EQ(sources[0].gd->gateId, 11);
  EXPECT_FALSE(sources[0].isElite);
  EXPECT_TRUE(sources[1].isElite);
  EXPECT_EQ(sources[2].gd->gateId, 13);
  EXPECT_EQ(sources[3].gd->gateId, 14);
  EXPECT_EQ(GotFromRules::CampaignTitle(*gates[0], false), "第1季 第2章 ");
  EXPECT_EQ(GotFromRules::CampaignTitle(*gates[0], true), "第1季 第2章 [精英]");
  EXPECT_EQ(GotFromRules::findLootPVE(gates, 1).size(), 1u);
  EXPECT_EQ(GotFromRules::RobCount(0, 2, 4), 8);
  EXPECT_EQ(GotFromRules::RobCount(0, 0, 30), 0);
  EXPECT_EQ(GotFromRules::LevelModule("PVP"), "Pk");
  // A name without a module gives an empty text.
  EXPECT_EQ(GotFromRules::LevelModule("SHOP"), "");
}

TEST(Radar, CountDownOnTheServerClockAndNameColours) {
  const int64_t t = 1'700'000'000'000;
  EXPECT_EQ(RadarRules::SecondsToRefresh(t, t), 3 * 3600);
  // The clock is in milliseconds and the result in whole seconds: 7199.5 seconds remain, cut to
  // 7199.
  EXPECT_EQ(RadarRules::SecondsToRefresh(t, t + 3600 * 1000 + 500), 2 * 3600 - 1);
  // Past the refresh time the result may be negative; Clock shows such values as zero.
  EXPECT_LE(RadarRules::SecondsToRefresh(t, t + 4 * 3600 * 1000), 0);
  EXPECT_EQ(RadarRules::Clock(3 * 3600 - 1), "02:59:59");
  EXPECT_EQ(RadarRules::Clock(-5), "00:00:00");
  EXPECT_EQ(RadarRules::NameColour(0), 0xCAE4EF);
  EXPECT_EQ(RadarRules::NameColour(12), RadarRules::NameColour(7));  // beyond the table: its last entry
  EXPECT_EQ(RadarRules::NameColour(-1), RadarRules::NameColour(0));
}

}  // namespace
