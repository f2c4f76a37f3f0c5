/*
 * Runs the hero detail screen: picks the list of heroes to page through, builds the 3D stage, the
 * equipment slots and the tabs, and pushes the hero at `index` into all of them. `InitView`
 * prepares the list, stage and slots; the tabs follow on the first `Update`, so jumps to a tab
 * wait for `isFrist` to drop. Paging first updates `index` and `isHave`, then the equipment rows,
 * the header and the model, and the current tab is filled again once the model load returns. The
 * routines take a `Ref` to the view and test it after their waits, because the screen can close in
 * between.
 */
#include "heroes/show/RoleShow.h"

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/RoleRedPoint.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/SceneView.h"
#include "heroes/growth/fashion/Fashion.h"
#include "heroes/rules/FashionModels.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "heroes/show/RoleModelShow.h"
#include "heroes/show/RoleTab.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/StageViews.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

// Holds the view that ran `InitView` last. Being a function-local static, it is built on first use
// and does not depend on the initialization order of other globals.
Ref<RoleShowView>& LiveShow() {
  static Ref<RoleShowView> v;
  return v;
}

constexpr const char* kStageTemplate = "UIPrefab/RoleShow/RoleStage";
constexpr int kFashionTab = 2;
constexpr int kFirstOwnedOnlyTab = 5;
constexpr int kRelationsLevel = 20, kTransformationLevel = 30;

Ptr<PlayerRole> Owned(int32_t roleId) { return UserInstance::instance().MyRole(roleId); }

// Accepts a null parent, so lookups can be nested: a missing slot gives a null child, and the
// caller's `if` skips it.
Node* Child(Node* n, const char* name) { return n ? n->FindDeep(name) : nullptr; }

