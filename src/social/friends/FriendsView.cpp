/*
 * Runs the three tabs of the friends screen from server replies. UpdateData sends the request for
 * a tab, the reply handler stores that tab's list, and ResetPages hands the loop scroller a
 * callback to FillPage, which binds the rows. clickType picks the list FillPage reads, so it has
 * to match the tab being drawn. Friends come in server pages of 8 while a screen page holds 3, so
 * FillPage asks for more when scrolling outruns mFriendList, and OnMoreFriends then refills the
 * pages in view. Gift and application hints travel through the shared red-point flags, which
 * CheckRedPoint polls.
 */
#include "social/friends/FriendsView.h"

#include <algorithm>
#include <cstdlib>

#include "api/ReqPlayerFriend.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/scene/NodeChildren.h"
#include "engine/scene/World.h"
#include "engine/widgets/ScrollView.h"
#include "hall/rules/RedPointRules.h"
#include "model/ActivityRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr const char* kBottomBackground = "bundle/BigBackground/type2_panel";
constexpr const char* kNoFriendText = "还没有好友喔~！快快去添加吧~！";
constexpr const char* kNoApplicationText = "没有好友申请！";
constexpr const char* kGetAllOn = "purple-pink-button-";
constexpr const char* kSendAllOn = "blue-button";
constexpr const char* kButtonOff = "nocolor-button";

Ptr<PageInfo> FirstPage() {
  auto p = MakePtr<PageInfo>();
  p->pageIndex = 1;
  p->pageSize = FriendsRules::kServerPageSize;
  return p;
}

// Describes a list that arrives whole, so the finding and applications tabs can share pageInfo
// with the paged friend tab. An empty list still gets totalPage 1, with totalCount 0.
Ptr<PageInfo> SinglePage(int count) {
  auto p = MakePtr<PageInfo>();
  p->pageIndex = 1;
  p->totalPage = 1;
  p->pageSize = count;
  p->totalCount = count;
  return p;
}

// Drops null entries. Code that walks mFriendList or sorts by level dereferences its elements
// unchecked and relies on this having run.
std::vector<Ptr<PlayerFriendInfo>> Present(std::vector<Ptr<PlayerFriendInfo>> list) {
  std::erase_if(list, [](const Ptr<PlayerFriendInfo>& f) { return !f; });
  return list;
}

}  // namespace

namespace FriendsRules {

std::vector<Ptr<PlayerFriendInfo>> DisplayOrder(const std::vector<Ptr<PlayerFriendInfo>>& loaded) {
  std::vector<Ptr<PlayerFriendInfo>> out;
  // One pass per status keeps load order inside each group without a sort: loaded statuses 0, 2,
  // 1, 2 come out as the second, fourth, third and first friend.
  for (int32_t sos : {2, 1, 0})
    for (const auto& f : loaded)
      if (f && f->sosStatus == sos) out.push_back(f);
  return out;
}

std::vector<Ptr<PlayerFriendInfo>> ByLevel(std::vector<Ptr<PlayerFriendInfo>> list) {
  // Nulls have to go before the sort, because the comparison reads the level of both sides.
  list = Present(std::move(list));
  StableSort(list, [](const Ptr<PlayerFriendInfo>& a, const Ptr<PlayerFriendInfo>& b) { return a->level > b->level; });
  return list;
}

bool NeedsNextPage(int loaded, int totalCount, int page) {
  // Page p needs 3 * (p + 1) friends loaded. With 8 loaded out of 20, page 1 needs 6 and can be
  // drawn, while page 2 needs 9 and has to fetch first. Once everything the server counted is
  // loaded, a short last page no longer asks.
  return loaded < totalCount && loaded < kPageItemCount * (page + 1);
}

int32_t CeilingCost(int32_t max, int32_t upNumber) {
  // n is the number of the next purchase, counted from 1. The lower bounds keep a limit under 50
  // at the first purchase and an upNumber of 0 from dividing by zero.
  const int32_t n = std::max(0, max - kBaseFriendCount) / std::max(1, upNumber) + 1;
  // Rounds n up to groups of five, each group costing 10 more. With upNumber 1, a limit of 50
  // gives n = 1 and cost 10, 54 gives n = 5 and still 10, and 55 gives n = 6 and cost 20.
  return kCeilingStepCost * ((n + kCeilingSteps - 1) / kCeilingSteps);
}

int32_t CeilingLeft(int32_t max) { return kMaxFriendCount - max; }

std::string GiftCountText(int32_t total, int32_t given) {
  // Shows what is left, not what was given: total 5 with 2 given reads "(3/5)".
  return "(" + std::to_string(total - given) + "/" + std::to_string(total) + ")";
}

}  // namespace FriendsRules

