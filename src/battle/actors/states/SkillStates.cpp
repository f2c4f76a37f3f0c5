/*
 * Plays a caster's skill or a transformation as a chain of animation events, from the optional
 * guide or dialogue step to the report to the runner. RunAnim starts the animation and the first
 * handlers, and later handlers subscribe the next ones, so the order of subscription decides which
 * event may end the cast. The casting states pass the begin and release events to baseSkillCost
 * and the hits to the runner, then meet in Finish, which destroys that player and switches the
 * runner on. The close-combat states put a run before the cast and end with a jump home. Flags set
 * on entry keep a repeated call from starting or ending twice, and a timer in Update ends an
 * animation that never reports its end.
 */
#include "battle/actors/states/SkillStates.h"

#include <algorithm>

#include "battle/actors/Charactor.h"
#include "battle/actors/Team.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/actors/skills/BaseSkillCost.h"
#include "battle/engine/BattleTexts.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "battle/engine/runners/Runner_Shift.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "core/AudioPlay.h"
#include "core/CameraManager.h"
#include "core/DeviceSettings.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"

namespace {
constexpr int32_t kPetRole = 9999;
constexpr int kCastGuideBig = 5, kCastGuideSmall = 6;
constexpr int kCastDialogueBig = 0, kCastDialogueSmall = 8;
constexpr int kShiftGuideBig = 0, kShiftGuideSmall = 6;
constexpr int kShiftDialogueBig = 0, kShiftDialogueSmall = 7;
constexpr int kGuideModel = 1;
constexpr float kTipsDeathCloseup = 1.2f;
constexpr int kShiftCloseupChance = -2;

int32_t ModelOf(const Charactor& c) { return c.roleInfo ? c.roleInfo->modelId : c.ModelId; }

void DimScene(bool on) {
  if (ScenePosField* pos = ScenePosField::Ins()) pos->SetSceneMask(on);
}
}  // namespace

void ShowCameraSceneMask(bool show) {
  if (CameraManager* cm = CameraManager::Instance(); cm && cm->sceneMask) cm->sceneMask->SetActive(show);
}

// ---- casting in place

Runner* CharactorState_Skill::LineRunner() const { return dynamic_cast<Runner*>(runner.get()); }

// Null without a player or its skill data. IsPlayType then answers false for each type and
// AttackNumber gives 0, which Hit treats like a single strike.
const SkillConst* CharactorState_Skill::Skill() const { return baseSkillCost ? baseSkillCost->sc.get() : nullptr; }

bool CharactorState_Skill::IsPlayType(const char* type) const {
  const SkillConst* sc = Skill();
  return sc && sc->artPlayType == type;
}

int CharactorState_Skill::AttackNumber() const {
  const SkillConst* sc = Skill();
  return sc ? sc->attackNumber : 0;
}

void CharactorState_Skill::Start() {
  GuideLink& guide = GuideLink::Current();
  // The dialogue needs both the guide step and a caster with model kGuideModel. Any other caster
  // at that step drops through to the tests below and casts without it.
  if (guide.IsStep(kCastDialogueBig, kCastDialogueSmall) && chara && chara->ModelId == kGuideModel) {
    BattleStage::Current().OpenBattleDialogue({this, &CharactorState_Skill::DialogueOver});
  } else if (guide.IsStep(kCastGuideBig, kCastGuideSmall)) {
    // An overlay that did not open can take no tap: the cast goes on at once.
    if (guide.Open())
      guide.SetOnClick({this, &CharactorState_Skill::GuidedCast});
    else
      RunAnim();
  } else {
    RunAnim();
  }
}

// The tap does what the overlay's own click does, moving the guide on, and then casts.
void CharactorState_Skill::GuidedCast() {
  GuideLink::Current().ExecuteNext();
  RunAnim();
}

void CharactorState_Skill::DialogueOver() {
  if (runner) runner->MarkLiveOver();
  RunAnim();
}

