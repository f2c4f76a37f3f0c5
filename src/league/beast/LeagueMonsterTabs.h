// The beast screen's tab modules: level and equipment (with the equipment panel of a touched slot), skills,
// rebirth, shapes and magic powers. Each draws from the beast state when its tab is chosen and sends its own
// injections through the count dialog; a reply's beast goes to the beast state before the tab draws again.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "league/beast/LeagueMonsterInfoMgr.h"

class LeagueMonster;
class LeagueMonsterEquip;
class LeagueMonsterConfig;
class LeagueMonsterLevel;
class LeagueMonsterMagicalConf;
class LeagueMonsterRing;
class LeagueMonsterSuits;
class Camera;
class MonsterSkillInfo;
class RoleEquipConf;
class SkillConst;

// The count dialog as the beast tabs use it: item mode with every count button.
namespace BeastCount {
// Opens the dialog for an item; the chosen count goes to `back`.
void Ask(int32_t itemId, std::function<void(int32_t)> back);
// Closes the dialog last opened, after a successful reply.
void Close();
// Whether a dialog is up.
bool Showing();
}  // namespace BeastCount

// Whether the magic-power overview is open (the beast screen then opens on its magic tab when asked to).
bool MagicOverviewOpen();

// The equipment panel of the property tab: one piece, its two attributes now and at the next level, its progress
// and its injection.
class LeagueMonsterEquipment : public TemplateComponent {
 public:
  Ptr<LeagueMonsterEquip> leagueMonsterEquip;
  int32_t equipTypeIndex = -1;
  Ptr<RoleEquipConf> curEquip, nextEquip;
  std::string leftIcon, rightIcon;

  void init(int32_t touchEqumentType);
  // "头盔", "项链", "胸甲", "爪套" by type 7 to 10.
  static std::string EquipName(int32_t type);
  struct Pair {
    int64_t first = 0, second = 0;
    const char *firstIcon = "", *secondIcon = "";
  };
  // The two attributes that a type raises, read from an equipment row, with their icon sprites.
  static Pair AttributesOf(int32_t type, const RoleEquipConf& row);

 private:
  void Inject(int32_t itemId);
  void OnInjected(Ptr<LeagueMonster> monster, Ptr<LeagueMonsterEquip> equip);
  Outlet<Sprite> frame{*this, "equipFrame"}, bg{*this, "equipBg"}, curIcon1{*this, "curIcon1"},
      curIcon2{*this, "curIcon2"}, nextIcon1{*this, "nextIcon1"}, nextIcon2{*this, "nextIcon2"};
  Outlet<Node> icon{*this, "equipIcon"}, materialItem{*this, "equipMaterial"}, mask{*this, "equipMask"};
  Outlet<Label> nameLabel{*this, "equipName"}, levelLabel{*this, "equipLevel"}, cur1{*this, "cur1"},
      cur2{*this, "cur2"}, next1{*this, "next1"}, next2{*this, "next2"}, ownLabel{*this, "equipOwn"},
      progressLabel{*this, "equipProgressLabel"};
  Outlet<ProgressBar> progress{*this, "equipProgress"};
  Outlet<Button> pourBtn{*this, "pourBtn"};
};

// Tab 0: the beast's level, power, power bonus, progress and eight attributes, and the level injection.
class LeagueMonsterProperty : public TemplateComponent {
 public:
  std::vector<Ptr<LeagueMonsterMagicalConf>> leagueMonsterMagicalConfs;
  Ptr<LeagueMonsterLevel> leagueMonsterLevel;
  int32_t equipmentType = -1;
  bool isExperienceOpen = true;

  void init(int32_t touchEqumentType);
  void onClickOpenExperience();
  // The power bonus text: the first line, then the bonus of the type's row.
  static std::string BonusText(const LeagueMonsterMagicalConf& row);

 private:
  void Awake() override;
  void initAttributeText();
  void initBottomList();
  void initUpLevelMaterialIcon();
  void Inject();
  void OnInjected(Ptr<LeagueMonster> monster);
  Outlet<Node> topAttr{*this, "topAttr"}, bottomAttr{*this, "bottomAttr"}, experience{*this, "experience"},
      equipment{*this, "equipment"}, materialItem{*this, "materialItem"}, materialMask{*this, "materialMask"};
  Outlet<Sprite> element{*this, "element"};
  Outlet<Label> levelLabel{*this, "levelLabel"}, fightingLabel{*this, "fightingLabel"}, bonusLabel{*this, "bonusLabel"},
      progressLabel{*this, "progressLabel"}, btnUpLabel{*this, "btnUpLabel"}, materialCount{*this, "materialCount"};
  Outlet<ProgressBar> progress{*this, "progress"};
  Outlet<Button> btnUp{*this, "btnUp"}, upgradeBtn{*this, "upgradeBtn"}, tipsBtn{*this, "tipsBtn"};
  std::array<Ref<Label>, 8> attrLabels;
};

