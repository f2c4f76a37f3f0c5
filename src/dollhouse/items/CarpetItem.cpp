/*
 * Places, drags and stacks carpets. MoveToNewPos, RotateModel, Init and UnInit all go through
 * UpdateGridColor, which tests the footprint, stores the verdict in isPutDown and refreshes the
 * markers, the put-down button and the stacking order. While a carpet is selected, LateUpdate
 * turns the pointer into a target point and moves there after a short delay. UnInit then reads
 * isPutDown to decide whether the carpet stays, goes back to its start or is discarded.
 */
#include "dollhouse/items/CarpetItem.h"

#include <algorithm>
#include <set>

#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/HouseLinks.h"
#include "engine/render/3d/Camera.h"
#include "model/DollHouseRecords.h"

void CarpetItem::Start() {
  SetStartPos();
  FindAllPoint();
}

void CarpetItem::FindAllPoint() {
  DollObjectItem::FindAllPoint();
  FindFourPointToFrame();
}

void CarpetItem::SetOrderCurItme(int32_t) {
  DollGrid* g = Grid();
  int32_t highest = 0;
  if (g) {
    std::set<std::string> seen;
    for (const Ref<Node>& p : grids) {
      Vec3 at;
      if (!p || !g->GetGridPos(p->position(), at)) continue;
      const DollSubGrid* cell = g->CellAt(at);
      if (!cell || !cell->cFi) continue;
      for (const Ref<CarpetItem>& other : *cell->cFi) {
        // Skips itself and carpets of the same kind, whose names are equal, so two of one kind do
        // not raise each other.
        if (!other || other.raw() == this || other->node().name == node().name) continue;
        if (!seen.insert(other->node().name).second) continue;
        highest = std::max(highest, other->order);
      }
    }
  }
  const Vec3 local = node().localPosition();
  // On bare floor the carpet lies at yPos with order 1. Over a carpet of order 1 it rises by 0.041
  // * 2 = 0.082 and gets order 2.
  const float y = highest == 0 ? yPos : yPos + kStep * static_cast<float>(highest + 1);
  node().SetLocalPosition({local.x, y, local.z});
  order = highest + 1;
}

void CarpetItem::UpdateGridColor() {
  DollGrid* g = Grid();
  if (!g) return;
  const bool inGrid = g->Check(*this);
  const bool state = inGrid && IsPalceSingleRoom();
  SnapQuadsToGrid(*g);
  // A move off the grid is undone by going back to beforePos, so callers must have stored a valid
  // position there. The return leaves isPutDown at its earlier verdict.
  if (!inGrid) {
    node().SetPosition(beforePos);
    FindFourPointToFrame();
    UpdateLinePos(true);
    return;
  }
  FindFourPointToFrame();
  isPutDown = state;
  UpdateLinePos(state);
  ColorQuads(state ? kGreen : kRed);
  PutDownButton(state);
  SetOrderCurItme();
}

void CarpetItem::MoveToNewPos(Vec3 pos) {
  DollGrid* g = Grid();
  Vec3 at;
  if (!g || !g->GetGridPos(pos, at)) return;
  const DollSubGrid* s = g->CellAt(at);
  const auto* cell = s ? g->FindCell(s->x, s->y) : nullptr;
  if (!cell) return;
  // Saved before the move, because UpdateGridColor falls back to it.
  beforePos = node().position();
  node().SetPosition(g->node().TransformPoint(cell->first));
  UpdateGridColor();
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->UpdataControlPosition();
  JudegeFurnitureIsRotate();
}

void CarpetItem::RotateModel() {
  QuarterTurn(90);
  UpdateGridColor();
}

void CarpetItem::Init(bool isInit_) {
  DollObjectItem::Init(isInit_);
  // Must be set before UpdateGridColor, which may move the carpet back to this point.
  beforePos = node().position();
  UpdateGridColor();
  if (isInit) {
    // A new carpet that fits stops being new, so UnInit will return it to this spot instead of
    // discarding it. One that does not fit keeps isInit.
    if (isPutDown) {
      isInit = false;
      SetStartPos();
      SetOrderCurItme();
    }
    return;
  }
  SetOrderCurItme();
  // Takes a carpet that was already placed off its cells while it is being edited; UnInit enters
  // it again with 1.
  if (DollGrid* g = Grid()) g->SetCarptetValue(*this, 0);
}

void CarpetItem::UnInit() {
  DollObjectItem::UnInit();
  // Refreshes isPutDown for the final position before the branches below depend on it.
  UpdateGridColor();
  selected = false;
  ClearQuad();
  DollGrid* g = Grid();
  if (isPutDown) {
    Vec3 at;
    if (g && g->GetGridWordPos(node().position(), at)) {
      const float y = node().position().y;
      node().SetPosition({at.x, y, at.z});
    }
  } else if (isInit) {
    // A new carpet that never found a valid place is destroyed, so nothing after this may touch
    // it.
    return Discard();
  } else {
    const float y = node().position().y;
    node().SetPosition({startPos.x, y, startPos.z});
    node().SetRotation(startQuat);
  }
  // Runs after the final position is set, since the order depends on the cells now under the
  // points.
  SetOrderCurItme();
  // However it was let go, a carpet that stays lies in its cells' carpet lists again.
  if (g) g->SetCarptetValue(*this, 1);
}

void CarpetItem::DelayCallMoveToNewPosMethod() {
  HouseEditorLink* e = HouseEditorLink::Current();
  if (e && e->isMoveItem()) MoveToNewPos(hitPos);
}

Ptr<DollHouseItem> CarpetItem::GetHouseItem() {
  DollGrid* g = Grid();
  const Vec3 m = GetModelMinPosToSave();
  if (!g || !g->CheckGridPos(m)) return nullptr;
  const Vec3 cell = g->GetGridXAndY(m);
  return RecordAt(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y), static_cast<int32_t>(cell.z));
}

void CarpetItem::LateUpdate() {
  Camera* camera = Camera::main();
  if (!camera || !selected) return;
  const HouseLinks::Pointer p = HouseLinks::PointerNow();
  const Vec3 pos = node().position();
  const float d = camera->WorldToScreenPoint(pos).z;
  // Keeps the distance between carpet and pointer from the moment of the press, so the carpet does
  // not jump to the pointer. It has to be taken before the drag below uses it.
  if (p.down) offsetPos = pos - camera->ScreenToWorldPoint({p.position.x, p.position.y, d});
  if (!HouseLinks::IsSelectUi() && p.held) {
    const Vec3 q = camera->ScreenToWorldPoint({p.position.x, p.position.y, d});
    hitPos = {q.x + offsetPos.x, pos.y, q.z + offsetPos.z};
    // Held frames overwrite hitPos, so a delayed call moves to the latest target and not to the
    // one from the frame that queued it.
    Invoke({this, &CarpetItem::DelayCallMoveToNewPosMethod}, kDragDelay);
  }
  if (p.up)
    if (DollGrid* g = Grid()) {
      Vec3 at;
      if (g->GetGridWordPos(pos, at)) node().SetPosition({at.x, pos.y, at.z});
    }
}
