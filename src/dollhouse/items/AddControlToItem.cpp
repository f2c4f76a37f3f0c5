/*
 * Moves, turns, puts down or removes the item selected on the current floor, and leads the guide's
 * doll to its sofa. The selection is read from the floor on each call and never stored here. While
 * a drag is held, `LateUpdate` turns the pointer into a world point, `UpdateItemPosition` finds
 * the matching grid position, and `UpdatePos` places the item or puts it back. The button handlers
 * also tell the house editor, when there is one, so that its counts and controls follow.
 */
#include "dollhouse/items/AddControlToItem.h"

#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/CarpetItem.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "dollhouse/items/WallItem.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/render/3d/Camera.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"
#include "hall/guide/NewbieGuideView.h"
#include "model/DollHouseRecords.h"

// A non-null result also proves that `currHouseFloor` is set; callers rely on this when they use
// the floor without testing it.
DollObjectItem* AddControlToItem::Selected() const {
  return currHouseFloor ? currHouseFloor->currSelect.get() : nullptr;
}

void AddControlToItem::Start() {
  if (obj_confirm)
    if (Button* b = obj_confirm->GetComponent<Button>()) b->clickSound = "uiCommon/JsDown";
}

void AddControlToItem::Paint(Node* obj, bool usable) {
  if (!obj) return;
  // The sprite may sit on a child, but the button is looked for on the node itself.
  if (Sprite* s = obj->GetComponentInChildren<Sprite>(true)) s->SetColor(usable ? Color::White() : kGrey);
  if (Button* b = obj->GetComponent<Button>()) b->SetInteractable(usable);
}

void AddControlToItem::SetEnabledRotateButton(bool state) { Paint(obj_rotate.get(), !state); }

void AddControlToItem::ChangeButtonColorByType(bool state) { Paint(obj_confirm.get(), state); }

void AddControlToItem::DestroyBySelf() { Destroy(GetNode()); }

// --- moving the item -------------------------------------------------------------------------------------------

void AddControlToItem::UpdateItemPosition(Vec3 pos) {
  DollObjectItem* item = Selected();
  DollGrid* grid = currHouseFloor ? currHouseFloor->grid.get() : nullptr;
  if (!item || !grid) return;
  // The item's own height replaces the one passed in, so a drag supplies just x and z to the grid
  // lookup.
  const float y = item->node().position().y;
  const int32_t category = HouseItems::GetItemCategoryById(item->ItemId());
  // The floor grid advises by default; a hanging item that is a `WallItem` advises for itself, so
  // it moves over wall cells.
  VectorPosAdvisor* advisor = grid;
  if (category == DollHouseItem::HANGING)
    if (auto* wall = dynamic_cast<WallItem*>(item)) advisor = wall;
  Vec3 p;
  // With no grid position for the point, the item stays where it is.
  if (!advisor->GetGridPosByPos({pos.x, y, pos.z}, p)) return;
  UpdatePos(p, category);
  item->JudegeFurnitureIsRotate();
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->UpdataControlPosition();
}

void AddControlToItem::UpdatePos(Vec3 worldPos, int32_t category) {
  DollObjectItem* item = Selected();
  DollGrid* grid = currHouseFloor ? currHouseFloor->grid.get() : nullptr;
  if (!item || !grid) return;
  // The wall has already supplied the final position, so a hanging item skips the floor cell
  // lookup and the bounds check.
  if (category == DollHouseItem::HANGING) {
    item->node().SetPosition(worldPos);
    item->UpdateGridColor();
    return;
  }
  const DollSubGrid* s = grid->CellAt(worldPos);
  const auto* cell = s ? grid->FindCell(s->x, s->y) : nullptr;
  if (!cell) return;
  item->beforePos = item->node().position();
  // The cell's stored position is local to the grid node and has to be turned into a world
  // position.
  item->node().SetPosition(grid->node().TransformPoint(cell->first));
  // The check takes the item itself, so the item is moved first and put back if it reports a
  // breach. The colours are not updated then, because the item is back where it was.
  if (grid->CheckBounds(*item)) {
    item->node().SetPosition(item->beforePos);
    return;
  }
  item->UpdateGridColor();
}

// --- the buttons -----------------------------------------------------------------------------------------------

void AddControlToItem::OnClickPutDonwButton() {
  if (isGuiderMove) return;
  DollObjectItem* item = Selected();
  if (!item) return;
  // A carpet marks its grid cells with 1 when put down; cancelling sets them to 0.
  if (auto* carpet = dynamic_cast<CarpetItem*>(item))
    if (DollGrid* grid = currHouseFloor->grid.get()) grid->SetCarptetValue(*carpet, 1);
  item->isClickPutDown = true;
  currHouseFloor->UnSelect();
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->DelletedControlFromItem();
}

