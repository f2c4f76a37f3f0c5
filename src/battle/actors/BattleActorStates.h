// The actor states that the choreographers attach, as the battle engine asks for them: strikes of every normal
// attack kind, moves, hurts, deaths, idles and heals. Skill casts and transformations keep the engine's own until
// their states exist.
#pragma once
#include "battle/engine/ActorStates.h"

class BattleActorStates : public ActorStates {
 public:
  CharactorState& Attack(Charactor& attacker, Runner& runner, const AttackArgs& args) override;
  CharactorState& MoveTo(Charactor& c, Vec3 target, Runner* runner) override;
  CharactorState& MoveBack(Charactor& c, Runner* runner) override;
  CharactorState& Protect(Charactor& c, AnimState anim, Ptr<AttackerSnap> aks, Runner* runner, bool shake) override;
  CharactorState& Die(Charactor& c, Runner* runner, bool showDieFx) override;
  CharactorState& Idle(Charactor& c) override;
  CharactorState& OrdinaryTreat(Charactor& healer, Charactor* target, Ptr<AttackConst> ac, Runner& runner) override;
  bool IsDie(const CharactorState& s) const override;
};
