// The league beast's screen: the 3D beast on its stage with its name and the leader's rename button, its four
// pieces of equipment round it, and five tabs (level and equipment, skills, rebirth, shapes, magic powers) whose
// modules are made on the screen's first frame. Also the rename window over it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "ui/BaseController.h"

class Camera;
class LeagueMonster;
class LeagueMonsterEquip;
class LeagueMonsterShowView;
class ChangeMonsterNameView;

class LeagueMonsterShowController : public EasyBaseController<LeagueMonsterShowView> {
 public:
  static constexpr const char* kName = "LeagueMonsterShowController";
  LeagueMonsterShowController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueMonsterShow"}) {}
  // Open on the magic tab (from the magic-power overview's magic button).
  bool isFromMagicalBtn = false;
  // Runs after the screen is closed by its back button.
  std::function<void()> refreshCallBack;
  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

class LeagueMonsterShowView : public EasyBaseView<LeagueMonsterShowController> {
 public:
  static constexpr int kTabs = 5, kSlots = 4;
  enum Tab { kProperty = 0, kSkills = 1, kRebirth = 2, kShapes = 3, kMagic = 4 };
  static constexpr float kModelYaw = 130;
  static constexpr const char* kStage = "UIPrefab/League/LeagueMonsterStage";
  static const std::array<const char*, kTabs> miniMoudleList;

  static inline Ref<LeagueMonsterShowView> instance;
  std::array<Ref<Toggle>, kTabs> toggleList;
  std::vector<Ref<Node>> monsterMoudle;
  std::array<Ref<Sprite>, kSlots> equipmentFrame, equipmentBg;
  std::array<Ref<Node>, kSlots> equipmentIcon;
  int32_t equipmentShowIndex = -1;
  int32_t touchEqumentIndex = -1;
  int32_t num = 0;
  static inline std::mutex o;
  bool isFirst = true;
  Ref<Camera> monsterCamera;
  Ref<Node> modelPosition, monsterModel;

  void InitView() override;
  void ClickBack() override;

  void initEquipment();
  // The name in the colour of the beast's grade, and the leader's rename button.
  void initMonsterName();
  void refreshLeagueNameAndMonster();
  static void setRedPoint(Node* go, bool isVisible);
  static void getEquipFrameName(int32_t level, std::string& frame, std::string& bg);
  void viewTips();
  void onClickCloseTips();
  void refreshRedPoint();
  // Shows or hides the 3D beast (a skill tip covers it).
  void ShowMonster(bool visible);
  Toggle* TabToggle(int index) const;
  // The module of a tab, once the modules are made.
  template <class T>
  T* Module(int index) const {
    if (index < 0 || index >= int(monsterMoudle.size()) || !monsterMoudle[size_t(index)]) return nullptr;
    return monsterMoudle[size_t(index)]->GetComponentInChildren<T>(true);
  }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void initData(Ptr<LeagueMonster> monster, std::vector<Ptr<LeagueMonsterEquip>> equips);
  void BuildModules();
  void OnTabChange(bool on);
  void initTab(int index);
  void OnTouchEquipment(int32_t type);
  void SwitchSlotOffLater(int32_t type);
  static Routine initLeagueMonsterModel(Ref<LeagueMonsterShowView> self, int32_t modelId);
  static Routine SlotOffAfterFrame(Ref<LeagueMonsterShowView> self, int slot);
  void HideEffects();
  bool CameraWanted() const;

  Ref<Node> stage_;
  int modelLoads_ = 0;
  Outlet<Button> changeMonsterNameBtn{*this, "changeMonsterNameBtn"}, closeTips{*this, "closeTips"};
  Outlet<Label> monsterName{*this, "monsterName"};
  Outlet<Node> monster{*this, "monster"}, tipsPanel{*this, "tipsPanel"}, moduleRoot{*this, "moduleRoot"},
      tabRow{*this, "tabRow"}, slots{*this, "slots"};
};

// The rename window of the beast: the leader pays diamonds for a new name.
class ChangeMonsterNameController : public EasyBaseController<ChangeMonsterNameView> {
 public:
  static constexpr const char* kName = "ChangeMonsterNameController";
  ChangeMonsterNameController() : EasyBaseController(kName, {.path = "League/Prefab_ChangeMonsterName"}) {}
  // Runs after a successful rename.
  std::function<void()> refreshCallBack;
};

class ChangeMonsterNameView : public EasyBaseView<ChangeMonsterNameController> {
 public:
  static constexpr const char* kCost = "100";
  std::string monsterName;
  void InitView() override;
  void onClickConfirm();

 private:
  void OnRenamed(bool ok);
  Outlet<Label> diamondLabel{*this, "diamondLabel"};
  Outlet<TextInput> inputLeagueNameLabel{*this, "inputLeagueNameLabel"};
  Outlet<Button> confirmBtn{*this, "confirmBtn"}, closeBtn{*this, "closeBtn"};
};
