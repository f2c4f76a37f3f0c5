// Runner_Attack plays a normal-attack line: the attacker strikes its first defender (running in, shooting or
// linking by its attack definition), the defender reacts, and the attacker returns. Runner_OrdinaryTreat plays an
// ordinary heal: the healer's heal state, the target's reaction and the heal effect.
#pragma once
#include <vector>

#include "battle/engine/runners/Runner.h"

class AttackConst;
class AttackEffect;
class CharactorState_Attack;

struct SubRunner_Attacker : SubRunner {
  Ref<CharactorState> chssa;
  Ref<CharactorState> chsmb;
};

struct SubRunner_Protector : SubRunner {
  Ref<CharactorState> chsp;
};

class Runner_Attack : public Runner {
 public:
  SubRunner_Attacker srsa;
  SubRunner_Protector srsp;
  Ref<Charactor> attacker;
  std::vector<Ref<Charactor>> defencers;
  bool isDefncerBack = false;
  bool isAttackerBack = false;

  void LockSwitch(Charactor* ch, CharactorState* chState) override;
  void PlayAttacker();
  void OnAttckerHit(Charactor& ch, CharactorState_Attack& chState) override;
  // The hit, carrying the attack effect that decides the reaction.
  void OnHitWith(const Ptr<AttackEffect>& ae);
  void UpdateCharaState();

 protected:
  void Start() override;

 private:
  void EndIfAllBack();
  bool hitSeen_ = false;
  bool melee_ = false;
};

class Runner_OrdinaryTreat : public Runner {
 public:
  Ref<Charactor> attacker;
  Ref<Charactor> defencers;
  Ref<CharactorState> chss;
  Ptr<AttackConst> ac;

  void LockSwitch(Charactor* ch, CharactorState* chState) override;
  void PlayHit() override;

 protected:
  void Start() override;
};

// The attack definition of a combatant's model in its current form, or none.
Ptr<AttackConst> AttackDefinitionOf(const Charactor& c);
