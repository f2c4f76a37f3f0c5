// The room grid: snapping, cell coordinates, walls with their doors and windows, rooms, and marking cells.
#include "dollhouse/HouseFixture.h"

namespace {

// Checks the room grid cell by cell: how points snap to cells, how cells are numbered, where walls
// and their doors lie, how rooms divide the floor and how items and carpets mark what they cover.
// The tests first call Build with a house address and the grid's columns and rows, and some add
// room rectangles or an origin. Cells are then addressed by zero-based column and row, which
// differ from the coordinates stored in the cells.
class DollGridTest : public HouseTest {
 protected:
  // The wall value at column or row `i` of a side's wall standing at row or column `at`; -1 when no cell is there.
  int32_t Wall(GridDir side, int32_t a, int32_t b) const {
    // Two different absences give -1: a side without a wall list, and a list without that cell. A
    // plain stretch of wall gives 0, so the tests can tell no wall from a wall without a door.
    const WallMap* wall = grid->GetWallList(side);
    const Ptr<WallSubGrid>* cell = wall ? wall->Find(grid->CellPos(a, b)) : nullptr;
    return cell ? (*cell)->wallValue : -1;
  }
};

TEST_F(DollGridTest, PointsSnapToTheNearestCellWithHalvesToEvenInTheGridsOwnSpace) {
  // The origin is moved off zero so that a snap done in world space instead of the grid's own
  // would fail.
  Build(1, 40, 40, {}, {3, 0.5f, -2});
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. At the border -0.5 still rounds
  // to 0 and is on the grid, while -0.6 rounds to -1 and is off; likewise 39.4 gives 39, but 39.6
  // gives 40, one past the last row.
  const struct {
    float column, row;
    bool on;
    int32_t a, b;
  } cases[] = {
      {2.5f, 0, true, 2, 0},   {3.5f, 0, true, 4, 0},   {-0.5f, 0, true, 0, 0},   {-0.6f, 0, false, 0, 0},
      {0, 39.4f, true, 0, 39}, {0, 39.6f, false, 0, 0}, {7.2f, 4.8f, true, 7, 5},
  };
  for (const auto& k : cases) {
    const Vec3 at = grid->node().TransformPoint({k.column * kCell, 1.7f, k.row * kCell});
    Vec3 cell;
    EXPECT_EQ(grid->GetGridPos(at, cell), k.on) << k.column << "," << k.row;
    // A point off the grid must leave the result at zero, which is also a valid position, so
    // callers have to look at the returned bool.
    EXPECT_EQ(cell, k.on ? grid->CellPos(k.a, k.b) : Vec3::Zero()) << "the height plays no part";
  }
  // Without the bounds test the snap runs past the lattice; the scene form carries the grid's frame.
  EXPECT_EQ(grid->GetGridPos(Cell(-3, 0)), grid->CellPos(-3, 0));
  Vec3 world;
  EXPECT_TRUE(grid->GetGridWordPos(Cell(5, 6) + Vec3{0.1f, 0, -0.1f}, world));
  EXPECT_NEAR(Distance(world, Cell(5, 6)), 0, 1e-5f);
}

TEST_F(DollGridTest, CellsCountTheirColumnFromTheFarSideAndTheirRowFromOne) {
  Build(1, 40, 40);
  EXPECT_EQ(grid->gridList.size(), 1600u);
  // With 40 columns, x is 40 minus the column and y is the row plus 1. Column 0 therefore has x 40
  // and column 39 has x 1.
  EXPECT_EQ(At(0, 0).x, 40);
  EXPECT_EQ(At(0, 0).y, 1);
  EXPECT_EQ(At(39, 39).x, 1);
  EXPECT_EQ(At(39, 39).y, 40);
  // The same rule backwards: x 31 is column 40 - 31 = 9, and y 8 is row 7.
  const auto* found = grid->FindCell(31, 8);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->first, grid->CellPos(9, 7));
}

TEST_F(DollGridTest, TheOuterWallsOfTheSmallHouseHaveNoDoors) {
  Build(1, 40, 40);
  EXPECT_EQ(grid->rightWallList.size(), 40u) << "the right wall holds row 0";
  EXPECT_EQ(grid->leftWallList.size(), 39u) << "the left wall starts at row 1";
  EXPECT_EQ(grid->frontWallList.size(), 39u);
  EXPECT_EQ(grid->behindWallList.size(), 39u);
  EXPECT_EQ(Wall(GridDir::RIGHT, 0, 0), 0);
  EXPECT_EQ(Wall(GridDir::FRONT, 0, 39), -1) << "front and back start at column 1";
  EXPECT_EQ(Wall(GridDir::FRONT, 1, 39), 0);
  EXPECT_EQ(Wall(GridDir::LEFT, 39, 0), -1);
  for (GridDir side : {GridDir::FRONT, GridDir::RIGHT, GridDir::BEHIND, GridDir::LEFT})
    for (const auto& [pos, cell] : *grid->GetWallList(side)) EXPECT_EQ(cell->wallValue, 0);
  EXPECT_EQ(grid->GetWallList(GridDir::NONE), nullptr);
  EXPECT_EQ(grid->GetPlaceHoliderCoorDinate(DollGrid::Front_1), (std::pair<float, float>{-1, -1}));
}

