// The hall's activity buttons (first recharge, season pass, limited-time packages, festival sign-in, the top bar and
// the seven-day teaser) and the clicks that lead into features.
#include "api/ReqActivity.h"
#include "api/ReqPlayerPermit.h"
#include "config/WebPictures.h"
#include "core/DataHelper.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "core/ReleaseSwitches.h"
#include "core/TimeHelper.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "hall/MainGame.h"
#include "hall/rules/RedPointRules.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/widgets/PetHeadIcon.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "model/RechargeRecords.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

// Returns the first row with this id, skipping null rows, or null when the player's extra record
// or the row is missing. Callers must tell null from a row that is there but inactive:
// CheckAndSetFirstChargePosition treats the two differently.
Ptr<ActivityControl> HallActivity(int32_t id) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra) return nullptr;
  for (const Ptr<ActivityControl>& a : extra->activityList)
    if (a && a->id == id) return a;
  return nullptr;
}

constexpr int32_t kSevenDaysId = 3, kFestivalId = 29, kPassId = 30, kActivityListId = 98;
// Values of vip->firstCharge: 2 hides the button, 1 shows it with a red point, and any other value
// shows it without touching the red point.
constexpr int32_t kFirstChargeClaimed = 2, kFirstChargeWaiting = 1;

}  // namespace

// Two exits: while the offer stands and charging is enabled, the button is shown and nothing else
// moves; otherwise it is hidden, the share button takes over its slot and the top bar is laid out
// again.
void UIMainGameView::ShowOrHideFirstChargeBtn() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  // Without an extra or vip record the state is 0, so a player whose data has not come in still
  // gets the button if charging is enabled.
  int32_t state = extra && extra->vip ? extra->vip->firstCharge : 0;
  if (state != kFirstChargeClaimed && Global::ShowCharge()) {
    firstCharge->node().SetActive(true);
    if (state == kFirstChargeWaiting) SetRedPoint(&firstCharge->node(), true);
    return;
  }
  firstCharge->node().SetActive(false);
  // The share button takes the first-recharge button's place; the bar lays its buttons out in order.
  Node& share = shareBtn->node();
  // A sibling index means something only among children of one parent, so under different parents
  // the position is copied instead.
  if (share.parent() == firstCharge->node().parent()) {
    share.SetSiblingIndex(firstCharge->node().GetSiblingIndex());
  } else {
    share.SetPosition(firstCharge->node().position());
  }
  SetRedPoint(&firstCharge->node(), UserInstance::instance().redPoint.hasFirstChargeAward == 1);
  ResetTopActivityPosition();
}

void UIMainGameView::HideFirstCharge() { StartRoutine(HideFirstChargeLater(Ref<UIMainGameView>(this))); }

// Waits for the end of the frame, so the hide lands after whatever else the frame does to the
// button. The view can be gone by then, which is why the routine holds a Ref and tests it.
Routine UIMainGameView::HideFirstChargeLater(Ref<UIMainGameView> self) {
  co_await EndOfFrame();
  if (self) self->firstCharge->node().SetActive(false);
}

// A per-second count-down on `host`: `tick` with the seconds left, `over` once at the end; it dies with its host.
Routine UIMainGameView::DoCountDown(Ref<Node> host, int64_t seconds, std::function<void(int64_t)> tick,
                                    std::function<void()> over) {
  // With seconds = 3 it calls tick(3), tick(2) and tick(1), waits a second after each, then calls
  // `over`; tick(0) is never called. With zero or less no tick runs and `over` is called straight
  // away. The count follows the waits, not the clock, so it does not notice a changed end time.
  for (int64_t left = seconds; left > 0; --left) {
    // Tested on every round because the host may be destroyed during the wait; the routine then
    // ends without calling `over`.
    if (!host) co_return;
    tick(left);
    co_await RealSeconds(1);
  }
  if (host && over) over();
}

