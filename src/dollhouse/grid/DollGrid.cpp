/*
 * Turns scene points into cells of the house lattice and keeps track of which item holds which
 * cell. Init builds the floor and wall maps from positions made by CellPos; later lookups snap a
 * point, rebuild the position with the same formula and find it by exact key, so the cell size and
 * the node's local height must stay as they were at Init. Items mark and free cells by walking
 * their footprint points. Each SingleHouseGrid repeats the scheme in its own space and hands its
 * map to the floor grid, whose room lookups need both halves.
 */
#include "dollhouse/grid/DollGrid.h"

#include <cmath>
#include <cstring>

#include "core/Log.h"
#include "dollhouse/items/CarpetItem.h"
#include "dollhouse/items/DollObjectItem.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "dollhouse/items/WallItem.h"

namespace {

// Cell coordinates along a wall start at 0, so -1 matches none and a wall built with this pair
// gets no mark.
constexpr std::pair<float, float> kNoDoor{-1, -1};

// The door and window table of addresses 2 and 3, entries 0 to 5.
constexpr std::array<std::pair<float, float>, 6> kDoors2 = {{{30, 1}, {30, 21}, {30, 1}, {30, 20}, {-1, -1}, {1, 20}}};
constexpr std::array<std::pair<float, float>, 6> kDoors3 = {
    {{43, 44}, {29, 30}, {28, 29}, {43, 42}, {24, 25}, {24, 25}}};

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The value must fit an int, which is
// why the snapping code bounds it before calling.
int NearestEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Equal keys must hash alike, and the two zeros compare equal although their bit patterns differ,
// so they are merged before the bits are read.
uint32_t Bits(float f) {
  f += 0.0f;  // -0 becomes 0
  uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// Both ends are included; when `to` is below `from` the list is empty, so a grid one column wide
// simply gets no front or behind cells.
std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> out;
  for (int32_t i = from; i <= to; ++i) out.push_back(i);
  return out;
}

// Scene positions of an item's footprint points that are still there.
template <class F>
bool EachPoint(const DollObjectItem& item, F&& f) {
  // Points whose node is gone are skipped. A callback that returns false stops the walk, so the
  // marking callbacks return true even for a point they pass over.
  for (const Ref<Node>& p : item.grids)
    if (Node* n = p.get())
      if (!f(n->position())) return false;
  return true;
}

}  // namespace

// Multiplying between the parts makes their order count; a plain XOR would give the cells (2, 5)
// and (5, 2) of a square lattice the same hash.
size_t GridKeyHash::operator()(const Vec3& p) const {
  size_t h = Bits(p.x);
  h = h * 1000003u ^ Bits(p.y);
  h = h * 1000003u ^ Bits(p.z);
  return h;
}

// --- building --------------------------------------------------------------------------------------------------

float DollGrid::LocalHeight() const { return nodePtr() ? node().localPosition().y : 0.f; }

// Keys are compared as exact floats, so a position has to come from this one multiplication.
// Adding up `w` step by step could end a rounding error away and miss the cell.
Vec3 DollGrid::CellPos(int32_t a, int32_t b) const {
  return {w * static_cast<float>(a), LocalHeight(), h * static_cast<float>(b)};
}

