// Taking an item from the catalogue: the cell it appears on, the guide's cells, textures, dolls, and what happens
// when nothing can be placed.
#include "dollhouse/HouseFixture.h"

namespace {

// Catalogue cells are asked for a place, or told to add their item, on a small built grid. The
// search tests read the returned position back as column and row, while the AddItemToPlane tests
// look at the floor's selection and lists and at what the fake editor recorded. The search row,
// the recorded column and the model templates are static and outlive a test, so the first two are
// reset before each test and the templates are cleared after it.
class AddItemTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    // One test here leaves this row at 35 and another at 14, so without the reset the next search
    // would start from there.
    AddItemToHouse::recodeY = AddItemToHouse::kStartRow;
    HouseEditorLink::recordCloumn = 1;
    HouseEditorLink::SetCurrent(&editor);
  }
  void TearDown() override {
    DollHouseFloor::ClearModelCaches();
    HouseTest::TearDown();
  }
  // This overload hides the fixture's Cell(column, row), which the using declaration further down
  // brings back into scope.
  AddItemToHouse& Cell(int32_t id) {
    Ref<Node> n = Node::Create("cell" + std::to_string(id));
    auto& cell = n->AddComponent<AddItemToHouse>();
    cell.view = &editor;
    cell.floor = floor;
    cell.item = Row<DollHouseItem>([id](DollHouseItem& r) { r.itemId = id; });
    return cell;
  }
  // A position off the grid gives {-1, -1}. Rounding matters because a float quotient can fall
  // just under its whole number: 7.9999 must read as column 8, not 7.
  std::pair<int32_t, int32_t> CellOf(Vec3 pos) const {
    Vec3 at;
    if (!grid->GetGridPos(pos, at)) return {-1, -1};
    return {static_cast<int32_t>(std::lround(at.x / kCell)), static_cast<int32_t>(std::lround(at.z / kCell))};
  }
  // Takes columns of a row with wardrobes.
  void Fill(int32_t row, int32_t from, int32_t to) {
    for (int32_t a = from; a <= to; ++a) Place(9004, a, row);
  }
  void Model(int32_t id) {
    Ref<Node> n = Node::Create("tmpl");
    Node::Create("Point000", n.get());
    n->SetActive(false);
    DollHouseFloor::FitmentTemplates()[std::to_string(id)] = n;
  }
  using HouseTest::Cell;
  FakeEditor editor;
};

// Placing a wardrobe on each result pushes the next search one step on: step 1 is column 8, step
// 2k is 8 + k and step 2k + 1 is 8 - k. Steps 1 to 14 thus cover columns 2 to 15, and once those
// are taken the row is left, although column 16 and beyond are still free.
TEST_F(AddItemTest, InTheSmallHouseTheSearchZigZagsAboutColumnEightAndMovesRowWhenARowIsTaken) {
  Build(1, 40, 40);
  AddItemToHouse& cell = Cell(9004);
  std::vector<std::pair<int32_t, int32_t>> got;
  for (int i = 0; i < 5; ++i) {
    got.push_back(CellOf(cell.FindFitPositionToItem(8)));
    Place(9004, got.back().first, got.back().second);
  }
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{8, 8}, {9, 8}, {7, 8}, {10, 8}, {6, 8}}));
  Fill(8, 2, 15);
  EXPECT_EQ(CellOf(cell.FindFitPositionToItem(8)), (std::pair<int32_t, int32_t>{8, 7})) << "then row 7";
  Fill(7, 2, 15);
  EXPECT_EQ(CellOf(cell.FindFitPositionToItem(8)), (std::pair<int32_t, int32_t>{8, 9})) << "then row 9";
}

// By the same zigzag, steps 26 to 38 reach columns 21 to 27 on the right, all filled here, and
// step 39 gives 8 - 19 = -11, off the grid. The search then restarts at step 1 and finds column 8.
// The next call raises the step limit by 25, from 39 to 64.
TEST_F(AddItemTest, InTheFourRoomHouseAPassEndingOffTheGridIsFollowedByOneFromStepOne) {
  Build(3, 70, 49);
  Fill(35, 21, 27);  // the right-hand columns that steps 25 to 39 reach
  AddItemToHouse& cell = Cell(9004);
  EXPECT_EQ(CellOf(cell.FindFitPositionToItem(8)), (std::pair<int32_t, int32_t>{8, 35}));
  EXPECT_EQ(cell.staticalCnt, 39);
  EXPECT_EQ(AddItemToHouse::recodeY, 35) << "the end step lay off the grid: the row stays";
  cell.FindFitPositionToItem(8);
  EXPECT_EQ(cell.staticalCnt, 64) << "each search covers more steps";
}

TEST_F(AddItemTest, AFullGridEndsTheSearchAtTheOriginAndALaterSearchStartsAgain) {
  Build(1, 16, 11);
  for (int32_t row = 0; row < 11; ++row) Fill(row, 0, 15);
  AddItemToHouse& cell = Cell(9004);
  // The origin is the answer for "nothing found", so the raw position is compared instead of a
  // cell.
  EXPECT_EQ(cell.FindFitPositionToItem(8), Vec3::Zero());
  // One cell of row 8 is freed again; the rows had left the grid, yet the next item finds it.
  grid->CellAt(grid->CellPos(12, 8))->fi->RemoveModel();
  EXPECT_EQ(CellOf(cell.FindFitPositionToItem(8)), (std::pair<int32_t, int32_t>{12, 8}));
}