void UIMainGameView::CheckDisplayPassportAcitvity() {
  // Hidden first, so each early return below leaves the button off.
  passportBtn->node().SetActive(false);
  Ptr<ActivityControl> pass = HallActivity(kPassId);
  if (!pass || !pass->isActive) return;
  int64_t n = TimeHelper::getTotalSeconds(pass->endTime);
  // The pass can still be flagged active when its time has run out; with less than one whole
  // second left it counts as ended.
  if (n < 1) return;
  passportBtn->node().SetActive(true);
  Ref<Node> host(&passportBtn->node());
  Ref<Label> label = passportTimeLabel.ref();
  StartRoutine(DoCountDown(
      host, n, [label](int64_t left) { label->SetText(GameTool::DisplayTimeCountdown(TimeSpan::FromSeconds(left))); },
      [host] { host->SetActive(false); }));
  // The reply updates the red point flags and leaves the button's own mark alone. A null permit
  // changes nothing. The query goes out only for a pass that is active and still running.
  ReqPlayerPermit().QueryPermitAward(
      {this,
       [](Ptr<PlayerPermit> permit, std::vector<Ptr<PermitAwardInfo>> top, std::vector<Ptr<PermitAwardInfo>> bottom) {
         if (permit) RedPointRules::SetPassportRedPoint(RedPointRules::Flags(), *permit, top, bottom);
       }});
}

void UIMainGameView::CheckDisplayLimitAcitvity() {
  // Text and button are reset before the checks, so no old count-down text stays when the offer is
  // over.
  limitLabel->SetText("");
  limitBtnObj->node().SetActive(false);
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra || !extra->lastingInfo || extra->lastingInfo->limitTimes <= 0) return;
  limitBtnObj->node().SetActive(true);
  Ref<Node> host(&limitBtnObj->node());
  Ref<Label> label = limitLabel.ref();
  Ptr<LastingInfo> lasting = extra->lastingInfo;
  StartRoutine(DoCountDown(
      host, TimeHelper::getTotalSeconds(lasting->limitTimes),
      [label](int64_t left) { label->SetText("限时:" + GameTool::DisplayTimeCountdown(TimeSpan::FromSeconds(left))); },
      [host, lasting] {
        // The shared record is zeroed as well as the button hidden: limitTimes is what this method
        // and viewActivityTipsInfo test, so later calls on the same record see the offer as over.
        lasting->limitTimes = 0;
        host->SetActive(false);
      }));
}

// Opens the tips only while the limited offer runs, the record asks for the push and a screen is
// registered under the key; otherwise it does nothing.
void UIMainGameView::viewActivityTipsInfo() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra || !extra->lastingInfo) return;
  if (extra->lastingInfo->limitTimes > 0 && extra->lastingInfo->hasGmLimitPush && Navigator::Has(kLimitTips))
    GotoHelper(this).Go(kLimitTips);
}

void UIMainGameView::ShowOrHideTenYear() {
  // With the festival missing or inactive, or with no open row in the reply, the button keeps the
  // state it had; this method only ever turns it on.
  Ptr<ActivityControl> festival = HallActivity(kFestivalId);
  if (!festival || !festival->isActive) return;
  // The festival's own picture is named by the last part of the activity's description.
  std::vector<std::string> parts = Text::Split(festival->description, ",");
  // A description of "spring, big , pic " gives "pic"; one without a comma is taken whole. An
  // empty name means no picture is fetched.
  std::string picture = parts.empty() ? std::string() : Text::Trim(parts.back());
  // `picture` is captured by copy because the reply may come after this method has returned and
  // its locals are gone.
  ReqActivity().QueryFestivalAward({this, [this, picture](std::vector<Ptr<AwardPack>> packs) {
                                      // Every open row names the same picture: it is fetched once.
                                      bool pictured = false;
                                      // Rows that are neither CAN_GET nor CANNOT_GET are passed
                                      // over. For a reply of one such row, then CAN_GET, then
                                      // CANNOT_GET, the second lights the mark, shows the button
                                      // and fetches the picture, and the third only shows the
                                      // button again.
                                      for (const Ptr<AwardPack>& p : packs) {
                                        if (!p) continue;
                                        if (p->status == Award::CAN_GET) SetRedPoint(&SignIn->node(), true);
                                        if (p->status != Award::CANNOT_GET && p->status != Award::CAN_GET) continue;
                                        SignIn->node().SetActive(true);
                                        if (!picture.empty() && !pictured) ShowFestivalPicture(picture);
                                        pictured = true;
                                      }
                                      // Runs once after the loop, since the bar's layout depends
                                      // on whether the button came on.
                                      ResetTopActivityPosition();
                                    }});
}