// ---- the friend-limit pop-up ---------------------------------------------------------------------------------

void BuyFriendCeiling::Awake() {
  buyBtn->OnClick({this, &BuyFriendCeiling::OnClickBuy});
  closeBtn->OnClick({this, [this] { node().SetActive(false); }});
}

void BuyFriendCeiling::Show(FriendsView* view) {
  // Held as a Ref because the purchase reply may come after the screen is gone; OnClickBuy checks
  // it before calling back.
  friendView = Ref<FriendsView>(view);
  node().SetActive(true);
  upLabel->SetText(std::to_string(upNumber));
  ShowLabels();
}

void BuyFriendCeiling::ShowLabels() {
  Ptr<UserData> u = UserInstance::UserData();
  // Without user data the labels fall back to the base limit of 50, which shows the first price
  // and 50 places left.
  const int32_t max = u && u->player ? u->player->friendCountMax : FriendsRules::kBaseFriendCount;
  costLabel->SetText(std::to_string(FriendsRules::CeilingCost(max, upNumber)));
  curBuyCount = FriendsRules::CeilingLeft(max);
  leftLabel->SetText("(" + std::to_string(curBuyCount) + "/" + std::to_string(FriendsRules::kCeilingSteps * 10) + ")");
}

void BuyFriendCeiling::OnClickBuy() {
  ReqPlayerFriend().AddFriendCeiling({this, [this](bool flag) {
                                        // The labels are recomputed from the player's
                                        // friendCountMax, so a success moves both the price and
                                        // the places left. On failure they stay as they were, and
                                        // the view ignores the call too.
                                        if (flag) ShowLabels();
                                        Ptr<UserData> u = UserInstance::UserData();
                                        const int32_t max = u && u->player ? u->player->friendCountMax : 0;
                                        if (FriendsView* v = friendView.get()) v->CallBackAddFriendCeiling(flag, max);
                                      }});
}

// ---- the screen -------------------------------------------------------------------------------------------------

void FriendsView::InitView() {
  // Taken before the first request, since DrawFriendLabels prints this number when the friends
  // arrive. Without daily info it stays 0.
  if (Ptr<DailyInfo> d = UserInstance::instance().GetDailyInfo()) curGetEnergyCount = d->friendEnergyCount;
  for (auto& bg : bottomBgs->children())
    bg->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(kBottomBackground);
  goBtnGetEnergyAll->OnClick({this, &FriendsView::OnClickGetAll});
  btnSendEnergyAll->OnClick({this, &FriendsView::OnClickSendAll});
  searchBtn->OnClick({this, &FriendsView::OnClickSearch});
  closeBtn->OnClick(BackHandler());
  tabs->onSelect.Add({this, &FriendsView::OnClickTab});
  // The template is what the loop scroller is given to build pages from in ResetPages; it is not
  // itself a page to show.
  pageTemplate->SetActive(false);
  buyFriendCeiling->node().SetActive(false);
  sendItemPanel->node().SetActive(false);
  // The world drops the repeat with the screen, whose callback it owns.
  World::Get().Repeat({this, &FriendsView::CheckRedPoint}, 0, kRedPointSeconds);
  UpdateData(Friends);
  // Opening the screen counts as having seen the SOS hint, whatever the friend request returns.
  RedPointRules::Flags().hasSOSFriend = 0;
}

