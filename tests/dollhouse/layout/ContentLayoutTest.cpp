// The layout's round trip with the sample content's own furniture models: their footprints round the origin, their
// slots and look points, a hanging thing's cells along its z and a carpet of an even width.
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/CarpetItem.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "dollhouse/items/WallItem.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/Templates3D.h"
#include "items/widgets/ContentFixture.h"
#include "model/DollHouseRecords.h"
#include "resources/AssetLoading.h"

namespace {

// Loads the content's own models into a one-room house, puts them down, and compares the saved
// records and the held cells before and after rebuilding. Put takes a model from the loader
// through Init and UnInit, while Saved and Cells turn the floor's records and the grid's contents
// into text that compares as whole lists. House must run first, because the helpers use the floor
// and grid pointers it sets. Calling it again replaces them, so items from the earlier house must
// not be used afterwards.
class ContentLayoutTest : public ContentTest {
 protected:
  static constexpr float kCell = DollHouseFloor::SINGLE_SQUARE_SIZE;
  void SetUp() override {
    ContentTest::SetUp();
    Templates3D::Register();
    HouseLinks::addressId = [] { return 1; };
  }
  void TearDown() override {
    DollHouseFloor::ClearModelCaches();
    // The hook is static and would outlive the test, so it is taken back here.
    HouseLinks::addressId = nullptr;
    ContentTest::TearDown();
  }
  // The one-room house: a 40 by 40 grid with one room over all of it.
  void House() {
    floorNode = Node::Create("DollHouseFloor");
    Ref<Node> g = Node::Create("DollGrid", floorNode.get());
    grid = &g->AddComponent<DollGrid>(40, 40, kCell, kCell);
    Ref<Node> room = Node::Create("Romm1Grid", floorNode.get());
    room->AddComponent<SingleHouseGrid>(40, 40, kCell, kCell, Ref<DollGrid>(grid), 1);
    floor = &floorNode->AddComponent<DollHouseFloor>();
  }
  Vec3 Cell(int32_t a, int32_t b) const { return grid->node().TransformPoint(grid->CellPos(a, b)); }
  // A piece loaded from the content and put down by the editor's road: selected new, moved, let go.
  template <class T>
  T* Put(int32_t id, int32_t a, int32_t b, float turn = 0) {
    Ref<Node> go;
    bool done = false;
    floor->StartRoutine(floor->LoadFitment(id, [&](Ref<Node> m) {
      go = m;
      done = true;
    }));
    // The callback writes to locals of this method, so the load is pumped to its end here. It sets
    // done for an empty model too, which is why the model is tested separately.
    Pump([&] { return done; });
    if (!go) return nullptr;
    // Nothing else in this method tells the item its id.
    go->name = std::to_string(id);
    go->SetActive(true);
    go->SetPosition(Cell(a, b));
    if (turn != 0) go->RotateAround(go->position(), Vec3::Up(), turn);
    T& item = go->AddComponent<T>();
    item.belongFloor = floor;
    if constexpr (std::is_same_v<T, FitmentItem>) {
      const auto def = XmlSysConfig::FindHouseItemById(id);
      item.category = def->category;
      item.isPlace = def->category != 1 && def->category != 2;
      item.isPlaced = def->slot > 0;
      // One entry per slot, with 0 for a free one: two slots start as {0, 0}. The fields are
      // filled before Init so that selecting the item already sees them.
      item.nameIndex.assign(static_cast<size_t>(def->slot), 0);
    }
    item.Init(true);
    // Letting go commits the place or sets isWrong, so the flag is read only after this call.
    item.UnInit();
    item.DeleteFourLine();
    if (item.isWrong) return nullptr;
    // Furniture is left out here. Hanging things and carpets are listed by hand, and a carpet's
    // cells are marked on the grid as well.
    if constexpr (!std::is_same_v<T, FitmentItem>) DollHouseFloor::AddOnce(floor->itemList, item);
    if constexpr (std::is_same_v<T, CarpetItem>) grid->SetCarptetValue(item, 1);
    return &item;
  }
  std::vector<std::string> Saved() {
    std::vector<Ptr<HouseDecorateInfo>> list;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed save is reported
    // and the list is still turned into text.
    EXPECT_TRUE(floor->ClassfiySingleRoomData(list));
    std::vector<std::string> out;
    for (const auto& room : list)
      for (const auto& r : room->items) {
        std::string s = std::to_string(r->itemId) + " " + std::to_string(r->x) + "," + std::to_string(r->y) + "," +
                        std::to_string(r->z) + " d" + std::to_string(r->direction) + " [";
        for (int32_t id : r->slotInfo) s += std::to_string(id) + " ";
        out.push_back(s + "]");
      }
    return out;
  }
  // Every cell an item holds, as "id@column,row", and every carpet cell.
  std::vector<std::string> Cells() const {
    std::vector<std::string> out;
    // The fixed order, column by column, lets two results compare as plain lists without sorting.
    for (int32_t a = 0; a < 40; ++a)
      for (int32_t b = 0; b < 40; ++b) {
        const DollSubGrid* s = grid->CellAt(grid->CellPos(a, b));
        const std::string at = "@" + std::to_string(a) + "," + std::to_string(b);
        if (s->fi) out.push_back(std::to_string(s->fi->ItemId()) + at);
        if (s->cFi)
          for (const auto& c : *s->cFi)
            if (c) out.push_back("rug " + c->node().name + at);
      }
    // Reads the front wall alone, so a thing hung on another wall would not show. Each held wall
    // cell adds one entry without its position.
    for (const auto& [pos, w] : grid->frontWallList)
      if (w->wi) out.push_back("wall " + w->wi->node().name);
    return out;
  }