// A second call starts over with new cells, so the marks of placed items are lost and must be set
// again. The room maps are left alone, which lets a room grid fill its map before or after this
// runs.
void DollGrid::Init() {
  addressId = HouseLinks::AddressId();
  if (addressId < 1 || addressId > 3) GLog::LogWarning("doll house grid for unknown address ", addressId);
  // Places inside a room for GetSweepPosByRoomId, picked by index. The first number is the cell's
  // y, the second its x.
  tmpPosList = {{5, 5}, {30, 25}, {20, 2}, {40, 27}};

  gridList.clear();
  // The constructor mirrors the column: with c = 30, column 0 gets x = 30 and column 29 gets x =
  // 1, while row 0 gets y = 1. Cells go in column by column, the order FindCell walks.
  for (int32_t a = 0; a < c; ++a)
    for (int32_t b = 0; b < r; ++b) gridList.Set(CellPos(a, b), MakePtr<DollSubGrid>(a + 1, b + 1, c));

  frontWallList.clear();
  behindWallList.clear();
  rightWallList.clear();
  leftWallList.clear();
  leftCorrdinate.clear();
  auto cells = [&](const std::vector<int32_t>& along, bool columns, int32_t fixed) {
    std::vector<Vec3> out;
    for (int32_t i : along) out.push_back(columns ? CellPos(i, fixed) : CellPos(fixed, i));
    return out;
  };
  // Column 0 is left out because its cells belong to the right wall, which takes every row. The
  // corners at column c - 1 end up in the left wall as well as in the front or behind wall;
  // WallSideOf's test order decides which one answers.
  const auto columns = Range(1, c - 1);
  MakeWall(frontWallList, cells(columns, true, r - 1), columns, Front_1);
  MakeWall(behindWallList, cells(columns, true, 0), columns, Behind_1);
  const auto allRows = Range(0, r - 1);
  MakeWall(rightWallList, cells(allRows, false, 0), allRows, Right_1);
  // Entry 5 of the address 2 table marks rows 1 and 20 of this wall. Row 20 is freed again here,
  // so row 1 alone keeps its mark; the left wall below reads the same entry and is not changed.
  // This has to follow MakeWall, which creates the cells.
  if (addressId == 2)
    for (int32_t b : {19, 20})
      if (Ptr<WallSubGrid>* cell = rightWallList.Find(CellPos(0, b))) (*cell)->wallValue = 0;
  const auto rows = Range(1, r - 1);
  const auto left = cells(rows, false, c - 1);
  MakeWall(leftWallList, left, rows, Left_1);
  // The inner walls append to this list, so the outer wall must be assigned before they are made;
  // done later, it would wipe their cells.
  leftCorrdinate = left;

  if (addressId == 2) InitDollHouse2Corrdinate();
  if (addressId == 3) InitDollHouse3Corrdinate();

  // Rooms named in the scene are found once the scene stands; room grids also announce themselves.
  for (size_t i = 0; i < roomNames_.size(); ++i)
    if (!RommGrid[i] && !roomNames_[i].empty() && nodePtr())
      if (Node* room = node().root().FindDeep(roomNames_[i])) RommGrid[i] = room;
}

// `along` gives the running coordinate of each cell and must match `cells` in length and order.
// The two numbers of a table entry are such coordinates: entry 0 of address 3 is 43 and 44, so the
// front cells in columns 43 and 44 become door or window cells. A negative entry stands for a wall
// without marks.
void DollGrid::MakeWall(WallMap& wall, const std::vector<Vec3>& cells, const std::vector<int32_t>& along,
                        int32_t entry) {
  const auto door = entry < 0 ? kNoDoor : GetPlaceHoliderCoorDinate(entry);
  for (size_t k = 0; k < cells.size(); ++k) {
    auto cell = MakePtr<WallSubGrid>();
    const float i = static_cast<float>(along[k]);
    if (i == door.first || i == door.second) cell->wallValue = WallSubGrid::kDoorOrWindow;
    wall.Set(cells[k], cell);
  }
}

// Adds the walls between rooms, each as two neighbouring lines of cells, one per face: rows 19 and
// 20 from column 29 on, and columns 29 and 30 over rows 1 to 39. The indices are fixed for this
// house and expect at least 60 columns and 40 rows; a cell beyond the lattice could not be reached
// through the bounded snap.
void DollGrid::InitDollHouse2Corrdinate() {
  auto columnCells = [&](int32_t from, int32_t to, int32_t row) {
    std::vector<Vec3> out;
    for (int32_t a = from; a <= to; ++a) out.push_back(CellPos(a, row));
    return out;
  };
  auto rowCells = [&](int32_t from, int32_t to, int32_t column) {
    std::vector<Vec3> out;
    for (int32_t b = from; b <= to; ++b) out.push_back(CellPos(column, b));
    return out;
  };
  MakeWall(frontWallList, columnCells(29, 59, 19), Range(29, 59), Front_2);
  MakeWall(behindWallList, columnCells(29, 59, 20), Range(29, 59), Behind_2);
  const auto left = rowCells(1, 39, 29);
  MakeWall(leftWallList, left, Range(1, 39), -1);
  leftCorrdinate.insert(leftCorrdinate.end(), left.begin(), left.end());
  MakeWall(rightWallList, rowCells(1, 39, 30), Range(1, 39), -1);
}

