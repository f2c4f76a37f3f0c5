/*
 * Drives the activity screen: server activities are bound to tabs, and a tab's panel asks for its
 * data when it is opened, until an answer has marked that data as loaded. InitView must map the
 * panels before FillTabs, since the tabs, the red points and the later lookups rest on both maps.
 * Answers rebuild the rows and count what can be claimed; a successful claim lowers that count,
 * clears the shared red-point flag when nothing is left, and asks for the list again. With adverts
 * on, claims are routed through ADPlayHelper instead of being sent at once.
 */
#include "activities/screen/Activity.h"

#include <algorithm>
#include <utility>

#include "activities/center/CenterLists.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/signin/Replenishment.h"
#include "activities/widgets/ActivityItem.h"
#include "api/ReqFestivalGift.h"
#include "api/ReqHighRankAwards.h"
#include "api/ReqLevelAwards.h"
#include "api/ReqReback.h"
#include "api/ReqSevenDays.h"
#include "api/ReqSignIn.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/base/Sort.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/reveal/GetSingleRole.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "shop/charge/ChargeAndVIP.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

struct PanelOf {
  int32_t id;
  const char* panel;
};
// Each panel named here must exist under the screen's node, because InitView drops the whole map
// when one is absent.
constexpr PanelOf kPanels[] = {
    {ActivityControl::DAILY_SIGN_IN, "SingInPanel"},  {ActivityControl::LEVEL_AWARD, "LevelAwardsPanel"},
    {ActivityControl::SEVEN_DAYS, "SevenDaysPanel"},  {ActivityControl::HIGH_RANK_AWARDS, "RankPanel"},
    {ActivityControl::FESTIVAL_GIFT, "HolidayPanel"}, {ActivityView::kReturnTab, "ReturnAwardPanel"}};
// The blank first entry lets RankTitle use the list number, 1 to 8, directly as the index.
constexpr const char* kRankNames[] = {"",       "战力榜", "竞技榜", "队伍榜", "颜值榜",
                                      "角色榜", "钻石榜", "副本榜", "灵犀榜"};
constexpr int32_t kSevenDaysMax = 7;
constexpr int32_t kGuideBigStep = 28;
constexpr int32_t kFirstLevelPack = 10;
constexpr const char* kOnlineKey = "ONLINEREWARDS";
constexpr int32_t kTypeSignInAd = 22, kTypeLevelAd = 23, kTypeLoginAd = 24, kTypeHolidayAd = 25;

RedPoint& Flags() { return UserInstance::instance().redPoint; }

// A borrowed pointer, null while the player has no extra record, so callers test it before use.
PlayerExtra* Extra() { return UserInstance::instance().playerExtra.get(); }

bool AdsOn() {
  const PlayerExtra* e = Extra();
  return e && e->isOpenAd;
}

int32_t Level() {
  const Ptr<UserData> u = UserInstance::UserData();
  return u ? u->level : 0;
}

// Null entries are dropped, so the result can be shorter than the input.
std::vector<AwardItem> Items(const std::vector<Ptr<Award>>& awards) {
  std::vector<AwardItem> out;
  for (const Ptr<Award>& a : awards)
    if (a) out.push_back({a->type, a->itemId, a->num});
  return out;
}

