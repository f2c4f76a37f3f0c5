// Carpets (stacking order, validity, letting go) and the placement controls over the selected item.
#include "dollhouse/HouseFixture.h"
#include "engine/render/3d/Effects.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"

namespace {

// Carpets are laid, dragged and released, and the placement controls are driven through their
// button handlers and move handle. A carpet goes through Init, optional moves and UnInit; the
// controls act on whatever floor->currSelect holds. The outcome is read from the grid cells, where
// carpets have their own list cFi beside the furniture entry fi, from the floor's lists, and from
// the fake editor's put-down flag and per-item counts. The closing tests cover the guide's doll
// being seated and a footprint being pulled back onto the grid.
const std::vector<std::pair<int32_t, int32_t>> kRug = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

class CarpetAndControlsTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    HouseEditorLink::SetCurrent(&editor);
  }
  // A new carpet from the catalogue, selected where it appears.
  CarpetItem& NewCarpet(int32_t id, int32_t a, int32_t b) {
    // The two-by-two footprint starts at the given cell, so (10, 10) covers columns 10 and 11 of
    // rows 10 and 11. The carpet joins both lists before Init(true), so a later discard has
    // entries to remove.
    CarpetItem& c = Make<CarpetItem>(id, a, b, kRug);
    c.yPos = 0.01f;
    floor->itemList.emplace_back(&c);
    floor->newItemList.emplace_back(&c);
    c.Init(true);
    return c;
  }
  // Letting go at once is what enters a valid carpet in its cells, where carpets laid later find
  // it and work out their order.
  CarpetItem& Lay(int32_t id, int32_t a, int32_t b) {
    CarpetItem& c = NewCarpet(id, a, b);
    c.UnInit();
    return c;
  }
  // The controls of the floor's current selection, with their buttons.
  AddControlToItem& Controls(DollObjectItem& item) {
    // The selection is set before the controls exist because their handlers work on it. Each
    // button needs both a Sprite and a Button: greying changes the sprite's colour as well as the
    // interactable flag.
    floor->currSelect = &item;
    Ref<Node> n = Node::Create(AddControlToItem::kName, floorNode.get());
    for (const char* name : {"confirm", "cancel", "rotate"}) {
      Ref<Node> b = Node::Create(name, n.get());
      b->AddComponent<Sprite>();
      b->AddComponent<Button>();
    }
    auto& ctl = n->AddComponent<AddControlToItem>();
    ctl.currHouseFloor = floor;
    ctl.obj_confirm = n->Find("confirm");
    ctl.obj_cance = n->Find("cancel");
    ctl.obj_rotate = n->Find("rotate");
    editor.controls = &ctl;
    return ctl;
  }
  static bool Usable(const Ref<Node>& button) { return button->GetComponent<Button>()->interactable(); }
  float Height(const CarpetItem& c) const { return c.node().localPosition().y; }
  FakeEditor editor;
};

// A carpet's order is one more than the highest order among overlapped carpets of other kinds, or
// 1 when there are none. Order 1 lies at the base height 0.01; above that the lift is 0.041 per
// order, so order 2 adds 0.082 and order 3 adds 0.123. The fourth carpet overlaps orders 1, 2 and
// 3, skips the first as its own kind, and gets 3 + 1 = 4.
TEST_F(CarpetAndControlsTest, OverlappingCarpetsStackByOrderAndACarpetOfTheSameKindIsNotRaised) {
  Build(1, 40, 40);
  CarpetItem& first = Lay(9007, 10, 10);
  EXPECT_EQ(first.order, 1);
  EXPECT_FLOAT_EQ(Height(first), 0.01f);
  CarpetItem& second = Lay(9008, 11, 11);
  EXPECT_EQ(second.order, 2);
  EXPECT_NEAR(Height(second), 0.01f + 0.082f, 1e-6f);
  CarpetItem& third = Lay(9010, 11, 10);
  EXPECT_EQ(third.order, 3);
  EXPECT_NEAR(Height(third), 0.01f + 0.123f, 1e-6f);
  CarpetItem& same = Lay(9007, 10, 11);
  EXPECT_EQ(same.order, 4) << "over the second and third, its own kind not counted";
  CarpetItem& twin = Lay(9007, 5, 5);
  CarpetItem& overTwin = Lay(9007, 5, 5);
  EXPECT_EQ(overTwin.order, 1);
  EXPECT_FLOAT_EQ(Height(overTwin), 0.01f);
  EXPECT_EQ(twin.order, 1);
}