// Rows 24 and 25 are the two faces of a wall across the full width. The rooms on either side of it
// are divided at different columns: 28 and 29 for rows 1 to 23, 42 and 43 for rows 26 to 48. These
// dividing walls pass entry -1 and so carry no doors.
void DollGrid::InitDollHouse3Corrdinate() {
  auto columnCells = [&](int32_t row) {
    std::vector<Vec3> out;
    for (int32_t a = 1; a <= c - 1; ++a) out.push_back(CellPos(a, row));
    return out;
  };
  auto rowCells = [&](int32_t from, int32_t to, int32_t column) {
    std::vector<Vec3> out;
    for (int32_t b = from; b <= to; ++b) out.push_back(CellPos(column, b));
    return out;
  };
  MakeWall(frontWallList, columnCells(24), Range(1, c - 1), Front_2);
  MakeWall(behindWallList, columnCells(25), Range(1, c - 1), Behind_2);
  MakeWall(rightWallList, rowCells(1, 23, 29), Range(1, 23), -1);
  MakeWall(rightWallList, rowCells(26, 48, 43), Range(26, 48), -1);
  for (auto [from, to, column] : {std::tuple{1, 23, 28}, std::tuple{26, 48, 42}}) {
    const auto left = rowCells(from, to, column);
    MakeWall(leftWallList, left, Range(from, to), -1);
    leftCorrdinate.insert(leftCorrdinate.end(), left.begin(), left.end());
  }
}

// The table is copied into placeHolderList on first use and read from there afterwards, so
// addressId must be set before the first call. Init does that before it builds a wall.
std::pair<float, float> DollGrid::GetPlaceHoliderCoorDinate(int32_t index) {
  if (index < 0 || index > 5) return kNoDoor;
  if (addressId == 2 || addressId == 3) {
    if (placeHolderList.empty()) {
      const auto& table = addressId == 2 ? kDoors2 : kDoors3;
      placeHolderList.assign(table.begin(), table.end());
    }
    return placeHolderList.at(static_cast<size_t>(index));
  }
  // Address 1 has no doors or windows in its walls, and an unknown address no table.
  return kNoDoor;
}

// --- snapping --------------------------------------------------------------------------------------------------

bool DollGrid::Snap(Vec3 pos, int32_t& a, int32_t& b) const {
  // Written as !(w > 0) so that a NaN cell size fails too, along with zero and negative ones.
  if (!nodePtr() || !(w > 0) || !(h > 0)) return false;
  const Vec3 local = node().InverseTransformPoint(pos);
  const float fa = local.x / w, fb = local.z / h;
  // Converting a float that does not fit an int is undefined behaviour, so infinite, NaN and very
  // distant values are turned away before the rounding.
  if (!std::isfinite(fa) || !std::isfinite(fb) || std::fabs(fa) > 1e6f || std::fabs(fb) > 1e6f) return false;
  a = NearestEven(fa);
  b = NearestEven(fb);
  return true;
}

// With w = 0.5, local x = 1.3 is 2.6 cells, which snaps to column 3 and gives the key x = 1.5.
// Points up to half a cell outside still count: x = -0.2 snaps to column 0, x = -0.3 to column -1
// and fails.
bool DollGrid::GetGridPos(Vec3 pos, Vec3& gridPos) const {
  int32_t a = 0, b = 0;
  gridPos = Vec3::Zero();
  if (!Snap(pos, a, b) || a < 0 || b < 0 || a >= c || b >= r) return false;
  gridPos = CellPos(a, b);
  return true;
}

// The result may lie outside the lattice and then has no cell. The zero position also stands for a
// failed snap, and it can equal cell (0, 0), so use the bool version where the difference matters.
Vec3 DollGrid::GetGridPos(Vec3 pos) const {
  int32_t a = 0, b = 0;
  if (!Snap(pos, a, b)) return Vec3::Zero();
  return CellPos(a, b);
}

