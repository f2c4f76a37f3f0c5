/*
 * Keeps a hanging item on the wall cells of the house grid while it is selected, dragged, dropped
 * and saved. LateUpdate turns the pointer into hitPos and, after a short delay, MoveToNewPos has
 * GetGridPosByPos pick the nearest wall cell and accept it only if the item fits. UpdateGridColor
 * then turns the item to its wall and leaves the verdict in isPutDown, which Init and UnInit read.
 * Init comes before UnInit: the first frees a placed item's wall cells, the second takes them
 * again, or sends the item back or away.
 */
#include "dollhouse/items/WallItem.h"

#include <cmath>

#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/items/HouseLinks.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/MeshRenderer.h"
#include "model/DollHouseRecords.h"

namespace {

Quat YawOf(float degrees) { return Quat::Euler({0, degrees, 0}); }

}  // namespace

// Steps down a quarter turn per side: 1 gives 90, 2 gives 0, 3 gives -90 and 4 gives -180. The
// failure value -1 is no multiple of 90, so it cannot be mistaken for a real angle.
int32_t WallItem::GetAngelByDir(int32_t dir) {
  if (dir < 1 || dir > 4) return -1;
  return 180 - 90 * dir;
}

int32_t WallItem::GetWalIndexByWallIndex(int32_t dir) {
  switch (dir) {
    case 1:
      return 0;
    case 2:
      return 2;
    case 3:
      return 1;
    case 4:
      return 3;
    default:
      return -1;
  }
}

void WallItem::Start() {
  SetStartPos();
  FindAllPoint();
}

void WallItem::FindAllPoint() {
  DollObjectItem::FindAllPoint();
  FindFourPointToFrame();
}

GridDir WallItem::AutoRotate() {
  DollGrid* g = Grid();
  const GridDir dir = g ? g->AutoChangeDir(*this) : GridDir::NONE;
  if (dir != GridDir::NONE) node().SetRotation(YawOf(static_cast<float>(GetAngelByDir(ToInt(dir)))));
  return dir;
}

// Reads the side at the item's present position and turns nothing, so the trial checks must move
// the node first. The angle 0 is returned for no wall and also for side 2; only dir tells them
// apart.
float WallItem::GetWallItemGrid(GridDir& dir) const {
  DollGrid* g = Grid();
  Vec3 cell;
  dir = GridDir::NONE;
  if (!g || !g->GetGridPos(node().position(), cell)) return 0;
  dir = g->WallSideOf(cell);
  return dir == GridDir::NONE ? 0.f : static_cast<float>(GetAngelByDir(ToInt(dir)));
}

// --- validity --------------------------------------------------------------------------------------------------

void WallItem::UpdateGridColor() {
  DollGrid* g = Grid();
  if (!g) return;
  // Turning comes first: CheckWall needs the side found here, and the footprint points are read
  // below in their turned places.
  GridDir dir = AutoRotate();
  const bool onWall = g->CheckWall(*this, dir);
  const bool single = onWall ? IsPalceSingleRoom() : true;
  wallIndex = GetWalIndexByWallIndex(ToInt(dir));
  for (size_t k = 0; k < grids.size() && k < renderList.size(); ++k)
    if (grids[k] && renderList[k]) renderList[k]->SetPosition(g->GetGridWordPos(grids[k]->position()));
  FindFourPointToFrame();
  isPutDown = false;
  if (onWall && single) {
    const WallMap* wall = g->GetWallList(dir);
    isPutDown = wall != nullptr;
    // Each marker stands on its footprint point's cell; the points are read so that the test holds without markers.
    for (size_t k = 0; k < grids.size(); ++k) {
      Vec3 cell;
      if (!wall || !grids[k] || !g->GetGridPos(grids[k]->position(), cell)) continue;
      const Ptr<WallSubGrid>* w = wall->Find(cell);
      if (!w) continue;
      Node* quad = k < renderList.size() ? renderList[k].get() : nullptr;
      // Cells held by this item itself count as free, so it does not block its own place. The
      // first foreign cell settles the verdict; the break keeps a later free cell from switching
      // the button back on.
      if ((*w)->wallValue >= 1 && (*w)->wi.raw() != this) {
        if (quad) ColorQuad(*quad, kRed);
        PutDownButton(false);
        UpdateLinePos(false);
        isPutDown = false;
        break;
      }
      if (quad) ColorQuad(*quad, kGreen);
      PutDownButton(true);
      UpdateLinePos(true);
    }
    return;
  }
  ColorQuads(kRed);
  UpdateLinePos(false);
  PutDownButton(false);
}

// --- selection and commit --------------------------------------------------------------------------------------

void WallItem::Init(bool isInit_) {
  DollObjectItem::Init(isInit_);
  // A placed item gives up its wall cells while it is selected; UnInit writes them back.
  if (!isInit)
    if (DollGrid* g = Grid()) g->SetWallValue(*this, 0);
  UpdateGridColor();
  // Like furniture, a new item found valid where it appeared is placed from now on.
  if (isInit && isPutDown) {
    isInit = false;
    SetStartPos();
  }
}