void SetSpriteOf(Node* n, const std::string& sprite) {
  if (Sprite* s = n ? n->GetComponent<Sprite>() : nullptr) s->SetSprite(sprite);
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

int RoleShowRules::EquipFrame(int32_t level) {
  // The limits are exclusive and tested in rising order: level 19 gives frame 1, 20 gives 2, 159
  // gives 7 and 160 gives 8. Level 0, which the screen uses for a slot without a row, gives frame
  // 1.
  if (level < 20) return 1;
  if (level < 40) return 2;
  if (level < 60) return 3;
  if (level < 80) return 4;
  if (level < 100) return 5;
  if (level < 130) return 6;
  if (level < 160) return 7;
  return 8;
}

// The number in the icon name is not the slot number: slots 3 and 4 use icons 4 and 3. The hero's
// `sex` is appended as a digit, so slot 3 with sex 1 gives "equip_common_41". Slot 1 has one icon
// per hero instead, such as "weapon_105" for id 105, and a slot outside 1 to 6 gives an empty
// name.
std::string RoleShowRules::GetEquipIconName(int slot, const RoleConfig& roleConfig) {
  const std::string sex = std::to_string(roleConfig.sex);
  switch (slot) {
    case 1:
      return "weapon_" + std::to_string(roleConfig.id);
    case 2:
      return "equip_common_2" + sex;
    case 3:
      return "equip_common_4" + sex;
    case 4:
      return "equip_common_3" + sex;
    case 5:
      return "equip_common_5" + sex;
    case 6:
      return "equip_common_6" + sex;
    default:
      return "";
  }
}

// Either condition opens the transformation tab: a player at level 12 still gets it for a hero
// whose `angerMax` is not 0. Positions other than the two tested here are open at any level.
bool RoleShowRules::TabOpen(int position, int32_t angerMax, int32_t playerLevel) {
  if (position == RoleTabs::kRelations) return playerLevel >= kRelationsLevel;
  if (position == RoleTabs::kTransformation) return playerLevel >= kTransformationLevel || angerMax != 0;
  return true;
}

// Every position but the relations tab gets the level 30 text. That fits as long as `TabOpen`
// locks just these two tabs; a third locked tab needs its own text here, and the levels in the
// texts must follow the constants above.
const char* RoleShowRules::LockedTabToast(int parameter) {
  return parameter == RoleTabs::kRelations ? "该功能20级开启" : "该功能30级开启";
}

// Wraps at both ends: with 5 heroes, forward from 4 gives 0 and back from 0 gives 4. An empty list
// gives 0, which `Shown` then rejects as out of range.
int RoleShowRules::Page(int index, int count, bool forward) {
  if (count <= 0) return 0;
  if (forward) return index + 1 >= count ? 0 : index + 1;
  return index - 1 < 0 ? count - 1 : index - 1;
}

// Touches the node just when its own active flag differs, so the repeated calls from the timer
// cause no needless switching. A null node or one without a "RedPoint" child is skipped.
void DisplayHelper::ShowRedPoint(Node* baseTrans, bool isShow) {
  Node* point = baseTrans ? baseTrans->FindDeep("RedPoint") : nullptr;
  if (point && point->activeSelf() != isShow) point->SetActive(isShow);
}

// ---- controller -------------------------------------------------------------------------------------------------

std::recursive_mutex& RoleShowController::singletonLock() {
  // Recursive, so a thread that already holds the lock can take it again without blocking itself.
  static std::recursive_mutex lock;
  return lock;
}

// Showing the screen again with the last tab open puts back the bar label that `GoToOtherPanel`
// picks for that tab. For other tabs the label stays as it is.
void RoleShowController::DoShow(BaseController* subMoudle, const std::any& obj) {
  EasyBaseController::DoShow(subMoudle, obj);
  RoleShowView* v = view.get();
  if (!v) return;
  if (v->tabIndex == RoleTabs::kCount - 1)
    if (StaticModelView* bar = StaticModelView::Instance()) bar->SetLabelState(StaticModelView::ViewType::LINGXIPOWER);
}

void RoleShowController::reClickRebirthToggle() {
  // Must be set before `StartGoto`, whose routine reads the type from the controller at least a
  // frame later. Without a live view the type just stays on the controller.
  gotoType = RoleGotoType::GRADE;
  if (RoleShowView* v = view.get()) v->StartGoto();
}

// ---- view -------------------------------------------------------------------------------------------------------

RoleShowView* RoleShowView::Instance() { return LiveShow().get(); }

// Gives null for a missing list or an index out of range, and a list entry can itself be null, so
// callers test the result before using it.
Ptr<TempRole> RoleShowView::Shown() const {
  if (!showRoleList || index < 0 || index >= static_cast<int>(showRoleList->size())) return nullptr;
  return showRoleList->at(size_t(index));
}

void RoleShowView::InitView() {
  LiveShow() = Ref<RoleShowView>(this);
  if (guideTakesScreen) guideTakesScreen(this, false);
  RoleShowController* c = GetController();
  tabList.clear();
  curRoleId = c && c->roleConfig ? c->roleConfig->id : 0;
  // The pair of owned and not owned lists has priority over `tempList`. The hero's own list
  // becomes the one to page, so paging from an owned hero stays among owned heroes.
  if (c && c->myOwnRoleList && c->noMyOwnRoleList) {
    int found = -1;
    for (size_t i = 0; i < c->myOwnRoleList->size(); ++i)
      if (c->myOwnRoleList->at(i) && c->myOwnRoleList->at(i)->roleId == curRoleId) found = static_cast<int>(i);
    if (found >= 0) {
      isHave = true;
      index = found;
      pagedList = c->myOwnRoleList;
    } else {
      // A hero found in neither list falls back to the first entry of the list of heroes not
      // owned.
      index = 0;
      for (size_t i = 0; i < c->noMyOwnRoleList->size(); ++i)
        if (c->noMyOwnRoleList->at(i) && c->noMyOwnRoleList->at(i)->roleId == curRoleId) index = static_cast<int>(i);
      pagedList = c->noMyOwnRoleList;
    }
  } else if (c && c->tempList) {
    // This list can mix owned and not owned heroes, so ownership comes from the entry itself, here
    // and again at each page.
    pagedList = c->tempList;
    index = 0;
    for (size_t i = 0; i < pagedList->size(); ++i)
      if (pagedList->at(i) && pagedList->at(i)->roleId == curRoleId) {
        index = static_cast<int>(i);
        isHave = pagedList->at(i)->isHave > 0;
      }
  }
  // An empty list stands in when the controller has none, so `showRoleList` is not null from here
  // on. `showRoleList` is a plain pointer into `pagedList`, which keeps the list alive; the tabs
  // receive the same pointer, so the list must not be replaced while they use it.
  if (!pagedList) pagedList = MakePtr<TempRoleList>();
  showRoleList = pagedList.get();

  // The stage: a lit 3D set with the model's parent, shown through the screen's scene view.
  std::string error;
  if (Ref<Node> stage = Templates::Instantiate(kStageTemplate, nullptr, &error)) {
    // The stage has no parent node, so it does not go away with the screen's own nodes;
    // `OnDestroy` destroys it through this field.
    stage_ = stage;
    if (roleModelShow) {
      roleModelShow->modelPos = Ref<Node>(stage->FindDeep("modelPos"));
      // The model component's own node is the touch area. Its `BindTouch` does nothing while this
      // field is empty, so it has to be set before that component's `Start`.
      roleModelShow->contanier = Ref<Node>(&roleModelShow->node());
      // A slot that is not found still adds an empty entry, which keeps slot s at position s - 1,
      // as `PlayEquipmentUpLevelEffect` expects.
      for (int s = 1; s <= RoleShowRules::kSlots; ++s)
        roleModelShow->eqpEffectPos.push_back(Ref<Node>(Child(equpment.get(), ("slot" + std::to_string(s)).c_str())));
    }
    StageViews::DrawInto(roleModelShow ? roleModelShow->node().GetComponent<SceneView>() : nullptr, stage.get(),
                         "roleCamera");
  } else {
    Log::w("hero stage missing: " + error);
  }
  for (int s = 1; s <= RoleShowRules::kSlots; ++s) {
    Node* slot = Child(equpment.get(), ("slot" + std::to_string(s)).c_str());
    // Added even when null, so that slot s stays at `slots_[s - 1]` throughout the view.
    slots_.push_back(Ref<Node>(slot));
    if (Button* b = slot ? slot->GetComponent<Button>() : nullptr)
      b->OnClick({this, [this, s] { OnToucEquipment(s); }});
  }
  nextBtn->OnClick({this, &RoleShowView::Next});
  previousBtn->OnClick({this, &RoleShowView::Previous});
  backBtn->OnClick(BackHandler());
  // Has to run before the first `ShowModelInfo`, which `CreateTabs` calls and which reads the slot
  // levels from `dict`.
  InitEquipmentData();
  StartRoutine(RedPointTimer(Ref<RoleShowView>(this)));
  GlobalManager::eventController().PushFighterUpdateEvent.Add(this, &RoleShowView::DoRefresh);
  StartGoto();
}

void RoleShowView::OnDestroy() {
  GlobalManager::eventController().PushFighterUpdateEvent.Remove(this, &RoleShowView::DoRefresh);
  if (stage_) Destroy(stage_);
  // Cleared just when it still points here, so a newer view that has registered meanwhile stays
  // reachable through `Instance`.
  if (LiveShow().get() == this) LiveShow() = {};
}

// `CreateTabs` runs to its end without suspending, so a routine that waits for `isFrist` to turn
// false finds the tabs complete when it resumes, although the flag drops first.
void RoleShowView::Update() {
  if (!isFrist) return;
  isFrist = false;
  CreateTabs();
}

void RoleShowView::CreateTabs() {
  std::vector<Node*> templates;
  if (tabTemplates)
    for (const auto& child : tabTemplates->children()) templates.push_back(child.get());
  for (size_t i = 0; i < templates.size(); ++i) {
    Ref<Node> copy = Node::Instantiate(*templates[i], tabRoot.get());
    // `TabNamed` finds tabs by this exact name, for example "Prefab_Fashion(Clone)". Renaming a
    // template or changing the suffix makes those lookups give null.
    copy->name = templates[i]->name + "(Clone)";
    copy->SetActive(false);
    // The template's position decides the kind of tab. `tabList`, `tabObjects` and `toggleList_`
    // are read with the same index, so templates and toggles must stand in the same order.
    IRoleTab* tab = RoleTabs::Make(static_cast<int>(i), *copy);
    RoleTab& host = copy->GetOrAddComponent<RoleTab>();
    host.roleList = showRoleList;
    host.roleShow = Ref<RoleShowView>(this);
    tab->SetRoleModelShow(roleModelShow.get());
    tabList.push_back(tab);
    tabObjects.push_back(copy);
  }
  if (tabToggles)
    for (const auto& child : tabToggles->children())
      if (Toggle* t = child->GetComponent<Toggle>()) toggleList_.push_back(Ref<Toggle>(t));
  // A position beyond the tabs built here falls back to the first tab.
  if (TabIndex >= static_cast<int>(tabObjects.size())) TabIndex = 0;
  for (size_t i = 0; i < toggleList_.size(); ++i) {
    Toggle& t = *toggleList_[i];
    const int position = static_cast<int>(i);
    // `position` is captured by value, since `i` changes with the loop. A change on a locked tab
    // is ignored, and so is a toggle going off; the one going on does the switch.
    t.onChange.Add({this, [this, position](bool on) {
                      if (!CheckToggleStatus(position)) return;
                      if (on) GoToOtherPanel();
                    }});
    if (Button* lockTap = t.node().FindDeep("lock") ? t.node().FindDeep("lock")->GetComponent<Button>() : nullptr)
      lockTap->OnClick({this, [this, position] { OnClickTab(position); }});
  }
  if (static_cast<size_t>(TabIndex) < tabObjects.size()) tabObjects[size_t(TabIndex)]->SetActive(true);
  if (static_cast<size_t>(TabIndex) < toggleList_.size()) toggleList_[size_t(TabIndex)]->Set(true, false);
  ShowModelInfo(isHave);
  const Ptr<TempRole> shown = Shown();
  if (shown && static_cast<size_t>(TabIndex) < tabList.size()) {
    tabIndex = TabIndex;
    tabList[size_t(TabIndex)]->Init(shown->roleConfig, isHave, true);
    currTab = tabList[size_t(TabIndex)];
    // The tab was filled just above, so this load does not fill it a second time when it returns.
    SetModel(shown->roleId, shown->roleConfig, false);
  }
  RoleShowController* c = GetController();
  // A one-time request: the flag is cleared as it is used, so the next opening starts normally.
  // Toggle 0 goes off first because `GoToOtherPanel` handles each toggle that is on.
  if (c && c->goToRoleSophis) {
    c->goToRoleSophis = false;
    if (!toggleList_.empty()) toggleList_[0]->Set(false, false);
    SetTab(RoleTabs::kRings);
  }
}

// Toggles from position 5 on belong to owned heroes only. Applied at every page, so paging a mixed list never leaves
// them open on a hero not owned, nor hidden on an owned one. The toggles stand in a column that closes the gap of
// hidden ones, which takes the place of lifting toggles 2 to 4 for a hero not owned.
void RoleShowView::ApplyOwnedToggles() {
  for (size_t i = 0; i < toggleList_.size(); ++i) {
    Node& n = toggleList_[i]->node();
    if (static_cast<int>(i) >= kFirstOwnedOnlyTab) {
      n.SetActive(isHave);
      toggleList_[i]->SetEnabled(isHave);
    }
    // A locked tab takes the tap itself and explains.
    if (Node* lock = n.FindDeep("lock")) lock->SetActive(!CheckToggleStatus(static_cast<int>(i)));
  }
  // A hero not owned cannot stay on a tab that only owned heroes have.
  if (!isHave && tabIndex >= kFirstOwnedOnlyTab) SetTab(0);
}

// `TabIndex` is the tab asked for, while `tabIndex` is the one shown and is set in
// `GoToOtherPanel`. That method goes by the toggles' values, not by `TabIndex`, so the toggle has
// to be set before the call.
void RoleShowView::SetTab(int position) {
  TabIndex = position;
  if (static_cast<size_t>(position) < toggleList_.size()) toggleList_[size_t(position)]->Set(true, false);
  GoToOtherPanel();
}

void RoleShowView::GoToOtherPanel() {
  // Before `CreateTabs` there is nothing to switch to.
  if (tabList.empty()) return;
  const Ptr<TempRole> shown = Shown();
  for (size_t i = 0; i < toggleList_.size() && i < tabList.size(); ++i) {
    if (!toggleList_[i]->value()) continue;
    Log::i("toggle:" + std::to_string(i));
    tabIndex = static_cast<int>(i);
    currTab = tabList[i];
    for (size_t k = 0; k < tabObjects.size(); ++k) tabObjects[k]->SetActive(k == i);
    // Each switch closes the equipment panel and forgets the open slot. Code that opens a slot
    // must therefore change the tab first and mark the slot afterwards.
    CloseEquipmentPanel();
    if (shown) tabList[i]->Init(shown->roleConfig, isHave, true);
    if (StaticModelView* bar = StaticModelView::Instance())
      bar->SetLabelState(i + 1 == tabList.size() ? StaticModelView::ViewType::LINGXIPOWER
                                                 : StaticModelView::ViewType::ENERY);
  }
}

// The property tab is expected at position 0. The result is null before the tabs exist or when the
// first tab is of another type, so callers test it.
IPropertyTab* RoleShowView::PropertyTab() const {
  return tabList.empty() ? nullptr : dynamic_cast<IPropertyTab*>(tabList.front());
}

// Closing the equipment panel by any road forgets the open slot, so the next tap on it opens the panel again.
void RoleShowView::CloseEquipmentPanel() {
  // `equmentShowIndex` counts slots from 1, with -1 for none open: slot 3 is `slots_[2]`. The
  // range test covers both -1 and a slot that does not exist.
  if (IPropertyTab* p = PropertyTab()) p->CloseEquipmentInfo();
  if (equmentShowIndex > 0 && equmentShowIndex <= static_cast<int>(slots_.size()))
    if (Node* sel = Child(slots_[size_t(equmentShowIndex - 1)].get(), "select")) sel->SetActive(false);
  equmentShowIndex = -1;
}

void RoleShowView::Next() { Page(true); }
void RoleShowView::Previous() { Page(false); }

void RoleShowView::Page(bool forward) {
  // Paging and the wardrobe's picks share one gap between user actions.
  if (Fashion::CanNotClick()) return;
  if (!showRoleList || showRoleList->empty()) return;
  index = RoleShowRules::Page(index, static_cast<int>(showRoleList->size()), forward);
  const Ptr<TempRole> shown = Shown();
  if (!shown) return;
  // `isHave` and the equipment rows must belong to the new hero before `ShowModelInfo` runs,
  // because it draws the slots, red points and toggles from them.
  isHave = shown->isHave > 0;
  for (const Ref<Node>& s : slots_)
    if (Node* sel = Child(s.get(), "select")) sel->SetActive(false);
  InitEquipmentData();
  ShowModelInfo(isHave);
  SetModel(shown->roleId, shown->roleConfig, true);
}

void RoleShowView::ShowModelInfo(bool owned) {
  const Ptr<TempRole> shown = Shown();
  if (!shown || !shown->roleConfig) return;
  const RoleConfig& conf = *shown->roleConfig;
  // The red point timer, `DoRefresh` and `CheckToggleStatus` work on this id, so it has to follow
  // the shown hero before the calls below.
  curRoleId = shown->roleId;
  roleClassSp->SetSprite(std::string(conf.isMaster ? "human" : "fairy") + "_" + (conf.sex == 1 ? "male" : "female"));
  bianshenWord->SetText(conf.isMaster ? "变身" : "解封");
  SetRoleName(curRoleId);
  starIcon->SetSprite("element_" + std::to_string(conf.element));
  attributeIcon->SetSprite("class_" + std::to_string(conf.roleClass));
  roleExplainLabel->SetText(conf.description);
  rolePointLabel->SetText(conf.attribute);
  for (int s = 1; s <= static_cast<int>(slots_.size()); ++s) {
    Node* slot = slots_[size_t(s - 1)].get();
    if (!slot) continue;
    if (Button* b = slot->GetComponent<Button>()) b->SetInteractable(owned);
    auto it = dict.find(s);
    // A slot without a row counts as level 0, which draws frame 1 and, for an owned hero, the text
    // "Lv.1".
    const int32_t level = it != dict.end() && it->second ? it->second->level : 0;
    const int frame = RoleShowRules::EquipFrame(level);
    // An owned hero's slot at level 45 gets frame 3, so "headframe_03" and "headframe_bg_03". A
    // hero not owned gets frame 1 whatever the level.
    SetSpriteOf(Child(slot, "frame"), "headframe_0" + std::to_string(owned ? frame : 1));
    SetSpriteOf(Child(slot, "bg"), "headframe_bg_0" + std::to_string(owned ? frame : 1));
    if (Node* icon = Child(slot, "Icon"))
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(
          GameTool::GetEquipIconByName(RoleShowRules::GetEquipIconName(s, conf)));
    if (Node* label = Child(slot, "Label")) {
      label->SetActive(owned);
      if (auto* l = label->GetComponent<Label>())
        l->SetText(owned ? "Lv." + std::to_string(level > 0 ? level : 1) : "");
    }
    if (Node* lvBg = Child(slot, "LvBg")) lvBg->SetActive(owned);
  }
  if (owned)
    SetRedPoint(curRoleId);
  else
    ClearRedPoint();
  // Comes last because it can move to the first tab, which fills that tab from the hero, ownership
  // and slots set above.
  ApplyOwnedToggles();
}

void RoleShowView::SetRoleName(int32_t roleId) {
  const Ptr<TempRole> shown = Shown();
  const Ptr<PlayerRole> mine = Owned(roleId);
  // An owned hero is graded by its rebirth count, any other by its configured quality. Both go
  // through the same colour and suffix rules; a hero found in neither place keeps grade 0.
  int grade = 0;
  if (mine)
    grade = mine->rebirth;
  else if (const auto conf = XmlSysConfig::FindRole(roleId))
    grade = conf->quality;
  std::string name = shown && shown->roleConfig ? Text::Trim(shown->roleConfig->name) : "";
  roleName->SetColor(RoleNameRebirthColor::GetRoleNameColorByRebirth(grade));
  roleName->SetText(name + RoleNameRebirthColor::RebirthInfo(grade));
  // Needs both the player's record and `isHave`, so a hero listed as not owned shows no level even
  // if a record exists.
  roleLevel->SetText(mine && isHave ? "Lv." + std::to_string(mine->level) : "");
}

// The pushed list is not read; the name, grade and level are looked up again from the player's
// data.
void RoleShowView::DoRefresh(const std::vector<Ptr<PlayerRole>>&) { SetRoleName(curRoleId); }

// Every slot row is looked up again: a slot without a row must not keep the previous hero's level.
void RoleShowView::InitEquipmentData() {
  dict.clear();
  const auto& extra = UserInstance::instance().playerExtra;
  const Ptr<TempRole> shown = Shown();
  if (!extra || !shown) return;
  // Rows are keyed by `type`, which `ShowModelInfo` looks up as the slot number. If two entries
  // share a type the later one wins, and an entry without a config row leaves its slot at level 0.
  for (const auto& eq : extra->roleEquipList)
    if (eq && eq->roleId == shown->roleId)
      if (auto row = XmlSysConfig::RoleEquip(eq->type, eq->level)) dict[eq->type] = row;
}

// `config` must be the row of `roleId`: the model loader drops a load whose id differs from its
// `roleConfig`. Both fields are set before the routine starts, so that loads still running for the
// previous hero can tell they are out of date.
void RoleShowView::SetModel(int32_t roleId, const Ptr<RoleConfig>& config, bool reinitTab) {
  if (!roleModelShow) return;
  roleModelShow->roleConfig = config;
  shownModelFor = roleId;
  StartRoutine(ModelThenTab(Ref<RoleShowView>(this), roleId, isHave, reinitTab));
}

// `owned` is taken when the routine starts, so paging on during the wait does not change which
// kind of model this load asks for. A hero not owned uses the plain name, such as "M105"; an owned
// one uses the garment it wears.
Routine RoleShowView::ModelThenTab(Ref<RoleShowView> self, int32_t roleId, bool owned, bool reinitTab) {
  std::string name = "M" + std::to_string(roleId);
  if (owned) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (!self || !self->roleModelShow) co_return;
    if (const auto mine = Owned(roleId)) name = FashionModels::GetGarmentModleName(*mine);
  }
  co_await self->roleModelShow->LoadRoleModel(roleId, name);
  // Paging from hero 7 to hero 9 during a load leaves `shownModelFor` at 9, so the routine of hero
  // 7 stops here and does not fill the tab.
  if (!self || !reinitTab || self->shownModelFor != roleId) co_return;
  const Ptr<TempRole> shown = self->Shown();
  if (!shown || static_cast<size_t>(self->tabIndex) >= self->tabList.size()) co_return;
  // `tabIndex` is read after the load, so a tab opened in the meantime is the one filled.
  self->tabList[size_t(self->tabIndex)]->Init(shown->roleConfig, self->isHave, true);
  if (IPropertyTab* p = self->PropertyTab()) p->DoRefreshExperience(shown->roleConfig);
  self->currTab = self->tabList[size_t(self->tabIndex)];
}

