/*
 * Runs the heads-up display of a battle: its buttons, pause and speed, the opening banner, the
 * revive and share offers, the attribute sheet and the two head bars. InitView takes the running
 * battle from the controller, wires the controls and leaves the main buttons disabled until the
 * battle enables them. The speed is kept in the Hud() state and copied from there to the time
 * scale, the sound and the button picture. For revive, share and next the battle hands in
 * callbacks, which the click handlers run later. The routines hold a reference to the view and
 * test it after each wait, because the display can go away meanwhile.
 */
#include "battle/screens/BattleView.h"

#include <algorithm>

#include "battle/actors/Charactor.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/screens/BattleConfig.h"
#include "battle/screens/BattleLeave.h"
#include "battle/screens/BattleScreenRules.h"
#include "battle/screens/BattleVictory.h"
#include "core/AudioPlay.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"
#include "ui/VisualHelpers.h"

namespace {

constexpr const char* kBeginSound = "uiCommon/BeginBattle";
constexpr const char* kNoSkipBelowLevel = "5级后才能跳过哦！";
constexpr const char* kNoWaveData = "与战斗服务器通信错误，未能获取战斗数据，点击确认退出战斗，返回继续等待";
constexpr float kBannerSoundDelay = 0.5f, kBannerSeconds = 5;
// The banner's own play: it swells in, holds and has faded out by the time the battle asks for its first wave
// (2.5 s after the banner), so that no blow lands under it; the object itself goes inactive at five seconds.
constexpr float kBannerIn = 0.25f, kBannerFromScale = 0.6f, kBannerFadeAt = 1.8f, kBannerFadeOut = 0.45f;
constexpr float kDebugSpeed = 10;
constexpr float kShakeSeconds = 1, kShakeStrength = 5, kShakeRandomness = 90;
constexpr int kShakeVibrato = 10;

// Gives 0 while no user data is loaded, so the skip check can be made at any time.
int32_t PlayerLevel() {
  auto user = UserInstance::UserData();
  return user ? user->level : 0;
}

void ShowNode(const Outlet<Node>& n, bool show) {
  if (n) n->SetActive(show);
}

}  // namespace

void BattleView::InitView() {
  // The battle must be picked up first: InitHeadHps and InitBattleAttr below read the enemy
  // line-up from it.
  if (auto* c = GetController()) live = c->live;
  // The first display to arrive keeps the shared pointer; a later one does not push it out.
  if (!ins) ins = this;
  // Only these five follow SetButtonShow and SetButtonEnable as a group. The pause toggle is
  // handled apart, and the share and revive buttons have their own calls.
  for (auto* b : {&addSpeed, &skipBtn, &attrBtn, &exitBtn, &nextButton})
    if (*b) allButtonList.push_back(b->ref());
  if (addSpeed) addSpeed->OnClick({this, &BattleView::OnClick_ChangSpeed});
  if (skipBtn) skipBtn->OnClick({this, &BattleView::OnClick_Skip});
  if (exitBtn) exitBtn->OnClick({this, &BattleView::OnClick_Exit});
  if (nextButton) nextButton->OnClick({this, &BattleView::OnClick_Next});
  if (share_Btn) share_Btn->OnClick({this, &BattleView::OnClick_ShareToGoOn});
  if (clickContinue) clickContinue->OnClick({this, &BattleView::ClickContinue});
  if (reviveGo) reviveGo->OnClick({this, &BattleView::OnClick_ReviveGoOn});
  if (reviveClose) reviveClose->OnClick({this, &BattleView::OnClick_CloseRevive});
  if (pasueBg) pasueBg->OnClick({this, &BattleView::OnClick_PasuePanel});
  if (configBtn) configBtn->OnClick({this, &BattleView::OnClick_BattleConfig});
  if (attrBtn) attrBtn->OnClick({this, &BattleView::OnClick_OpenAttr});
  if (attrClose) attrClose->OnClick({this, &BattleView::OnClick_CloseAttr});
  if (fullClick)
    fullClick->OnClick(Callback<>(this, [this] {
      if (fullClick) OnClickNext(fullClick->node());
    }));
  if (fourElementsClose) fourElementsClose->OnClick({this, &BattleView::OnClick_FoureElementsShowPanelClose});
  for (auto* t : {&headItemObj, &redArrow, &blueArrow, &greenArrow})
    if (*t) (*t)->SetActive(false);
  // The toggle's value means running, so false is the paused state throughout this class.
  if (pasue) pasue->onChange.Add(Callback<bool>(this, [this](bool running) { OnClickPasue(running); }));
  if (showUI) showUI->onChange.Add(Callback<bool>(this, [this](bool) { OnClick_ShowUI(); }));
  if (showHp) showHp->onChange.Add(Callback<bool>(this, [this](bool) { OnClick_ShowHp(); }));
  if (summonItem) summonItem->SetActive(false);
  InitHeadHps();
  CreatePetDate();
  InitBattleAttr();
  SetButtonEnable(false);
  InitButtons();
  UpdateData(0);
  const float stored = UserInstance::HasInstance() ? UserInstance::instance().battleSpeed : 1;
  // Only the picture is set here, not the time scale. The clamp matters because SetSpeed stores
  // what it is given, the debug speed of 10 included, and a stored 0.5 would show as 1.
  SetShowSpeed(std::clamp(stored, 1.0f, HudRules::kMaxSpeed));
}

