/*
 * Fills the invitation tabs, sends the claims and keeps the tabs' red points. Opening a tab asks
 * for the invitation data unless it is loaded, and the reply goes through the ShareRules functions
 * to become rows. A click on a claimable row leads to Receive, directly or by way of an advert and
 * ClaimAfterAdvert, and a granted award makes the tab load again. Pack ids carry the rule
 * themselves: id / 100 is the login days and id % 100 the friends needed, so 305 means five
 * friends with three days each.
 */
#include "social/share/ShareView.h"

#include <algorithm>

#include "activities/center/CenterLists.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/widgets/ActivityItem.h"
#include "api/ReqInvitationCode.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/scene/NodeChildren.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Layout.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"

namespace ShareRules {

// Tabs count from 1, so tab 4 reads days[3], which is 5.
int32_t LoginDays(int tab) {
  static constexpr int32_t days[kTabs] = {1, 2, 3, 5, 7};
  return tab >= 1 && tab <= kTabs ? days[tab - 1] : 0;
}

int Qualifying(const std::vector<Ptr<PlayerInvitation>>& friends, int tab) {
  const int32_t days = LoginDays(tab);
  return int(std::count_if(friends.begin(), friends.end(),
                           [days](const Ptr<PlayerInvitation>& f) { return f && f->loginDays >= days; }));
}

std::vector<Ptr<AwardPack>> PacksOf(const std::vector<Ptr<AwardPack>>& packs, int tab) {
  std::vector<Ptr<AwardPack>> out;
  if (tab < 1 || tab > kTabs) return out;
  // Packs are picked by position, not by id: tab 2 takes indexes 5 to 9. A null entry leaves its
  // tab a row short rather than pulling in the next tab's pack.
  const size_t from = size_t(tab - 1) * kPacksPerTab;
  for (size_t i = from; i < from + kPacksPerTab && i < packs.size(); ++i)
    if (packs[i]) out.push_back(packs[i]);
  return out;
}

std::string Title(int tab, int32_t packId) {
  const std::string n = std::to_string(FriendsNeeded(packId));
  if (tab == ShareControl::Entry_level) return "[956A44]累计邀请[-][ff0000]" + n + "人[-][956A44]即可获得[-]";
  return "[956A44]累计[-][ff0000]" + n + "位[-][956A44]朋友登录" + std::to_string(LoginDays(tab)) + "天即可获得[-]";
}

std::vector<Row> Rows(const std::vector<Ptr<AwardPack>>& tabPacks, const std::vector<int32_t>& claimedIds, int count) {
  auto claimed = [&claimedIds](const AwardPack& p) {
    return std::find(claimedIds.begin(), claimedIds.end(), p.id) != claimedIds.end();
  };
  // Three passes, each keeping the order of `tabPacks`. With 3 friends and packs needing 1, 3, 5
  // and 10, the first one claimed, the rows come out as 3, 5, 10, 1.
  std::vector<Row> rows;
  for (const Ptr<AwardPack>& p : tabPacks)
    if (FriendsNeeded(p->id) <= count && !claimed(*p)) rows.push_back({p, false, true});
  for (const Ptr<AwardPack>& p : tabPacks)
    if (FriendsNeeded(p->id) > count && !claimed(*p)) rows.push_back({p, false, false});
  for (const Ptr<AwardPack>& p : tabPacks)
    if (claimed(*p)) rows.push_back({p, true, FriendsNeeded(p->id) <= count});
  return rows;
}

// A pointer to member lets callers both read and write the flag. It is null outside tabs 1 to 5,
// so check it before use unless the tab is known to be in range.
int32_t RedPoint::* Flag(int tab) {
  switch (tab) {
    case ShareControl::Entry_level:
      return &RedPoint::hasEntryAward;
    case ShareControl::Assistance_level:
      return &RedPoint::hasAssistanceAward;
    case ShareControl::Super_lever:
      return &RedPoint::hasSuperAward;
    case ShareControl::Together_level:
      return &RedPoint::hasTogetherAward;
    case ShareControl::Family_level:
      return &RedPoint::hasFamilyAward;
    default:
      return nullptr;
  }
}

std::string getTime(int64_t time, bool hasYear) {
  return GameTool::GetUTCStart().Add(TimeSpan(time)).Format(hasYear ? "yyyy年MM月dd日 HH:mm" : "MM月dd日 HH:mm");
}

}  // namespace ShareRules

namespace {

constexpr float kRedPointSeconds = 2;
constexpr const char* kNotice = "分享游戏邀请好友一起冒险，好友登录的天数达到要求，即可领取对应的奖励";

// False as well while there is no extra record; claims then go out without an advert.
bool InviteAdsOn() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && extra->isOpenAd;
}

}  // namespace

