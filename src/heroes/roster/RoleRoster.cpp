/*
 * Builds one entry list from the displayed hero rows and the player's fighters, splits it by class
 * filter into owned and not owned heroes, and draws a cell for each entry. An activation runs the
 * whole path from InitData, while a filter toggle re-enters at ApplyFilter and reuses the entry
 * list. A cell comes alive in stages: Redraw instantiates it, LateLoad hands it its entry, and a
 * late update then fills in its widgets. Touches and automatic opening both end in OpenDetail,
 * which hands over the two lists as last filtered and sorted. The press-and-hold tip at the end
 * shares none of this state and looks its texts up by id.
 */
#include "heroes/roster/RoleRoster.h"

#include <any>
#include <optional>

#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/RoleRedPoint.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Events.h"
#include "heroes/book/HandBook.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "heroes/show/RoleShow.h"
#include "heroes/widgets/HeadIconItem.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "resources/LoadingManager.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kNpcBound = 1000;

// The guide's big step as it stands now; without the guide's answer, the one saved at login.
int32_t GuideBigStep() {
  if (RoleRoster::guideBigStep) return RoleRoster::guideBigStep();
  const auto& extra = UserInstance::instance().playerExtra;
  // With neither a guide answer nor a saved guide the step is -1, which passes none of the step
  // tests in InitView.
  return extra && extra->playerGuide ? extra->playerGuide->bigStep : -1;
}

std::vector<int32_t> DefaultLineUp() {
  const auto& extra = UserInstance::instance().playerExtra;
  return extra && extra->playerDefaultRole ? extra->playerDefaultRole->rIds : std::vector<int32_t>{};
}

// Searches the whole subtree by name and gives null when either the node or the component is
// missing, so callers test the result and a prefab may lack a part.
template <class T>
T* Part(Node& root, const char* name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<T>() : nullptr;
}

void SpritePart(Node& root, const char* name, const std::string& sprite) {
  if (Sprite* s = Part<Sprite>(root, name)) s->SetSprite(sprite);
}

}  // namespace

// ---- cell -------------------------------------------------------------------------------------------------------

void RoleItem::Start() {
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, [this] { OnTouchRole(RoleGotoType::NON); }});
}

// Clearing inited makes the next late update draw again, so a cell that is given another entry
// does not keep the old hero's look.
void RoleItem::Init(const Ptr<TempRole>& entry, bool owned) {
  tr = entry;
  isHave = owned;
  inited = false;
}

// Each cell draws itself once, in the first late update after it got its entry.
void RoleItem::LateUpdate() {
  // A cell can be active before LateLoad has given it an entry; until then it returns without
  // setting inited and tries again in the next late update.
  if (inited || !tr || !tr->roleConfig) return;
  inited = true;
  const RoleConfig& conf = *tr->roleConfig;
  Node& n = node();
  ShowChild(n, "isInBattle", tr->isInBattle);
  // An owned hero shows at least level 1, so a stored 0 reads "1级"; a hero not owned shows level 1
  // whatever the entry holds.
  if (Label* level = Part<Label>(n, "roleLevelInfo"))
    level->SetText(std::to_string(isHave ? std::max(tr->level, 1) : 1) + "级");
  // The name colour follows the rebirth grade of an owned hero and falls back to the configured
  // quality when there is no player role to read it from.
  if (Label* name = Part<Label>(n, "roleName"))
    RoleNameRebirthColor::SetDarkColor(*name, isHave && tr->role ? tr->role->rebirth : conf.quality, conf.name);
  ShowChild(n, "clipSp", !isHave);
  if (HeadIconItem* head = Part<HeadIconItem>(n, "headItem")) {
    head->SetHeadIcon(tr->roleId);
    // The whole cell opens the hero; its head takes no touch of its own.
    head->node().GetOrAddComponent<HitArea>().block = false;
  }
  if (Label* star = Part<Label>(n, "starlabel")) star->SetText(conf.star);
  SpritePart(n, "starSprite", "star_" + std::to_string(conf.starId));
  SpritePart(n, "roleTypeIcon",
             std::string(tr->roleType == 1 ? "human" : "fairy") + "_" + (conf.sex == 1 ? "male" : "female"));
  SpritePart(n, "roleTypeBg", conf.sex == 1 ? "Book clip_blue" : "Book clip");
  SpritePart(n, "clipSp", tr->roleType == 1 ? "race_human_mask" : "The elves mask");
  if (isHave)
    if (RoleRedPoint* rp = UserInstance::instance().GetRoleRedPoint(tr->roleId))
      ShowChild(n, "RedPoint", rp->isShowPoint());
}

