// The relations tab of the hero detail screen (every bond of the shown hero, active bonds first) and the line-up
// bonds pop-up (`LuakyChanceController`: the bonds of every hero of a line-up, each listed once).
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "heroes/show/RoleTab.h"
#include "ui/BaseController.h"

class PlayerDefaultRole;
class RelationConf;
class RoleConfig;

// Keeps the shown hero's config and bonds; each Init with a config replaces both and rebuilds the
// rows.
class RelationShip : public TemplateComponent, public IRoleTab {
 public:
  Ptr<RoleConfig> playConfig;
  // May be null, in which case Init fills the list without touching a model.
  RoleModelShow* roleModel = nullptr;
  std::vector<Ptr<RelationConf>> roleRelation;

  void SetRoleModelShow(RoleModelShow* model) override { roleModel = model; }
  // A null config leaves the tab as it was; the two flags are not read.
  void Init(const Ptr<RoleConfig>& roleconfig, bool isHave, bool flag) override;
  static std::vector<int32_t> getRoleIdList(const RelationConf& conf);
  bool isHaveRelation(const RelationConf& rela) const;

 private:
  void InitRelation();
};

class LuckyChanceView;

class LuakyChanceController : public EasyBaseController<LuckyChanceView> {
 public:
  static constexpr const char* kNoLineUp = "没有上阵队员";
  LuakyChanceController()
      : EasyBaseController("LuakyChanceController", {.path = "LuckyChance/Prefab_LuckyChance"}, MoudleType::window) {}
  // Set this before the view initialises: without it InitView shows kNoLineUp and stops before
  // building rows.
  Ptr<PlayerDefaultRole> joinRoles;
};

class LuckyChanceView : public EasyBaseView<LuakyChanceController> {
 public:
  // Null before the first Start and again after its holder is destroyed.
  static inline LuckyChanceView* Instance = nullptr;
  std::vector<Ptr<RelationConf>> roleRelation;
  // Keyed by hero id; a bond sits in just one of the two maps, under the first hero that lists it.
  OrderedMap<int32_t, std::vector<Ptr<RelationConf>>> hasRelactionDic, noneRelactionDic;
  // Ids of the bonds already taken during one InitView, which keeps a shared bond to one row.
  std::set<int32_t> unitKey;
  // The line-up's hero ids without the zeros, handed to each row.
  std::vector<int32_t> rids;

  void InitView() override;
  void ClickBack() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Place(int32_t heroId, const Ptr<RelationConf>& bond);
  static Routine RelayoutLater(Ref<LuckyChanceView> self);
  Outlet<Node> grid{*this, "grid"}, item{*this, "item"};
  Outlet<Button> closeBtn{*this, "close"};
};