TEST_F(CarpetAndControlsTest, ACarpetDraggedOffTheGridGoesBackAndANewInvalidOneIsDiscarded) {
  Build(2, 40, 40, {{1, 0, 0, 20, 40}, {2, 20, 0, 20, 40}});
  CarpetItem& rug = Lay(9007, 10, 10);
  rug.Init(false);
  // Columns run from 0 to 39, and at 39 the rug would also need column 40. Leaving the grid is
  // undone during the move itself, whereas an invalid place on the grid is held until the carpet
  // is let go.
  rug.MoveToNewPos(Cell(39, 10));
  EXPECT_NEAR(Distance(rug.node().position(), Cell(10, 10) + Vec3{0, 0.01f, 0}), 0, 1e-4f) << "back at once";
  EXPECT_EQ(rug.lineRenderList.at(0)->GetComponentInChildren<LineRenderer>(true)->color.g, DollObjectItem::kGreen.g);
  rug.MoveToNewPos(Cell(19, 12));  // across the wall between the rooms
  EXPECT_FALSE(rug.isPutDown);
  EXPECT_FALSE(editor.putDownUsable);
  rug.UnInit();
  EXPECT_NEAR(rug.node().position().x, Cell(10, 10).x, 1e-5f) << "a placed carpet returns to its place";
  ASSERT_TRUE(At(10, 10).cFi);
  EXPECT_EQ(At(10, 10).cFi->size(), 1u) << "let go other than by put-down, it is in its cells again";

  // Columns 19 and 20 belong to different rooms, so this carpet is invalid from the start and
  // isInit stays set. That flag makes UnInit discard it, where the placed rug above went back.
  CarpetItem& bad = NewCarpet(9008, 19, 30);
  ASSERT_TRUE(bad.isInit);
  // With the tally emptied first, -1 is exactly the one return made by UnInit.
  editor.placed.clear();
  bad.UnInit();
  EXPECT_TRUE(bad.isWrong);
  EXPECT_FALSE(Listed(floor->itemList, bad));
  EXPECT_FALSE(Listed(floor->newItemList, bad)) << "a discarded new carpet leaves every list";
  EXPECT_EQ(editor.placed[9008], -1) << "and its count goes back";
}

// Room 2 starts at column 20 and is 20 wide. The rug covers columns 25 and 26 and rows 10 and 11;
// column 26 is 6 within the room, and x is counted from the opposite side, giving 20 - 6 = 14.
TEST_F(CarpetAndControlsTest, ACarpetsRecordCarriesItsRoom) {
  Build(2, 40, 40, {{1, 0, 0, 20, 40}, {2, 20, 0, 20, 40}});
  CarpetItem& rug = Lay(9007, 25, 10);
  const auto record = rug.GetHouseItem();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->z, 2);
  EXPECT_EQ(record->x, 20 - 6) << "the corner with the largest x: column 26, room column 6";
  EXPECT_EQ(record->y, 11);
}

TEST_F(CarpetAndControlsTest, TheMoveHandleSnapsTheItemAndKeepsItOnTheGrid) {
  Build(1, 40, 40);
  FitmentItem& sofa = Place(9001, 10, 10, {{0, 0}, {1, 0}, {2, 0}});
  sofa.Init(false);
  AddControlToItem& ctl = Controls(sofa);
  ctl.UpdateItemPosition(Cell(20, 20) + Vec3{0.1f, 0, -0.12f});
  EXPECT_NEAR(Distance(sofa.node().position(), Cell(20, 20)), 0, 1e-5f);
  EXPECT_TRUE(Usable(ctl.obj_confirm));
  // The sofa is three cells wide, so at column 38 it would need columns 38 to 40. The move is
  // dropped whole and the last good position stays.
  ctl.UpdateItemPosition(Cell(38, 20));
  EXPECT_NEAR(Distance(sofa.node().position(), Cell(20, 20)), 0, 1e-5f) << "part of it would leave the grid";
  Place(9004, 30, 30);
  // From column 29 the sofa covers 29 to 31 and meets the wardrobe at 30. This place is on the
  // grid, so it is refused through the confirm button instead of by holding the sofa back.
  ctl.UpdateItemPosition(Cell(29, 30));
  EXPECT_FALSE(Usable(ctl.obj_confirm)) << "over the wardrobe: put-down greyed";
  EXPECT_EQ(ctl.obj_confirm->GetComponent<Sprite>()->color(), AddControlToItem::kGrey);
}