LayoutGroup* FriendsView::grid() const {
  // Works through the page's name, so it finds nothing until FillPage has named a page with the
  // current number. Callers have to handle null.
  Node* page = PageNamed(currentPageIndex);
  PageItem* item = page ? page->GetComponent<PageItem>() : nullptr;
  return item ? item->grid.get() : nullptr;
}

// Requests the data of one tab and moves the toggle to it. Drawing waits for the reply, so the
// previous content stays up meanwhile. An unknown type is logged and leaves the toggle alone.
void FriendsView::UpdateData(int type) {
  ReqPlayerFriend rqf;
  switch (type) {
    case Friends:
      rqf.QueryFriendListByIndex({this, &FriendsView::OnFriendPage}, FirstPage());
      break;
    case AddFriend:
      rqf.QueryRecommendList({this, [this](std::vector<Ptr<PlayerFriendInfo>> list) {
                                // An empty recommendation still shows the finding tab, with its search box.
                                DrawFindTab(std::move(list));
                              }});
      break;
    case AccostFriend:
      rqf.QueryAccostList({this, [this](std::vector<Ptr<PlayerFriendInfo>> list) { DrawAccostTab(std::move(list)); }});
      break;
    default:
      GLog::Log("好友: 未知的页签 " + std::to_string(type));
      return;
  }
  clickType = type;
  if (tabs->selected() != type) {
    // Selecting a tab from code can raise onSelect as a click does. The flag makes OnClickTab
    // return at once, otherwise the same request would go out twice.
    selecting_ = true;
    tabs->Select(type);
    selecting_ = false;
  }
}

void FriendsView::OnFriendPage(Ptr<PageInfo> page, std::vector<Ptr<PlayerFriendInfo>> list) {
  if (!page) return;
  // A friend page that arrives after the player moved to another tab is dropped; drawing it would
  // replace the pageInfo and the rows of the tab now open.
  if (clickType != Friends) return;
  pageInfo = page;
  // This is the server's total, not the number loaded so far. SendStateRefresh and the label after
  // a limit purchase both use it.
  curFriendCount = page->totalCount;
  mFriendList = Present(std::move(list));
  DrawFriendTab();
}

void FriendsView::DrawFriendLabels() {
  bottomBgs->SetActive(true);
  searchBox->SetActive(false);
  noSearch->SetActive(false);
  bottomInfo->SetActive(true);
  noFriend->SetActive(false);
  Ptr<UserData> u = UserInstance::UserData();
  friendCount->SetText(std::to_string(pageInfo ? pageInfo->totalCount : 0) + "/" +
                       std::to_string(u ? u->maxFriendCount : 0));
  energyCount->SetText(std::to_string(curGetEnergyCount) + "/" + std::to_string(FriendsRules::kDailyEnergyGifts));
  // Counts waiting gifts among the loaded friends, so the number can grow as further server pages
  // come in.
  CanGetEnergyCount = int32_t(std::count_if(mFriendList.begin(), mFriendList.end(), [](const Ptr<PlayerFriendInfo>& f) {
    return f->receiveState == FriendsRules::kGiftWaits;
  }));
  SetGetAllEnabled(CanGetEnergyCount > 0);
}

void FriendsView::DrawFriendTab() {
  DrawFriendLabels();
  const int total = pageInfo ? pageInfo->totalCount : 0;
  playerFriendInfoList = FriendsRules::DisplayOrder(mFriendList);
  // The server's total decides whether the tab is empty, not the length of the loaded list.
  if (total < 1) {
    noFriend->SetActive(true);
    noFriendLabel->SetText(kNoFriendText);
    ResetPages(0);
    SendStateRefresh();
    return;
  }
  ResetPages(total);
  SendStateRefresh();
}

