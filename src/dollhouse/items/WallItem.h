// Hanging items (pictures, clocks) on the house walls: they snap to the wall cells along the border of the grid
// and along the inner walls, turn to face into the room, and may stay only where every footprint point lies on the
// grid in one room and none of their wall cells is a door, a window or another item's.
#pragma once
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/DollObjectItem.h"

class WallItem : public DollObjectItem, public VectorPosAdvisor {
 public:
  WallItem() = default;
  WallItem(const WallItem&) = default;

  static constexpr float kDragDelay = 0.01f;

  bool isClick = false;
  Vec3 offsetPos;
  Vec3 hitPos;
  int32_t wallIndex = -1;  // 0 front, 1 behind, 2 right, 3 left; -1 on no wall
  bool isPutDown = false;  // the last test found the place valid

  Ptr<DollHouseItem> GetHouseItem() override;
  void FindAllPoint() override;
  void Init(bool isInit) override;
  void UnInit() override;
  void MoveToNewPos(Vec3 pos) override;
  void UpdateGridColor() override;
  GridDir GetCurrDir() override;
  void JudegeFurnitureIsRotate() override {}
  bool GetGridPosByPos(Vec3 pos, Vec3& outPos) override;

  GridDir AutoRotate();
  static int32_t GetAngelByDir(int32_t dir);
  static int32_t GetWalIndexByWallIndex(int32_t dir);
  void DelayCallMoveToNewPosMethod();

  // The candidate wall cells for a floor cell, as (x, 0, y) in whole-grid coordinates.
  std::vector<Vec3> GetWallBound(const DollSubGrid& s) const;
  bool CheckClickPosForItem(Vec3 candidate, Vec3& outPos);
  bool CheckWallItemIsInGrid(int32_t time, Vec3 candidate, Vec3& outPos);
  bool CheckWallGrid(Vec3 p, GridDir& dir);
  // The angle of the wall under the item's position, with its side.
  float GetWallItemGrid(GridDir& dir) const;
  Vec3 GetCenter() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  // The scene position of the grid cell with whole-grid coordinates (x, y), or false.
  bool CandidateCell(Vec3 candidate, Vec3& scenePos) const;
};
