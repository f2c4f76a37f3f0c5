/*
 * Holds what placed items share: finding their footprint, drawing markers and frame, turning,
 * saving and removal. FindAllPoint collects the "Point" children in grids, and nearly everything
 * else is derived from these: the coloured quads, the frame corners, the cell spans, the saved
 * corner and the room test. Init builds the markers for a selected item and UnInit takes down its
 * controls, while subclasses add their own placement rules. The grid is reached through
 * belongFloor, so that must be set before Init.
 */
#include "dollhouse/items/DollObjectItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/AddControlToItem.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/MeshRenderer.h"
#include "model/DollHouseRecords.h"
#include "resources/AssetLoading.h"

namespace {

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// One triangle mesh of every rigid part of the item's model, in the item's own space, for picking.
Ptr<TriangleMesh> ItemMesh(Node& item) {
  auto out = MakePtr<TriangleMesh>();
  const Mat4 toItem = item.worldToLocal();
  for (MeshRenderer* r : item.GetComponentsInChildren<MeshRenderer>(true)) {
    const auto& model = r->model();
    // Renderers without a model or with an index outside its mesh list add nothing to the picking
    // mesh.
    if (!model || r->meshIndex() < 0 || static_cast<size_t>(r->meshIndex()) >= model->meshes.size()) continue;
    const Mat4 m = toItem * r->node().localToWorld();
    for (const auto& p : model->meshes[static_cast<size_t>(r->meshIndex())].primitives) {
      // Indices count from the start of their own primitive, so they are shifted by the vertices
      // already collected: after a first part of 24 vertices, index 0 of the next becomes 24.
      const auto base = static_cast<uint32_t>(out->positions.size());
      for (Vec3 v : p.positions) {
        const Vec3 q = m.MultiplyPoint(v);
        out->positions.push_back(q);
        out->bounds.Add(q);
      }
      for (uint32_t i : p.indices) out->indices.push_back(base + i);
    }
  }
  // Null tells FindAllPoint that there is nothing to build a collider from.
  return out->positions.empty() ? nullptr : out;
}

Bounds MeshBounds(Node& item) {
  Bounds b;
  for (MeshRenderer* r : item.GetComponentsInChildren<MeshRenderer>(true)) b.Add(r->WorldBounds());
  return b;
}

}  // namespace

// --- helpers ---------------------------------------------------------------------------------------------------

int32_t DollObjectItem::NameId(const Node& n) {
  int32_t v = 0;
  const char* b = n.name.data();
  const auto [end, ec] = std::from_chars(b, b + n.name.size(), v);
  // The whole name must be a number that fits: "1203" gives 1203, while "12a", an empty name or an
  // overflowing one gives 0.
  return ec == std::errc{} && end == b + n.name.size() ? v : 0;
}

int32_t DollObjectItem::Category() const { return HouseItems::GetItemCategoryById(ItemId()); }

DollGrid* DollObjectItem::Grid() const { return belongFloor ? belongFloor->grid.get() : nullptr; }

Node* DollObjectItem::FloorNode() const { return belongFloor ? belongFloor->nodePtr() : nullptr; }

float DollObjectItem::GridHeight() const {
  DollGrid* g = Grid();
  return g ? g->node().position().y : 0.f;
}

float DollObjectItem::Yaw(Quat q) {
  // fmod keeps the sign, so -90 is lifted to 270. After the rounding below the result can be
  // exactly 360, which GetCurrDir accepts as front.
  float y = std::fmod(q.EulerAngles().y, 360.f);
  if (y < 0) y += 360.f;
  // To a thousandth of a degree, so that a turn meant as 355 or 95 is not read as just under it.
  return std::round(y * 1000.f) / 1000.f;
}

void DollObjectItem::ColorQuad(Node& quad, const Color& c) {
  for (MeshRenderer* r : quad.GetComponentsInChildren<MeshRenderer>(true)) r->SetColor(c);
}

void DollObjectItem::ColorQuads(const Color& c) {
  for (const Ref<Node>& q : renderList)
    if (q) ColorQuad(*q, c);
}

void DollObjectItem::PutDownButton(bool state) {
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->UpDateButtonColorAndEnable(state);
}

