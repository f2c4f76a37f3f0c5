// Who guards a mine: the guard army's tab of the mine detail screen, one cell a guard (its head, level and name;
// a real player's head opens his card), the configured guards of a mine no league holds, or the holding league's
// members sorted by level.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class Camera;
class LeagueArmy;
class LeagueMonster;
class LeagueMonsterEquip;
class MonsterSkillInfo;
class SkillConst;
class LeagueDefendInfor;
class LeagueMineConf;

class LeagueDefendItem : public TemplateComponent {
 public:
  // A guard given by an army entry: its configured row gives the head, level and name.
  void init(const LeagueArmy& army);
  // A guard given with its own data.
  void init(const LeagueDefendInfor& info);
  void onClickItem();
  int64_t playerId = 0;

 private:
  void Awake() override;
  void Fill(int64_t id, int32_t headIcon, int32_t level, const std::string& name);
  Outlet<Node> headIconTexture{*this, "headIconTexture"};
  Outlet<Button> headBtn{*this, "headBtn"};
  Outlet<Label> nameLabel{*this, "nameLabel"}, levelLabel{*this, "levelLabel"};
};

class LeagueMineGuardArmyView : public TemplateComponent {
 public:
  void init(const Ptr<LeagueMineConf>& conf);
  // Highest level first; equal levels keep the reply's order.
  static void SortByLevel(std::vector<Ptr<LeagueDefendInfor>>& list);

 private:
  void OnDefaultArmy(std::vector<Ptr<LeagueArmy>> list);
  void OnArmy(std::vector<Ptr<LeagueDefendInfor>> list);
  template <class Row>
  void Build(const std::vector<Ptr<Row>>& list);
  Outlet<Label> countLabel{*this, "countLabel"};
  Outlet<Node> grid{*this, "guardGrid"}, item{*this, "guardItem"}, scrollview{*this, "guardScroll"};
};

// The tip of a guardian beast's skill while its picture is held.
class MineMonsterSkillItem : public TemplateComponent {
 public:
  Ptr<MonsterSkillInfo> monsterSkillInfo;
  Ptr<SkillConst> skillConst;
  void initSkillInfo(const Ptr<MonsterSkillInfo>& skillInfo, float xPosition);
  std::string ShowEffectStr() const;

 private:
  Outlet<Label> skillName{*this, "skillName"}, skillIntroduce{*this, "skillIntroduce"},
      skillDetailIntroduce{*this, "skillDetailIntroduce"};
  Outlet<Node> skillIcon{*this, "skillIcon"};
};

// The guardian beast's tab: the holding league's beast with its skills, attributes, equipment and 3D model, and
// for a member of that league the way to the beast screen.
class LeagueMineGuardMonsterView : public TemplateComponent {
 public:
  static constexpr float kModelYaw = 130;
  static constexpr const char* kStage = "UIPrefab/League/LeagueMineBeastStage";
  Ptr<LeagueMonster> leagueMonster;
  std::vector<Ptr<LeagueMonsterEquip>> leagueMonsterEquips;
  void initMonsterData();
  void init() { initMonsterData(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnBeast(Ptr<LeagueMonster> monster, std::vector<Ptr<LeagueMonsterEquip>> equips);
  void onPressSkillItem(int32_t skillId, Node& picture, bool press);
  static Routine LoadModel(Ref<LeagueMineGuardMonsterView> self, int32_t modelId);
  Ref<Node> stage_, modelPosition_;
  Ref<Camera> monsterCamera_;
  Outlet<Label> monsterName{*this, "guardName"}, monsterLevel{*this, "guardLevel"},
      monsterFighting{*this, "guardFighting"}, monsterPowerInfo{*this, "guardPowerInfo"},
      propertyLv{*this, "propertyLv"}, buffLv{*this, "buffLv"};
  Outlet<Sprite> monsterType{*this, "guardType"};
  Outlet<Button> propertySkill{*this, "propertySkill"}, buffSkill{*this, "buffSkill"},
      goToUpgradeMonsterBtn{*this, "goToUpgradeMonsterBtn"};
  Outlet<Node> attrs{*this, "guardAttrs"}, slots{*this, "guardSlots"}, view{*this, "guardView"};
  Outlet<MineMonsterSkillItem> skillIntroduceItem{*this, "skillIntroduceItem"};
};