  Ref<Node> floorNode;
  DollHouseFloor* floor = nullptr;
  DollGrid* grid = nullptr;
};

TEST_F(ContentLayoutTest, TheContentsFurnitureComesBackInItsCellsAfterSavingAndLoading) {
  House();
  FitmentItem* sofa = Put<FitmentItem>(11030, 10, 10, 90);
  ASSERT_NE(sofa, nullptr) << "the sofa's model, turned a quarter";
  EXPECT_EQ(sofa->grids.size(), 18u) << "6 by 3 cells";
  EXPECT_EQ(sofa->slotPosList.size(), 2u);
  EXPECT_TRUE(sofa->lookPoint);
  FitmentItem* desk = Put<FitmentItem>(11040, 25, 25);
  ASSERT_NE(desk, nullptr);
  FitmentItem* vase = Put<FitmentItem>(11062, 30, 30);
  ASSERT_NE(vase, nullptr);
  // The vase was first put on the free floor at (30, 30). It is now taken up again as a known
  // item, moved over the desk's pivot and let go, which makes the desk its parent.
  vase->Init(false);
  vase->MoveToNewPos(Cell(25, 25));
  vase->UnInit();
  ASSERT_EQ(vase->fiParent.get(), desk) << "on the desk";
  // Row 39 is the last of the 40 rows, where the front wall stands.
  ASSERT_NE(Put<WallItem>(9011, 20, 39), nullptr) << "a frame on the front wall";
  ASSERT_NE(Put<CarpetItem>(9009, 30, 10), nullptr) << "the rug, 8 by 6";
  const auto saved = Saved();
  const auto cells = Cells();
  ASSERT_FALSE(cells.empty());

  std::vector<Ptr<DollHouseItem>> records;
  {
    std::vector<Ptr<HouseDecorateInfo>> list;
    ASSERT_TRUE(floor->ClassfiySingleRoomData(list));
    // The house has a single room, so its records are the first list entry.
    records = list.at(0)->items;
  }
  // The second round loads what the first rebuilt house saved, so a shift that appears only on
  // saving again is caught too.
  for (int round = 0; round < 2; ++round) {
    DestroyImmediate(floorNode);
    House();
    for (const auto& r : records) {
      // Each record is copied, so whatever loading does to it leaves the list being walked
      // unchanged.
      auto copy = MakePtr<DollHouseItem>(*r);
      floor->InitItem(copy);
    }
    // The condition is never met, so the pump runs for its full time. The test has no signal that
    // tells when the last item is in place.
    Pump([&] { return false; });
    EXPECT_EQ(Cells(), cells) << "round " << round;
    EXPECT_EQ(Saved(), saved) << "round " << round;
    std::vector<Ptr<HouseDecorateInfo>> list;
    ASSERT_TRUE(floor->ClassfiySingleRoomData(list));
    records = list.at(0)->items;
  }
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

TEST_F(ContentLayoutTest, AnItemShowsItsCellsWithTheHouseRootsMarksAndACarpetItsEdgeArrows) {
  // The house root as the home screen spawns it keeps the marks the items copy.
  const GameTool::Loaded parent = GameTool::LoadPrefabByPath("UIPrefab/Doll/DollHouseParent");
  ASSERT_TRUE(parent);
  Ref<Node> root = GameTool::Spawn(parent, nullptr);
  ASSERT_TRUE(root);
  Ref<Node> mark(root->FindDeep("colorQuad")), arrow(root->FindDeep("arrowQuad"));
  ASSERT_TRUE(mark && arrow);
  // The hooks are set before Init, which makes the marks checked below.
  HouseLinks::colorQuad = [mark] { return mark; };
  HouseLinks::arrowQuad = [arrow] { return arrow; };
  House();
  Ref<Node> sofaNode, rugNode;
  bool done = false;
  floor->StartRoutine(floor->LoadFitment(11030, [&](Ref<Node> m) {
    sofaNode = m;
    done = true;
  }));
  Pump([&] { return done; });
  ASSERT_TRUE(sofaNode);
  sofaNode->name = "11030";
  sofaNode->SetActive(true);
  sofaNode->SetPosition(Cell(10, 10));
  // Built by hand instead of through Put, because Put lets the item go and the marks are looked at
  // while it is still selected.
  FitmentItem& sofa = sofaNode->AddComponent<FitmentItem>();
  sofa.belongFloor = floor;
  sofa.category = 1;
  sofa.isPlaced = true;
  sofa.nameIndex.assign(2, 0);
  sofa.Init(true);
  ASSERT_EQ(sofa.renderList.size(), sofa.grids.size());
  for (const Ref<Node>& q : sofa.renderList) {
    auto* r = q->GetComponentInChildren<MeshRenderer>(true);
    ASSERT_NE(r, nullptr) << "a mark is a shape that is drawn";
    const ::Bounds b = r->WorldBounds();
    EXPECT_GT(b.Size().x, 0.25f);
    EXPECT_LT(b.Size().x, kCell) << "a little smaller than its cell, so that the cells show apart";
    EXPECT_NEAR(b.Size().y, 0, 1e-5f);
    EXPECT_GE(b.min.y, grid->node().position().y - 1e-5f) << "on the grid, over the floor";
    EXPECT_EQ(r->material().color, DollObjectItem::kGreen) << "a free place is green";
  }
  sofa.UnInit();

  // Without this reset the next Pump would return at once, with the rug not yet loaded.
  done = false;
  floor->StartRoutine(floor->LoadFitment(9009, [&](Ref<Node> m) {
    rugNode = m;
    done = true;
  }));
  Pump([&] { return done; });
  ASSERT_TRUE(rugNode);
  rugNode->name = "9009";
  rugNode->SetActive(true);
  rugNode->SetPosition(Cell(25, 25));
  CarpetItem& rug = rugNode->AddComponent<CarpetItem>();
  rug.belongFloor = floor;
  rug.Init(true);
  ASSERT_EQ(rug.arrowList.size(), 4u) << "one arrow at each edge";
  const Vec3 middle = rug.node().position();
  for (size_t k = 0; k < rug.arrowList.size(); ++k) {
    auto* r = rug.arrowList[k]->GetComponentInChildren<MeshRenderer>(true);
    ASSERT_NE(r, nullptr);
    const ::Bounds b = r->WorldBounds();
    EXPECT_NEAR(b.Size().y, 0, 1e-4f) << "lying flat";
    // Each arrow starts at its edge's marker and points away from the rug's middle.
    const Vec3 at = rug.arrowPosList[k]->position();
    const Vec3 out = b.Center() - at;
    // The dot product of the arrow's direction and the marker's offset from the middle is positive
    // when both point the same way. A marker 2 to the right with its arrow reaching 0.1 further
    // right gives 0.2; an arrow pointing inward would give -0.2.
    EXPECT_GT(out.x * (at.x - middle.x) + out.z * (at.z - middle.z), 0) << rug.arrowPosList[k]->name;
  }
  rug.UnInit();
  // TearDown does not take these two hooks back, and they hold nodes of this test's scene.
  HouseLinks::colorQuad = nullptr;
  HouseLinks::arrowQuad = nullptr;
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

}  // namespace
