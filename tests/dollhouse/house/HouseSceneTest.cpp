// The house scene's own rules: which walls hide for a camera place, the orbit and its gestures, the layout's
// hand-over three items a frame with its counts, and the house texture cache.
#include <gtest/gtest.h>

#include <cmath>

#include "RulesTables.h"

#include "dollhouse/camera/CameraTouchMove.h"
#include "dollhouse/editor/DollHouseView.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/World.h"
#include "model/DollHouseRecords.h"

namespace {

// Exercises the house scene without its screens: the choice of walls to hide, the orbiting cameras
// and their gestures, the hand-over of a saved layout, the texture cache and the look of rooms.
// Scene objects are built by hand and neighbouring systems are replaced by small callbacks. Those
// callbacks and many settings are static, so a test that changes them must put them back, either
// in TearDown or at its own end. The second fixture adds a furniture table and cached textures for
// the wallpaper tests.
class HouseScene : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override {
    // The callbacks capture locals of the test by reference, so they must be gone before anything
    // else could call them.
    DollHouseInfo::initItem = nullptr;
    DollHouseInfo::placedCounts = nullptr;
    HouseFloorParts::onHomeScreen = nullptr;
    MangeDollHouse::ClearCache();
    World::Reset();
  }
};

// A camera at `theta` degrees from the house's forward axis, on the side of `dx`.
Vec3 At(float theta, float side) {
  // The sine gives the sideways part and the cosine the forward part, both at radius 10, with the
  // height fixed at 5. For 30 degrees and side 1 this is about (5, 5, 8.66); a side of 0 leaves x
  // at 0.
  const float a = theta * Mathf::kDeg2Rad;
  return {side * std::sin(a) * 10, 5, std::cos(a) * 10};
}

}  // namespace

TEST_F(HouseScene, TheCameraPlacePicksTheWallsPillarsAndPicturesToHide) {
  // The array says which of walls 0 to 3 stay visible, and items1 and items2 name the hidden ones,
  // whose pictures go too. The remaining numbers are indexes of pillars in two separate sets, and
  // -1 means none. Near an axis one wall hides, further round two neighbouring walls and the
  // pillar between them.
  struct Case {
    float theta, side;
    const char* name;
    std::array<bool, 4> shown;
    int items1, items2, pillar, house1, house2;
  } cases[] = {
      {0, 0, "A3", {false, true, false, true}, 2, 0, 1, 2, 1},  // straight in front: dx 0 counts as the left
      {5, 1, "A1", {false, true, true, true}, 0, -1, -1, 2, -1},
      {10.05f, 1, "A2", {false, true, true, false}, 3, 0, 2, 2, 3},  // just past 10 is no longer A1
      {30, -1, "A3", {false, true, false, true}, 2, 0, 1, 2, 1},
      {60, -1, "B1", {false, true, false, true}, 0, 2, 1, 1, 2},
      {88, 1, "B2", {true, true, true, false}, 3, -1, -1, 3, -1},
      {85.95f, 1, "B3", {false, true, true, false}, 3, 0, 2, 2, 3},
      {175, 1, "C1", {true, false, true, true}, 1, -1, -1, 0, -1},
      {169.95f, -1, "C2", {true, false, false, true}, 1, 2, 0, 0, 1},
      {150, 1, "C3", {true, false, true, false}, 1, 3, 3, 0, 3},
      {95, -1, "D1", {true, true, false, true}, 2, -1, -1, 1, -1},
      {100.05f, -1, "D2", {true, false, false, true}, 2, 1, 0, 0, 1},
      {120, 1, "D3", {true, false, true, false}, 1, 3, 3, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "theta " << c.theta << " side " << c.side);
    auto v = WallHiding::Decide(At(c.theta, c.side), {});
    // Decide can come back empty, so this must hold before the fields are read.
    ASSERT_TRUE(v);
    EXPECT_STREQ(v->caseName, c.name);
    EXPECT_EQ(v->wallShown, c.shown);
    EXPECT_EQ(v->items1, c.items1);
    EXPECT_EQ(v->items2, c.items2);
    EXPECT_EQ(v->pillar1, c.pillar);
    EXPECT_EQ(v->house1, c.house1);
    EXPECT_EQ(v->house2, c.house2);
  }
  // With no sideways offset there is no angle to judge by, and the empty answer tells the caller
  // to keep the walls as they are.
  EXPECT_FALSE(WallHiding::Decide({0, 9, 0}, {})) << "straight above the centre nothing changes";
  EXPECT_TRUE(WallHiding::Decide({3, 9, 4}, {3, 0, 0})) << "measured from the house centre";
}