void SetLabel(Node& root, const char* name, const std::string& text) {
  if (Node* n = root.FindDeep(name))
    if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

// Both ends of the card range are included.
bool IsRoleCard(const Award& a) {
  return a.itemId >= ActivityView::kFirstRoleCard && a.itemId <= ActivityView::kLastRoleCard;
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

int32_t ActivityView::HeadDays(int32_t status) {
  // Counts the unbroken run of set bits from bit 0: a status of binary 10111 gives 3, because the
  // gap at bit 3 ends the run. The limit of 31 keeps the shift within the 32-bit value.
  int32_t n = 0;
  while (n < 31 && (status >> n & 1)) ++n;
  return n;
}

std::string ActivityView::RankTitle(int32_t id) {
  if (id <= 0) return {};
  // The id packs three numbers: 20110 splits into list 2, first place 1 and last place 10, giving
  // "竞技榜1-10". An id outside lists 1 to 8 gives an empty title, and OnRank leaves such a pack out.
  const int32_t index = id / 10000;
  if (index < 1 || index > 8) return {};
  return std::string(kRankNames[index]) + std::to_string(id / 100 % 100) + "-" + std::to_string(id % 100);
}

// Null also serves as a filter: FillTabs gives no tab to an activity without an icon here.
const char* ActivityView::HeadIcon(int32_t id) {
  switch (id) {
    case ActivityControl::DAILY_SIGN_IN:
      return "img_sign in";
    case ActivityControl::LEVEL_AWARD:
      return "img_level";
    case ActivityControl::SEVEN_DAYS:
      return "img_7days";
    case ActivityControl::HIGH_RANK_AWARDS:
      return "img_rank";
    case ActivityControl::FESTIVAL_GIFT:
    case kReturnTab:
      return "img_holiday";
    default:
      return nullptr;
  }
}

std::vector<Ptr<AwardPack>> ActivityView::LevelOrder(const std::vector<Ptr<AwardPack>>& packs) {
  std::vector<Ptr<AwardPack>> out;
  // One pass per status puts claimable packs first and keeps the incoming order within each group.
  // A pack with any other status is left out.
  for (int32_t status : {Award::CAN_GET, Award::CANNOT_GET, Award::ALEADY_GET})
    for (const Ptr<AwardPack>& p : packs)
      if (p && p->status == status) out.push_back(p);
  return out;
}

std::vector<Ptr<AwardPack>> ActivityView::SevenOrder(std::vector<Ptr<AwardPack>> packs) {
  std::erase(packs, nullptr);
  // Days that cannot be claimed yet take key 3, and the others sort by their own status value.
  // Unlike LevelOrder, this keeps packs of every status; the stable sort keeps equal keys in
  // incoming order.
  auto key = [](const Ptr<AwardPack>& p) { return p->status == Award::CANNOT_GET ? 3 : p->status; };
  StableSort(packs.begin(), packs.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
  return packs;
}

int32_t ActivityView::FeaturedRole(const std::vector<Ptr<AwardPack>>& packs, int32_t getDay) {
  if (packs.empty()) return 0;
  const int32_t n = int32_t(packs.size());
  // The number of days already taken is also the zero-based index of the next day: after 3 days
  // the search starts at index 3, the fourth pack. After all 7 it starts at index 6, the last day.
  int32_t s = getDay == kSevenDaysMax ? kSevenDaysMax - 1 : getDay;
  // Gives the role of the first role card in pack i, or 0 for none; an index outside the list and
  // a null pack also count as none.
  auto card = [&](int32_t i) -> int32_t {
    if (i < 0 || i >= n || !packs[size_t(i)]) return 0;
    for (const Ptr<Award>& a : packs[size_t(i)]->awards)
      if (a && IsRoleCard(*a)) return (a->itemId - kFirstRoleCard) / 10;
    return 0;
  };
  // Later days win over earlier ones: with 7 packs and a start of 3, indexes 3 to 6 are tried
  // first, and only then 3 down to 0.
  for (int32_t i = s; i < n; ++i)
    if (int32_t r = card(i)) return r;
  // The start is held to the last pack, so a day count beyond a short list still searches the
  // whole list backwards.
  for (int32_t i = std::min(s, n - 1); i >= 0; --i)
    if (int32_t r = card(i)) return r;
  return 0;
}

// The result points at a record owned by the list, so it must be used while those awards are
// alive; OpenReveal copies the fields it needs.
const Award* ActivityView::FirstReveal(const std::vector<Ptr<Award>>& awards) {
  for (const Ptr<Award>& a : awards)
    if (a && (IsRoleCard(*a) || a->type == Award::TYPE_PET)) return a.get();
  return nullptr;
}

// ---- opening, tabs and red points -------------------------------------------------------------------------------

Node* ActivityView::Panel(int32_t id) const {
  // Null means the panel was not mapped, which callers must allow for.
  auto it = _goPanelDict.find(id);
  return it == _goPanelDict.end() ? nullptr : it->second.get();
}

void ActivityView::InitView() {
  instance = Ref<ActivityView>(this);
  closeButton->OnClick({this, &ActivityView::OnClickCloseActivityPanel});
  // These four are the templates that the list builders pass to CenterLists::Add, so they stay
  // hidden themselves.
  for (Node* t : {SingInItem.get(), LevelItem.get(), sevenDaysItem.get(), rankItem.get()}) t->SetActive(false);
  sevenDaysDoubleTipsPanel->SetActive(false);
  RulePanel->SetActive(false);
  // The column's child order is the order in which FillTabs hands out tabs.
  for (const auto& c : tabColumn->children()) goTabList.emplace_back(c.get());
  // A name that is not found, or a node without a Button, is passed over and leaves the rest of
  // the wiring intact.
  auto tap = [this](const char* name, void (ActivityView::*method)()) {
    if (Node* n = node().FindDeep(name))
      if (Button* b = n->GetComponent<Button>()) b->OnClick({this, method});
  };
  tap("receiveBtn", &ActivityView::onClickSevenDaysAwardReceived);
  tap("doubleBtn", &ActivityView::onClickDoubleAwardReceivedDouble);
  tap("closeTipsBtn", &ActivityView::onClickCloseADAwardTipsPanel);
  tap("tipsButton", &ActivityView::OnClickTips);
  tap("ruleMask", &ActivityView::OnClickCloseTips);
  // The online rewards open from here, with their own red point.
  if (Node* online = node().FindDeep("onlineBtn")) {
    if (Node* r = online->FindDeep("RedPoint")) r->SetActive(Flags().hasOnLineRedPoint == 1);
    if (Button* b = online->GetComponent<Button>())
      b->OnClick({this, [this] {
                    if (Node* o = node().FindDeep("onlineBtn"))
                      if (Node* r = o->FindDeep("RedPoint")) r->SetActive(false);
                    Goto().Go(kOnlineKey);
                  }});
  }
  for (const PanelOf& p : kPanels) {
    Node* panel = node().FindDeep(p.panel);
    if (!panel) {
      EngineLog::Error("have panel is null! please check it!");
      // With the map empty, FillTabs returns at once and binds no tab, so no panel is opened from
      // a partly mapped screen.
      _goPanelDict.clear();
      break;
    }
    panel->SetActive(false);
    _goPanelDict[p.id] = Ref<Node>(panel);
  }
  // Must come before the red-point routine and the seven-day check below, as both look tabs up in
  // _redPointBtnDict, which is filled here.
  FillTabs();
  StartRoutine(RefreshRedPoints());
  ActivityController* c = GetController();
  // Seven days first: the seven-day tab, wherever the server put it; without one the screen opens as usual.
  if (c && c->isShowSevenDaysFirst && _redPointBtnDict.count(ActivityControl::SEVEN_DAYS)) {
    GotoPanelByIndex(ActivityControl::SEVEN_DAYS);
    StartRoutine(SwitchSevenTabLater());
    return;
  }
  // Only a tab bound by FillTabs carries a parameter. If the first tab is the locked return tab,
  // nothing is opened.
  if (!goTabList.empty())
    if (Toggle* t = goTabList.front()->GetComponent<Toggle>(); t && t->parameter.has_value()) {
      t->Set(true, false);
      if (Node* panel = Panel(std::any_cast<int32_t>(t->parameter))) panel->SetActive(true);
      GotoPanelByIndex(std::any_cast<int32_t>(t->parameter));
    }
  // Reached when seven days were asked for but have no tab; the first tab is then open, and the
  // newbie guide is still skipped.
  if (c && c->isShowSevenDaysFirst) return;
  if (PlayerGuiderInstance::Session().IsStep(kGuideBigStep, 0))
    NewbieGuideView::OpenOver(&GuideScreens::activityView, *this);
}

void ActivityView::FillTabs() {
  const PlayerExtra* extra = Extra();
  if (!extra || _goPanelDict.empty()) return;
  // A copy, so that dropping nulls and sorting leave the player's own list as it was.
  std::vector<Ptr<ActivityControl>> list = extra->activityList;
  std::erase(list, nullptr);
  StableSort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->vorder < b->vorder; });
  // Counts tabs used, not activities seen: a skipped activity takes no tab, and the next accepted
  // one moves up into its place.
  size_t next = 0;
  for (const Ptr<ActivityControl>& a : list) {
    if (next >= goTabList.size()) break;
    // An activity needs all three to get a tab: being active, a mapped panel and a head icon.
    if (!a->isActive || !_goPanelDict.count(a->id) || !HeadIcon(a->id)) continue;
    Node& tab = *goTabList[next++];
    SetLabel(tab, "TabName_Label", a->name);
    if (Node* icon = tab.FindDeep("LeftIcon"))
      if (Sprite* s = icon->GetComponent<Sprite>()) s->SetSprite(HeadIcon(a->id));
    tab.name = "tab" + std::to_string(a->id);
    Toggle* toggle = tab.GetComponent<Toggle>();
    // Below the opening level the return tab stays visible but only shows a toast. It gets no
    // parameter and no entry in _redPointBtnDict, so it cannot open its panel or light a red
    // point.
    if (a->id == kReturnTab && Level() < PlayerRebackAwards::OPEN_LEVEL) {
      if (toggle) toggle->SetEnabled(false);
      Button& b = tab.GetOrAddComponent<Button>();
      // Cleared first so that a repeated fill does not stack a second toast.
      b.onClick.Clear();
      b.onClick.Add([] {
        MsgToastController::Show("等级不足，需要" + std::to_string(PlayerRebackAwards::OPEN_LEVEL) + "级开启");
      });
      if (Node* front = tab.FindDeep("Front")) front->SetActive(false);
      tab.SetActive(true);
      continue;
    }
    const int32_t id = a->id;
    if (toggle) {
      // Stored as an int32_t, the exact type that InitView reads back; std::any_cast throws on any
      // other type.
      toggle->parameter = id;
      toggle->linked.push_back(_goPanelDict[id]);
      toggle->onChange.Clear();
      toggle->onChange.Add({this, [this, id](bool on) {
                              if (on) TabOnClick(id);
                            }});
    }
    // If the server lists an id twice, the first tab stays the one that red points and direct
    // jumps address.
    _redPointBtnDict.try_emplace(id, Ref<Node>(&tab));
    tab.SetActive(true);
    // The period is written only when both ends are set; otherwise the panel's label keeps its
    // text.
    if (a->startTime >= 1 && a->endTime >= 1)
      if (Node* time = _goPanelDict[id]->FindDeep("Time_Label"))
        if (Label* l = time->GetComponent<Label>())
          l->SetText(GameTool::GetNowTime(a->startTime).Format("yyyy年MM月dd日 HH:mm") + "-" +
                     GameTool::GetNowTime(a->endTime).Format("yyyy年MM月dd日 HH:mm"));
  }
  // Tabs that no activity claimed are hidden.
  for (size_t i = next; i < goTabList.size(); ++i) goTabList[i]->SetActive(false);
}

Routine ActivityView::SwitchSevenTabLater() {
  // InitView has already requested the data; only the toggle and the panel wait for the end of the
  // frame. The tab is looked up again afterwards and its reference tested, since it may be gone by
  // then.
  co_await EndOfFrame();
  if (auto it = _redPointBtnDict.find(ActivityControl::SEVEN_DAYS); it != _redPointBtnDict.end() && it->second)
    if (Toggle* t = it->second->GetComponent<Toggle>()) t->Set(true, false);
  if (Node* panel = Panel(ActivityControl::SEVEN_DAYS)) panel->SetActive(true);
}

// Does nothing for an activity without a bound tab, so callers need not check whether the server
// offered it.
void ActivityView::SetTabRedPoint(int32_t id, bool on) {
  auto it = _redPointBtnDict.find(id);
  if (it == _redPointBtnDict.end() || !it->second) return;
  if (Node* r = it->second->FindDeep("RedPoint")) r->SetActive(on);
}

void ActivityView::UpdateRedPointInfo() {
  // This only lights points. Turning one off is left to the claim handlers, which must clear the
  // shared flag as well, or the next round would light the point again.
  const RedPoint& r = Flags();
  if (r.hasFestivalAward == 1) SetTabRedPoint(ActivityControl::FESTIVAL_GIFT, true);
  if (r.hasSignIn == 1) SetTabRedPoint(ActivityControl::DAILY_SIGN_IN, true);
  if (r.hasSevenDaysAward == 1) SetTabRedPoint(ActivityControl::SEVEN_DAYS, true);
  if (r.hasLevelAward == 1) SetTabRedPoint(ActivityControl::LEVEL_AWARD, true);
  if (r.haseReturnBackRedPoint == 1) SetTabRedPoint(kReturnTab, true);
}

Routine ActivityView::RefreshRedPoints() {
  // Has no end of its own; it picks up flags that change elsewhere while the screen is open.
  for (;;) {
    UpdateRedPointInfo();
    co_await Seconds(kRefreshSeconds);
  }
}

void ActivityView::TabOnClick(int32_t id) { GotoPanelByIndex(id); }

void ActivityView::OnClickUnimplement() { MsgToastController::Show("敬请期待"); }

void ActivityView::OnClickTabLevelAward() {
  auto it = _redPointBtnDict.find(ActivityControl::LEVEL_AWARD);
  if (it == _redPointBtnDict.end() || !it->second) return;
  if (Toggle* t = it->second->GetComponent<Toggle>()) {
    // The cast keeps the stored type at int32_t, matching what FillTabs stores and InitView reads.
    t->parameter = int32_t(ActivityControl::LEVEL_AWARD);
    t->Set(true, false);
  }
  TabOnClick(ActivityControl::LEVEL_AWARD);
}

void ActivityView::OnClickGetLevelAward() {
  // Claims one fixed pack directly, past both the lowest-first check and the advert route of
  // OnClickLevelGetAward. The answer takes the same path as a normal claim.
  ReqLevelAwards().ReceiveAward({this, &ActivityView::OnLevelClaimed}, kFirstLevelPack);
}

void ActivityView::GotoPanelByIndex(int32_t id) {
  // The loaded flags are set by the answers, not by the requests, so a panel whose answer brought
  // nothing usable asks again on the next visit. Once loaded, a visit sends no request; the three
  // scrolling lists only return to their start.
  switch (id) {
    case ActivityControl::DAILY_SIGN_IN:
      if (!_isGetSignInData) RequestSignIn();
      CenterLists::ResetScroll(*SingInGrid);
      break;
    case ActivityControl::LEVEL_AWARD:
      if (!_isGetLevelData) RequestLevel();
      CenterLists::ResetScroll(*LevelGrid);
      break;
    case ActivityControl::SEVEN_DAYS:
      if (!_isGetSevenData) RequestSeven();
      CenterLists::ResetScroll(*sevenDaysGrid);
      break;
    case ActivityControl::HIGH_RANK_AWARDS:
      if (!_isGetRankData) RequestRank();
      break;
    case ActivityControl::FESTIVAL_GIFT:
      if (!_isGetHolidayData) RequestHoliday();
      break;
    case kReturnTab: {
      if (_isGetReturnData) break;
      if (Node* banner = ReturnAwardPanel->FindDeep("Banner"))
        banner->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(
            GameTool::GetBigBackground("Rep/ReturnBanner"));
      const PlayerExtra* extra = Extra();
      // Without a return offer the empty state is shown and the loaded flag stays unset, so the
      // next visit checks the player's record again.
      if (!extra || extra->returnBackType < 0) {
        HideReturn();
        break;
      }
      ReqReback().QueryRebackAwards({this, &ActivityView::OnReturn});
      break;
    }
    default:
      break;
  }
}

// ---- sign-in ----------------------------------------------------------------------------------------------------

void ActivityView::RequestSignIn() {
  // Reset before asking, because OnSignIn adds up the claimable days from zero.
  _canSigninCount = 0;
  _signInItemList.clear();
  ReqSignIn().QuerySignIn({this, &ActivityView::OnSignIn});
}

void ActivityView::OnSignIn(Ptr<SignInConfig> config, bool today, int32_t count, std::vector<int32_t> days) {
  // Kept for OnClicSingInItem, which reads the day's award from it for the double-award dialog; it
  // may be null.
  signInConfig = config;
  if (!config) return;
  SingInTitle->SetText("本月已积累签到" + std::to_string(count) + "天");
  CenterLists::Clear(*SingInGrid, &*SingInItem);
  _signInItemList.clear();
  for (size_t i = 0; i < config->award.size(); ++i) {
    Ref<Node> row = CenterLists::Add(*SingInGrid, *SingInItem);
    row->name = "day" + std::to_string(i + 1);
    if (ActivityItem* item = row->GetComponent<ActivityItem>()) item->InitSignInItem(config->award[i], int(i), count);
    _signInItemList.push_back(row);
  }
  CenterLists::Reposition(*SingInGrid);
  const int rows = int(_signInItemList.size());
  // Turns a row into a claimable one and counts it. The day is 1-based, and the count decides when
  // the tab's red point may go out.
  auto claimable = [this](Node& row, int day) {
    if (Button* b = row.GetComponent<Button>()) b->onPress.Clear();
    if (ActivityItem* item = row.GetComponent<ActivityItem>())
      item->SetSignInItem(day, [this](int d) { OnClicSingInItem(d); });
    if (Node* r = row.FindDeep("RedPoint")) r->SetActive(true);
    Flags().hasSignIn = 1;
    ++_canSigninCount;
  };
  // The days signed so far double as the index of the next row: with 5 signed and today still
  // open, row index 5 becomes day 6. A full month has no such row.
  if (count < rows && !today) claimable(*_signInItemList[size_t(count)], count + 1);
  const Ptr<UserData> user = UserInstance::UserData();
  const int32_t vip = user ? user->vipLevel : 0;
  for (int i = 0; i < count && i < rows; ++i) {
    const Ptr<SignInAward>& a = config->award[size_t(i)];
    // Passes over days without a VIP bonus and days whose bonus level the player already has; the
    // rows left explain the upgrade when tapped.
    if (!a || a->vipLevel <= 0 || a->vipLevel <= vip) continue;
    Node& row = *_signInItemList[size_t(i)];
    if (Button* b = row.GetComponent<Button>()) {
      b->onPress.Clear();
      b->SetInteractable(true);
      b->onClick.Clear();
      const int32_t level = a->vipLevel;
      b->OnClick({this, [this, level] { OnClickSignInVipItem(level); }});
    }
  }
  // Further claimable days sent by the server, numbered from 1; numbers without a row are ignored.
  for (int32_t d : days)
    if (d >= 1 && d <= rows) claimable(*_signInItemList[size_t(d - 1)], d);
  _isGetSignInData = true;
  CenterLists::ResetScroll(*SingInGrid);
  if (count >= kScrollBarDays) StartRoutine(ScrollBarLater());
}

Routine ActivityView::ScrollBarLater() {
  // Waits so that the position is set after the scroll resets made in the same frame, which would
  // otherwise undo it.
  co_await EndOfFrame();
  if (ScrollView* sv = SingInGrid->GetComponentInParent<ScrollView>()) sv->SetNormalizedPosition(kScrollBarValue);
}

void ActivityView::OnClicSingInItem(int day) {
  // The row's point goes out on the tap, without waiting for the answer; the rebuilt list lights
  // it again if the day is still claimable.
  if (day >= 1 && size_t(day) <= _signInItemList.size())
    if (Node* r = _signInItemList[size_t(day - 1)]->FindDeep("RedPoint")) r->SetActive(false);
  // Builds the answer handler for both routes. With popUp the award is shown and the list reloads
  // when that closes; without it the list reloads at once, as the dialog has already shown the
  // award.
  auto after = [this](bool popUp) {
    return [this, popUp](Ptr<Award> award) {
      if (!award) return;
      // With two claimable days, the first claim leaves 1 and the tab keeps its point; the second
      // clears it. A null award returns before this and changes nothing.
      if (--_canSigninCount <= 0) {
        Flags().hasSignIn = 0;
        SetTabRedPoint(ActivityControl::DAILY_SIGN_IN, false);
      }
      if (popUp)
        MessageItemController::Get().Show(Items({award}), {this, [this] { RequestSignIn(); }});
      else
        RequestSignIn();
    };
  };
  if (!AdsOn()) {
    ReqSignIn().SignIn({this, after(true)}, day, 0);
    return;
  }
  // Tells the advert flow which day it is for, so it must be set before CallPlayAD can run from
  // the dialog.
  ADPlayHelper::instance.giftId = day;
  std::vector<Ptr<Award>> shown;
  if (signInConfig && day >= 1 && size_t(day) <= signInConfig->award.size())
    if (const Ptr<SignInAward>& a = signInConfig->award[size_t(day - 1)]) {
      auto one = MakePtr<Award>();
      one->itemId = a->itemId, one->type = a->type, one->num = a->num;
      shown.push_back(one);
    }
  // The first callback claims the day plainly, the second plays the advert. No sign-in request
  // goes out until one of them runs.
  MessageItemController::Get().ShowDoubleAward(
      Items(shown), {this, [this, day, after] { ReqSignIn().SignIn({this, after(false)}, day, 0); }},
      {this, [] { ADPlayHelper::CallPlayAD(kTypeSignInAd); }});
}

void ActivityView::OnAdSignIn() {
  // The same bookkeeping as a plain claim, for a day taken through the advert; the list reloads
  // without an award popup.
  if (--_canSigninCount <= 0) {
    Flags().hasSignIn = 0;
    SetTabRedPoint(ActivityControl::DAILY_SIGN_IN, false);
  }
  RequestSignIn();
}

void ActivityView::OnClickSignInVipItem(int vipLevel) {
  // The first callback leads to the charge screen; the empty one leaves the player here.
  MessageController::Get().Show("提示", "签到已领取过，升阶到VIP" + std::to_string(vipLevel) + "可领取双倍",
                                Callback<>(this, [] { UIManager::NextMoudle(MakePtr<ChargeAndVIPController>()); }),
                                Callback<>());
}

// ---- levels -----------------------------------------------------------------------------------------------------

void ActivityView::RequestLevel() {
  // OnLevel counts upwards, so a reload without this reset would count the same packs twice.
  _levelCanGetCount = 0;
  ReqLevelAwards().Query({this, &ActivityView::OnLevel});
}

void ActivityView::OnLevel(std::vector<Ptr<AwardPack>> packs) {
  // Rebuilt along with the rows: its front is the one pack that OnClickLevelGetAward accepts.
  awardGetList.clear();
  CenterLists::Clear(*LevelGrid, &*LevelItem);
  for (const Ptr<AwardPack>& p : LevelOrder(packs)) {
    if (p->status == Award::CAN_GET) {
      awardGetList.push_back(p);
      ++_levelCanGetCount;
      Flags().hasLevelAward = 1;
    }
    Ref<Node> row = CenterLists::Add(*LevelGrid, *LevelItem);
    row->name = "level" + std::to_string(p->id);
    if (ActivityItem* item = row->GetComponent<ActivityItem>())
      item->InitItem(std::to_string(p->id) + "级礼包", "可领取", "加油升级", p,
                     [this](int level) { OnClickLevelGetAward(level); });
  }
  CenterLists::Reposition(*LevelGrid);
  CenterLists::ResetScroll(*LevelGrid);
  _isGetLevelData = true;
}

void ActivityView::OnClickLevelGetAward(int level) {
  // Packs must be taken in list order: with 10 and 20 claimable in that order, a tap on 20 only
  // shows the message until 10 is claimed and the list has reloaded.
  if (awardGetList.empty() || awardGetList.front()->id != level) {
    MessageController::Get().Show("请先领取低等级的奖励！");
    return;
  }
  if (AdsOn()) {
    // The level travels in giftId, as the advert call itself carries only the advert's type.
    ADPlayHelper::instance.giftId = level;
    ADPlayHelper::CallPlayAD(kTypeLevelAd);
    return;
  }
  GetLevelAward(level);
}

void ActivityView::GetLevelAward(int32_t level) {
  ReqLevelAwards().ReceiveAward({this, &ActivityView::OnLevelClaimed}, level);
}

void ActivityView::OnLevelClaimed(std::vector<Ptr<Award>> awards) {
  // An empty answer means nothing was granted: the count, the red point and the rows stay as they
  // are.
  if (awards.empty()) return;
  if (--_levelCanGetCount <= 0) {
    Flags().hasLevelAward = 0;
    SetTabRedPoint(ActivityControl::LEVEL_AWARD, false);
  }
  // The reveal takes a plain function that is not tied to this screen, so the callback checks the
  // reference before using it.
  const Ref<ActivityView> self(this);
  auto again = [self] {
    if (self) self->RequestLevel();
  };
  // A role card or pet gets the reveal screen instead of the award list, and only the first such
  // award is revealed. Either way the levels are asked for again on closing.
  if (const Award* a = FirstReveal(awards)) {
    OpenReveal(*a, again);
    return;
  }
  MessageItemController::Get().Show(Items(awards), {this, again});
}

void ActivityView::OpenReveal(const Award& a, std::function<void()> onClose) {
  auto c = MakePtr<GetSingleRoleConroller>();
  if (a.type == Award::TYPE_PET) {
    c->petId = a.itemId;
    c->type = GetSingleType::PET;
  } else {
    // The role model is hidden while another role is revealed; for a pet, the seven-day handler
    // hides it itself.
    ShowSevenModel(false);
    c->RoleId = a.itemId;
  }
  c->callBack = std::move(onClose);
  UIManager::NextMoudleForNewWin(c);
}

// ---- seven days -------------------------------------------------------------------------------------------------

void ActivityView::ShowSevenModel(bool on) { sevenDaysModelPos->SetActive(on && roleConfig); }

void ActivityView::RequestSeven() {
  const PlayerExtra* extra = Extra();
  // Worked out from the stored record on each request, so OnSevenClaimed must store the new record
  // before the next one. Without a record it is 0, and the featured role is searched from the
  // first day.
  _getDay = extra && extra->sevenDays ? HeadDays(extra->sevenDays->status) : 0;
  _sevenDaysCanGetCount = 0;
  ReqSevenDays().Query({this, &ActivityView::OnSeven});
}

void ActivityView::OnSeven(std::vector<Ptr<AwardPack>> packs, int32_t) {
  if (packs.empty()) return;
  // Needs the packs in the server's order, where the index stands for the day; SevenOrder below
  // works on its own copy.
  const int32_t roleId = FeaturedRole(packs, _getDay);
  CenterLists::Clear(*sevenDaysGrid, &*sevenDaysItem);
  for (const Ptr<AwardPack>& p : SevenOrder(packs)) {
    Ref<Node> row = CenterLists::Add(*sevenDaysGrid, *sevenDaysItem);
    row->name = "sevenDay" + std::to_string(p->id);
    if (ActivityItem* item = row->GetComponent<ActivityItem>())
      item->InitItemSeven("第" + std::to_string(p->id) + "天", "可领取", "加油领取", p,
                          [this](int day) { OnClickSevenDaysGetAward(day); });
    if (p->status == Award::CAN_GET) {
      ++_sevenDaysCanGetCount;
      Flags().hasSevenDaysAward = 1;
    }
  }
  CenterLists::Reposition(*sevenDaysGrid);
  CenterLists::ResetScroll(*sevenDaysGrid);
  _isGetSevenData = true;
  // Done before the role is looked up, because the early return for packs without a role must not
  // skip the entry.
  ShowSevenDoubleEntry(packs);
  // Packs without a role card still give their rows; only the role show is left out.
  roleConfig = roleId ? XmlSysConfig::GetRoleConfig(roleId) : nullptr;
  Node& ui = *sevenDaysModelUI;
  // With no role to show, both the info block and the model place are hidden, and the null
  // roleConfig keeps ShowSevenModel from bringing the model back.
  if (!roleConfig) {
    ui.SetActive(false);
    sevenDaysModelPos->SetActive(false);
    return;
  }
  const RoleConfig& r = *roleConfig;
  auto sprite = [&ui](const char* name, const std::string& s) {
    if (Node* n = ui.FindDeep(name))
      if (Sprite* sp = n->GetComponent<Sprite>()) sp->SetSprite(s);
  };
  // Builds the sprite name from two parts, such as "human_male" for a master of sex 1.
  sprite("roleType", std::string(r.isMaster ? "human" : "fairy") + "_" + (r.sex == 1 ? "male" : "female"));
  sprite("starIcon", "element_" + std::to_string(r.element));
  sprite("classIcon", "class_" + std::to_string(r.roleClass));
  SetLabel(ui, "roleName", r.name);
  if (Node* name = ui.FindDeep("roleName"))
    if (Label* l = name->GetComponent<Label>()) l->SetColor(RoleNameRebirthColor::GetColorByQuality(r.quality));
  if (Node* bg = node().FindDeep("roleBg"))
    bg->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(
        GameTool::GetBigBackground("RoleCard/bg" + std::to_string(r.quality)));
  if (Node* t = node().FindDeep("roleTachie"))
    t->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigBackground("Role/" + std::to_string(r.id)));
  ui.SetActive(true);
  sevenDaysModelPos->SetActive(true);
}

