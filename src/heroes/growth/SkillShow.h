// The skills tab of the hero detail screen: the four skills of the shown hero, which are open by its grade, their
// levels and the gold of the next level. Holding a skill's plus button adds a level at once and then one every
// 0.65 s; the levels of one press leave as one request shortly after release. Level-up-all spends the gold from
// the first skill on, never above the hero's level.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "heroes/show/RoleTab.h"
#include "ui/AppearEffect.h"

class PlayerRole;
class RoleConfig;
class SkillConst;
class SkillInfo;

namespace SkillRules {
inline constexpr int kCells = 4;
inline constexpr const char* kCapToast = "技能等级不能超过当前人物等级";
inline constexpr const char* kGoldShort = "您的金币不足，快去购买吧！";
// Cell 0 always; 1 from grade 2, 2 from grade 3, 3 from grade 5.
bool CheckHasSkill(int32_t rebirth, int index);
// The effect text at a level ("无数据" without a row); levels 0 and 1 share a row.
std::string ShowEffectStr(const SkillConst& sc, int32_t level);
// The info pop-up's short text: info and effect, line breaks and colour tags taken out, cut to 50 and "...".
std::string GetSkillDesc(const SkillConst& sc, int32_t level);
// One level of a held press from `shown` at price `cost` (−1 without a row): the gold is compared with that one
// price first (a missing price is no shortage), then the hero's level caps the skill.
enum class PressStep { GoldShort, AtCap, Add };
PressStep StepOfPress(int64_t gold, int32_t cost, int32_t shown, int32_t heroLevel);
// Level-up-all, one skill from level `from`, measured against the whole of `gold` (every skill is measured against
// the same amount; the server applies them in order): the levels to ask for, 0 when the rise is under two levels.
// A missing price ends the rise.
using Price = std::function<int32_t(int32_t level)>;
int32_t LevelsToAdd(int64_t gold, int32_t heroLevel, int32_t from, const Price& price);
}  // namespace SkillRules

// One skill cell.
class SkillItem : public TemplateComponent {
 public:
  static constexpr float kRepeat = 0.65f, kSendEvery = 0.3f, kFxSeconds = 1.96f;
  Ptr<SkillConst> skillConst;
  std::string skillName, skillDes, skillExplain;
  int32_t roleId = 0, skillId = 0, skillIndex = 0;
  int32_t skillLevel = 0;
  int32_t skillCost = 0;
  bool isHave = false, hasSkill = false;
  int32_t maxLevel = 0;
  bool isNewbeiGuider = false;
  bool isPressing = false;
  bool pressCounted = false;  // the press being held has added its first level
  int32_t showLevel = 0;
  int32_t addLevel = 0;
  float nextTime = 0, ptime = 0;
  int32_t reqRoleId = 0;

  void Init(const PlayerRole& pr, const SkillInfo& si, bool ishave, int index);
  void UpdateItemView();
  void UpdateDesPanel();
  void OnClickUpGrade();
  void UpSkillCallBack(Ptr<SkillInfo> skillInfo, int32_t i);
  void ResetPressState();
  void OnPress(bool isTouch);
  void AddButtonPressEvent(bool pressed);
  void CheckPress(float dt);
  void CheckAndSendAddRequest(float dt);
  // Sends the levels of a press not yet sent, for the hero they were pressed for.
  void FlushPending();
  // Sends `levels` for this cell's hero; the reply lands in UpSkillCallBack, a failure redraws the confirmed level.
  void Send(int32_t levels, bool quiet);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind();
  void AddOneLevel();
  void OnFailed();
  static Routine HideFxLater(Ref<SkillItem> self);
  bool bound_ = false;
  RoutineHandle fxTimer_;
  AppearEffect shrink_{AppearType::SHRINK};
};

class SkillShow : public TemplateComponent, public IRoleTab, public ISkillTab {
 public:
  Ptr<RoleConfig> playConfig;
  std::vector<SkillItem*> skillItems;
  bool mHave = false;
  Ptr<PlayerRole> pr;
  RoleModelShow* roleModel = nullptr;

  void SetRoleModelShow(RoleModelShow* model) override { roleModel = model; }
  void Init(const Ptr<RoleConfig>& rc, bool isHave, bool flag) override;
  void UpgradeFirstSkill() override;
  void InitSkill();
  void OnClickLevelup();
  void LevelupAll();
  // Asks for the levels that the player's gold lifts cell `index`'s skill from `skillLevel`, for the shown hero.
  void LevelUpSkill(int index, int32_t skillId, int32_t skillLevel);

 private:
  void Bind();
  SkillItem* Cell(int index) const;
  bool bound_ = false;
};

// Shows the gold-short dialog whose purchase button opens the gold purchase.
void ShowGoldShort(Component* host);

// One skill row of the hero info pop-up: the skill open by grade with its short description and level, or the grey
// icon and the grade that opens it.
class SingleSkillInfo : public TemplateComponent {
 public:
  static constexpr const char* ColoDescStr[SkillRules::kCells] = {"获得角色开启", "[a36e1e]角色晋升[54b7ff]蓝色[-]开启",
                                                                  "[a36e1e]角色晋升[df71f7]紫色[-]开启",
                                                                  "[a36e1e]角色晋升[f6ab40]橙色[-]开启"};
  Ptr<SkillConst> skillConst;
  int32_t level = 0;

  // `openLv` is not used: skills open by grade.
  void Init(const Ptr<SkillConst>& skill, int32_t lv, int32_t openLv, const PlayerRole& pr, int index);
  static std::string GetSkillDesc(const SkillConst& skill, int32_t lv) { return SkillRules::GetSkillDesc(skill, lv); }
  void OnClickSkillInfo();
};

// A skill explanation widget; it shows what its template holds.
class SkillExplain : public TemplateComponent {
 public:
  Ref<Node> skillIco, skillName, skillExplain, skillEffect, skillLev;
  void Init(const SkillInfo&, const std::string&) {}
};

// Plain skill models with their effect text filled from a level's comma-separated values.
struct SkillModel {
  int32_t id = 0;
  std::string name, description, effect;
  std::string FillEffect(const std::string& values) const;
};
struct SkillLevelModel {
  std::string key, value;
};

namespace UiModel {
// A skill as the plain models carry it; its effect text fills the same way.
struct SkillConst {
  int32_t id = 0;
  std::string name;
  int32_t activeType = 0;
  std::string info, effect;
  std::string FillEffect(const std::string& values) const;
};
}  // namespace UiModel
