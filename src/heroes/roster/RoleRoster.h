// The hero roster: the owned heroes in an upper grid, sorted, and the heroes not yet owned in a lower grid below a
// divider. A class filter narrows both grids, a button opens the collection book, and a touch on a hero opens its
// detail screen. Other screens open it through the navigator's role key and may ask it to open a hero at once.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "heroes/roster/TempRole.h"
#include "heroes/rules/RoleLinks.h"
#include "ui/BaseController.h"
#include "ui/EasySmall.h"

class PlayerRole;
class RoleConfig;
class RoleView;

class RoleController : public EasyBaseController<RoleView> {
 public:
  RoleController() : EasyBaseController("RoleController", {.path = "Role/Prefab_Role"}) {}
  RoleGotoType gotoType = RoleGotoType::NON;
  bool isAutoSelectRole = false;
  bool goToDetailRole = false;
  int32_t RoleId = 0;
  bool goToSophi = false;
};

class RoleItem : public TemplateComponent {
 public:
  Ref<RoleView> roleView;
  Ptr<TempRole> tr;
  bool isHave = false;
  bool inited = false;

  void Init(const Ptr<TempRole>& entry, bool owned);
  void OnTouchRole(RoleGotoType gotoType);
  static Color getElementColor(int index) { return TempRoles::ElementColor(index); }

 protected:
  void Start() override;
  void LateUpdate() override;
};

class RoleView : public EasyBaseView<RoleController> {
 public:
  RoleView() { noBackAppearEffect = true; }  // coming back plays the fast appear
  static constexpr float kDividerLift = 30, kLowerDrop = 70;

  std::vector<Ptr<RoleConfig>> tempList;
  const std::vector<Ptr<PlayerRole>>* playerRoleList = nullptr;
  std::vector<Ptr<PlayerRole>> playerRoles;
  TempRoleList tempRoleList;
  Ptr<TempRoleList> myOwnRoleList = MakePtr<TempRoleList>(), NoOwnRoleList = MakePtr<TempRoleList>();
  int index = 0;
  std::vector<Ref<Node>> roleItemList;
  Ref<Node> SplistGo;
  int lastInitTime = -1;

  void InitView() override;
  void InitData() override;
  void GetRoleList(const std::vector<Ptr<PlayerRole>>& list);
  void GetRoleItemThenGoToDetail(int32_t roleId, RoleGotoType gotoType);
  void OpenDetail(const Ptr<TempRole>& entry, RoleGotoType gotoType, bool rings);
  void HandBookClick();
  void OnClickToggle(int position);
  void ClickBack() override;

  // Where a cell of the upper grid hangs (the guide touches them).
  Node* grid() const { return upperGrid.get() ? &upperGrid->node() : nullptr; }

 private:
  void ApplyFilter();
  void Redraw();
  static Routine LateLoad(Ref<RoleView> self, std::vector<std::pair<Ref<Node>, bool>> notes,
                          std::vector<Ptr<TempRole>> entries);
  void AutoOpen();

  Vec3 gridRest_;
  bool gridRestRead_ = false;
  Outlet<Node> roleItem{*this, "roleItem"}, roleItemSpist{*this, "roleItemSpist"};
  Outlet<LayoutGroup> upperGrid{*this, "grid"}, bottomGrid{*this, "bottomGrid"};
  Outlet<Node> buttonList{*this, "buttonList"};
  Outlet<Button> btnHandBook{*this, "btnHandBook"}, backBtn{*this, "close"};
  Outlet<Label> countLabel{*this, "countLabel"};
};

// Seams into the hall, filled where features meet: the hall's 3D team reloads its heroes when the roster closes, and
// while the guide is at its first steps the overlay takes the roster (true when it did), so that its steps can touch
// the cells.
namespace RoleRoster {
inline constexpr int32_t kGuideTakesRosterUpTo = 9;
// The new hero's growth lesson also starts from the roster.
inline constexpr int32_t kGuideGrowthLesson = 21;
// The guide's current big step (-1 outside the guide).
inline std::function<int32_t()> guideBigStep;
inline std::function<void()> reloadHallTeam;
inline std::function<bool(RoleView*)> openGuide;
}  // namespace RoleRoster

// The small pop-up with a hero's or an NPC's name and story, shown while a head is pressed.
namespace RoleTips {
struct Texts {
  std::string name, description, explanation;
};
Texts For(int32_t roleId);
}  // namespace RoleTips

class RoleTipsView : public EasySmallView {
 public:
  RoleTipsView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  // Ids from 1000 name NPCs (name and story from the NPC table, no explanation); a missing row leaves it empty.
  void Init(int32_t roleId);

 private:
  Outlet<Label> label_name{*this, "label_name"}, label_desc{*this, "label_desc"};
  Outlet<Label> label_explain{*this, "label_explain"};
  Outlet<Node> headIcon{*this, "headIcon"};
};

// Press handler of a head: the pressed node's listener parameter (or its button's) is the role id.
//
//   EventListener& l = EventListener::Get(head);
//   l.parameter = roleId;
//   l.onPress.Add({this, [](Node& n, bool down) { RoleTipsController::Get().Show(n, down); }});
class RoleTipsController : public EasySmallController<RoleTipsView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_RoleTips";  // below "UIPrefab/"
  static RoleTipsController& Get();

  Ref<RoleTipsView> CreateView() override { return BuildView(kTemplate); }
  // Pressed: a fresh tip beside `go`; released: the tip closes.
  void Show(Node& go, bool pressed);
};
