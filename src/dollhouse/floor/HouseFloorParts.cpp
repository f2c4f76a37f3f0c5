/*
 * Works out from the camera's bearing around the house centre which outer walls, hanging items and
 * pillars to hide, and switches the scene nodes to match. Gather must run first to fill the node
 * lists and the centre; HideWall then passes the two positions to Decide and hands its View to
 * Apply. Decide keeps no state, so its result depends on the two positions alone. Apply sets shown
 * nodes as well as hidden ones, so a part hidden for one view comes back with the next view that
 * does not hide it.
 */
#include "dollhouse/floor/HouseFloorParts.h"

#include <cmath>
#include <string>

#include "dollhouse/camera/CameraTouchMove.h"
#include "engine/render/3d/Camera.h"

namespace {

// Numbered parts are probed from 0 to 15, so one numbered 16 or higher is not gathered; gaps in
// the numbering are passed over.
constexpr int kRooms = 4, kWalls = 4, kMaxParts = 16;

void SetShown(const Ref<Node>& n, bool state) {
  if (n && n->activeSelf() != state) n->SetActive(state);
}

}  // namespace

// theta is the bearing from the +z axis, 0 to 180 degrees, and the sign of dx tells the side;
// height plays no part. A camera 3 along x and 4 along z from the centre gives length 5, theta =
// acos(0.8), about 36.9 degrees, and dx > 0, so case A2 hides walls 0 and 3.
std::optional<WallHiding::View> WallHiding::Decide(Vec3 camera, Vec3 centre) {
  const float dx = camera.x - centre.x, dz = camera.z - centre.z;
  const float length = std::sqrt(dx * dx + dz * dz);
  if (length == 0) return std::nullopt;
  // Rounding could push the quotient just past 1, where acos gives NaN; the clamp prevents that.
  const float theta = std::acos(std::clamp(dz / length, -1.f, 1.f)) * kRadToDeg;
  // Walls shown, items hidden on, pillars and house pillars hidden.
  auto v = [](const char* name, std::array<bool, 4> shown, int i1, int i2, int p1, int p2, int h1, int h2) {
    return View{name, shown, i1, i2, p1, p2, h1, h2};
  };
  constexpr bool T = true, F = false;
  if (dz > 0) {
    if (theta < 45) {
      // The narrow bands A1, B2, C1 and D1 hide one wall; the other cases hide two walls and one
      // pillar of the first set.
      if (theta > 0 && theta < 10) return v("A1", {F, T, T, T}, 0, -1, -1, -1, 2, -1);
      if (dx > 0) return v("A2", {F, T, T, F}, 3, 0, 2, -1, 2, 3);
      return v("A3", {F, T, F, T}, 2, 0, 1, -1, 2, 1);
    }
    if (dx <= 0) return v("B1", {F, T, F, T}, 0, 2, 1, -1, 1, 2);
    if (theta > 86 && theta < 90) return v("B2", {T, T, T, F}, 3, -1, -1, -1, 3, -1);
    return v("B3", {F, T, T, F}, 3, 0, 2, -1, 2, 3);
  }
  if (theta > 135) {
    if (theta > 170 && theta < 180) return v("C1", {T, F, T, T}, 1, -1, -1, -1, 0, -1);
    if (dx < 0) return v("C2", {T, F, F, T}, 1, 2, 0, -1, 0, 1);
    return v("C3", {T, F, T, F}, 1, 3, 3, -1, 0, 3);
  }
  if (dx <= 0) {
    if (theta > 90 && theta < 100) return v("D1", {T, T, F, T}, 2, -1, -1, -1, 1, -1);
    return v("D2", {T, F, F, T}, 2, 1, 0, -1, 0, 1);
  }
  return v("D3", {T, F, T, F}, 1, 3, 3, -1, 0, 3);
}

void HouseFloorParts::Gather(Node& house) {
  Node* f = house.FindDeep("DollHouseFloor");
  floorGo = Ref<Node>(f ? f : &house);
  for (int k = 1; k <= kRooms; ++k) {
    auto& walls = RoomWalls(k);
    walls.clear();
    for (int n = 0; n < kMaxParts; ++n)
      if (Node* w = house.FindDeep("Room" + std::to_string(k) + "Wall" + std::to_string(n))) walls.emplace_back(w);
  }
  RoomFloorsList.clear();
  for (int k = 1; k <= kRooms; ++k)
    if (Node* fl = house.FindDeep("Room" + std::to_string(k) + "Floor")) RoomFloorsList.emplace_back(fl);
  wallList.clear();
  // A missing outer wall keeps an empty entry, so wallList[i] stays Wall<i> for SetGOAcive. The
  // pillar lists below skip missing nodes, so their indices match the names only while the
  // numbering has no gap.
  for (int i = 0; i < kWalls; ++i) wallList.emplace_back(house.FindDeep("Wall" + std::to_string(i)));
  cylinder.clear();
  cylinderMHouse.clear();
  hideObject.clear();
  for (int i = 0; i < kMaxParts; ++i) {
    if (Node* c = house.FindDeep("Cylinder" + std::to_string(i))) cylinder.emplace_back(c);
    if (Node* c = house.FindDeep("CylinderM" + std::to_string(i))) cylinderMHouse.emplace_back(c);
    if (Node* h = house.FindDeep("Hide" + std::to_string(i))) hideObject.emplace_back(h);
  }
}

std::vector<Ref<Node>>& HouseFloorParts::RoomWalls(int room) {
  switch (room) {
    case 2:
      return Room2WallList;
    case 3:
      return Room3WallList;
    case 4:
      return Room4WallList;
    default:
      return Room1WallList;
  }
}

void HouseFloorParts::HideWall() {
  const bool home = onHomeScreen ? onHomeScreen() : HouseOrbit::GetCurViewIsDollHouseMain();
  if (!home || !floorGo) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  // When Decide gives no view, the parts keep their last state.
  if (auto view = WallHiding::Decide(cam->node().position(), floorGo->position())) Apply(*view);
}

void HouseFloorParts::Apply(const WallHiding::View& v) {
  for (int i = 0; i < kWalls; ++i) SetGOAcive(i, v.wallShown[i]);
  FindWallItemToSetVisbile(v.items1, v.items2);
  SetCylinderVisibleState(v.pillar1, v.pillar2);
  SetManyHouseCylinder(v.house1, v.house2);
}

void HouseFloorParts::SetGOAcive(int index, bool state) {
  if (index >= 0 && index < static_cast<int>(wallList.size())) SetShown(wallList[index], state);
}

void HouseFloorParts::FindWallItemToSetVisbile(int wallIndex1, int wallIndex2) {
  if (!hangingItems) return;
  for (auto& [item, wall] : hangingItems()) {
    if (!item) continue;
    // Items on walls that are not hidden are switched on again here, so no separate restoring step
    // is needed.
    const bool hidden = wall == wallIndex1 || (wallIndex2 != -1 && wall == wallIndex2);
    SetShown(item, !hidden);
  }
}

// An index of -1 matches no entry, so a view can hide two pillars, one or none.
void HouseFloorParts::ShowAllBut(std::vector<Ref<Node>>& list, int index1, int index2) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) SetShown(list[i], i != index1 && i != index2);
}

void HouseFloorParts::SetCylinderVisibleState(int index1, int index2) { ShowAllBut(cylinder, index1, index2); }
void HouseFloorParts::SetManyHouseCylinder(int index1, int index2) { ShowAllBut(cylinderMHouse, index1, index2); }

void HouseFloorParts::SetGameObjetListState(const std::vector<Ref<Node>>& list, bool state) {
  for (const auto& n : list) SetShown(n, state);
}