void FriendsView::DrawFindTab(std::vector<Ptr<PlayerFriendInfo>> list) {
  // Search results arrive here without passing through UpdateData, so the tab type is set here as
  // well; TabList would otherwise hand FillPage another tab's list.
  clickType = AddFriend;
  bottomInfo->SetActive(false);
  noFriend->SetActive(false);
  noFriendLabel->SetText(kNoFriendText);
  searchBox->SetActive(true);
  bottomBgs->SetActive(true);
  addFriendInfoList = FriendsRules::ByLevel(std::move(list));
  noSearch->SetActive(addFriendInfoList.empty());
  pageInfo = SinglePage(int(addFriendInfoList.size()));
  ResetPages(int(addFriendInfoList.size()));
}

void FriendsView::DrawAccostTab(std::vector<Ptr<PlayerFriendInfo>> list) {
  clickType = AccostFriend;
  bottomInfo->SetActive(false);
  // Nothing stands on the bottom plate of this tab.
  bottomBgs->SetActive(false);
  searchBox->SetActive(false);
  noSearch->SetActive(false);
  acrossFriendInfoList = FriendsRules::ByLevel(std::move(list));
  noFriend->SetActive(acrossFriendInfoList.empty());
  if (acrossFriendInfoList.empty()) noFriendLabel->SetText(kNoApplicationText);
  // Applications past the 50th get no row.
  const int shown = int(std::min(acrossFriendInfoList.size(), FriendsRules::kMaxApplicationRows));
  // pageInfo keeps the full count while the scroller gets the capped one: 63 applications give a
  // totalCount of 63 but 50 entries to scroll.
  pageInfo = SinglePage(int(acrossFriendInfoList.size()));
  ResetPages(shown);
}

// Restarts the scroller for a new list of count entries. It captures no list: FillPage looks up
// the current one through TabList, so the lists have to be assigned before this is called.
void FriendsView::ResetPages(int count) {
  ScrollView* sv = loop->node().GetComponentInParent<ScrollView>();
  loop->initBase(sv, FriendsRules::kPageItemCount, Ref<Node>(pageTemplate.get()));
  totalPage = 0;
  if (count < 1) return;
  loop->resetLoopScrollView(count, [this](Node& page, int, int realIndex) { FillPage(page, realIndex); }, totalPage);
}

const std::vector<Ptr<PlayerFriendInfo>>& FriendsView::TabList() const {
  if (clickType == AddFriend) return addFriendInfoList;
  if (clickType == AccostFriend) return acrossFriendInfoList;
  return playerFriendInfoList;
}

// Finds a page by the number FillPage wrote into its name. Page objects are reused for other
// numbers, so their position among the children says nothing about which page they show.
Node* FriendsView::PageNamed(int p) const {
  for (auto& page : loop->node().children())
    if (page->name == std::to_string(p)) return page.get();
  return nullptr;
}

