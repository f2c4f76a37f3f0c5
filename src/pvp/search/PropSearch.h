// Prop search: the items of the searchable kind, the players found holding the chosen one, a fight against one of
// them (battle type 3, which returns here), the fight wait with its paid clearing, and the defence squad's editor.
#pragma once
#include <cstdint>
#include <vector>

#include "api/ReqPvpSearch.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class BattlePosInfo;
class ItemBase;
class PVPSearchView;
class PvpFightInfo;
class PvpSearch;

class PVPSearchController : public EasyBaseController<PVPSearchView> {
 public:
  static constexpr const char* kName = "PVPSearchController";
  static constexpr const char* kTemplate = "PropSearch/Prefab_PropSearch";
  PVPSearchController() : EasyBaseController(kName, {.path = kTemplate}) {}
  int32_t propId = -1;
};

// An item cell: its icon and the selection mark.
class PVPPropItem : public TemplateComponent {
 public:
  Ptr<ItemBase> ib;
  Ref<PVPSearchView> searchView;
  void Init(Ptr<ItemBase> item, PVPSearchView* view);
  void OnClick();
  bool Selected() const;
  void Selected(bool on);

 protected:
  void Awake() override;
};

// An opponent row: level, name and power; a toggle, one chosen at a time.
class PVPSearchItem : public TemplateComponent {
 public:
  Ptr<PvpFightInfo> pvpFightInfo;
  void Init(Ptr<PvpFightInfo> info);
  bool Chosen() const;
};

class PVPSearchView : public EasyBaseView<PVPSearchController> {
 public:
  ReqPvpSearch reqPvpSearch;
  Ref<PVPPropItem> currProp;
  std::vector<Ref<PVPSearchItem>> searchTargets;
  Ref<PVPSearchItem> pvpSearchItem;
  bool isAutoSearch = false;

  void InitView() override;
  void AddProps();
  void ChooseProp(int32_t id);
  void ChooseName(const std::string& name);
  void Search();
  void AutoSelectProp(bool isOpen, Ptr<PvpSearch> pvpSearch);
  void AddSearch(bool isOpen, Ptr<PvpSearch> pvpSearch);
  void ClearSearchItem();
  void War();
  void GetBattleField(bool v, Ptr<BattlePosInfo> bpi);
  void SetDefSquad();
  void ClearCD();

 private:
  void ShowWait(int64_t waitTimeMs);
  void ClearedWait(Ptr<PvpSearch> pvpSearch);
  Outlet<Node> propGrid{*this, "propGrid"}, propTemplate{*this, "propTemplate"}, targetGrid{*this, "targetGrid"},
      targetTemplate{*this, "targetTemplate"};
  Outlet<Label> costLabel{*this, "searchCost"}, waitLabel{*this, "waitLabel"}, clearPrice{*this, "clearPrice"},
      propName{*this, "propName"};
  Outlet<Button> searchButton{*this, "searchButton"}, warButton{*this, "warButton"}, clearButton{*this, "clearButton"},
      defButton{*this, "defButton"};
};
