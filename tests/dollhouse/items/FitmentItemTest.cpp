// Furniture and dolls: the placement test and its colours, stacking on seats and desks, settling, going back,
// discarding, and deleting.
#include "dollhouse/HouseFixture.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/MeshRenderer.h"

namespace {

// Furniture and dolls are dragged over a prepared floor, and their validity, colours and final
// owner are checked. Init starts a selection, MoveToNewPos tests each new place, and UnInit
// settles the item: on the floor, on a holder, back where it stood, or discarded if it was never
// valid. An item standing on another leaves the floor's itemList and is reached through its
// holder's fiList, and a seat also notes the doll's instance id in nameIndex, where 0 means a free
// slot. The later fixture drives the same drag through a camera and a scripted pointer.
class FitmentItemTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    quadTemplate = Node::Create("quadTemplate");
    // The template needs a material because the placement colour is read from it; without one
    // QuadColor would have nothing to look at.
    quadTemplate->AddComponent<MeshRenderer>().materials().push_back({});
    quadTemplate->SetActive(false);
    HouseLinks::colorQuad = [this] { return quadTemplate; };
    HouseEditorLink::SetCurrent(&editor);
  }
  void TearDown() override {
    // The hook holds a lambda that captured this fixture, so it must not outlive it.
    HouseLinks::colorQuad = nullptr;
    HouseTest::TearDown();
  }
  static Color QuadColor(const DollObjectItem& item, size_t k) {
    return item.renderList.at(k)->GetComponent<MeshRenderer>()->material().color;
  }
  static Color LineColor(const DollObjectItem& item) {
    return item.lineRenderList.at(0)->GetComponentInChildren<LineRenderer>(true)->color;
  }
  // A new item from the catalogue, selected at column a, row b, then dragged to column a2, row b2.
  FitmentItem& Drag(int32_t id, std::vector<std::pair<int32_t, int32_t>> cells, int32_t a2, int32_t b2, int32_t a = 1,
                    int32_t b = 38) {
    // The default start (1, 38) is free floor, so the item has been valid once before it is
    // dragged and a refused place later sends it back. A test that wants a never-valid item passes
    // a taken start cell instead. Both lists are filled before Init so that removal from them can
    // be checked.
    FitmentItem& item = Make(id, a, b, std::move(cells));
    floor->newItemList.emplace_back(&item);
    floor->itemList.emplace_back(&item);
    item.Init(true);
    item.MoveToNewPos(Cell(a2, b2));
    return item;
  }

  Ref<Node> quadTemplate;
  FakeEditor editor;
};

TEST_F(FitmentItemTest, OverOtherFurnitureOrAcrossAWallTheItemTurnsRedAndCannotBePutDown) {
  // Two rooms side by side with a wall between them at column 20.
  Build(2, 40, 40, {{1, 0, 0, 20, 40}, {2, 20, 0, 20, 40}});
  Place(9001, 10, 10, {{0, 0}, {1, 0}, {2, 0}});  // a sofa
  Place(9004, 10, 20, {{0, 0}, {1, 0}});          // a wardrobe
  const struct {
    int32_t id, a, b;
    const char* what;
  } cases[] = {
      {9004, 11, 10, "a wardrobe over a sofa"},
      {9003, 11, 10, "a desk over a sofa"},
      {9001, 10, 20, "a sofa over a wardrobe"},
      {9009, 11, 20, "a chair over a wardrobe"},
      {9004, 19, 30, "a wardrobe across the wall between two rooms"},
      {9004, 39, 30, "a wardrobe half off the grid stays where it was"},
  };
  // Each item is two cells wide: from column 11 it covers 11 and 12 of the sofa's 10 to 12, from
  // 19 it straddles the wall at 20, and from 39 it would need column 40. The last is not coloured
  // red because the move itself is refused, so it is checked by position.
  for (const auto& k : cases) {
    FitmentItem& item = Drag(k.id, {{0, 0}, {1, 0}}, k.a, k.b);
    if (k.a == 39) {
      EXPECT_NEAR(Distance(item.node().position(), Cell(1, 38)), 0, 1e-5f) << k.what;
      item.RemoveModel();
      continue;
    }
    EXPECT_FALSE(item.isPutDown && editor.putDownUsable) << k.what;
    EXPECT_FALSE(editor.putDownUsable) << k.what;
    EXPECT_EQ(LineColor(item).r, DollObjectItem::kRed.r) << k.what;
    EXPECT_EQ(QuadColor(item, 0), DollObjectItem::kRed) << k.what << ": the first quad over a held cell decides";
    // Removing the item here keeps it from standing in the way of the next case.
    item.RemoveModel();
  }
  FitmentItem& free = Drag(9004, {{0, 0}, {1, 0}}, 5, 5);
  EXPECT_TRUE(free.isPutDown);
  EXPECT_TRUE(editor.putDownUsable);
  EXPECT_EQ(QuadColor(free, 0), DollObjectItem::kGreen);
  EXPECT_EQ(QuadColor(free, 1), DollObjectItem::kGreen);
  ExpectNoFaults();
}