// The festival's picture covers the button's own once it has arrived; until then, or without one, the own stays.
void UIMainGameView::ShowFestivalPicture(const std::string& address) {
  // A button without this child keeps its own look, and nothing is downloaded.
  Node* slot = SignIn->node().Find("festivalPicture");
  if (!slot) return;
  Ref<Node> shown(slot);
  // The address is a web one: the picture comes through the download cache, not the bundles.
  DbUtil::LoadWebTexture(address, [shown](Ptr<Texture> t) {
    // The download can finish after the hall has closed, so the slot is tested again here.
    if (!shown || !t) return;
    if (auto* picture = shown->GetComponent<Picture>()) picture->SetTexture(t);
    // Switched on only after the texture is set, so an empty slot does not cover the button's own
    // picture.
    shown->SetActive(true);
  });
}

void MainGameController::CheckAndSetFirstChargePosition() {
  if (!view) return;
  UIMainGameView& v = *view;
  Ptr<ActivityControl> list = HallActivity(kActivityListId);
  // Only a row that is present and inactive strips the bar down to its two charge entries, and
  // those show only if charging is enabled. A missing row goes to the other branch, the same as an
  // active one.
  if (list && !list->isActive) {
    if (Node* bar = v.activityGrid.get())
      for (const auto& child : bar->children())
        child->SetActive((child->name == "ChargeAndVip" || child->name == "WantStrong") && Global::ShowCharge());
  } else {
    Ptr<ActivityControl> seven = HallActivity(kSevenDaysId);
    const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
    int32_t status = extra && extra->sevenDays ? extra->sevenDays->status : 0;
    if (HallRules::OffersSevenDays(static_cast<bool>(seven), seven && seven->isActive, status)) v.SetTomorrowGet();
  }
  // Lays out what is known now; the seven-day reply arrives separately and lays the bar out again
  // from CallBackSevenDaysAward.
  ResetTopActivityPosition();
}

void UIMainGameView::SetTomorrowGet() {
  // The three looks share one button and ShowTeaserAward turns on just one, so a look left from an
  // earlier award must go off first.
  for (Node* part : {TomorrowGetRoleHead.get(), petHead.get(), itemIcon.get()})
    if (part) part->SetActive(false);
  DataHelper::GetSevenDay({this, [this](const std::vector<Ptr<AwardPack>>& packs, int32_t index) {
                             CallBackSevenDaysAward(packs, index);
                           }});
}

void UIMainGameView::CallBackSevenDaysAward(const std::vector<Ptr<AwardPack>>& awardPackList, int32_t) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra || !extra->sevenDays) return;
  // The pack is chosen from the player's status and dayMax; the index delivered with the reply is
  // not used. A negative pack becomes a huge size_t below and fails the size check, so the teaser
  // stays hidden.
  HallRules::Teaser t = HallRules::SevenDayTeaser(extra->sevenDays->status, extra->sevenDays->dayMax);
  // A short pack list leaves the teaser out rather than reading past its end.
  bool shown = t.shown && size_t(t.pack) < awardPackList.size() && awardPackList[size_t(t.pack)];
  goTomorrowGet->node().SetActive(shown);
  if (!shown) return;
  spTomorrowGetTitle->SetText(t.claimable ? "领取" : "明日");
  SetRedPoint(&goTomorrowGet->node(), t.claimable);
  const auto& awards = awardPackList[size_t(t.pack)]->awards;
  // Only the pack's first award is pictured. With an empty pack the button still shows, with its
  // title and its own icon.
  if (!awards.empty() && awards.front()) ShowTeaserAward(*awards.front());
  ResetTopActivityPosition();
}

// The award shows as a hero's head, a pet's head or an item; the teaser button takes the tap for all three.
void UIMainGameView::ShowTeaserAward(const Award& award) {
  Node* shown = nullptr;
  switch (HallRules::TeaserLook(award.itemId, award.type)) {
    case HallRules::AwardLook::RoleHead:
      if (auto* head = TomorrowGetRoleHead->GetComponent<HeadIconItem>())
        head->SetHeadIcon(HallRules::TeaserRole(award.itemId));
      shown = TomorrowGetRoleHead.get();
      break;
    case HallRules::AwardLook::PetHead:
      if (auto* pet = petHead->GetComponent<PetHeadIcon>()) pet->SetHeadItem(award.itemId);
      shown = petHead.get();
      break;
    case HallRules::AwardLook::Item:
      if (auto* item = itemIcon->GetComponent<PropItem>()) item->InitTexture(award);
      shown = itemIcon.get();
      break;
  }
  // When no look was picked, the button's own icon must stay, so this returns before the icon is
  // hidden.
  if (!shown) return;
  shown->SetActive(true);
  // Left enabled, the award widget's own button would take the tap meant for the teaser.
  if (auto* inner = shown->GetComponent<Button>()) inner->SetEnabled(false);
  if (Node* icon = goTomorrowGet->node().Find("icon")) icon->SetActive(false);
}

