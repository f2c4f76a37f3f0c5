/*
 * Fills the advert screen and the turntable from server replies and turns taps into adverts. A tab
 * tap shows its panel and sends a query; the reply handler rebuilds the rows and only then records
 * the tab as current. For the sign-in and the wheel, a tap merely plays an advert: the award is
 * requested later, when the dispatcher entries set up in RegisterAdverts find the open view
 * through its static Instance. A daily gift moves by its status from watching to claiming, and the
 * claim's reply redraws the list. Red-point flags and the player's extra record are shared through
 * UserInstance, while the next permitted watch times are static in the views.
 */
#include "activities/advert/ADView.h"

#include <utility>

#include "activities/center/CenterLists.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/rules/AdvertRules.h"
#include "activities/widgets/ActivityItem.h"
#include "api/ReqAd.h"
#include "api/ReqPlayerAd.h"
#include "api/ReqRank.h"
#include "api/ReqSignIn.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/ScrollView.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/RechargeRecords.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace {

constexpr int kScrollToEndAfter = 14;
// Joined behind the award's image text and a comma in the string that the tips calls receive.
constexpr int kTipsKind = 1;
// The AwardPack::status values that ADDailyItem tells apart. With a status outside these three, a
// gift shows neither button nor the claimed mark.
constexpr int kWatch = 0, kClaim = 1, kClaimed = 2;
constexpr int64_t kMsPerSecond = 1000;

RedPoint& AdFlags() { return UserInstance::instance().redPoint; }

// A part that the prefab does not have is skipped, so callers need not check for it.
void ShowPart(Node& root, const char* name, bool on) {
  if (Node* n = root.FindDeep(name)) n->SetActive(on);
}

int64_t AdWaitSeconds(int64_t next) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  (void)extra;
  return AdvertRules::WaitSeconds(next, Time::WallMs());
}

// Gives the wall-clock millisecond from which another advert may be asked for. An interval of 30
// puts it 30 * 1000 = 30000 ms ahead; without the player's extra record the interval counts as 0.
// The interval is widened first so that the product is computed in 64 bits.
int64_t NextAdvertAt() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return Time::WallMs() + (extra ? int64_t(extra->adWatchInterval) : 0) * kMsPerSecond;
}

// Takes a Ref and tests it after the wait, because the screen may have been closed before the
// frame ended.
Routine ScrollToEnd(Ref<ScrollView> scroll) {
  co_await EndOfFrame();
  if (scroll) scroll->SetNormalizedPosition(1);
}

}  // namespace

// ---- the advert screen ------------------------------------------------------------------------------------------

std::string ADView::TicketText() { return std::to_string(ADPlayHelper::TicketCount()); }

// Prepares the prefab and opens the tab chosen by the controller. The rows named Item are
// templates, hidden here and copied by the Show methods for each entry.
void ADView::InitView() {
  Instance = Ref<ADView>(this);
  signInItem->SetActive(false);
  DailyItem->SetActive(false);
  RankItem->SetActive(false);
  const RedPoint& r = AdFlags();
  ShowPart(lotteryBtn->node(), "RedPoint", r.hasAdLottery == 1);
  ShowPart(packageBtn->node(), "RedPoint", r.hasDailyGift == 1);
  ShowPart(signInBtn->node(), "RedPoint", r.hasAdSign == 1);
  for (int i = 0; i < 3; ++i) {
    Toggle* t = Tab(i);
    // Handlers are dropped before adding, so a toggle carries one handler however often this runs.
    // Only the switch to on counts; the tab being left also reports a change, with false.
    t->onChange.Clear();
    t->onChange.Add({this, [this, i](bool on) {
                       if (on) OnClickTab(i);
                     }});
  }
  adLabel->SetText(TicketText());
  lotteryBtn->OnClick({this, &ADView::OnClickLottery});
  closeBtn->OnClick(BackHandler());
  ReqSignIn().QueryAdSignIn({this, &ADView::ShowSignInPanel});
  const int first = GetController() ? GetController()->tabType : 0;
  // Must be set before OnClickTab: the sign-in query has just been sent, and this keeps tab 0 from
  // sending it twice. A first tab of 1 or 2 differs from SIGNIN and so sends its own query as
  // well.
  currentTabType = TabType::SIGNIN;
  OnClickTab(first);
  if (Toggle* t = Tab(first)) t->Set(true, false);
  ShowPanel(TabType(first));
}