Routine RoleShowView::RedPointTimer(Ref<RoleShowView> self) {
  co_await Seconds(kRedPointFirst);
  // Tested again after each wait, so the loop ends by itself once the view is gone.
  while (self) {
    self->UpdateRedPointInfo();
    co_await Seconds(kRedPointEvery);
  }
}

void RoleShowView::UpdateRedPointInfo() {
  if (!isHave) return;
  SetRedPoint(curRoleId);
  // Being on the fashion tab counts as having seen its news. The flag drops after the points are
  // drawn, so a point drawn in this pass disappears at the next one.
  if (tabIndex == kFashionTab)
    if (RoleRedPoint* rp = UserInstance::instance().GetRoleRedPoint(curRoleId)) rp->isShowFashionRedPoint = false;
}

void RoleShowView::SetRedPoint(int32_t roleId) {
  RoleRedPoint* rp = UserInstance::instance().GetRoleRedPoint(roleId);
  // Without a record the points keep their present state.
  if (!rp) return;
  // Gives null for a missing toggle, which `ShowRedPoint` skips, so a screen with fewer toggles
  // works too.
  auto toggle = [this](size_t i) -> Node* { return i < toggleList_.size() ? &toggleList_[i]->node() : nullptr; };
  DisplayHelper::ShowRedPoint(toggle(1), rp->isShowSkillRedPoint());
  DisplayHelper::ShowRedPoint(toggle(2), rp->isShowFashionRedPoint);
  DisplayHelper::ShowRedPoint(toggle(4), rp->isShowHenshinRedPoint);
  DisplayHelper::ShowRedPoint(toggle(6), rp->isShowChangelifeRedPoint);
  // `equipRedPoint` holds slot numbers counted from 1: {2, 5} marks `slots_[1]` and `slots_[4]`
  // and hides the others.
  for (int s = 1; s <= static_cast<int>(slots_.size()); ++s)
    DisplayHelper::ShowRedPoint(
        slots_[size_t(s - 1)].get(),
        std::find(rp->equipRedPoint.begin(), rp->equipRedPoint.end(), s) != rp->equipRedPoint.end());
}

