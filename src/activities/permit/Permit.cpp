/*
 * Shows the activity pass in four tabs and keeps its top part, level awards, count-down and red
 * points in step with the server's replies. Each award reply goes through InitAwardItems, which
 * takes over the pass state, rebuilds the rows only when noUpdate is false, then scrolls to the
 * row of interest and refreshes the big-award preview. Claims and the senior purchase change
 * nothing locally; they end in a new query whose reply redraws the panel. The rows, shownTop_,
 * shownBottom_, bigAwardIndex and senior_ are replaced together, because the scroll and preview
 * arithmetic reads them as one snapshot.
 */
#include "activities/permit/Permit.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "activities/center/CenterLists.h"
#include "api/ReqPlayerPermit.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/TimeHelper.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/base/Sort.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "items/widgets/PropItem.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "model/ShopRecords.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr const char* kTabOn = "tab_on";
constexpr const char* kTabOff = "tab_off";
constexpr const char* kTabNames[PermitView::kTabs] = {"awardTab", "taskTab", "exchangeTab", "mallTab"};
constexpr const char* kPanelNames[PermitView::kTabs] = {"awardPanel", "taskPanel", "exchangePanel", "mallPanel"};
// Sent with a claim to tell which of the two awards of a level is meant.
constexpr int32_t kOrdinaryRow = 0, kSeniorRow = 1;
constexpr int kTailRows = 3;  // the list's last rows, which the end of the list shows
constexpr int kHeadRows = 3;  // the list's first rows, which its start shows

// Returns a reference, so what the view writes here lands in the user's shared state and not in a
// copy.
RedPoint& PassFlags() { return UserInstance::instance().redPoint; }

void LoadBackground(Picture& picture, const char* name) {
  picture.node().GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(GameTool::GetBigBackground(name));
}

Ptr<ActivityControl> PassActivity() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra) return nullptr;
  for (const Ptr<ActivityControl>& a : extra->activityList)
    if (a && a->id == PermitView::kPassActivity) return a;
  return nullptr;
}

// Gives 0 for a grid without a layout group, so the offset arithmetic still runs.
float CellWidth(const Node& grid) {
  const LayoutGroup* g = grid.GetComponent<LayoutGroup>();
  return g ? g->cell.x : 0;
}

}  // namespace

// Looks the scroll view up on each call and throws if the prefab lacks it. InitView calls this
// first, so a broken prefab fails on opening rather than at the first drag.
ScrollView& PermitView::AwardScroll() const {
  Node* view = awardScrollView->Find("view");
  ScrollView* sv = view ? view->GetComponent<ScrollView>() : nullptr;
  if (!sv) throw std::logic_error("permit: the award list has no scroll view");
  return *sv;
}

// ---- opening and tabs -------------------------------------------------------------------------------------------

void PermitView::InitView() {
  // A blank pass stands in until the first reply, so the level comparison in GetPlayerPermit has
  // something to compare with.
  player = MakePtr<PlayerPermit>();
  LoadBackground(*top, "Passport/TOP");
  LoadBackground(*left, "Passport/Left_BG");
  LoadBackground(*bg, "Passport/BG");
  awardItem->SetActive(false);
  taskItem->SetActive(false);
  exchangeItem->SetActive(false);
  buyItem->SetActive(false);
  bigAward->SetActive(false);
  bigAwardLock->SetActive(false);
  clickAwardBtn->node().SetActive(false);
  for (int i = 0; i < kTabs; ++i)
    if (Node* tab = tabList->FindDeep(kTabNames[i]))
      if (Button* b = tab->GetComponent<Button>()) {
        b->parameter = i;
        b->OnClick({this, [this, i] { TabOnClick(i); }});
      }
  clickBuyPassport->OnClick({this, &PermitView::ClickBuyPassPort});
  bigAwardLock->GetOrAddComponent<Button>().OnClick({this, &PermitView::ClickLock});
  closeBtn->OnClick(BackHandler());
  // Dragging is followed frame by frame between the first two events, while onMove covers the
  // moves the scroll view reports itself. All of them end in UpdateBigAward.
  AwardScroll().onDragStarted.Add({this, &PermitView::OnDragStarted});
  AwardScroll().onDragFinished.Add({this, &PermitView::OnDragFinished});
  AwardScroll().onMove.Add({this, &PermitView::UpdateBigAward});
  time->SetText(kEnded);
}

void PermitView::InitData() {
  once = true;
  // The award query also fills the top part and the red points, so it is needed whichever tab
  // opens. For the award tab GotoPanelByIndex sends it, and asking here too would query twice.
  if (currentIndex != kAwardTab) ReqAwardPanelDate();
  GotoPanelByIndex(currentIndex);
}