void ActivityView::OnClickSevenDaysGetAward(int day) {
  // Remembered because the advert's answer names only a record, and CallBackReceiveADAward claims
  // this day.
  _getIndex = day;
  const PlayerExtra* extra = Extra();
  // The advert route needs both switches, the general one and the seven-day one; otherwise the
  // claim goes out at once.
  if (AdsOn() && extra && extra->sevenOpen) {
    ADPlayHelper::instance.giftId = day;
    ADPlayHelper::CallPlayAD(kTypeLoginAd);
    return;
  }
  ClaimSeven(day, 0);
}

// Claims without asking about adverts again, unlike the tap handler.
void ActivityView::GetLoginAward(int32_t day) { ClaimSeven(day, 0); }

void ActivityView::ClaimSeven(int day, int32_t recordId) {
  // A recordId of 0 marks a claim without an advert; CallBackReceiveADAward passes the advert's
  // record.
  ReqSevenDays().ReceiveAward({this, &ActivityView::OnSevenClaimed}, day, recordId);
}

void ActivityView::OnSevenClaimed(std::vector<Ptr<Award>> awards, Ptr<SevenDays> record) {
  // Stored even when no award came, since RequestSeven derives the current day from it.
  if (PlayerExtra* extra = Extra()) extra->sevenDays = record;
  if (awards.empty()) return;
  _callBackAwardList = awards;
  if (--_sevenDaysCanGetCount <= 0) {
    Flags().hasSevenDaysAward = 0;
    SetTabRedPoint(ActivityControl::SEVEN_DAYS, false);
  }
  const Ref<ActivityView> self(this);
  if (const Award* a = FirstReveal(awards)) {
    // OpenReveal hides the model only for roles, so the pet case is covered here.
    if (a->type == Award::TYPE_PET) sevenDaysModelPos->SetActive(false);
    OpenReveal(*a, [self] {
      if (self) self->RequestSeven();
    });
    return;
  }
  sevenDaysModelPos->SetActive(false);
  // The model stays hidden under the popup. On closing, the list is asked for again and the model
  // returns at once if a role is still set, without waiting for the answer.
  MessageItemController::Get().Show(Items(_callBackAwardList), {this, [self] {
                                                                  if (!self) return;
                                                                  self->RequestSeven();
                                                                  self->ShowSevenModel(true);
                                                                }});
}