void CharactorState_Skill::RunAnim() {
  // Start, a guide tap and a closing dialogue can all lead here, and the flag lets just the first
  // one cast. It also starts the clock in Update, so time spent waiting on the guide or dialogue
  // does not count towards the timeout.
  if (casting_ || over_) return;
  casting_ = true;
  Runner* lr = LineRunner();
  const BattleLine* line = lr && lr->battleLine ? lr->battleLine.get() : nullptr;
  const bool pet = line && line->attacker && line->attacker->roleId == kPetRole;
  auto* l = Listener();
  // Only a line of round 0 whose attacker is not the pet takes the buff branch, which shows no
  // skill tips and listens for the end at once. In the other branch the end is subscribed later,
  // in OnSkillBefore or OnSkill depending on the play type.
  if (!line || line->round != 0 || pet) {
    attackState = AnimState::f_Skill;
    ShowSkillTips();
  } else {
    attackState = AnimState::f_Buff;
    if (l) {
      l->onOver.Add({this, &CharactorState_Skill::OnOver});
      l->onBuff.Add({this, &CharactorState_Skill::Buff});
    }
  }
  CrossState(attackState, 1, 1);
  if (l) {
    l->onBegin.Add({this, &CharactorState_Skill::OnSkillBefore});
    l->onSkillDispatch.Add({this, &CharactorState_Skill::OnSkill});
  }
  DimScene(true);
  // With no listener or animator no event chain can carry the cast to its end, so it ends here
  // instead of holding the runner until the timeout.
  if (!l || !anim) {
    Log::w("the caster " + std::to_string(chara ? chara->roleId : 0) + " has no model to cast with");
    OnOver();
  }
}

void CharactorState_Skill::ShowSkillTips() {
  Runner* lr = LineRunner();
  const BattleLine* line = lr && lr->battleLine ? lr->battleLine.get() : nullptr;
  // The pet gets no banner, but the voice line and the DieCloseup routine below still run for it.
  if (line && line->attacker && line->attacker->roleId != kPetRole && chara)
    BattleTexts::SkillBanner(line->attacker->skillId, ModelOf(*chara), chara->isLeft);
  SayRoleTag();
  // The routine is started on the runner's live component, not on this state, and is left out when
  // there is none.
  if (runner)
    if (Component* live = runner->Live()) live->StartRoutine(DieCloseup(kTipsDeathCloseup));
}

void CharactorState_Skill::SayRoleTag() {
  if (chara)
    AudioPlay::GetInstance().LoadEffectOnceWithAudioName(GameTool::VoiceSoundri(ModelOf(*chara), 1, 1), false,
                                                         AudioPlay::audioSpeed);
}

void CharactorState_Skill::Buff() {
  if (Runner* lr = LineRunner()) lr->ShowText(1);
  if (chara) BattleFx::Spawn("skill_c_2", chara->Position());
}

void CharactorState_Skill::OnSkillBefore() {
  if (!baseSkillCost) return;
  auto* l = Listener();
  if (l) {
    // Types 9 and 5 may end from the begin event on. For the others OnSkill subscribes the end, so
    // an over event raised before the release does not cut the cast short.
    if (IsPlayType("9") || IsPlayType("5")) l->onOver.Add({this, &CharactorState_Skill::OnOver});
    // Taken off at the first begin event, so that a second one does not prepare the player again.
    l->onBegin.Remove({this, &CharactorState_Skill::OnSkillBefore});
    l->onHit.Add({this, &CharactorState_Skill::Hit});
  }
  baseSkillCost->SkillBefore();
}

void CharactorState_Skill::OnSkill() {
  // This also covers a cast without a player: IsPlayType is false for both types then, so the end
  // is still subscribed although OnSkillBefore returned early.
  if (!IsPlayType("9") && !IsPlayType("5"))
    if (auto* l = Listener()) l->onOver.Add({this, &CharactorState_Skill::OnOver});
  if (baseSkillCost) baseSkillCost->SkillBallistic();
}