void FriendsView::FillPage(Node& page, int realIndex) {
  PageItem* item = page.GetComponent<PageItem>();
  if (!item) return;
  // The scroller's index may be negative depending on the direction it counts in; its absolute
  // value is the page number from 0.
  const int p = std::abs(realIndex);
  page.name = std::to_string(p);
  item->setBaseConfig(totalPage, p);
  currentPageIndex = p;
  if (clickType == Friends && pageInfo &&
      FriendsRules::NeedsNextPage(int(mFriendList.size()), pageInfo->totalCount, p)) {
    // The page object may still hold another page's rows: they go until the friends arrive.
    DestroyChildrenNow(&item->grid->node());
    // One request at a time. Several pages may run short during a fast scroll, and a second
    // request for the same pageIndex would append the same friends twice.
    if (loadingMore_) return;
    loadingMore_ = true;
    // Works on a copy, so pageInfo goes on describing the last page received until OnMoreFriends
    // replaces it.
    auto next = MakePtr<PageInfo>(*pageInfo);
    next->pageIndex = pageInfo->pageIndex + 1;
    next->pageSize = FriendsRules::kServerPageSize;
    ReqPlayerFriend().QueryFriendListByIndex({this, &FriendsView::OnMoreFriends}, next);
    return;
  }
  const auto& list = TabList();
  // The friend tab counts by the server's total, so its pages cover friends still to be loaded;
  // the other tabs count their own list.
  const int entries = clickType == Friends && pageInfo ? pageInfo->totalCount : int(list.size());
  // Repeats the cap that DrawAccostTab gave the scroller, because the list itself still holds the
  // applications past it.
  const int shownEntries =
      clickType == AccostFriend ? std::min(entries, int(FriendsRules::kMaxApplicationRows)) : entries;
  item->refreshPageChild(shownEntries, [this, item, &list](int start, int count) {
    auto& rows = item->grid->node().children();
    for (int k = 0; k < count && k < int(rows.size()); ++k) {
      FriendsItem* row = rows[size_t(k)]->GetComponent<FriendsItem>();
      const size_t index = size_t(start + k);
      // A friend the server counted but did not hand out leaves an empty row.
      if (row && index < list.size()) row->InitView(list[index], this, clickType);
    }
  });
  if (clickType == Friends) SendStateRefresh();
}

void FriendsView::OnMoreFriends(Ptr<PageInfo> page, std::vector<Ptr<PlayerFriendInfo>> list) {
  // Cleared before the checks, so that an empty reply or one that arrives on another tab does not
  // block later loading.
  loadingMore_ = false;
  if (!page || clickType != Friends) return;
  pageInfo = page;
  for (auto& f : Present(std::move(list))) mFriendList.push_back(std::move(f));
  DrawFriendLabels();
  // The order is rebuilt over everything loaded, so a newly arrived friend with SOS status 2 moves
  // ahead of rows already on screen.
  playerFriendInfoList = FriendsRules::DisplayOrder(mFriendList);
  // FillPage overwrites currentPageIndex, and filling the previous page would leave it one too
  // low. The number is kept here and restored at the end.
  const int p = currentPageIndex;
  if (Node* cur = PageNamed(p)) FillPage(*cur, p);
  // The previous page may be partly in view, and the new order can change its rows too.
  if (p >= 1)
    if (Node* prev = PageNamed(p - 1)) FillPage(*prev, p - 1);
  currentPageIndex = p;
}

void FriendsView::SetGetAllEnabled(bool on) {
  goBtnGetEnergyAll->SetSprite(on ? kGetAllOn : kButtonOff);
  goBtnGetEnergyAll->SetInteractable(on);
  if (!on) {
    // The flag has to go along with the button: CheckRedPoint would switch the button on again at
    // its next pass while the flag is 1.
    RedPointRules::Flags().hasFriendEnergy = 0;
    getAllPoint->SetActive(false);
  }
}

void FriendsView::SendStateRefresh() {
  // On while fewer friends have been recorded as sent to than the server counts. With no friends
  // this is 0 < 0, so the button is off.
  const bool on = int32_t(sendEnergyList.size()) < curFriendCount;
  btnSendEnergyAll->SetSprite(on ? kSendAllOn : kButtonOff);
  btnSendEnergyAll->SetInteractable(on);
}

// Takes an increase, not a new total: with 3 received, a value of 5 gives "8/20". The shared daily
// record is raised as well, so a screen opened later starts from the same number.
void FriendsView::SetGetEnergyCount(int value) {
  curGetEnergyCount += value;
  if (Ptr<DailyInfo> d = UserInstance::instance().GetDailyInfo()) d->friendEnergyCount += value;
  energyCount->SetText(std::to_string(curGetEnergyCount) + "/" + std::to_string(FriendsRules::kDailyEnergyGifts));
}

void FriendsView::OnAddFriendCeiling() { buyFriendCeiling->Show(this); }