// The doubled claim's entry: with adverts on, the first claimable day can be taken doubled through the tips panel.
void ActivityView::ShowSevenDoubleEntry(const std::vector<Ptr<AwardPack>>& packs) {
  Node* entry = node().FindDeep("sevenDoubleBtn");
  if (!entry) return;
  int32_t day = 0;
  // Searches in the server's order, not in the order of the rows on screen.
  for (const Ptr<AwardPack>& p : packs)
    if (p && p->status == Award::CAN_GET) {
      day = p->id;
      break;
    }
  // Hidden when adverts are off or no day can be claimed, as the doubled claim needs both.
  entry->SetActive(AdsOn() && day > 0);
  if (Button* b = entry->GetComponent<Button>()) {
    // This runs on every reload; clearing keeps one handler, bound to the current day.
    b->onClick.Clear();
    b->OnClick({this, [this, day] {
                  // The tips panel's buttons carry no day of their own, so the day is fixed here
                  // before the panel opens.
                  _getIndex = day;
                  sevenDaysModelPos->SetActive(false);
                  sevenDaysModelUI->SetActive(false);
                  if (Node* self = SevenDaysPanel->FindDeep("sevenDoubleBtn")) self->SetActive(false);
                  sevenDaysDoubleTipsPanel->SetActive(true);
                }});
  }
}