void RoleShowView::ClearRedPoint() {
  // These must be the positions that `SetRedPoint` can light; one missing here would keep the
  // previous hero's point on a hero not owned.
  for (size_t i : {size_t(1), size_t(2), size_t(4), size_t(6)})
    if (i < toggleList_.size()) DisplayHelper::ShowRedPoint(&toggleList_[i]->node(), false);
  for (const Ref<Node>& s : slots_) DisplayHelper::ShowRedPoint(s.get(), false);
}

// Copies the worn suit from the player's record into each matching entry of the paged list, which
// carries its own role data. Entries without role data are left alone.
void RoleShowView::UpdateFashionTempData(int32_t roleId) {
  const Ptr<PlayerRole> mine = Owned(roleId);
  if (!mine || !showRoleList) return;
  for (const auto& e : *showRoleList)
    if (e && e->roleId == roleId && e->role) e->role->suit = mine->suit;
}

void RoleShowView::OnToucEquipment(int slot) {
  touchEquIndex = slot;
  // A second tap on the open slot closes the panel; its highlight goes a frame later in
  // `ToggleOffLater`.
  if (slot == equmentShowIndex) {
    if (IPropertyTab* p = PropertyTab()) p->CloseEquipmentInfo();
    equmentShowIndex = -1;
    StartRoutine(ToggleOffLater(Ref<RoleShowView>(this), slot));
    return;
  }
  if (!isHave) return;
  // Comes before the marking below because switching tabs closes the panel. With slot 2 open, a
  // tap on 4 first clears the highlight of 2 and sets the index to -1, and then 4 is highlighted
  // and remembered.
  SetTab(0);
  if (slot >= 1 && slot <= static_cast<int>(slots_.size()))
    if (Node* sel = Child(slots_[size_t(slot - 1)].get(), "select")) sel->SetActive(true);
  playerProperty = PropertyTab();
  if (playerProperty) playerProperty->SetEquipmentInfoShow(slot);
  equmentShowIndex = slot;
}

