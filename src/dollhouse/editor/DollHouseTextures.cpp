// The editor's wallpaper and floor mode: choosing a wall's or a floor's picture, trying it on one room or every room,
// and the confirm and cancel buttons that keep it or put back what was there.
#include "dollhouse/editor/DollHouseView.h"

#include "core/DataLookups.h"
#include "core/Log.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "engine/render/3d/MeshRenderer.h"
#include "model/DollHouseRecords.h"
#include "resources/AssetLoading.h"
#include "ui/MsgToast.h"

// Opens the mode and remembers the picture, the item and whether it is a wall or a floor; the
// later steps read these fields instead of being passed them.
void DollHouseView::BeginTextureChoice(int32_t itemId, bool isWall, const std::string& texture) {
  isModifyDecroate_ = true;
  wallOrFloorTexture = texture;
  replaceWall = isWall;
  replaeItemId = itemId;
  // At address 1 the room is always 1, so the buttons appear at once. Elsewhere they wait until
  // UpdateWallOrFloorTexture is told a room.
  if (MangeDollHouse::addressId == 1) {
    replaceRoomId = 1;
    AddWallOrFloorConfirmOrCancelButton(itemId, 0);
  }
  SetUIVisibleState(false, false);
  if (currHouseFloor_) currHouseFloor_->SetWallOrFloorTexture(isWall, texture);
}

void DollHouseView::UpdateWallOrFloorTexture(int32_t index) {
  HouseFloorParts* parts = Parts();
  // Rooms are numbered 1 to 4 while the floor list starts at 0, so room 3 uses entry 2.
  if (index < 1 || index > 4 || !parts) return;
  if (!GetDecorateControl()) AddWallOrFloorConfirmOrCancelButton(replaeItemId, index - 1);
  replaceRoomId = index;
  if (replaceWall) {
    SetSinglHouseWallTexture(index);
    return;
  }
  // The chosen floor shows the item's own picture; the call below then gives all the other floors
  // the selection picture.
  if (index - 1 < static_cast<int32_t>(parts->RoomFloorsList.size()))
    MangeDollHouse::SetSingleRoomFloorTexture(parts->RoomFloorsList[static_cast<size_t>(index - 1)], replaeItemId);
  SetAllFloorsTexture(index - 1);
}

// Goes through all four rooms: for index 2, room 2 gets the chosen wallpaper and rooms 1, 3 and 4
// get the selection picture.
void DollHouseView::SetSinglHouseWallTexture(int32_t index) {
  HouseFloorParts* parts = Parts();
  if (!parts) return;
  for (int room = 1; room <= 4; ++room)
    SetMaterialAndTexture(parts->RoomWalls(room), room == index ? wallOrFloorTexture : "", room != index);
}

// The index counts from 0 here, unlike the room number in UpdateWallOrFloorTexture. The floor at
// that index is left alone.
void DollHouseView::SetAllFloorsTexture(int32_t index) {
  HouseFloorParts* parts = Parts();
  if (!parts) return;
  const std::string path = std::string(MangeDollHouse::texturePath) + "select_floor";
  const Ptr<HouseMaterial> material = HouseMaterial::Load(path);
  const Ptr<Texture> texture = GameTool::LoadTexture(path);
  if (!material) return;
  for (size_t i = 0; i < parts->RoomFloorsList.size(); ++i)
    if (static_cast<int32_t>(i) != index && parts->RoomFloorsList[i])
      MangeDollHouse::SetObjectTexture(*parts->RoomFloorsList[i], texture, *material);
}

void DollHouseView::SetMaterialAndTexture(const std::vector<Ref<Node>>& list, const std::string& textureName,
                                          bool isOther) {
  MangeDollHouse* m = MangeDollHouse::Instance();
  HouseFloorParts* parts = Parts();
  const std::string base = MangeDollHouse::texturePath;
  if (isOther) {
    const std::string path = base + "select_wall";
    const Ptr<HouseMaterial> material = HouseMaterial::Load(path);
    const Ptr<Texture> texture = GameTool::LoadTexture(path);
    if (!material) return;
    for (const auto& piece : list)
      if (piece) LayHouseMaterial(*piece, *material, texture);
    return;
  }
  if (!m || m->wallAfloorList.empty()) return;
  // The floors take the floor material; everything else the walls'.
  const bool floors = parts && !list.empty() && &list == &parts->RoomFloorsList;
  // The floor list is recognised by its address, so a copy of it would be treated as walls. With
  // only one material loaded, floors use that one too.
  const Ptr<HouseMaterial> material =
      floors && m->wallAfloorList.size() > 1 ? m->wallAfloorList[1] : m->wallAfloorList[0];
  if (!material) return;
  // The picture is delivered through a callback, so the callback holds its own copy of the pieces
  // and does not depend on the caller's list.
  std::vector<Ref<Node>> pieces = list;
  MangeDollHouse::LoadDollHouseTexture2D(base + textureName, [pieces, material](Ptr<Texture> t) {
    if (!t) return;
    for (const auto& piece : pieces)
      if (piece) LayHouseMaterial(*piece, *material, t);
  });
}

Node* DollHouseView::GetDecorateControl() {
  DollHouseView* v = Instance();
  return v ? v->node().Find(kDecorateControl) : nullptr;
}