TEST_F(HouseScene, ADecisionHidesWallsPillarsAndThePicturesOnThem) {
  Ref<Node> house = Node::Create("house");
  auto& parts = house->AddComponent<HouseFloorParts>();
  for (int i = 0; i < 4; ++i) {
    parts.wallList.push_back(Node::Create("Wall" + std::to_string(i), house.get()));
    parts.cylinder.push_back(Node::Create("Cylinder" + std::to_string(i), house.get()));
    parts.cylinderMHouse.push_back(Node::Create("CylinderM" + std::to_string(i), house.get()));
  }
  Ref<Node> clock = Node::Create("9201", house.get()), picture = Node::Create("9202", house.get());
  // Each hanging item is paired with the index of its wall, which is how a picture follows the
  // wall it hangs on.
  parts.hangingItems = [&] { return std::vector<std::pair<Ref<Node>, int>>{{clock, 0}, {picture, 1}}; };
  parts.Apply(*WallHiding::Decide(At(30, 1), {}));  // A2: walls 0 and 3 hide with their pictures
  EXPECT_FALSE(parts.wallList[0]->activeSelf());
  EXPECT_FALSE(parts.wallList[3]->activeSelf());
  EXPECT_TRUE(parts.wallList[1]->activeSelf());
  EXPECT_FALSE(clock->activeSelf());
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_FALSE(parts.cylinder[2]->activeSelf());
  EXPECT_FALSE(parts.cylinderMHouse[3]->activeSelf());
  // The second decision must also bring back what the first one hid. Only wall 1 and its picture
  // go now, and as C1 names no pillar, all of them return.
  parts.Apply(*WallHiding::Decide(At(175, 1), {}));  // C1: only wall 1
  EXPECT_TRUE(parts.wallList[0]->activeSelf());
  EXPECT_FALSE(parts.wallList[1]->activeSelf());
  EXPECT_TRUE(clock->activeSelf());
  EXPECT_FALSE(picture->activeSelf());
  for (auto& c : parts.cylinder) EXPECT_TRUE(c->activeSelf());
  // Off the home screen the last state stays.
  HouseFloorParts::onHomeScreen = [] { return false; };
  parts.floorGo = house;
  // The camera place no longer counts here: wall 1 was hidden by the last decision and has to stay
  // so.
  parts.HideWall();
  EXPECT_FALSE(parts.wallList[1]->activeSelf());
}

TEST_F(HouseScene, TheOrbitClampsFoldsAndEasesHalfTheWayAtThirtyFrames) {
  // Whole turns are taken off before clamping: -370 becomes -10 and 400 becomes 40. Clamping first
  // would give -50 and 50 instead.
  EXPECT_FLOAT_EQ(HouseOrbit::ClampAngle(-370, -50, 50), -10);
  EXPECT_FLOAT_EQ(HouseOrbit::ClampAngle(400, -50, 50), 40);
  EXPECT_FLOAT_EQ(HouseOrbit::ClampAngle(-30, -50, 50), -30);
  Ref<Node> target = Node::Create("target");
  Ref<Node> cam = Node::Create("camera");
  auto& orbit = cam->AddComponent<RotateCramera>();
  orbit.target = target;
  orbit.distance = 10;
  orbit.x = 0, orbit.y = 0;
  // The camera starts 4 units beside its aim. The step covers 15 / 30 = 0.5 of the gap, so 2 units
  // are left.
  cam->SetPosition(orbit.AimPosition() + Vec3{4, 0, 0});
  orbit.Orbit(1 / 30.f);  // 15 a second over a thirtieth: half of what remains
  EXPECT_NEAR(cam->position().x, 2, 1e-4);
  orbit.distance = 50;
  orbit.Orbit(1 / 30.f);
  EXPECT_FLOAT_EQ(orbit.distance, orbit.maxDistance);
  bool over = false;
  // Without damping the camera reaches its aim in a single step, which is what sets off
  // adjustOver. The callback is cleared after its run, so later steps do not repeat it.
  orbit.needDamping = false;
  orbit.adjustOver = [&] { over = true; };
  orbit.Orbit(1 / 30.f);
  EXPECT_TRUE(over) << "run once at the aim";
  EXPECT_FALSE(orbit.adjustOver);
}

