// The floor plan of a doll house: a lattice of floor cells over the house floor, the wall cells of each side (the
// outer walls and, in the larger houses, the walls between rooms) with their doors and windows, and one cell map per
// room. Every placement rule of the placed items is decided against it.
//
// Positions are in the grid's own space: column `a` along local x, row `b` along local z; the cell at (a, b) sits
// at (w·a, Y, h·b) with Y the grid object's own local height. Maps are keyed by exactly these positions, so a
// position one operation returns finds its cell in another. Snapping takes the nearest integer, halves to even.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dollhouse/grid/GridDir.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class CarpetItem;
class DollObjectItem;
class FitmentItem;
class SingleHouseGrid;
class WallItem;

// A cell position as a map key; -0 and 0 are one key.
struct GridKeyHash {
  size_t operator()(const Vec3& p) const;
};

// One floor cell.
class DollSubGrid {
 public:
  DollSubGrid() = default;
  // Counts `x` from the far column: widthCnt - x + 1; the grids pass (column + 1, row + 1, c).
  DollSubGrid(int32_t x_, int32_t y_, int32_t widthCnt) : x(widthCnt - x_ + 1), y(y_) {}

  int32_t fitemtValue = 0;  // 0 free; 1 held by a furniture item
  Ref<FitmentItem> fi;      // the furniture item that holds it
  int32_t x = 0;            // c minus its column
  int32_t y = 0;            // its row plus 1
  // The carpets that cover the cell; absent until the first one does.
  std::optional<std::vector<Ref<CarpetItem>>> cFi;
};

// One wall cell.
class WallSubGrid {
 public:
  static constexpr int32_t kDoorOrWindow = 10;
  WallSubGrid() = default;
  explicit WallSubGrid(int32_t i_) : i(i_) {}

  int32_t wallValue = 0;  // 0 free; 10 a door or a window; 1 held by a wall item
  Ref<WallItem> wi;
  int32_t i = 0;
};

using CellMap = OrderedMap<Vec3, Ptr<DollSubGrid>, GridKeyHash>;
using WallMap = OrderedMap<Vec3, Ptr<WallSubGrid>, GridKeyHash>;

// Snaps a point to the place where an item would stand: the floor grid answers with its floor cell, a wall item
// with its wall cell.
class VectorPosAdvisor {
 public:
  virtual ~VectorPosAdvisor() = default;
  virtual bool GetGridPosByPos(Vec3 pos, Vec3& gridPos) = 0;
};

class DollGrid : public TemplateComponent, public VectorPosAdvisor {
 public:
  // The entries of the door and window table. Right_1 and Left_1 are one entry.
  enum WallAllDirec : int32_t { Front_1 = 0, Front_2 = 1, Behind_1 = 2, Behind_2 = 3, Right_1 = 5, Left_1 = 5 };

  DollGrid() = default;
  DollGrid(int32_t c_, int32_t r_, float w_, float h_) : c(c_), r(r_), w(w_), h(h_) {}
  DollGrid(const DollGrid&) = default;

  int32_t c = 0;
  int32_t r = 0;
  float w = 0;
  float h = 0;
  CellMap gridList;
  WallMap frontWallList;
  WallMap behindWallList;
  WallMap leftWallList;
  WallMap rightWallList;
  std::vector<std::pair<float, float>> placeHolderList;
  std::vector<Vec3> leftCorrdinate;     // the left wall cells in the order they were made, outer wall first
  std::array<CellMap, 4> RommGridList;  // rooms 1 to 4, in each room grid's own space
  std::array<Ref<Node>, 4> RommGrid;    // the objects carrying the room grids; absent for missing rooms

  // Builds the lattice, the walls and the door and window marks for the shown house's address.
  void Init();
  int32_t address() const { return addressId; }

