// A test double of the actor states: each step reaches its hit on the next frame and reports on the frame after,
// without models or animations, so that the choreographers' order of hits and reports can be followed frame by frame.
#pragma once
#include "battle/engine/ActorStates.h"

class InstantStates : public ActorStates {
 public:
  CharactorState& Attack(Charactor& attacker, Runner& runner, const AttackArgs& args) override;
  CharactorState& MoveTo(Charactor& c, Vec3 target, Runner* runner) override;
  CharactorState& MoveBack(Charactor& c, Runner* runner) override;
  CharactorState& Protect(Charactor& c, AnimState anim, Ptr<AttackerSnap> aks, Runner* runner, bool shake) override;
  CharactorState& Die(Charactor& c, Runner* runner, bool showDieFx) override;
  CharactorState& Idle(Charactor& c) override;
  CharactorState& OrdinaryTreat(Charactor& healer, Charactor* target, Ptr<AttackConst> ac, Runner& runner) override;
  CharactorState& SkillCast(SkillCastKind kind, Charactor& caster, BaseSkillCost* player, Runner& runner) override;
  CharactorState& Shift(Charactor& c, bool isShift, Runner& runner) override;
  bool IsDie(const CharactorState& s) const override;
};
