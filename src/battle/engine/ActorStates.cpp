/*
 * Attaches the matching state component to a combatant's node and fills in what that state needs,
 * then returns it as the common base type. Fields are set after Attach has returned, so the code
 * relies on the state's Start, which reads them, running later. From there the state acts by
 * itself and reports to the runner it was given. Callers reach these methods through Get, which
 * prefers an installed replacement.
 */
#include "battle/engine/ActorStates.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/skills/BaseSkillCost.h"
#include "battle/actors/states/AttackStates.h"
#include "battle/actors/states/HurtStates.h"
#include "battle/actors/states/MoveStates.h"
#include "battle/actors/states/SkillStates.h"
#include "battle/engine/runners/Runner.h"

ActorStates& ActorStates::Get() {
  static ActorStates actors;
  // The replacement is looked up on each call, so installing or clearing one takes effect at the
  // next Get. A reference kept from an earlier call is valid only as long as its object lives.
  return installed ? *installed : actors;
}

CharactorState& ActorStates::Attack(Charactor& attacker, Runner& runner, const AttackArgs& a) {
  // The cases give s its value and it is dereferenced after the switch, so a new kind needs a case
  // of its own.
  CharactorState_Attack* s = nullptr;
  switch (a.kind) {
    case AttackKind::Ranged:
      s = &CharactorState::Attach<CharactorState_AttackBillistic>(attacker.node());
      break;
    case AttackKind::RangedCustomHits: {
      auto& b = CharactorState::Attach<CharactorState_AttackBillistic>(attacker.node());
      // Called through the concrete type, before s narrows the view to the common attack state.
      b.UseCustomHit(a.line, a.defenders);
      s = &b;
      break;
    }
    case AttackKind::NoBallistic:
      s = &CharactorState::Attach<CharactorState_AttackNoBillistic>(attacker.node());
      break;
    case AttackKind::Link:
      s = &CharactorState::Attach<CharactorState_AttackLink>(attacker.node());
      break;
    case AttackKind::Melee:
      s = &CharactorState::Attach<CharactorState_Attack>(attacker.node());
      break;
  }
  s->attackState = AnimState::f_Hit;
  s->target = a.target;
  s->ae = a.ae;
  s->runner = &runner;
  s->ac = a.ac;
  // The default of -1 keeps the state's own time, while 0 counts as a given value and replaces it.
  if (a.moveTime >= 0) s->moveTime = a.moveTime;
  return *s;
}

CharactorState& ActorStates::MoveTo(Charactor& c, Vec3 target, Runner* runner) {
  auto& s = CharactorState::Attach<CharactorState_MoveTo>(c.node());
  s.toPos = target;
  s.runner = runner;
  return s;
}

CharactorState& ActorStates::MoveBack(Charactor& c, Runner* runner) {
  auto& s = CharactorState::Attach<CharactorState_MoveBack>(c.node());
  s.runner = runner;
  return s;
}

CharactorState& ActorStates::Protect(Charactor& c, AnimState anim, Ptr<AttackerSnap> aks, Runner* runner, bool shake) {
  auto& s = CharactorState::Attach<CharactorState_Protect>(c.node());
  s.protectState = anim;
  s.aks = std::move(aks);
  s.runner = runner;
  s.isShakeCamera = shake;
  return s;
}

CharactorState& ActorStates::Die(Charactor& c, Runner* runner, bool showDieFx) {
  auto& s = CharactorState::Attach<CharactorState_Die>(c.node());
  s.runner = runner;
  s.showDieFx = showDieFx;
  return s;
}

CharactorState& ActorStates::Idle(Charactor& c) { return CharactorState::Attach<CharactorState_Idle>(c.node()); }

CharactorState& ActorStates::OrdinaryTreat(Charactor& healer, Charactor* target, Ptr<AttackConst> ac, Runner& runner) {
  auto& s = CharactorState::Attach<CharactorState_OrdinaryTreat>(healer.node());
  s.target = target;
  s.ac = std::move(ac);
  s.runner = &runner;
  return s;
}

CharactorState& ActorStates::SkillCast(SkillCastKind kind, Charactor& caster, BaseSkillCost* player, Runner& runner) {
  CharactorState_Skill* s = nullptr;
  switch (kind) {
    case SkillCastKind::Plain:
      s = &CharactorState::Attach<CharactorState_Skill>(caster.node());
      break;
    case SkillCastKind::CloseCombat:
      s = &CharactorState::Attach<CharactorState_Skill_CloseCombat>(caster.node());
      break;
    case SkillCastKind::CloseCombatMore:
      s = &CharactorState::Attach<CharactorState_Skill_CloseCombatMore>(caster.node());
      break;
  }
  s->runner = &runner;
  // The state takes over the end of this player: its Finish destroys it.
  s->baseSkillCost = player;
  // A plain cast chooses again in RunAnim, between f_Skill and f_Buff.
  s->attackState = AnimState::f_Skill;
  return *s;
}

CharactorState& ActorStates::Shift(Charactor& c, bool isShift, Runner& runner) {
  auto& s = CharactorState::Attach<CharactorState_Shift>(c.node());
  s.isShift = isShift;
  s.runner = &runner;
  return s;
}

// The cast also accepts a state derived from the death state.
bool ActorStates::IsDie(const CharactorState& s) const { return dynamic_cast<const CharactorState_Die*>(&s); }