void WallItem::UnInit() {
  DollObjectItem::UnInit();
  selected = false;
  UpdateGridColor();
  ClearQuad();
  if (!isPutDown) {
    // A red place is never committed: a new item goes, a placed one returns to where it hung.
    if (isInit) return Discard();
    node().SetPosition(startPos);
    node().SetRotation(startQuat);
    // Checked again after the return, so that isPutDown describes the restored place and the cells
    // are taken below only if it is valid.
    UpdateGridColor();
    ClearQuad();
  }
  DollGrid* g = Grid();
  if (g && isPutDown) g->SetWallValue(*this, 1);
  if (Node* floor = FloorNode()) node().SetParent(floor, true);
}

// --- where a dragged item goes ---------------------------------------------------------------------------------

std::vector<Vec3> WallItem::GetWallBound(const DollSubGrid& s) const {
  const DollGrid* g = Grid();
  const int32_t c = g ? g->c : 0, r = g ? g->r : 0;
  auto at = [](int32_t x, int32_t y) { return Vec3{static_cast<float>(x), 0, static_cast<float>(y)}; };
  // Straight projections of the cell onto the four outer borders, counted from 1. With c = 40 and
  // r = 50, cell (5, 8) yields (1, 8), (40, 8), (5, 1) and (5, 50).
  std::vector<Vec3> out = {at(1, s.y), at(c, s.y), at(s.x, 1), at(s.x, r)};
  const int32_t address = g ? g->address() : 0;
  // The inner wall has cells on both faces: c = 40 adds columns 20 and 21. Only cells left of
  // column c / 2 also get the two middle rows, 25 and 26 for r = 50.
  if (address == 2) {
    out.push_back(at(c / 2, s.y));
    out.push_back(at(c / 2 + 1, s.y));
    if (s.x < c / 2) {
      out.push_back(at(s.x, r / 2));
      out.push_back(at(s.x, r / 2 + 1));
    }
  }
  if (address == 3) {
    if (s.y >= 2) {
      if (s.y <= 25) out.push_back(at(41, s.y));
      if (s.y >= 28 && s.y <= 49) out.push_back(at(27, s.y));
      if (s.y <= 24) out.push_back(at(42, s.y));
      if (s.y >= 28 && s.y <= 49) out.push_back(at(28, s.y));
    }
    out.push_back(at(s.x, 26));
    out.push_back(at(s.x, 25));
  }
  return out;
}

bool WallItem::CandidateCell(Vec3 candidate, Vec3& scenePos) const {
  const DollGrid* g = Grid();
  if (!g) return false;
  const auto* cell = g->FindCell(static_cast<int32_t>(candidate.x), static_cast<int32_t>(candidate.z));
  if (!cell) return false;
  scenePos = g->node().TransformPoint(cell->first);
  return true;
}

bool WallItem::GetGridPosByPos(Vec3 pos, Vec3& outPos) {
  outPos = Vec3::Zero();
  // A repeated position is answered with false at once. lastPos is stored before the other tests,
  // so a position that failed is not retried until a different one has come.
  if (pos == lastPos) return false;
  lastPos = pos;
  DollGrid* g = Grid();
  Vec3 at;
  if (!g || !g->GetGridPos(pos, at)) return false;
  const DollSubGrid* s = g->CellAt(at);
  if (!s) return false;
  const auto candidates = GetWallBound(*s);
  const Vec3 me{static_cast<float>(s->x), 0, static_cast<float>(s->y)};
  // Distances are in cells. From (3, 10) with c = 20 and r = 30 the borders are 2, 17, 9 and 20
  // away, so (1, 10) wins; on a tie the earlier candidate stays. If none is nearer than 100, the
  // first is taken.
  float best = 100;
  const Vec3* chosen = nullptr;
  for (const Vec3& cand : candidates) {
    const float d = Distance(cand, me);
    if (d < best) {
      best = d;
      chosen = &cand;
    }
  }
  if (!chosen && !candidates.empty()) chosen = &candidates.front();
  if (!chosen) return false;
  Vec3 scene;
  if (!CandidateCell(*chosen, scene)) return false;
  // MoveToNewPos sets isClick, so its moves test just the chosen cell; without the flag the search
  // may shift to other cells. The flag is spent here.
  if (isClick) {
    CheckClickPosForItem(*chosen, outPos);
    isClick = false;
  } else {
    CheckWallItemIsInGrid(1, *chosen, outPos);
  }
  return !(outPos == Vec3::Zero());
}

// Tries the item itself at the candidate: move, turn if the side differs, check, then restore
// position and rotation, so that the caller sees only outPos.
bool WallItem::CheckClickPosForItem(Vec3 candidate, Vec3& outPos) {
  outPos = Vec3::Zero();
  Vec3 p;
  if (!CandidateCell(candidate, p)) return false;
  Node& n = node();
  const Vec3 keptPos = n.position();
  const Quat keptRot = n.rotation();
  GridDir oldDir, newDir;
  GetWallItemGrid(oldDir);
  n.SetPosition(p);
  const float newAngle = GetWallItemGrid(newDir);
  if (newDir != oldDir) n.SetRotation(YawOf(newAngle));
  const bool fits = Grid()->Check(*this);
  n.SetRotation(keptRot);
  n.SetPosition(keptPos);
  if (fits) outPos = p;
  return fits;
}