void FriendsView::CallBackAddFriendCeiling(bool flag, int maxCount) {
  if (!flag) return;
  // DrawFriendLabels reads maxFriendCount, while the pop-up reads the player's friendCountMax.
  // Copying the new limit here keeps later redraws in step with the purchase.
  if (Ptr<UserData> u = UserInstance::UserData()) u->maxFriendCount = maxCount;
  friendCount->SetText(std::to_string(curFriendCount) + "/" + std::to_string(maxCount));
}

void FriendsView::ShowSendPanel(int64_t friendId) { sendItemPanel->InitPanel(friendId); }

void FriendsView::OnClickTab(int type) {
  // Our own switching of the toggle in UpdateData asks nothing more.
  if (selecting_) return;
  clickType = type;
  // Opening the applications tab is what clears its hint, before the list has arrived.
  if (type == AccostFriend && RedPointRules::Flags().hasFriendApplied == 1) {
    RedPointRules::Flags().hasFriendApplied = 0;
    applyPoint->SetActive(false);
  }
  UpdateData(clickType);
}

void FriendsView::OnClickGetAll() {
  ReqPlayerFriend().GetAllEnergy({this, [this](std::vector<int32_t> ids) {
                                    CanGetEnergyCount = 0;
                                    SetGetAllEnabled(false);
                                    // The reply lists one id per gift received, so its length is
                                    // the amount to add to today's count.
                                    SetGetEnergyCount(int(ids.size()));
                                    UpdateData(clickType);
                                  }});
}

void FriendsView::OnClickSendAll() {
  std::vector<int64_t> ids;
  // Covers the loaded friends only; those on server pages not fetched yet are not in the request.
  for (const auto& f : mFriendList) ids.push_back(f->playerId);
  ReqPlayerFriend().SendEnergy({this,
                                [this](std::vector<int64_t> got) {
                                  // Marks the rows of the current page in place, so the player
                                  // sees the result before the friend list requested below
                                  // arrives.
                                  if (Node* page = PageNamed(currentPageIndex))
                                    if (PageItem* item = page->GetComponent<PageItem>())
                                      for (auto& child : item->grid->node().children())
                                        if (FriendsItem* row = child->GetComponent<FriendsItem>()) {
                                          const int64_t id = row->GetPlayerID();
                                          const bool inReply = std::find(got.begin(), got.end(), id) != got.end();
                                          // Keeps ids unique in sendEnergyList. SendStateRefresh
                                          // compares its size with the friend count, so a repeated
                                          // id would turn the button off too early.
                                          const bool known = std::find(sendEnergyList.begin(), sendEnergyList.end(),
                                                                       id) != sendEnergyList.end();
                                          if (inReply && !known) {
                                            sendEnergyList.push_back(id);
                                            row->CallBackGiveEnergy(true);
                                          }
                                        }
                                  SendStateRefresh();
                                  UpdateData(Friends);
                                  if (LayoutGroup* g = grid()) g->Reposition();
                                }},
                               ids);
}

void FriendsView::OnClickSearch() {
  // The text has to be copied before the box is cleared.
  const std::string text = searchInput->value();
  searchInput->SetValue("");
  ReqPlayerFriend().Search({this, [this](std::vector<Ptr<PlayerFriendInfo>> list) { DrawFindTab(std::move(list)); }},
                           text);
}

// Only switches hints on. Switching off is left to SetGetAllEnabled and OnClickTab, which clear
// the flag together with the mark.
void FriendsView::CheckRedPoint() {
  if (!isActiveAndEnabled()) return;
  const RedPoint& r = RedPointRules::Flags();
  if (r.hasFriendEnergy == 1) {
    getAllPoint->SetActive(true);
    goBtnGetEnergyAll->SetSprite(kGetAllOn);
    goBtnGetEnergyAll->SetInteractable(true);
  }
  if (r.hasFriendApplied == 1) applyPoint->SetActive(true);
}