void CharactorState_Skill::Hit() {
  // For these play types a hit event of the animation shows no text and updates no combatant here.
  if (IsPlayType("5") || IsPlayType("2") || IsPlayType("3") || IsPlayType("11")) return;
  auto* rs = dynamic_cast<Runner_Skill*>(runner.get());
  const SkillConst* sc = Skill();
  if (sc && sc->target == SkillConst::TARGET_ENEMY && rs) rs->OnHit();
  const int strikes = AttackNumber();
  if (Runner* lr = LineRunner()) lr->ShowText(strikes);
  // The text appears on each hit, but the combatants are updated on the last one alone. With
  // attackNumber 3, hits 1 and 2 return here, hit 3 matches and goes on, and a stray fourth
  // returns again. With 0 or 1 the count is skipped and each hit goes on.
  if (strikes > 1) {
    ++hitNum;
    if (hitNum != strikes) return;
  }
  Runner* lr = LineRunner();
  if (lr && lr->live) lr->live->UpdateChara(lr->battleLine, lr, false, true);
}

void CharactorState_Skill::OnOver() {
  if (over_) return;
  if (auto* l = Listener()) {
    l->onSkillDispatch.Remove({this, &CharactorState_Skill::OnSkill});
    l->onOver.Remove({this, &CharactorState_Skill::OnOver});
    l->onHit.Remove({this, &CharactorState_Skill::Hit});
    l->onBuff.Remove({this, &CharactorState_Skill::Buff});
  }
  Finish(false);
}

// The flag is set before anything else, so a call that comes back here during the clean-up does
// nothing. The player is destroyed before the runner is switched on, and RemoveSelf comes last
// because the steps before it still use the state.
void CharactorState_Skill::Finish(bool standOnStage) {
  if (over_) return;
  over_ = true;
  if (standOnStage && chara) {
    // A run that is still under way would go on moving the node after it was put back, so its
    // tween is killed before the position is set.
    Tweens::Kill(chara->node());
    if (chara->stagePosition) chara->node().SetPosition(chara->stagePosition->position());
    if (chara->lookAtTarget) FaceTo(chara->lookAtTarget->position());
  }
  if (baseSkillCost) ::Destroy(baseSkillCost);
  if (chara) chara->UpdateTk2dUiPosition();
  CallRunnerSwitch();
  RemoveSelf();
}

void CharactorState_Skill::Update() {
  CharactorState::Update();
  if (!casting_ || over_) return;
  castTime_ += Time::deltaTime();
  // The cast ends on the first frame that takes the sum past 8 seconds; exactly 8 still waits.
  if (castTime_ <= kNoOverTimeout) return;
  Log::w("the cast of " + std::to_string(chara ? chara->roleId : 0) + " raised no end; it ends now");
  // The subclasses subscribe handlers of their own, so the listener is cleared as a whole instead
  // of one method at a time. Finish gets true because a close-combat caster may be away from its
  // place.
  if (auto* l = Listener()) l->ClearAllEvent();
  Finish(true);
}

// ---- close combat

void CharactorState_Skill_CloseCombat::Start() { RunAnim(); }

