// Furniture and dolls on the house floor. While selected an item snaps to the floor cells and shows green or red
// by the placement rules; a doll over a seat with a free slot sits on it (or lies, on a bed) and small stuff over a
// desk with a free slot stands on it. Deselected, it settles where it is and marks its cells or records itself on
// its holder, goes back where it came from, or, new and never valid, is discarded.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "dollhouse/items/DollObjectItem.h"

// A scene marker component of furniture; pressing it does nothing of its own.
class Fitment : public Component {
 public:
  void OnTouchFitment() {}
};

class FitmentItem : public DollObjectItem {
 public:
  FitmentItem() = default;
  FitmentItem(const FitmentItem&) = default;

  static constexpr float kDeskHeight = 0.64f;
  static constexpr float kPoseFade = 0.5f;
  static constexpr float kDragDelay = 0.01f;

  Ref<Node> lookPoint;
  Ref<Node> shadow;
  bool isPlace = false;   // may stand on another item
  bool isPlaced = false;  // others may stand on it: its definition has slots
  bool placeUp = false;   // over an item that takes it
  Ref<FitmentItem> fiParent;
  bool isPutDown = false;  // the last placement test found the place valid
  int32_t category = 0;
  std::vector<Ref<Node>> slotPosList;
  bool isMoveBonsai = false;

  Ptr<DollHouseItem> GetHouseItem() override;
  void FindAllPoint() override;
  void Init(bool isInit) override;
  void UnInit() override;
  void MoveToNewPos(Vec3 pos) override;
  void RotateModel() override;
  void UpdateGridColor() override;
  void RemoveModel() override;

  void RemoveSingleFit();
  void IsPutDown();
  void PlaceUp();
  static bool GetTypeResult(int32_t id, std::string_view name);
  static bool JudegIsPlaced(int32_t id, std::string_view name);
  void RejectColor(size_t r);
  void placeUpPevra();
  void placeUpBonsai();
  void StartClickBonsai();
  void StartClickPevra();
  void LetPevraStand();
  void LetPevraSitOrLie(FitmentItem& parent, bool isLie);
  void PutDownBonsai(FitmentItem& parent);
  void AwayDeskWithBonsai(Vec3 pos);
  void DelayCallMoveToNewPosMethod();
  static int32_t GetCountByLie(int32_t id, int32_t num, DollObjectItem& sofa);
  static std::vector<std::string> GetSplitPosition(const std::string& strPos);
  bool IsInWallGrid();

  // The doll's animated model: the child named like the item.
  Node* Model() const;
  // The nearest free slot of `holder` to this item; -1 when none.
  int32_t NearestFreeSlot(const FitmentItem& holder) const;
  // Faces this item (and, for a doll, its model) along holder -> holder's "lookPoint".
  void FaceLookPoint(const FitmentItem& holder, bool model);
  void PlayPose(const char* pose);
  // Leaves the item it stands on: its slot and list there.
  void LeaveHolder();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Green(size_t k);
  Vec3 offsetPos;
  bool isScale = false;
  Vec3 hitPos;
  bool fff = false;
};