Toggle* ADView::Tab(int index) const {
  switch (index) {
    case 1:
      return packageBtn.get();
    case 2:
      return rankBtn.get();
    default:
      return signInBtn.get();
  }
}

void ADView::ShowPanel(TabType tab) {
  signInPanel->SetActive(tab == TabType::SIGNIN);
  dailyPanel->SetActive(tab == TabType::DALIY);
  rankPanel->SetActive(tab == TabType::RANK);
}

// Shows the panel at once and queries only if another tab's data was the last to arrive.
// currentTabType moves in the reply handlers, not here, so tapping the tab already on display
// sends nothing.
void ADView::OnClickTab(int index) {
  ShowPanel(TabType(index));
  if (index == 2 && currentTabType != TabType::RANK) ReqRank().QueryAdRank({this, &ADView::ShowRankPanel});
  if (index == 1 && currentTabType != TabType::DALIY) ReqPlayerAd().QueryGift({this, &ADView::ShowDailyPanel});
  if (index == 0 && currentTabType != TabType::SIGNIN) ReqSignIn().QueryAdSignIn({this, &ADView::ShowSignInPanel});
}

// Rebuilds the days from the reply. count and today are kept in the view because GetSignInAward
// later works out the day to claim from them. A null config leaves the panel as it was.
void ADView::ShowSignInPanel(Ptr<AdSignInConfig> signinConfig, bool isToday, int32_t signCount, std::vector<int32_t>) {
  if (!signinConfig) return;
  currentTabType = TabType::SIGNIN;
  count = signCount;
  today = isToday;
  CenterLists::Clear(*signInGrid, &*signInItem);
  const auto& days = signinConfig->award;
  signInLabel->SetText("已签到" + std::to_string(count) + "次，签到" + std::to_string(days.size()) + "次刷新奖励");
  for (size_t d = 0; d < days.size(); ++d) {
    Ref<Node> row = CenterLists::Add(*signInGrid, *signInItem);
    row->name = "signIn" + std::to_string(d + 1);
    ActivityItem* item = row->GetComponent<ActivityItem>();
    if (!item) continue;
    item->InitSignInItem(days[d], int(d), count);
    // Days are counted from 0, so the next day to claim has the index count. With count 3 and no
    // sign-in today, index 3 (the fourth day) gets the arrow and the tap; with today set, no row
    // does.
    const bool claim = int(d) == count && !today;
    ShowPart(*row, "arrowSprite", claim);
    if (claim) {
      if (Button* b = row->GetComponent<Button>()) b->onPress.Clear();
      item->SetSignInItem(int(d), [this](int i) { OnClickSignInItem(i); });
      // The award's icon takes the row's tap too, in place of its details.
      if (Node* icon = row->FindDeep("signInpropIcon"))
        if (Button* b = icon->GetComponent<Button>()) {
          b->onPress.Clear();
          b->onClick.Clear();
          b->OnClick({this, [this, d] { OnClickSignInItem(int(d)); }});
        }
    }
  }
  CenterLists::Reposition(*signInGrid);
  // Up to 14 sign-ins the list starts at its beginning; from 15 on it is moved to its end, where
  // the next day lies. The scroll view is looked for upwards from the grid.
  if (count <= kScrollToEndAfter) CenterLists::ResetScroll(*signInGrid);
  if (count > kScrollToEndAfter) {
    Node* n = &*signInGrid;
    while (n && !n->GetComponent<ScrollView>()) n = n->parent();
    if (n) StartRoutine(ScrollToEnd(Ref<ScrollView>(n->GetComponent<ScrollView>())));
  }
}

// The index is not needed: only the claimable row calls this, and the day sent to the server comes
// from count.
void ADView::OnClickSignInItem(int) { ADPlayHelper::CallPlayAD(AdConfig::TYPE_EVERY_LOGIN); }