TEST_F(HouseScene, PinchAndTwistMoveTheCameraOnlyWhereTheyMay) {
  Ref<Node> cam = Node::Create("camera");
  auto& ctm = cam->AddComponent<CameraTouchMove>();
  auto& rc = Node::Create("eventCamera")->AddComponent<RotateCramera>();
  auto& fe = cam->AddComponent<FingerEvents>();
  fe.ctm = Ref<CameraTouchMove>(&ctm);
  fe.rc = Ref<RotateCramera>(&rc);
  int screen = 0;
  // The screen number is read through a callback, so changing the local moves the test between the
  // home, the editor and other screens without opening any.
  HouseOrbit::currentScreen = [&] { return screen; };
  ctm.distance = 12;
  fe.OnPinch({160, 40, false});
  fe.OnTwist({10, 10, false});
  EXPECT_FLOAT_EQ(ctm.distance, 12) << "off the house's screens nothing moves";
  EXPECT_FLOAT_EQ(ctm.x, 0);
  screen = 1;  // the home
  // The second number is the change in finger spread: +40 takes the distance from 12 to 11, and
  // -40 in the editor brings it back to 12.
  fe.OnPinch({160, 40, false});
  EXPECT_FLOAT_EQ(ctm.distance, 11) << "spreading by 40 pixels brings the camera 1 closer";
  // The pinch also sets this flag, through which a zoom the player has really made can be noticed.
  EXPECT_TRUE(MainDollHouseView::IsGuiderScale);
  fe.OnTwist({10, 10, false});
  EXPECT_FLOAT_EQ(ctm.x, 24);
  EXPECT_FLOAT_EQ(rc.x, 24) << "both cameras turn";
  // GuiderRotate and GuiderScale are permissions, whereas the flags starting with Is record what
  // was done. Turning is blocked here while zooming is still allowed.
  MainDollHouseView::GuiderRotate = false;
  fe.OnTwist({10, 20, false});
  EXPECT_FLOAT_EQ(ctm.x, 24) << "the guide forbids turning";
  MainDollHouseView::GuiderRotate = true;
  MainDollHouseView::GuiderScale = false;
  fe.OnPinch({160, 40, false});
  EXPECT_FLOAT_EQ(ctm.distance, 11) << "the guide forbids zooming";
  MainDollHouseView::GuiderScale = true;
  screen = 2;  // the editor zooms but does not turn
  fe.OnPinch({160, -40, false});
  EXPECT_FLOAT_EQ(ctm.distance, 12);
  fe.OnTwist({10, 30, false});
  EXPECT_FLOAT_EQ(ctm.x, 24);
  // These statics are not covered by TearDown, and the callback captures a local, so the test
  // clears them itself.
  HouseOrbit::currentScreen = nullptr;
  MainDollHouseView::IsGuiderScale = MainDollHouseView::IsGuiderRotate = false;
}