// Tests up to three cells, time 1 to 3, shifting by the side that CheckWallGrid reports even on
// failure. On RIGHT z goes 10, 8, 6; on LEFT 10, 11, 12; on FRONT or BEHIND x goes 20, 16, 12. A
// shifted cell off the floor ends the search.
bool WallItem::CheckWallItemIsInGrid(int32_t time, Vec3 candidate, Vec3& outPos) {
  outPos = Vec3::Zero();
  Vec3 p;
  if (!CandidateCell(candidate, p)) return false;
  GridDir dir = GridDir::NONE;
  if (CheckWallGrid(p, dir)) {
    outPos = p;
    return true;
  }
  switch (dir) {
    case GridDir::RIGHT:
      candidate.z -= 2;
      break;
    case GridDir::LEFT:
      candidate.z += 1;
      break;
    case GridDir::FRONT:
    case GridDir::BEHIND:
      candidate.x -= 4;
      break;
    default:
      break;
  }
  if (time > 2) return false;
  return CheckWallItemIsInGrid(time + 1, candidate, outPos);
}

bool WallItem::CheckWallGrid(Vec3 p, GridDir& dir) {
  Node& n = node();
  const Vec3 keptPos = n.position();
  const Quat keptRot = n.rotation();
  GridDir oldDir;
  GetWallItemGrid(oldDir);
  n.SetPosition(p);
  const float newAngle = GetWallItemGrid(dir);
  // An item that starts away from every wall keeps its facing for the test; one already at a wall
  // turns to the new side.
  if (oldDir != GridDir::NONE) n.SetRotation(YawOf(newAngle));
  const bool fits = Grid()->Check(*this);
  n.SetRotation(keptRot);
  n.SetPosition(keptPos);
  return fits && dir != GridDir::NONE;
}

void WallItem::MoveToNewPos(Vec3 pos) {
  isClick = true;
  Vec3 to;
  if (!GetGridPosByPos(pos, to)) return;
  node().SetPosition(to);
  UpdateGridColor();
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->UpdataControlPosition();
}

void WallItem::DelayCallMoveToNewPosMethod() {
  HouseEditorLink* e = HouseEditorLink::Current();
  // This runs later than the frame that asked for it, so it checks again that the editor is moving
  // an item.
  if (e && e->isMoveItem()) MoveToNewPos(hitPos);
}

Vec3 WallItem::GetCenter() const {
  Bounds b;
  for (MeshRenderer* r : node().GetComponentsInChildren<MeshRenderer>(true)) b.Add(r->WorldBounds());
  return b.Empty() ? Vec3::Zero() : b.Center() - node().position();
}

// --- saving ----------------------------------------------------------------------------------------------------

GridDir WallItem::GetCurrDir() {
  const float yaw = Yaw(node().rotation());
  // A yaw just under 360 after four quarter turns is still 0.
  if (yaw <= 5 || yaw >= 355) return GridDir::LEFT;
  if (yaw >= 85 && yaw <= 95) return GridDir::BEHIND;
  if (yaw >= 175 && yaw <= 185) return GridDir::RIGHT;
  return GridDir::FRONT;
}

Ptr<DollHouseItem> WallItem::GetHouseItem() {
  DollGrid* g = Grid();
  const Vec3 m = GetModelMinPosToSave();
  if (!g || !g->CheckGridPos(m)) return nullptr;
  const Vec3 cell = g->GetGridXAndY(m);
  return RecordAt(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y), roomId);
}

void WallItem::LateUpdate() {
  Camera* camera = Camera::main();
  if (!camera || !selected) return;
  const HouseLinks::Pointer p = HouseLinks::PointerNow();
  const Vec3 pos = node().position();
  if (p.down) {
    const float d = camera->WorldToScreenPoint(pos).z;
    // Keeps the gap between grab point and node, so that the item does not jump to the pointer.
    // The depth d is needed because a screen point alone names a whole ray.
    offsetPos = pos - camera->ScreenToWorldPoint({p.position.x, p.position.y, d});
  }
  if (!HouseLinks::IsSelectUi() && p.held) {
    const float d = camera->WorldToScreenPoint(pos + GetCenter()).z;
    hitPos = camera->ScreenToWorldPoint({p.position.x, p.position.y, d}) + offsetPos;
    Invoke({this, &WallItem::DelayCallMoveToNewPosMethod}, kDragDelay);
  }
  if (p.up)
    if (DollGrid* g = Grid()) {
      Vec3 at;
      if (g->GetGridWordPos(pos, at)) node().SetPosition({at.x, pos.y, at.z});
    }
}