void DollObjectItem::QuarterTurn(float degrees) {
  Node& n = node();
  Vec3 pivot;
  // Turns about Point000 if the model has one, else about the centre of its meshes, else about the
  // node's own origin.
  if (pivotPoints) {
    pivot = pivotPoints->position();
  } else {
    const Bounds b = MeshBounds(n);
    pivot = b.Empty() ? n.position() : b.Center();
  }
  n.RotateAround(pivot, Vec3::Up(), degrees);
}

// --- the base operations ---------------------------------------------------------------------------------------

Ptr<DollHouseItem> DollObjectItem::GetHouseItem() { return nullptr; }

void DollObjectItem::SnapQuadsToGrid(DollGrid& g) {
  // Quads and points are paired by index, which works because CreateQuad adds the quads in the
  // order of grids. The cell position is set as a local one, as the quads are children of the
  // grid.
  for (size_t k = 0; k < grids.size() && k < renderList.size(); ++k) {
    if (!grids[k] || !renderList[k]) continue;
    const Vec3 cell = g.GetGridPos(grids[k]->position());
    renderList[k]->SetLocalPosition({cell.x, 0, cell.z});
  }
}

Ptr<DollHouseItem> DollObjectItem::RecordAt(int32_t x, int32_t y, int32_t z) {
  // The item's own record is updated in place and returned, so whoever holds itemData sees the new
  // values too.
  if (!itemData) itemData = MakePtr<DollHouseItem>();
  itemData->itemId = ItemId();
  itemData->x = x;
  itemData->y = y;
  itemData->z = z;
  itemData->direction = ToInt(GetCurrDir());
  return itemData;
}

void DollObjectItem::SetStartPos() {
  // The position and rotation that a cancelled edit returns to; CarpetItem::UnInit restores them.
  startPos = node().position();
  startQuat = node().rotation();
}

void DollObjectItem::FindAllPoint() {
  // Emptied first, so running this again does not list a point twice.
  grids.clear();
  arrowPosList.clear();
  pivotPoints = nullptr;
  for (const auto& child : node().children()) {
    const std::string& name = child->name;
    if (StartsWith(name, "Point")) {
      grids.emplace_back(child.get());
      if (name == "Point000") pivotPoints = child.get();
    }
    if (name == "b" || name == "r" || name == "f" || name == "l") arrowPosList.emplace_back(child.get());
  }
  // An item without points occupies the single cell under its own origin.
  if (grids.empty()) grids.emplace_back(&node());
  // A model that brings its own collider (a doll's stand) keeps it; any other is picked by its mesh.
  if (!node().GetComponentInChildren<ColliderComponent>(true))
    if (Ptr<TriangleMesh> mesh = ItemMesh(node())) node().AddComponent<MeshCollider>(mesh);
  node().tag = "fitment";
}

void DollObjectItem::FindFourPointToFrame() {
  gridsFrame.clear();
  bool first = true;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  for (const Ref<Node>& p : grids) {
    if (!p) continue;
    const Vec3 v = p->position();
    // The first point seeds all four limits. Starting from the zeros would stretch the rectangle
    // to the world origin.
    if (first) {
      minX = maxX = v.x;
      minZ = maxZ = v.z;
      first = false;
      continue;
    }
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minZ = std::min(minZ, v.z);
    maxZ = std::max(maxZ, v.z);
  }
  const float y = GridHeight() + 0.001f;
  // The corners run round the rectangle in the order that GetPositionByOffset expects for indices
  // 0 to 3. A one-point item gives four equal corners, which the offset then spreads into a
  // square.
  gridsFrame = {{minX, y, minZ}, {maxX, y, minZ}, {maxX, y, maxZ}, {minX, y, maxZ}};
}

Vec3 DollObjectItem::GetPositionByOffset(Vec3 pos, int32_t index) {
  // Each corner moves diagonally outwards, so the frame surrounds the points instead of running
  // through them.
  const float o = kFrameOffset;
  switch (index) {
    case 0:
      return {pos.x - o, pos.y, pos.z - o};
    case 1:
      return {pos.x + o, pos.y, pos.z - o};
    case 2:
      return {pos.x + o, pos.y, pos.z + o};
    case 3:
      return {pos.x - o, pos.y, pos.z + o};
    default:
      return pos;
  }
}