void BattleView::Start() {
  if (!ins) ins = this;
  // A request to start hidden is used up here: the group is hidden, InitButtons brings the skip
  // button back for a replay, and the flag returns to true.
  if (!isShowButton) {
    SetButtonShow(false);
    InitButtons();
    isShowButton = true;
  }
}

void BattleView::OnDestroy() {
  // Cleared only by its owner, so a display that closes late does not remove the pointer of
  // another one.
  if (ins.get() == this) ins = {};
  isShowButton = true;
  ClickEffect::effectEnable = true;  // a HUD that goes while paused gives the taps their mark back
}

// The value lives outside the view, in the Hud() state. Without that state reads give 1 and
// SetCurrSpeed does nothing.
float BattleView::currSpeed() const { return Hud() ? Hud()->currSpeed : 1; }

void BattleView::SetCurrSpeed(float s) {
  if (Hud()) Hud()->currSpeed = s;
}

int32_t BattleView::waveData() const { return Hud() ? Hud()->waveData : 0; }

// A replay can be skipped but not paused. The hidden toggle is still set to running, because
// OnClick_ChangSpeed refuses to work while its value is false.
void BattleView::InitButtons() {
  if (!BattleInstance::IsRePlay()) return;
  if (skipBtn) skipBtn->node().SetActive(true);
  if (pasue) {
    pasue->node().SetActive(false);
    pasue->Set(true, false);
  }
}

void BattleView::SetButtonShow(bool flag) {
  for (auto& b : allButtonList)
    if (b) b->node().SetActive(flag);
  // The pause toggle follows the group except in a replay, where it stays hidden even when the
  // rest is shown.
  if (pasue) pasue->node().SetActive(flag && !BattleInstance::IsRePlay());
}

// Leaves the pause toggle alone on purpose of use: a pause disables this group, and the toggle
// must still work to end it.
void BattleView::SetButtonEnable(bool flag) {
  for (auto& b : allButtonList)
    if (b) b->SetInteractable(flag);
}

void BattleView::OfferExit() {
  // The exit button belongs to the group, so everything is hidden first and it alone is brought
  // back. It is also enabled separately, since the group may be disabled at this point.
  SetButtonShow(false);
  isShowButton = true;  // a later start leaves the buttons as they are now
  if (!exitBtn) return;
  exitBtn->node().SetActive(true);
  exitBtn->SetInteractable(true);
}

void BattleView::DoDelayCheckButtonEnable() { StartRoutine(DelayCheckButtonEnable(this)); }

Routine BattleView::DelayCheckButtonEnable(Ref<BattleView> self) {
  // The wave number is noted before the wait. If it went from 2 to 3 meanwhile, or a new wave is
  // pending, the buttons are left alone, as this check was for wave 2.
  const int32_t noted = self->waveData();
  co_await RealSeconds(kReEnableSeconds);
  if (!self || self->waveData() != noted || self->HasPendingWave()) co_return;
  self->SetButtonEnable(true);
}

// True when wave data has arrived that differs from the last one. It also implies that live is
// set, which OnClick_Skip relies on.
bool BattleView::HasPendingWave() const { return live && live->bf && live->bf != live->lastBf; }

void BattleView::UpdateData(int32_t roundNum) {
  if (round) round->SetText(std::to_string(roundNum));
}

void BattleView::SetShowSpeed(float speed) {
  if (!addSpeed) return;
  // The normal sprite is changed along with the visible one, so both agree on the speed shown.
  addSpeed->normalSprite = HudRules::SpeedSprite(speed);
  addSpeed->SetSprite(addSpeed->normalSprite);
}

// Sets a speed without saving it as the player's choice, unlike SetSpeed. The sound follows only
// for 1, so with 0.5 the battle slows down and the sound keeps its speed.
void BattleView::ReSetSpeed(float f) {
  SetCurrSpeed(f);
  if (f == 1) AudioPlay::GetInstance().ChangeAudioSpeed(1);
  SetShowSpeed(f);
  Time::SetTimeScale(f);
}