// Off the grid, gridPos becomes the scene position of the grid's own origin, not scene zero, so
// test the result before using it.
bool DollGrid::GetGridWordPos(Vec3 pos, Vec3& gridPos) const {
  Vec3 local;
  const bool on = GetGridPos(pos, local);
  gridPos = nodePtr() ? node().TransformPoint(local) : local;
  return on;
}

Vec3 DollGrid::GetGridWordPos(Vec3 pos) const {
  const Vec3 local = GetGridPos(pos);
  return nodePtr() ? node().TransformPoint(local) : local;
}

bool DollGrid::CheckGridPos(Vec3 pos) const {
  Vec3 unused;
  return GetGridPos(pos, unused);
}

bool DollGrid::Check(const DollObjectItem& item) const {
  return EachPoint(item, [&](Vec3 p) { return CheckGridPos(p); });
}

bool DollGrid::CheckBounds(const DollObjectItem& item) const { return !Check(item); }

// Needs a position made by GetGridPos; a raw or scene position will not match a key.
DollSubGrid* DollGrid::CellAt(Vec3 gridPos) const {
  const Ptr<DollSubGrid>* cell = gridList.Find(gridPos);
  return cell ? cell->get() : nullptr;
}

// The map is keyed by position, so this walks it from the start. `x` is the mirrored coordinate, c
// minus the column, and the returned entry lives in gridList, so it must not be kept across a new
// Init.
const CellMap::value_type* DollGrid::FindCell(int32_t x, int32_t y) const {
  for (const auto& entry : gridList)
    if (entry.second->x == x && entry.second->y == y) return &entry;
  return nullptr;
}

// --- marking ---------------------------------------------------------------------------------------------------

void DollGrid::SetValue(FitmentItem& item, int32_t v) {
  // Points off the grid are skipped while the others are still marked, so a caller that wants the
  // whole item placed or nothing has to ask Check first. Free an item before moving it: the cells
  // are found from where its points are now, not from where they were at marking.
  EachPoint(item, [&](Vec3 p) {
    Vec3 g;
    if (!GetGridPos(p, g)) return true;
    DollSubGrid* cell = CellAt(g);
    if (!cell) return true;
    // Marking takes the cell over even if another item holds it; the last one marked is the
    // holder.
    if (v != 0) {
      cell->fitemtValue = v;
      cell->fi = &item;
    } else if (!cell->fi || cell->fi == &item) {
      // Another item's cells stay held: a seated doll or an item that overlapped on load frees only its own.
      cell->fitemtValue = 0;
      cell->fi = nullptr;
    }
    return true;
  });
}

// Carpets may overlap, so a cell keeps a list of them. Two footprint points can snap to one cell,
// and the name test then keeps the carpet in the list once, so that one removal is enough.
void DollGrid::SetCarptetValue(CarpetItem& item, int32_t v) {
  const std::string& name = item.node().name;
  EachPoint(item, [&](Vec3 p) {
    Vec3 g;
    if (!GetGridPos(p, g)) return true;
    DollSubGrid* cell = CellAt(g);
    if (!cell) return true;
    if (v != 0) {
      if (!cell->cFi) cell->cFi.emplace();
      bool present = false;
      for (const Ref<CarpetItem>& other : *cell->cFi)
        if (other && other->node().name == name) present = true;
      if (!present) cell->cFi->push_back(&item);
    } else if (cell->cFi) {
      auto& list = *cell->cFi;
      std::erase_if(list, [](const Ref<CarpetItem>& c) { return !c; });  // carpets already destroyed
      // The names are read without a null test, which holds because the destroyed carpets were
      // erased just above. Erasing invalidates the iterator, so the loop must stop there.
      for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->node().name == name) {
          list.erase(it);
          break;
        }
    }
    return true;
  });
}

// The order matters in the corners: cell (c - 1, 0) is in the behind and the left wall and answers
// BEHIND, while (c - 1, r - 1) is in the left and the front wall and answers LEFT.
GridDir DollGrid::WallSideOf(Vec3 gridPos) const {
  if (behindWallList.Contains(gridPos)) return GridDir::BEHIND;
  if (rightWallList.Contains(gridPos)) return GridDir::RIGHT;
  if (leftWallList.Contains(gridPos)) return GridDir::LEFT;
  if (frontWallList.Contains(gridPos)) return GridDir::FRONT;
  return GridDir::NONE;
}

