// Presses on the house floor while the decorating editor is open: selecting, moving onto a seat, a desk or a rug,
// moving to a floor point, the pause that tells a tap from a pan, and picking a room for a texture.
#include "dollhouse/HouseFixture.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"

namespace {

// An item that records where it was asked to move.
class MovingItem : public DollObjectItem {
 public:
  std::vector<Vec3> moves;
  // The call is only recorded and the node stays where it is, so later presses in a test start
  // from the same layout.
  void MoveToNewPos(Vec3 pos) override { moves.push_back(pos); }
};

// Answers the floor's questions about the editor's mode from plain fields a test can switch, and
// logs what the floor asks for in return. Selection controls and room picks go to separate lists,
// so a test can tell which way a press went.
class Editor : public FakeEditor {
 public:
  DollHouseFloor* floor = nullptr;
  bool moveHouse = false, textureMode = false;
  std::vector<DollObjectItem*> controlled;
  std::vector<int32_t> rooms;
  DollHouseFloor* currHouseFloor() override { return floor; }
  bool isMoveHouse() override { return moveHouse; }
  bool isModifyDecroate() override { return textureMode; }
  void AddControlToItem(DollObjectItem& item) override { controlled.push_back(&item); }
  void UpdateWallOrFloorTexture(int32_t room) override { rooms.push_back(room); }
};

// Presses take the real path: a world point is projected through the camera to the screen and
// handed to the floor, which finds what lies under it. Each test then runs frames, because
// selecting and moving happen some time after the press.
class FloorInput : public HouseTest {
 protected:
  void SetUp() override {
    // The base set-up resets the world, so it has to run before the camera and the house are made.
    HouseTest::SetUp();
    Camera::SetScreenSize(960, 540);
    Ref<Node> cam = Node::Create("mainCamera");
    cam->tag = "MainCamera";
    cam->SetPosition({3, 8, -4});
    cam->LookAt({3, 0, 3});
    cam->AddComponent<Camera>();
    // Two rooms of 10 by 20 cells stand side by side and cover the whole 20 by 20 grid.
    Build(3, 20, 20, {{1, 0, 0, 10, 20}, {2, 10, 0, 10, 20}});
    MangeDollHouse::addressId = 3;
    root = Node::Create("DollHouseParent");
    floor->dollHouseInfo = Ref<DollHouseInfo>(&root->AddComponent<DollHouseInfo>());
    editor.floor = floor;
    // The link points at a member of this fixture, and the base tear-down clears it before that
    // member is destroyed.
    HouseEditorLink::SetCurrent(&editor);
    // The box is 0.1 high and centred at -0.05, so its top lies at height 0 and a press on the
    // floor meets it at the height of the spot aimed at.
    floorBox = &floorNode->AddComponent<BoxCollider>(Vec3{3.3f, -0.05f, 3.3f}, Vec3{6.6f, 0.1f, 6.6f});
    World::Get().Tick(0);
  }
  // These two are static and outlive the fixture, so a value left here would reach the next test.
  void TearDown() override {
    MangeDollHouse::addressId = 0;
    DollHouseInfo::IsSelectUi = false;
    HouseTest::TearDown();
  }
  // A placed item with a box to press on.
  template <class T = FitmentItem>
  T& Solid(int32_t id, int32_t a, int32_t b) {
    // The item is made but not put down, so it is neither entered in the grid nor listed by the
    // floor. These tests need only its collider and tag.
    T& item = Make<T>(id, a, b);
    item.node().template AddComponent<BoxCollider>(Vec3{0, 0.25f, 0}, Vec3{0.3f, 0.5f, 0.3f});
    item.node().tag = "fitment";
    return item;
  }
  void PressOn(Vec3 world, bool overUi = false) {
    const Vec3 s = Camera::main()->WorldToScreenPoint(world);
    floor->OnPress({s.x, s.y}, overUi);
  }
  // Time passes in ticks of 1/60 s. The added 0.5 rounds the product before the cast cuts it, so
  // 0.15 s gives 9 ticks even if the float falls just under 9.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) World::Get().Tick(1 / 60.0);
  }
  Editor editor;
  Ref<Node> root;
  BoxCollider* floorBox = nullptr;
};

}  // namespace

// Nothing is selected 0.2 s after the press and the sofa is at 0.35 s, so the pause must end
// between the two. A pan during that time drops the selection.
TEST_F(FloorInput, APressOnFurnitureSelectsItAfterAPauseUnlessTheHouseIsPanning) {
  auto& sofa = Solid(9001, 5, 5);
  PressOn(sofa.node().position() + Vec3{0, 0.25f, 0});
  EXPECT_FALSE(floor->currSelect) << "not at once";
  Seconds(0.2f);
  EXPECT_FALSE(floor->currSelect);
  Seconds(0.15f);
  EXPECT_EQ(floor->currSelect.get(), &sofa);
  EXPECT_EQ(editor.controlled, std::vector<DollObjectItem*>{&sofa}) << "its placement controls open";
  // Without this the sofa would still be selected, and the last check could not show that the
  // second press was ignored.
  floor->UnSelect();
  editor.moveHouse = true;  // the finger went on to pan the house
  PressOn(sofa.node().position() + Vec3{0, 0.25f, 0});
  Seconds(0.5f);
  EXPECT_FALSE(floor->currSelect);
}