void DollObjectItem::SetLineEnds(Node& line, size_t i) {
  LineRenderer* lr = line.GetComponentInChildren<LineRenderer>(true);
  if (!lr || gridsFrame.empty()) return;
  const size_t j = i + 1 < gridsFrame.size() ? i + 1 : 0;
  lr->local = false;
  lr->width = kLineWidth;
  lr->points = {GetPositionByOffset(gridsFrame[i], static_cast<int32_t>(i)),
                GetPositionByOffset(gridsFrame[j], static_cast<int32_t>(j))};
  lr->color = colorFlag ? kGreen : kRed;
  lr->color.a = 1;
  line.SetPosition(gridsFrame[i]);
}

void DollObjectItem::CreateFourLinet() {
  // Clears the old lines first, so repeated calls do not pile them up. There is one line per
  // corner in gridsFrame, hence none until FindFourPointToFrame has run.
  DeleteFourLine();
  DollGrid* g = Grid();
  Node* parent = g ? g->nodePtr() : FloorNode();
  colorFlag = true;
  const GameTool::Loaded prefab = GameTool::LoadPrefabByPath(kLinePrefab);
  for (size_t i = 0; i < gridsFrame.size(); ++i) {
    Ref<Node> line = prefab ? GameTool::Spawn(prefab, parent) : nullptr;
    // If the prefab fails to load, a plain node with its own LineRenderer takes its place, so the
    // frame is still drawn.
    if (!line) line = Node::Create("line", parent);
    if (!line->GetComponentInChildren<LineRenderer>(true)) line->AddComponent<LineRenderer>();
    SetLineEnds(*line, i);
    lineRenderList.push_back(line);
  }
}

void DollObjectItem::DeleteFourLine() {
  for (const Ref<Node>& l : lineRenderList) Destroy(l);
  lineRenderList.clear();
}

void DollObjectItem::UpdateLinePos(bool flag) {
  colorFlag = flag;
  for (size_t i = 0; i < lineRenderList.size(); ++i)
    if (lineRenderList[i]) SetLineEnds(*lineRenderList[i], i);
}

void DollObjectItem::CreateQuad() {
  ClearQuad();
  DollGrid* g = Grid();
  Node* parent = g ? g->nodePtr() : FloorNode();
  const Ref<Node> tmpl = HouseLinks::colorQuad ? HouseLinks::colorQuad() : nullptr;
  // Lifted a hair above the grid, but below the frame, which lies at 0.001.
  const float y = GridHeight() + 0.00001f;
  for (const Ref<Node>& p : grids) {
    if (!p) continue;
    // Without the house root's template the marker is a bare point, so the placement rules still read it.
    Ref<Node> quad = tmpl ? Node::Instantiate(*tmpl, parent) : Node::Create("quad", parent);
    quad->SetActive(true);
    const Vec3 at = p->position();
    quad->SetPosition({at.x, y, at.z});
    renderList.push_back(quad);
  }
  for (const Ref<Node>& a : arrowPosList)
    if (a) CreateArrow(*a);
}

void DollObjectItem::CreateArrow(Node& t) {
  const Ref<Node> tmpl = HouseLinks::arrowQuad ? HouseLinks::arrowQuad() : nullptr;
  if (!tmpl) return;
  Ref<Node> arrow = Node::Instantiate(*tmpl, &node());
  arrow->SetActive(true);
  const Vec3 at = t.position();
  arrow->SetPosition({at.x, GridHeight(), at.z});
  const int32_t id = t.parent() ? NameId(*t.parent()) : 0;
  // Up to id 999, and for a parent whose name is not a number, the arrow copies the point's
  // rotation. Above that it is tilted by -90 and turned by the point's letter, with "l" staying at
  // 0.
  if (id <= 999) {
    arrow->SetLocalRotation(t.localRotation());
  } else {
    float angle = 0;
    if (t.name == "b") angle = 90;
    if (t.name == "r") angle = 180;
    if (t.name == "f") angle = -90;
    arrow->SetLocalRotation(Quat::Euler({-90, 0, angle}));
  }
  arrowList.push_back(arrow);
}

void DollObjectItem::ClearQuad() {
  for (const Ref<Node>& q : renderList) Destroy(q);
  for (const Ref<Node>& a : arrowList) Destroy(a);
  renderList.clear();
  arrowList.clear();
}

void DollObjectItem::Init(bool isInit_) {
  isInit = isInit_;
  // Only a new item is searched for points. This must come before CreateQuad, which makes one quad
  // per entry in grids.
  if (isInit) FindAllPoint();
  SetStartPos();
  CreateQuad();
  CreateFourLinet();
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->SetUIVisibleState(false, false);
}

