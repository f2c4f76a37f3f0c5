/*
 * Builds the defeat screen and takes the player out of the lost battle. `Open` gives the result to
 * a controller and opens it through `UIManager`; `InitView` wires the buttons and fills the
 * advice, and a timer later brings up the confirm button, the advert and the arena rank. The
 * confirm button leaves through `ClickCloseLoad`, while `ToMoudleManin` goes by a landing screen
 * to a target opened after the main hall. The battle type from `FailType` steers the advice, the
 * advert and the return screen.
 */
#include "battle/screens/BattleFail.h"

#include "battle/engine/BattleInstance.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/screens/BattleEndLinks.h"
#include "battle/screens/BattleLeave.h"
#include "battle/screens/EndScreenAdvert.h"
#include "battle/screens/EndScreenRules.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/Global.h"
#include "core/PersistInstance.h"
#include "core/Strategies.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/SuperPvpRecords.h"
#include "resources/LoadingManager.h"
#include "ui/GotoHelper.h"
#include "ui/LandLoading.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

// The advice line slides 647 units to the right at a constant height, from x -785 to x -138.
const Vec3 kAdviceFrom(-785, -68, 0), kAdviceTo(-138, -68, 0);

int32_t FailType() { return BattleInstance::instance().TypeValue(); }

// The round of the last entry in the fight's record. A missing field or record, an empty list or a
// null last entry gives no value, which `FailAdvice` receives as it is.
std::optional<int32_t> FailLastRound() {
  auto field = BattleInstance::Field();
  if (!field || !field->record || field->record->list.empty() || !field->record->list.back()) return std::nullopt;
  return field->record->list.back()->round;
}

// Battle types outside 2, 7 and 8 give advert type 0.
int32_t FailAdType(int32_t t) { return t == 2 ? 101 : t == 7 ? 102 : t == 8 ? 104 : 0; }

// Runs as the landing screen's loading step. The view is tested again after each wait, since it
// may have gone meanwhile. Without a `UIManager` the loading is skipped, but `onComplete` still
// runs, so the player is not left on the landing screen.
Routine LandingLoading(Ref<LandLoadingView> view) {
  co_await Seconds(BattleFailView::kLandingWait);
  if (!view) co_return;
  if (Component* host = UIManager::instance())
    co_await host->StartRoutine(LoadingManager::instance().FinishLoading(host));
  if (view && view->onComplete) view->onComplete();
}

}  // namespace

void BattleFailScreens::Open(Ptr<BattleResult> result) {
  auto c = MakePtr<BattleFailController>();
  c->battleResult = std::move(result);
  UIManager::NextMoudle(Ptr<BaseController>(c));
}

void BattleFailView::InitView() {
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName(kFailSound, false, 0);
  Global::soundPlayer().StopBGM(Singleton::GetInstance());
  if (buttonOk) {
    buttonOk->OnClick({this, &BattleFailView::CloseCurPanel});
    buttonOk->node().SetActive(false);
  }
  if (upgradeRole) upgradeRole->OnClick({this, &BattleFailView::OnClickUpgradeRole});
  if (array) array->OnClick({this, &BattleFailView::OnClickArray});
  if (getRole) getRole->OnClick({this, &BattleFailView::OnClickGetRole});
  if (getFace) getFace->OnClick({this, &BattleFailView::OnClickGetFace});
  if (adButton) adButton->OnClick({this, &BattleFailView::OnClickADPlay});
  SetBattleInfo();
  // The wait runs on the surviving host: a screen opened over this one and left again (an advice's road given up
  // while it loads) must not come back without its confirm button.
  PersistInstance::Instance().DelayExecute(kButtonDelay, [self = Ref<BattleFailView>(this)] {
    // The timer outlives this view, so it holds a `Ref` and stops here if the screen has gone. The
    // advert node is hidden first, and `SetADconfig` then decides whether to show it.
    if (!self) return;
    if (self->buttonOk) self->buttonOk->node().SetActive(true);
    if (self->ADPlay) self->ADPlay->SetActive(false);
    // The offer and the rank line are prepared once the button is up, so that the player sees them.
    self->SetADconfig();
    self->InitArena();
  });
}

