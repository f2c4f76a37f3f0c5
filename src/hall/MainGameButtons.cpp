// The hall's buttons: their red points, the pop-up queue, the function unlocks, the activity buttons and the
// clicks.
#include <optional>

#include "activities/rules/QuizRules.h"
#include "api/ReqActivity.h"
#include "api/ReqPlayerPermit.h"
#include "api/ReqReback.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/DataHelper.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "core/ReleaseSwitches.h"
#include "core/TimeHelper.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "hall/MainGame.h"
#include "hall/guide/FeatureGuides.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/rules/RedPointRules.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/GuideRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "model/RechargeRecords.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

struct HallGuideStep {
  int32_t big, small;
};

// The hall's row that opens the guided screen whose row the guide stands at, for a hall reached in the middle of
// that screen's rows: the first draw's rows and the second draw's go back to the welcome and the summon button
// (their big step's resume point; both draws are shown again and granted once), the rows after the second draw on
// to the line-up button, and the line-up's own rows to it as well. Over an overlay that still stands only the line-up's
// drags and save go back: the rows the draws and the line-up end on lead to the hall themselves, with their overlay up.
std::optional<HallGuideStep> HallRowBack(int32_t big, int32_t small, bool overlayStanding) {
  constexpr HallGuideStep kSummon{1, 2}, kLineUp{2, 3};
  constexpr int32_t kDrawBig = 1, kFirstDrawSmall = 3, kLastDrawSmall = 5;
  constexpr int32_t kLineUpBig = 2, kSecondDrawSmall = 0, kDrawnLastSmall = 2;
  constexpr int32_t kDragFirstSmall = 4, kSaveSmall = 6, kSavedSmall = 7;
  if (overlayStanding) {
    if (big == kLineUpBig && small >= kDragFirstSmall && small <= kSaveSmall) return kLineUp;
    return std::nullopt;
  }
  if (big == kDrawBig && small >= kFirstDrawSmall && small <= kLastDrawSmall) return kSummon;
  if (big != kLineUpBig) return std::nullopt;
  if (small == kSecondDrawSmall) return kSummon;
  if ((small > kSecondDrawSmall && small <= kDrawnLastSmall) || (small >= kDragFirstSmall && small <= kSavedSmall))
    return kLineUp;
  return std::nullopt;
}

Ptr<ActivityControl> FindActivity(int32_t id) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra) return nullptr;
  for (const Ptr<ActivityControl>& a : extra->activityList)
    if (a && a->id == id) return a;
  return nullptr;
}

constexpr int32_t kPassActivity = 30, kPromotionActivity = 32, kDirectPurchase = 27;

}  // namespace

void UIMainGameView::SetRedPoint(Node* button, bool on) {
  if (!button) return;
  if (Node* point = button->Find("RedPoint")) point->SetActive(on);
}

bool UIMainGameView::RedPointShown(const Node* button) {
  const Node* point = button ? button->Find("RedPoint") : nullptr;
  return point && point->activeSelf();
}