TEST_F(HouseScene, HostTouchesZoomAndTurnFromTheirStartAndAnUnknownEndStops) {
  Ref<Node> cam = Node::Create("camera");
  auto& ctm = cam->AddComponent<CameraTouchMove>();
  // The positions are static and could still hold an earlier test's gesture.
  CameraTouchMove::startPos = CameraTouchMove::currentPos = {};
  // Each touch is an id with x and y, and the last number is the time of the event.
  ctm.OnWxTouchStart({{{1, 100, 100}, {2, 200, 100}}, 1000});
  ASSERT_EQ(ctm._touches.size(), 2u);
  ctm.OnWxTouchMove({{{1, 75, 100}, {2, 225, 100}}, 1500});  // the gesture's start: 150 apart
  ctm.OnWxTouchMove({{{1, 50, 100}, {2, 250, 100}}, 2000});
  EXPECT_TRUE(CameraTouchMove::IsTouch);
  // The gap grew from 150 to 200, so the target is (150 - 200) * 0.2 + 2 = -8, where 2 is the
  // distance at the start. The 100 pixels of the first touch play no part.
  EXPECT_NEAR(CameraTouchMove::targetDistance, (150 - 200) * 0.2f + 2, 1e-3) << "from the distance at the start";
  // The times run from 1000 to 2000, and 1000 microseconds make 0.001 seconds. It is measured from
  // the touch's start, not from the move before at 1500.
  EXPECT_NEAR(ctm._touches[0].deltaTime, 0.001f, 1e-6) << "microseconds since the touch began";
  ctm.OnWxTouchEnd({{{7, 0, 0}}, 3000});
  EXPECT_TRUE(CameraTouchMove::IsTouch) << "an end for an unseen touch stops there";
  // Both ids are known this time, so the gesture ends. The records are only marked as ended, so
  // code reading them must look at the phase and not at their number.
  ctm.OnWxTouchEnd({{{1, 50, 100}, {2, 250, 100}}, 3000});
  EXPECT_FALSE(CameraTouchMove::IsTouch);
  EXPECT_EQ(ctm._touches[0].phase, TouchData::Phase::Ended);
  EXPECT_EQ(ctm._touches.size(), 2u) << "records stay";
}

TEST_F(HouseScene, ALayoutIsHandedOverThreeItemsAFrameThenCounted) {
  Ref<Node> root = Node::Create("DollHouseParent");
  auto& info = root->AddComponent<DollHouseInfo>();
  Ref<Node> floor = Node::Create("floor", root.get());
  info.floors.push_back(floor);
  std::vector<int32_t> handed;
  // Items are recorded by id as they arrive, so the test can check both the order and how many
  // come in a frame.
  DollHouseInfo::initItem = [&](Node&, Ptr<DollHouseItem> item) { handed.push_back(item->itemId); };
  int32_t dolls = -1, others = -1;
  DollHouseInfo::placedCounts = [&](int32_t p, int32_t o) { dolls = p, others = o; };
  auto room = [](int32_t houseId, std::vector<int32_t> ids) {
    auto r = MakePtr<DollHouse>();
    r->houseId = houseId;
    for (int32_t id : ids) {
      auto it = MakePtr<DollHouseItem>();
      it->itemId = id;
      r->items.push_back(it);
    }
    return r;
  };
  auto first = room(1, {9001, 9002, 1, 9003});
  // The slots are set while the sofa is still at index 1. The null goes in behind it, at index 2,
  // so the list reads 9001, 9002, null, 1, 9003.
  first->items[1]->slotInfo = {2, 0};  // a sofa with a doll on it and a free seat
  first->items.insert(first->items.begin() + 2, nullptr);
  bool done = false;
  info.Init({first, room(2, {9004, 9005, 9006})}, [&] { done = true; }, false);
  // Init hands over the first three itself, before any tick. These are 9001, 9002 and 1: the null
  // between them is skipped and does not use up a place.
  EXPECT_EQ(handed.size(), 3u) << "three, then the end of the frame";
  // Seven items need batches of 3, 3 and 1. The bound of four ticks keeps the loop from hanging if
  // done is never reported.
  for (int i = 0; i < 4 && !done; ++i) World::Get().Tick(1 / 60.0);
  EXPECT_EQ(handed, (std::vector<int32_t>{9001, 9002, 1, 9003, 9004, 9005, 9006}));
  EXPECT_TRUE(done);
  // Seven items and the doll on the sofa; the free seat and the empty entry count nothing. (Which are dolls the
  // furniture table says: the rules' own tests cover that.)
  EXPECT_EQ(dolls + others, 8);
  EXPECT_EQ(info.floorInstite.get(), floor.get());
}

