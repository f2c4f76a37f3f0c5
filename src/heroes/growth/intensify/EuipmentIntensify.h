// The earlier equipment design's intensify preview: a hero's six slots, a chosen number of levels, and what the
// chosen slot would hold and cost that many levels on (the attributes before and after, the gold, the
// materials). A result shown here moves the slot on by the chosen number.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class RoleEquipConf;

namespace IntensifyRules {
inline constexpr int kSlots = 6;
inline constexpr int kMinLevels = 1, kMaxLevels = 10;
struct Cost {
  int64_t gold = 0;
  std::vector<std::pair<int32_t, int32_t>> materials;  // item id and count, in order of first need
};
// The gold and materials of the rows from `level` up to, not including, `level + levels`; rows that are
// missing cost nothing. The rows are only read.
Cost Sum(int32_t type, int32_t level, int32_t levels);
std::string CostLine(const Cost& cost);
std::string MaterialLine(const Cost& cost);
// "LV：" and the level, a line break, and the row's attribute text (empty without a row).
std::string LevelText(int32_t type, int32_t level);
}  // namespace IntensifyRules

class EuipmentIntensify;

class EuipmentIntensifyController : public EasyBaseController<EuipmentIntensify> {
 public:
  EuipmentIntensifyController()
      : EasyBaseController("EuipmentIntensifyController", {.path = "RoleShow/Prefab_EuipmentIntensify"}) {}
  int32_t level = 0;
  int32_t typeId = 1;
  int32_t roleId = 0;
  // The six slots' levels, types 1 to 6; empty: taken from the player's pieces of the hero.
  std::vector<int32_t> levelListTemp;
};

class EuipmentIntensify : public EasyBaseView<EuipmentIntensifyController> {
 public:
  int32_t chosenLevels = IntensifyRules::kMinLevels;

  void InitView() override;
  void ChooseSlot(int32_t type);
  void ChooseLevels(int32_t levels);
  // The outcome of an intensify: a dialog, and on success the slot moves on by the chosen number.
  void OnIntensifyResult(bool success);
  int32_t SlotLevel(int32_t type) const;

 private:
  void Redraw();
  std::array<int32_t, IntensifyRules::kSlots> remembered_{};
  std::array<bool, IntensifyRules::kSlots> changed_{};
  Outlet<Label> labelNow{*this, "labelNow"}, labelNext{*this, "labelNext"}, costLabel{*this, "costLabel"},
      materialLabel{*this, "materialLabel"}, levelsLabel{*this, "levelsLabel"};
  Outlet<Sprite> middleSprite{*this, "middleSprite"};
  Outlet<Button> minusBtn{*this, "minusBtn"}, plusBtn{*this, "plusBtn"}, backBtn{*this, "close"};
};
