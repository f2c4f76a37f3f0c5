// Hanging items: the wall a dragged item goes to, doors, windows and other items in the way, committing, and the
// saved facing.
#include "dollhouse/HouseFixture.h"

namespace {

// A picture two cells wide along its local z, which every wall turns to run along the wall.
const std::vector<std::pair<int32_t, int32_t>> kPicture = {{0, 0}, {0, 1}};

class WallItemTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    HouseEditorLink::SetCurrent(&editor);
  }
  WallItem& Hang(int32_t a, int32_t b, std::vector<std::pair<int32_t, int32_t>> cells = kPicture) {
    return Place<WallItem>(9006, a, b, std::move(cells));
  }
  // The cell (column, row) that a scene position lies on.
  std::pair<int32_t, int32_t> CellOf(Vec3 pos) const {
    Vec3 at;
    EXPECT_TRUE(grid->GetGridPos(pos, at));
    return {static_cast<int32_t>(std::lround(at.x / kCell)), static_cast<int32_t>(std::lround(at.z / kCell))};
  }
  FakeEditor editor;
};

TEST_F(WallItemTest, ADraggedItemGoesToTheNearestWallOfItsRowOrColumn) {
  Build(1, 41, 41);
  WallItem& picture = Hang(20, 0);
  ASSERT_FALSE(picture.isWrong);
  const struct {
    int32_t a, b;
    std::pair<int32_t, int32_t> to;
    const char* what;
  } cases[] = {
      {5, 20, {0, 20}, "the right wall (column 0) is nearest"},
      {35, 20, {40, 20}, "the left wall"},
      {20, 3, {20, 0}, "the back wall"},
      {20, 37, {20, 40}, "the front wall"},
      {20, 20, {40, 20}, "all four equally far: the left wall wins, then the right, then back and front"},
  };
  for (const auto& k : cases) {
    Vec3 to;
    ASSERT_TRUE(picture.GetGridPosByPos(Cell(k.a, k.b), to)) << k.what;
    EXPECT_EQ(CellOf(to), k.to) << k.what;
  }
  Vec3 again;
  EXPECT_FALSE(picture.GetGridPosByPos(Cell(20, 20), again)) << "the same position twice";
  EXPECT_EQ(again, Vec3::Zero());
  EXPECT_FALSE(picture.GetGridPosByPos(Cell(-5, 20), again)) << "off the grid";
}

TEST_F(WallItemTest, ItTurnsToFaceTheRoomFromEachWallAndSavesThatFacing) {
  Build(1, 40, 40);
  const struct {
    int32_t a, b;
    int32_t wallIndex;
    float yaw;
    int32_t saved;
  } cases[] = {
      {10, 39, 0, 90, 3},   // front
      {10, 0, 1, 270, 1},   // behind: -90
      {0, 10, 2, 0, 4},     // right
      {39, 10, 3, 180, 2},  // left: -180
  };
  for (const auto& k : cases) {
    WallItem& picture = Hang(k.a, k.b);
    EXPECT_EQ(picture.wallIndex, k.wallIndex);
    EXPECT_NEAR(DollObjectItem::Yaw(picture.node().rotation()), k.yaw, 1e-3f);
    EXPECT_EQ(ToInt(picture.GetCurrDir()), k.saved);
    picture.RemoveModel();
  }
  WallItem& turned = Hang(0, 20);
  turned.node().SetRotation(Quat::Euler({0, 359.9f, 0}));
  EXPECT_EQ(ToInt(turned.GetCurrDir()), 4) << "a yaw just under 360 is 0";
}

TEST_F(WallItemTest, DoorsWindowsAndOtherItemsTurnItRedButItDoesNotBlockItself) {
  Build(2, 60, 40);
  WallItem& picture = Make<WallItem>(9006, 1, 39, kPicture);  // the outer front wall's door at column 1
  picture.Init(true);
  EXPECT_FALSE(picture.isPutDown);
  EXPECT_FALSE(editor.putDownUsable);
  picture.UnInit();
  EXPECT_TRUE(picture.isWrong) << "new and never valid: discarded";
  EXPECT_EQ(grid->frontWallList.Find(grid->CellPos(1, 39))->get()->wallValue, 10) << "the door mark stays";

  WallItem& clock = Hang(10, 39);
  ASSERT_FALSE(clock.isWrong);
  EXPECT_EQ(grid->frontWallList.Find(grid->CellPos(10, 39))->get()->wi.get(), &clock);
  clock.Init(false);
  EXPECT_TRUE(clock.isPutDown) << "its own cells are freed while it is taken up";
  EXPECT_TRUE(editor.putDownUsable);
  clock.UnInit();

  WallItem& second = Make<WallItem>(9006, 20, 39, kPicture);
  second.Init(true);
  ASSERT_TRUE(second.isPutDown);
  second.node().SetPosition(Cell(9, 39));
  second.UpdateGridColor();
  EXPECT_FALSE(second.isPutDown) << "the clock holds its wall cells";
  EXPECT_FALSE(editor.putDownUsable);
}

TEST_F(WallItemTest, LetGoInARedPlaceItGoesBackAndCommitsNothingThere) {
  Build(2, 60, 40);
  WallItem& picture = Hang(10, 39);
  ASSERT_FALSE(picture.isWrong);
  picture.Init(false);
  picture.node().SetPosition(Cell(1, 39));  // over the door
  picture.UpdateGridColor();
  ASSERT_FALSE(picture.isPutDown);
  picture.UnInit();
  EXPECT_FALSE(picture.isWrong);
  EXPECT_EQ(CellOf(picture.node().position()), (std::pair<int32_t, int32_t>{10, 39}));
  EXPECT_EQ(grid->frontWallList.Find(grid->CellPos(1, 39))->get()->wallValue, 10);
  EXPECT_FALSE(grid->frontWallList.Find(grid->CellPos(2, 39))->get()->wi);
  EXPECT_EQ(grid->frontWallList.Find(grid->CellPos(10, 39))->get()->wi.get(), &picture) << "held where it hangs";
}

TEST_F(WallItemTest, AFailedWallCellIsRetriedShiftedAtMostTwice) {
  Build(1, 40, 40);
  // Three cells long: on the right wall at the top rows it reaches past the grid until shifted down.
  const std::vector<std::pair<int32_t, int32_t>> tall = {{0, 0}, {0, 1}, {0, 2}};
  WallItem& mirror = Hang(0, 10, tall);
  Vec3 to;
  // From column 1, row 38 the right wall (column 0) and the front wall are as near: the side wall wins.
  ASSERT_TRUE(mirror.GetGridPosByPos(Cell(1, 38), to));
  EXPECT_EQ(CellOf(to), (std::pair<int32_t, int32_t>{0, 36})) << "row 38 failed, row 36 fits";
  const std::vector<std::pair<int32_t, int32_t>> huge = {{0, 0}, {0, 9}};
  WallItem& banner = Hang(0, 10, huge);
  EXPECT_FALSE(banner.GetGridPosByPos(Cell(1, 38), to)) << "rows 38, 36 and 34 all fail: refused";
  EXPECT_EQ(to, Vec3::Zero());
}

TEST_F(WallItemTest, ItsRecordCarriesTheRoomTheSaveGaveIt) {
  Build(2, 60, 40, {{1, 0, 0, 30, 40}, {2, 30, 0, 30, 40}});
  WallItem& picture = Hang(10, 0);
  picture.roomId = 1;
  auto record = picture.GetHouseItem();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->z, 1);
  EXPECT_EQ(record->direction, 1);
  EXPECT_TRUE(record->slotInfo.empty());
}

}  // namespace