void PermitView::TabOnClick(int index) { GotoPanelByIndex(index); }

void PermitView::ShowTab(int index) {
  for (int i = 0; i < kTabs; ++i) {
    if (Node* tab = tabList->FindDeep(kTabNames[i]))
      if (Button* b = tab->GetComponent<Button>()) b->SetSprite(i == index ? kTabOn : kTabOff);
    if (Node* panel = panels->FindDeep(kPanelNames[i])) panel->SetActive(i == index);
  }
}

void PermitView::GotoPanelByIndex(int index) {
  if (index < 0 || index >= kTabs) return;
  currentIndex = index;
  ShowTab(index);
  switch (index) {
    case kAwardTab:
      ReqAwardPanelDate();
      break;
    case kTaskTab:
      InitTaskItems();
      break;
    case kExchangeTab:
      ReqExchangePanel();
      break;
    // Only the mall tab is left here, since the range check above rejects other indexes.
    default:
      ReqMallPanel();
      break;
  }
}

void PermitView::SetTabRedPoint(int index, bool on) {
  if (index < 0 || index >= kTabs) return;
  if (Node* tab = tabList->FindDeep(kTabNames[index]))
    if (Node* r = tab->FindDeep("RedPoint")) r->SetActive(on);
}

// ---- the pass and the top part ----------------------------------------------------------------------------------

void PermitView::ReqAwardPanelDate() { ReqPlayerPermit().QueryPermitAward({this, &PermitView::InitAwardItems}); }

void PermitView::ReqTopPanelDate() {
  ReqPlayerPermit().GetUserPermitInfo({this, [this](Ptr<PlayerPermit> p) {
                                         GetPlayerPermit(p);
                                         // A bought senior pass unlocks the bottom row: the rows are built again
                                         // from the new state rather than keeping their locks.
                                         if (p && (p->buySeniorMagicCard == PlayerPermit::BUY_已购买) != senior_ &&
                                             !shownTop_.empty())
                                           ReqAwardPanelDate();
                                       }});
}

// Takes over a new pass state and decides whether the award rows are stale. It never touches
// senior_, which keeps the state the rows were built with; ReqTopPanelDate relies on that when it
// compares again after this call.
void PermitView::GetPlayerPermit(Ptr<PlayerPermit> playerPermit) {
  if (!playerPermit) return;
  // A changed level alters what the rows show, so clearing noUpdate makes the next award reply
  // rebuild them.
  if (!player || playerPermit->level != player->level) {
    SetTabRedPoint(kAwardTab, true);
    noUpdate = false;
  }
  if ((playerPermit->buySeniorMagicCard == PlayerPermit::BUY_已购买) != senior_) noUpdate = false;
  player = playerPermit;
  if (player->totalPetal >= kPetalsToExchange) {
    SetTabRedPoint(kExchangeTab, true);
    PassFlags().hasExchange = 1;
  } else {
    PassFlags().hasExchange = 0;
  }
  // InitTop goes first because it sets the deadlineTime that the count-down reads.
  InitTop();
  StartCountDown();
}

void PermitView::InitTop() {
  const PlayerPermit& p = *player;
  totalPetal->SetText(std::to_string(p.totalPetal) + " 个");
  level->SetText(std::to_string(p.level));
  exeStick->SetText(std::to_string(p.exp) + "/" + std::to_string(p.totalExp));
  // The total is tested to avoid dividing by zero, and the casts keep the fraction: 30 of 120
  // gives 0.25, where integer division would give 0.
  exeBar->SetValue(p.totalExp > 0 ? float(p.exp) / float(p.totalExp) : 0.f);
  clickBuyPassport->node().SetActive(p.buySeniorMagicCard != PlayerPermit::BUY_已购买);
  Ptr<ActivityControl> pass = PassActivity();
  // Without an active pass activity the deadline label and deadlineTime keep their earlier values.
  if (!pass || !pass->isActive) return;
  if (TimeHelper::getTotalSeconds(pass->endTime) < 1) return;
  deadlineTime = GameTool::GetNowTime(pass->endTime);
  deadline->SetText(deadlineTime.Format("yyyy年MM月dd日 HH:mm"));
}

void PermitView::StartCountDown() { StartRoutine(CountDown()); }