void BattleView::SetSpeed(float speed) {
  AudioPlay::GetInstance().ChangeAudioSpeed(speed);
  // This saved value is what InitView reads for the button picture in the next battle.
  if (UserInstance::HasInstance()) UserInstance::instance().battleSpeed = speed;
  SetCurrSpeed(speed);
  SetShowSpeed(speed);
  Time::SetTimeScale(speed);
}

void BattleView::OnClick_ChangSpeed() {
  // A change during a pause is ignored, because SetSpeed writes the time scale and would set the
  // paused battle moving.
  if (pasue && !pasue->value()) return;
  SetSpeed(HudRules::NextSpeed(currSpeed()));
}

void BattleView::OnClick_Pasue() {
  if (pasue) OnClickPasue(pasue->value());
}

void BattleView::OnClick_PasuePanel() {
  // Flipping the toggle is enough: its change handler calls OnClickPasue, so both ways of pausing
  // share one path.
  if (pasue) pasue->Set(!pasue->value());
}

void BattleView::OnClickPasue(bool running) {
  // Pausing writes 0 to the time scale but leaves currSpeed alone, so a battle paused at speed 2
  // resumes at 2.
  Time::SetTimeScale(running ? currSpeed() : 0);
  if (pasueBg) pasueBg->node().SetActive(!running);
  // The board's picture is requested on a pause only while the board has none.
  if (!running && pauseBoard && !pauseBoard->picture())
    pauseBoard->node().GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(kPauseBoardPicture);
  SetButtonEnable(running);
  if (live) live->isOver = !running;
  ClickEffect::effectEnable = running;
}

// Three outcomes: a toast below the needed level, a skip when a wave is waiting, and otherwise a
// dialog. Confirming the dialog leaves the battle; cancelling does nothing, so the wait goes on.
void BattleView::OnClick_Skip() {
  if (PlayerLevel() < kSkipLevel) {
    MsgToastController::Show(kNoSkipBelowLevel);
    return;
  }
  if (HasPendingWave()) {
    live->SkipBattle();
    return;
  }
  MessageController::Get().Show("", kNoWaveData, Callback<>(this, [this] { OnForceSkip(); }), Callback<>());
}

void BattleView::OnForceSkip() { BattleVictoryView::ClickCloseLoad(); }

void BattleView::AutoSkip() {
  // Goes through the button's handler, so the level limit and the missing-data dialog apply to
  // automatic skips too.
  if (BattleScreens::isAutoClick) OnClick_Skip();
}

// The scene goes once the dialog has closed, so its own click ends before its screen is taken away.
void BattleView::OnClick_Exit() {
  auto leave = [] { PersistInstance::Instance().DelayExecute(0, [] { Exit(); }); };
  MessageController::Get().Show("提示", "是否退出", Callback<>(this, leave), Callback<>());
}

// Uses nothing of the view, which lets the delayed call run whether or not the display still
// exists.
void BattleView::Exit() {
  BattleLeave::NormalSpeed();
  const auto type = BattleInstance::instance().BATTLE_TYPE();
  // Only these two battle types name a screen to return to; for the others TurnBack receives an
  // empty value.
  std::optional<std::string> back;
  if (type == RoleExecuteType::PVE_PROP) back = "GateLootController";
  if (type == RoleExecuteType::PVP_WAR) back = "PVPSearchController";
  BattleLeave::TurnBack(back);
  UIManager::LoadLevel(UIManager::S_Main);
}

void BattleView::OnClick_ShowUI() {
  if (showUI) ShowNode(showOrHide, showUI->value());
}