// Runs once the advert has been granted. The server gets the day counted from 1, so after 3
// sign-ins this sends 4.
void ADView::GetSignInAward() { ReqSignIn().SignInAd({this, &ADView::CallBackSingIn}, count + 1); }

// A null award changes nothing, so the red point stays and the day can be tried again. Otherwise
// the flag is cleared along with the mark, since InitView reads the flag on the next opening, and
// a new query redraws the rows with the server's count.
void ADView::CallBackSingIn(Ptr<Award> award) {
  if (!award) return;
  MessageItemController::Get().Show({AwardItem{award->type, award->itemId, award->num}});
  AdFlags().hasAdSign = 0;
  ShowPart(signInBtn->node(), "RedPoint", false);
  ReqSignIn().QueryAdSignIn({this, &ADView::ShowSignInPanel});
}

void ADView::UpdateDailyPanel() { ReqPlayerAd().QueryGift({this, &ADView::ShowDailyPanel}); }

// Rebuilds the gifts, pairing each pack with its claim counter by id.
void ADView::ShowDailyPanel(std::vector<Ptr<AwardPack>> awardPacks, std::vector<Ptr<GameITN>> gameITNss) {
  currentTabType = TabType::DALIY;
  CenterLists::Clear(*DailyGrid, &*DailyItem);
  for (const Ptr<AwardPack>& pack : awardPacks) {
    if (!pack) continue;
    Ptr<GameITN> counter;
    // The search runs to the end, so of several counters with one id the last is taken. With no
    // match counter stays null and the row shows 0 claims.
    for (const Ptr<GameITN>& g : gameITNss)
      if (g && g->id == pack->id) counter = g;
    Ref<Node> row = CenterLists::Add(*DailyGrid, *DailyItem);
    row->name = "gift" + std::to_string(pack->id);
    if (auto* item = row->GetComponent<ADDailyItem>())
      item->Init(pack, counter, [this](auto a, auto p, auto g) { CallBackReceiveGift(a, p, g); });
  }
  CenterLists::Reposition(*DailyGrid);
  CenterLists::ResetScroll(*DailyGrid);
}

// The reply to a claim carries the new packs and counters, so the list is redrawn without another
// query. This happens even when no award came back.
void ADView::CallBackReceiveGift(std::vector<Ptr<Award>> awards, std::vector<Ptr<AwardPack>> awardPacks,
                                 std::vector<Ptr<GameITN>> gameITNs) {
  if (!awards.empty()) MessageItemController::Get().Show(ToAwardItems(awards));
  ShowDailyPanel(std::move(awardPacks), std::move(gameITNs));
}

void ADView::ShowRankPanel(std::vector<Ptr<AdRank>> adRanks) {
  currentTabType = TabType::RANK;
  CenterLists::Clear(*RankGrid, &*RankItem);
  for (const Ptr<AdRank>& e : adRanks) {
    if (!e) continue;
    Ref<Node> row = CenterLists::Add(*RankGrid, *RankItem);
    row->name = "rank" + std::to_string(e->rank);
    if (auto* item = row->GetComponent<ADRankItem>()) item->Init(*e);
  }
  CenterLists::Reposition(*RankGrid);
  CenterLists::ResetScroll(*RankGrid);
}

void ADView::OnClickLottery() { UIManager::NextMoudleForNewWin(MakePtr<TurntableController>()); }

void ADView::OnDestroy() {
  // Cleared only if it still points here, so that closing an old view does not unhook a newer one
  // that has taken its place.
  if (Instance.get() == this) Instance = {};
  BaseView::OnDestroy();
}