// Being a child of the sofa and belonging to it are two stages: the drag already reparents the
// doll's node, but fiParent, fiList and the floor's lists are checked after UnInit settles it.
// From then on the doll is saved as an item id in the sofa's slotInfo and has no record of its
// own, which would otherwise store it twice.
TEST_F(FitmentItemTest, ADollSitsOnASeatWithAFreeSlotAndIsListedByItAlone) {
  Build(1, 40, 40);
  FitmentItem& sofa = Place(9001, 10, 10, {{0, 0}, {1, 0}, {2, 0}});
  FitmentItem& doll = Drag(12, {{0, 0}}, 11, 10);
  EXPECT_TRUE(doll.isPutDown);
  EXPECT_TRUE(doll.placeUp);
  EXPECT_EQ(doll.node().parent(), &sofa.node()) << "seated while dragged";
  doll.UnInit();
  EXPECT_EQ(doll.fiParent.get(), &sofa);
  ASSERT_EQ(sofa.fiList.size(), 1u);
  EXPECT_EQ(std::count(sofa.nameIndex.begin(), sofa.nameIndex.end(), doll.node().GetInstanceID()), 1);
  // Slot 1 (its marker at local x 0.45) is nearer than slot 0 (0.05): the doll sits at pointsInfo's second entry.
  EXPECT_EQ(sofa.nameIndex[1], doll.node().GetInstanceID());
  EXPECT_NEAR(Distance(doll.node().localPosition(), Vec3{0.5f, 0.3f, 0}), 0, 1e-5f);
  // It faces along the seat's look point (-z of the sofa): a yaw of 180.
  EXPECT_EQ(doll.GetCurrDir(), GridDir::BEHIND);
  EXPECT_FALSE(Listed(floor->itemList, doll)) << "stacked, it is its holder's";
  EXPECT_EQ(Times(floor->PlacedItems(), doll), 1);
  EXPECT_EQ(Times(floor->PlacedItems(), sofa), 1);
  EXPECT_EQ(doll.GetHouseItem(), nullptr) << "its holder records it";
  EXPECT_EQ(sofa.GetHouseItem()->slotInfo, (std::vector<int32_t>{12}));
  EXPECT_EQ(At(11, 10).fi.get(), &sofa) << "the doll takes no cells";
}

TEST_F(FitmentItemTest, AFullSeatRefusesADollWhichThenGoesBack) {
  Build(1, 40, 40);
  FitmentItem& chair = Place(9009, 10, 10);  // one slot
  Place(14, 30, 30);
  // This doll takes the chair's one slot, so the next doll meets a seat that is full rather than
  // one of the wrong kind.
  FitmentItem& first = Drag(14, {{0, 0}}, 10, 10, 30, 30);
  first.UnInit();
  ASSERT_EQ(first.fiParent.get(), &chair);
  FitmentItem& doll = Place(12, 5, 5);
  doll.Init(false);
  doll.MoveToNewPos(Cell(10, 10));
  EXPECT_FALSE(doll.isPutDown);
  EXPECT_FALSE(editor.putDownUsable);
  EXPECT_EQ(doll.node().parent(), floorNode.get());
  // The colour does not show this refusal; isPutDown and the editor's put-down flag do.
  EXPECT_EQ(QuadColor(doll, 0), DollObjectItem::kGreen) << "its quad keeps its green";
  doll.UnInit();
  EXPECT_NEAR(Distance(doll.node().position(), Cell(5, 5)), 0, 1e-5f) << "back where it stood";
  EXPECT_EQ(At(10, 10).fi.get(), &chair) << "the chair keeps its cell";
  EXPECT_EQ(At(5, 5).fi.get(), &doll);
  EXPECT_EQ(chair.fiList.size(), 1u);
}

