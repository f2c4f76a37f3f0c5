// A small doll house for the tests of the grid, the placed items and the layouts: a floor with its grid and room
// grids, house item definitions, placed items built from footprint cells, and an editor that records what the
// items ask of it.
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "RulesTables.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/AddControlToItem.h"
#include "dollhouse/items/AddItemToHouse.h"
#include "dollhouse/items/CarpetItem.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "dollhouse/items/WallItem.h"
#include "engine/render/3d/Templates3D.h"
#include "engine/scene/World.h"
#include "model/DollHouseRecords.h"

// Records the editor services the items use.
class FakeEditor : public HouseEditorLink {
 public:
  bool putDownUsable = true;
  int putDownCalls = 0;
  std::map<int32_t, int> placed;  // count changes by item id
  int removes = 0;
  int controlUpdates = 0;
  bool guider = false;
  Ref<::AddControlToItem> controls;
  void UpDateButtonColorAndEnable(bool state) override {
    putDownUsable = state;
    ++putDownCalls;
    if (controls) controls->ChangeButtonColorByType(state);
  }
  void UpdataControlPosition() override { ++controlUpdates; }
  void UpdataCurPevraOrOtherCnt(int32_t id, bool add, bool) override { placed[id] += add ? 1 : -1; }
  void Remove() override { ++removes; }
  ::AddControlToItem* GetCurItemControl() override { return controls.get(); }
  void DelletedControlFromItem() override {
    if (controls) controls->DestroyBySelf();
  }
  bool isGuider() override { return guider; }
  DollObjectItem* CurrentSelect() override { return current.get(); }
  void ReturnStoreCount(int32_t id) override { returned[id] += 1; }
  void BeginTextureChoice(int32_t id, bool isWall, const std::string& texture) override {
    textureChoice = {id, isWall};
  }
  void AddControlToItem(DollObjectItem& item) override { controlsFor = &item; }

  Ref<DollObjectItem> current;
  std::map<int32_t, int> returned;
  std::pair<int32_t, bool> textureChoice{0, false};
  Ref<DollObjectItem> controlsFor;
};

struct RoomSpec {
  int32_t houseId;
  int32_t column, row;  // the room's origin on the floor grid
  int32_t c, r;
};

class HouseTest : public RulesTest {
 protected:
  static constexpr float kCell = DollHouseFloor::SINGLE_SQUARE_SIZE;

  void SetUp() override {
    RulesTest::SetUp();
    World::Reset();
    Faults::Reset();
    Templates3D::Register();
    HouseLinks::addressId = [this] { return address; };
    auto def = [](int32_t id, int32_t category, const char* typeDesc, int32_t slot, const char* points = "") {
      return Row<HouseItem>([=](HouseItem& h) {
        h.id = id;
        h.category = category;
        h.typeDesc = typeDesc;
        h.name = typeDesc;
        h.slot = slot;
        h.pointsInfo = points;
        h.modelId = std::to_string(id);
      });
    };
    PutTable<HouseItem>({def(12, 3, "娃娃", 0), def(14, 3, "娃娃", 0), def(9001, 1, "沙发", 2, "0.1,0.3,0;0.5,0.3,0"),
                         def(9002, 1, "床", 1, "0,0.4,0"), def(9003, 2, "桌子", 2), def(9004, 8, "衣柜", 0),
                         def(9005, 4, "植物", 0), def(9006, 5, "挂画", 0), def(9007, 7, "地毯", 0),
                         def(9008, 7, "地毯", 0), def(9010, 7, "地垫", 0), def(9009, 1, "座椅", 1, "0,0.3,0"),
                         def(9501, 6, "墙纸", 0), def(9502, 9, "地板", 0)});
  }
  void TearDown() override {
    HouseEditorLink::SetCurrent(nullptr);
    HouseLinks::addressId = nullptr;
    HouseLinks::roomWallAndFloor = nullptr;
    World::Reset();
    RulesTest::TearDown();
  }