// Binds one row to its gift and shows the part that fits its status. Only the pack's first award
// is displayed. A null pack returns early, and both click handlers then do nothing.
void ADDailyItem::Init(
    Ptr<AwardPack> pack, Ptr<GameITN> counter,
    std::function<void(std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>)> callback) {
  awardPack = std::move(pack);
  CallBackReceiveGift = std::move(callback);
  if (!awardPack) return;
  SetChildText(node(), "timesLabel", AdvertRules::TimesText(counter ? counter->times : 0, awardPack->extra));
  if (Node* icon = node().FindDeep("item"); icon && !awardPack->awards.empty() && awardPack->awards.front()) {
    const Award& a = *awardPack->awards.front();
    if (auto* p = icon->GetComponent<PropItem>()) p->InitTexture(a);
    ActivityItem::TipsOnHold(*icon, ChapterHelper::AwardToImg(a, false) + "," + std::to_string(kTipsKind));
  }
  ShowPart(node(), "playBtn", awardPack->status == kWatch);
  ShowPart(node(), "getBtn", awardPack->status == kClaim);
  ShowPart(node(), "getted", awardPack->status == kClaimed);
  if (Node* play = node().FindDeep("playBtn"))
    if (auto* b = play->GetComponent<Button>()) {
      b->onClick.Clear();
      b->OnClick({this, &ADDailyItem::OnClickPlay});
    }
  if (Node* get = node().FindDeep("getBtn"))
    if (auto* b = get->GetComponent<Button>()) {
      b->onClick.Clear();
      b->OnClick({this, &ADDailyItem::OnClickGet});
    }
}

void ADDailyItem::OnClickPlay() {
  if (!awardPack) return;
  // The time is static, so all gifts share one wait: watching for one gift holds back the others
  // too. A wait below one second lets the tap through.
  const int64_t r = AdWaitSeconds(ADView::dailyTime);
  if (r >= 1) {
    MsgToastController::Show(ADView::kTooFast + std::to_string(r) + ADView::kTooFastEnd);
    return;
  }
  // Set before the advert is asked for, as it is the only place where the chosen gift is noted;
  // CallPlayAD is given just the advert type.
  ADPlayHelper::instance.giftId = awardPack->id;
  ADPlayHelper::CallPlayAD(AdConfig::TYPE_EVERY_TASK);
  ADView::dailyTime = NextAdvertAt();
}

void ADDailyItem::OnClickGet() {
  if (!awardPack) return;
  ReqPlayerAd().ReceiveGift(
      {this,
       [this](std::vector<Ptr<Award>> a, std::vector<Ptr<AwardPack>> p, std::vector<Ptr<GameITN>> g) {
         if (CallBackReceiveGift) CallBackReceiveGift(std::move(a), std::move(p), std::move(g));
       }},
      awardPack->id);
}

// Fills one ranking row. Only the first award of the string is shown, and a string that yields
// none leaves the reward parts as the template has them.
void ADRankItem::Init(const AdRank& adRank) {
  SetChildText(node(), "rankLabel", std::to_string(adRank.rank));
  SetChildText(node(), "nameLabel", adRank.name);
  SetChildText(node(), "lookTimes", std::to_string(adRank.times));
  auto awards = GoodsAttribute::stringToAwardList(adRank.award);
  if (!awards || awards->empty() || !awards->front()) return;
  const Award& a = *awards->front();
  SetChildText(node(), "rewardLabel", "X" + std::to_string(a.num));
  if (Node* s = node().FindDeep("rewardSprite")) {
    // The node loses the name it was found by (type 3 makes it "-3"), so Init is meant for a fresh
    // row, which ShowRankPanel adds for each entry.
    s->name = "-" + std::to_string(a.type);
    if (auto* p = s->GetComponent<PropItem>()) p->InitTexture(a);
    // At this size the icon's own name would read too small; the count beside it says enough.
    ShowPart(*s, "itemName", false);
    ShowPart(*s, "num", false);
  }
}

// ---- the turntable ----------------------------------------------------------------------------------------------

void TurntableView::InitView() {
  Instance = Ref<TurntableView>(this);
  closeBtn->OnClick(BackHandler());
  play->OnClick({this, &TurntableView::OnClickPlay});
  ReqAd().GetAdLotteryAwards({this, &TurntableView::CallBackGetLotteryAwards});
  ShowTimes();
}

// Reads the spins left from the shared player record; a missing record or missing daily info
// counts as 0.
void TurntableView::ShowTimes() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  const int32_t left = extra && extra->dailyInfo ? extra->dailyInfo->turnTableTimes : 0;
  times->SetText("今日剩余次数：" + std::to_string(left));
}