// The rows, the role's name and the entry, shown again when the tips panel over the seven-day panel closes.
void ActivityView::ShowSevenRows(bool on) {
  if (Node* rows = SevenDaysPanel->FindDeep("sevenScroll")) rows->SetActive(on);
  // Shown again only while a role is set, for the reason that ShowSevenModel has the same test.
  sevenDaysModelUI->SetActive(on && roleConfig);
  if (Node* entry = SevenDaysPanel->FindDeep("sevenDoubleBtn")) entry->SetActive(on && AdsOn());
}

void ActivityView::onClickCloseADAwardTipsPanel() {
  // Undoes what the entry's tap hid; the plain claim and the advert's answer come through here
  // too.
  sevenDaysDoubleTipsPanel->SetActive(false);
  ShowSevenRows(true);
  ShowSevenModel(true);
}

void ActivityView::onClickSevenDaysAwardReceived() {
  // The view is restored before the claim goes out, so that OnSevenClaimed can hide the model
  // again for its popup.
  onClickCloseADAwardTipsPanel();
  ClaimSeven(_getIndex, 0);
}

void ActivityView::onClickDoubleAwardReceivedDouble() {
  onClickCloseADAwardTipsPanel();
  // No claim is sent here: _getIndex keeps the day for CallBackReceiveADAward, which claims it
  // with the advert's record.
  ADPlayHelper::CallPlayAD(AdConfig::TYPE_EVERY_LOGIN_AD);
}

