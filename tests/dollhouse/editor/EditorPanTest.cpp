// The editor's pan of the camera target and its doll poses.
#include <gtest/gtest.h>

#include "dollhouse/editor/DollHouseView.h"

namespace {

// A drag turns 50 pixels into one unit: 200 pixels right carries x from 0 to 4, and 50 pixels down
// takes 1 off the depth. The height stays as it was. A step that would end past a bound is refused
// as a whole, so 14 plus 60 pixels (15.2) gives false.
TEST(EditorPan, TheTargetFollowsThePointerInsideTheHouseAndStopsAtItsBounds) {
  struct Case {
    Vec3 from;
    Vec2 press, pointer;
    bool moves;
    Vec3 to;
  } cases[] = {
      {{0, 1, 0}, {100, 100}, {300, 100}, true, {4, 1, 0}},  // 200 pixels right: 4 units
      {{1, 1, 2}, {100, 100}, {100, 50}, true, {1, 1, 1}},   // 50 pixels down: 1 unit nearer
      {{0, 1, 9}, {100, 100}, {100, 160}, false, {}},        // depth 10.2: out
      {{0, 1, -9}, {100, 100}, {100, 40}, false, {}},        // depth -10.2: out
      {{14, 1, 0}, {100, 100}, {160, 100}, false, {}},       // x 15.2: out
      {{0, 1, 0}, {100, 100}, {100, 100}, true, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    // The filler lies far from every expected target, so a true result that left it unwritten
    // would fail below.
    Vec3 to{-99, -99, -99};
    EXPECT_EQ(DollHouseView::PanTarget(c.from, c.press, c.pointer, to), c.moves) << c.pointer.x << "," << c.pointer.y;
    if (c.moves) {
      EXPECT_NEAR(to.x, c.to.x, 1e-4f);
      EXPECT_NEAR(to.y, c.to.y, 1e-4f);
      EXPECT_NEAR(to.z, c.to.z, 1e-4f);
    }
  }
}

TEST(EditorPoses, ARandomPoseAvoidsTheLastAndStaysInItsKind) {
  // The draws are random, so one pass could miss the excluded pose by luck.
  for (int i = 0; i < 40; ++i) {
    // Index 1 is standPose2, the pose the draw must skip. Setting it on every pass keeps the
    // exclusion the same whatever the last draw left.
    DollHouseView::randomId = 1;
    const std::string stand = DollHouseView::GetPevraRandPose(true);
    EXPECT_TRUE(stand == "standPose1" || stand == "standPose3") << stand;
    DollHouseView::randomId = 4;
    const std::string sit = DollHouseView::GetPevraRandPose(false);
    EXPECT_TRUE(sit.starts_with("sitPose") && sit != "sitPose2") << sit;
    const std::string lie = DollHouseView::GetPevraRandLiePos("liePose2");
    EXPECT_TRUE(lie == "liePose1" || lie == "liePose3") << lie;
  }
  EXPECT_EQ(DollHouseView::GetPevraRandomPos(true), "standPose1");
  EXPECT_EQ(DollHouseView::GetPevraRandomPos(false), "sitPose1");
  DollHouseView::randomId = 0;
  DollHouseView::GetIndex("sitPose4");
  EXPECT_EQ(DollHouseView::randomId, 6);
  // An unknown name keeps the earlier index, 6, and does not reset it.
  DollHouseView::GetIndex("noPose");
  EXPECT_EQ(DollHouseView::randomId, 6);
}

}  // namespace