void UIMainGameView::UpdateRedPointInfo() {
  UserInstance& s = UserInstance::instance();
  const RedPoint& r = s.redPoint;
  s.UpdateTenLuckyDrawRedPoint();
  SetRedPoint(&magic->node(), r.hasNormalOneFreeTime || r.hasPremiumOneFreeTime);
  s.ReloadRedPoint(false);
  if (s.roleRedPoints && !s.roleRedPoints->empty()) {
    bool any = false;
    for (const RoleRedPoint& p : *s.roleRedPoints)
      if (p.isShowPoint()) {
        any = true;
        break;
      }
    SetRedPoint(&roleBtn->node(), any);
  }
  SetRedPoint(&friendBtn->node(), r.hasFriendApplied == 1 || r.hasSOSFriend == 1 || r.hasFriendEnergy == 1);
  SetRedPoint(&mailBtn->node(), r.hasNewMail == 1 || r.hasNewRobRcord == 1);
  SetRedPoint(&taskBtn->node(), r.hasTaskAwardReceive == 1 || r.hasAchieAwardReceive == 1);
  SetRedPoint(&chatBtn->node(), r.hasNewPrivateTalk || r.hasNewServiceTalk || r.hasNewGlobalTalk || r.hasNewLeagueTalk);
  SetRedPoint(&challengeBtn->node(), r.hasNewArenaRecord == 1 || r.hasBattleArenaCan);
  SetRedPoint(&activityBtn->node(),
              r.hasSignIn == 1 || r.hasSevenDaysAward == 1 || r.hasLevelAward == 1 || r.hasFestivalAward == 1);
  SetRedPoint(&shareBtn->node(), r.hasEntryAward == 1 || r.hasAssistanceAward == 1 || r.hasSuperAward == 1 ||
                                     r.hasTogetherAward == 1 || r.hasFamilyAward == 1);
  if (Ptr<ActivityControl> pass = FindActivity(kPassActivity); pass && pass->isActive)
    SetRedPoint(&passportBtn->node(), r.hasPassportAward == 1 || r.hasExchange == 1);
  if (MainGameController* c = GetController()) SetRedPoint(&petRadarBtn->node(), c->isShowPetRadarRedPoint);
  SetRedPoint(&petBtn->node(), hasNewPet && hasNewPet());
  if (r.hasFirstChargeAward == 1 && Global::ShowCharge()) SetRedPoint(&firstCharge->node(), true);
  SetRedPoint(&activityCenterBtn->node(),
              r.hasFundAward == 1 || r.hasTotalChargeAward == 1 || r.hasTotalCostAward == 1 ||
                  r.hasVipDaliyAward == 1 || r.hasHotValueAward == 1 || r.hasNewRoleAward == 1 ||
                  r.hasExchangeAward == 1 || r.hasInvitationAward == 1 || r.hasChargeSign == 1 || r.hasChargeGet == 1 ||
                  r.haseGraduationRedPoint == 1);
  bool quiz = isAnswerQuestionTime();
  SetRedPoint(&answerQuestionBtn->node(), quiz && s.playerExtra && s.playerExtra->canAns);
  ShowQuizWindow(!quiz);
  SetRedPoint(&dollhouseBtn->node(), r.hasSOSFriend == 1);
  SetRedPoint(&leagueBtn->node(), r.hasLeagueMemberCheck == 1 || r.hasLeagueTask == 1);
  s.UpdateArenaRedPoint();
}

// The window's times show outside the quiz; the button's own caption stands in while they are not shown.
void UIMainGameView::ShowQuizWindow(bool shown) {
  answerQuestionLabel->node().SetActive(shown);
  quizCaption->node().SetActive(!shown || answerQuestionLabel->text().empty());
}

bool UIMainGameView::isAnswerQuestionTime() const { return QuizWindow::Open(TimeConfig::GetServerTime()); }

Routine UIMainGameView::DelayShowRedPoint(Ref<UIMainGameView> self) {
  co_await EndOfFrame();
  if (!self) co_return;
  const RedPoint& r = UserInstance::instance().redPoint;
  SetRedPoint(&self->magic->node(), r.hasNormalOneFreeTime || r.hasPremiumOneFreeTime);
  co_await EndOfFrame();
  if (!self) co_return;
  bool keep = !UserInstance::isShowActivity && r.hasSignIn == 1 && PlayerGuiderInstance::Session().IsNotInGuide();
  self->RemoveShowQueueKey(PopupQueue::kActivity, !keep);
  co_await EndOfFrame();
}

void UIMainGameView::RemoveShowQueueKey(const std::string& key, bool isRemove) {
  PopupQueue::Remove(showQueue, key, isRemove);
}

