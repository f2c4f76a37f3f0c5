/*
 * Builds the states that carry out a battle step. Each factory attaches a state to a combatant and
 * then fills in what that step needs, such as its target, runner and record data. The fields are
 * set after Attach has returned, so a state cannot count on them while it is being attached.
 * RegisterBattleActors makes this set the installed one.
 */
#include "battle/actors/BattleActorStates.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/RegisterActors.h"
#include "battle/actors/states/AttackStates.h"
#include "battle/actors/states/HurtStates.h"
#include "battle/actors/states/MoveStates.h"
#include "battle/engine/runners/Runner_Attack.h"
#include "model/BattleRecords.h"
#include "model/SkillRecords.h"

namespace {
// Both ranged kinds share the ballistic state; Attack tells them apart later. Melee, and a value
// outside the enum, falls through to the plain strike.
CharactorState_Attack& AttachStrike(Charactor& attacker, AttackKind kind) {
  switch (kind) {
    case AttackKind::Ranged:
    case AttackKind::RangedCustomHits:
      return CharactorState::Attach<CharactorState_AttackBillistic>(attacker);
    case AttackKind::NoBallistic:
      return CharactorState::Attach<CharactorState_AttackNoBillistic>(attacker);
    case AttackKind::Link:
      return CharactorState::Attach<CharactorState_AttackLink>(attacker);
    case AttackKind::Melee:
      break;
  }
  return CharactorState::Attach<CharactorState_Attack>(attacker);
}
}  // namespace

CharactorState& BattleActorStates::Attack(Charactor& attacker, Runner& runner, const AttackArgs& args) {
  CharactorState_Attack& st = AttachStrike(attacker, args.kind);
  st.target = args.target;
  st.attackState = AnimState::f_Hit;
  st.ae = args.ae;
  st.runner = &runner;
  st.ac = args.ac;
  // A negative time keeps the state's own moveTime, while 0 is taken as given.
  if (args.moveTime >= 0) st.moveTime = args.moveTime;
  if (args.kind == AttackKind::RangedCustomHits) {
    // AttachStrike returned the ballistic state for this kind, which makes the static_cast below
    // valid. A runner that is not a Runner_Attack has no defender list to give, so the state gets
    // an empty one.
    auto* a = dynamic_cast<Runner_Attack*>(&runner);
    static_cast<CharactorState_AttackBillistic&>(st).UseCustomHit(runner.battleLine,
                                                                  a ? a->defencers : std::vector<Ref<Charactor>>{});
  }
  return st;
}

CharactorState& BattleActorStates::MoveTo(Charactor& c, Vec3 target, Runner* runner) {
  auto& st = CharactorState::Attach<CharactorState_MoveTo>(c);
  st.toPos = target;
  st.runner = runner;
  return st;
}

CharactorState& BattleActorStates::MoveBack(Charactor& c, Runner* runner) {
  auto& st = CharactorState::Attach<CharactorState_MoveBack>(c);
  st.runner = runner;
  return st;
}

CharactorState& BattleActorStates::Protect(Charactor& c, AnimState anim, Ptr<AttackerSnap> aks, Runner* runner,
                                           bool shake) {
  auto& st = CharactorState::Attach<CharactorState_Protect>(c);
  st.protectState = anim;
  st.aks = std::move(aks);
  st.runner = runner;
  st.isShakeCamera = shake;
  return st;
}

CharactorState& BattleActorStates::Die(Charactor& c, Runner* runner, bool showDieFx) {
  auto& st = CharactorState::Attach<CharactorState_Die>(c);
  st.runner = runner;
  st.showDieFx = showDieFx;
  return st;
}

CharactorState& BattleActorStates::Idle(Charactor& c) { return CharactorState::Attach<CharactorState_Idle>(c); }

CharactorState& BattleActorStates::OrdinaryTreat(Charactor& healer, Charactor* target, Ptr<AttackConst> ac,
                                                 Runner& runner) {
  auto& st = CharactorState::Attach<CharactorState_OrdinaryTreat>(healer);
  st.target = target;
  st.ac = std::move(ac);
  st.runner = &runner;
  return st;
}

// The base class is asked as well, so that a death state it knows of still counts beside the one
// attached here.
bool BattleActorStates::IsDie(const CharactorState& s) const {
  return dynamic_cast<const CharactorState_Die*>(&s) || ActorStates::IsDie(s);
}

void RegisterBattleActors() { ActorStates::installed = std::make_shared<BattleActorStates>(); }
