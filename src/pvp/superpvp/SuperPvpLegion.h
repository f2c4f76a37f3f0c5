// The legion editor: the full screen on which the player arranges his super PVP legions, three teams each. A hero
// panel and a pet panel each show the attack or the defence legion as three team frames above a list of what stands
// in none of them; heads are dragged between the list and the frames, the frames can be put in another order, and
// the shown legion is saved. Unsaved changes are guarded by a prompt before anything that would lose them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/DragDrop.h"
#include "engine/widgets/Label.h"
#include "items/rules/PetRoleData.h"
#include "pvp/rules/SuperPvpRules.h"
#include "ui/BaseController.h"

class PlayerRole;
class PlayerSuperPvpTeams;
class RoleConfig;
class SuperPvpLegionPanel;
class SuperPvpLegionView;

class SuperPvpLegionController : public EasyBaseController<SuperPvpLegionView> {
 public:
  static constexpr const char* kName = "SuperPvpLegionController";
  static constexpr const char* kTemplate = "SuperPvpLegion/Prefab_SuperPvpLegion";
  SuperPvpLegionController() : EasyBaseController(kName, {.path = kTemplate}) {}
};

// A position anchor of a team frame: the position and the team (1 to 3: the frame loaded with team A to C).
class TeamSlotItem : public TemplateComponent {
 public:
  int32_t teamPos = 0;
  int32_t type = 1;
  void ReadAttributes(const Attributes& attrs) override;
};

// A team frame: the slot it stands in (0 to 2), its home place, its anchors, its swap and bond buttons.
class SuperTeam : public TemplateComponent {
 public:
  int32_t teamIndex = 0;
  int32_t orignIndex = 0;
  Vec3 homePos;
  std::vector<Ref<TeamSlotItem>> teamTrans;
  Ref<Node> poss;
  Ref<Button> changeOrderBtn, luckyBtn;
  Ref<Label> title, fighting;
  Ref<SuperPvpLegionPanel> panel;

  void ReadAttributes(const Attributes& attrs) override;
  void SychronizedInfo();
  void RecoverInfo();
  void OnClickTeamLucky();
  void OnClickSwitchPosBtn();
  void OnClickSwitchPetPosBtn() { OnClickSwitchPosBtn(); }
  void Raise(bool up);
};

// A draggable hero head, in the list (team 0, position -1) or on an anchor of team 1 to 3.
class SuperPvpRoleItem : public DragDropItem {
 public:
  enum TeamType { NONE = 0, TEAM_A = 1, TEAM_B = 2, TEAM_C = 3 };
  SuperPvpRoleItem() = default;
  SuperPvpRoleItem(const SuperPvpRoleItem&) = default;

  int32_t roleId = 0;
  int32_t posIndex = -1;
  int32_t teamType = NONE;
  Ref<SuperPvpLegionPanel> panel;

  void init(const PlayerRole& role, const RoleConfig* roleCofig);
  void OnClick();
  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 protected:
  void Awake() override;
  void OnDragDropStart() override;
  void OnDragDropRelease(Node* surface) override;
};

// A draggable pet head: in the list or at position 0 of a team, drawn larger there.
class SuperPvpPetItem : public DragDropItem {
 public:
  enum TeamType { NONE = 0, TEAM_A = 1, TEAM_B = 2, TEAM_C = 3 };
  static constexpr float kTeamScale = 1.6f;
  SuperPvpPetItem() = default;
  SuperPvpPetItem(const SuperPvpPetItem&) = default;

  int32_t petId = 0;
  int32_t teamType = NONE;
  Ref<SuperPvpLegionPanel> panel;

  void init(const PetRoleData& petRole);
  void OnClick();
  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 protected:
  void Awake() override;
  void OnDragDropStart() override;
  void OnDragDropRelease(Node* surface) override;
};

// One panel of the editor (heroes or pets): the shown legion's three teams in their frames and the free list.
class SuperPvpLegionPanel : public TemplateComponent {
 public:
  Ptr<PlayerSuperPvpTeams> playerSuperPvpTeams;
  int32_t teamType = SuperPvpTeam::Hero_Attack;
  SuperPvpTeam superPvpTeamA, superPvpTeamB, superPvpTeamC;  // the teams as loaded into frames 0 to 2
  SuperPvpTeam& Team(size_t i) { return i == 0 ? superPvpTeamA : i == 1 ? superPvpTeamB : superPvpTeamC; }
  std::string teamA, teamB, teamC;  // the texts of the teams standing in slots A to C
  std::array<Ref<SuperTeam>, 3> superTeam;
  std::vector<Ref<SuperTeam>> posInfoList;
  int32_t stepCount = 0;
  bool built = false;