void CharactorState_Skill_CloseCombat::RunAnim() {
  if (casting_ || over_) return;
  casting_ = true;
  Runner* lr = LineRunner();
  // An intervening combatant joins the list ahead of the first target, so both react to the
  // intermediate hits.
  if (lr && lr->isIntervene && lr->srIntervene.intervene) defents.push_back(lr->srIntervene.intervene);
  ShowSkillTips();
  Vec3 point = Vec3::Zero();
  if (baseSkillCost && !baseSkillCost->defens.empty() && baseSkillCost->defens[0]) {
    Charactor& first = *baseSkillCost->defens[0];
    defents.emplace_back(&first);
    hrutFxGo = baseSkillCost->hitGo;
    // The run ends at the target's attack position or, without one, at the target itself. With no
    // target at all it goes to the world origin.
    point = first.attackPosition ? first.attackPosition->position() : first.Position();
    // A caster with the greater AttackDis applies its own offset in the target's space. With a
    // local offset of (0, 0, 3) and an unrotated, unscaled target at (5, 0, 0), the run ends at
    // (5, 0, 3).
    if (chara->attackPosition && chara->AttackDis() > first.AttackDis())
      point = first.node().TransformPoint(chara->attackPosition->localPosition());
  }
  Tweens::MoveTo(node(), point, moveTime)
      .SetEase(Ease::Linear)
      .OnComplete({this, &CharactorState_Skill_CloseCombat::OnMoveOver});
  CrossState(AnimState::f_Run, 1, 1);
  if (runner)
    if (Component* live = runner->Live()) live->StartRoutine(DieCloseup(moveTime * 0.5f));
  DimScene(true);
}

void CharactorState_Skill_CloseCombat::OnMoveOver() {
  // The tween can complete after the state has ended, for instance by the timeout, and must not
  // start a cast then.
  if (!IsAlive() || over_) return;
  if (auto* l = Listener()) {
    l->onBegin.Add({this, &CharactorState_Skill_CloseCombat::OnCloseSkillBefore});
    // The call is virtual: the side-wide state shares this arrival and swaps in its own release
    // and hit handlers. They are subscribed before the skill animation starts, so that its early
    // events find them.
    ArmCast(*l);
  } else {
    Log::w("the caster " + std::to_string(chara ? chara->roleId : 0) + " has no model to cast with");
    // The run has already taken the caster away from its place, so this exit has to put it back.
    Finish(true);
    return;
  }
  CrossState(AnimState::f_Skill, 1, 1);
  if (baseSkillCost) baseSkillCost->SkillBefore();
}

void CharactorState_Skill_CloseCombat::ArmCast(CharactorEventListener& l) {
  l.onSkillDispatch.Add({this, &CharactorState_Skill_CloseCombat::OnCloseSkill});
  l.onHit.Add({this, &CharactorState_Skill_CloseCombat::CloseHit});
}

void CharactorState_Skill_CloseCombat::OnCloseSkillBefore() {
  if (auto* l = Listener()) l->onBegin.Remove({this, &CharactorState_Skill_CloseCombat::OnCloseSkillBefore});
  if (baseSkillCost) baseSkillCost->SkillBefore();
}

void CharactorState_Skill_CloseCombat::OnCloseSkill() {
  // Subscribed at the release, so the end of an animation before it cannot finish the cast.
  if (auto* l = Listener()) l->onOver.Add({this, &CharactorState_Skill_CloseCombat::CloseOver});
  if (!baseSkillCost) return;
  baseSkillCost->SkillBallistic();
  if (baseSkillCost && baseSkillCost->hitGo && !baseSkillCost->defens.empty() && baseSkillCost->defens[0]) {
    Charactor& first = *baseSkillCost->defens[0];
    // The effect is made a child of the target's node and so moves along with it.
    if (Node* fx = BattleFx::SpawnTemplate(baseSkillCost->hitGo.get(), baseSkillCost->HangFx(first)))
      fx->SetParent(&first.node(), true);
  }
}

void CharactorState_Skill_CloseCombat::IntermediateHurt() {
  Runner* lr = LineRunner();
  for (auto& d : defents) {
    // A combatant can be gone while its entry is still in the list.
    if (!d) continue;
    if (d->animator) d->animator->Play(AnimStateName(AnimState::f_HurtAir), 0);
    if (lr) lr->ShowText(AttackNumber());
    AddHrutFx(*d);
  }
}

void CharactorState_Skill_CloseCombat::CloseHit() {
  ++closeHitNum;
  // With attackNumber 3, hits 1 and 2 play the intermediate reaction and hit 3 goes on to HitOver.
  // With 0 or 1 the first hit is already the closing one.
  if (closeHitNum < AttackNumber()) {
    IntermediateHurt();
    return;
  }
  if (auto* rs = dynamic_cast<Runner_Skill*>(runner.get())) {
    rs->ShowText(AttackNumber());
    rs->HitOver();
    rs->ShakeCamera();
  }
}

