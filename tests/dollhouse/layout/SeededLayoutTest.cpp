// The houses that the stand-in server gives the veteran, the starter and the two friends load whole with the sample
// content: every piece and every doll or small thing stacked on one finds its cells, none is thrown out for standing
// off its room, across a wall or over another piece.
#include <map>
#include <string>

#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/DollObjectItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "engine/render/3d/Templates3D.h"
#include "items/widgets/ContentFixture.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

struct Room {
  int32_t column, row, c, r;
};
// The rooms of each house on its floor grid, as the house models lay them out.
const std::map<int32_t, std::pair<std::pair<int32_t, int32_t>, std::vector<Room>>> kHouses = {
    {1, {{40, 40}, {{0, 0, 40, 40}}}},
    {2, {{60, 40}, {{0, 0, 30, 40}, {30, 0, 30, 20}, {30, 20, 30, 20}}}},
    {3, {{70, 49}, {{0, 0, 29, 25}, {29, 0, 41, 25}, {0, 25, 43, 24}, {43, 25, 27, 24}}}},
};

class SeededLayoutTest : public ContentTest {
 protected:
  static constexpr float kCell = DollHouseFloor::SINGLE_SQUARE_SIZE;
  void SetUp() override {
    ContentTest::SetUp();
    Templates3D::Register();
  }
  void TearDown() override {
    DollHouseFloor::ClearModelCaches();
    HouseLinks::addressId = nullptr;
    ContentTest::TearDown();
  }

  // Loads the rooms into a house of their address and gives the ids of the pieces standing in it afterwards.
  std::multiset<std::string> Load(const std::vector<Ptr<DollHouse>>& rooms) {
    const int32_t address = rooms.at(0)->addressId;
    HouseLinks::addressId = [address] { return address; };
    const auto& house = kHouses.at(address);
    Ref<Node> floorNode = Node::Create("DollHouseFloor");
    Ref<Node> g = Node::Create("DollGrid", floorNode.get());
    DollGrid& grid = g->AddComponent<DollGrid>(house.first.first, house.first.second, kCell, kCell);
    for (size_t k = 0; k < house.second.size(); ++k) {
      const Room& room = house.second[k];
      Ref<Node> n = Node::Create("Romm" + std::to_string(k + 1) + "Grid", floorNode.get());
      n->SetLocalPosition({kCell * static_cast<float>(room.column), 0, kCell * static_cast<float>(room.row)});
      n->AddComponent<SingleHouseGrid>(room.c, room.r, kCell, kCell, Ref<DollGrid>(&grid), static_cast<int32_t>(k) + 1);
    }
    DollHouseFloor& floor = floorNode->AddComponent<DollHouseFloor>();
    for (const auto& room : rooms)
      for (const auto& item : room->items) floor.InitItem(MakePtr<DollHouseItem>(*item));
    Pump([&] { return false; });
    std::multiset<std::string> standing;
    floorNode->Walk([&](Node& n) {
      if (auto* item = n.GetComponent<DollObjectItem>(); item && !item->isWrong) standing.insert(n.name);
    });
    DestroyImmediate(floorNode);
    return standing;
  }

  // The pieces a layout names, stacked ones too, without its wallpapers and floors.
  static std::multiset<std::string> Named(const std::vector<Ptr<DollHouse>>& rooms) {
    std::multiset<std::string> ids;
    for (const auto& room : rooms)
      for (const auto& item : room->items) {
        if (item->itemId >= 9501 && item->itemId <= 9699) continue;
        ids.insert(std::to_string(item->itemId));
        for (int32_t s : item->slotInfo) ids.insert(std::to_string(s));
      }
    return ids;
  }
};

TEST_F(SeededLayoutTest, EveryHouseTheStandInGivesLoadsWhole) {
  PlayerExtra veteran, starter;
  for (int32_t id : {1, 2, 3, 4, 5, 6, 7}) {
    auto hero = MakePtr<PlayerRole>();
    hero->roleId = id;
    veteran.fighters.push_back(hero);
  }
  std::map<int32_t, std::vector<Ptr<DollHouse>>> others;
  MakeHouses(veteran, 1, true, others);
  MakeHouses(starter, 2, false, others);
  const std::vector<std::pair<std::string, std::vector<Ptr<DollHouse>>>> houses = {
      {"the veteran's garden house", veteran.dollHouseList},
      {"the starter's mushroom house", starter.dollHouseList},
      {"星河小铃's castle", FriendHouse(900001)},
      {"晚风糖's mushroom house", FriendHouse(900002)},
  };
  for (const auto& [what, rooms] : houses) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(rooms.empty());
    const auto standing = Load(rooms);
    std::string lost;
    auto left = standing;
    for (const auto& id : Named(rooms)) {
      auto it = left.find(id);
      if (it == left.end())
        lost += id + " ";
      else
        left.erase(it);
    }
    EXPECT_EQ(lost, "") << "pieces the house threw out";
    EXPECT_TRUE(left.empty()) << "pieces the layout does not name";
  }
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

}  // namespace
