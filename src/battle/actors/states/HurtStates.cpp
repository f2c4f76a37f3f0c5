/*
 * Plays the hurt reaction, the death and the healer's part of a heal, each as a chain of model
 * events in which one handler subscribes the next. Where the model will not raise those events,
 * the closing handler is called directly, so the runner is not left waiting. A killing hit
 * replaces the hurt reaction with the death state, which takes over its runner. The closing steps
 * remove the state and report the switch to the runner.
 */
#include "battle/actors/states/HurtStates.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"

namespace {
constexpr int kVoiceKind = 2, kDeathVoiceLine = 2, kHealVoiceLine = 1;

void PlayVoiceOnce(const Charactor& chara, int line) {
  if (chara.roleInfo)
    AudioPlay::GetInstance().LoadEffectOnceWithAudioName(
        GameTool::VoiceSoundri(chara.roleInfo->modelId, kVoiceKind, line), false, AudioPlay::audioSpeed);
}

// Turns a node over some seconds to look at a point at its own height.
Tween TurnTo(Node& node, Vec3 point, float seconds) {
  point.y = node.position().y;
  return Tweens::LookAt(node, point, seconds);
}
}  // namespace

// ---- hurt reaction

void CharactorState_Protect::Start() {
  if (protectState == AnimState::none) {
    OnOver();
    return;
  }
  if (protectState == AnimState::miss) {
    StartDodge();
    return;
  }
  BattleStage& stage = BattleStage::Current();
  if (isShakeCamera && runner) runner->ShakeCamera();
  if (stage.HasBattleView()) stage.ShakeHead(*chara);
  if (aks && !aks->isAlive) {
    // The runner and the node are taken out before DestroyImmediate, because the members of this
    // state may not be touched after it. The death then reports to the runner that was waiting for
    // the hurt reaction.
    Ref<RunnerLink> reportTo = runner;
    Node& on = node();
    DestroyImmediate(this);
    auto& die = CharactorState::Attach<CharactorState_Die>(on);
    Log::b("CharactorState_Protect  CharactorState_Die");
    die.runner = reportTo;
    return;
  }
  // A model that cannot play the reaction raises no event for it: the reaction is over at once.
  if (!ModelRaisesEventsOf(protectState, PlayFromStart(protectState))) {
    // Cleared before OnOver: with f_HurtAir still set, OnOver would start the getting up and
    // return, waiting for an over event that nobody has subscribed.
    protectState = AnimState::none;
    OnOver();
    return;
  }
  // The over event is subscribed only in Begin, so one raised before this reaction begins does not
  // end it.
  Listener()->onBegin.Add({this, &CharactorState_Protect::Begin});
}

void CharactorState_Protect::StartDodge() {
  if (auto* l = Listener()) {
    Node& modelNode = l->node();
    // A punch still under way is stopped and the model put back at its origin first; otherwise a
    // second dodge would start from a displaced position and leave the model there.
    Tweens::Kill(modelNode);
    modelNode.SetLocalPosition(Vec3::Zero());
    Tweens::PunchPosition(modelNode, kDodgePunch, kDodgeTime, 1, 1).OnComplete({this, &CharactorState_Protect::OnOver});
    l->onBegin.Add({this, &CharactorState_Protect::Begin});
  } else {
    // Without a model there is nothing to punch: the dodge ends at once.
    OnOver();
  }
}

void CharactorState_Protect::Begin() {
  auto* l = Listener();
  if (l) l->onBegin.Remove({this, &CharactorState_Protect::Begin});
  // A dodge is ended by its tween's completion, so the over event is not subscribed for it; that
  // would give it a second end.
  if (protectState == AnimState::none || protectState == AnimState::miss) return;
  if (l) l->onOver.Add({this, &CharactorState_Protect::OnOver});
}

// Runs twice for a living, knocked-down combatant that is no boss. After f_HurtAir the first call
// starts f_StandUp, sets the state to none and keeps the over subscription; the over event of
// getting up then calls again and reaches the removal. A boss skips getting up and is put straight
// into idle.
void CharactorState_Protect::OnOver() {
  const bool boss = chara->IsBoss();
  if (boss && chara->animator) chara->animator->Play(AnimStateName(AnimState::f_Idle), 0);
  const bool knockedDown = protectState == AnimState::f_HurtOutFall || protectState == AnimState::f_HurtAir;
  if (aks && aks->isAlive && knockedDown && !boss) {
    CrossState(AnimState::f_StandUp, 1, 1);
    protectState = AnimState::none;
    return;
  }
  if (auto* l = Listener()) l->onOver.Remove({this, &CharactorState_Protect::OnOver});
  RemoveSelf();
  CallRunnerSwitch();
}

// ---- death

