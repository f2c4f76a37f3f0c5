// The world drops: one icon an item that can drop anywhere in the world, and the item's name and description
// while a finger holds its icon. The opener hands the list over.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "ui/BaseController.h"

class ItemBase;
class WeightAward;
class WorldDorpPropView;

class WorldDorpPropController : public EasyBaseController<WorldDorpPropView> {
 public:
  static constexpr const char* kTemplate = "Transcript/Prefab_WorldDropProp";
  WorldDorpPropController() : EasyBaseController("WorldDorpPropController", {.path = kTemplate}, MoudleType::window) {}
  std::vector<Ptr<WeightAward>> dropList;
};

class WorldDorpPropView : public EasyBaseView<WorldDorpPropController> {
 public:
  static constexpr int32_t kHoldFrames = 30;
  static constexpr float kTipsLeft = 280, kTipsY = 40, kTipsScale = 0.5f;
  Ref<Node> commTips;
  bool isOnPress = false;
  int32_t time = 1;
  Vec3 tipsPos;
  int32_t index = 0;
  Ptr<ItemBase> itemBase;

  void InitView() override;
  void InitWorldData();
  void OnPressItem(Node& go, bool state);
  void UpDateCommmTipsPostion();
  void LateUpdate() override;

 private:
  Outlet<Node> grid{*this, "grid"}, item{*this, "item"};
  Ref<Node> held_;
};