void AddControlToItem::OnClickCancelButton() {
  if (isGuiderMove || !currHouseFloor) return;
  DollObjectItem* item = Selected();
  if (!item) return;
  if (auto* carpet = dynamic_cast<CarpetItem*>(item))
    if (DollGrid* grid = currHouseFloor->grid.get()) grid->SetCarptetValue(*carpet, 0);
  // Has to run while the item is still selected: it finds the item through `Selected()` and reads
  // its stacked pieces. Once `currSelect` is null it would return without updating the counts.
  RemoveSingleFit();
  item->RemoveModel();
  item->DeleteFourLine();
  currHouseFloor->currSelect = nullptr;
  HouseEditorLink* e = HouseEditorLink::Current();
  if (e) e->Remove();
  if (e) e->DelletedControlFromItem();
  // The node that carries these buttons is destroyed here, so the last step uses just the local
  // `e`.
  DestroyBySelf();
  if (e) e->SetUIVisibleState(true, true);
}

void AddControlToItem::RemoveSingleFit() {
  DollObjectItem* item = Selected();
  HouseEditorLink* e = HouseEditorLink::Current();
  if (!item || !e) return;
  // One update for the item and one for each live piece in `fiList`: an item with two pieces gives
  // three.
  e->UpdataCurPevraOrOtherCnt(item->ItemId(), false, false);
  for (const Ref<FitmentItem>& f : item->fiList)
    if (f) e->UpdataCurPevraOrOtherCnt(f->ItemId(), false, false);
}

void AddControlToItem::OnRotateButton() {
  if (isGuiderMove || !currHouseFloor) return;
  DollObjectItem* item = Selected();
  // Hanging items are not turned.
  if (!item || HouseItems::GetItemCategoryById(item->ItemId()) == DollHouseItem::HANGING) return;
  item->RotateModel();
}

// --- the guide's doll ------------------------------------------------------------------------------------------

void AddControlToItem::GuideDollReleased() {
  DollObjectItem* doll = Selected();
  if (!doll || doll->node().name != std::to_string(kGuideDollId)) return;
  Node* parent = doll->node().parent();
  // A prefix test: a parent whose name starts with "Doll" means the doll is not on the sofa yet,
  // so it is moved there.
  if (parent && parent->name.rfind("Doll", 0) == 0) {
    for (const Ref<DollObjectItem>& it : currHouseFloor->itemList) {
      if (!it || !it->itemData || it->itemData->itemId != kGuideSofaId) continue;
      // The height must be set first, because `UpdateItemPosition` keeps the item's own y and
      // takes just x and z from its argument.
      doll->node().SetPosition(it->node().position());
      if (GuiderFinger) GuiderFinger->SetActive(true);
      UpdateItemPosition(it->node().position());
      break;
    }
  }
  // Read again because the move above may have given the doll a new parent.
  parent = doll->node().parent();
  NewbieGuideView* guide = NewbieGuideView::Instance();
  if (parent && parent->name == std::to_string(kGuideSofaId) && guide && !guide->IsDisable()) {
    // Frees the put-down, rotate and cancel buttons, which ignore clicks while this is true.
    isGuiderMove = false;
    guide->SetIsDisable(true);
    guide->ExecuteNext();
    if (GuiderFinger) GuiderFinger->SetActive(false);
  }
}

void AddControlToItem::LateUpdate() {
  DollObjectItem* item = Selected();
  Camera* camera = Camera::main();
  const HouseLinks::Pointer p = HouseLinks::PointerNow();
  // Stands before the selection test, so a press hides the finger even with nothing selected.
  if (p.down && isGuiderMove && GuiderFinger) GuiderFinger->SetActive(false);
  if (!item) return;
  if (camera) {
    const Vec3 pos = item->node().position();
    // The item's depth from the camera is reused to turn the pointer into a world point, so that
    // point lies as deep in the view as the item.
    const float d = camera->WorldToScreenPoint(pos).z;
    const Vec3 touch = camera->ScreenToWorldPoint({p.position.x, p.position.y, d});
    // Keeps the item from jumping to the pointer. Pressed at x 1.7 with the item at 2.0, the
    // offset is 0.3, so a pointer at 2.5 later asks for 2.8.
    if (p.down) offsetPos_ = pos - touch;
    if (p.held && isStartMove) UpdateItemPosition(touch + offsetPos_);
  }
  HouseEditorLink* e = HouseEditorLink::Current();
  if (p.up && e && e->isGuider()) GuideDollReleased();
}