TEST_F(FitmentItemTest, SmallStuffStandsOnADeskAndIsListedOnceWhereverItStands) {
  Build(1, 40, 40);
  FitmentItem& desk = Place(9003, 10, 10, {{0, 0}, {1, 0}});
  FitmentItem& vase = Drag(9005, {{0, 0}}, 11, 10);
  EXPECT_TRUE(vase.isPutDown);
  EXPECT_EQ(vase.node().parent(), &desk.node());
  EXPECT_FLOAT_EQ(vase.node().localPosition().y, 0.64f);
  vase.UnInit();
  EXPECT_EQ(vase.fiParent.get(), &desk);
  EXPECT_FALSE(Listed(floor->itemList, vase));
  // Lifting puts the vase back in itemList and settling on the desk takes it out again. Going
  // round three times would expose a leftover entry, since duplicates would add up with each lift.
  for (int i = 0; i < 3; ++i) {
    vase.Init(false);  // lifted off the desk
    EXPECT_EQ(std::count_if(floor->itemList.begin(), floor->itemList.end(),
                            [&](const Ref<DollObjectItem>& it) { return it.raw() == &vase; }),
              1)
        << "never listed twice";
    EXPECT_TRUE(desk.fiList.empty());
    vase.MoveToNewPos(Cell(11, 10));
    vase.UnInit();
  }
  EXPECT_EQ(Times(floor->PlacedItems(), vase), 1);
  // A doll is refused over a desk.
  FitmentItem& doll = Drag(12, {{0, 0}}, 10, 10);
  EXPECT_FALSE(doll.isPutDown);
  EXPECT_FALSE(editor.putDownUsable);
}

TEST_F(FitmentItemTest, ANewItemNeverValidIsDiscardedWithItsCountReturned) {
  Build(1, 40, 40);
  Place(9004, 10, 10, {{0, 0}, {1, 0}});
  // Start and target are the same taken cell, so no valid place is ever seen and isInit stays set
  // until UnInit discards the item.
  FitmentItem& bad = Drag(9001, {{0, 0}, {1, 0}}, 10, 10, 10, 10);
  editor.placed.clear();
  bad.UnInit();
  EXPECT_TRUE(bad.isWrong);
  EXPECT_EQ(editor.placed[9001], -1);
  EXPECT_TRUE(floor->newItemList.empty());
  EXPECT_FALSE(Listed(floor->itemList, bad));
  EXPECT_TRUE(bad.node().IsDestroying());
  // One that was valid once is no longer new: let go in a red place it goes back.
  FitmentItem& good = Drag(9001, {{0, 0}, {1, 0}}, 20, 20, 20, 20);
  EXPECT_FALSE(good.isInit);
  // Turning it before the bad move makes both position and rotation differ from the start, so the
  // return has to restore each of them.
  good.node().SetRotation(Quat::Euler({0, 90, 0}));
  good.MoveToNewPos(Cell(10, 10));
  good.UnInit();
  EXPECT_FALSE(good.isWrong);
  EXPECT_NEAR(Distance(good.node().position(), Cell(20, 20)), 0, 1e-5f);
  EXPECT_EQ(good.GetCurrDir(), GridDir::FRONT) << "and to its start rotation";
  EXPECT_EQ(At(21, 20).fi.get(), &good) << "its cells are marked again";
  EXPECT_EQ(At(11, 10).fi->ItemId(), 9004);
}

TEST_F(FitmentItemTest, DeletingAnItemFreesOnlyItsOwnCellsAndTakesWhatStandsOnItOutOfEveryList) {
  Build(1, 40, 40);
  FitmentItem& sofa = Place(9001, 10, 10, {{0, 0}, {1, 0}, {2, 0}});
  FitmentItem& doll = Drag(12, {{0, 0}}, 12, 10);
  doll.UnInit();
  ASSERT_EQ(doll.fiParent.get(), &sofa);
  // The doll stands over the sofa's cell (12, 10) without holding it. Removal must compare the
  // cell's owner, or it would clear a cell that still belongs to the sofa.
  doll.RemoveModel();
  EXPECT_EQ(At(12, 10).fi.get(), &sofa) << "the sofa under the doll keeps its cells";
  EXPECT_TRUE(sofa.fiList.empty());
  EXPECT_EQ(std::count(sofa.nameIndex.begin(), sofa.nameIndex.end(), 0), 2) << "its slot is free again";

  FitmentItem& desk = Place(9003, 20, 20, {{0, 0}, {1, 0}});
  FitmentItem& vase = Drag(9005, {{0, 0}}, 20, 20);
  vase.UnInit();
  ASSERT_EQ(vase.fiParent.get(), &desk);
  // A settled new item leaves itemList but stays in newItemList until it is removed. Checking that
  // first gives the later absence its meaning: deleting the desk also removes the vase standing on
  // it.
  ASSERT_TRUE(Listed(floor->newItemList, vase));
  desk.RemoveModel();
  EXPECT_FALSE(Listed(floor->newItemList, vase)) << "a destroyed item leaves every list";
  EXPECT_FALSE(Listed(floor->itemList, vase));
  EXPECT_FALSE(Listed(floor->itemList, desk));
  EXPECT_EQ(At(20, 20).fitemtValue, 0);
}

