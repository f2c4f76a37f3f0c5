// The placed item base: footprint, frame, facing, the saved corner, the rotate test and the one-room rule.
#include "dollhouse/HouseFixture.h"
#include "engine/render/3d/Effects.h"
#include "engine/widgets/Controls.h"

namespace {

// Places items on a bare grid house by column and row, then checks the geometry each item works
// out from its node and footprint points. Make leaves an item unselected, so the tests call
// FindAllPoint or Init themselves before asking for corners, rooms or spans.
class PlacedItemTest : public HouseTest {};

TEST_F(PlacedItemTest, FacingsComeFromTheYawAndTurnBackIntoRotations) {
  Build(1, 40, 40);
  FitmentItem& sofa = Make(9001, 10, 10);
  // The front window reaches 5 degrees below zero: 355 is still FRONT and 354 is not. Both 354 and
  // 45 come out as RIGHT, the same as 270.
  const struct {
    float yaw;
    GridDir dir;
  } cases[] = {{3, GridDir::FRONT},    {-4, GridDir::FRONT},  {357, GridDir::FRONT},
               {355, GridDir::FRONT},  {354, GridDir::RIGHT}, {90, GridDir::LEFT},
               {180, GridDir::BEHIND}, {270, GridDir::RIGHT}, {45, GridDir::RIGHT}};
  for (const auto& k : cases) {
    sofa.node().SetRotation(Quat::Euler({0, k.yaw, 0}));
    EXPECT_EQ(sofa.GetCurrDir(), k.dir) << k.yaw;
  }
  // Four quarter turns come back to the front, whatever float error they leave.
  sofa.node().SetRotation({});
  for (int i = 0; i < 4; ++i) sofa.node().RotateAround(sofa.node().position(), Vec3::Up(), 90);
  EXPECT_EQ(sofa.GetCurrDir(), GridDir::FRONT);
  for (GridDir d : {GridDir::FRONT, GridDir::RIGHT, GridDir::BEHIND, GridDir::LEFT}) {
    // GetDirToQuat writes the rotation to the node and GetCurrDir reads it back, so the two must
    // agree on the yaw of each facing.
    DollObjectItem::GetDirToQuat(d, sofa.node());
    EXPECT_EQ(sofa.GetCurrDir(), d);
  }
  EXPECT_EQ(DollObjectItem::DirToQuat(GridDir::NONE), Quat{});
}

TEST_F(PlacedItemTest, ADollFacesByItsModel) {
  Build(1, 40, 40);
  FitmentItem& doll = Make(12, 5, 5);
  Ref<Node> model = Node::Create("12", &doll.node());
  model->SetRotation(Quat::Euler({0, 90, 0}));
  // The item's own node is never turned, so LEFT, the facing of a yaw of 90, can come only from
  // the child named after the id.
  EXPECT_EQ(doll.GetCurrDir(), GridDir::LEFT);
}

TEST_F(PlacedItemTest, AOnePointFootprintHasASquareFrameOfPushedOutLines) {
  Build(1, 40, 40);
  Ref<Node> n = Node::Create("9004", floorNode.get());
  n->SetPosition(Cell(4, 4));
  FitmentItem& bare = n->AddComponent<FitmentItem>();
  bare.belongFloor = floor;
  bare.Init(true);
  ASSERT_EQ(bare.grids.size(), 1u);
  EXPECT_EQ(bare.grids[0].get(), n.get()) << "its own position is its footprint";
  EXPECT_EQ(n->tag, "fitment");
  ASSERT_EQ(bare.lineRenderList.size(), 4u);
  // The extremes start reversed, so the first point replaces both. The lines' points then span 0.3
  // each way, although a one-point footprint has no size of its own.
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (const Ref<Node>& l : bare.lineRenderList) {
    auto* line = l->GetComponentInChildren<LineRenderer>(true);
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->width, 0.08f);
    for (Vec3 p : line->points) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    }
    EXPECT_EQ(l->parent(), &grid->node()) << "lines live under the grid";
  }
  EXPECT_NEAR(maxX - minX, 0.3f, 1e-5f);
  EXPECT_NEAR(maxZ - minZ, 0.3f, 1e-5f);
  EXPECT_EQ(bare.renderList.size(), 1u) << "one quad per footprint point";
  bare.DeleteFourLine();
  EXPECT_TRUE(bare.lineRenderList.empty());
}