TEST_F(DollGridTest, TheLargerHousesMarkTheirDoorsAndWindowsOnOuterAndInnerWalls) {
  struct Mark {
    GridDir side;
    int32_t a, b, value;
    const char* what;
  };
  // The outer walls stand at rows 0 and 39 and columns 0 and 59. The inner ones come in pairs
  // facing away from each other: rows 19 and 20, columns 29 and 30. A value of 10 marks a door or
  // window cell, 0 plain wall.
  Build(2, 60, 40);
  for (const Mark& m : std::vector<Mark>{
           {GridDir::FRONT, 1, 39, 10, "outer front, column 1"},
           {GridDir::FRONT, 30, 39, 10, "outer front, column 30"},
           {GridDir::FRONT, 31, 39, 0, "outer front elsewhere"},
           {GridDir::BEHIND, 30, 0, 10, "outer back"},
           {GridDir::RIGHT, 0, 1, 10, "outer right, row 1"},
           {GridDir::RIGHT, 0, 19, 0, "outer right, row 19 is free"},
           {GridDir::RIGHT, 0, 20, 0, "outer right, row 20 cleared again"},
           {GridDir::LEFT, 59, 1, 10, "outer left, row 1"},
           {GridDir::LEFT, 59, 20, 10, "outer left, row 20"},
           {GridDir::FRONT, 30, 19, 10, "inner front wall door"},
           {GridDir::FRONT, 29, 19, 0, "inner front wall"},
           {GridDir::BEHIND, 30, 20, 10, "inner back wall door"},
           {GridDir::LEFT, 29, 39, 0, "inner left wall"},
           {GridDir::RIGHT, 30, 1, 0, "inner right wall"},
       })
    EXPECT_EQ(Wall(m.side, m.a, m.b), m.value) << m.what;
  EXPECT_EQ(grid->leftCorrdinate.size(), 39u + 39u) << "outer left, then the inner one";
  // The outer left wall fills rows 1 to 39, which are indexes 0 to 38, so index 39 is the inner
  // wall's first cell.
  EXPECT_EQ(grid->leftCorrdinate[39], grid->CellPos(29, 1));

  // The first house has to go before another grid is built in the same test.
  World::Reset();
  Build(3, 70, 49);
  for (const Mark& m : std::vector<Mark>{
           {GridDir::FRONT, 43, 48, 10, "outer front"},
           {GridDir::FRONT, 44, 48, 10, "outer front"},
           {GridDir::FRONT, 42, 48, 0, "outer front"},
           {GridDir::BEHIND, 28, 0, 10, "outer back"},
           {GridDir::BEHIND, 29, 0, 10, "outer back"},
           {GridDir::RIGHT, 0, 24, 10, "outer right"},
           {GridDir::RIGHT, 0, 25, 10, "outer right"},
           {GridDir::LEFT, 69, 24, 10, "outer left"},
           {GridDir::FRONT, 29, 24, 10, "inner front"},
           {GridDir::FRONT, 30, 24, 10, "inner front"},
           {GridDir::BEHIND, 42, 25, 10, "inner back"},
           {GridDir::BEHIND, 43, 25, 10, "inner back"},
           {GridDir::RIGHT, 29, 23, 0, "inner right, front rooms"},
           {GridDir::RIGHT, 43, 26, 0, "inner right, back rooms"},
           {GridDir::RIGHT, 43, 24, -1, "no inner right wall across the corridor"},
           {GridDir::LEFT, 42, 48, 0, "inner left, back rooms"},
       })
    EXPECT_EQ(Wall(m.side, m.a, m.b), m.value) << m.what;
}

TEST_F(DollGridTest, RoomsAreTriedInOrderAndGiveTheirOwnCellCoordinates) {
  // Room 1 the left half, room 2 the right half, room 3 overlapping room 2's corner; the top rows are no room.
  Build(2, 20, 12, {{1, 0, 0, 10, 10}, {2, 10, 0, 10, 10}, {3, 15, 5, 5, 5}});
  const struct {
    int32_t a, b, room;
    float x, y;
  } cases[] = {
      {0, 0, 1, 10, 1}, {9, 9, 1, 1, 10}, {10, 0, 2, 10, 1}, {19, 9, 2, 1, 10}, {17, 7, 2, 3, 8}, {4, 11, -1, 0, 0},
  };
  // Room coordinates count like the grid's, but within the room: (17, 7) lies in rooms 2 and 3,
  // room 2 is tried first, and its x is 10 - (17 - 10) = 3, its y 7 + 1 = 8. Outside the rooms the
  // number is -1.
  for (const auto& k : cases) {
    Vec3 sub;
    EXPECT_EQ(grid->GetRoomNumByPos(Cell(k.a, k.b), sub), k.room) << k.a << "," << k.b << ": lower rooms win";
    EXPECT_EQ(grid->GetGridXAndY(Cell(k.a, k.b)), (Vec3{k.x, k.y, static_cast<float>(k.room)}));
  }
  EXPECT_EQ(grid->GetGridObjectByPos(Cell(12, 3)).get(), grid->RommGrid[1].get());
  EXPECT_FALSE(grid->GetGridObjectByPos(Cell(-2, 3)));
  EXPECT_EQ(grid->RommGridList[2].size(), 25u);
}