  // A house of `c` by `r` cells at `origin`, with its rooms.
  void Build(int32_t addressId, int32_t c, int32_t r, std::vector<RoomSpec> rooms = {}, Vec3 origin = {}) {
    address = addressId;
    floorNode = Node::Create("DollHouseFloor");
    floorNode->SetPosition(origin);
    Ref<Node> gridNode = Node::Create("grid", floorNode.get());
    grid = &gridNode->AddComponent<DollGrid>(c, r, kCell, kCell);
    for (const RoomSpec& room : rooms) {
      Ref<Node> n = Node::Create("room" + std::to_string(room.houseId), floorNode.get());
      n->SetLocalPosition({kCell * static_cast<float>(room.column), 0, kCell * static_cast<float>(room.row)});
      n->AddComponent<SingleHouseGrid>(room.c, room.r, kCell, kCell, Ref<DollGrid>(grid), room.houseId);
    }
    floor = &floorNode->AddComponent<DollHouseFloor>();
  }
  // The scene position of the floor cell at column a, row b.
  Vec3 Cell(int32_t a, int32_t b) const { return grid->node().TransformPoint(grid->CellPos(a, b)); }

  // An item named by its id with a footprint point on each of `cells` (columns and rows from its pivot, which is
  // the first), standing at column a, row b. Seats and desks get slot markers and a look point.
  template <class T = FitmentItem>
  T& Make(int32_t id, int32_t a, int32_t b, std::vector<std::pair<int32_t, int32_t>> cells = {{0, 0}}) {
    Ref<Node> n = Node::Create(std::to_string(id), floorNode.get());
    n->SetPosition(Cell(a, b));
    for (size_t i = 0; i < cells.size(); ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "Point%03zu", i);
      Ref<Node> p = Node::Create(name, n.get());
      p->SetLocalPosition({kCell * static_cast<float>(cells[i].first), 0, kCell * static_cast<float>(cells[i].second)});
    }
    const auto def = XmlSysConfig::FindHouseItemById(id);
    if (def && def->slot > 0) {
      for (int32_t s = 0; s < def->slot; ++s)
        Node::Create("slot" + std::to_string(s), n.get())->SetLocalPosition({0.05f + 0.4f * s, 0.3f, 0});
      Node::Create("lookPoint", n.get())->SetLocalPosition({0, 0, -1});
    }
    T& item = n->AddComponent<T>();
    item.belongFloor = floor;
    if constexpr (std::is_same_v<T, FitmentItem>) {
      const int32_t category = def ? def->category : 0;
      item.category = category;
      item.isPlace = category != 1 && category != 2;
      item.isPlaced = def && def->slot >= 1;
      if (def) item.nameIndex.assign(static_cast<size_t>(def->slot), 0);
    }
    return item;
  }
  // Made and put down where it stands, as the loader does.
  template <class T = FitmentItem>
  T& Place(int32_t id, int32_t a, int32_t b, std::vector<std::pair<int32_t, int32_t>> cells = {{0, 0}}) {
    T& item = Make<T>(id, a, b, std::move(cells));
    item.Init(true);
    item.UnInit();
    item.DeleteFourLine();
    if constexpr (std::is_same_v<T, CarpetItem>) {
      if (!item.isWrong) grid->SetCarptetValue(item, 1);
      DollHouseFloor::AddOnce(floor->carpetList, item);
    }
    // Furniture lists itself as it is put down (on the floor, or with its holder); the loader lists the rest.
    if constexpr (!std::is_same_v<T, FitmentItem>)
      if (!item.isWrong) DollHouseFloor::AddOnce(floor->itemList, item);
    return item;
  }
  DollSubGrid& At(int32_t a, int32_t b) const { return *grid->CellAt(grid->CellPos(a, b)); }
  static bool Listed(const std::vector<Ref<DollObjectItem>>& list, const DollObjectItem& item) {
    for (const auto& i : list)
      if (i.raw() == &item) return true;
    return false;
  }
  static int Times(const std::vector<DollObjectItem*>& list, const DollObjectItem& item) {
    int n = 0;
    for (auto* i : list) n += i == &item;
    return n;
  }
  void ExpectNoFaults() { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Tick(1.0 / 60);
  }

  int32_t address = 1;
  Ref<Node> floorNode;
  DollHouseFloor* floor = nullptr;
  DollGrid* grid = nullptr;
};
