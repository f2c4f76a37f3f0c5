// The floor's presses while the decorating editor is open, and its wall hiding on the home screen.
#include <cstdlib>

#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/items/DollObjectItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/widgets/Gestures.h"
#include "model/DollHouseRecords.h"
#include "resources/AssetLoading.h"

namespace {

constexpr const char* kFitmentTag = "fitment";

// The item id a placed object is named by; 0 for a name that is not one.
int32_t IdOfName(const std::string& name) {
  // The whole name must parse: "12" gives 12, while "12a" stops strtol short of the terminator and
  // gives 0. An empty name also leaves end on a terminator, so it needs the separate empty() test.
  char* end = nullptr;
  const long v = std::strtol(name.c_str(), &end, 10);
  return end && *end == 0 && !name.empty() ? static_cast<int32_t>(v) : 0;
}

// The placed item that a hit object belongs to: the object itself or the nearest one above it.
DollObjectItem* ItemOf(Node& hit) {
  if (auto* item = hit.GetComponent<DollObjectItem>()) return item;
  return hit.GetComponentInParent<DollObjectItem>();
}

// Prefers the parts found from the floor upwards and falls back to those the MangeDollHouse
// instance holds. The result is null when neither exists, so callers test it before use.
HouseFloorParts* PartsOf(const Node& floor) {
  if (auto* p = floor.GetComponentInParent<HouseFloorParts>()) return p;
  MangeDollHouse* m = MangeDollHouse::Instance();
  return m && m->floorParts ? m->floorParts.get() : nullptr;
}

}  // namespace

bool DollHouseFloor::Selected() const {
  HouseEditorLink* e = HouseEditorLink::Current();
  return dollHouseInfo && e && e->currHouseFloor() == this;
}

Vec3 DollHouseFloor::S2W() {
  Camera* cam = Camera::main();
  if (!cam) return {};
  const Vec2 p = Gestures::Main().poll().position;
  return cam->ScreenToWorldPoint({p.x, p.y, 1});
}

// Takes a world position, projects it through the main camera to the screen and converts that to a
// UI point with z = 0. Without a main camera the result is the default vector.
Vec3 DollHouseFloor::S2WUI(Vec3 pos) {
  Camera* cam = Camera::main();
  if (!cam) return {};
  const Vec3 screen = cam->WorldToScreenPoint(pos);
  const Vec2 ui = Camera::ScreenToUiPoint({screen.x, screen.y});
  return {ui.x, ui.y, 0};
}

void DollHouseFloor::Update() {
  HideWall();
  const PointerPoll& p = Gestures::Main().poll();
  if (p.primaryDown) OnPress(p.primaryDownPos, p.pressOverWidget);
}

// Casts a ray from the camera through the pressed pixel and sorts the hit into a UI press, a
// fitment, a texture change or a plain surface. Selecting and moving are deferred with Invoke, and
// the deferred methods check again for a second touch or a house move, so a press that turns into
// such a gesture changes no item.
void DollHouseFloor::OnPress(Vec2 pixel, bool overUi) {
  HouseEditorLink* editor = HouseEditorLink::Current();
  if (!Selected() || !editor || editor->isGuider()) return;
  mouseDownPos = pixel;
  Camera* cam = Camera::main();
  if (!cam) return;
  const Vec3 from = cam->node().position();
  const Vec3 at = cam->ScreenToWorldPoint({pixel.x, pixel.y, 1});
  // The point at depth 1 minus the camera position gives the direction; kRayStretch lengthens that
  // vector and kRayLength bounds the cast.
  ray = {from, (at - from) * kRayStretch};
  RaycastHit hit;
  if (!PhysicsWorld::Main().Raycast(ray, hit, kRayLength)) return;
  DollHouseInfo::IsSelectUi = false;
  if (overUi) {
    DollHouseInfo::IsSelectUi = true;
    return;
  }
  auto* c = dynamic_cast<ColliderComponent*>(hit.collider);
  Node* hitNode = c ? c->nodePtr() : nullptr;
  if (!hitNode) return;
  // While isModifyDecroate() holds, a press on a fitment skips this branch and goes on as a
  // surface press, so its hit point still picks the room to texture.
  if (hitNode->tag == kFitmentTag && !editor->isModifyDecroate()) {
    // MoveToItemOrHouse runs after kSelectDelay, so the hit and its node are kept in members until
    // then; the node is tested again before use.
    curHitInfo = hit;
    curHitNode = Ref<Node>(hitNode);
    Invoke({this, &DollHouseFloor::IsMoveItemOrHouseInvokeMethod}, kSelectDelay);
    return;
  }
  hitPos = hit.point;
  if (editor->isModifyDecroate() || editor->HasDecorateControl()) {
    if (MangeDollHouse::addressId == 1 || !grid) return;
    Vec3 sub;
    editor->UpdateWallOrFloorTexture(grid->GetRoomNumByPos(hitPos, sub));
    return;
  }
  // A press on another surface sends the selected item to hitPos after kMoveDelay; with nothing
  // selected, MoveToNewPos does nothing.
  Invoke({this, &DollHouseFloor::StartCallMoveToPosMethod}, kMoveDelay);
}

