// The property tab of the hero detail screen: the hero's level, experience, fighting power, star, class and eight
// attributes; the experience bottles that level an owned hero by one or five levels; the equipment panel of a
// slot; and, for a hero not owned, the way to its compound card.
//
//   RoleTabs::Register(RoleTabs::kProperty, [](Node& tab) -> IRoleTab* { return &tab.AddComponent<PlayerProperty>();
//   });
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "heroes/growth/GrowthRules.h"
#include "heroes/show/RoleTab.h"
#include "ui/AppearEffect.h"

class Award;
class Button;
class Label;
class Pack;
class PlayerRole;
class PlayerRoleAttr;
class ProgressBar;
class RoleConfig;
class RoleModelShow;
class Sprite;
class EquipmentPanel;

// What the property tab asks of features that come later; each is empty until its feature fills it.
namespace GrowthSeams {
// The where-to-get pop-up of an item.
inline std::function<void(int32_t itemId)> showWhereToGet;
// Whether the newbie guide runs now.
inline std::function<bool()> inGuide;
bool InGuide();
}  // namespace GrowthSeams

// The pop-up that reports a level-up (or a strengthening) and its gains, closing itself after a while.
class RoleLevelUpPanel : public TemplateComponent {
 public:
  static constexpr float kShowSeconds = 2.3f;
  void InitPanel(int32_t level, const PlayerRoleAttr& attr);
  void InitStrongPanel(int32_t level, const PlayerRoleAttr& attr);
  void OnClickClose();

 private:
  void Fill(const std::string& title, const std::vector<int64_t>& values, bool strong);
  static Routine CloseLater(Ref<RoleLevelUpPanel> self);
  RoutineHandle timer_;
};

// The four bottle kinds of a hero and the two level-up buttons.
class ExperiencebottlePanel : public TemplateComponent {
 public:
  static constexpr float kEffectWait = 1.0f, kPanelWait = 0.3f;
  int32_t roleId = 0;
  RoleModelShow* roleModel = nullptr;
  std::array<int32_t, GrowthRules::kBottleKinds> NumList{};

  void Init(RoleModelShow* model, int32_t role);
  void OnClickLevelUp();
  void OnClickLevelUpFive();
  void CallBackLevlUp(std::vector<Ptr<Award>> list, int32_t level, Ptr<PlayerRoleAttr> attr);
  void UpdatePanel(const std::vector<Ptr<Pack>>& list);
  // The bottle counts of the bag in item order, -1 for a kind it does not hold.
  static std::array<int32_t, GrowthRules::kBottleKinds> ReadCounts();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Fill();
  void Send(int32_t levels);
  static Routine LevelUpSequence(Ref<ExperiencebottlePanel> self, int32_t level, Ptr<PlayerRoleAttr> attr);
  Node* Slot(int i) const;
  bool listening_ = false;
};

// A marker component of the property tab's template.
class FaeryProperty : public TemplateComponent {};

class PlayerProperty : public TemplateComponent, public IRoleTab, public IPropertyTab {
 public:
  Ptr<RoleConfig> playConfig;
  Ptr<PlayerRole> playerRole;
  bool ishave = false;
  RoleModelShow* roleModel = nullptr;

  // IRoleTab
  void SetRoleModelShow(RoleModelShow* model) override { roleModel = model; }
  void Init(const Ptr<RoleConfig>& pr, bool isHave, bool flag) override;
  // IPropertyTab
  void CloseEquipmentInfo() override;
  void SetEquipmentInfoShow(int slot) override;
  void OnClickLevelUp() override;
  void DoRefreshExperience(const Ptr<RoleConfig>& roleConfig) override;
  void UpgradeEquipment() override;
  void UpgradeAllEquipment() override;
  void LevelUpFive() override;

  void UpdatePlayerProperty();
  void DoRefresh(const std::vector<Ptr<PlayerRole>>& roles);
  void CloseExperience();
  void OnClickInfo(bool attributes);
  void OnClickInfoMask(bool attributes);
  void GoToCombine();
  void ActivateButtonClick();
  // The slot whose equipment panel shows, 0 for none.
  int OpenSlot() const { return openSlot_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  RoleShowView* Host() const;
  void SetRedPoints(bool show);
  bool bound_ = false;
  bool listening_ = false;
  AppearEffect fade_{AppearType::FADE}, shrink_{AppearType::SHRINK};
  int openSlot_ = 0;
  ExperiencebottlePanel* bottles_ = nullptr;
  EquipmentPanel* equipPnaelView = nullptr;
};