void DollObjectItem::UnInit() {
  AddControlToItem* controls = nullptr;
  // The controls are looked for under the floor first; the editor's current ones are the fallback.
  if (Node* floor = FloorNode())
    if (Node* c = floor->Find("itemControl")) controls = c->GetComponent<AddControlToItem>();
  HouseEditorLink* e = HouseEditorLink::Current();
  if (!controls && e) controls = e->GetCurItemControl();
  if (controls) controls->DestroyBySelf();
  if (e) e->SetUIVisibleState(true, false);
}

void DollObjectItem::RemoveModel() {
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->MoveTmpAddFurniture(false);
  // A destroyed item leaves every list of the floor, with the items stacked on it.
  if (belongFloor) belongFloor->ForgetItem(*this);
  ClearQuad();
  Destroy(GetNode());
}

void DollObjectItem::ReturnToStore() {
  if (!belongFloor) return;
  auto& list = belongFloor->newItemList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const Ref<DollObjectItem>& i) { return i.raw() == this; });
  // Only items still in newItemList are given back. Erasing the entry also means that a second
  // call finds nothing and cannot count the item twice.
  if (it == list.end()) return;
  list.erase(it);
  HouseEditorLink* e = HouseEditorLink::Current();
  if (!e) return;
  e->UpdataCurPevraOrOtherCnt(ItemId(), false, false);
  // Fitments stacked on the item go back with it, one count each.
  for (const Ref<FitmentItem>& f : fiList)
    if (f) e->UpdataCurPevraOrOtherCnt(f->ItemId(), false, false);
  e->Remove();
}

void DollObjectItem::Discard() {
  isWrong = true;
  // Must come before ForgetItem: once the item has left newItemList, ReturnToStore would find
  // nothing and the count would be lost.
  ReturnToStore();
  if (belongFloor) belongFloor->ForgetItem(*this);
  ClearQuad();
  Destroy(GetNode());
}

void DollObjectItem::OnDestroy() {
  ClearQuad();
  DeleteFourLine();
}

// --- facing ----------------------------------------------------------------------------------------------------

GridDir DollObjectItem::GetCurrDir() {
  Quat rot = node().rotation();
  // For this category the facing is read from the child that bears the item's own name, if there
  // is one, and not from the item node.
  if (Category() == DollHouseItem::PEVRA)
    if (Node* model = node().Find(node().name)) rot = model->rotation();
  const float yaw = Yaw(rot);
  // Four quarter turns can leave the yaw just under 360: that is still the front.
  if (yaw <= 5 || yaw >= 355) return GridDir::FRONT;
  if (yaw >= 85 && yaw <= 95) return GridDir::LEFT;
  if (yaw >= 175 && yaw <= 185) return GridDir::BEHIND;
  // Everything outside the three bands ends up here: 270, which DirToQuat writes as -90, but also
  // a slanted yaw such as 45.
  return GridDir::RIGHT;
}

Quat DollObjectItem::DirToQuat(GridDir dir) {
  switch (dir) {
    case GridDir::FRONT:
      return Quat::Euler({0, 0, 0});
    case GridDir::RIGHT:
      return Quat::Euler({0, -90, 0});
    case GridDir::BEHIND:
      return Quat::Euler({0, 180, 0});
    case GridDir::LEFT:
      return Quat::Euler({0, 90, 0});
    default:
      return {};
  }
}

void DollObjectItem::GetDirToQuat(GridDir dir, Node& go) {
  if (dir == GridDir::NONE) return;
  go.SetRotation(DirToQuat(dir));
}

// --- spans, the saved corner, the rotate test, rooms ------------------------------------------------------------

void DollObjectItem::CheckOverGridCount(const DollObjectItem& item, Vec2& vecX, Vec2& vecY) {
  // The start values are replaced by the first cell found. With no point on the grid the spans
  // come back as 50 to 0, minimum above maximum.
  float minX = 50, maxX = 0, minY = 50, maxY = 0;
  if (DollGrid* g = Grid())
    for (const Ref<Node>& p : item.grids) {
      Vec3 cell;
      if (!p || !g->GetGridPos(p->position(), cell)) continue;
      const DollSubGrid* s = g->CellAt(cell);
      if (!s) continue;
      minX = std::min(minX, static_cast<float>(s->x));
      maxX = std::max(maxX, static_cast<float>(s->x));
      minY = std::min(minY, static_cast<float>(s->y));
      maxY = std::max(maxY, static_cast<float>(s->y));
    }
  vecX = {minX, maxX};
  vecY = {minY, maxY};
}

