// Where an item drops: the gates of both modes that the server names, with their stars, energy cost and whether
// they are open; a tap on an open gate goes to the choice of heroes for that gate's fight.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/widgets/Controls.h"
#include "ui/BaseController.h"

class GateLootView;
class GateSimple;

// What the item details hand over: the item, and the gates when they asked for them already.
struct GateLootArgs {
  int32_t propId = 0;
  std::vector<Ptr<GateSimple>> gateList;
};

class GateLootController : public EasyBaseController<GateLootView> {
 public:
  static constexpr const char* kTemplate = "GateLoot/Prefab_GateLoot";
  GateLootController()
      : EasyBaseController("GateLootController", {.path = kTemplate, .loading = LoadingFrom::REMOTE},
                           MoudleType::window) {}
  int32_t propId = 0;
  std::vector<Ptr<GateSimple>> gateList;
};

class GateLootItem : public TemplateComponent {
 public:
  static constexpr int32_t kPropExecuteType = 5;
  void SetGateSimple(Ptr<GateSimple> gate);
  const Ptr<GateSimple>& gateSimple() const { return gateSimple_; }
  void OnClick();
  void Awake() override;

 private:
  Ptr<GateSimple> gateSimple_;
};

class GateLootView : public EasyBaseView<GateLootController> {
 public:
  void InitView() override;
  void GetGate(const std::vector<Ptr<GateSimple>>& list);

 private:
  Outlet<Node> gateGrid{*this, "gateGrid"}, gateItem{*this, "gateItem"};
  Outlet<Button> closeButton{*this, "closeButton"};
};