Routine RoleShowView::ToggleOffLater(Ref<RoleShowView> self, int slot) {
  co_await EndOfFrame();
  if (!self || slot < 1 || slot > static_cast<int>(self->slots_.size())) co_return;
  if (Node* sel = Child(self->slots_[size_t(slot - 1)].get(), "select")) sel->SetActive(false);
}

void RoleShowView::OnClickTab(int parameter) { MsgToastController::Show(RoleShowRules::LockedTabToast(parameter)); }

bool RoleShowView::CheckToggleStatus(int position) const {
  // A hero not owned counts as `angerMax` 0 and a missing user as level 0, which keeps the two
  // gated tabs locked. At player level 25 the relations tab is open, and the transformation tab
  // opens just for an owned hero with `angerMax` other than 0.
  const Ptr<PlayerRole> mine = isHave ? Owned(curRoleId) : nullptr;
  const auto user = UserInstance::UserData();
  return RoleShowRules::TabOpen(position, mine ? mine->angerMax : 0, user ? user->level : 0);
}

void RoleShowView::refresCurrentUIToggle() { StartGoto(); }

void RoleShowView::StartGoto() { StartRoutine(GotoModule(Ref<RoleShowView>(this))); }

Routine RoleShowView::GotoModule(Ref<RoleShowView> self) {
  co_await EndOfFrame();
  // The tabs exist from the first update on; a goto asked before it waits for them.
  while (self && self->isFrist) co_await EndOfFrame();
  if (!self) co_return;
  RoleShowController* c = self->GetController();
  if (!c) co_return;
  // Read after the waits, so a type set while the tabs were being built still counts. It is not
  // reset here, so `refresCurrentUIToggle` repeats the last jump.
  switch (c->gotoType) {
    case RoleGotoType::SKILL:
      self->ToucSkillTab();
      break;
    case RoleGotoType::SOPHI:
      self->TouchSophTab();
      break;
    case RoleGotoType::EQUIP:
      self->ToucEquipment();
      break;
    case RoleGotoType::LEVELUP:
      self->TouchExp();
      break;
    case RoleGotoType::FASHION:
      self->TouchFashion();
      break;
    case RoleGotoType::SHIFT:
      self->TouchSHIFT();
      break;
    case RoleGotoType::GRADE:
      self->TouchGRADE();
      break;
    case RoleGotoType::RELATION:
      self->TouchRELATION();
      break;
    case RoleGotoType::STRONG:
      self->TouchStrong();
      break;
    case RoleGotoType::NON:
      break;
  }
}