TEST_F(CarpetAndControlsTest, AHangingItemsControlsMoveItAlongTheWallsAndNeverTurnIt) {
  Build(1, 40, 40);
  WallItem& picture = Place<WallItem>(9006, 10, 0, {{0, 0}, {0, 1}});
  picture.Init(false);
  AddControlToItem& ctl = Controls(picture);
  // Enabling the button first shows that a hanging item overrides the request: it ends up unusable
  // and the rotation is unchanged.
  ctl.SetEnabledRotateButton(true);
  const Quat before = picture.node().rotation();
  ctl.OnRotateButton();
  EXPECT_EQ(picture.node().rotation(), before);
  EXPECT_FALSE(Usable(ctl.obj_rotate));
  // Cell (3, 20) is 3 columns from column 0 but 20 rows from row 0, so the picture goes to the
  // nearer wall, keeps row 20 and changes its wallIndex.
  ctl.UpdateItemPosition(Cell(3, 20));
  Vec3 at;
  ASSERT_TRUE(grid->GetGridPos(picture.node().position(), at));
  EXPECT_EQ(at, grid->CellPos(0, 20)) << "onto the right wall";
  EXPECT_EQ(picture.wallIndex, 2);
}

// Cell (11, 11) is the footprint's far corner, so finding the rug there shows that more than its
// anchor cell was entered. Put-down clears the selection and destroys the controls, so a second
// set is needed before cancelling. Cancel leaves the cell's carpet list in place but empty.
TEST_F(CarpetAndControlsTest, PutDownEntersACarpetInItsCellsAndCancelTakesItOut) {
  Build(1, 40, 40);
  CarpetItem& rug = NewCarpet(9007, 10, 10);
  AddControlToItem& ctl = Controls(rug);
  ctl.OnClickPutDonwButton();
  ASSERT_TRUE(At(11, 11).cFi);
  EXPECT_EQ(At(11, 11).cFi->size(), 1u);
  EXPECT_FALSE(floor->currSelect);
  EXPECT_TRUE(ctl.node().IsDestroying()) << "the controls go";

  rug.Init(false);
  AddControlToItem& again = Controls(rug);
  editor.placed.clear();
  again.OnClickCancelButton();
  EXPECT_TRUE(At(11, 11).cFi->empty());
  EXPECT_EQ(editor.placed[9007], -1);
  EXPECT_FALSE(Listed(floor->itemList, rug));
  EXPECT_TRUE(rug.node().IsDestroying());
}

TEST_F(CarpetAndControlsTest, CancellingAnItemReturnsItAndEveryItemStackedOnIt) {
  Build(1, 40, 40);
  FitmentItem& sofa = Place(9001, 10, 10, {{0, 0}, {1, 0}, {2, 0}});
  for (int32_t id : {12, 14}) {
    FitmentItem& doll = Make(id, 30, 30);
    doll.Init(true);
    // The dolls go to opposite ends of the sofa, columns 10 and 12, and both must be seated before
    // the cancel for the three returns to mean anything.
    doll.MoveToNewPos(Cell(id == 12 ? 10 : 12, 10));
    doll.UnInit();
    ASSERT_EQ(doll.fiParent.get(), &sofa) << id;
  }
  sofa.Init(false);
  AddControlToItem& ctl = Controls(sofa);
  editor.placed.clear();
  ctl.OnClickCancelButton();
  EXPECT_EQ(editor.placed, (std::map<int32_t, int>{{12, -1}, {14, -1}, {9001, -1}}));
  EXPECT_TRUE(floor->PlacedItems().empty());
  EXPECT_EQ(At(11, 10).fitemtValue, 0);
}