TEST_F(PlacedItemTest, TheSavedCornerIsTheLargestXWithTheSmallestZInTheItemsOwnSpace) {
  Build(1, 40, 40);
  FitmentItem& sofa = Make(9001, 10, 10, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}});
  sofa.FindAllPoint();
  // The footprint covers columns 10 to 12 and rows 10 and 11, so the largest x with the smallest z
  // is cell (12, 10).
  EXPECT_NEAR(Distance(sofa.GetModelMinPosToSave(), Cell(12, 10)), 0, 1e-5f);
  // Turned a quarter about its pivot, the same model corner is elsewhere on the floor.
  sofa.node().RotateAround(sofa.node().position(), Vec3::Up(), 90);
  const Vec3 turned = sofa.GetModelMinPosToSave();
  // The quarter turn takes the corner's offset from (2, 0) to (0, -2), which puts it at (10, 8).
  EXPECT_NEAR(Distance(turned, Cell(10, 8)), 0, 1e-4f);
}

TEST_F(PlacedItemTest, ItemsSpanningRoomsAreInOneRoomOnlyInTheSmallHouse) {
  Build(1, 40, 40, {{1, 0, 0, 20, 40}, {2, 20, 0, 20, 40}});
  FitmentItem& sofa = Make(9001, 19, 10, {{0, 0}, {1, 0}});
  sofa.FindAllPoint();
  EXPECT_TRUE(sofa.IsPalceSingleRoom()) << "address 1";
  // The sofa covers columns 19 and 20, one in each room. Nothing moves here: the address alone
  // changes the answer.
  address = 2;
  EXPECT_FALSE(sofa.IsPalceSingleRoom());
  World::Reset();
  // The room now ends at column 19, so the second cell of an item at column 19 lies in no room.
  Build(2, 40, 40, {{1, 0, 0, 20, 20}});
  FitmentItem& half = Make(9001, 19, 10, {{0, 0}, {1, 0}});
  half.FindAllPoint();
  EXPECT_FALSE(half.IsPalceSingleRoom()) << "partly in a room, partly outside every room";
  FitmentItem& inside = Make(9001, 15, 10, {{0, 0}, {1, 0}});
  inside.FindAllPoint();
  EXPECT_TRUE(inside.IsPalceSingleRoom());
}

TEST_F(PlacedItemTest, TheRotateButtonIsUsableOnlyWhenAQuarterTurnFits) {
  Build(1, 40, 40);
  FakeEditor editor;
  HouseEditorLink::SetCurrent(&editor);
  Ref<Node> controls = Node::Create("itemControl", floorNode.get());
  Ref<Node> rotate = Node::Create("rotate", controls.get());
  rotate->AddComponent<Button>();
  auto& ctl = controls->AddComponent<AddControlToItem>();
  ctl.obj_rotate = rotate;
  editor.controls = &ctl;
  // The bed covers rows 1 to 3 of column 38. Turned, the offset (0, 2) becomes (2, 0), which is
  // column 40, and the last column is 39.
  FitmentItem& bed = Make(9002, 38, 1, {{0, 0}, {0, 1}, {0, 2}});  // a bed along +z, pivot first
  bed.FindAllPoint();
  bed.JudegeFurnitureIsRotate();
  EXPECT_FALSE(rotate->GetComponent<Button>()->interactable()) << "turned, it would reach column 40";
  bed.node().SetPosition(Cell(5, 5));
  bed.JudegeFurnitureIsRotate();
  EXPECT_TRUE(rotate->GetComponent<Button>()->interactable());
  // The check turns the real node to try the place, so it has to restore both position and facing
  // before it returns.
  EXPECT_NEAR(Distance(bed.node().position(), Cell(5, 5)), 0, 1e-5f) << "turned back";
  EXPECT_EQ(bed.GetCurrDir(), GridDir::FRONT);
}

TEST_F(PlacedItemTest, TheCellSpanCountsOnlyPointsOnTheGrid) {
  Build(1, 40, 40);
  FitmentItem& desk = Make(9003, 39, 0, {{0, 0}, {-1, 0}, {-1, 1}, {1, 0}});
  desk.FindAllPoint();
  Vec2 x, y;
  desk.CheckOverGridCount(desk, x, y);
  // The point at (40, 0) is off the grid and ignored. Rows 0 and 1 count as 1 and 2, and so do
  // columns 39 and 38, numbered from the high end.
  EXPECT_EQ(x, (Vec2{1, 2}));
  EXPECT_EQ(y, (Vec2{1, 2}));
  desk.node().SetPosition(Cell(-9, -9));
  desk.CheckOverGridCount(desk, x, y);
  // With no point on the grid the pair keeps its starting values, so a first number above the
  // second means an empty span.
  EXPECT_EQ(x, (Vec2{50, 0}));
  EXPECT_EQ(y, (Vec2{50, 0}));
}

}  // namespace