void RoleShowView::ToucEquipment() {
  if (!isHave) return;
  // Same order as in `OnToucEquipment`: the tab switch forgets the open slot, so slot 1 is marked
  // and stored after it.
  SetTab(0);
  if (!slots_.empty())
    if (Node* sel = Child(slots_[0].get(), "select")) sel->SetActive(true);
  playerProperty = PropertyTab();
  if (playerProperty) playerProperty->SetEquipmentInfoShow(1);
  equmentShowIndex = 1;
}

void RoleShowView::TouchExp() {
  if (!isHave) return;
  if (!toggleList_.empty()) toggleList_[0]->Set(true);
  if (!slots_.empty())
    if (Node* sel = Child(slots_[0].get(), "select")) sel->SetActive(true);
  playerProperty = PropertyTab();
  isShowExperience = false;
  if (playerProperty) playerProperty->OnClickLevelUp();
}

// Gives null when no tab has the name; the callers cast the result and then do nothing.
IRoleTab* RoleShowView::TabNamed(const std::string& name) const {
  for (size_t i = 0; i < tabObjects.size() && i < tabList.size(); ++i)
    if (tabObjects[i] && tabObjects[i]->name == name) return tabList[i];
  return nullptr;
}

void RoleShowView::BuyFashion() {
  if (auto* f = dynamic_cast<IFashionTab*>(TabNamed("Prefab_Fashion(Clone)"))) f->Buy();
}