// Two digits are a minimum width, not a limit: 1 day, 2 hours, 3 minutes and 4 seconds give
// "01天02时03分04秒", while 120 days print as "120天".
std::string PermitView::CountdownText(TimeSpan left) {
  char text[64];
  std::snprintf(text, sizeof text, "%02lld天%02lld时%02lld分%02lld秒", static_cast<long long>(left.Days()),
                static_cast<long long>(left.Hours()), static_cast<long long>(left.Minutes()),
                static_cast<long long>(left.Seconds()));
  return text;
}

// The pass's deadline is a server time: the count-down reads the server clock, as the hall's button does.
Routine PermitView::CountDown() {
  // The deadline is read again on every pass, so a later InitTop takes effect within a second. At
  // the exact deadline the text still shows zeros; the ended text comes only once the deadline has
  // passed.
  for (;;) {
    const DateTime now = TimeConfig::GetServerTime();
    if (deadlineTime < now) {
      time->SetText(kEnded);
      co_return;
    }
    time->SetText(CountdownText(deadlineTime - now));
    co_await Seconds(1);
  }
}

// ---- the level awards -------------------------------------------------------------------------------------------

void PermitView::InitAwardItems(Ptr<PlayerPermit> playerPermit, std::vector<Ptr<PermitAwardInfo>> topList,
                                std::vector<Ptr<PermitAwardInfo>> bottomList) {
  // A reply without the pass or either track leaves the panel as it is.
  if (!playerPermit || topList.empty() || bottomList.empty()) return;
  // Must run before the noUpdate test below, since it may clear that flag and it sets the player
  // the rows are built from.
  GetPlayerPermit(playerPermit);
  const bool senior = player->buySeniorMagicCard == PlayerPermit::BUY_已购买;
  bigAwardLock->SetActive(!senior);
  AwardScroll().ResetPosition();
  // Rows pair the two tracks by index, so each top award needs a bottom one. Extra bottom awards
  // are tolerated and get no row.
  if (bottomList.size() < topList.size()) {
    EngineLog::Warn("permit: " + std::to_string(bottomList.size()) + " senior awards for " +
                    std::to_string(topList.size()) + " levels; the rows are not built");
    return;
  }
  if (!noUpdate) {
    CenterLists::Clear(*awardGrid, &*awardItem);
    // Holds levels, not row indexes, and must be emptied with the rows or old levels would be
    // listed twice.
    bigAwardIndex.clear();
    for (size_t i = 0; i < topList.size(); ++i) {
      const Ptr<PermitAwardInfo>& t = topList[i];
      const Ptr<PermitAwardInfo>& b = bottomList[i];
      Ref<Node> row = CenterLists::Add(*awardGrid, *awardItem);
      row->name = "level" + std::to_string(t ? t->lv : int32_t(i) + 1);
      if (PermitItem* item = row->GetComponent<PermitItem>()) {
        // One row component takes both awards; the bool tells it which half to fill, and each half
        // gets its own claim handler.
        if (t) item->InitAwardItem(*player, t->lv, false, t, t->status, [this](int32_t lv) { OnClickGetTopAward(lv); });
        if (b)
          item->InitAwardItem(*player, b->lv, true, b, b->status, [this](int32_t lv) { OnClickGetBottomAward(lv); });
      }
      // Only the top track marks a level as big; the flag on the senior award is not consulted.
      if (t && t->isBigAward == 1) bigAwardIndex.push_back(t->lv);
      // The lock on a senior award offers the senior pass.
      if (Node* bottom = row->FindDeep("awardBottomBtn"))
        if (Node* lock = bottom->FindDeep("lock"))
          if (Button* b = lock->GetComponent<Button>()) b->OnClick({this, &PermitView::ClickLock});
    }
    shownTop_ = topList;
    shownBottom_ = bottomList;
    // Remembers which senior state these rows show, so that a later purchase is noticed as a
    // difference.
    senior_ = senior;
    noUpdate = true;
  }
  // The rows need their final places before ScrollToItem measures them, and the preview comes last
  // because it depends on the resulting scroll position.
  flushRank(*awardGrid);
  // Runs even when the rows were kept, so the claim button and red point follow the newest lists.
  ScrollToItem(UpdateCurrentItem(topList, bottomList));
  UpdateBigAward();
}

// Returns a row index from 0, or nothing if no award can be claimed. Senior awards count only when
// the senior pass is bought: with row 2 claimable on the bottom and row 5 on the top, the result
// is 2 with the pass and 5 without.
std::optional<int32_t> PermitView::FirstClaimable(const std::vector<Ptr<PermitAwardInfo>>& topList,
                                                  const std::vector<Ptr<PermitAwardInfo>>& bottomList, bool senior) {
  for (size_t i = 0; i < topList.size(); ++i) {
    if (topList[i] && topList[i]->status == PlayerPermit::STATUS_可领) return int32_t(i);
    if (senior && i < bottomList.size() && bottomList[i] && bottomList[i]->status == PlayerPermit::STATUS_可领)
      return int32_t(i);
  }
  return std::nullopt;
}