void BattleFailView::SetBattleInfo() {
  const int32_t t = FailType();
  if (EndScreenRules::IsSeriesLast(t)) {
    if (battleInfo) {
      battleInfo->node().SetLocalPosition(kAdviceFrom);
      Tweens::LocalMoveTo(battleInfo->node(), kAdviceTo, kAdviceSlideSeconds);
    }
    if (auto s = SuperPvpBattleMgr::superPvpBattleMgr().superPvpBattleInfo(); s && scoreLabel) {
      // Only types 34 and 37 pass the extra multiplier to the score text; other series types pass
      // null.
      const bool league = t == 34 || t == 37;
      scoreLabel->SetText(EndScreenRules::SeriesScore(s->winTimes, s->failTimes, league ? &s->mult_extral : nullptr));
      scoreLabel->node().SetActive(true);
    }
  }
  auto advice = EndScreenRules::FailAdvice(t, BattleInstance::instance().CURR_BATTLE_GATEID, FailLastRound());
  if (advice && battleInfo) battleInfo->SetText(*advice);
}

void BattleFailView::DelayExecute(std::function<void()> action, float delay) {
  StartRoutine(Delayed(this, std::move(action), delay));
}

// Static, with a `Ref` instead of `this`, so that the view can be tested after the wait before the
// action runs.
Routine BattleFailView::Delayed(Ref<BattleFailView> self, std::function<void()> action, float delay) {
  co_await Seconds(delay);
  if (self && action) action();
}

// Type 1 goes straight back to the test scene and skips the return screen and the speed reset of
// the normal way out.
void BattleFailView::CloseCurPanel() {
  if (FailType() == 1) {
    UIManager::LoadLevel(UIManager::S_Test);
    return;
  }
  BattleFailScreens::ClickCloseLoad();
}

void BattleFailScreens::ClickCloseLoad() {
  // Runs on the persistent host, so the exit goes on even if the defeat view is destroyed during
  // the wait. The battle type is read when the wait ends, not at the click.
  PersistInstance::Instance().DelayExecute(BattleFailView::kCloseWait, [] {
    BattleLeave::TurnBack(EndScreenRules::FailReturnScreen(FailType()));
    BattleLeave::NormalSpeed();
    UILoading::Show(UILoading::REQUESTING);
    // The two nested calls put the scene load two frames after the loading panel is requested,
    // which gives the panel time to appear before the load begins.
    PersistInstance::Instance().RunNextFrame(
        [] { PersistInstance::Instance().RunNextFrame([] { UIManager::LoadLevel(UIManager::S_Main); }); });
  });
}

void BattleFailView::OnClickUpgradeRole() { ToMoudleManin("RoleController"); }
void BattleFailView::OnClickArray() { ToMoudleManin("PreFightController"); }
void BattleFailView::OnClickGetRole() { ToMoudleManin("TenLuckyDrawController"); }
void BattleFailView::OnClickGetFace() { GotoHelper(this).OnClickDollHouse(); }

// A target screen that this build lacks is named as not yet available, and the player stays here.
void BattleFailView::ToMoudleManin(const std::string& controllerName) {
  // The target is created before anything is left, so an unknown name changes nothing in the
  // battle. The completion callback below captures it and keeps it alive until the hall is loaded.
  Ptr<BaseController> target = Screens::Create(controllerName);
  if (!target) {
    MsgToastController::Show("敬请期待");
    return;
  }
  auto loading = MakePtr<LandLoadingController>();
  loading->asyncLoading = true;
  loading->asyncLoadingStart = LandingLoading;
  loading->onComplete = Callback<>([target] {
    BattleLeave::NormalSpeed();
    UIManager::LoadLevel(UIManager::S_Main);
    // The hall is entered without being shown before the target is opened; swapping these two
    // calls would change the order of the screens.
    UIManager::ToMoudleNoShow(EndScreenRules::kMainHall);
    UIManager::TurnNextMoudle(target);
  });
  UIManager::NextMoudle(Ptr<BaseController>(loading));
}

void BattleFailView::SetADconfig() {
  // The advert type is the screen's own; the offer shows only when adverts are on.
  ADType = FailAdType(FailType());
  EndScreenAdvert::Show(ADType, ADPlay.get(), icon.get(), rewardNum.get());
}

void BattleFailView::OnClickADPlay() {
  // `ADType` was set by `SetADconfig`. The offer goes after one click, even when the hook is
  // empty.
  if (BattleEndLinks::playAd) BattleEndLinks::playAd(ADType);
  if (ADPlay) ADPlay->SetActive(false);
}

void BattleFailView::InitArena() {
  if (FailType() != 13 || !ArenaResults::arenaTopChane) return;
  // Only the closing bracket is added here: an old rank of 57 becomes "57)".
  if (rankNum) rankNum->SetText(std::to_string(ArenaResults::arenaTopChane->oldRank) + ")");
  if (rankObj) rankObj->SetActive(true);
}