void RoleShowView::DressFashion() {
  if (auto* f = dynamic_cast<IFashionTab*>(TabNamed("Prefab_Fashion(Clone)"))) f->Dress();
}

void RoleShowView::UpgradeEquopment(float seconds) {
  // `playerProperty` is filled when a slot or the level-up is opened. While it is null the upgrade
  // is skipped, but the wait below still starts, so the guide gets its turn either way.
  if (playerProperty) playerProperty->UpgradeEquipment();
  StartRoutine(GuideWait(Ref<RoleShowView>(this), seconds));
}

void RoleShowView::UpgradeAllEquipment(float seconds) {
  if (playerProperty) playerProperty->UpgradeAllEquipment();
  StartRoutine(GuideWait(Ref<RoleShowView>(this), seconds));
}

void RoleShowView::UpgradeSkill(float seconds) {
  if (auto* skills = dynamic_cast<ISkillTab*>(TabNamed("Prefab_Skill(Clone)"))) skills->UpgradeFirstSkill();
  StartRoutine(GuideWait(Ref<RoleShowView>(this), seconds));
}

void RoleShowView::UpgradeRoleFiveLevel(float seconds) {
  if (playerProperty) playerProperty->LevelUpFive();
  StartRoutine(GuideWait(Ref<RoleShowView>(this), seconds));
}

// Hands the screen to the guide after the delay, the counterpart of the `false` call in
// `InitView`. The view and the hook are tested after the wait, since either can be gone by then.
Routine RoleShowView::GuideWait(Ref<RoleShowView> self, float seconds) {
  co_await Seconds(seconds);
  if (self && guideTakesScreen) guideTakesScreen(self.get(), true);
}

void RoleShowView::ClickHome() {
  if (releasePetLineUpStage) releasePetLineUpStage();
  BaseView::ClickHome();
}