// While isGuiderMove is set, all three handlers return without effect, so the sofa keeps its
// rotation, its node and the selection.
TEST_F(CarpetAndControlsTest, DuringTheGuideTheButtonsWaitForTheGuidesDoll) {
  Build(1, 40, 40);
  FitmentItem& sofa = Place(9001, 10, 10, {{0, 0}, {1, 0}, {2, 0}});
  sofa.Init(false);
  AddControlToItem& ctl = Controls(sofa);
  ctl.isGuiderMove = true;
  const Quat before = sofa.node().rotation();
  ctl.OnRotateButton();
  ctl.OnClickCancelButton();
  ctl.OnClickPutDonwButton();
  EXPECT_EQ(sofa.node().rotation(), before);
  EXPECT_FALSE(sofa.node().IsDestroying());
  EXPECT_EQ(floor->currSelect.get(), &sofa);
}

}  // namespace

namespace {

TEST_F(CarpetAndControlsTest, LetGoOfDuringTheGuideTheGuidesDollGoesOntoTheGuidesSofa) {
  Build(1, 40, 40);
  Ref<Node> sofaNode;
  {
    // The guide's sofa, 11030, as a seat of two slots.
    PutTable<HouseItem>({Row<HouseItem>([](HouseItem& h) {
                           h.id = 11030;
                           h.category = 1;
                           h.typeDesc = "沙发";
                           h.slot = 2;
                           h.pointsInfo = "0.1,0.3,0;0.5,0.3,0";
                         }),
                         Row<HouseItem>([](HouseItem& h) {
                           h.id = 1;
                           h.category = 3;
                           h.typeDesc = "娃娃";
                         })});
    // These are the guide's own cells: the sofa on (20, 14) and the doll on (16, 15). The doll is
    // let go four columns away from the sofa, so being seated comes from the guide's rule and not
    // from where it was dropped.
    FitmentItem& sofa = Place(11030, 20, 14, {{0, 0}, {1, 0}, {2, 0}});
    sofa.itemData = Row<DollHouseItem>([](DollHouseItem& r) { r.itemId = 11030; });
    sofaNode = sofa.GetNode();
  }
  FitmentItem& doll = Make(1, 16, 15);
  doll.Init(true);
  AddControlToItem& ctl = Controls(doll);
  ctl.isGuiderMove = true;
  editor.guider = true;
  // The third field reports a release, and one frame is enough for the controls to act on it. The
  // hook is static, so it is cleared right afterwards.
  HouseLinks::pointer = [] { return HouseLinks::Pointer{false, false, true, {}, 0}; };
  Frames(1);
  HouseLinks::pointer = nullptr;
  EXPECT_EQ(doll.node().parent(), sofaNode.get()) << "seated by the furniture rules";
}

TEST_F(CarpetAndControlsTest, APartlyPlacedFootprintIsPulledBackOntoTheCellsItsDefinitionCovers) {
  Build(1, 40, 40);
  // A wardrobe two cells wide whose footprint reaches one column past the grid's near side (column -1).
  PutTable<HouseItem>({Row<HouseItem>([](HouseItem& h) {
    h.id = 9004;
    h.category = 8;
    h.width = 2;
    h.length = 1;
  })});
  FitmentItem& wardrobe = Make(9004, 0, 5, {{0, 0}, {-1, 0}});
  // The footprint points are gathered before the search. The definition asks for 2 x 1 cells but
  // only column 0 is on the grid, so one column is missing and the wardrobe moves from 0 to 1,
  // covering 1 and 0.
  wardrobe.FindAllPoint();
  wardrobe.SearchOptimumGrid(wardrobe, wardrobe.node());
  Vec3 at;
  ASSERT_TRUE(grid->GetGridPos(wardrobe.node().position(), at));
  EXPECT_EQ(at, grid->CellPos(1, 5)) << "moved by the missing column";
  EXPECT_TRUE(grid->Check(wardrobe));
  // At the far side (cell x 1) the search leaves it where it is.
  wardrobe.node().SetPosition(Cell(39, 5));
  // A half turn makes the second cell point the other way, to column 40, past the far edge.
  wardrobe.node().SetRotation(Quat::Euler({0, 180, 0}));
  wardrobe.SearchOptimumGrid(wardrobe, wardrobe.node());
  ASSERT_TRUE(grid->GetGridPos(wardrobe.node().position(), at));
  EXPECT_EQ(at, grid->CellPos(39, 5));
}

}  // namespace