// Shifts the node when the cells it covers differ from the size in its definition. With minX 5, a
// covered span of 2 and a width of 3, the wanted column is 5 - 1 = 4.
void DollObjectItem::SearchOptimumGrid(const DollObjectItem& item, Node& tmpTransForm) {
  const auto def = HouseItems::GetHouseItemById(NameId(tmpTransForm));
  Vec2 vx, vy;
  CheckOverGridCount(item, vx, vy);
  DollGrid* g = Grid();
  if (def && g) {
    const int32_t minX = static_cast<int32_t>(vx.x), minY = static_cast<int32_t>(vy.x);
    const int32_t spanX = static_cast<int32_t>(vx.y) - minX + 1, spanY = static_cast<int32_t>(vy.y) - minY + 1;
    bool search = true;
    int32_t wantX = minX, wantY = minY;
    if (spanX != def->width) {
      // At column 1 or below there is no room to the left, so the column stays.
      wantX = minX > 1 ? minX - (def->width - spanX) : minX;
      wantY = def->length == spanY ? minY : minY - (def->length - spanY);
    } else if (spanY == def->length) {
      search = false;
    } else {
      // Only the length differs here. For length 3 and span 2, row 6 becomes 5, but row 1 becomes
      // 2, away from the edge.
      wantY = minY == 1 ? minY + (def->length - spanY) : minY - (def->length - spanY);
    }
    // If the wanted cell does not exist, the node stays where it is; the refresh below runs either
    // way.
    if (search)
      if (const auto* cell = g->FindCell(wantX, wantY)) tmpTransForm.SetPosition(g->node().TransformPoint(cell->first));
  }
  if (belongFloor && belongFloor->currSelect) belongFloor->currSelect->UpdateGridColor();
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->UpdataControlPosition();
}

Vec3 DollObjectItem::GetModelMinPosToSave() {
  Node& n = node();
  bool first = true;
  Vec3 best;
  float minZ = 0;
  for (const Ref<Node>& p : grids) {
    if (!p) continue;
    // Measured in the item's own space, so the same corner of the model, largest x and smallest z,
    // is chosen whichever way it faces.
    const Vec3 local = p.get() == &n ? Vec3::Zero() : n.InverseTransformPoint(p->position());
    if (first) {
      best = local;
      minZ = local.z;
      first = false;
      continue;
    }
    if (local.x > best.x) {
      best.x = local.x;
      best.y = local.y;
    }
    if (local.z < minZ) minZ = local.z;
  }
  return n.TransformPoint({best.x, best.y, minZ});
}

void DollObjectItem::JudegeFurnitureIsRotate() {
  if (!pivotPoints) return;
  DollGrid* g = Grid();
  if (!g) return;
  Node& n = node();
  const Vec3 pivot = pivotPoints->position();
  // The turn is only a trial: the grid checks the points in their turned positions, and the
  // opposite turn about the same pivot restores the item before anything else reads it.
  n.RotateAround(pivot, Vec3::Up(), 90);
  const bool fits = g->Check(*this);
  n.RotateAround(pivot, Vec3::Up(), -90);
  HouseEditorLink* e = HouseEditorLink::Current();
  AddControlToItem* controls = e ? e->GetCurItemControl() : nullptr;
  if (!controls) return;
  // The rotate control takes "disabled" as its argument.
  controls->SetEnabledRotateButton(!fits);
  // Under a parent whose name does not begin with "Doll", rotation is disabled even if the turn
  // would fit.
  if (n.parent() && n.parent()->name.rfind("Doll", 0) != 0) controls->SetEnabledRotateButton(true);
}

bool DollObjectItem::IsPalceSingleRoom() {
  // At address 1 the room test always passes, as it does when there is no grid. Elsewhere each
  // point is compared with the one before it, and the first change of room number fails the item.
  if (HouseLinks::AddressId() == 1) return true;
  DollGrid* g = Grid();
  if (!g) return true;
  bool seen = false;
  int32_t room = 0;
  for (const Ref<Node>& p : grids) {
    if (!p) continue;
    Vec3 cell;
    const int32_t here = g->GetRoomNumByPos(p->position(), cell);
    if (seen && here != room) return false;
    room = here;
    seen = true;
  }
  return true;
}