void CharactorState_Skill_CloseCombat::AddHrutFx(Charactor& item) {
  if (hrutFxGo && baseSkillCost) BattleFx::SpawnTemplate(hrutFxGo.get(), baseSkillCost->HangFx(item));
}

void CharactorState_Skill_CloseCombat::CloseOver() {
  if (over_) return;
  if (auto* l = Listener()) {
    l->onSkillDispatch.Remove({this, &CharactorState_Skill_CloseCombat::OnCloseSkill});
    l->onOver.Remove({this, &CharactorState_Skill_CloseCombat::CloseOver});
    l->onHit.Remove({this, &CharactorState_Skill_CloseCombat::CloseHit});
  }
  // There is no run back: Finish sets the caster on its stage position at once.
  Finish(true);
}

// ---- close combat against a side

void CharactorState_Skill_CloseCombatMore::RunAnim() {
  if (casting_ || over_) return;
  casting_ = true;
  Runner* lr = LineRunner();
  // This method puts only an intervening combatant into the list. The line's own targets are not
  // added, unlike the first target in the single-target run.
  if (lr && lr->isIntervene && lr->srIntervene.intervene) defents.push_back(lr->srIntervene.intervene);
  ShowSkillTips();
  if (baseSkillCost) hrutFxGo = baseSkillCost->hitGo;
  ScenePosField* pos = ScenePosField::Ins();
  // The point lies on the side opposite the caster: a left caster runs to the right side's close
  // position. Without the scene's position field the run goes to the world origin.
  Node* spot = pos ? (chara->isLeft ? pos->rightSkillClosePos.get() : pos->leftSkillClosePos.get()) : nullptr;
  const Vec3 point = spot ? spot->position() : Vec3::Zero();
  Tweens::MoveTo(node(), point, moveTime)
      .SetEase(Ease::Linear)
      .OnComplete(
          {static_cast<CharactorState_Skill_CloseCombat*>(this), &CharactorState_Skill_CloseCombat::OnMoveOver});
  CrossState(AnimState::f_Run, 1, 1);
  if (runner)
    if (Component* live = runner->Live()) live->StartRoutine(DieCloseup(moveTime * 0.5f));
  // MoreOver takes this mask away again.
  ShowCameraSceneMask(true);
}

void CharactorState_Skill_CloseCombatMore::ArmCast(CharactorEventListener& l) {
  l.onSkillDispatch.Add({this, &CharactorState_Skill_CloseCombatMore::OnMoreSkill});
  l.onHit.Add({this, &CharactorState_Skill_CloseCombatMore::MoreHit});
}

void CharactorState_Skill_CloseCombatMore::OnMoreSkill() {
  if (auto* l = Listener()) l->onOver.Add({this, &CharactorState_Skill_CloseCombatMore::MoreOver});
  if (baseSkillCost) baseSkillCost->SkillBallistic();
  if (!hrutFxGo || !chara) return;
  ScenePosField* pos = ScenePosField::Ins();
  Node* spot = pos ? (chara->isLeft ? pos->rightSkillPos.get() : pos->leftSkillPos.get()) : nullptr;
  // One effect stands at the skill position of the other side, in place of one on each target.
  if (spot) BattleFx::SpawnTemplate(hrutFxGo.get(), spot->position());
}

