// The hero detail screen: one hero at a time with its header (kind, name in its grade colour, level, element,
// class, story, strengths and six equipment slots framed by their level), its 3D model, and the row of growth tabs
// that it hosts through `IRoleTab`. The player pages through the list the screen was opened with.
//
//   auto c = MakePtr<RoleShowController>();
//   c->roleConfig = entry->roleConfig;
//   c->myOwnRoleList = &roster.mine; c->noMyOwnRoleList = &roster.notMine;   // or c->tempList = book list
//   UIManager::NextMoudle(c);
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/roster/TempRole.h"
#include "heroes/rules/RoleLinks.h"
#include "ui/BaseController.h"

class IRoleTab;
class IPropertyTab;
class PlayerRole;
class RoleConfig;
class RoleEquipConf;
class RoleModelShow;
class RoleShowView;

class RoleShowController : public EasyBaseController<RoleShowView> {
 public:
  RoleShowController() : EasyBaseController("RoleShowController", {.path = "RoleShow/Prefab_RoleShow"}) {}

  // Guards the test whether this screen is on top together with its opening.
  static std::recursive_mutex& singletonLock();

  Ptr<RoleConfig> roleConfig;
  // The roster's two shown lists (the list objects themselves), or the book's list.
  Ptr<TempRoleList> myOwnRoleList, noMyOwnRoleList, tempList;
  RoleGotoType gotoType = RoleGotoType::NON;
  bool goToRoleSophis = false;
  Ptr<PlayerRole> pr;
  int32_t roldType = 0;

  void DoShow(BaseController* subMoudle, const std::any& obj) override;
  void reClickRebirthToggle();
};

// Red points: the child "RedPoint" of a node, shown or hidden.
namespace DisplayHelper {
void ShowRedPoint(Node* baseTrans, bool isShow);
}

namespace RoleShowRules {
inline constexpr int kSlots = 6;
// The frame number (1 to 8) of an equipment level.
int EquipFrame(int32_t level);
// The icon name of slot 1 to 6 of a hero.
std::string GetEquipIconName(int slot, const RoleConfig& roleConfig);
// Whether tab `position` is open for a hero (its angerMax, 0 when not owned) and the player's level.
bool TabOpen(int position, int32_t angerMax, int32_t playerLevel);
const char* LockedTabToast(int parameter);
// The following or preceding position of a list of `count` entries, wrapping around.
int Page(int index, int count, bool forward);
}  // namespace RoleShowRules

class RoleShowView : public EasyBaseView<RoleShowController> {
 public:
  static constexpr float kRedPointFirst = 1, kRedPointEvery = 2;
  static constexpr int kLingxiState = 3, kEnergyState = 0;
  static RoleShowView* Instance();
  // Home lets go of the pet line-up editor's 3D stage first; that editor fills this.
  static inline std::function<void()> releasePetLineUpStage;

  std::vector<IRoleTab*> tabList;
  std::vector<Ref<Node>> tabObjects;
  IRoleTab* currTab = nullptr;
  bool isFrist = true;
  TempRoleList* showRoleList = nullptr;
  Ptr<TempRoleList> pagedList;
  int index = 0;
  int32_t curRoleId = 0;
  bool isHave = false;
  int tabIndex = 0;
  int TabIndex = 0;
  std::map<int, Ptr<RoleEquipConf>> dict;
  int touchEquIndex = 1;
  int equmentShowIndex = -1;
  IPropertyTab* playerProperty = nullptr;
  bool isShowExperience = false;
  int32_t shownModelFor = 0;  // the hero whose model load the screen asked for last

  IRoleTab* CurrTab() const { return currTab; }
  Ptr<TempRole> Shown() const;

  void InitView() override;
  void SetTab(int position);
  void GoToOtherPanel();
  void Next();
  void Previous();
  void ShowModelInfo(bool owned);
  void SetRoleName(int32_t roleId);
  void DoRefresh(const std::vector<Ptr<PlayerRole>>& roles);
  void InitEquipmentData();
  void SetModel(int32_t roleId, const Ptr<RoleConfig>& config, bool reinitTab);
  void UpdateRedPointInfo();
  void UpdateFashionTempData(int32_t roleId);
  void OnToucEquipment(int slot);
  void OnClickTab(int parameter);
  bool CheckToggleStatus(int position) const;
  void refresCurrentUIToggle();
  void ClickHome() override;
  void StartGoto();
  // Guide hooks and the goto routine's steps.
  void ToucSkillTab() { SetTab(1); }
  void TouchFashion() { SetTab(2); }
  void TouchRELATION() { SetTab(3); }
  void TouchSHIFT() { SetTab(4); }
  void TouchSophTab() { SetTab(5); }
  void TouchGRADE() { SetTab(6); }
  void TouchStrong() { SetTab(7); }
  void ToucEquipment();
  void TouchExp();
  void BuyFashion();
  void DressFashion();
  void UpgradeEquopment(float seconds);
  void UpgradeAllEquipment(float seconds);
  void UpgradeSkill(float seconds);
  void UpgradeRoleFiveLevel(float seconds);
  // The guide overlay takes this screen; with `open`, the overlay opens first when it is absent. The guide fills it.
  static inline std::function<void(RoleShowView*, bool open)> guideTakesScreen;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void CreateTabs();
  void ApplyOwnedToggles();
  void SetRedPoint(int32_t roleId);
  void ClearRedPoint();
  void CloseEquipmentPanel();
  void Page(bool forward);
  IPropertyTab* PropertyTab() const;
  static Routine GotoModule(Ref<RoleShowView> self);
  static Routine RedPointTimer(Ref<RoleShowView> self);
  static Routine ModelThenTab(Ref<RoleShowView> self, int32_t roleId, bool owned, bool reinitTab);
  static Routine ToggleOffLater(Ref<RoleShowView> self, int slot);
  static Routine GuideWait(Ref<RoleShowView> self, float seconds);
  IRoleTab* TabNamed(const std::string& name) const;

  Ref<Node> stage_;

  Outlet<Node> tabRoot{*this, "tabRoot"}, tabTemplates{*this, "tabTemplates"}, tabToggles{*this, "tabToggles"};
  Outlet<RoleModelShow> roleModelShow{*this, "roleModelShow"};
  Outlet<Sprite> roleClassSp{*this, "roleClassSp"}, starIcon{*this, "starIcon"}, attributeIcon{*this, "attributeIcon"};
  Outlet<Label> roleName{*this, "roleName"}, roleLevel{*this, "roleLevel"}, bianshenWord{*this, "bianshenWord"};
  Outlet<Label> roleExplainLabel{*this, "roleExplainLabel"}, rolePointLabel{*this, "rolePointLabel"};
  Outlet<Node> equpment{*this, "equpment"};
  Outlet<Button> nextBtn{*this, "next"}, previousBtn{*this, "previous"}, backBtn{*this, "close"};
  std::vector<Ref<Toggle>> toggleList_;
  std::vector<Ref<Node>> slots_;
};