// Returns the row to scroll to, counted from 1. A claimable award at index 4 gives row 5; with
// nothing to claim, a player of level 5 gets row 6, the one after the current level. Note that
// currentItem holds an index in the first case and a level in the second.
int32_t PermitView::UpdateCurrentItem(const std::vector<Ptr<PermitAwardInfo>>& topList,
                                      const std::vector<Ptr<PermitAwardInfo>>& bottomList) {
  const bool senior = player && player->buySeniorMagicCard == PlayerPermit::BUY_已购买;
  if (std::optional<int32_t> i = FirstClaimable(topList, bottomList, senior)) {
    currentItem = *i;
    clickAwardBtn->node().SetActive(true);
    // This runs on every award reply, so old handlers are dropped first; otherwise one click would
    // send several claims.
    clickAwardBtn->onClick.Clear();
    clickAwardBtn->OnClick({this, &PermitView::OneClickCollection});
    SetTabRedPoint(kAwardTab, true);
    PassFlags().hasPassportAward = 1;
  } else {
    clickAwardBtn->node().SetActive(false);
    currentItem = player ? player->level : 0;
    SetTabRedPoint(kAwardTab, false);
    PassFlags().hasPassportAward = 0;
  }
  return currentItem + 1;
}

// The tail is tested first, so it wins in short lists. With 30 rows, index 1 to 3 gives Start, 4
// to 26 gives Row, and 27 or more gives End, including 31 for a player at level 30.
PermitView::ScrollPlan PermitView::PlanScroll(int rows, int index) {
  if (rows - index <= kTailRows) return ScrollPlan::End;
  return index > kHeadRows ? ScrollPlan::Row : ScrollPlan::Start;
}

void PermitView::flushRank(Node& grid) { CenterLists::Reposition(grid); }

// Gives the move that brings the row's left edge to the left edge of the visible window. With the
// row's centre at 500, cells 200 wide and the window starting at -300, the left edge is 400 and
// the move is -700.
Vec2 PermitView::CalculateTargetOffset(Node& target) const {
  ScrollView& sv = AwardScroll();
  const Vec3 at = sv.node().InverseTransformPoint(target.position());
  const Rect window = sv.panel().LocalClip();
  const float leftEdge = at.x - CellWidth(*awardGrid) / 2;
  return {window.x - leftEdge, 0};
}

void PermitView::ScrollToItem(int index) {
  const int n = int(awardGrid->children().size());
  switch (PlanScroll(n, index)) {
    case ScrollPlan::Start:
      AwardScroll().SetNormalizedPosition(0);
      return;
    case ScrollPlan::End:
      AwardScroll().SetNormalizedPosition(1);
      return;
    case ScrollPlan::Row:
      break;
  }
  // Index counts from 1 while children count from 0. PlanScroll already keeps Row within the list,
  // so the range test is only a guard.
  Node* row = index >= 1 && index <= n ? awardGrid->children()[size_t(index - 1)].get() : nullptr;
  if (row) AwardScroll().MoveBy(CalculateTargetOffset(*row));
}

// Gives the normalized scroll position at which the right edge of level lv's cell meets the right
// edge of the panel. With cells of 100, a panel of 500 and 30 rows the span is 2500, so level 10
// gives (1000 - 500) / 2500 = 0.2. Levels already in view at the start give negative values, and a
// list that fits the panel gives 0.
float PermitView::BigAwardOffset(float cellWidth, int32_t lv, float panelWidth, int rows) {
  const float span = cellWidth * float(rows) - panelWidth;
  if (span <= 0) return 0;
  return (cellWidth * float(lv) - panelWidth) / span;
}

float PermitView::CaculateOffSet(int index) const {
  if (index < 0 || index >= int(bigAwardIndex.size())) return 0;
  const int rows = int(shownTop_.size());
  return BigAwardOffset(CellWidth(*awardGrid), bigAwardIndex[size_t(index)], AwardScroll().panel().LocalClip().w, rows);
}