void ShareView::InitView() {
  instance = Ref<ShareView>(this);
  closeBtn->OnClick(BackHandler());
  NoticeLabel->SetText(kNotice);
  // The row template stays hidden; CreateShareItem switches on each copy.
  LevelItem->SetActive(false);
  // Must come before SetTab, which links each toggle to the panel found here.
  SetPanelDict();
  SetTab();
  StartRoutine(RefreshRedPoints(Ref<ShareView>(this)));
  if (!goTabList.empty())
    if (Toggle* t = goTabList.front()->GetComponent<Toggle>()) t->Set(true, false);
  GotoPanelByIndex(ShareControl::Entry_level);
}

void ShareView::OnDestroy() {
  // A newer screen may already have put itself in `instance`, which must then stay.
  if (instance.get() == this) instance = {};
}

void ShareView::SetPanelDict() {
  for (int tab = 1; tab <= ShareRules::kTabs; ++tab)
    if (Node* panel = node().FindDeep("panel" + std::to_string(tab))) _goPanelDict[tab] = Ref<Node>(panel);
}

void ShareView::SetTab() {
  if (!tabColumn) return;
  for (auto& child : tabColumn->children()) goTabList.push_back(Ref<Node>(child.get()));
  // A tab's id is its place in the column plus one. Children past the fifth are left without a
  // handler or a red point.
  for (size_t i = 0; i < goTabList.size() && i < size_t(ShareRules::kTabs); ++i) {
    const int id = int(i) + 1;
    Node& tab = *goTabList[i];
    if (Toggle* toggle = tab.GetComponent<Toggle>()) {
      toggle->parameter = id;
      if (auto it = _goPanelDict.find(id); it != _goPanelDict.end()) toggle->linked.push_back(it->second);
      toggle->onChange.Add({this, [this, id](bool on) {
                              // Changing tabs also switches the old toggle off; only the one
                              // switched on loads its panel.
                              if (on) TabOnClick(id);
                            }});
    }
    _redPointBtnDict[id] = goTabList[i];
    tab.SetActive(true);
  }
}

void ShareView::TabOnClick(int id) { GotoPanelByIndex(id); }

// Null when the tab has no panel, the panel is gone or it holds no grid.
Node* ShareView::GridOf(int tab) const {
  auto it = _goPanelDict.find(tab);
  return it != _goPanelDict.end() && it->second ? it->second->FindDeep("grid" + std::to_string(tab)) : nullptr;
}

void ShareView::GotoPanelByIndex(int id) {
  // `loaded` is set only at the end of ShowSharePanel, so a tab whose reply has not been shown
  // asks again on its next visit.
  if (!tabs[id].loaded) ReqSharePanelData(id);
  if (Node* grid = GridOf(id)) CenterLists::ResetScroll(*grid);
}

void ShareView::ReqSharePanelData(int tab) {
  count = 0;
  tabs[tab].shareCanGetCount = 0;
  // The request names no tab: ShowSharePanel picks this tab's share out of the whole reply.
  ReqInvitationCode().QueryAccountInvitationInfo(
      {this, [this, tab](std::vector<int32_t> claimed, std::vector<Ptr<PlayerInvitation>> friends,
                         std::vector<Ptr<AwardPack>> packs) { ShowSharePanel(tab, claimed, friends, packs); }});
}