TEST_F(HouseScene, TheTextureCacheAnswersAtOnceUntilItIsEmptied) {
  std::vector<Routine> loads;
  // Routines are collected and not run, so the length of the list tells how many loads were asked
  // for.
  MangeDollHouse::startLoad = [&](Routine r) { loads.push_back(std::move(r)); };
  const auto texture = MakePtr<Texture>();
  MangeDollHouse::otherCacheTex["Res/bundle/DollHouse/Texture/Common/default wall_201"] = texture;
  Ptr<Texture> got;
  MangeDollHouse::LoadDollHouseTexture2D("Res/bundle/DollHouse/Texture/Common/default wall_201",
                                         [&](Ptr<Texture> t) { got = t; });
  EXPECT_EQ(got, texture);
  EXPECT_TRUE(loads.empty()) << "no new load";
  // A null entry differs from no entry: the key is known and its load failed. The callback still
  // has to run, with null, or whoever waits for the texture would wait on.
  MangeDollHouse::otherCacheTex["Res/bundle/DollHouse/Texture/Common/broken"] = nullptr;
  bool answered = false;
  MangeDollHouse::LoadDollHouseTexture2D("Res/bundle/DollHouse/Texture/Common/broken", [&](Ptr<Texture> t) {
    answered = true;
    EXPECT_FALSE(t);
  });
  EXPECT_TRUE(answered) << "a failed load is remembered as no texture";
  EXPECT_TRUE(loads.empty());
  MangeDollHouse::ClearCache();
  MangeDollHouse::LoadDollHouseTexture2D("Res/bundle/DollHouse/Texture/Common/default wall_201", {});
  EXPECT_EQ(loads.size(), 1u) << "after the cache is emptied it loads again";
  // TearDown empties the cache but leaves this hook, which refers to the local list.
  MangeDollHouse::startLoad = nullptr;
}

TEST_F(HouseScene, DimmingAndRestoringReturnEveryColourExceptInTheOneRoomHouse) {
  Ref<Node> garden = Node::Create("garden");
  auto& r = Node::Create("tree", garden.get())->AddComponent<MeshRenderer>();
  r.materials().push_back({});
  r.material().color = {0.5f, 0.4f, 0.3f, 0.7f};
  Ref<Node> keeper = Node::Create("MangeDollHouse");
  auto& m = keeper->AddComponent<MangeDollHouse>();
  m.sceneObject = garden;
  // Gathers the garden's materials, so the renderer must already have its colour by now. Dimming
  // later works on what was gathered here.
  m.GetSceneAllMaterial();
  // House 1 is exempt: the call leaves both the colour and isEditorWall untouched.
  MangeDollHouse::addressId = 1;
  m.SetWallOrFloorLight(false);
  EXPECT_FLOAT_EQ(r.material().color.r, 0.5f);
  EXPECT_TRUE(m.isEditorWall);
  MangeDollHouse::addressId = 3;
  m.SetWallOrFloorLight(false);
  // Red goes from 0.5 to 0.24, and lighting up again must bring it back to 0.5. Alpha is not
  // restored: it started at 0.7 and ends at 1.
  EXPECT_NEAR(r.material().color.r, 0.5f * 0.48f, 1e-5);
  EXPECT_FALSE(m.isEditorWall);
  m.SetWallOrFloorLight(true);
  EXPECT_NEAR(r.material().color.r, 0.5f, 1e-5);
  EXPECT_NEAR(r.material().color.b, 0.3f, 1e-5);
  EXPECT_FLOAT_EQ(r.material().color.a, 1);
  EXPECT_TRUE(m.isEditorWall);
  MangeDollHouse::addressId = 0;
}