void DollHouseView::AddWallOrFloorConfirmOrCancelButton(int32_t itemId, int32_t index) {
  std::string error;
  Ref<Node> go = Templates::Instantiate(kDecorateTemplate, &node(), &error);
  if (!go) {
    GLog::LogWarning("the texture controls did not build: ", error);
    return;
  }
  // The name has to be set before UpdateDecorateControlPos runs, because that finds the buttons by
  // this name.
  go->name = kDecorateControl;
  go->SetLocalPosition(Vec3::Zero());
  go->SetLocalScale(Vec3::One());
  go->SetActive(true);
  UpdateDecorateControlPos(index + 1);
  if (Node* b = go->FindDeep("Button_Confirm"))
    if (Button* btn = b->GetComponent<Button>())
      btn->OnClick({this, [this, itemId] { OnClickDecroateConfirm(itemId); }});
  if (Node* b = go->FindDeep("Button_Cancel"))
    if (Button* btn = b->GetComponent<Button>())
      btn->OnClick({this, [this, itemId] { OnClickDecorateDelete(itemId); }});
  // Set as soon as the buttons appear, not on confirming.
  isChange = true;
}

void DollHouseView::UpdateDecorateControlPos(int32_t index) {
  Node* control = GetDecorateControl();
  HouseFloorParts* parts = Parts();
  if (!control) return;
  Vec3 at = Vec3::Zero();
  if (parts && index >= 1 && index - 1 < static_cast<int32_t>(parts->RoomFloorsList.size()))
    if (const Ref<Node>& f = parts->RoomFloorsList[static_cast<size_t>(index - 1)]) {
      at = f->position();
      // Prefers the middle of the floor's mesh, since the node's own position need not be at its
      // centre. Without a mesh or with empty bounds the node's position is used, and without a
      // matching floor the zero point.
      if (auto* r = f->GetComponentInChildren<MeshRenderer>(true))
        if (const Bounds b = r->WorldBounds(); !b.Empty()) at = b.Center();
    }
  PlaceOver(*control, at);
}

void DollHouseView::OnClickDecroateConfirm(int32_t id) {
  MangeDollHouse* m = MangeDollHouse::Instance();
  HouseFloorParts* parts = Parts();
  int32_t lastId = 0;
  if (const Ptr<HouseItem> def = Global::GetHouseItem(id); def && m) {
    // Where there are several rooms, one must be chosen first. Returning here keeps the mode and
    // its buttons open.
    if (MangeDollHouse::addressId != 1 && replaceRoomId == 0) {
      MsgToastController::Show("选择房间之后才可以确认哟!!!");
      return;
    }
    const int32_t room = MangeDollHouse::addressId == 1 ? 1 : replaceRoomId;
    replaceRoomId = room;
    const size_t slot = def->category == DollHouseItem::WALLPAPER ? 0 : 1;
    auto& tex = m->RoomWallAFloorTex[room];
    // The picture being replaced is remembered before it is overwritten, so it can go back to the
    // store: if the slot held 2001 and 2005 is confirmed, one 2001 is returned.
    lastId = tex[slot];
    m->SetWallOrFloorLight(true);
    tex[slot] = id;
    // Painted after the new id is stored, as the painting covers all rooms from the manager's
    // data.
    if (parts) m->SetAllWallAFloors(*parts);
  }
  isModifyDecroate_ = false;
  ModifyWallOrFloorCntById(lastId, id);
  SetUIVisibleState(true, false);
  DeleteDecorateControl();
}

// Cancelling never wrote to the room's stored ids, so repainting from the manager brings back the
// earlier look. The item that was being tried goes back to the store.
void DollHouseView::OnClickDecorateDelete(int32_t id) {
  isModifyDecroate_ = false;
  MangeDollHouse* m = MangeDollHouse::Instance();
  if (m) {
    if (!m->isEditorWall) m->SetWallOrFloorLight(true);
    if (HouseFloorParts* parts = Parts()) m->SetAllWallAFloors(*parts);
  }
  DeleteDecorateControl();
  ModifyWallOrFloorCntById(id, -1);
  SetUIVisibleState(true, false);
}

// Returns one of lastId to the store; 0 or less means there was no earlier picture to give back.
void DollHouseView::ModifyWallOrFloorCntById(int32_t lastId, int32_t) {
  if (!currHouseFloor_ || lastId <= 0) return;
  AdjustStore({{lastId, 1}});
}

void DollHouseView::DeleteDecorateControl() {
  if (Node* n = GetDecorateControl()) {
    // Renamed first so that GetDecorateControl stops finding it at once, even if the node itself
    // lasts a little longer.
    n->name = "DecorateControlGone";
    Destroy(Ref<Node>(n));
  }
}

// Called before saving and leaving, whether or not the mode is open. Either the flag or buttons
// still on screen are enough to cancel the choice; the light is restored in any case unless
// isEditorWall is set.
void DollHouseView::CancelTextureMode() {
  if (isModifyDecroate_ || GetDecorateControl()) OnClickDecorateDelete(replaeItemId);
  MangeDollHouse* m = MangeDollHouse::Instance();
  if (m && !m->isEditorWall) m->SetWallOrFloorLight(true);
}