// Argument 5 gives the hanging place without testing whether it is free. The guide's places are
// tested, so a taken one gives the origin, and after the guide calls the shared search row stands
// at 14.
TEST_F(AddItemTest, HangingItemsAndTheGuideUseFixedCells) {
  Build(2, 60, 40);
  AddItemToHouse& cell = Cell(9006);
  Place<WallItem>(9006, 15, 0, {{0, 0}});
  EXPECT_EQ(CellOf(cell.FindFitPositionToItem(5)), (std::pair<int32_t, int32_t>{15, 0})) << "even when taken";
  EXPECT_EQ(CellOf(cell.GetGuiderPosForChairOrPevra(1)), (std::pair<int32_t, int32_t>{20, 14}));
  EXPECT_EQ(CellOf(cell.GetGuiderPosForChairOrPevra(3)), (std::pair<int32_t, int32_t>{16, 15}));
  EXPECT_EQ(AddItemToHouse::recodeY, 14);
  Place(9004, 16, 15);
  EXPECT_EQ(cell.GetGuiderPosForChairOrPevra(3), Vec3::Zero()) << "a taken guide cell";
}

TEST_F(AddItemTest, ATakenItemAppearsSelectedOnItsCellAndIsCounted) {
  Build(1, 40, 40);
  Model(9001);
  AddItemToHouse& cell = Cell(9001);
  cell.AddItemToPlane(cell);
  ASSERT_TRUE(floor->currSelect);
  FitmentItem* sofa = dynamic_cast<FitmentItem*>(floor->currSelect.get());
  ASSERT_NE(sofa, nullptr);
  EXPECT_EQ(sofa->node().name, "9001");
  EXPECT_EQ(CellOf(sofa->node().position()), (std::pair<int32_t, int32_t>{8, 8}));
  EXPECT_TRUE(sofa->selected);
  EXPECT_FALSE(sofa->isInit) << "valid where it appeared";
  EXPECT_FALSE(sofa->isPlace) << "a seat stands on nothing";
  EXPECT_TRUE(sofa->isPlaced);
  EXPECT_EQ(sofa->nameIndex.size(), 2u);
  EXPECT_TRUE(Listed(floor->newItemList, *sofa));
  EXPECT_TRUE(Listed(floor->itemList, *sofa));
  EXPECT_EQ(editor.controlsFor.get(), sofa);
  EXPECT_EQ(editor.placed[9001], 1);
  EXPECT_TRUE(editor.returned.empty());
}

// The template is found under "M" plus the item id. The doll becomes an outer node "12" holding a
// model also named "12", each with its own scale, and weapon nodes are switched off at any depth
// tried here: directly under the model and under its hand.
TEST_F(AddItemTest, ADollIsWrappedAndDisarmed) {
  Build(1, 40, 40);
  Ref<Node> role = Node::Create("M12");
  Node::Create("weapon_r", role.get());
  Node::Create("wuqi01", Node::Create("hand", role.get()).get());
  role->SetActive(false);
  DollHouseFloor::RoleTemplates()["M12"] = role;
  AddItemToHouse& cell = Cell(12);
  cell.AddItemToPlane(cell);
  ASSERT_TRUE(floor->currSelect);
  Node& doll = floor->currSelect->node();
  EXPECT_EQ(doll.name, "12");
  EXPECT_FLOAT_EQ(doll.localScale().x, DollHouseFloor::kRoleBaseScale);
  Node* model = doll.Find("12");
  ASSERT_NE(model, nullptr);
  EXPECT_FLOAT_EQ(model->localScale().x, DollHouseFloor::kRoleScale);
  EXPECT_NEAR(Distance(model->localPosition(), Vec3{-0.1f, 0.02f, 0.097f}), 0, 1e-6f);
  EXPECT_FALSE(model->Find("weapon_r")->activeSelf());
  EXPECT_FALSE(model->Find("hand/wuqi01")->activeSelf());
}

TEST_F(AddItemTest, WallpapersChooseARoomAndNothingPlacedGivesTheStoreCountBack) {
  Build(1, 40, 40);
  AddItemToHouse& wallpaper = Cell(9501);
  wallpaper.AddItemToPlane(wallpaper);
  EXPECT_EQ(editor.textureChoice, (std::pair<int32_t, bool>{9501, true}));
  EXPECT_FALSE(floor->currSelect);
  EXPECT_TRUE(editor.placed.empty()) << "no count is raised";

  Model(9004);
  // This wardrobe is the single entry expected in itemList at the end, which shows that the
  // refused one never entered it.
  FitmentItem& other = Place(9004, 30, 30);
  editor.current = &other;  // the editor is placing another item when the model arrives
  AddItemToHouse& cell = Cell(9004);
  cell.AddItemToPlane(cell);
  EXPECT_EQ(editor.returned[9004], 1);
  EXPECT_TRUE(editor.placed.empty());
  EXPECT_EQ(floor->itemList.size(), 1u);

  // No template or role is registered for 4242, so nothing can be created and its count goes back
  // as well.
  AddItemToHouse& unknown = Cell(4242);
  unknown.AddItemToPlane(unknown);
  EXPECT_EQ(editor.returned[4242], 1);
  ExpectNoFaults();
}

}  // namespace