void CharactorState_Skill_CloseCombatMore::MoreHit() {
  ++closeHitNum;
  auto* rs = dynamic_cast<Runner_Skill*>(runner.get());
  if (rs) {
    rs->ShakeCamera();
    rs->ShowText(AttackNumber());
  }
  // OnHit goes out on each hit, the last included, whereas HitOver below waits for the last. With
  // attackNumber 2, hit 1 calls OnHit and plays the reaction, and hit 2 calls OnHit and then
  // HitOver.
  if (rs) rs->OnHit();
  if (closeHitNum < AttackNumber()) {
    Runner* lr = LineRunner();
    for (auto& d : defents) {
      if (!d) continue;
      if (d->animator) d->animator->Play(AnimStateName(AnimState::f_HurtAir), 0);
      if (lr) lr->ShowText(AttackNumber());
    }
  } else if (rs) {
    rs->HitOver();
  }
}

void CharactorState_Skill_CloseCombatMore::MoreOver() {
  if (over_) return;
  ShowCameraSceneMask(false);
  if (auto* l = Listener()) {
    l->onSkillDispatch.Remove({this, &CharactorState_Skill_CloseCombatMore::OnMoreSkill});
    l->onOver.Remove({this, &CharactorState_Skill_CloseCombatMore::MoreOver});
    l->onHit.Remove({this, &CharactorState_Skill_CloseCombatMore::MoreHit});
  }
  Finish(true);
}

// ---- transformation

void CharactorState_Shift::Start() {
  GuideLink& guide = GuideLink::Current();
  BattleStage& stage = BattleStage::Current();
  if (guide.IsStep(kShiftGuideBig, kShiftGuideSmall)) {
    // Set before either way into RunAnim, which reads it to leave out the close-up.
    isNewbie = true;
    // An overlay that did not open can take no tap: the transformation goes on at once.
    if (!guide.Open()) {
      RunAnim();
      return;
    }
    if (stage.HasBattleView()) stage.GuiderShift();
    guide.SetOnClick({this, &CharactorState_Shift::GuidedShift});
  } else if (guide.IsStep(kShiftDialogueBig, kShiftDialogueSmall)) {
    stage.OpenBattleDialogue({this, &CharactorState_Shift::DialogueOver});
  } else {
    RunAnim();
  }
}

void CharactorState_Shift::GuidedShift() {
  BattleStage& stage = BattleStage::Current();
  // Clears what GuiderShift put up in Start, before the guide moves on and the animation begins.
  if (stage.HasBattleView()) stage.ClearGuidreGOs();
  GuideLink::Current().ExecuteNext();
  RunAnim();
}

void CharactorState_Shift::DialogueOver() {
  if (runner) runner->MarkLiveOver();
  RunAnim();
}

void CharactorState_Shift::RunAnim() {
  if (running_ || over_ || !chara) return;
  running_ = true;
  if (!anim) anim = chara->animator;
  if (anim) anim->Play(AnimStateName(AnimState::f_Shift01), 0);
  auto* l = Listener();
  if (l) l->onBegin.Add({this, &CharactorState_Shift::Begin});
  // Unlike a skill cast, a transformation without a model does not end here; the timer in Update
  // ends it after 8 seconds.
  if (!l || !anim) Log::w("the combatant " + std::to_string(chara->roleId) + " has no model to transform with");
  // IsShift() tells the form the combatant has now, while the field isShift is the form asked for.
  // A combatant that is already changed gets the mask but no banner and no close-up.
  if (chara->IsShift()) {
    ShowCameraSceneMask(true);
    return;
  }
  BattleTexts::ShiftBanner(ModelOf(*chara), true);
  // The right side and a guided transformation stop after the banner, with neither close-up nor
  // mask.
  if (!chara->isLeft || isNewbie) return;
  closeup = std::make_shared<CloseupL3>(*chara);
  if (Global::ShowSkillCloseup()) {
    int& p = BaseSkillCost::closeCameraProbability;
    if (BaseSkillCost::DrawBelow(p) != 0) {
      // The chance is static and so carries over from one transformation to the next. Each draw
      // other than 0 lowers it by one with a ceiling of 1: 5 becomes 1, and 1 becomes 0. A draw of
      // 0 plays the close-up and resets it to kShiftCloseupChance.
      p = std::min(p - 1, 1);
    } else {
      closeup->Closeup1();
      SetShowHideRole(false);
      p = kShiftCloseupChance;
    }
  }
  ShowCameraSceneMask(true);
}

