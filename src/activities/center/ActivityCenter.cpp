/*
 * Builds the activity center's tabs and chooses which panel method fills the current one. On
 * opening, the red-point flags and the player's activity list decide the order of the tabs, which
 * are built before the full activity data is queried. The reply is kept both in the view and in
 * the player's extra record, and the first tab is then selected and filled. Later tab taps and
 * returns to the screen go through ShowPanel with the current id. The rules at the top hold no
 * view state.
 */
#include "activities/center/ActivityCenter.h"
#include "engine/base/Sort.h"

#include <algorithm>
#include <utility>

#include "activities/center/ActivityPanels.h"
#include "activities/center/CenterLists.h"
#include "api/ReqActivity.h"
#include "core/DateTime.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/ReleaseSwitches.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardText.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "resources/RemoteAddressableManager.h"

namespace {

// Two ids may name the same panel object; ShowPanel's case for the id then decides what fills it.
struct CenterActivity {
  int32_t id;
  const char* icon;
  const char* panel;
};

// The center's activities: tab icon and panel object. An id without a row gets no tab.
constexpr CenterActivity kCenterActivities[] = {
    {ActivityControl::TYPE_开服基金, "fund_icon", "openFundsPanel"},
    {ActivityControl::TYPE_充值有礼, "recharge2_icon", "chargeAwardPanel"},
    {ActivityControl::TYPE_消费返利, "consume_icon", "spendAwardPanel"},
    {ActivityControl::TYPE_充值福利, "recharge_icon", "chargeShowPanel"},
    {ActivityControl::TYPE_VIP福利, "vip_icon", "vipAwardPanel"},
    {ActivityControl::TYPE_橙色角色, "role_icon", "newRoleShowPanel"},
    {ActivityControl::TYPE_掉落翻倍, "double_icon", "dropItemDoublePanel"},
    {ActivityControl::TYPE_节日活动, "exchange_icon", "exchangeItemPanel"},
    {ActivityControl::TYPE_邀请奖励, "invitation", "InvitationPanel"},
    {ActivityControl::TYPE_充值回馈, "recharge2_icon", "Panel_ChargeGet"},
    {ActivityControl::TYPE_充值登陆, "recharge2_icon", "Panel_ChargeGet"},
    {ActivityControl::TYPE_仙境礼包, "recharge3_icon", "panel_DiamondGet"},
    {ActivityControl::TYPE_人间礼包, "recharge3_icon", "panel_DiamondGet"},
    {ActivityControl::TYPE_直冲礼包, "recharge3_icon", "directChargePanel"},
};

// OrderTabs leaves these out when it is told not to show charging.
constexpr int32_t kRechargeIds[] = {11, 13, 14, 20, 21, 22, 23, 27};
// The order in which the ordering flags are read.
constexpr int32_t kRedPointOrder[] = {9, 11, 12, 14, 17, 15, 18, 19, 22, 23, 21, 20};

RedPoint& Flags() { return UserInstance::instance().redPoint; }

// The flag that orders a tab forward.
int32_t OrderingFlag(int32_t id) {
  const RedPoint& r = Flags();
  switch (id) {
    case 9:
      return r.hasFundAward;
    case 11:
      return r.hasTotalChargeAward;
    case 12:
      return r.hasTotalCostAward;
    case 14:
      return r.hasVipDaliyAward;
    case 15:
      return r.hasNewRoleAward;
    case 17:
      return r.newDropActivity;
    case 18:
      return r.hasExchangeAward;
    case 19:
      return r.hasInvitationAward;
    case 20:
      return r.hasChargeGet;
    case 21:
      return r.hasChargeSign;
    case 22:
      return r.hasFairlyBag;
    case 23:
      return r.hasPeopleBag;
    default:
      return 0;
  }
}

// The tab's red point when the tabs are built; the two draws get none here.
bool BuildTimeRedPoint(int32_t id) {
  const RedPoint& r = Flags();
  // The graduation flag lights this tab but does not move it forward, because OrderingFlag does
  // not read it. Tabs 22 and 23 are the reverse: moved forward, but not lit.
  if (id == 19) return r.hasInvitationAward == 1 || r.haseGraduationRedPoint == 1;
  if (id == 22 || id == 23) return false;
  return OrderingFlag(id) == 1;
}

// Text made up only of blanks gives an empty string; the early return also keeps npos out of the
// length sum.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

namespace ActivityCenterRules {

bool IsRechargeId(int32_t id) {
  return std::find(std::begin(kRechargeIds), std::end(kRechargeIds), id) != std::end(kRechargeIds);
}

bool HasTab(int32_t id) {
  return std::any_of(std::begin(kCenterActivities), std::end(kCenterActivities),
                     [id](const CenterActivity& a) { return a.id == id; });
}

// Keeps the active entries of vtype 2, sorts them by vorder with ties in list order, brings those
// with a red point forward and lastly puts the opener's activity in front of everything. An opener
// id that was filtered out changes nothing.
std::vector<Ptr<ActivityControl>> OrderTabs(const std::vector<Ptr<ActivityControl>>& list, bool showCharge,
                                            const std::vector<int32_t>& redPointIds, int openerId) {
  std::vector<Ptr<ActivityControl>> out;
  for (const Ptr<ActivityControl>& a : list)
    if (a && a->vtype == 2 && a->isActive && (showCharge || !IsRechargeId(a->id))) out.push_back(a);
  StableSort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x->vorder < y->vorder; });
  auto hasRed = [&](const Ptr<ActivityControl>& a) {
    return a->id > 0 && std::find(redPointIds.begin(), redPointIds.end(), a->id) != redPointIds.end();
  };
  const size_t n = out.size();
  // Each pass carries the last remaining red entry up to position i, past other red ones too, so
  // the red entries end up in front in reverse order and the rest keep theirs. With B and D red, A
  // B C D becomes D A B C after the first pass and D B A C after the second.
  if (n >= 2)
    for (size_t i = 0; i + 1 < n; ++i)
      for (size_t j = n - 1; j > i; --j)
        if (hasRed(out[j])) std::swap(out[j], out[j - 1]);
  if (openerId != ActivityCenterView::kNone) {
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& a) { return a->id == openerId; });
    // Moves one entry to the front and shifts those before it by one: D B A C opened for A becomes
    // A D B C.
    if (it != out.end()) std::rotate(out.begin(), it, it + 1);
  }
  return out;
}