// One skill of the skills tab: a row (the chosen skill or buff, or a choice of the choice panel) or one of the
// eight icons of the skill pool, whose tap opens its level-up panel and whose hold shows its detail tip.
class MonsterSkillItem : public TemplateComponent {
 public:
  static constexpr float fixTimes = 0.2f;
  Ptr<MonsterSkillInfo> monsterSkillInfo;
  Ptr<SkillConst> skillConst;
  int32_t skillId = 0;
  std::string tmp = " ";
  bool isPress = false;
  float times = 0;

  // A row: type 0 the skill, -1 the buff; `isOpenPanelBtn` for the two chosen rows.
  void init(int32_t skillId, int32_t type, bool isOpenPanelBtn);
  // One of the eight icons.
  void initSkillPool(int32_t skillId, bool isVisible);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnIconPress(bool down);
  bool pool_ = false, tipShown_ = false;
  Outlet<Button> iconBtn{*this, "skillIcon"}, skillConfigBtn{*this, "skillConfigBtn"};
  Outlet<Label> nameLabel{*this, "skillName"}, levelLabel{*this, "skillLevel"}, effectLabel{*this, "skillEffect"};
  Outlet<Node> isSetSprite{*this, "isSetSprite"};
};

// The detail tip of a held skill.
class MonsterSkillInfoView : public TemplateComponent {
 public:
  Ptr<MonsterSkillInfo> monsterSkillInfo;
  Ptr<SkillConst> skillConst;
  // Placed by `position`: "y" beside the chosen rows, "x:y" under an icon of the pool.
  void initSkillInfo(const Ptr<MonsterSkillInfo>& info, const std::string& position, bool isTop);

 private:
  Outlet<Sprite> bg{*this, "tipBg"};
  Outlet<Node> icon{*this, "tipIcon"};
  Outlet<Label> nameLabel{*this, "tipName"}, infoLabel{*this, "tipInfo"}, effectLabel{*this, "tipEffect"};
};

// The level-up panel of one skill: its level, the progress and the scroll to inject.
class UpgradeMonsterSkillLevelView : public TemplateComponent {
 public:
  int32_t skillId = 0, itemId = 0, itemCount = 0;
  Ptr<MonsterSkillInfo> monsterSkillInfo;
  Ptr<SkillConst> skillConst;
  void init(int32_t skillId);

 private:
  void Awake() override;
  void Inject();
  void OnInjected(Ptr<LeagueMonster> monster);
  // The item to inject and how many the bag holds; hidden at a level with nothing more to inject.
  void ShowMaterial(bool visible);
  Outlet<Node> icon{*this, "upSkillIcon"}, material{*this, "upSkillMaterial"}, mask{*this, "upSkillMask"},
      ownCaption{*this, "ownCaption"};
  Outlet<Label> nameLabel{*this, "upSkillName"}, levelLabel{*this, "upSkillLevel"}, ownLabel{*this, "upSkillOwn"},
      progressLabel{*this, "upSkillProgressLabel"};
  Outlet<ProgressBar> progress{*this, "upSkillProgress"};
  Outlet<Button> pourBtn{*this, "upSkillPour"}, closeBtn{*this, "upSkillClose"};
};

// Tab 1: the chosen skill and buff, the eight skills with their levels, the choice panel, the detail tip and the
// level-up panel.
class LeagueMonsterSkill : public TemplateComponent {
 public:
  static inline Ref<LeagueMonsterSkill> instance;
  std::vector<Ptr<MonsterSkillInfo>> monsterSkillInfos;
  Ptr<LeagueMonsterConfig> leagueMonsterConfig;
  int32_t skillId = 0, buffId = 0;
  std::vector<int32_t> configSkillIdList;

  void init();
  void closeUpGradePanel() { init(); }
  void onClickShowConfigPanel(int32_t type);
  void onClickConfig(const std::string& text);
  // The two chosen rows' icons: "id,y"; the pool's icons: "id,x:y".
  void onPressIcon(const std::string& parameter, bool press, bool isTop);
  void initUpgradeMoudle(int32_t skillId);
  void onClickMask();
  Ptr<MonsterSkillInfo> InfoOf(int32_t skillId) const;
  // The kind's skills (type 0) or buffs (type -1).
  std::vector<int32_t> Offered(int32_t type) const;
  // The effect text of a skill at a level: the level's numbers in the effect's places, or "无数据".
  static std::string EffectText(const SkillConst& skill, int32_t level);
  static Ptr<SkillConst> SkillConstOf(int32_t skillId);