// Goes by the item's own position and ignores its footprint points; CheckWall adds the test of
// those.
GridDir DollGrid::AutoChangeDir(const DollObjectItem& wi) const {
  Vec3 g;
  if (!wi.nodePtr() || !GetGridPos(wi.node().position(), g)) return GridDir::NONE;
  return WallSideOf(g);
}

bool DollGrid::CheckWall(const DollObjectItem& wi, GridDir& dir) const {
  dir = AutoChangeDir(wi);
  return dir != GridDir::NONE && Check(wi);
}

// Freeing runs the same wall test as marking, so an item has to be freed while it still stands
// where it was marked. If one footprint point is off the grid, nothing changes at all.
void DollGrid::SetWallValue(WallItem& wi, int32_t v) {
  GridDir dir = GridDir::NONE;
  if (!CheckWall(wi, dir)) return;
  WallMap* wall = GetWallList(dir);
  if (!wall) return;
  EachPoint(wi, [&](Vec3 p) {
    Vec3 g;
    if (!GetGridPos(p, g)) return true;
    Ptr<WallSubGrid>* cell = wall->Find(g);
    if (!cell) return true;
    WallSubGrid& s = **cell;
    // Because of this test `v` must not be 10: a cell marked with that value could not be freed
    // again short of a new Init.
    if (s.wallValue == WallSubGrid::kDoorOrWindow) return true;
    if (v != 0) {
      s.wallValue = v;
      s.wi = &wi;
    } else if (!s.wi || s.wi == &wi) {
      s.wallValue = 0;
      s.wi = nullptr;
    }
    return true;
  });
}

WallMap* DollGrid::GetWallList(GridDir dir) {
  switch (dir) {
    case GridDir::FRONT:
      return &frontWallList;
    case GridDir::RIGHT:
      return &rightWallList;
    case GridDir::BEHIND:
      return &behindWallList;
    case GridDir::LEFT:
      return &leftWallList;
    default:
      return nullptr;
  }
}

// --- rooms -----------------------------------------------------------------------------------------------------

SingleHouseGrid* DollGrid::RoomGrid(int32_t room) const {
  if (room < 1 || room > 4) return nullptr;
  Node* n = RommGrid[static_cast<size_t>(room - 1)].get();
  return n ? n->GetComponent<SingleHouseGrid>() : nullptr;
}

// The point must be on the house floor as well as in a room. Rooms are tried from 1 up and the
// first hit wins, which settles points near a border, where snapping lets a room reach half a cell
// past its edge.
int32_t DollGrid::GetRoomNumByPos(Vec3 pos, Vec3& subHousePos) const {
  subHousePos = Vec3::Zero();
  if (!CheckGridPos(pos)) return -1;
  for (int32_t room = 1; room <= 4; ++room) {
    SingleHouseGrid* grid = RoomGrid(room);
    Vec3 cell;
    if (grid && grid->GetGridPos(pos, cell)) {
      subHousePos = cell;
      return room;
    }
  }
  return -1;
}

// The third part carries the room number, -1 for none. In room 2 with c = 30, a point over column
// 4, row 6 gives (26, 7, 2).
Vec3 DollGrid::GetGridXAndY(Vec3 pos) const {
  Vec3 cell;
  const int32_t room = GetRoomNumByPos(pos, cell);
  if (room < 1 || room > 4) return {0, 0, static_cast<float>(room)};
  const Ptr<DollSubGrid>* sub = RommGridList[static_cast<size_t>(room - 1)].Find(cell);
  if (!sub) return {0, 0, static_cast<float>(room)};
  return {static_cast<float>((*sub)->x), static_cast<float>((*sub)->y), static_cast<float>(room)};
}

// Returns the object that carries the room's grid, not an item placed in it.
Ref<Node> DollGrid::GetGridObjectByPos(Vec3 pos) const {
  Vec3 cell;
  const int32_t room = GetRoomNumByPos(pos, cell);
  if (room < 1) return nullptr;
  return RommGrid[static_cast<size_t>(room - 1)];
}