void ShareView::ShowSharePanel(int tab, const std::vector<int32_t>& claimed,
                               const std::vector<Ptr<PlayerInvitation>>& friends,
                               const std::vector<Ptr<AwardPack>>& packs) {
  Node* grid = GridOf(tab);
  if (!grid || !LevelItem) return;
  // Set before the rows are made, since Rows and CreateShareItem both measure packs against it.
  count = ShareRules::Qualifying(friends, tab);
  if (tab == ShareControl::Entry_level)
    for (const Ptr<PlayerInvitation>& f : friends)
      if (f) Log::i("登录天数" + std::to_string(f->loginDays) + "id" + std::to_string(f->id));
  TabState& state = tabs[tab];
  state.awardGetList.clear();
  state.shareCanGetCount = 0;
  // The old rows go first, or a reload after a claim would list the packs twice.
  DestroyChildrenNow(grid);
  for (const ShareRules::Row& row : ShareRules::Rows(ShareRules::PacksOf(packs, tab), claimed, count)) {
    // Gathered in row order, so the front is the earliest claimable pack of the reply, the one
    // OnClickShareGetAward lets through.
    if (row.reached && !row.claimed) state.awardGetList.push_back(row.pack);
    CreateShareItem(tab, row.pack, row.claimed);
  }
  if (LayoutGroup* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  CenterLists::ResetScroll(*grid);
  state.loaded = true;
}

void ShareView::CreateShareItem(int tab, const Ptr<AwardPack>& pack, bool isGetted) {
  Node* grid = GridOf(tab);
  if (!grid || !pack) return;
  Ref<Node> row = Node::Instantiate(*LevelItem, grid);
  if (!row) return;
  row->name = "pack" + std::to_string(pack->id);
  row->SetActive(true);
  if (ActivityItem* item = row->GetComponent<ActivityItem>())
    item->InitItemShare(ShareRules::Title(tab, pack->id), ShareRules::kCanGet, ShareRules::kShare, count, isGetted,
                        pack, [this, tab](int v) { OnClickShareGetAward(tab, v); });
  // The same test that fills `awardGetList`, so the count matches that list once the rows are
  // made. It also raises the session flag that UpdateRedPointInfo reads.
  if (!isGetted && ShareRules::FriendsNeeded(pack->id) <= count) {
    ++tabs[tab].shareCanGetCount;
    if (int32_t RedPoint::* flag = ShareRules::Flag(tab)) UserInstance::instance().redPoint.*flag = 1;
  }
}

void ShareView::OnClickShareGetAward(int tab, int32_t v) {
  const std::vector<Ptr<AwardPack>>& list = tabs[tab].awardGetList;
  // Only the friends needed are compared: with 203 at the front, a click giving 205 gets the
  // lower-first message. An empty list refuses too.
  if (list.empty() || ShareRules::FriendsNeeded(list.front()->id) != ShareRules::FriendsNeeded(v)) {
    MessageController::Get().Show(ShareRules::kLowerFirst);
    return;
  }
  if (InviteAdsOn()) {
    // The claim stops here and waits; ClaimAfterAdvert takes it up if it is called with this same
    // id.
    adPack = v;
    ADPlayHelper::instance.giftId = v;
    ADPlayHelper::CallPlayAD(ShareRules::kClaimAdvert);
    return;
  }
  Receive(tab, list.front()->id);
}

bool ShareView::ClaimAfterAdvert(int32_t packId) {
  if (adPack == 0 || packId != adPack) return false;
  // Cleared before the claim goes out, so a second report of the same advert returns false and
  // claims nothing.
  adPack = 0;
  int tab = 0;
  // Finds the tab from the id's days: 503 gives 5, which is tab 4. With no match nothing is
  // claimed, but the advert still counts as handled.
  for (int t = 1; t <= ShareRules::kTabs; ++t)
    if (ShareRules::LoginDays(t) == packId / 100) tab = t;
  if (tab == 0) return true;
  if (ShareView* view = instance.get()) {
    view->Receive(tab, packId);
    return true;
  }
  Log::i("invitation award " + std::to_string(packId) + ": claimed after its screen closed");
  // With the screen closed there are no rows or counts to update, so the reply only shows the
  // awards.
  ReqInvitationCode().ReceiveAccountInviteAward(
      [](std::vector<Ptr<Award>> awards, std::vector<int32_t>) {
        if (!awards.empty()) MessageItemController::Get().Show(ToAwardItems(awards));
      },
      packId / 100, ShareRules::FriendsNeeded(packId));
  return true;
}

// Sends the id in its two parts, 305 as 3 and 5.
void ShareView::Receive(int tab, int32_t packId) {
  ReqInvitationCode().ReceiveAccountInviteAward(
      {this, [this, tab](std::vector<Ptr<Award>> awards,
                         std::vector<int32_t> ids) { CallBackShareGetAward(tab, std::move(awards), std::move(ids)); }},
      packId / 100, ShareRules::FriendsNeeded(packId));
}

void ShareView::CallBackShareGetAward(int tab, std::vector<Ptr<Award>> awards, std::vector<int32_t>) {
  // A reply without awards changes nothing: the count, red point and rows stay as they were.
  if (awards.empty()) return;
  TabState& state = tabs[tab];
  // The red point goes out with the last claimable pack; with two left, the first claim only
  // lowers the count to 1.
  if (--state.shareCanGetCount <= 0) {
    if (int32_t RedPoint::* flag = ShareRules::Flag(tab)) UserInstance::instance().redPoint.*flag = 0;
    SetTabRedPoint(tab, false);
  }
  // The reload is handed to the award window as its callback; it rebuilds the rows and counts from
  // a new reply.
  MessageItemController::Get().Show(ToAwardItems(awards), {this, [this, tab] { ReqSharePanelData(tab); }});
}

void ShareView::SetTabRedPoint(int tab, bool on) {
  auto it = _redPointBtnDict.find(tab);
  if (it == _redPointBtnDict.end() || !it->second) return;
  if (Node* r = it->second->FindDeep("RedPoint")) r->SetActive(on);
}

// Only switches points on; CallBackShareGetAward switches them off. Flag needs no null check here
// because the loop stays within tabs 1 to 5.
void ShareView::UpdateRedPointInfo() {
  const RedPoint& r = UserInstance::instance().redPoint;
  for (int tab = 1; tab <= ShareRules::kTabs; ++tab)
    if (r.*ShareRules::Flag(tab) == 1) SetTabRedPoint(tab, true);
}

Routine ShareView::RefreshRedPoints(Ref<ShareView> self) {
  // The reference is tested again after each wait, so the routine ends once the view is gone. The
  // first pass runs before the first wait.
  while (self) {
    self->UpdateRedPointInfo();
    co_await Seconds(kRedPointSeconds);
  }
}
