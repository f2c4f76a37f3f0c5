// Carpets: they lie flat on the floor cells and collide with nothing, so their one rule is that the whole footprint
// lies on the grid within one room. Overlapping carpets stack: each is raised a little above the highest carpet
// of another kind under it.
#pragma once
#include "dollhouse/items/DollObjectItem.h"

class CarpetItem : public DollObjectItem {
 public:
  CarpetItem() = default;
  CarpetItem(const CarpetItem&) = default;

  static constexpr float kStep = 0.041f;
  static constexpr float kDragDelay = 0.01f;

  Vec3 offsetPos;
  Vec3 hitPos;
  bool isPutDown = false;
  int32_t order = 0;
  float yPos = 0;  // the height on bare floor, relative to the floor

  Ptr<DollHouseItem> GetHouseItem() override;
  void FindAllPoint() override;
  void Init(bool isInit) override;
  void UnInit() override;
  void MoveToNewPos(Vec3 pos) override;
  void RotateModel() override;
  void UpdateGridColor() override;

  void SetOrderCurItme(int32_t offsetCnt = 0);
  void DelayCallMoveToNewPosMethod();

 protected:
  void Start() override;
  void LateUpdate() override;
};