void DollHouseFloor::IsMoveItemOrHouseInvokeMethod() {
  HouseEditorLink* editor = HouseEditorLink::Current();
  if (!editor || editor->isMoveHouse() || Gestures::Main().poll().touchCount > 1 || !curHitNode) return;
  MoveToItemOrHouse(*curHitNode);
}

// With nothing selected, the pressed item becomes the selection. Otherwise the selected item
// itself gets its start position set, an item that can carry the selected one becomes its target,
// and a different item takes over the selection.
void DollHouseFloor::MoveToItemOrHouse(Node& hit) {
  if (!currSelect) {
    Select(hit);
    return;
  }
  DollObjectItem* item = ItemOf(hit);
  if (!item) return;
  if (item == currSelect.get()) {
    item->SetStartPos();
    item->selected = true;
  } else if (GetCurSelectItemIsPlaced(*item)) {
    // The hit point on the pressed item becomes the target, so a small thing goes to where the
    // desk was touched. This wait follows the first one, so the move comes two kSelectDelay after
    // the press.
    hitPos = curHitInfo.point;
    Invoke({this, &DollHouseFloor::StartCallMoveToPosMethod}, kSelectDelay);
  } else {
    // UnSelect has to come first, while currSelect still refers to the old item; Select overwrites
    // it.
    UnSelect();
    Select(hit);
  }
}

void DollHouseFloor::Select(Node& hit) {
  DollObjectItem* item = ItemOf(hit);
  if (!item) return;
  currSelect = Ref<DollObjectItem>(item);
  item->Init(false);
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->AddControlToItem(*item);
}

// Tells whether the selected item may be put on the pressed one. The roles are not
// interchangeable: SMALL_STUFF selected and DESK pressed gives true, the reverse gives false.
// CARPET accepts every category, but both names must still resolve to item records.
bool DollHouseFloor::GetCurSelectItemIsPlaced(DollObjectItem& item) const {
  if (!currSelect) return false;
  const auto selected = XmlSysConfig::FindHouseItemById(IdOfName(currSelect->node().name));
  const auto pressed = XmlSysConfig::FindHouseItemById(IdOfName(item.node().name));
  if (!selected || !pressed) return false;
  switch (pressed->category) {
    case DollHouseItem::CHAIR:
      return selected->category == DollHouseItem::PEVRA;
    case DollHouseItem::DESK:
      return selected->category == DollHouseItem::SMALL_STUFF;
    case DollHouseItem::CARPET:
      return true;
    default:
      return false;
  }
}

void DollHouseFloor::StartCallMoveToPosMethod() {
  HouseEditorLink* editor = HouseEditorLink::Current();
  if (!editor || editor->isMoveHouse() || Gestures::Main().poll().touchCount >= 2) return;
  MoveToNewPos(hitPos);
}

void DollHouseFloor::MoveToNewPos(Vec3 pos) {
  if (DollObjectItem* item = currSelect.get()) item->MoveToNewPos(pos);
}

// For address 1 the editor applies the named texture to room 1's walls or to the floor pieces. For
// other addresses one material and the texture of the same name are laid on the walls of all four
// rooms, or on the floor pieces.
void DollHouseFloor::SetWallOrFloorTexture(bool isWall, const std::string& textureName) {
  HouseFloorParts* parts = PartsOf(node());
  HouseEditorLink* editor = HouseEditorLink::Current();
  if (!parts) return;
  if (MangeDollHouse::addressId == 1) {
    if (editor)
      editor->SetMaterialAndTexture(isWall ? parts->Room1WallList : parts->RoomFloorsList, textureName, false);
    return;
  }
  if (MangeDollHouse* m = MangeDollHouse::Instance()) m->SetWallOrFloorLight(false);
  const std::string name = std::string(MangeDollHouse::texturePath) + (isWall ? "select_wall" : "select_floor");
  Ptr<HouseMaterial> material = HouseMaterial::Load(name);
  Ptr<Texture> texture = GameTool::LoadTexture(name);
  if (!material) return;
  auto lay = [&](const std::vector<Ref<Node>>& list) {
    for (const auto& piece : list)
      if (piece) LayHouseMaterial(*piece, *material, texture);
  };
  if (isWall)
    for (const auto* room :
         {&parts->Room1WallList, &parts->Room2WallList, &parts->Room3WallList, &parts->Room4WallList})
      lay(*room);
  else
    lay(parts->RoomFloorsList);
}

void DollHouseFloor::HideWall() {
  if (HouseFloorParts* parts = PartsOf(node())) parts->HideWall();
}