TEST_F(DollGridTest, TheGridIsThatOfTheHouseShownNotTheOwnOne) {
  // A player who owns the one-room house visits a friend's three-room house.
  extra().dollHouseList = {Row<DollHouse>([](DollHouse& h) { h.addressId = 1; })};
  // The address given to Build has to win over the player's own list, which says 1.
  Build(2, 60, 40);
  EXPECT_EQ(grid->address(), 2);
  EXPECT_EQ(Wall(GridDir::FRONT, 30, 19), 10) << "the friend's inner walls";
}

TEST_F(DollGridTest, AnchorCellsOfARoomComeBackInTheFloorGridsSpace) {
  Build(2, 60, 40, {{1, 0, 0, 30, 20}, {2, 30, 0, 30, 20}});
  // Entry 0 is (5, 5): room cell x 5 (column 25 of room 1), y 5 (row 4).
  EXPECT_EQ(grid->GetSweepPosByRoomId(1, 0), grid->CellPos(25, 4));
  // Entries hold y before x. Room 2 starts at column 30 and is 30 wide, so x 2 is column 30 + 30 -
  // 2 = 58, and y 20 is row 19.
  EXPECT_EQ(grid->GetSweepPosByRoomId(2, 2), grid->CellPos(30 + 28, 19)) << "(20, 2): x 2, y 20";
  EXPECT_EQ(grid->GetSweepPosByRoomId(3, 0), Vec3::Zero()) << "no such room";
  EXPECT_EQ(grid->GetSweepPosByRoomId(1, 7), Vec3::Zero());
}

TEST_F(DollGridTest, FreeingCellsLeavesThoseThatAnotherItemHolds) {
  Build(1, 40, 40);
  FitmentItem& sofa = Place(9001, 10, 10, {{0, 0}, {1, 0}, {2, 0}});
  ASSERT_EQ(At(11, 10).fi.get(), &sofa);
  // A doll whose footprint covers a sofa cell, as a seated doll's does.
  FitmentItem& doll = Make(12, 11, 10);
  doll.FindAllPoint();
  // Clearing looks at who holds the cell: the doll covers it but the sofa is recorded there, so
  // the mark stays until the sofa itself is cleared.
  grid->SetValue(doll, 0);
  EXPECT_EQ(At(11, 10).fitemtValue, 1);
  EXPECT_EQ(At(11, 10).fi.get(), &sofa);
  grid->SetValue(sofa, 0);
  EXPECT_EQ(At(11, 10).fitemtValue, 0);
  EXPECT_FALSE(At(12, 10).fi);
  ExpectNoFaults();
}

TEST_F(DollGridTest, CarpetsAreToldApartByNameInTheirCells) {
  Build(1, 40, 40);
  CarpetItem& rug = Make<CarpetItem>(9007, 5, 5, {{0, 0}, {1, 0}});
  CarpetItem& same = Make<CarpetItem>(9007, 5, 5, {{0, 0}});
  CarpetItem& other = Make<CarpetItem>(9008, 6, 5, {{0, 0}});
  for (CarpetItem* c : {&rug, &same, &other}) {
    c->FindAllPoint();
    grid->SetCarptetValue(*c, 1);
  }
  ASSERT_TRUE(At(5, 5).cFi);
  EXPECT_EQ(At(5, 5).cFi->size(), 1u) << "a second carpet of the same kind is not added";
  EXPECT_EQ(At(6, 5).cFi->size(), 2u);
  // Removal walks the footprint of the carpet passed in, which is (5, 5) alone. The entry there
  // was added by rug and goes because the names match; (6, 5) is not covered and keeps both.
  grid->SetCarptetValue(same, 0);
  EXPECT_TRUE(At(5, 5).cFi->empty()) << "removing one of a kind removes the first of that name";
  EXPECT_EQ(At(6, 5).cFi->size(), 2u);
  EXPECT_FALSE(At(7, 5).cFi) << "absent until a carpet covers it";
}

TEST_F(DollGridTest, AnItemWithoutFootprintPointsIsInBounds) {
  Build(1, 40, 40);
  Ref<Node> n = Node::Create("9004", floorNode.get());
  FitmentItem& bare = n->AddComponent<FitmentItem>();
  // The two checks answer in opposite senses: Check is true when the item fits, CheckBounds is
  // true when it sticks out. The wide item below starts in column 39, so its second cell would be
  // column 40.
  EXPECT_TRUE(grid->Check(bare));
  EXPECT_FALSE(grid->CheckBounds(bare));
  FitmentItem& wide = Make(9004, 39, 3, {{0, 0}, {1, 0}});
  wide.FindAllPoint();
  EXPECT_FALSE(grid->Check(wide));
  EXPECT_TRUE(grid->CheckBounds(wide));
}

}  // namespace