 private:
  void Awake() override;
  void OnChosen(Ptr<LeagueMonster> monster);
  Outlet<Node> skillInfosPanel{*this, "skillInfosPanel"}, skillConfigPanel{*this, "skillConfigPanel"},
      grid{*this, "configGrid"}, configSkillItem{*this, "configSkillItem"}, pool{*this, "skillPool"};
  Outlet<MonsterSkillItem> propertyItem{*this, "propertyItem"}, buffItem{*this, "buffItem"};
  Outlet<UpgradeMonsterSkillLevelView> upgradeLevelPanel{*this, "upgradeLevelPanel"};
  Outlet<MonsterSkillInfoView> introducePanel{*this, "introducePanel"};
  Outlet<Button> configMask{*this, "configMask"};
};

// One preview of the rebirth tab: the beast's head with the grade's frame, the grade's name and four attributes.
class MonsterBaseInfo : public TemplateComponent {
 public:
  // `monsterId` is the kind's model id.
  void init(int32_t monsterId, int32_t rebirth, int32_t level, const LeagueMonsterConfig& config);
  static std::string GetStrNameByLevel(int32_t level) { return BeastRules::GradeName(level); }

 private:
  Outlet<Node> headIcon{*this, "headIcon"};
  Outlet<Label> gradeLabel{*this, "gradeLabel"}, attack{*this, "attack"}, defence{*this, "defence"},
      speed{*this, "speed"}, maxhp{*this, "maxhp"};
};

// Tab 2: the rebirth grade's progress and item, and the preview of this grade against the next.
class LeagueMonsterChangeLife : public TemplateComponent {
 public:
  int32_t itemId = 0, itemCount = 0, ownCount = 0;

  void refeshBottomIfor();
  void refreshRebirthInfo();
  void init() {
    refeshBottomIfor();
    refreshRebirthInfo();
  }
  void onClickInjectionBtn();

 private:
  void Awake() override;
  void OnInjected(Ptr<LeagueMonster> monster);
  // The grade's item and how many the bag holds; hidden at the last grade, which has nothing more to inject.
  void ShowMaterial(bool visible);
  Outlet<Node> topAttr{*this, "topAttr"}, maxAttr{*this, "maxAttr"}, item{*this, "rebirthItem"},
      mask{*this, "rebirthMask"}, ownCaption{*this, "ownCaption"};
  Outlet<MonsterBaseInfo> currentLvMInfo{*this, "currentLvMInfo"}, nextLvMInfo{*this, "nextLvMInfo"},
      maxLvMInfo{*this, "maxLvMInfo"};
  Outlet<Label> procressLabel{*this, "procressLabel"}, ownLabel{*this, "rebirthOwn"};
  Outlet<ProgressBar> slider{*this, "slider"};
  Outlet<Button> injectBtn{*this, "injectBtn"};
};

// A kind shown by the shapes tab: its place in the list, its id and whether the league owns it.
struct MonsterSuitSlot {
  int32_t index = 0;
  int32_t monsterId = 0;
  bool isOwn = false;
};

// One kind's card under its model in the shapes tab: element, name, power type, price, and the leader's and the
// deputy's buy and switch buttons.
class MonsterSuitInfoItem : public TemplateComponent {
 public:
  MonsterSuitSlot monsterSuitSlot;
  bool isLeft = true;
  void init(const MonsterSuitSlot& slot, bool isLeft);

 private:
  void Awake() override;
  void OnBuy();
  void OnSwitch();
  void OnBought(Ptr<LeagueMonsterSuits> suit);
  void OnSwitched(Ptr<LeagueMonster> monster);
  Outlet<Sprite> element{*this, "suitElement"};
  Outlet<Label> nameLabel{*this, "suitName"}, typeLabel{*this, "suitType"}, diamondLabel{*this, "suitDiamond"};
  Outlet<Node> noOwnObj{*this, "noOwnObj"}, diamondIcon{*this, "suitDiamondIcon"};
  Outlet<Button> buyBtn{*this, "buyBtn"}, switchBtn{*this, "switchBtn"};
};