void ActivityView::CallBackReceiveADAward(int64_t recordId) {
  onClickCloseADAwardTipsPanel();
  // Only the low 32 bits of the record are sent: 4294967301 goes out as 5.
  ClaimSeven(_getIndex, int32_t(uint32_t(uint64_t(recordId))));
}

// ---- rank and holidays ------------------------------------------------------------------------------------------

void ActivityView::RequestRank() { ReqHighRankAwards().Query({this, &ActivityView::OnRank}); }

void ActivityView::OnRank(std::vector<Ptr<AwardPack>> packs) {
  // An empty answer leaves the rows and the loaded flag alone, so the next visit to the tab asks
  // again.
  if (packs.empty()) return;
  CenterLists::Clear(*rankGrid, &*rankItem);
  for (const Ptr<AwardPack>& p : packs) {
    if (!p) continue;
    const std::string title = RankTitle(p->id);
    if (title.empty()) continue;
    Ref<Node> row = CenterLists::Add(*rankGrid, *rankItem);
    if (ActivityItem* item = row->GetComponent<ActivityItem>()) item->InitRankItem(p->awards, title);
  }
  CenterLists::Reposition(*rankGrid);
  _isGetRankData = true;
}

void ActivityView::RequestHoliday() {
  // OnHoliday counts from here, so each reload starts again at zero.
  holidayCanGetCount = 0;
  ReqFestivalGift().Query({this, &ActivityView::OnHoliday});
}