TEST_F(FitmentItemTest, TurningADollTurnsItsModelAndAnythingElseAboutItsPivot) {
  Build(1, 40, 40);
  FitmentItem& doll = Place(12, 5, 5);
  // A doll's direction is read from its child model, named after the item id, so the child must
  // exist before the turn. The outer node keeps yaw 0, while the bed, having no such model, turns
  // its own node.
  Ref<Node> model = Node::Create("12", &doll.node());
  doll.Init(false);
  doll.RotateModel();
  EXPECT_EQ(DollObjectItem::Yaw(doll.node().rotation()), 0.f);
  EXPECT_EQ(doll.GetCurrDir(), GridDir::LEFT) << "by its model";
  FitmentItem& bed = Place(9002, 10, 10, {{0, 0}, {0, 1}});
  bed.Init(false);
  bed.RotateModel();
  EXPECT_NEAR(Distance(bed.node().position(), Cell(10, 10)), 0, 1e-5f) << "about Point000";
  EXPECT_EQ(bed.GetCurrDir(), GridDir::LEFT);
  EXPECT_TRUE(bed.isPutDown);
}

}  // namespace

namespace {

// Real frames run the drag here, so screen positions have to lead back to cells. That needs a
// fixed screen size and a camera above the floor, and the pointer hook hands out the current value
// of press at each call, letting a test change the input between frames.
class FitmentDragTest : public FitmentItemTest {
 protected:
  void SetUp() override {
    FitmentItemTest::SetUp();
    Camera::SetScreenSize(960, 540);
    cameraNode = Node::Create("camera");
    cameraNode->tag = "MainCamera";
    cameraNode->SetPosition({3.3f, 12, 3.3f});
    // The target is 0.01 off in z because looking exactly straight down would put the view
    // direction parallel to the up axis and leave the camera's roll undefined.
    cameraNode->LookAt({3.3f, 0, 3.31f});
    cameraNode->AddComponent<Camera>();
    HouseLinks::pointer = [this] { return press; };
  }
  void TearDown() override {
    // The lambda captured this fixture and must be gone before it is.
    HouseLinks::pointer = nullptr;
    FitmentItemTest::TearDown();
  }
  // Projects a cell's floor position to the screen, the reverse of what the drag does with the
  // pointer, so a press at Screen(14, 12) should bring the item to cell (14, 12).
  Vec2 Screen(int32_t a, int32_t b) const {
    const Vec3 s = Camera::main()->WorldToScreenPoint(Cell(a, b));
    return {s.x, s.y};
  }
  HouseLinks::Pointer press;
  Ref<Node> cameraNode;
};

TEST_F(FitmentDragTest, ASelectedItemFollowsOneFingerCellByCellButNotTwoNorDuringTheGuide) {
  Build(1, 40, 40);
  FitmentItem& sofa = Place(9004, 10, 10);
  sofa.Init(false);
  sofa.selected = true;
  // The fields are pressed this frame, held, released, screen position and finger count. The first
  // frame starts the press on the sofa's own cell; the later ones only hold and move, and get
  // three frames for the item to follow.
  press = {true, true, false, Screen(10, 10), 1};
  Frames(1);
  press = {false, true, false, Screen(14, 12), 1};
  Frames(3);
  EXPECT_NEAR(Distance(sofa.node().position(), Cell(14, 12)), 0, 1e-4f);
  press = {false, true, false, Screen(18, 12), 2};
  Frames(3);
  EXPECT_NEAR(Distance(sofa.node().position(), Cell(14, 12)), 0, 1e-4f) << "two fingers scale the view instead";
  // One finger is used again here, so the guide flag alone is what holds the sofa still.
  editor.guider = true;
  press = {false, true, false, Screen(20, 20), 1};
  Frames(3);
  EXPECT_NEAR(Distance(sofa.node().position(), Cell(14, 12)), 0, 1e-4f) << "the guide holds it";
  editor.guider = false;
  FitmentItem& other = Place(9004, 30, 30);
  press = {false, true, false, Screen(31, 31), 1};
  Frames(3);
  EXPECT_NEAR(Distance(other.node().position(), Cell(30, 30)), 0, 1e-4f) << "only the selected item follows";
  ExpectNoFaults();
}

}  // namespace
