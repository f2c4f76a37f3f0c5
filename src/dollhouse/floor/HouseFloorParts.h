// The scene-set parts of a house model's floor: each room's wall pieces and floor piece, the four outer walls, the
// corner pillars and the pillars along the walls, the objects shown only while decorating, and the floor's root
// object whose position is the house centre. The house build gathers them from the model by their names.
//
// It also hides, each frame on the home screen, the outer walls and pillars that stand between the camera and the
// rooms, with the pictures hanging on those walls, so that the player looks into the house from any side.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace WallHiding {
// What the camera's place around the house shows: the case of the table, the outer walls shown, the walls whose
// hanging items hide (-1 for none) and the pillars of each set that hide (-1 for none).
struct View {
  const char* caseName = "";
  std::array<bool, 4> wallShown{true, true, true, true};
  int items1 = -1, items2 = -1;
  int pillar1 = -1, pillar2 = -1;
  int house1 = -1, house2 = -1;
};
inline constexpr float kRadToDeg = 57.29578f;
// The view for a camera at `camera` around the house centre `centre`; none when it stands straight above it.
std::optional<View> Decide(Vec3 camera, Vec3 centre);
}  // namespace WallHiding

class HouseFloorParts : public Component {
 public:
  HouseFloorParts() = default;
  HouseFloorParts(const HouseFloorParts&) = default;

  std::vector<Ref<Node>> Room1WallList, Room2WallList, Room3WallList, Room4WallList;
  // The wall pieces of room 1 to 4.
  std::vector<Ref<Node>>& RoomWalls(int room);
  std::vector<Ref<Node>> RoomFloorsList;
  std::vector<Ref<Node>> wallList;  // the outer walls 0 to 3
  std::vector<Ref<Node>> cylinder, cylinderMHouse;
  std::vector<Ref<Node>> hideObject;
  Ref<Node> floorGo;
  // The hanging items of the floor with the index of the wall each hangs on.
  std::function<std::vector<std::pair<Ref<Node>, int>>()> hangingItems;

  // Names every part from the model below `house`: the floor's root "DollHouseFloor", walls "Wall0".."Wall3", room
  // walls "Room<k>Wall<n>", room floors "Room<k>Floor", pillars "Cylinder<i>" and "CylinderM<i>", and the editor-only
  // objects "Hide<i>".
  void Gather(Node& house);

  // The per-frame decision; does nothing unless the house's home screen is the current screen.
  void HideWall();
  // Applies a decision (the home screen's, or a test's).
  void Apply(const WallHiding::View& v);
  void SetGOAcive(int index, bool state);
  void FindWallItemToSetVisbile(int wallIndex1, int wallIndex2);
  void SetCylinderVisibleState(int index1, int index2);
  void SetManyHouseCylinder(int index1, int index2);
  static void SetGameObjetListState(const std::vector<Ref<Node>>& list, bool state);
  // Whether the current screen is the house's home screen; tests replace it.
  static inline std::function<bool()> onHomeScreen;

 private:
  static void ShowAllBut(std::vector<Ref<Node>>& list, int index1, int index2);
};