// Makes a pack for each step of the given type, in config order. subType is both the value the
// player must have reached and the pack's id. With have 20 and 10 claimed, the steps 10, 20 and 30
// come out as already got, can get and cannot get.
std::vector<Ptr<AwardPack>> LevelLadder(const FullActivityInfo& info, int type, int32_t have,
                                        const std::vector<int32_t>& claimed, bool skipEmpty) {
  std::vector<Ptr<AwardPack>> out;
  for (const Ptr<AwardConfig>& c : info.list) {
    if (!c || c->type != type) continue;
    // Loot text that does not parse counts as an empty award list, so skipEmpty decides whether
    // such a step is dropped or kept without awards.
    auto awards = GoodsAttribute::stringToAwardList(c->lootInfo).value_or(std::vector<Ptr<Award>>{});
    if (skipEmpty && awards.empty()) continue;
    auto pack = MakePtr<AwardPack>();
    pack->awards = std::move(awards);
    pack->id = c->subType;
    pack->status = Award::CANNOT_GET;
    if (have >= c->subType) {
      const bool done = std::find(claimed.begin(), claimed.end(), c->subType) != claimed.end();
      pack->status = done ? Award::ALEADY_GET : Award::CAN_GET;
    }
    out.push_back(pack);
  }
  return out;
}

}  // namespace ActivityCenterRules

// ---- the frame --------------------------------------------------------------------------------------------------

DateTime ActivityCenterView::getDate(int64_t ms) { return GameTool::GetUTCStart().Add(TimeSpan(ms)); }

// Sorts the given list in place and returns the same list. Claimed packs go last, and each group
// runs by id: 1 (claimed), 3, 2 becomes 2, 3, 1. The entries must not be null, as the comparison
// reads them directly.
std::vector<Ptr<AwardPack>>& ActivityCenterView::SortAwardPack(std::vector<Ptr<AwardPack>>& list) {
  StableSort(list.begin(), list.end(), [](const Ptr<AwardPack>& a, const Ptr<AwardPack>& b) {
    const bool ca = a->status == Award::ALEADY_GET, cb = b->status == Award::ALEADY_GET;
    if (ca != cb) return cb;
    return a->id < b->id;
  });
  return list;
}

Node* ActivityCenterView::Panel(int id) const {
  auto it = _goPanelDict.find(id);
  return it == _goPanelDict.end() ? nullptr : it->second.get();
}

// Searches only the activities that passed OrderTabs, so one hidden from the tabs is not found
// here even if the player's list has it.
const ActivityControl* ActivityCenterView::Listed(int id) const {
  for (const Ptr<ActivityControl>& a : _activityControl)
    if (a && a->id == id) return a.get();
  return nullptr;
}

