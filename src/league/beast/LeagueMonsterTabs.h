// The beast screen's tab modules: level and equipment (with the equipment panel of a touched slot), skills,
// rebirth, shapes and magic powers. Each draws from the beast state when its tab is chosen and sends its own
// injections through the count dialog; a reply's beast goes to the beast state before the tab draws again.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class LeagueMonster;
class LeagueMonsterEquip;
class LeagueMonsterLevel;
class LeagueMonsterMagicalConf;
class RoleEquipConf;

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

// Tab 1: the chosen skill and buff, the eight skills with their levels, the choice panel, the detail tip and the
// level-up panel.
class LeagueMonsterSkill : public TemplateComponent {
 public:
  void init();
};

// Tab 2: the rebirth grade's progress and item, and the preview of this grade against the next.
class LeagueMonsterChangeLife : public TemplateComponent {
 public:
  void refeshBottomIfor();
  void refreshRebirthInfo();
  void init() {
    refeshBottomIfor();
    refreshRebirthInfo();
  }
};

// Tab 3: the kinds the league owns and can buy, two at a time with their models.
class LeagueMonsterShape : public TemplateComponent {
 public:
  void init();
};

// Tab 4: the four magic powers with their unlock and upgrade.
class LeagueMonsterMagical : public TemplateComponent {
 public:
  void init();
};