void ActivityView::OnHoliday(std::vector<Ptr<AwardPack>> packs) {
  // These rows already exist in the scene rather than being cloned: pack i fills row i, and packs
  // beyond the last row are not shown. A pack that is null or has no known festival leaves its row
  // untouched.
  const auto& rows = HolidayList->children();
  if (packs.empty() || rows.empty()) return;
  for (size_t i = 0; i < packs.size() && i < rows.size(); ++i) {
    const Ptr<AwardPack>& p = packs[i];
    if (!p) continue;
    const Ptr<Festival> festival = XmlSysConfig::GetFestivalById(p->id);
    if (!festival) continue;
    if (ActivityItem* item = rows[i]->GetComponent<ActivityItem>())
      item->InitFestivalItem(festival, p, [this](int id) { OnClickHolidayGetAward(id); });
    rows[i]->SetActive(true);
    if (p->status == Award::CAN_GET) {
      ++holidayCanGetCount;
      Flags().hasFestivalAward = 1;
    }
  }
  _isGetHolidayData = true;
}

void ActivityView::OnClickHolidayGetAward(int holidayId) {
  // The advert route sends no claim from here; GetHolidayAward is the plain one.
  if (AdsOn()) {
    ADPlayHelper::instance.giftId = holidayId;
    ADPlayHelper::CallPlayAD(kTypeHolidayAd);
    return;
  }
  GetHolidayAward(holidayId);
}