void UIMainGameView::ShowPopuByOrder() {
  PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
  if (!guide.IsNotInGuide()) return;
  Ptr<UserData> user = UserInstance::UserData();
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  PopupQueue::Inputs in;
  in.level = user ? user->level : 0;
  in.returnBackType = extra ? extra->returnBackType : -1;
  Ptr<ActivityControl> promotion = FindActivity(kPromotionActivity);
  in.promotionActive = promotion && promotion->isActive;
  in.promotionDate = Settings::GetString("promotion_date");
  in.today = GameTool::GetLocalTodayString();
  in.canQueryReturn = Navigator::Has(kReturnReward);
  in.canPromote = Navigator::Has(kPromotion);
  in.canShowActivity = Navigator::Has(GotoHelper::kActivity);
  in.canShowActivityCenter = Navigator::Has(GotoHelper::kActivityCenter);
  PopupQueue::Flags f{UserInstance::isShowReturnReward, UserInstance::isShowPromotion, UserInstance::isShowActivity,
                      UserInstance::isShowActivityCenter};
  PopupQueue::Action a = PopupQueue::Next(showQueue, f, in);
  UserInstance::isShowReturnReward = f.isShowReturnReward;
  UserInstance::isShowPromotion = f.isShowPromotion;
  UserInstance::isShowActivity = f.isShowActivity;
  UserInstance::isShowActivityCenter = f.isShowActivityCenter;
  using A = PopupQueue::Action;
  if (a == A::QueryReturnReward) {
    ReqReback().QueryRebackAwards({this, &UIMainGameView::CallBackQueryReback});
  } else if (a == A::Promotion) {
    GotoHelper(this).Go(kPromotion);
  } else if (a == A::Activity) {
    GotoHelper(this).Go(GotoHelper::kActivity);
  } else if (a == A::ActivityCenter) {
    GotoHelper(this).Go(GotoHelper::kActivityCenter, kDirectPurchase);
  }
  shareBtn->node().SetActive(Global::ShareEnable());
}

void UIMainGameView::CallBackQueryReback(Ptr<PlayerRebackAwards> playerReback, int32_t days, Ptr<Mall> mall) {
  UserInstance::isShowReturnReward = true;
  GotoHelper::OpenAtOnce(kReturnReward, std::make_tuple(playerReback, days, mall));
}

Node* UIMainGameView::ButtonNamed(const std::string& field) const {
  const std::pair<const char*, const Outlet<Button>*> kButtons[] = {{"challengeBtn", &challengeBtn},
                                                                    {"leagueBtn", &leagueBtn},
                                                                    {"dollhouseBtn", &dollhouseBtn},
                                                                    {"petBtn", &petBtn},
                                                                    {"petRadarBtn", &petRadarBtn},
                                                                    {"compoundBtn", &compoundBtn},
                                                                    {"friendBtn", &friendBtn},
                                                                    {"furnitureBtn", &furnitureBtn},
                                                                    {"rankBtn", &rankBtn}};
  for (const auto& [name, outlet] : kButtons)
    if (field == name && *outlet) return &(*outlet)->node();
  return nullptr;
}

Node* UIMainGameView::GetFuncBtnByName(const std::string& iconName) const {
  return ButtonNamed(FunctionUnlocks::ButtonOf(iconName));
}

// Functions reached since the last pass play their unlock; when none did, the guide may start.
void UIMainGameView::CheckLevelUpOpenFunction() {
  std::vector<FunctionBtn>& list = FunctionUnlocks::List();
  Ptr<UserData> user = UserInstance::UserData();
  int32_t level = user ? user->level : 0;
  if (list.empty() && user) list = FunctionUnlocks::Build(XmlSysConfig::OpenLevelDefineList(), level);
  FunctionUnlocks::Pass pass = FunctionUnlocks::Check(list, level);
  for (const std::string& name : pass.shown)
    if (Node* b = ButtonNamed(name)) b->SetActive(true);
  for (const FunctionBtn& f : pass.unlocked) {
    CanClickRoleToRoleShow = false;
    ShowOpenFunctionPanel(f);
  }
  if (pass.unlocked.empty()) StartNewBieGuide();
}