void RoleItem::OnTouchRole(RoleGotoType gotoType) {
  if (roleView && tr) roleView->OpenDetail(tr, gotoType, false);
}

// ---- roster -----------------------------------------------------------------------------------------------------

void RoleView::InitView() {
  UILoading::Close(0);
  // A loading screen still up from the way here fills its bar and goes.
  StartRoutine(LoadingManager::instance().FinishLoading(this));
  // Redraw measures the divider and the lower grid from this saved place, not from wherever the
  // upper grid stands at the time of a later redraw.
  if (upperGrid) {
    gridRest_ = upperGrid->node().localPosition();
    gridRestRead_ = true;
  }
  btnHandBook->OnClick({this, &RoleView::HandBookClick});
  backBtn->OnClick(BackHandler());
  const int32_t bigStep = GuideBigStep();
  // Steps 0 to 9 and step 21 hand the roster to the guide; -1 fails both tests.
  if (((bigStep >= 0 && bigStep <= RoleRoster::kGuideTakesRosterUpTo) || bigStep == RoleRoster::kGuideGrowthLesson) &&
      RoleRoster::openGuide)
    RoleRoster::openGuide(this);
  if (buttonList) {
    int position = 0;
    for (const auto& child : buttonList->children())
      if (Toggle* t = child->GetComponent<Toggle>()) {
        // The handler needs its own copy of the number, since position keeps counting. Only
        // children with a Toggle are counted, so a plain decoration between the buttons does not
        // shift the filter numbers.
        const int p = position++;
        t->onChange.Add({this, [this, p](bool on) {
                           if (on) OnClickToggle(p);
                         }});
      }
  }
}

// Every activation rebuilds, so levels, grades and line-up marks are current after the detail screen closes.
void RoleView::InitData() {
  tempList.clear();
  for (const auto& row : XmlSysConfig::RoleList())
    if (row && row->display) tempList.push_back(row);
  if (const auto& extra = UserInstance::instance().playerExtra) GetRoleList(extra->fighters);
  // Must follow the list building: the automatic choice takes the first hero of the sorted owned
  // list, and a requested id is searched in the entry list.
  AutoOpen();
}

void RoleView::AutoOpen() {
  RoleController* c = GetController();
  if (!c) return;
  // The lock stays held through the openings below, and OpenDetail takes it again on the same
  // thread, so it has to be a recursive one.
  std::lock_guard lock(RoleShowController::singletonLock());
  Ptr<BaseController> top = UIManager::getCurrUIController();
  if (top && top->name == "RoleShowController") return;
  if (c->isAutoSelectRole) {
    // The request is spent before the detail opens. InitData runs again when the player comes
    // back, and a flag still set would throw them straight into the detail once more.
    c->isAutoSelectRole = false;
    if (!myOwnRoleList->empty()) GetRoleItemThenGoToDetail(myOwnRoleList->front()->roleId, c->gotoType);
  }
  if (c->goToDetailRole) {
    c->goToDetailRole = false;
    GetRoleItemThenGoToDetail(c->RoleId, RoleGotoType::NON);
  }
}

void RoleView::GetRoleList(const std::vector<Ptr<PlayerRole>>& list) {
  // At most one build per frame: a second call in the same frame is dropped together with its
  // list. The initial -1 lets the first call through.
  if (Time::frameCount() == lastInitTime) return;
  lastInitTime = Time::frameCount();
  playerRoles = list;
  // Points at the view's own copy, so later filter changes do not depend on the caller's vector
  // still existing.
  playerRoleList = &playerRoles;
  for (const Ref<Node>& cell : roleItemList)
    if (cell) Destroy(cell);
  roleItemList.clear();
  tempRoleList = TempRoles::Build(tempList, list);
  ApplyFilter();
  Global::g_tempRole = tempRoleList;
}

void RoleView::OnClickToggle(int position) {
  index = position;
  ApplyFilter();
}

void RoleView::ApplyFilter() {
  // A negative class leaves both lists as they were; the grids are still redrawn from them.
  if (TempRoles::FilterClass(index) >= 0) {
    // The results are moved into the existing list objects instead of replacing the pointers, so a
    // holder of either pointer sees the new contents.
    TempRoles::Split s = TempRoles::Filter(tempRoleList, index, playerRoleList, DefaultLineUp());
    *myOwnRoleList = std::move(s.mine);
    *NoOwnRoleList = std::move(s.notMine);
  }
  Redraw();
}