void CharactorState_Die::Start() {
  BattleStage& stage = BattleStage::Current();
  chara->ChangeModel(false);
  anim = chara->animator;
  if (stage.HasBattleView()) stage.ShakeHead(*chara);
  if (chara->hpBarState) {
    chara->hpBarState->SetShow(false);
    chara->hpBarState->CurrHp = 0;
  }
  // A combatant already in its death clip does not fall again; it goes straight to Over, without
  // the voice and the effect of ShowDieFx.
  if (anim && anim->currentClipName() == AnimStateName(AnimState::f_Die)) {
    Over();
    return;
  }
  // Without a model that falls and raises the death's events the death is over at once.
  const bool falls = anim && anim->CrossFade(AnimStateName(AnimState::f_Die), kFade);
  if (!ModelRaisesEventsOf(AnimState::f_Die, falls)) {
    Over();
    return;
  }
  Listener()->onDie.Add({this, &CharactorState_Die::ShowDieFx});
  // Reached only when the fall will raise its events, since Over is what ends the slow motion. At
  // a scale of 0.1, one second of game time lasts ten real seconds.
  if (chara->IsBoss()) {
    Time::SetTimeScale(kBossDeathTimeScale);
    stage.PlayDeathCloseup(*chara);
    stage.SetSpeedLine(true);
  }
}

void CharactorState_Die::ShowDieFx() {
  if (auto* l = Listener()) {
    l->onOver.Add({this, &CharactorState_Die::Over});
    l->onDie.Remove({this, &CharactorState_Die::ShowDieFx});
  }
  // Checked after the subscriptions, so the flag silences only the voice and the effect, and the
  // death still reaches Over.
  if (!showDieFx) return;
  PlayVoiceOnce(*chara, kDeathVoiceLine);
  BattleFx::Spawn("fb_battle_monster_broken", chara->Position());
}

void CharactorState_Die::Over() {
  BattleStage& stage = BattleStage::Current();
  if (chara->IsBoss()) {
    // The fight may go on after a boss falls: the player's own speed and bar switch come back, not defaults.
    stage.EndCloseup();
    stage.SetHpBarPanelShown(stage.HudBarsShown());
    Time::SetTimeScale(stage.HudSpeed());
    stage.SetSpeedLine(false);
  }
  if (auto* l = Listener()) l->onOver.Remove({this, &CharactorState_Die::Over});
  chara->SetAnger(0);
  UpdateTopHpBar();
  RemoveSelf();
  CallRunnerSwitch();
  // Only a combatant on the right in a PVE fight is taken off the scene, together with its bar and
  // ready mark; the others keep their node.
  if (chara->isLeft || !stage.IsPVE()) return;
  BattleSound::Play("battleCommon/Death");
  if (chara->hpBarState) Destroy(chara->hpBarState->GetNode());
  if (chara->readyAttackGo) Destroy(chara->readyAttackGo);
  Destroy(chara->GetNode());
}

// Shows the first other member of the side that still has hp. If role 1 dies while role 2 has 0
// and role 3 has 50, the bar goes to role 3; with nobody left it stays as it is.
void CharactorState_Die::UpdateTopHpBar() {
  BattleStage& stage = BattleStage::Current();
  if (!stage.HasBattleView()) return;
  Team* side = stage.ViewTeam(chara->isLeft);
  if (!side) return;
  for (const Ref<Charactor>& c : side->charactors) {
    if (c && c->roleId != chara->roleId && c->hp > 0) {
      stage.ChangeTopHpBar(chara->isLeft, *c);
      return;
    }
  }
}

// ---- the healer

void CharactorState_OrdinaryTreat::Start() { RunAnim(); }

void CharactorState_OrdinaryTreat::RunAnim() {
  const bool strikes = CrossState(AnimState::f_Hit, 1, 1);
  // A healer that treats itself has no direction to turn to.
  if (target && target.get() != chara.get()) TurnTo(node(), target->Position(), kTurnTo);
  if (ac) BattleFx::Spawn(ac->artEffectA, chara->Position());
  PlayVoiceOnce(*chara, kHealVoiceLine);
  // A healer whose model raises no strike events heals at once.
  if (!ModelRaisesEventsOf(AnimState::f_Hit, strikes)) {
    Heal();
    Over();
    return;
  }
  Listener()->onHit.Add({this, &CharactorState_OrdinaryTreat::Hit});
}

// Unsubscribes itself so that the heal lands once even if the strike raises several hit events.
void CharactorState_OrdinaryTreat::Hit() {
  if (auto* l = Listener()) {
    l->onOver.Add({this, &CharactorState_OrdinaryTreat::Over});
    l->onHit.Remove({this, &CharactorState_OrdinaryTreat::Hit});
  }
  Heal();
}

void CharactorState_OrdinaryTreat::Heal() {
  if (runner) runner->PlayHit();
  BattleSound::Play("battleCommon/Treat");
}

void CharactorState_OrdinaryTreat::Over() {
  // Without a look-at target the point lies straight ahead, so the heading is kept, but the tween
  // still runs and its completion calls TurnedBack.
  Vec3 back = chara->lookAtTarget ? chara->lookAtTarget->position() : chara->Position() + node().forward();
  TurnTo(node(), back, kTurnBack).OnComplete({this, &CharactorState_OrdinaryTreat::TurnedBack});
}

// The runner goes on only after the turn back, 0.1 seconds after Over, so the next step finds the
// healer facing its usual way.
void CharactorState_OrdinaryTreat::TurnedBack() {
  if (auto* l = Listener()) l->onOver.Remove({this, &CharactorState_OrdinaryTreat::Over});
  chara->UpdateTk2dUiPosition();
  CallRunnerSwitch();
  RemoveSelf();
}
