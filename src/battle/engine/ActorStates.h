// ActorStates: how the choreographers put action states on combatants: the strike, move, hurt, death, idle, heal,
// skill cast and transformation states of the battle actors. Tests may install states of their own.
#pragma once
#include <memory>
#include <vector>

#include "battle/actors/AnimState.h"
#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Ref.h"

class AttackConst;
class BattleLine;
class AttackEffect;
class AttackerSnap;
class BaseSkillCost;
class Charactor;
class CharactorState;
class Runner;

enum class AttackKind { Melee, Ranged, RangedCustomHits, NoBallistic, Link };
enum class SkillCastKind { Plain, CloseCombat, CloseCombatMore };

class ActorStates {
 public:
  virtual ~ActorStates() = default;

  struct AttackArgs {
    AttackKind kind = AttackKind::Melee;
    Ref<Charactor> target;
    Ptr<AttackEffect> ae;
    Ptr<AttackConst> ac;
    float moveTime = -1;  // below 0: the state's own
    // For the custom hits of play type "6": the line and its defenders.
    Ptr<BattleLine> line;
    std::vector<Ref<Charactor>> defenders;
  };

  virtual CharactorState& Attack(Charactor& attacker, Runner& runner, const AttackArgs& args);
  virtual CharactorState& MoveTo(Charactor& c, Vec3 target, Runner* runner);
  virtual CharactorState& MoveBack(Charactor& c, Runner* runner);
  virtual CharactorState& Protect(Charactor& c, AnimState anim, Ptr<AttackerSnap> aks, Runner* runner, bool shake);
  virtual CharactorState& Die(Charactor& c, Runner* runner, bool showDieFx);
  virtual CharactorState& Idle(Charactor& c);
  virtual CharactorState& OrdinaryTreat(Charactor& healer, Charactor* target, Ptr<AttackConst> ac, Runner& runner);
  virtual CharactorState& SkillCast(SkillCastKind kind, Charactor& caster, BaseSkillCost* player, Runner& runner);
  virtual CharactorState& Shift(Charactor& c, bool isShift, Runner& runner);
  // Whether the state is a death state.
  virtual bool IsDie(const CharactorState& s) const;

  // The installed states, or the stand-in.
  static ActorStates& Get();
  static inline std::shared_ptr<ActorStates> installed;
};
