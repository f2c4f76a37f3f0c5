// The lingxi power window: spare role cards are turned into lingxi power, the resource that strengthening spends.
// The left list holds the player's role cards one cell a copy (at most 50), the right the cards put in (at most 10)
// with the power they give and the gold the exchange costs; one request exchanges them, and the reward pop-up shows
// the power gained. A rules panel lists what each card is worth.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class ExchangeRoleCardConf;
class GainLingxiPowerView;
class ItemBase;
class Pack;

class GainLingxiPowerController : public EasyBaseController<GainLingxiPowerView> {
 public:
  static constexpr const char* kPath = "GainLingxiPower/Prefab_GainLingxiPower";
  GainLingxiPowerController() : EasyBaseController("GainLingxiPowerController", {.path = kPath}, MoudleType::window) {}
  int32_t roleId = 0;
};

// One card cell of the left list, the right area or the rules panel.
class RoleCardItem : public TemplateComponent {
 public:
  int32_t id = 0;
  int index = 0;
  bool selectState = false;
  Ref<GainLingxiPowerView> view;

  // False, drawing nothing, for a card without an item definition.
  bool Init(const Pack& pack);
  void SetFrameBG(const ItemBase& item);
  void InitRule(const ExchangeRoleCardConf& conf);
  void OnClickFurCardsItem();
  void SetMarker(bool on);
};

class GainLingxiPowerView : public EasyBaseView<GainLingxiPowerController> {
 public:
  std::vector<Ptr<Pack>> roleCards;
  std::vector<Ptr<Pack>> curRoleCards;
  OrderedMap<int, int32_t> selIdList;
  std::vector<int> sellsIndex;
  std::vector<int> fItemStateList;
  std::vector<Ptr<ExchangeRoleCardConf>> exchangeRoleCardConfList;
  int64_t costGold = 0;
  bool isGetRule = false;

  void InitView() override;
  void onClickRolesItem(int32_t id, int index, bool state);
  void OnClickQuickPutCardsMiddleButton();
  void OnClickExchange();
  void OnClickRule();
  void ColseRulePanel();
  void CallBackExchange(int32_t num);
  void initUpgradeSelectCards();
  // Rebuilds both lists from the bag.
  Routine BuildLeftList();
  void initRoleInfos();
  // Empties both lists and takes the player's role cards, by quality from high to low, then by id.
  void getOwnRoleCards();
  // The left list: one entry a copy of each card, 50 at most.
  void getCurRoleCardList();
  // A left cell put in (`state`) or taken out.
  void updateSelCardsIdData(int32_t id, int index, bool state);
  // The card cell at a left index, or null.
  RoleCardItem* LeftCell(int index) const;

 private:
  void LoadTable();
  Outlet<Node> grid_Left{*this, "grid_Left"}, item_left{*this, "item_left"}, grid_right{*this, "grid_right"},
      item_right{*this, "item_right"}, icon{*this, "icon"}, rulePanel{*this, "rulePanel"}, ruleGrid{*this, "ruleGrid"},
      ruleItem{*this, "ruleItem"};
  Outlet<Label> exchangeTipsLabel{*this, "exchangeTipsLabel"}, costLabel{*this, "costLabel"};
  Outlet<Button> quickButton{*this, "quickButton"}, exchangeButton{*this, "exchangeButton"},
      ruleButton{*this, "ruleButton"}, ruleClose{*this, "ruleClose"};
};