void UIMainGameView::StartNewBieGuide() {
  // Back in the hall in the middle of a guided screen's rows (the draws' or the line-up's, which cannot stand here),
  // the guide goes back to the hall's row that opens that screen, as a login would. A row of the line-up left on
  // the overlay (a screen opened over the line-up led home) goes too: only the line-up moves it on.
  PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
  const bool standing = NewbieGuideView::Instance() != nullptr;
  if (const std::optional<HallGuideStep> back = HallRowBack(guide.BigStep(), guide.SmallStep(), standing)) {
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->Close();
    PlayerGuiderInstance::SetCurrent(nullptr);
    guide.Next(back->big, back->small);
  }
  if (!guide.IsNewFunctionAppend() && NewbieGuideView::Open()) return;
  // With nothing taught, a feature lesson that begins here and is due starts.
  FeatureGuides::StartFromHall();
}

void UIMainGameView::ShowOpenFunctionPanel(const FunctionBtn& func) {
  if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->Close();
  Ref<Node> panel = UIManager::ShowPanel(ShowFunctionPanelPrefab, &node());
  if (!panel) return;
  // The card shows the function's own picture: the one on the button it opens.
  Node* button = GetFuncBtnByName(func.iconName);
  Node* icon = button ? button->Find("icon") : nullptr;
  auto* picture = icon ? icon->GetComponent<Sprite>() : nullptr;
  if (Node* text = panel->FindDeep("Text"))
    if (auto* s = text->GetComponent<Sprite>(); s && picture) s->SetSprite(picture->spriteName());
  if (Node* name = panel->FindDeep("Name"))
    if (auto* l = name->GetComponent<Label>())
      for (const Ptr<OpenLevelDefine>& r : XmlSysConfig::OpenLevelDefineList())
        if (r && r->ico == func.iconName) l->SetText(r->name + " 开启");
  StartRoutine(PlayEffect(Ref<UIMainGameView>(this), func, panel));
}

// The panel, then a star flies to the button's place and bursts there; the button stays.
Routine UIMainGameView::PlayEffect(Ref<UIMainGameView> self, FunctionBtn func, Ref<Node> panel) {
  co_await Seconds(kUnlockPanelSeconds);
  if (!self) co_return;
  GameTool::PlaySoundEffect(kUnlockSound);
  if (panel) Destroy(panel);
  Node* button = self->GetFuncBtnByName(func.iconName);
  if (!button || !button->parent()) {
    self->CanClickRoleToRoleShow = true;
    co_return;
  }
  self->maskPanel->SetActive(true);
  ++self->pendingFlights_;
  Ref<Node> flight = UIManager::ShowPanel(moveEffect, button->parent());
  Vec3 to = button->localPosition();
  if (flight) {
    flight->SetLocalPosition({0, float(FunctionUnlocks::FlightStartY(func.iconName)), 0});
    Tweens::MoveTo(*flight, to, kFlightSeconds);
  }
  co_await Seconds(kFlightSeconds);
  if (flight) Destroy(flight);
  if (!self) co_return;
  self->CanClickRoleToRoleShow = true;
  self->ShowIcon(func);
}

void UIMainGameView::ShowIcon(const FunctionBtn& func) {
  if (--pendingFlights_ <= 0) {
    pendingFlights_ = 0;
    maskPanel->SetActive(false);
    // A feature that has just opened may have its lesson here: it starts once the announcements are over, and
    // the recharge offer that waited for them follows when there is none.
    if (!FeatureGuides::StartFromHall()) OfferChargeByLevel();
  }
  Node* button = GetFuncBtnByName(func.iconName);
  if (!button) return;
  if (Ref<Node> burst = UIManager::ShowPanel(iconEffect, button)) Destroy(burst, 1);
  button->SetActive(true);
}