void RoleView::Redraw() {
  if (!upperGrid || !bottomGrid || !roleItem) return;
  GameTool::DeleteGridChild(&upperGrid->node());
  if (SplistGo) DestroyImmediate(SplistGo);
  SplistGo = {};
  // Sorting comes before the cells are made because the grid order is the creation order, and
  // AutoOpen later takes the front entry as the first hero. The guide's step has a say in the
  // order.
  TempRoles::SortOwned(*myOwnRoleList, GuideBigStep());
  // notes and entries run in parallel: index i in both means the same cell, with the flag telling
  // whether the hero is owned. Each push to one needs a push to the other.
  std::vector<std::pair<Ref<Node>, bool>> notes;
  std::vector<Ptr<TempRole>> entries;
  // The template is switched off first so that its copies start inactive and are switched on only
  // after they know their view.
  roleItem->SetActive(false);
  for (const auto& e : *myOwnRoleList) {
    Ref<Node> cell = Node::Instantiate(*roleItem, &upperGrid->node());
    cell->name = "Role" + std::to_string(e->roleId);
    if (auto* item = cell->GetComponent<RoleItem>()) item->roleView = Ref<RoleView>(this);
    cell->SetActive(true);
    roleItemList.push_back(cell);
    notes.push_back({cell, true});
    entries.push_back(e);
  }
  upperGrid->Reposition();
  const Vec3 at = gridRestRead_ ? gridRest_ : upperGrid->node().localPosition();
  const float h = upperGrid->cell.y;
  const int32_t rows = TempRoles::Rows(static_cast<int32_t>(myOwnRoleList->size()));
  if (!NoOwnRoleList->empty() && roleItemSpist) {
    SplistGo = Node::Instantiate(*roleItemSpist, upperGrid->node().parent());
    // Centred under the two columns of the upper grid. The lift counts from the middle of the row below the last
    // (the grid's place is its top edge, half a cell above its first row's middle), so the divider lies in the gap
    // between the two grids, clear of the last owned row.
    const float x = at.x + upperGrid->cell.x * float(upperGrid->columns) / 2;
    // With at.y 0, cell height 100 and 2 owned rows, the rows end at -200, the divider lands at 0
    // - 200 - 50 + 30 = -220 and the lower grid starts at -270.
    SplistGo->SetLocalPosition({x, at.y - h * float(rows) - h / 2 + kDividerLift, at.z});
    SplistGo->SetActive(true);
  }
  GameTool::DeleteGridChild(&bottomGrid->node());
  bottomGrid->node().SetLocalPosition({at.x, at.y - h * float(rows) - kLowerDrop, at.z});
  for (size_t i = 0; i < NoOwnRoleList->size(); ++i) {
    Ref<Node> cell = Node::Instantiate(*roleItem, &bottomGrid->node());
    cell->name = roleItem->name + std::to_string(i);
    if (auto* item = cell->GetComponent<RoleItem>()) item->roleView = Ref<RoleView>(this);
    cell->SetActive(true);
    roleItemList.push_back(cell);
    notes.push_back({cell, false});
    entries.push_back(NoOwnRoleList->at(i));
  }
  StartRoutine(LateLoad(Ref<RoleView>(this), std::move(notes), std::move(entries)));
  bottomGrid->Reposition();
  if (Node* view = upperGrid->node().parent())
    if (auto* scroll = view->GetComponent<ScrollView>()) scroll->ResetPosition();
  // Both numbers follow the class filter: 3 owned and 5 not owned heroes in the chosen class read
  // "3/8".
  if (countLabel)
    countLabel->SetText("已拥有 " + std::to_string(myOwnRoleList->size()) + "/" +
                        std::to_string(myOwnRoleList->size() + NoOwnRoleList->size()));
}

// The vectors are taken by value because a coroutine keeps its parameters in its own frame, while
// Redraw's locals end when it returns.
Routine RoleView::LateLoad(Ref<RoleView> self, std::vector<std::pair<Ref<Node>, bool>> notes,
                           std::vector<Ptr<TempRole>> entries) {
  for (size_t i = 0; i < notes.size(); ++i)
    if (notes[i].first)
      if (auto* item = notes[i].first->GetComponent<RoleItem>()) item->Init(entries[i], notes[i].second);
  co_await EndOfFrame();
}

