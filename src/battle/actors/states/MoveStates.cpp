/*
 * Each state here does its work from Start and ends by removing itself, or, for the idle state, by
 * a timed Destroy. The two move states hand control back to the runner through CallRunnerSwitch,
 * while the team run and the ordinary and arena entries report through their Over callback
 * instead. Tweens, delayed calls and animation events carry the flow from one step to the next.
 * The entries share the look-at and marker helpers, and the arena entry finishes in the same
 * OnMoveInStage as the ordinary one.
 */
#include "battle/actors/states/MoveStates.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "engine/scene/Tween.h"

// ---- run to a point

void CharactorState_MoveTo::Start() {
  FaceTo(toPos);
  CrossState(AnimState::f_Run, 1, 1);
  // The run lasts kRunTime whatever the distance, so a far target means a faster run, not a later
  // arrival.
  Tweens::MoveTo(node(), toPos, kRunTime).SetEase(Ease::Linear).OnComplete({this, &CharactorState_MoveTo::OnMoveOver});
}

void CharactorState_MoveTo::OnMoveOver() {
  // A state that another one displaced on the way leaves the combatant to the new state's animation.
  if (!IsAlive()) return;
  if (chara->lookAtTarget) FaceTo(chara->lookAtTarget->position());
  // Without a model whose idle raises its over event the protector is at its post at once.
  if (!ModelRaisesEventsOf(AnimState::f_Idle, PlayFromStart(AnimState::f_Idle))) {
    Over();
    return;
  }
  Listener()->onOver.Add({this, &CharactorState_MoveTo::Over});
}

void CharactorState_MoveTo::Over() {
  // OnMoveOver can also come here directly, without having added the handler.
  if (auto* l = Listener()) l->onOver.Remove({this, &CharactorState_MoveTo::Over});
  PlayFromStart(AnimState::f_Buff);
  if (runner) runner->InvokeReadyInterveneOver();
  CallRunnerSwitch();
  chara->UpdateTk2dUiPosition();
  RemoveSelf();
}

// ---- back home after a melee strike

void CharactorState_MoveBack::Start() {
  if (chara->stagePosition) {
    FaceTo(chara->stagePosition->position());
    // The way home is a jump within one frame, not a tween, which is why Start calls
    // OnMoveBackOver itself.
    node().SetPosition(chara->stagePosition->position());
  }
  OnMoveBackOver();
}

void CharactorState_MoveBack::OnMoveBackOver() {
  if (chara->lookAtTarget) FaceTo(chara->lookAtTarget->position());
  CrossState(AnimState::f_Idle, 1, 1);
  CallRunnerSwitch();
  chara->UpdateTk2dUiPosition();
  RemoveSelf();
}

// ---- a team's run and idle

void CharactorState_Run::Start() {
  CrossState(AnimState::f_Run, 1, 1);
  // Without a stage position the target is the present place: the combatant runs on the spot for
  // runTime and OnOver still comes.
  Vec3 to = chara->stagePosition ? chara->stagePosition->position() : chara->Position();
  Tweens::MoveTo(node(), to, runTime).OnComplete({this, &CharactorState_Run::OnOver});
}

void CharactorState_Run::OnOver() {
  Over(chara.get());
  RemoveSelf();
}

void CharactorState_Idle::Start() {
  PlayFromStart(AnimState::f_Idle);
  Destroy(*this, kLife);
}

// ---- entries

void CharactorState_GoInStage::LookAtRival() {
  BattleStage& stage = BattleStage::Current();
  const bool teamLeft = chara->team && chara->team->isLeft;
  // When the stage has no such marker, an earlier look-at target stays in force.
  if (Node* marker = stage.TeamPos(!teamLeft, chara->index)) chara->lookAtTarget = marker;
  if (chara->lookAtTarget) FaceTo(chara->lookAtTarget->position());
}

namespace {
// The hidden marker at the combatant's place that the driver shows when its turn comes.
void MakeReadyAttackMarker(Charactor& chara) {
  Node* tpl = BattleFx::Find("ready_attack");
  if (!tpl) return;
  Vec3 at = chara.stagePosition ? chara.stagePosition->position() : chara.Position();
  Node* marker = BattleFx::SpawnTemplate(tpl, at);
  marker->SetActive(false);
  chara.readyAttackGo = marker;
}
}  // namespace

void CharactorState_GoInStage::Start() {
  CrossState(AnimState::f_Idle, 1, 1);
  LookAtRival();
  MakeReadyAttackMarker(*chara);
  Invoke({this, &CharactorState_GoInStage::ShowChara}, kShowDelay);
}

void CharactorState_GoInStage::ShowChara() {
  if (chara->model) chara->model->SetActive(true);
  OnMoveInStage();
}

void CharactorState_GoInStage::OnMoveInStage() {
  Over(chara.get());
  CrossState(AnimState::f_Idle, 1, 1);
  chara->UpdateTk2dUiPosition();
  if (chara->hpBarState) chara->hpBarState->SetShow(true);
  RemoveSelf();
}

void CharactorState_GoInStageOfPVP::Start() {
  // Taken before the node is shifted, because the tween must end here. A left combatant at local z
  // 0 starts at -2, a right one at 2, and both reach 0 after 1.5 seconds.
  const Vec3 entry = chara->Position();
  LookAtRival();
  const bool teamLeft = chara->team && chara->team->isLeft;
  Vec3 local = node().localPosition();
  local.z += teamLeft ? -kRunIn : kRunIn;
  node().SetLocalPosition(local);
  MakeReadyAttackMarker(*chara);
  if (chara->model) chara->model->SetActive(true);
  CrossState(AnimState::f_Run, 1, 1);
  Tweens::MoveTo(node(), entry, kRunTime)
      .SetEase(Ease::Linear)
      .OnComplete({static_cast<CharactorState_GoInStage*>(this), &CharactorState_GoInStage::OnMoveInStage});
}

void CharactorState_GoInStageOfSummon::Start() {
  CrossState(AnimState::f_Idle, 1, 1);
  const bool teamLeft = chara->team && chara->team->isLeft;
  if (Node* marker = BattleStage::Current().SkillPos(!teamLeft)) chara->lookAtTarget = marker;
  if (chara->lookAtTarget) FaceTo(chara->lookAtTarget->position());
  MakeReadyAttackMarker(*chara);
  Invoke({this, &CharactorState_GoInStageOfSummon::ShowChara}, kShowDelay);
}

// Unlike the ordinary entry, this one has no Over callback to call and leaves the hp bar
// untouched.
void CharactorState_GoInStageOfSummon::ShowChara() {
  if (chara->model) chara->model->SetActive(true);
  CrossState(AnimState::f_Idle, 1, 1);
  RemoveSelf();
}