// Clicks. Features that come later are reached through their navigator keys.
void UIMainGameView::GoKey(const std::string& key, bool window, const std::any& arg) {
  if (window) {
    GotoHelper(this).GoWindow(key, arg);
  } else {
    GotoHelper(this).Go(key, arg);
  }
}

void UIMainGameView::BindButtons() {
  // These buttons share one handler that hands the tapped node to the navigator, which picks the
  // module from it. A button added here therefore needs a node that GotoModule knows.
  for (const Outlet<Button>* keyed :
       {&magic,       &roleBtn, &mailBtn,           &taskBtn,           &activityBtn, &firstCharge,
        &chargeBtn,   &rankBtn, &friendBtn,         &leagueBtn,         &compoundBtn, &furnitureBtn,
        &petRadarBtn, &petBtn,  &activityCenterBtn, &answerQuestionBtn, &freeDiamond, &bagBtn,
        &lineUpBtn,   &shopBtn}) {
    // `b` refers to the button itself, not to the loop variable, so the handler's captured
    // reference outlives the loop. Each outlet listed must be filled before this runs.
    Button& b = **keyed;
    b.OnClick({this, [this, &b] {
                 // The navigator is looked up at each tap; without one the tap does nothing.
                 if (MainPageNavigator* nav = node().GetComponent<MainPageNavigator>()) nav->GotoModule(b.node());
               }});
  }
  button_copy->OnClick({this, &UIMainGameView::OnTranscriptClick});
  chatBtn->OnClick({this, &UIMainGameView::OnClickChat});
  challengeBtn->OnClick({this, &UIMainGameView::ClickPVPSearch});
  dollhouseBtn->OnClick({this, &UIMainGameView::OnClickDollHouse});
  shareBtn->OnClick({this, &UIMainGameView::ClickShare});
  passportBtn->OnClick({this, &UIMainGameView::OnClickPermit});
  limitBtnObj->OnClick({this, &UIMainGameView::onClickLimitPackageBtn});
  SignIn->OnClick({this, &UIMainGameView::ClickSignIn});
  goTomorrowGet->OnClick({this, &UIMainGameView::OnClickTomorrowGet});
  playerPanel->OnClick({this, &UIMainGameView::OnClickArmyInformation});
  MainPageNavigator* nav = node().GetComponent<MainPageNavigator>();
  // The three buy buttons bind straight to the navigator, so it must exist now. Keep bindings that
  // do not need it above this return, or they are skipped when it is missing.
  if (!nav) return;
  buyGold->OnClick({nav, &MainPageNavigator::BuyGold});
  buyDiamond->OnClick({nav, &MainPageNavigator::BuyDiamond});
  buyEnergy->OnClick({nav, &MainPageNavigator::BuyEnergy});
}

void UIMainGameView::OnTranscriptClick() { Goto().OnTranscriptClick(); }
void UIMainGameView::ClickPVPSearch() { Goto().ClickPVPSearch(); }
void UIMainGameView::OnClickDollHouse() { Goto().OnClickDollHouse(); }
void UIMainGameView::OnClick_NewbieTask() { GoKey(GotoHelper::kTask, false, true); }
void UIMainGameView::OnClickChat() { Goto().OnClickChat(); }
void UIMainGameView::ClickShare() { GoKey(kShare, true); }
void UIMainGameView::OnClickPermit() { GoKey(kPermit, true); }
void UIMainGameView::onClickLimitPackageBtn() { GoKey(kLimitPackage); }
void UIMainGameView::OnClickTomorrowGet() { GoKey(GotoHelper::kActivity, true, true); }

void UIMainGameView::ClickSignIn() {
  GoKey(kSignIn, true);
  // The mark goes off on opening, whether or not an award is claimed; ShowOrHideTenYear lights it
  // again if a row still reads CAN_GET.
  SetRedPoint(&SignIn->node(), false);
}

void UIMainGameView::OnClickArmyInformation() {
  // Taps are ignored until more than kPanelGuardSeconds have passed since laterActive; a tap at
  // exactly that limit is still ignored.
  if (Time::realtimeSinceStartup() - laterActive <= kPanelGuardSeconds) return;
  GoKey(kArmyInformation, true);
}