TEST_F(HouseScene, ATappedDollTakesAnotherPoseOfItsKind) {
  // The pose table runs standing at 0 to 2, sitting at 3 to 7 and lying at 8 to 10. The next pose
  // stays within the current one's group but is never the same again. A clip outside the table,
  // such as wave, goes to the sitting group.
  struct Case {
    const char* clip;
    int first, last;  // the indexes the next pose lies in
    int never;        // the index it is never (-1: any)
  } cases[] = {{"stand", 0, 2, 0},    {"sit", 3, 7, 3},       {"standPose3", 0, 2, 2},
               {"sitPose2", 3, 7, 4}, {"liePose1", 8, 10, 8}, {"wave", 3, 7, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // The choice is random, so one draw proves little; thirty make a repeat or a stray index
    // likely to show.
    for (int round = 0; round < 30; ++round) {
      // Set to a known value each round, so that the last check compares with what this call has
      // stored.
      DollHouseView::randomId = 5;
      const std::string next = DollHouseView::NextPoseAfter(c.clip);
      int index = -1;
      for (int i = 0; i < static_cast<int>(DollHouseView::kPoses.size()); ++i)
        if (DollHouseView::kPoses[i] == next) index = i;
      ASSERT_GE(index, c.first) << next;
      ASSERT_LE(index, c.last) << next;
      ASSERT_NE(index, c.never) << next;
      EXPECT_EQ(DollHouseView::randomId, index);
    }
  }
}

namespace {

// A house keeper with a furnished table: wallpapers and floors named by their textures, already in the cache.
class HouseTextures : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    World::Reset();
    auto def = [](int32_t id, int32_t category, const char* texture) {
      return Row<HouseItem>([=](HouseItem& h) {
        h.id = id;
        h.category = category;
        h.texture = texture;
      });
    };
    // The rows link an item id to a texture name: 9511 is a wallpaper and 9611 a floor, told apart
    // by category.
    PutTable<HouseItem>({def(9511, 6, "pink_wall"), def(9611, 9, "check_floor")});
    wallTex = MakePtr<Texture>();
    floorTex = MakePtr<Texture>();
    // The cache key is the folder path followed by the table's texture name. With both textures
    // stored under it, lookups answer at once and the tests need no loading.
    MangeDollHouse::otherCacheTex[std::string(MangeDollHouse::texturePath) + "pink_wall"] = wallTex;
    MangeDollHouse::otherCacheTex[std::string(MangeDollHouse::texturePath) + "check_floor"] = floorTex;
    keeper = &Node::Create("MangeDollHouse")->AddComponent<MangeDollHouse>();
    auto wallMat = MakePtr<HouseMaterial>();
    wallMat->color = Color::Rgb(0xF0E0D0);
    // The wall's material comes first and the floor's second. Only the wall's gets a colour, which
    // the wallpaper test looks for.
    keeper->wallAfloorList = {wallMat, MakePtr<HouseMaterial>()};
    house = Node::Create("house");
    parts = &house->AddComponent<HouseFloorParts>();
  }
  void TearDown() override {
    MangeDollHouse::ClearCache();
    MangeDollHouse::addressId = 0;
    World::Reset();
    RulesTest::TearDown();
  }
  // A piece needs a renderer with one blank material, since textures and colours are written into
  // that. Its name matters too, because Gather sorts pieces by it.
  Ref<Node> Piece(const std::string& name) {
    Ref<Node> n = Node::Create(name, house.get());
    n->AddComponent<MeshRenderer>().materials().push_back({});
    return n;
  }
  static const Material3D& Look(Node& n) { return n.GetComponent<MeshRenderer>()->material(); }
  MangeDollHouse* keeper = nullptr;
  Ref<Node> house;
  HouseFloorParts* parts = nullptr;
  Ptr<Texture> wallTex, floorTex;
};

}  // namespace

TEST_F(HouseTextures, EachRoomShowsItsWallpaperAndFloorAndARoomWithoutKeepsItsLook) {
  MangeDollHouse::addressId = 2;
  Ref<Node> wall1 = Piece("Room1Wall0"), wall1b = Piece("Room1Wall1"), wall2 = Piece("Room2Wall0");
  Ref<Node> floor1 = Piece("Room1Floor"), floor2 = Piece("Room2Floor");
  Piece("Wall0");
  // Gather must run after the pieces exist. Room and kind are read from names such as Room1Wall0
  // and Room2Floor; the plain Wall0 belongs to no room, so room 1 counts two walls and not three.
  parts->Gather(*house);
  ASSERT_EQ(parts->Room1WallList.size(), 2u);
  ASSERT_EQ(parts->RoomFloorsList.size(), 2u);
  auto room = [](int32_t houseId) { return Row<DollHouse>([&](DollHouse& r) { r.houseId = houseId; }); };
  keeper->dollHouseList = {room(1), room(2), room(3)};
  // Keyed by house id, each entry holds the wallpaper id and then the floor id.
  keeper->RoomWallAFloorTex = {{1, {9511, 9611}}, {2, {0, 0}}};  // room 3 has no entry: skipped
  keeper->SetAllWallAFloors(*parts);
  EXPECT_EQ(Look(*wall1).texture, wallTex);
  EXPECT_EQ(Look(*wall1b).texture, wallTex);
  EXPECT_EQ(Look(*wall1).color, Color::Rgb(0xF0E0D0)) << "with the wall material's colour";
  EXPECT_EQ(Look(*floor1).texture, floorTex);
  EXPECT_FALSE(Look(*wall2).texture) << "a wallpaper id of 0 changes nothing";
  EXPECT_FALSE(Look(*floor2).texture);
  // An unknown id changes nothing either.
  MangeDollHouse::SetSingleRoomFloorTexture(floor2, 4242);
  EXPECT_FALSE(Look(*floor2).texture);
}

