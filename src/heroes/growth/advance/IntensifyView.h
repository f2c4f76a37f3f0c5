// The strengthen tab of the hero detail screen: from hero level 100 a hero is strengthened step by step up to 350
// with star fragments, element beads, lingxi power and gold. The server sends the attribute rows of the current and
// the next level; the first level is granted free when the tab first shows an unstrengthened hero. Strengthening
// once or as far as the resources go plays the model's level-up and the result panel.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "heroes/growth/advance/AdvanceRules.h"
#include "heroes/show/RoleTab.h"

class Pack;
class PlayerRole;
class PlayerRoleAttr;
class RoleConfig;
class RoleStrengthenConf;

class IntensifyView : public TemplateComponent, public IRoleTab {
 public:
  static constexpr float kModelWait = 1.0f, kPanelWait = 0.3f, kRowsWait = 15.0f;

  Ptr<RoleConfig> playConfig;
  RoleModelShow* roleModel = nullptr;
  Ptr<PlayerRole> tempPlayerRole;
  int32_t beadId = 0;
  std::vector<Ptr<RoleStrengthenConf>> roleStrengthenConfs;
  bool isCanStrong = false;
  int32_t goldCost = 0;
  StrengthenRules::OpenState state = StrengthenRules::OpenState::UNOPENED;

  void SetRoleModelShow(RoleModelShow* model) override { roleModel = model; }
  void Init(const Ptr<RoleConfig>& roleConfig, bool isHave, bool flag) override;
  void onClickStrong();
  void onClickStrongAll();
  void onClickGainPower();
  void setMaterial();
  void DoRefresh(const std::vector<Ptr<Pack>>& list);
  void initRoleAttributeInfo(std::vector<Ptr<RoleStrengthenConf>> confs);
  void CallBackLevlUp(Ptr<PlayerRole> playerRole);
  void SetState(StrengthenRules::OpenState s);

 protected:
  void OnDestroy() override;

 private:
  void Bind();
  void Query();
  bool PassGoldTest();
  void SendStrengthen(bool all);
  bool ReachedRow(int32_t level) const;
  static Routine LevelUp(Ref<IntensifyView> self, int32_t level);
  bool bound_ = false, listening_ = false;
};
