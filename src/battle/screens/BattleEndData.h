// The statistics of the last PVP fight: two columns of bars, one per side, with a tab for damage, hatred and
// treatment; and the hatred panel, which shows the enmity of every combatant of the current fight as bars placed on
// fixed rank positions. No flow opens either yet; both stand on their own.
#pragma once
#include <cstdint>
#include <vector>

#include "battle/engine/BattleInstance.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class BattleEndDataView;
class BattleLine;

namespace EndDataRules {
// The bar of a value against the largest one: √value / √largest, within 0 and 1; 0 when the largest is 0.
float BarValue(int64_t value, int64_t largest);
// The entries of one kind, split by side and each side sorted by value, largest first.
void Split(const std::vector<BattleEndData>& all, int32_t kind, std::vector<BattleEndData>& left,
           std::vector<BattleEndData>& right);
}  // namespace EndDataRules

// One bar cell: the bar, its number and the defeated mark.
class HtredItem : public TemplateComponent {
 public:
  Outlet<ProgressBar> htredBar{*this, "htredBar"};
  Outlet<Label> label_htredValue{*this, "label_htredValue"};
  Outlet<Sprite> die{*this, "die"}, barColor{*this, "barColor"};
  int64_t htredValue = 0;
  void SetHtredValue(int64_t v);
  void SetbarValue(float v);
};

class BattleEndDataControl : public EasyBaseController<BattleEndDataView> {
 public:
  static constexpr const char* kTemplate = "BattleVictory/BattleVictoryData";
  BattleEndDataControl() : EasyBaseController("BattleEndDataControl", {.path = kTemplate}) {}
};

class BattleEndDataView : public EasyBaseView<BattleEndDataControl> {
 public:
  static constexpr float kLeftScale = 0.64f, kRightScale = 0.65f;
  static constexpr const char* kTabOn = "btn_gold";
  static constexpr const char* kTabOff = "btn_plain";
  Outlet<Button> attact{*this, "attact"}, hatred{*this, "hatred"}, treat{*this, "treat"}, closeBtn{*this, "close"};
  Outlet<Node> item{*this, "item"};
  Outlet<Label> leftName{*this, "leftName"}, rightName{*this, "rightName"};
  Outlet<LayoutGroup> leftgrid{*this, "leftgrid"}, reghtgrid{*this, "reghtgrid"};
  // The well behind each column, sized round the rows it holds.
  Outlet<Sprite> leftWell{*this, "leftWell"}, rightWell{*this, "rightWell"};
  static constexpr float kWellPadX = 12, kWellPadY = 8;
  std::vector<BattleEndData> list, curLeftData, curRightData;
  int32_t type = BattleEnd::BATTLE_DATA_TYPE_DAMAGE;
  bool isEmptyData = true;

  void onAttactClicked();
  void onHatredClicked();
  void onTreatClicked();
  void onCloseClicked();
  void InitData() override;

 protected:
  void InitView() override;

 private:
  void updateBattleEndDate();
  void FillColumn(LayoutGroup& grid, const std::vector<BattleEndData>& data, bool right);
  void FitWell(Sprite* well, LayoutGroup& grid);
};

// The hatred overlay: a column of cells per side, sorted by enmity onto the column's rank markers.
class HtredPanel : public TemplateComponent {
 public:
  static constexpr float kCellScale = 0.64f;
  Outlet<Node> htredItem{*this, "htredItem"}, headItems{*this, "headItems"}, leftListRoot{*this, "leftList"},
      rightListRoot{*this, "rightList"};
  Outlet<Button> mask{*this, "mask"};
  std::vector<Ref<Node>> leftList, rightList;
  std::vector<Ref<HtredItem>> leftHtredList, rightHtredList;

  void Init();
  void UpdateHtred(const Ptr<BattleLine>& bl);
  void AddHtredItem(const std::vector<Ptr<Attacker>>& attackers, std::vector<Ref<HtredItem>>& column);
  static bool Comparison(const Ref<HtredItem>& a, const Ref<HtredItem>& b);
  static void SortHtredHead(std::vector<Ref<HtredItem>>& htredList, const std::vector<Ref<Node>>& posList);

 protected:
  void Start() override;
};

namespace BattleEndDataScreens {
void Register();
}  // namespace BattleEndDataScreens
