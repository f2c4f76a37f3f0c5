// House item lookups and the counts of a saved layout entry.
#include "RulesTables.h"
#include "core/DataLookups.h"
#include "dollhouse/rules/HouseItems.h"
#include "model/DollHouseRecords.h"

namespace {

// Checks the lookups of owned items and definitions, the test for default textures, and the
// counting of dolls and other items in a layout entry. Owned items come from the player's list and
// definitions from the HouseItem table, so each test relies on the rows that SetUp puts there. Id
// 9001 has two definition rows, which shows that the first one wins.
class HouseItemsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    auto def = [](int32_t id, const char* typeDesc, const char* texture, int32_t slot = 0) {
      return Row<HouseItem>([=](HouseItem& h) {
        h.id = id;
        h.typeDesc = typeDesc;
        h.texture = texture;
        h.slot = slot;
      });
    };
    PutTable<HouseItem>({def(12, "娃娃", ""), def(101, "娃娃", ""), def(9001, "沙发", "sofa_01", 2),
                         def(9501, "墙纸", "default wall_201"), def(9502, "地板", "default floor_301"),
                         def(9503, "地板", "default floor_302"), def(9001, "沙发", "second row", 2)});
  }
  static Ptr<DollHouseItem> Placed(int32_t id, std::vector<int32_t> slots = {}) {
    return Row<DollHouseItem>([&](DollHouseItem& i) {
      i.itemId = id;
      i.slotInfo = slots;
    });
  }
};

TEST_F(HouseItemsTest, LookupsFindOwnedItemsAndDefinitions) {
  extra().houseItemList = {Placed(9001), Placed(9501), Placed(9001)};
  EXPECT_EQ(Global::GetHouseItmeBaseById(9001), extra().houseItemList[0]) << "the first owned record";
  EXPECT_EQ(Global::GetHouseItmeBaseById(9502), nullptr);
  EXPECT_EQ(Global::GetHouseItem(9001)->texture, "sofa_01") << "the first row in table order";
  ASSERT_NE(HouseItems::GetHouseItemById(9501), nullptr);
  EXPECT_EQ(HouseItems::GetHouseItemById(42), nullptr);
}

TEST_F(HouseItemsTest, DefaultTexturesAreTheSixBuiltInWallsAndFloors) {
  EXPECT_TRUE(Global::IsDefalutFurniture(9501));
  EXPECT_TRUE(Global::IsDefalutFurniture(9502));
  // The texture 'default floor_302' begins like a built-in one and is still refused, so the whole
  // name counts and not its beginning.
  EXPECT_FALSE(Global::IsDefalutFurniture(9503));
  EXPECT_FALSE(Global::IsDefalutFurniture(9001));
  EXPECT_FALSE(Global::IsDefalutFurniture(42)) << "no definition";
}

TEST_F(HouseItemsTest, CountsDollsAndOtherItemsWithWhatIsStackedOnThem) {
  const struct {
    Ptr<DollHouseItem> item;
    int32_t dolls, others;
    const char* why;
  } cases[] = {
      {Placed(9001, {12}), 1, 1, "a sofa with a doll on it"},
      {Placed(9001, {0, 12, 0, 101}), 2, 1, "free slots count nothing"},
      {Placed(9001, {12, 0, 101, 12, 9001}), 2, 1, "ids beyond the sofa's two slots stand nowhere"},
      {Placed(12), 1, 0, "a doll alone"},
      {Placed(4242, {77}), 0, 2, "ids without a definition are other items"},
      {Placed(9501), 0, 1, "a wall counts as an other item"},
  };
  // A sofa has two slots, but free entries don't use them up: {12, 0, 101, 12, 9001} counts 12 and
  // 101 and stops there. Without a definition there is no such limit, so 4242 and the 77 on it
  // both count.
  for (const auto& c : cases) {
    // Starting from 10 and 20 shows that the counts are added to and not reset.
    int32_t dolls = 10, others = 20;
    HouseItems::InitPevraOrOtherCnt(dolls, others, *c.item);
    EXPECT_EQ(dolls - 10, c.dolls) << c.why;
    EXPECT_EQ(others - 20, c.others) << c.why;
  }
}

}  // namespace
