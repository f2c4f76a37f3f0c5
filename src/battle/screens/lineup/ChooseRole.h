// The squad chooser before a fight or for a defence: opened with the kind of fight in hand. For the defence squad
// of prop search and of a prop it lists the heroes and gems, lets the player pick them and saves the squad; for a
// mail's revenge and replay it shows the line-up that will fight, the rival's power, and starts the fight once
// the server has sent its record. A stage gate's loot fight has no request yet and says so.
//
//   auto c = MakePtr<ChooseRoleController>();
//   c->executeType = RoleExecuteType::PVP_REV;
//   c->pvpRecordId = mail.recordId;
//   UIManager::NextMoudle(c);
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/engine/BattleInstance.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class ChooseRoleView;
class PvpFightInfo;
class PlayerRole;
class Pack;
class BattleField;
class BattlePosInfo;

class ChooseRoleController : public EasyBaseController<ChooseRoleView> {
 public:
  static constexpr const char* kTemplate = "PreFight/Prefab_ChooseRole";
  ChooseRoleController() : EasyBaseController("ChooseRoleController", {.path = kTemplate}, MoudleType::window) {}

  int32_t gateId = 0;
  bool common = false;
  bool hanging = false;
  RoleExecuteType executeType = RoleExecuteType::NONE;
  Ptr<PvpFightInfo> fighterInfo;
  int32_t pvpRecordId = -1;

  // The gate shown is kept in `model` under "curGateId". The bag handed back holds "Next" (the kept gate moves on
  // by one) and "isUpgradeReplay" (the fight becomes the upgraded replay).
  void DoinitBack(const BaseModel& returned) override;
};

class ChooseRoleView : public EasyBaseView<ChooseRoleController> {
 public:
  static constexpr const char* kNoProp = "当前对手没有该道具";
  static constexpr const char* kComingSoon = "敬请期待";
  static constexpr const char* kNoHero = "至少要保留一个角色上阵！！！";
  static constexpr int32_t kSquadSize = 6;

  Outlet<Label> makeWarlab{*this, "makeWarlab"}, labRivalPower{*this, "labRivalPower"}, title{*this, "fightTitle"};
  Outlet<Node> DisableAllMask{*this, "DisableAllMask"}, loading{*this, "loading"};
  Outlet<Button> togRole{*this, "togRole"}, togGem{*this, "togGem"}, makeWar{*this, "makeWar"},
      saveBtn{*this, "saveBtn"}, close{*this, "close"};
  Outlet<Node> roleGrid{*this, "roleGrid"}, gemGrid{*this, "gemGrid"}, roleCell{*this, "roleCell"},
      gemCell{*this, "gemCell"}, rolePanel{*this, "rolePanel"}, gemPanel{*this, "gemPanel"};
  Outlet<Label> hint{*this, "hint"};
  int32_t gateId = 0;
  bool isCommon = false, isHanging = false;
  bool roleShown = true;
  std::vector<Ptr<PlayerRole>> roles;
  std::vector<int32_t> chosenRoles, chosenGems;
  std::vector<Ptr<Pack>> gems;

  void InitView() override;
  bool IsRole() const { return roleShown; }
  void DisableAll();
  void SaveDefendRoles(bool flag);
  void PvPMakeWar(bool flag, Ptr<BattlePosInfo> pos);
  void MakeWar(const Ptr<BattleField>& bf);
  void ToMakeWar(const Ptr<BattleField>& bf);
  // The squad's check: at least one hero.
  bool CheckMakeWar() const;
  void ExecutMakeWar();
  void ToggleRole(int32_t roleId);
  void ToggleGem(int32_t goodsId);
  static bool IsDefence(RoleExecuteType t);

 private:
  void InitByExecutType();
  void OnDefendRoles(std::vector<Ptr<PlayerRole>> list, std::vector<int32_t> rIds, std::vector<Ptr<Pack>> packs,
                     std::vector<int32_t> gIds);
  void ShowLists();
  void ShowRole(bool role);
  void SaveSquad();
  void OnReplay(Ptr<BattleField> bf);
  void BattleBeforeLoading(RoleExecuteType type);
};
