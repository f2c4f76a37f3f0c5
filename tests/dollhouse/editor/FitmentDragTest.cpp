// A store cell dragged out and let go over the house: over a room floor of the house being decorated it lets go of
// the selected piece; over anything else, or with no house, nothing happens. Nothing is ever put down by a drop.
#include "dollhouse/HouseFixture.h"
#include "dollhouse/editor/UIFitmentDray.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Model.h"
#include "engine/render/3d/Physics.h"

namespace {

class DragEditor : public FakeEditor {
 public:
  DollHouseFloor* floor = nullptr;
  DollHouseFloor* currHouseFloor() override { return floor; }
};

class FitmentDrag : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    Camera::SetScreenSize(960, 540);
    Ref<Node> cam = Node::Create("mainCamera");
    cam->tag = "MainCamera";
    cam->SetPosition({3, 8, -4});
    cam->LookAt({3, 0, 3});
    cam->AddComponent<Camera>();
    Build(1, 20, 20);
    editor.floor = floor;
    HouseEditorLink::SetCurrent(&editor);
    // The room's floor piece, as the house model brings it: under the floor, tagged, on the house's layer.
    roomFloor = Piece(*floorNode, "Room1Floor", "floor", {3.3f, -0.05f, 3.3f}, {6.6f, 0.1f, 6.6f});
    sofa = &Place(9001, 5, 5);
    floor->currSelect = Ref<DollObjectItem>(sofa);
    World::Get().Tick(0);
  }
  static Ref<Node> Piece(Node& parent, const char* name, const char* tag, Vec3 centre, Vec3 size) {
    Ref<Node> n = Node::Create(name, &parent);
    n->AddComponent<BoxCollider>(centre, size);
    n->tag = tag;
    SetLayerRecursive(*n, Layers::kDollHouse);
    return n;
  }
  Vec2 Over(Vec3 world) const {
    const Vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  DragEditor editor;
  Ref<Node> roomFloor;
  FitmentItem* sofa = nullptr;
};

}  // namespace

TEST_F(FitmentDrag, ADropOnARoomFloorLetsGoOfTheSelectedPiece) {
  UIFitmentDray drag;
  drag.view = &editor;
  EXPECT_TRUE(drag.DropOnFloor(Over({1, 0, 1})));
  EXPECT_FALSE(floor->currSelect);
  EXPECT_EQ(floor->itemList.size(), 1u) << "nothing is put down by a drop";
  EXPECT_TRUE(editor.placed.empty());
}

TEST_F(FitmentDrag, ADropOnAnythingElseChangesNothing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    Vec3 at;
  } cases[] = {
      {"beside the house", [] {}, {30, 0, 30}},
      {"a wall in front of the floor",
       [this] { Piece(*floorNode, "Wall0", "Untagged", {1, 0.6f, 1}, {2, 1.2f, 2}); },
       {1, 0, 1}},
      {"a floor that is not on the house's layer",
       [this] { SetLayerRecursive(*roomFloor, Layers::kDefault); },
       {1, 0, 1}},
      {"the floor of another house",
       [this] {
         Ref<Node> other = Node::Create("otherHouse");
         other->AddComponent<DollHouseFloor>();
         roomFloor->SetParent(other.get(), true);
       },
       {1, 0, 1}},
      {"no house being decorated", [this] { editor.floor = nullptr; }, {1, 0, 1}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.arrange();
    World::Get().Tick(0);
    UIFitmentDray drag;
    drag.view = &editor;
    EXPECT_FALSE(drag.DropOnFloor(Over(c.at))) << c.what;
    EXPECT_EQ(floor->currSelect.get(), sofa) << c.what;
  }
}