// Index 1 is the pair (30, 25), so it looks for x = 25, y = 30; in a room with c = 40 that is
// column 15, row 29. The cell's key is in room space, so it goes through the scene into house
// space and is snapped to the house lattice, without a bounds test.
Vec3 DollGrid::GetSweepPosByRoomId(int32_t id, int32_t index) const {
  SingleHouseGrid* grid = RoomGrid(id);
  if (!grid || index < 0 || static_cast<size_t>(index) >= tmpPosList.size()) return Vec3::Zero();
  const auto [p, q] = tmpPosList[static_cast<size_t>(index)];
  const int32_t wantX = static_cast<int32_t>(q), wantY = static_cast<int32_t>(p);
  for (const auto& [key, cell] : RommGridList[static_cast<size_t>(id - 1)]) {
    if (cell->x != wantX || cell->y != wantY) continue;
    const Vec3 world = grid->node().TransformPoint(key);
    const Vec3 local = node().InverseTransformPoint(world);
    if (!(w > 0) || !(h > 0)) return Vec3::Zero();
    return CellPos(NearestEven(local.x / w), NearestEven(local.z / h));
  }
  return Vec3::Zero();
}

// --- scene attributes ------------------------------------------------------------------------------------------

void DollGrid::ReadAttributes(const Attributes& attrs) {
  // Init builds the lattice from these numbers, so they have to be read before it runs.
  c = attrs.Int("c", c);
  r = attrs.Int("r", r);
  w = attrs.Float("w", w);
  h = attrs.Float("h", h);
  // The attributes count rooms from 1, room1 to room4, while the array counts from 0.
  for (size_t i = 0; i < roomNames_.size(); ++i) roomNames_[i] = attrs.Get("room" + std::to_string(i + 1));
}

// --- a room's grid ---------------------------------------------------------------------------------------------

void SingleHouseGrid::Init() {
  // A grid handed to the constructor wins; otherwise the named object is searched, and without a
  // name the first DollGrid found in the scene. With no grid or a houseId outside 1 to 4 nothing
  // is registered, and the floor grid treats the room as missing.
  if (!grid && nodePtr()) {
    Node* n = gridName_.empty() ? nullptr : node().root().FindDeep(gridName_);
    grid = n ? n->GetComponent<DollGrid>() : node().root().GetComponentInChildren<DollGrid>(true);
  }
  if (houseId < 1 || houseId > 4 || !grid) return;
  CellMap map;
  const float y = node().localPosition().y;
  for (int32_t a = 0; a < c; ++a)
    for (int32_t b = 0; b < r; ++b)
      map.Set({w * static_cast<float>(a), y, h * static_cast<float>(b)}, MakePtr<DollSubGrid>(a + 1, b + 1, c));
  const size_t i = static_cast<size_t>(houseId - 1);
  grid->RommGridList[i] = std::move(map);
  // DollGrid::Init may have filled this slot by name already. Both sides leave a filled slot
  // alone, so it does not matter which of them wakes first.
  if (!grid->RommGrid[i]) grid->RommGrid[i] = GetNode();
}

// The position must be computed exactly as in Init above, from the room's own height and cell
// size, or the floor grid would not find it in the map of this room.
bool SingleHouseGrid::GetGridPos(Vec3 pos, Vec3& gridPos) const {
  gridPos = Vec3::Zero();
  if (!nodePtr() || !(w > 0) || !(h > 0)) return false;
  const Vec3 local = node().InverseTransformPoint(pos);
  const float fa = local.x / w, fb = local.z / h;
  if (!std::isfinite(fa) || !std::isfinite(fb) || std::fabs(fa) > 1e6f || std::fabs(fb) > 1e6f) return false;
  const int32_t a = NearestEven(fa), b = NearestEven(fb);
  if (a < 0 || b < 0 || a >= c || b >= r) return false;
  gridPos = {w * static_cast<float>(a), node().localPosition().y, h * static_cast<float>(b)};
  return true;
}

void SingleHouseGrid::ReadAttributes(const Attributes& attrs) {
  c = attrs.Int("c", c);
  r = attrs.Int("r", r);
  w = attrs.Float("w", w);
  h = attrs.Float("h", h);
  houseId = attrs.Int("houseId", houseId);
  gridName_ = attrs.Get("grid");
}