void BattleView::OnClick_ShowHp() {
  if (showHp && ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(showHp->value());
  // The count goes up before the comparison, so a threshold of n is passed on change n + 1. It
  // returns to 0 when the debug speed is set.
  if (++count > kHpTapsForDebugSpeed && Global::isDebugEdition) {
    count = 0;
    SetSpeed(kDebugSpeed);
  }
}

void BattleView::BeginBattle() {
  if (!beginBattle) return;
  // Switching off and on makes a banner that is still showing start afresh.
  beginBattle->SetActive(false);
  beginBattle->SetActive(true);
  Panel& look = beginBattle->GetOrAddComponent<Panel>();
  // Running tweens are stopped before alpha and scale are reset; otherwise an old fade or swell
  // would keep writing over the new start values.
  Tweens::Kill(look);
  Tweens::Kill(*beginBattle);
  look.SetAlpha(0);
  beginBattle->SetLocalScale(Vec3::One() * kBannerFromScale);
  Tweens::Fade(look, 1, kBannerIn);
  Tweens::ScaleTo(*beginBattle, 1, kBannerIn).SetEase(Ease::OutBack);
  // The raised generation number tells a routine from an earlier call that the banner is no longer
  // its own to fade or hide.
  StartRoutine(ShowBeginBanner(this, ++bannerGeneration_));
}

Routine BattleView::ShowBeginBanner(Ref<BattleView> self, int32_t generation) {
  co_await Seconds(kBannerSoundDelay);
  if (!self) co_return;
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName(kBeginSound, false, 0);
  // The waits are differences on one time line: 0.5 s to the sound, 1.3 s more to the fade at 1.8
  // s, then 3.2 s to the end at 5 s. The fade itself is over at 2.25 s.
  co_await Seconds(kBannerFadeAt - kBannerSoundDelay);
  if (!self) co_return;
  // A banner shown again meanwhile plays its own fade and goes at its own end.
  if (self->bannerGeneration_ == generation && self->beginBattle)
    if (auto* look = self->beginBattle->GetComponent<Panel>()) Tweens::Fade(*look, 0, kBannerFadeOut);
  co_await Seconds(kBannerSeconds - kBannerFadeAt);
  if (self && self->bannerGeneration_ == generation) ShowNode(self->beginBattle, false);
}

void BattleView::ShowTop(bool flag) { ShowNode(topGo, flag); }

void BattleView::OpenRevive(std::function<void()> goon, std::function<void()> giveup) {
  reviveGoOn = std::move(goon);
  reviveGiveUp = std::move(giveup);
  ShowNode(revivePanel, true);
  // AutoSkip reads this switch, so automatic skipping stops once the player has a revive to decide
  // on.
  BattleScreens::isAutoClick = false;
}

// The callback is kept even when sharing is disabled; only the button depends on ShareEnable.
void BattleView::OpenShare(std::function<void()> goon) {
  shareGoOn = std::move(goon);
  if (share_Btn && Global::ShareEnable()) share_Btn->node().SetActive(true);
}

void BattleView::OnClick_ReviveGoOn() {
  if (reviveGoOn) reviveGoOn();
}

void BattleView::OnClick_CloseRevive() {
  if (reviveGiveUp) reviveGiveUp();
  ShowNode(revivePanel, false);
}

void BattleView::OnClick_ShareToGoOn() {
  // Runs when the share calls back. The callback given to OpenShare is not run here but in
  // WaitForConnection, after the login is there.
  auto done = [self = Ref<BattleView>(this)] {
    if (!self) return;
    if (self->share_Btn) self->share_Btn->node().SetActive(false);
    self->StartRoutine(WaitForConnection(self));
  };
  BattleShare::Start(std::move(done));
}

// The reward goes on as soon as the session is logged in: a share that kept the connection needs no re-login.
Routine BattleView::WaitForConnection(Ref<BattleView> self) {
  Log::i("开启迭代器");
  co_await Until([] { return UserInstance::isLogin; });
  if (!self) co_return;
  Log::i("发放复活奖励");
  if (self->shareGoOn) self->shareGoOn();
  if (BattleShare::shareFinished) BattleShare::shareFinished();
}

// The stored action is replaced in both cases, so hiding the button without an action also drops
// the old one.
void BattleView::SetNext(bool v, std::function<void()> onclick) {
  if (nextButton) nextButton->node().SetActive(v);
  onNext = std::move(onclick);
}

void BattleView::OnClick_Next() {
  // The action is taken out before it runs, so it may call SetNext for the following step without
  // that being wiped afterwards. A second tap finds nothing to run.
  auto action = std::move(onNext);
  onNext = nullptr;
  if (action) action();
}

void BattleView::ClickContinue() {
  if (live) live->Reconnection();
  if (clickContinue) clickContinue->node().SetActive(false);
}

void BattleView::OnClick_OpenAttr() { ShowNode(battleAttrPanle, true); }

void BattleView::OnClick_CloseAttr() { ShowNode(battleAttrPanle, false); }

void BattleView::OnClick_BattleConfig() {
  if (!battleConfigPanel) return;
  battleConfigPanel->SetActive(true);
  // The panel is built on the first opening and kept; Init runs on every opening to bring it up to
  // date.
  if (!battleConfig) {
    Ref<Node> panel = UIManager::ShowPanel(BattleConfig::kTemplate, battleConfigPanel.get());
    battleConfig = panel ? panel->GetComponent<BattleConfig>() : nullptr;
    if (!battleConfig) return;
    battleConfig->OnCloseCallback = [self = Ref<BattleView>(this)] {
      if (self) self->OnCloseBattleConfig();
    };
  }
  battleConfig->Init();
}

void BattleView::InitBattleAttr() {
  auto enemy = live ? live->GetRightPosInfo() : nullptr;
  // Enemy figures are shown only against players. Elsewhere the strength reads as a question mark
  // and the other three fields as none.
  if (enemy && BattleInstance::IsPVP()) {
    if (enemyfight) enemyfight->SetText(std::to_string(enemy->fighting));
    if (enemyface) enemyface->SetText(std::to_string(enemy->faceLevel));
    for (auto* l : {&enemybonus, &enemydefense})
      if (*l) (*l)->SetText(HudRules::PercentText(enemy->tmpEffect));
  } else {
    if (enemyfight) enemyfight->SetText("?");
    for (auto* l : {&enemyface, &enemybonus, &enemydefense})
      if (*l) (*l)->SetText("无");
  }
  auto info = BattleInstance::PosInfo();
  if (info && !info->left.empty() && info->left[0]) AddAttr(myGrid.get(), myAttrItem.get(), info->left[0]->attackers);
  if (enemy) AddAttr(enemyGrid.get(), enemyAttrItem.get(), enemy->attackers);
  // The own side is filled once the player and the default line-up are loaded.
  auto user = UserInstance::UserData();
  auto extra = UserInstance::HasInstance() ? UserInstance::instance().playerExtra : nullptr;
  // Without these records the own figures are left as they are, while the line-ups and enemy
  // figures above are already filled.
  if (!user || !extra || !extra->playerDefaultRole) return;
  if (myface) myface->SetText(std::to_string(user->faceLevel));
  // One percentage, worked out from faceLevel, serves both the bonus and the defence label.
  const std::string bonus = HudRules::PercentText(BattleAttrRules::MissionBonus(user->faceLevel));
  for (auto* l : {&mybonus, &mydefense})
    if (*l) (*l)->SetText(bonus);
  if (myfight) myfight->SetText(std::to_string(BattleAttrRules::LineUpFighting()));
}

// Picks the fighters from the starting line-ups. A bar changes only when BarFighter finds someone,
// so it is never given a null fighter here.
void BattleView::InitHeadHps() {
  auto info = BattleInstance::PosInfo();
  if (info && !info->left.empty() && info->left[0] && ourHeadHp)
    if (Charactor* c = HeadBarRules::BarFighter(live.get(), info->left[0]->attackers)) ourHeadHp->ChangeChara(c);
  auto enemy = live ? live->GetRightPosInfo() : nullptr;
  if (enemy && enemyHeadHp)
    if (Charactor* c = HeadBarRules::BarFighter(live.get(), enemy->attackers)) enemyHeadHp->ChangeChara(c);
}

// Does the same from the fighter snapshots of the current field, and nothing while there is no
// field. Each side is checked on its own.
void BattleView::InitHeadHpsWithBF() {
  auto field = BattleInstance::Field();
  if (!field) return;
  if (field->left && ourHeadHp)
    if (Charactor* c = HeadBarRules::BarFighter(live.get(), field->left->attackerSnap)) ourHeadHp->ChangeChara(c);
  if (field->right && enemyHeadHp)
    if (Charactor* c = HeadBarRules::BarFighter(live.get(), field->right->attackerSnap)) enemyHeadHp->ChangeChara(c);
}

void BattleView::ChangeHeadHp(bool enemy, Charactor& chara) {
  auto& bar = enemy ? enemyHeadHp : ourHeadHp;
  if (bar) bar->ChangeChara(&chara);
}

// A shake that is still running ends first, so the portrait always goes back to where it rests.
void BattleView::ShakeHead(Charactor& c) {
  auto& bar = c.isLeft ? ourHeadHp : enemyHeadHp;
  Node* head = bar && bar->headIco ? bar->headIco.get() : nullptr;
  if (!head) return;
  Tweens::Kill(*head, true);
  // The resting place must be read after the old shake is ended. Read earlier, it could be a
  // shaken position, and the portrait would drift a little with each hit.
  const Vec3 rest = head->localPosition();
  // The portrait may be gone when the shake completes, so the callback holds a reference and tests
  // it.
  Ref<Node> ref(head);
  Tweens::ShakePosition(*head, kShakeSeconds, Vec3(kShakeStrength, kShakeStrength, kShakeStrength), kShakeVibrato,
                        kShakeRandomness)
      .OnComplete(Callback<>(this, [ref, rest] {
        if (ref) ref->SetLocalPosition(rest);
      }));
}