std::optional<int32_t> PermitView::BigAwardTarget(const std::vector<int32_t>& levels, const std::vector<float>& offsets,
                                                  float v) {
  if (levels.empty() || offsets.size() != levels.size()) return std::nullopt;
  if (v >= offsets.back()) return 0;
  if (v < offsets.front()) return levels.front();
  if (v == offsets.front()) return std::nullopt;
  size_t last = 0;
  for (size_t k = 0; k < offsets.size(); ++k)
    if (v > offsets[k]) last = k;
  return levels.at(std::min(last + 1, levels.size() - 1));
}

void PermitView::UpdateBigAward() {
  if (bigAwardIndex.empty() || shownTop_.empty()) return;
  std::vector<float> offsets;
  for (int k = 0; k < int(bigAwardIndex.size()); ++k) offsets.push_back(CaculateOffSet(k));
  const std::optional<int32_t> target = BigAwardTarget(bigAwardIndex, offsets, AwardScroll().NormalizedPosition());
  if (!target) return;
  Label* lvLabel = nullptr;
  if (Node* n = bigAward->FindDeep("level")) lvLabel = n->GetComponent<Label>();
  if (*target == 0) {
    // The label doubles as the memory of what is shown. Writing "0" makes the next real level
    // differ from it, so scrolling back fills and shows the preview again.
    if (lvLabel) lvLabel->SetText("0");
    bigAward->SetActive(false);
    return;
  }
  // This can run every frame of a drag, so an unchanged level stops here before the icons are
  // loaded again.
  if (lvLabel && lvLabel->text() == std::to_string(*target)) return;
  if (lvLabel) lvLabel->SetText(std::to_string(*target));
  bigAward->SetActive(true);
  FillPreview(*target);
}

// Relies on the lists being ordered by level without gaps from 1, so that level 10 sits at index
// 9.
void PermitView::FillPreview(int32_t lv) {
  const size_t i = size_t(lv - 1);
  if (lv < 1 || i >= shownTop_.size()) return;
  auto show = [this](const char* name, const Ptr<PermitAwardInfo>& award) {
    Node* icon = bigAward->FindDeep(name);
    PropItem* item = icon ? icon->GetComponent<PropItem>() : nullptr;
    if (item && award) item->InitTexture(*award);
  };
  show("propTopIcon", shownTop_[i]);
  if (i < shownBottom_.size()) show("propBottomIcon", shownBottom_[i]);
}

void PermitView::OnDragStarted() {
  // Must be set before the routine starts, as FollowDrag ends as soon as it finds the flag false.
  isScroll = true;
  StartRoutine(FollowDrag());
}

void PermitView::OnDragFinished() { isScroll = false; }

Routine PermitView::FollowDrag() {
  while (isScroll) {
    UpdateBigAward();
    co_await NextFrame();
  }
}

// ---- claims and the senior pass ---------------------------------------------------------------------------------

void PermitView::OnClickGetTopAward(int32_t lv) {
  ReqPlayerPermit().ReceiveAward({this, &PermitView::CallBackLevelGetAward}, lv, kOrdinaryRow);
}

void PermitView::OnClickGetBottomAward(int32_t lv) {
  ReqPlayerPermit().ReceiveAward({this, &PermitView::CallBackLevelGetAward}, lv, kSeniorRow);
}

void PermitView::OneClickCollection() { ReqPlayerPermit().ReceiveAllAward({this, &PermitView::CallBackLevelGetAward}); }

// Shared by single claims and the collect-all button. The rows still show the old statuses, so
// noUpdate is cleared to have them rebuilt by the query that is handed to the award message as its
// callback.
void PermitView::CallBackLevelGetAward(std::vector<Ptr<Award>> list) {
  if (list.empty()) return;
  noUpdate = false;
  MessageItemController::Get().Show(ToAwardItems(list), {this, &PermitView::ReqAwardPanelDate});
}

void PermitView::ClickBuyPassPort() {
  const Ptr<Mall>& mall = player ? player->mall : nullptr;
  if (!mall) {
    EngineLog::Warn("permit: the pass carries no senior pass entry; nothing to buy");
    return;
  }
  // The callback fetches the pass again rather than assuming the purchase went through; the rows
  // unlock only when the reply says the senior pass is bought.
  ZqSDKController::RequestCreateOrder(mall, mall->mallId, mall->cost, PermitItem::OrderExtra(*mall),
                                      {this, &PermitView::ReqTopPanelDate});
}

void PermitView::ClickLock() {
  MessageController::Get().Show("", kLockOffer, {this, &PermitView::ClickBuyPassPort}, Callback<>());
}

// Ends a FollowDrag loop still running if the view goes away in the middle of a drag.
void PermitView::OnDestroy() { isScroll = false; }
