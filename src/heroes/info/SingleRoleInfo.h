// The hero information pop-up: a hero's head, name, level, power and attributes, and five tabs: introduction with
// the equipment slots, skills, rings, relations and the league beast. It shows the player's own heroes and other
// players' heroes (their records come with the opener; the rings and the beast are asked from the server).
//
//   auto c = MakePtr<SingleRoleInfoController>();
//   c->RoleId = 4;
//   c->palyerRoleList = UserInstance::instance().playerExtra->fighters;
//   UIManager::NextMoudleForNewWin(c);
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class LeagueMonster;
class PlayerRole;
class RefreshAttrubute;
class RelationConf;
class RingPassiveSkill;
class RoleConfig;
class RoleEquip;
class RoleEquipConf;
class SingleRoleInfoView;

// Which line-up's bonds count for the figures shown: `NORMAL` the hero's own, `ATTACK` the saved attack line-up,
// `DEFENT` the defence line-up, `OTHER` (and any other value) the `rIds` team.
enum class SingleRoleType { ATTACK = 0, NORMAL = 1, DEFENT = 2, OTHER = 3 };

class SingleRoleInfoController : public EasyBaseController<SingleRoleInfoView> {
 public:
  SingleRoleInfoController()
      : EasyBaseController("SingleRoleInfoController", {.path = "SingleRoleInfo/Prefab_SingleRoleInfo"},
                           MoudleType::window) {}
  int32_t RoleId = 0;
  int64_t PlayerId = 0;
  bool isOtherPlayer = false;
  SingleRoleType roleType = SingleRoleType::NORMAL;
  std::vector<int32_t> rIds;
  std::vector<Ptr<PlayerRole>> palyerRoleList;
  bool hasList = true;
  std::vector<Ptr<RoleEquip>> roleEquipList;
  std::vector<Ptr<RingPassiveSkill>> ringPassskillList;
  int64_t otherLeagueId = 0;
  int32_t otherPlayerLevel = 0;
};

namespace RoleInfoRules {
// The frame number (1 to 8) of an equipment slot's level; 1 without an entry.
int GetEquipFrameOrBgLv(const std::map<int, Ptr<RoleEquipConf>>& equipData, int type);
// A bond counts when every member has a grade (not below 0) and, for bonds from 1001 on, a grade above 20.
bool IsHaveRelation(const RelationConf& rela, const std::function<int32_t(int32_t roleId)>& gradeOf);
// The members of a bond: the non-zero ids among its four, in order.
std::vector<int32_t> Members(const RelationConf& rela);
// "[2f2117]提升成员战斗中队伍上阵角色[f21126]" + rate × 100 + "%[2f2117]的" + the attribute's name.
std::string MagicalInfo(double rateAttribute, int32_t type);
}  // namespace RoleInfoRules

class SingleRoleInfoView : public EasyBaseView<SingleRoleInfoController> {
 public:
  SingleRoleInfoView() { effect = AppearEffect{AppearType::SHRINK}; }
  static constexpr int kTabs = 5;
  // Another player's profile card closes before either shortcut leaves (the social feature fills it).
  static inline std::function<void()> closeOtherScreens;
  // The arena and super-PVP screens close too before the roster opens (the PVP feature fills it).
  static inline std::function<void()> closeArenaScreens;
  int32_t roleId = 0;
  Ptr<RoleConfig> roleConfig;
  Ptr<PlayerRole> playerRole;
  std::vector<Ptr<PlayerRole>> palyerRoleList;
  std::map<int, Ptr<RoleEquipConf>> equipData;
  // The ring rows of the rings tab, in slot order.
  std::vector<RefreshAttrubute*> haveAttr;

  void InitView() override;
  void SetButtonSelectState(int index);
  int32_t GetItemRebirth(int32_t id) const;
  void GetArribute(const std::vector<Ptr<RingPassiveSkill>>& have, const std::vector<Ptr<RingPassiveSkill>>& random);
  void initMonsterInfos(const Ptr<LeagueMonster>& monster);
  void OnClickGoToSophButton();
  void OnClickCompoundButton();
  void OnClickIntroduceButton() { SetButtonSelectState(0); }
  void OnClickSkillButton() { SetButtonSelectState(1); }
  void OnClickSopiButton() { SetButtonSelectState(2); }
  void OnClickLuckButton() { SetButtonSelectState(3); }
  void OnClickLeagueButton() { SetButtonSelectState(4); }