  std::pair<float, float> GetPlaceHoliderCoorDinate(int32_t index);
  // Snaps a scene point to the floor cell under it; false with the zero position off the grid.
  bool GetGridPos(Vec3 pos, Vec3& gridPos) const;
  // The same without the bounds test.
  Vec3 GetGridPos(Vec3 pos) const;
  // Both snaps, the result turned back into scene coordinates.
  bool GetGridWordPos(Vec3 pos, Vec3& gridPos) const;
  Vec3 GetGridWordPos(Vec3 pos) const;
  bool GetGridPosByPos(Vec3 pos, Vec3& gridPos) override { return GetGridPos(pos, gridPos); }
  bool CheckGridPos(Vec3 pos) const;
  // Every footprint point on the grid (an item without points passes).
  bool Check(const DollObjectItem& item) const;
  // Some footprint point off the grid.
  bool CheckBounds(const DollObjectItem& item) const;
  // Marks (v != 0) or frees (v == 0) the floor cells under the item; freeing leaves cells that another item holds.
  void SetValue(FitmentItem& item, int32_t v);
  // Adds (v != 0) or removes (v == 0) the carpet in the cells under it; carpets are told apart by name.
  void SetCarptetValue(CarpetItem& item, int32_t v);
  // Marks or frees the wall cells under a wall item; doors, windows and other items' cells stay as they are.
  void SetWallValue(WallItem& wi, int32_t v);
  // The wall side of the item's own position, and whether its whole footprint lies on the grid.
  bool CheckWall(const DollObjectItem& wi, GridDir& dir) const;
  GridDir AutoChangeDir(const DollObjectItem& wi) const;
  // The wall side holding a snapped grid position, tested behind, right, left, front; NONE when none does.
  GridDir WallSideOf(Vec3 gridPos) const;
  WallMap* GetWallList(GridDir dir);
  const WallMap* GetWallList(GridDir dir) const { return const_cast<DollGrid*>(this)->GetWallList(dir); }
  // The room (1 to 4) of a point with the snapped cell in that room's space; -1 and zero when none.
  int32_t GetRoomNumByPos(Vec3 pos, Vec3& subHousePos) const;
  // (x, y, room) of the room cell under a point; (0, 0, room) outside every room.
  Vec3 GetGridXAndY(Vec3 pos) const;
  Ref<Node> GetGridObjectByPos(Vec3 pos) const;
  Vec3 GetSweepPosByRoomId(int32_t id, int32_t index) const;

  // The cell at a snapped position, or null.
  DollSubGrid* CellAt(Vec3 gridPos) const;
  // The first cell (in map order) with these coordinates, and its position.
  const CellMap::value_type* FindCell(int32_t x, int32_t y) const;
  // The grid position of column a, row b.
  Vec3 CellPos(int32_t a, int32_t b) const;
  float LocalHeight() const;
  SingleHouseGrid* RoomGrid(int32_t room) const;

  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Awake() override { Init(); }

 private:
  void MakeWall(WallMap& wall, const std::vector<Vec3>& cells, const std::vector<int32_t>& along, int32_t entry);
  void InitDollHouse2Corrdinate();
  void InitDollHouse3Corrdinate();
  bool Snap(Vec3 pos, int32_t& a, int32_t& b) const;

  int32_t addressId = 0;
  std::vector<std::pair<float, float>> tmpPosList;
  std::array<std::string, 4> roomNames_;
};

// One room's grid: its cells start at its own origin. It fills the floor grid's map of its room.
class SingleHouseGrid : public TemplateComponent {
 public:
  SingleHouseGrid() = default;
  SingleHouseGrid(int32_t c_, int32_t r_, float w_, float h_, Ref<DollGrid> grid_, int32_t houseId_)
      : c(c_), r(r_), w(w_), h(h_), grid(std::move(grid_)), houseId(houseId_) {}
  SingleHouseGrid(const SingleHouseGrid&) = default;

  int32_t c = 0;
  int32_t r = 0;
  float w = 0;
  float h = 0;
  Ref<DollGrid> grid;
  int32_t houseId = 3;

  void Init();
  bool GetGridPos(Vec3 pos, Vec3& gridPos) const;

  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Awake() override { Init(); }

 private:
  std::string gridName_;
};
