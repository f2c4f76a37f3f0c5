// Two small views that explain one item. The press tip shows beside an icon while a finger rests on it and closes
// on release; the info panel, a component that a template can carry, shows one bag entry's texts, sources, uses
// and sale price, and its source buttons lead to where the item can be obtained.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/widgets/PropItem.h"
#include "ui/EasySmall.h"

class GateSimple;
class ItemBase;
class Pack;

class GoodsDetailsView : public EasySmallView {
 public:
  GoodsDetailsView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true, false}; }
  // False when the item or role has nothing to show; the tip then stays hidden.
  bool Init(int32_t goodsID);
  bool InitRole(int32_t roleId);

 private:
  void InitView() override {}
  Outlet<Label> lbTitle{*this, "lbTitle"}, lbExplain{*this, "lbExplain"};
  Outlet<PropItem> propItem{*this, "propItem"};
};

class GoodsDetailsController : public EasySmallController<GoodsDetailsView> {
 public:
  static constexpr const char* path = "Items/Prefab_GoodsDetails";
  static GoodsDetailsController& Get();

  Ref<GoodsDetailsView> CreateView() override { return BuildView(path); }
  // Press handlers of icons: the press parameter of `go` is the item id (or the role id), an int.
  void ShowDetails(Node& go, bool state) { Details(go, state, false); }
  void ShowRoleDetails(Node& go, bool state) { Details(go, state, true); }
  void Details(Node& go, bool state, bool role);
  // Binds an icon's press to the tip of an item or a role.
  static void Attach(Node& icon, int32_t id, bool role = false);
};

// What the gate-loot screen opens with (argument of `PropInfo::kGateLoot`).
struct GateLootOpen {
  std::vector<Ptr<GateSimple>> gateList;
  int32_t propId = 0;
};

class PropInfo : public TemplateComponent {
 public:
  static constexpr const char* kGateLoot = "GATELOOT";
  static constexpr const char* kChooseRole = "CHOOSEROLE";  // argument: the fight's bag, "executeType" its type
  static constexpr int32_t kPropDefence = 10;

  Ptr<Pack> item;
  Ptr<ItemBase> ib;

  void Init(const Ptr<Pack>& item);
  void GetWay1();
  void GetWay2();
  void ConsumeWay1();
  void ConsumeWay2();
  void Goto(const std::string& way);

 protected:
  void Start() override;

 private:
  void OnGateLoot(std::vector<Ptr<GateSimple>> gates);
  Outlet<Sprite> ico{*this, "ico"}, bg{*this, "bg"};
  Outlet<Label> name{*this, "name"}, info{*this, "info"}, getWay1{*this, "getWay1"}, getWay2{*this, "getWay2"},
      conWay1{*this, "conWay1"}, conWay2{*this, "conWay2"}, sell{*this, "sell"}, useWay{*this, "useWay"};
  Outlet<Button> btnSell{*this, "btnSell"};
};
