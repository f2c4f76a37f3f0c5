/*
 * Plays every actor state as one small component, so that a step takes frames rather than
 * animation time. Each InstantStates call attaches a StandInState through Make and hands it the
 * runner and whatever the step needs. Its Play routine then waits a frame, lets Hit drive the
 * runner that choreographs the step, waits again and lets End report and remove the state. The
 * fields are filled in after the component is attached, so they count only if Start runs later
 * than the attaching call.
 */
#include "InstantStates.h"

#include <algorithm>

#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/engine/runners/Runner.h"
#include "battle/engine/runners/Runner_Attack.h"
#include "battle/engine/runners/Runner_Shift.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "model/BattleRecords.h"
#include "model/SkillRecords.h"

namespace {

enum class StandInKind { Attack, MoveTo, MoveBack, Protect, Die, Idle, Treat, Skill, Shift };

// One step of the stand-in: it reaches its hit on the next frame and reports on the frame after.
class StandInState : public CharactorState {
 public:
  StandInKind kind = StandInKind::Idle;
  Vec3 target;
  Ptr<AttackerSnap> aks;
  SkillCastKind cast = SkillCastKind::Plain;

 protected:
  void Start() override { StartRoutine(Play(this)); }

 private:
  static Routine Play(StandInState* self);
  void Hit();
  void End();
};

void StandInState::Hit() {
  // A missing runner, or one of another type than the branch expects, casts to null and the hit is
  // then skipped.
  Runner* r = dynamic_cast<Runner*>(runner.get());
  switch (kind) {
    case StandInKind::Attack:
      if (auto* a = dynamic_cast<Runner_Attack*>(r)) a->OnHitWith(ae);
      break;
    case StandInKind::Treat:
      if (auto* t = dynamic_cast<Runner_OrdinaryTreat*>(r)) t->PlayHit();
      break;
    case StandInKind::Skill:
      if (auto* s = dynamic_cast<Runner_Skill*>(r)) {
        // A cast without a skill row, or with an attackNumber below 1, still hits once; an
        // attackNumber of 3 gives three ShowText(3) and OnHit pairs within one frame.
        const int hits = s->sc ? std::max(s->sc->attackNumber, 1) : 1;
        for (int i = 0; i < hits; ++i) {
          s->ShowText(hits);
          s->OnHit();
        }
        // Both close combat casts also need HitOver, once and after the last hit.
        if (cast == SkillCastKind::CloseCombat || cast == SkillCastKind::CloseCombatMore) s->HitOver();
      }
      break;
    case StandInKind::Shift:
      if (auto* sh = dynamic_cast<Runner_Shift*>(r)) sh->OnHitEnemy();
      break;
    case StandInKind::MoveTo:
      // The walk is a jump to the target, made before the runner hears that the actor is ready.
      if (chara) chara->node().SetPosition(target);
      if (r) r->InvokeReadyInterveneOver();
      break;
    case StandInKind::MoveBack:
      if (chara && chara->stagePosition) chara->node().SetPosition(chara->stagePosition->position());
      break;
    default:
      break;
  }
}

void StandInState::End() {
  if (kind == StandInKind::Protect && aks && !aks->isAlive && chara) {
    // A struck combatant that the record shows dead falls instead of reporting the reaction.
    Ref<RunnerLink> r = runner;
    // Runner and actor are copied to locals because the members go with this state; the death
    // state then takes over the runner.
    Charactor& c = *chara;
    ::DestroyImmediate(this);
    ActorStates::Get().Die(c, dynamic_cast<Runner*>(r.get()), true);
    return;
  }
  CallRunnerSwitch();
  // A death state stays attached after its report, which lets IsDie still recognise it.
  if (kind != StandInKind::Die && kind != StandInKind::Idle) ::Destroy(this);
}

Routine StandInState::Play(StandInState* self) {
  // Idle neither hits nor reports; it stays until something else removes it.
  if (self->kind == StandInKind::Idle) co_return;
  co_await NextFrame();
  self->Hit();
  // A transformation lasts past its delayed hits, as the real one does.
  if (self->kind == StandInKind::Shift) co_await Seconds(Runner_Shift::kHitDelay + 0.1f);
  co_await NextFrame();
  self->End();
}

StandInState& Make(Charactor& c, StandInKind kind, Runner* runner) {
  auto& s = CharactorState::Attach<StandInState>(c.node());
  s.kind = kind;
  s.runner = runner;
  return s;
}

}  // namespace

CharactorState& InstantStates::Attack(Charactor& attacker, Runner& runner, const AttackArgs& args) {
  auto& s = Make(attacker, StandInKind::Attack, &runner);
  s.ae = args.ae;
  return s;
}

CharactorState& InstantStates::MoveTo(Charactor& c, Vec3 target, Runner* runner) {
  auto& s = Make(c, StandInKind::MoveTo, runner);
  s.target = target;
  return s;
}

CharactorState& InstantStates::MoveBack(Charactor& c, Runner* runner) { return Make(c, StandInKind::MoveBack, runner); }

CharactorState& InstantStates::Protect(Charactor& c, AnimState, Ptr<AttackerSnap> aks, Runner* runner, bool) {
  auto& s = Make(c, StandInKind::Protect, runner);
  s.aks = std::move(aks);
  return s;
}

CharactorState& InstantStates::Die(Charactor& c, Runner* runner, bool) { return Make(c, StandInKind::Die, runner); }

CharactorState& InstantStates::Idle(Charactor& c) { return Make(c, StandInKind::Idle, nullptr); }

CharactorState& InstantStates::OrdinaryTreat(Charactor& healer, Charactor*, Ptr<AttackConst>, Runner& runner) {
  return Make(healer, StandInKind::Treat, &runner);
}

CharactorState& InstantStates::SkillCast(SkillCastKind kind, Charactor& caster, BaseSkillCost*, Runner& runner) {
  auto& s = Make(caster, StandInKind::Skill, &runner);
  s.cast = kind;
  return s;
}

CharactorState& InstantStates::Shift(Charactor& c, bool, Runner& runner) {
  return Make(c, StandInKind::Shift, &runner);
}

// A state of any other class casts to null and counts as not dead.
bool InstantStates::IsDie(const CharactorState& s) const {
  auto* st = dynamic_cast<const StandInState*>(&s);
  return st && st->kind == StandInKind::Die;
}
