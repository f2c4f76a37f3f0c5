// The house home's rules: the rooms of a house type, each room's wallpaper and floor, and the collection sets.
#include "RulesTables.h"
#include "dollhouse/rules/HomeRules.h"
#include "model/DollHouseRecords.h"

namespace {

// Checks HomeRules on small hand-made layouts and sets, with a definition table in which category
// 6 marks wallpapers and 9 marks floors. Room lists go through RoomWallAndFloorIds, which gives a
// wallpaper and floor pair for each room number and texts for rooms that the house type doesn't
// have. Sets are first grouped by ClassfiyHouset, and NextSetComplete then works on those groups.
class HomeRulesTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    auto def = [](int32_t id, int32_t category) {
      return Row<HouseItem>([=](HouseItem& h) {
        h.id = id;
        h.category = category;
      });
    };
    PutTable<HouseItem>({def(9501, 6), def(9502, 6), def(9601, 9), def(9001, 1)});
  }
  static Ptr<DollHouse> Room(int32_t houseId, std::vector<int32_t> ids) {
    return Row<DollHouse>([&](DollHouse& r) {
      r.houseId = houseId;
      for (int32_t id : ids) r.items.push_back(Row<DollHouseItem>([&](DollHouseItem& i) { i.itemId = id; }));
    });
  }
  static Ptr<HouseSet> Set(int32_t id, int32_t group) {
    return Row<HouseSet>([&](HouseSet& s) {
      s.id = id;
      s.groupId = group;
    });
  }
};

}  // namespace

TEST_F(HomeRulesTest, EachRoomTakesItsLastWallpaperAndFloorAndAStrayOneIsNamed) {
  struct Case {
    int32_t address;
    int rooms;
  } cases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 4}, {7, 4}};
  // Addresses outside 1 to 3 still give a count: 0 gives one room and 7 gives four.
  for (const Case& c : cases) EXPECT_EQ(HomeRules::GetRoomCnt(c.address), c.rooms) << c.address;

  // House type 2 has three rooms, so room 5 is stray and gets one text for its wallpaper and one
  // for its floor. The null room is passed over. In each pair the wallpaper comes first, and 0
  // means none.
  auto t = HomeRules::RoomWallAndFloorIds(
      {Room(1, {9501, 9001, 9502, 4242}), Room(2, {9601}), Room(5, {9502, 9601}), nullptr}, 2);
  ASSERT_EQ(t.ids.size(), 3u) << "every room of the house type, textured or not";
  EXPECT_EQ(t.ids[1], (std::array<int32_t, 2>{9502, 0}))
      << "the later wallpaper wins; furniture and unknown ids are skipped";
  EXPECT_EQ(t.ids[2], (std::array<int32_t, 2>{0, 9601}));
  EXPECT_EQ(t.ids[3], (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ(t.exceptions, (std::vector<std::string>{"(wall)ground is2 room is5 is Exception",
                                                    "(floor)ground is2 room is5 is Exception"}));
}

TEST_F(HomeRulesTest, TheNextSetShowsItsRedPointWhenEveryPieceIsOwned) {
  // Group 7 and the null entry are dropped, while groups without a set stay as empty lists.
  auto sets = HomeRules::ClassfiyHouset({Set(9001, 1), Set(9002, 1), Set(9003, 2), Set(9009, 7), nullptr});
  ASSERT_EQ(sets.size(), 6u) << "groups 1 to 6, each present";
  EXPECT_EQ(sets[1].size(), 2u);
  EXPECT_TRUE(sets[3].empty());
  auto owns = [](std::vector<int32_t> ids) {
    return [ids](int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  };
  struct Case {
    const char* what;
    int32_t claimed;
    std::vector<int32_t> owned;
    bool red;
  } cases[] = {{"group 1 all owned", 0, {9001, 9002}, true},
               {"group 1 one missing", 0, {9001}, false},
               {"group 2 owned", 1, {9003}, true},
               {"an empty group is complete", 2, {}, true},
               {"beyond group 6 nothing is next", 6, {9001, 9002, 9003}, false}};
  // The group looked at is claimed + 1: with 2 claimed it is the empty group 3, which lacks
  // nothing and so counts as complete.
  for (const Case& c : cases) EXPECT_EQ(HomeRules::NextSetComplete(sets, c.claimed, owns(c.owned)), c.red) << c.what;
}