void ActivityView::GetHolidayAward(int32_t holidayId) {
  ReqFestivalGift().ReceiveAward({this,
                                  [this](std::vector<Ptr<Award>> awards) {
                                    // A refused claim leaves the count as it was, so the red point
                                    // survives until an award really arrives.
                                    if (awards.empty()) return;
                                    if (--holidayCanGetCount <= 0) {
                                      Flags().hasFestivalAward = 0;
                                      SetTabRedPoint(ActivityControl::FESTIVAL_GIFT, false);
                                    }
                                    MessageItemController::Get().Show(Items(awards),
                                                                      {this, [this] { RequestHoliday(); }});
                                  }},
                                 holidayId);
}

// ---- return -----------------------------------------------------------------------------------------------------

void ActivityView::OnReturn(Ptr<PlayerRebackAwards> award, int32_t days, Ptr<Mall> mall) {
  if (!award) return;
  noReward->SetActive(false);
  // Set for any non-null answer, so the return panel is asked for once and not reloaded on later
  // visits.
  _isGetReturnData = true;
  _mall = mall;
  const auto& rows = returnItems->children();
  // The first row is the free part and the second the card part, so fewer than two rows leave
  // nothing to fill.
  if (rows.size() < 2) return;
  for (const auto& r : rows) r->SetActive(true);
  SetLabel(*rows[0], "partTitle", "免费回归奖励");
  SetLabel(*rows[1], "partTitle", "补领月卡专享");
  if (ReplenishmentItem* free = rows[0]->GetComponent<ReplenishmentItem>())
    free->InitReturn(award->moreAwards, award->status);
  if (ReplenishmentItem* card = rows[1]->GetComponent<ReplenishmentItem>())
    card->InitReturnAll(award->lessAwards, award->status, days, mall);
  ReturnDays->node().SetActive(true);
  // Shows the longer of the two periods: 3 free days and 7 VIP days give "7".
  ReturnDays->SetText(std::to_string(std::max(award->freeDays, award->vipDays)));
}

void ActivityView::OnClickTips() { RulePanel->SetActive(true); }
void ActivityView::OnClickCloseTips() { RulePanel->SetActive(false); }

void ActivityView::HideReturn() {
  // The reverse of what OnReturn shows: no day count and no rows, only the notice.
  ReturnDays->node().SetActive(false);
  noReward->SetActive(true);
  for (const auto& r : returnItems->children()) r->SetActive(false);
}

void ActivityView::GetRebackAward(int32_t type) {
  const auto& rows = returnItems->children();
  if (rows.size() < 2) return;
  // The claim belongs to the second row, which OnReturn filled with the card's awards and the mall
  // item.
  if (ReplenishmentItem* card = rows[1]->GetComponent<ReplenishmentItem>()) card->GetRebackAward(type);
}

void ActivityView::setReturnAwardRedPoint() {
  // The flag goes first in importance: with only the tab's point cleared, RefreshRedPoints would
  // light it again in its next round.
  Flags().haseReturnBackRedPoint = 0;
  SetTabRedPoint(kReturnTab, false);
}

void ActivityView::OnClickBuyCard() {
  // Without a mall item from OnReturn there is nothing to order, and the tap does nothing.
  if (_mall) ZqSDKController::RequestCreateOrder(_mall, _mall->mallId, _mall->cost, "", {});
}