void ActivityCenterView::SortPanelsAndIcons() {
  for (const CenterActivity& a : kCenterActivities) {
    _tabIconNameDict[a.id] = a.icon;
    // A panel missing from the prefab gets no entry; its tab is still built, just without a linked
    // panel.
    if (Node* panel = node().FindDeep(a.panel)) _goPanelDict[a.id] = Ref<Node>(panel);
  }
}

// The order matters: the red-point ids must be gathered before OrderTabs uses them, and the tabs
// must exist before their red points can be switched on.
void ActivityCenterView::InitView() {
  Ins = Ref<ActivityCenterView>(this);
  closeButton->OnClick({this, [this] { ClickBack(); }});
  closePackageList->OnClick({this, &ActivityCenterView::onClickClosePackageListPanel});
  // An empty record stands in until the reply arrives, so a tab tapped early hands its panel an
  // object rather than null.
  _activityInfo = MakePtr<FullActivityInfo>();
  for (const CenterActivity& a : kCenterActivities)
    if (Node* panel = node().FindDeep(a.panel)) panel->SetActive(false);
  if (Node* list = packageListPanel.get()) list->SetActive(false);
  SortPanelsAndIcons();
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  _hasRedpointTab.clear();
  for (int32_t id : kRedPointOrder)
    if (OrderingFlag(id) == 1) _hasRedpointTab.push_back(id);
  const ActivityCenterController* c = GetController();
  _activityControl = ActivityCenterRules::OrderTabs(extra ? extra->activityList : std::vector<Ptr<ActivityControl>>{},
                                                    Global::ShowCharge(), _hasRedpointTab, c ? c->id : kNone);
  BuildTabs();
  SwitchOnTabRedPoints();
  ReqActivity().QueryFullActivity({this, &ActivityCenterView::CallBackGetFullActivityData});
}

void ActivityCenterView::BuildTabs() {
  tabItem->SetActive(false);
  for (const Ptr<ActivityControl>& a : _activityControl) {
    auto icon = _tabIconNameDict.find(a->id);
    if (icon == _tabIconNameDict.end()) continue;
    Ref<Node> tab = Node::Instantiate(*tabItem, tabGrid.get());
    // The id serves as the node's name because CallBackGetFullActivityData reads it back from
    // there.
    tab->name = std::to_string(a->id);
    if (Node* label = tab->FindDeep("TabName_Label"))
      if (Label* l = label->GetComponent<Label>()) l->SetText(a->name);
    if (Node* left = tab->FindDeep("LeftIcon"))
      if (Sprite* s = left->GetComponent<Sprite>()) s->SetSprite(icon->second);
    if (Toggle* t = tab->GetComponent<Toggle>()) {
      // OnClickTab takes this out with any_cast<int>, which yields null for any other stored type,
      // so the id must stay an int.
      t->parameter = a->id;
      // Links brought along by the copy are dropped before the tab's own front mark and panel are
      // added; otherwise it would still refer to the template's.
      t->linked.clear();
      if (Node* front = tab->FindDeep("Front")) t->linked.emplace_back(front);
      if (Node* panel = Panel(a->id)) t->linked.emplace_back(panel);
      t->onChange.Add({this, [this, raw = Ref<Node>(tab.get())](bool on) {
                         if (on && raw) OnClickTab(*raw);
                       }});
    }
    tab->SetActive(true);
    _goTabList[a->id] = tab;
  }
  CenterLists::Reposition(*tabGrid);
}

void ActivityCenterView::SetTabRedPoint(int id, bool on) {
  auto it = _goTabList.find(id);
  if (it == _goTabList.end() || !it->second) return;
  if (Node* red = it->second->FindDeep("RedPoint")) red->SetActive(on);
}

// Only switches marks on. Turning one off is left to SetTabRedPoint calls such as the one in
// ShowPanel.
void ActivityCenterView::SwitchOnTabRedPoints() {
  for (const auto& [id, tab] : _goTabList)
    if (BuildTimeRedPoint(id)) SetTabRedPoint(id, true);
}

// A null reply keeps the present data. Otherwise the data is also stored in the player's extra
// record, from which InitData takes it later.
void ActivityCenterView::CallBackGetFullActivityData(Ptr<FullActivityInfo> info) {
  if (!info) return;
  _activityInfo = info;
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra) extra->fullActivityInfo = info;
  if (_activityControl.empty()) return;
  // The first tab's activity becomes current: an activity without a tab would leave the shown tab unfilled.
  Node* first = nullptr;
  // The template may sit in the grid as well, so it is passed over. The first real child is the
  // front tab of OrderTabs' result that has an icon.
  for (const auto& child : tabGrid->children())
    if (child && child.get() != tabItem.get()) {
      first = child.get();
      break;
    }
  if (!first) return;
  // A name that is not a number gives kNone.
  _currentTabIndex = Text::ParseInt(first->name).value_or(kNone);
  if (Toggle* t = first->GetComponent<Toggle>()) t->Set(true, false);
  ShowPanel(_currentTabIndex);
}