void CharactorState_Shift::Begin() {
  auto* l = Listener();
  if (l) {
    l->onBegin.Remove({this, &CharactorState_Shift::Begin});
    // The first over event belongs to the first part and leads to the model swap; only the one
    // after the second part ends the state.
    l->onOver.Add({this, &CharactorState_Shift::Shifting});
  }
  std::string fx;
  // Read before the swap, so this still tells the old form: a combatant changing back gets the
  // common effect and no voice line.
  if (chara->IsShift()) {
    fx = "skill_c_2";
  } else {
    fx = "shift_" + std::to_string(ModelOf(*chara));
    GameTool::PlayVoiceSoundOneShot(ModelOf(*chara), 1, 3);
  }
  if (Node* made = BattleFx::Spawn(fx, chara->Position())) {
    made->SetParent(&chara->node(), false);
    made->SetLocalPosition(Vec3::Zero());
    made->SetLocalRotation(Quat());
  }
  if (auto* shift = dynamic_cast<Runner_Shift*>(runner.get())) shift->OnHitEnemy();
  if (chara->readyShiftGo) {
    ::Destroy(chara->readyShiftGo);
    chara->readyShiftGo = Ref<Node>();
  }
}

void CharactorState_Shift::Shifting() {
  if (auto* l = Listener()) l->onOver.Remove({this, &CharactorState_Shift::Shifting});
  // Without a second model the swap logs and keeps the model shown; the second part plays on it.
  chara->ChangeModel(isShift);
  BattleSound::Play(isShift ? "battleCommon/Shift" : "battleCommon/ShiftBack");
  // Read again after the swap, so that the second part plays on the animator the combatant has
  // now. The end is likewise awaited on the combatant's present listener, where Over also removes
  // it.
  anim = chara->animator;
  if (anim) anim->Play(AnimStateName(AnimState::f_Shift02), 0);
  if (chara->eventListener) chara->eventListener->onOver.Add({this, &CharactorState_Shift::Over});
}

void CharactorState_Shift::Over() {
  if (over_) return;
  over_ = true;
  ShowCameraSceneMask(false);
  // The layers, mask and camera are restored whether or not a close-up ran, because the timeout
  // can lead here from any stage.
  SetShowHideRole(true);
  if (CloseCamera* cc = CloseCamera::Scene()) cc->UnPlay();
  if (chara && chara->eventListener) chara->eventListener->onOver.Remove({this, &CharactorState_Shift::Over});
  if (chara) chara->UpdateTk2dUiPosition();
  CallRunnerSwitch();
  RemoveSelf();
}

void CharactorState_Shift::Update() {
  CharactorState::Update();
  if (!running_ || over_) return;
  runTime_ += Time::deltaTime();
  if (runTime_ <= kNoOverTimeout) return;
  Log::w("the transformation of " + std::to_string(chara ? chara->roleId : 0) + " raised no end; it ends now");
  // The timeout can strike before or after the model swap, so both the combatant's listener and
  // the state's own are cleared.
  if (chara && chara->eventListener) chara->eventListener->ClearAllEvent();
  if (auto* l = Listener()) l->ClearAllEvent();
  Over();
}

void CharactorState_Shift::SetShowHideRole(bool show) {
  if (!chara || !runner) return;
  auto* live = dynamic_cast<Live*>(runner->Live());
  // The left team has index 0 and the right team 1. Without a live or a team the layers stay as
  // they are.
  Team* own = live ? live->TeamAt(chara->isLeft ? 0 : 1) : nullptr;
  if (!own) return;
  for (auto& c : own->charactors)
    if (c && c.get() != chara.get())
      BattleLayers::SetLayer(c->node(), show ? BattleLayers::kDefault : BattleLayers::kFx);
}