// Puts one prize on each slot of the wheel, taking the first award of each string. Strings without
// an award are dropped before the count is checked.
void TurntableView::CallBackGetLotteryAwards(std::vector<std::string> awardStr) {
  std::vector<Ptr<Award>> awards;
  for (const std::string& s : awardStr) {
    auto list = GoodsAttribute::stringToAwardList(s);
    if (list && !list->empty()) awards.push_back(list->front());
  }
  const auto& slots = prizes->children();
  // The wheel is filled completely or not at all: 7 prizes for 8 slots leave it untouched with a
  // warning, while a ninth prize would be ignored.
  if (awards.size() < slots.size()) {
    EngineLog::Warn("turntable: " + std::to_string(awards.size()) + " prizes for " + std::to_string(slots.size()) +
                    " slots");
    return;
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    Node& slot = *slots[i];
    if (!awards[i]) continue;
    if (auto* p = slot.GetComponent<PropItem>()) p->InitTexture(*awards[i]);
    ActivityItem::TipsOnClick(slot, ChapterHelper::AwardToImg(*awards[i], false) + "," + std::to_string(kTipsKind));
    slot.SetActive(true);
  }
}

// Checks the spins left before the wait, so a player with none is told that rather than asked to
// wait. The wheel does not turn here: the granted advert leads to GetLotteryAward, and its reply
// starts the spin.
void TurntableView::OnClickPlay() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  const int32_t left = extra && extra->dailyInfo ? extra->dailyInfo->turnTableTimes : 0;
  if (left < 1) {
    MsgToastController::Show(kNoSpins);
    return;
  }
  // This is the turntable's own time, separate from ADView::dailyTime, so a gift advert does not
  // delay a spin.
  const int64_t r = AdWaitSeconds(dailyTime);
  if (r >= 1) {
    MsgToastController::Show(ADView::kTooFast + std::to_string(r) + ADView::kTooFastEnd);
    return;
  }
  ADPlayHelper::CallPlayAD(AdConfig::TYPE_FIRST_LOGIN);
  dailyTime = NextAdvertAt();
}

void TurntableView::GetLotteryAward() { ReqAd().StartLottery({this, &TurntableView::CallBackStartLottery}); }

// The server has already picked the prize; the wheel only plays it out. Both buttons are locked
// before the spin starts and Spin unlocks them at its end. Without dailyInfo the wheel still
// turns, but the count stays as it was.
void TurntableView::CallBackStartLottery(Ptr<Award> award, int32_t index, Ptr<DailyInfo> dailyInfo) {
  SetButtons(false);
  StartRoutine(Spin(award, index));
  if (!dailyInfo) return;
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (extra) {
    if (!extra->dailyInfo) extra->dailyInfo = MakePtr<DailyInfo>();
    // Stored in the shared record because ShowTimes and OnClickPlay both read it from there; the
    // label therefore drops while the wheel is still turning.
    extra->dailyInfo->turnTableTimes = dailyInfo->turnTableTimes;
  }
  ShowTimes();
  if (dailyInfo->turnTableTimes == 0) AdFlags().hasAdLottery = 0;
}

void TurntableView::SetButtons(bool on) {
  closeBtn->SetInteractable(on);
  play->SetInteractable(on);
}

// Turns the pointer to the end angle computed from the server's index, then waits before showing
// the award so that the result is not given away early. The award is held by value, which keeps it
// alive across the wait. If the pointer has no rotation tween, the wait and the award still
// follow.
Routine TurntableView::Spin(Ptr<Award> award, int32_t angle) {
  if (auto* spin = pointer->GetComponent<TweenRotation>()) {
    spin->to = Vec3(0, 0, AdvertRules::SpinEnd(angle));
    spin->ResetToBeginning();
    spin->PlayForward();
  }
  co_await Seconds(kSpinSeconds);
  if (award) MessageItemController::Get().Show({AwardItem{award->type, award->itemId, award->num}});
  // Reached with or without an award, so the player can close the screen again.
  SetButtons(true);
}

void TurntableView::OnDestroy() {
  if (Instance.get() == this) Instance = {};
  BaseView::OnDestroy();
}