 private:
  void UpdateRoleProperty();
  void BindHeadTips();
  void InitIntroduceData();
  void InitSkillData();
  void GetRoleSohpData();
  void InitRelationShip();
  void initLeagueMonster();
  void CreateItem(const std::vector<Ptr<RelationConf>>& list);
  Node* Panel(int index) const;

  bool headTipsBound_ = false;
  Outlet<Node> headInfo{*this, "headInfo"}, buttonList{*this, "buttonList"}, panelList{*this, "panelList"};
  Outlet<Label> label_name{*this, "label_name"}, label_lv{*this, "label_lv"}, label_start{*this, "label_start"};
  Outlet<Label> label_fight{*this, "label_fight"}, label_attact{*this, "label_attact"};
  Outlet<Label> label_hitTarget{*this, "label_hitTarget"}, label_defend{*this, "label_defend"};
  Outlet<Label> label_dodge{*this, "label_dodge"}, label_speed{*this, "label_speed"};
  Outlet<Label> label_critical{*this, "label_critical"}, label_blood{*this, "label_blood"};
  Outlet<Label> label_avoidCrit{*this, "label_avoidCrit"}, label_introduce{*this, "label_introduce"};
  Outlet<Label> label_special{*this, "label_special"}, magicalLv{*this, "magicalLv"}, magiclInfo{*this, "magiclInfo"};
  Outlet<Node> strengthen{*this, "strengthen"}, equipTransf{*this, "equipTransf"}, grid_skill{*this, "grid_skill"};
  Outlet<Node> item_skill{*this, "item_skill"}, grid_relation{*this, "grid_relation"};
  Outlet<Node> item_relation{*this, "item_relation"}, elementPanel{*this, "elementPanel"};
  Outlet<Label> label_ground{*this, "label_ground"}, label_water{*this, "label_water"};
  Outlet<Label> label_fire{*this, "label_fire"}, label_wind{*this, "label_wind"};
  Outlet<Node> noJoninedLeague{*this, "noJoninedLeague"}, joinLeague{*this, "joinLeague"};
  Outlet<Node> monsterIcon{*this, "monsterIcon"};
  Outlet<Button> sophisButton{*this, "sophisButton"}, closeBtn{*this, "close"}, compoundBtn{*this, "compoundButton"};
};

// A hero's power, experience and attributes as plain text rows, with the panel that holds them.
class SingleInfo : public TemplateComponent {
 public:
  // The bar's fill: experience over the level's need, never empty once some is earned; 0 without a need.
  static constexpr float kLeastFill = 0.001f;
  static float ExperienceFill(int32_t exp, int32_t levelMaxExp);

  void initSingleInfo(const PlayerRole& v_palyerRoleData);
  void OnCloseSinglePanel();

 private:
  Outlet<Label> label_name{*this, "label_name"}, label_strength{*this, "label_strength"};
  Outlet<Label> label_process{*this, "label_process"}, label_attact{*this, "label_attact"};
  Outlet<Label> label_speed{*this, "label_speed"}, label_blood_cnt{*this, "label_blood_cnt"};
  Outlet<Label> label_defend{*this, "label_defend"}, label_hit_target{*this, "label_hit_target"};
  Outlet<Label> label_dodge{*this, "label_dodge"}, label_strike{*this, "label_strike"};
  Outlet<Label> label_avoid_strike{*this, "label_avoid_strike"}, label_convert_lv{*this, "label_convert_lv"};
  Outlet<Label> label_attribute{*this, "label_attribute"}, label_horoscope{*this, "label_horoscope"};
  Outlet<ProgressBar> uipcocess_progess_bar{*this, "uipcocess_progess_bar"};
  Outlet<Node> single_info_panel{*this, "single_info_panel"};
};