  virtual bool IsPet() const = 0;
  int32_t Positions() const { return IsPet() ? SuperPvpRules::kPetPositions : SuperPvpRules::kHeroPositions; }
  SuperPvpRules::Legion Legion() { return {&superPvpTeamA, &superPvpTeamB, &superPvpTeamC}; }
  bool InAnyTeam(int32_t id) const {
    return superPvpTeamA.isRoleJoinTeam(id) || superPvpTeamB.isRoleJoinTeam(id) || superPvpTeamC.isRoleJoinTeam(id);
  }
  // The record's three strings of the shown legion.
  std::array<std::string*, 3> Stored();
  bool IsSaved();
  // From the record: frames home, heads placed, list, texts and labels.
  void Build();
  // After a drop: heads, list, texts and labels from the teams as they now stand.
  void Redraw();
  void SetTexts();
  void clickSaveBtn();
  void onClickSaveChangeOrder();
  void onClickCancelChangeOrder();
  void ToggleOrder();
  void DropChoice();
  void SwapClick(SuperTeam& frame);
  void clickLegionState();
  void SwitchLegion();
  // Saves the way the mode asks: the reorder save in the reorder mode, the normal one otherwise.
  void SaveShown();

 protected:
  void Awake() override;
  virtual void PlaceHeads() = 0;
  virtual void FillList() = 0;
  virtual void SetFighting() = 0;
  void ClearHeads();
  void Store(const std::array<std::string, 3>& texts);
  Ref<Node> grid_, head_, noItem_, reorderGroup_;
  std::vector<Ref<Node>> heads_;
};

class SuperPvpLegionRoleView : public SuperPvpLegionPanel {
 public:
  static inline Ref<SuperPvpLegionRoleView> ins;
  std::vector<Ptr<PlayerRole>> allRoleList, curPlayRoleList;
  bool IsPet() const override { return false; }
  void Init(Ptr<PlayerSuperPvpTeams> record, std::vector<Ptr<PlayerRole>> roles);
  const PlayerRole* Owned(int32_t roleId) const;
  void OnDrop(SuperPvpRoleItem& head, Node* surface);

 protected:
  void PlaceHeads() override;
  void FillList() override;
  void SetFighting() override;

 private:
  Ref<SuperPvpRoleItem> MakeHead(const PlayerRole& r, Node* parent, int32_t team, int32_t pos);
};

class SuperPvpLegionPetView : public SuperPvpLegionPanel {
 public:
  static inline Ref<SuperPvpLegionPetView> ins;
  std::vector<PetRoleData> allPetData;
  bool IsPet() const override { return true; }
  void Init(Ptr<PlayerSuperPvpTeams> record);
  PetRoleData* Owned(int32_t petId);
  void OnDrop(SuperPvpPetItem& head, Node* surface);

 protected:
  void PlaceHeads() override;
  void FillList() override;
  void SetFighting() override;

 private:
  Ref<SuperPvpPetItem> MakeHead(const PetRoleData& p, Node* parent, int32_t team);
};

class SuperPvpLegionView : public EasyBaseView<SuperPvpLegionController> {
 public:
  enum class TeamType { ROLE = 0, PET = 1 };
  static constexpr const char* kUnsaved = "您的调整尚未保存，请先保存";
  static inline Ref<SuperPvpLegionView> instance;
  // True while the shown editor puts its frames in another order.
  static bool Reordering() { return instance && instance->isChangeOrder; }

  TeamType type = TeamType::ROLE;
  Ptr<PlayerSuperPvpTeams> playerSuperPvpTeams;
  bool isChangeOrder = false;

  void InitView() override;
  void ClickBack() override;
  void QueryCallback(Ptr<PlayerSuperPvpTeams> record);
  SuperPvpLegionPanel* Shown();
  void onClickChangePanel();
  void onClickChangeLegion();
  void onClickChangeOrder();
  void onClickSave();
  void SwitchPanel();
  // The switches' sprites for what is shown.
  void SetSwitches();

 protected:
  void OnDestroy() override;

 private:
  Outlet<Node> noItem{*this, "noItem"}, legionBg{*this, "legionBg"};
  Outlet<Button> changePanelBtn{*this, "changePanelBtn"}, changeLegionBtn{*this, "changeLegionBtn"},
      changeOrderBtn{*this, "changeOrderBtn"}, saveBtn{*this, "saveBtn"};
  Ref<SuperPvpLegionRoleView> role_;
  Ref<SuperPvpLegionPetView> pet_;
};
