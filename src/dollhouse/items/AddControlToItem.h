// The floating buttons over the item being placed: a move handle that drags it across the grid (wall cells for a
// hanging item, floor cells for everything else), put-down, rotate and cancel. The put-down button is greyed while
// the item's place is invalid and the rotate button while a turn would not fit; during the newbie guide the set
// steers the guide's doll onto the guide's sofa.
#pragma once
#include <vector>

#include "dollhouse/items/DollObjectItem.h"

class Button;

class AddControlToItem : public DollObjectItem {
 public:
  AddControlToItem() = default;
  AddControlToItem(const AddControlToItem&) = default;

  static constexpr const char* kName = "itemControl";
  static constexpr int32_t kGuideDollId = 1;
  static constexpr int32_t kGuideSofaId = 11030;
  static constexpr Color kGrey = Color{0.5f, 0.5f, 0.5f, 1};

  Ref<DollHouseFloor> currHouseFloor;
  bool isStartMove = false;
  Ref<Node> obj_confirm;
  Ref<Node> obj_cance;
  Ref<Node> obj_rotate;
  std::vector<Ref<Button>> buttonList;
  bool isGuiderMove = false;
  Ref<Node> GuiderFinger;

  void UpdateItemPosition(Vec3 pos);
  void UpdatePos(Vec3 worldPos, int32_t category);
  void OnClickPutDonwButton();
  void OnClickCancelButton();
  void OnRotateButton();
  void RemoveSingleFit();
  // true greys the rotate button and disables it; false shows it white and usable.
  void SetEnabledRotateButton(bool state);
  // true shows the put-down button white and usable; false greys it and disables it.
  void ChangeButtonColorByType(bool state);
  void DestroyBySelf();

  DollObjectItem* Selected() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  static void Paint(Node* obj, bool usable);
  void GuideDollReleased();
  Vec3 offsetPos_;
};