// Tab 3: the kinds the league owns and can buy, two at a time with their models.
class LeagueMonsterShape : public TemplateComponent {
 public:
  static constexpr const char* kStage = "UIPrefab/League/LeagueShapeStage";
  static constexpr float kDefaultScale = 0.3f;
  static const std::array<const char*, 10> btnText;
  static inline Ref<LeagueMonsterShape> instance;
  std::vector<MonsterSuitSlot> monsterSuitSlots;
  int32_t tabIndex = 1;

  void init();
  void updateLeagueMonsterSuits(const LeagueMonsterSuits& suit);
  void exchangeSuit(int32_t oldMonsterId, bool isLeft);
  void loadModel(int32_t monsterId, int32_t index);
  void onClickToggle(int32_t k);
  // The slots: owned kinds but the current one in the reply's order, then the kinds not owned in table order.
  static std::vector<MonsterSuitSlot> SlotsOf(const std::vector<Ptr<LeagueMonsterSuits>>& owned,
                                              const std::vector<int32_t>& tableIds, int32_t current);
  static float ModelScale(int32_t modelId);
  // How many tabs n kinds take: two a tab.
  static int32_t TabCount(size_t n) { return int32_t((n + 1) / 2); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSuits(std::vector<Ptr<LeagueMonsterSuits>> suits);
  void ShowPlace(int place, int slot);
  void ClearPlace(int place);
  static Routine LoadModel(Ref<LeagueMonsterShape> self, int32_t modelId, int32_t place, float scale);
  Ref<Node> stage_;
  Ref<Camera> camera_;
  std::array<Ref<Node>, 2> fishionModelPos;
  std::array<int, 2> loads_{};
  Outlet<MonsterSuitInfoItem> leftCard{*this, "leftCard"}, rightCard{*this, "rightCard"};
  Outlet<Node> grid{*this, "tabGrid"}, tabItem{*this, "tabItem"}, view{*this, "shapeView"};
};

// The upgrade panel of a magic power: the next level's bonus, the progress and the orb to inject.
class LeagueMonsterUpgrade : public TemplateComponent {
 public:
  Ptr<LeagueMonsterRing> leagueMonsterRing;
  Ptr<LeagueMonsterMagicalConf> leagueMonsterMagicalConf;
  int32_t itemId = 0, itemCount = 0;
  std::function<void(Ptr<LeagueMonsterRing>)> refreshMagical;

  void init(Ptr<LeagueMonsterRing> ring, std::function<void(Ptr<LeagueMonsterRing>)> callBack);
  void close();
  // The row a power rises to: the next level's, or the last of its type at the top.
  static Ptr<LeagueMonsterMagicalConf> NextRow(int32_t type, int32_t level);

 private:
  void Awake() override;
  void Inject();
  void OnInjected(Ptr<LeagueMonster> monster, Ptr<LeagueMonsterRing> ring);
  Outlet<Sprite> icon{*this, "upIcon"};
  Outlet<Label> levelLabel{*this, "upLevel"}, bonusLabel{*this, "upBonus"}, progressLabel{*this, "upProgressLabel"},
      ownLabel{*this, "upOwn"};
  Outlet<ProgressBar> progress{*this, "upProgress"};
  Outlet<Node> material{*this, "upMaterial"}, mask{*this, "upMask"};
  Outlet<Button> pourBtn{*this, "upPourBtn"}, closeBtn{*this, "upClose"};
};

// One magic power's row of the magic tab: its level and bonus, the leader's unlock and the upgrade.
class MonsterMagicalItem : public TemplateComponent {
 public:
  Ptr<LeagueMonsterRing> leagueMonsterRing;
  Ptr<LeagueMonsterMagicalConf> config;
  Ref<LeagueMonsterUpgrade> leagueMonsterUpgrade;

  void init(Ptr<LeagueMonsterRing> ring);

 private:
  void Awake() override;
  void OnUnlock();
  void OnUnlocked(Ptr<LeagueMonster> monster);
  Outlet<Sprite> icon{*this, "icon"};
  Outlet<Label> levelLabel{*this, "levelLabel"}, bonusLabel{*this, "bonusLabel"};
  Outlet<Node> lockMark{*this, "lockMark"};
  Outlet<Button> unlockBtn{*this, "unlockBtn"}, upgradeBtn{*this, "upgradeBtn"};
};

// Tab 4: the four magic powers with their unlock and upgrade.
class LeagueMonsterMagical : public TemplateComponent {
 public:
  std::array<Ref<MonsterMagicalItem>, 4> monsterMagicalItems;
  void init();

 private:
  void Awake() override;
  Outlet<LeagueMonsterUpgrade> upgradePanel{*this, "upgradePanel"};
};