TEST_F(HouseTextures, TheMiddleObjectsShowOnlyWhileDecoratingAndTheEventMarkersTheOtherWay) {
  Ref<Node> outline = Piece("Hide0");
  parts->Gather(*house);
  bool markers = false;
  // Stands in for the event markers and records the last value passed. It has to be the opposite
  // of the outline's state in both directions.
  MangeDollHouse::setSweepObjListVisible = [&](bool on) { markers = on; };
  keeper->SetMiddleObjetVisibleState(true, *parts);
  EXPECT_TRUE(outline->activeSelf());
  EXPECT_FALSE(markers);
  keeper->SetMiddleObjetVisibleState(false, *parts);
  EXPECT_FALSE(outline->activeSelf());
  EXPECT_TRUE(markers);
  MangeDollHouse::setSweepObjListVisible = nullptr;
}

TEST_F(HouseScene, TheWheelUnderAForbiddingGuideHoldsTheCameraUntilTheNextRelease) {
  Ref<Node> target = Node::Create("target");
  Ref<Node> cam = Node::Create("camera");
  auto& orbit = cam->AddComponent<RotateCramera>();
  orbit.target = target;
  orbit.distance = 10;
  // Without damping a step goes straight to the aim, so any standstill below comes from canScroll
  // and not from easing.
  orbit.needDamping = false;
  HouseOrbit::currentScreen = [] { return 1; };
  auto feed = [](InputFrame f) { Gestures::Main().Feed(f, 0, [](Vec2) { return false; }); };
  MainDollHouseView::GuiderScale = false;
  InputFrame wheel;
  wheel.wheel = 1;
  feed(wheel);
  // The aim is moved away on purpose: a camera that still followed would leave x 0.
  orbit.x = 90;
  orbit.Orbit(1 / 60.f);
  EXPECT_FALSE(orbit.canScroll);
  EXPECT_NEAR(cam->position().x, 0, 1e-4) << "the camera stays";
  // A frame without input is not a release, so the camera has to stay held.
  feed({});
  orbit.Orbit(1 / 60.f);
  EXPECT_NEAR(cam->position().x, 0, 1e-4);
  InputFrame press;
  // Down and up arrive in the same frame, and the up is what lifts the hold. The yaw of 90 set
  // earlier then takes effect at distance 10, hence x -10.
  press.pointers = {{0, PointerPhase::Down, {10, 10}}, {0, PointerPhase::Up, {10, 10}}};
  feed(press);
  orbit.Orbit(1 / 60.f);
  EXPECT_TRUE(orbit.canScroll) << "a release lets it follow again";
  EXPECT_NEAR(cam->position().x, -10, 1e-3) << "at yaw 90 the camera stands on the -x side";
  // A right drag clamps the pitch; off the home it also stops the turning speeds.
  HouseOrbit::currentScreen = [] { return 2; };
  InputFrame right;
  // The secondary button counts as held for this frame. The pitch of 80 is above the limit and
  // must come down to it, even though it was set directly and not by dragging.
  right.secondaryHeld = true;
  feed(right);
  orbit.y = 80;
  orbit.Orbit(1 / 60.f);
  EXPECT_FLOAT_EQ(orbit.y, orbit.yMaxLimit);
  EXPECT_FLOAT_EQ(orbit.xSpeed, 0);
  feed({});
  // The guide flags, the screen callback and the shared gesture state outlive the test, so they
  // are put back here.
  MainDollHouseView::GuiderScale = true;
  MainDollHouseView::IsGuiderRotate = false;
  HouseOrbit::currentScreen = nullptr;
  Gestures::Main().Reset();
}