// What happens depends on the pair. With a doll selected, a chair or a rug gets a move request and
// the doll stays selected, while a desk takes the selection over and the move count stays at 2.
TEST_F(FloorInput, ASelectedItemMovesOntoWhatTakesItOrTheOtherIsSelected) {
  auto& doll = Solid<MovingItem>(12, 2, 2);
  auto& chair = Solid(9009, 8, 8);
  auto& desk = Solid(9003, 12, 12);
  auto& rug = Solid(9007, 14, 4);
  floor->currSelect = Ref<DollObjectItem>(&doll);
  PressOn(chair.node().position() + Vec3{0, 0.25f, 0});
  // 0.7 s outlasts both the pause before a selection and the longer one before a move to the
  // floor.
  Seconds(0.7f);
  ASSERT_EQ(doll.moves.size(), 1u) << "a chair takes a doll";
  EXPECT_EQ(floor->currSelect.get(), &doll);
  PressOn(rug.node().position() + Vec3{0, 0.25f, 0});
  Seconds(0.7f);
  EXPECT_EQ(doll.moves.size(), 2u) << "a rug takes anything";
  PressOn(desk.node().position() + Vec3{0, 0.25f, 0});
  Seconds(0.7f);
  EXPECT_EQ(doll.moves.size(), 2u);
  EXPECT_EQ(floor->currSelect.get(), &desk) << "a desk takes no doll: the desk is selected instead";
  // A press on the selected item keeps it and records its start.
  PressOn(desk.node().position() + Vec3{0, 0.25f, 0});
  Seconds(0.4f);
  EXPECT_TRUE(desk.selected);
}

// The move must come between 0.3 and 0.45 s after the press, later than the earliest moment
// furniture may be selected. The first press, made with nothing selected, must leave no move
// behind for the second.
TEST_F(FloorInput, APressOnTheFloorMovesTheSelectionThereLater) {
  auto& doll = Solid<MovingItem>(12, 2, 2);
  const Vec3 spot{4, 0, 4};
  PressOn(spot);
  Seconds(0.5f);
  EXPECT_TRUE(doll.moves.empty()) << "nothing selected, nothing moves";
  floor->currSelect = Ref<DollObjectItem>(&doll);
  PressOn(spot);
  Seconds(0.3f);
  EXPECT_TRUE(doll.moves.empty()) << "0.4 s after the press";
  Seconds(0.15f);
  ASSERT_EQ(doll.moves.size(), 1u);
  EXPECT_NEAR(doll.moves[0].x, 4, 1e-3);
  EXPECT_NEAR(doll.moves[0].z, 4, 1e-3);
}

// The order of the checks matters: the guide comes before the interface flag, and the texture mode
// before furniture. Each step changes one condition and presses the same sofa, apart from the
// one-room case, which presses the floor.
TEST_F(FloorInput, TheInterfaceTheGuideAndTheTextureModeTakeThePressElsewhere) {
  auto& sofa = Solid(9001, 5, 5);
  PressOn(sofa.node().position() + Vec3{0, 0.25f, 0}, true);
  Seconds(0.5f);
  EXPECT_TRUE(DollHouseInfo::IsSelectUi);
  EXPECT_FALSE(floor->currSelect) << "over the interface only the flag is set";
  editor.guider = true;
  // The flag is still true from the first press and must be cleared, or the next check could not
  // tell whether the guide stopped it being set.
  DollHouseInfo::IsSelectUi = false;
  PressOn(sofa.node().position() + Vec3{0, 0.25f, 0}, true);
  EXPECT_FALSE(DollHouseInfo::IsSelectUi) << "the guide leaves the house alone";
  editor.guider = false;
  editor.textureMode = true;
  PressOn(sofa.node().position() + Vec3{0, 0.25f, 0});
  Seconds(0.5f);
  EXPECT_FALSE(floor->currSelect) << "in the texture mode furniture is not selected";
  ASSERT_EQ(editor.rooms.size(), 1u);
  // Only the address differs from the press that picked a room, so the count staying at 1 comes
  // from the house and not from the mode.
  MangeDollHouse::addressId = 1;
  PressOn({1, 0, 1});
  EXPECT_EQ(editor.rooms.size(), 1u) << "the one-room house picks no room";
  // Another screen's editor, or none: the floor takes no press.
  editor.floor = nullptr;
  // The mode and the address go back to values that allow selection, which leaves the editor's
  // null floor as the one reason for the press to be ignored.
  editor.textureMode = false;
  MangeDollHouse::addressId = 3;
  PressOn(sofa.node().position() + Vec3{0, 0.25f, 0});
  Seconds(0.5f);
  EXPECT_FALSE(floor->currSelect);
}