void RoleView::GetRoleItemThenGoToDetail(int32_t roleId, RoleGotoType gotoType) {
  // Searches the unfiltered list, so a hero hidden by the current class filter still opens. An
  // unknown id opens nothing.
  for (const auto& e : tempRoleList)
    if (e && e->roleId == roleId) {
      RoleController* c = GetController();
      OpenDetail(e, gotoType, c && c->goToSophi);
      return;
    }
}

// A second touch while the detail screen opens is ignored: the test and the opening are one step under the lock.
void RoleView::OpenDetail(const Ptr<TempRole>& entry, RoleGotoType gotoType, bool rings) {
  std::lock_guard lock(RoleShowController::singletonLock());
  Ptr<BaseController> top = UIManager::getCurrUIController();
  if (top && top->name == "RoleShowController") return;
  auto c = MakePtr<RoleShowController>();
  c->myOwnRoleList = myOwnRoleList;
  c->noMyOwnRoleList = NoOwnRoleList;
  c->roleConfig = entry->roleConfig;
  c->pr = entry->role;
  c->roldType = entry->roleType;
  c->gotoType = gotoType;
  c->goToRoleSophis = rings;
  UIManager::NextMoudle(c);
}

void RoleView::HandBookClick() {
  auto c = MakePtr<HandBookController>();
  c->type = 0;
  UIManager::NextMoudleForNewMoudle(c);
}

void RoleView::ClickBack() {
  if (RoleRoster::reloadHallTeam) RoleRoster::reloadHallTeam();
  BaseView::ClickBack();
}

RoleTips::Texts RoleTips::For(int32_t roleId) {
  Texts t;
  // Id 999 is looked up as a hero, 1000 already as an NPC, matched by model id.
  if (roleId >= kNpcBound) {
    for (const auto& npc : XmlSysConfig::NpcRoleConfig())
      if (npc && npc->modelId == roleId) {
        t.name = npc->name;
        t.description = npc->description;
        return t;
      }
    return t;
  }
  if (const auto conf = XmlSysConfig::GetRoleConfig(roleId)) {
    t.name = conf->name;
    t.description = conf->description;
    t.explanation = conf->attribute;
  }
  return t;
}

// ---- the tip pop-up ---------------------------------------------------------------------------------------------

void RoleTipsView::Init(int32_t roleId) {
  const RoleTips::Texts t = RoleTips::For(roleId);
  // Empty texts are set too, so a missing row clears the labels instead of leaving what the prefab
  // holds.
  if (label_name) label_name->SetText(t.name);
  if (label_desc) label_desc->SetText(t.description);
  if (label_explain) label_explain->SetText(t.explanation);
  if (HeadIconItem* head = headIcon ? headIcon->GetComponent<HeadIconItem>() : nullptr) {
    head->SetHeadIcon(roleId);
    // The tip is read, not touched: its head opens nothing of its own.
    head->node().GetOrAddComponent<HitArea>().block = false;
  }
}

RoleTipsController& RoleTipsController::Get() {
  // One instance serves every head, so a release finds the tip that an earlier press opened, even
  // from another node.
  static RoleTipsController c;
  return c;
}

namespace {

std::optional<int32_t> TipsRoleId(const Node& go) {
  std::vector<const std::any*> params;
  if (const auto* l = go.GetComponent<EventListener>()) params.push_back(&l->parameter);
  if (const auto* b = go.GetComponent<Button>()) params.push_back(&b->parameter);
  for (const std::any* p : params)
    if (const auto* id = std::any_cast<int32_t>(p)) return *id;
  return std::nullopt;
}

}  // namespace

void RoleTipsController::Show(Node& go, bool pressed) {
  if (!pressed) {
    CloseWindow();
    return;
  }
  // The id is read before the old tip is removed, so a press without an id leaves a tip that is
  // still up untouched.
  const std::optional<int32_t> roleId = TipsRoleId(go);
  if (!roleId) {
    Log::w("role tips pressed on " + go.name + " without a role id");
    return;
  }
  if (goView) DestroyImmediate(&goView->node());
  goView = {};
  // BuildView has to succeed before goView is used below; without a UI root or a built view the
  // press ends with no tip.
  if (!UIManager::getGameObject() || !BuildView(kTemplate)) return;
  Node& tips = goView->node();
  const Vec3 p = tips.localPosition();
  Log::i("nowpos：(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
  UIManager::ShowGeneralPopupTips(go, tips);
  ShowWindow();
  goView->Init(*roleId);
}