// Fills the panel of one activity; an id without a case does nothing. Before that, each call takes
// the red point off the double-drop tab once its flag is 0, whichever tab is being opened.
void ActivityCenterView::ShowPanel(int id) {
  if (Flags().newDropActivity == 0 && _goTabList.count(ActivityControl::TYPE_掉落翻倍) &&
      Panel(ActivityControl::TYPE_掉落翻倍))
    SetTabRedPoint(ActivityControl::TYPE_掉落翻倍, false);
  switch (id) {
    case ActivityControl::TYPE_开服基金:
      GetOpenFundsData();
      break;
    case ActivityControl::TYPE_充值有礼:
      ShowChargeAwardPanel();
      break;
    case ActivityControl::TYPE_消费返利:
      ShowSpendAwardPanel();
      break;
    case ActivityControl::TYPE_充值福利:
      InitChargeShowPanel();
      break;
    case ActivityControl::TYPE_VIP福利:
      InitVipAwardPanel(_activityInfo);
      break;
    case ActivityControl::TYPE_橙色角色:
      InitRoleShowData(_activityInfo);
      break;
    case ActivityControl::TYPE_掉落翻倍:
      InitDropItemDoublePanel();
      break;
    case ActivityControl::TYPE_节日活动:
      ShowExchangePanel(_activityInfo);
      break;
    case ActivityControl::TYPE_邀请奖励:
      GetInvitationData();
      break;
    case ActivityControl::TYPE_充值回馈:
      ShowChargePanel();
      break;
    case ActivityControl::TYPE_充值登陆:
      InitChargeSign();
      break;
    case ActivityControl::TYPE_仙境礼包:
      InitDaimonGetNonRepeat();
      break;
    case ActivityControl::TYPE_人间礼包:
      InitDaimonGetRepeat();
      break;
    case ActivityControl::TYPE_直冲礼包:
      initDirectChargePanel();
      break;
    default:
      break;
  }
}

void ActivityCenterView::OnClickTab(Node& go) {
  const Toggle* t = go.GetComponent<Toggle>();
  const int* id = t ? std::any_cast<int>(&t->parameter) : nullptr;
  if (!id) return;
  _currentTabIndex = *id;
  ShowPanel(*id);
}

// The first call is skipped because the reply to InitView's query fills the first tab. Later calls
// pick up the data last stored in the player's record and refill the tab that was current.
void ActivityCenterView::InitData() {
  if (_initViewFirst) {
    _initViewFirst = false;
    return;
  }
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (extra && extra->fullActivityInfo) _activityInfo = extra->fullActivityInfo;
  ShowPanel(_currentTabIndex);
}

void ActivityCenterView::ClickBack() {
  std::function<void()> then;
  // Copied out before the base class closes the screen, since the controller may be gone
  // afterwards; the callback then runs with the screen already closed.
  if (ActivityCenterController* c = GetController()) then = c->callback;
  BaseView::ClickBack();
  if (then) then();
}

void ActivityCenterView::OnDestroy() { RemoteAddressableManager::ClearHenshinObjectByKey("ActivityCenterView"); }

// Gives nothing when no activities are listed, but the display text for times 0 and 0 when the
// list has no such name. Blanks are trimmed from the listed names only, so the caller must pass a
// trimmed one. The overload by id follows the same rules.
std::optional<std::string> ActivityCenterView::SetTimeByName(const std::string& activityName) const {
  if (_activityControl.empty()) return std::nullopt;
  for (const Ptr<ActivityControl>& a : _activityControl)
    if (a && Trim(a->name) == activityName) return GameTool::GetActivityDisplayTime(a->startTime, a->endTime);
  return GameTool::GetActivityDisplayTime(0, 0);
}

std::optional<std::string> ActivityCenterView::SetTimeByName(int id) const {
  if (_activityControl.empty()) return std::nullopt;
  if (const ActivityControl* a = Listed(id)) return GameTool::GetActivityDisplayTime(a->startTime, a->endTime);
  return GameTool::GetActivityDisplayTime(0, 0);
}

// Unlike SetTimeByName, an activity that is not listed leaves the label's text as it is.
void ActivityCenterView::SetActivityTitleTime(Label& label, int id) const {
  if (const ActivityControl* a = Listed(id)) label.SetText(GameTool::GetActivityDisplayTime(a->startTime, a->endTime));
}
