// What happens to a combatant that is struck, that dies, or that heals: the hurt reaction (hurt, knock-down and
// getting up, dodge, or the switch to death when the hit killed it), the death with its effect, voice and boss
// close-up, and the healer's side of a normal heal.
#pragma once
#include "battle/actors/CharactorState.h"
#include "engine/base/Ptr.h"

class AttackConst;
class AttackerSnap;

class CharactorState_Protect : public CharactorState {
 public:
  static constexpr Vec3 kDodgePunch{0, 0, -0.365f};
  static constexpr float kDodgeTime = 0.5f;

  AnimState protectState = AnimState::f_HurtNormal;
  Ptr<AttackerSnap> aks;
  Ref<RunnerLink> relatedRunner;
  bool isShakeCamera = false;

  void Begin();
  void OnOver();

 protected:
  void Start() override;

 private:
  void StartDodge();
};

class CharactorState_Die : public CharactorState {
 public:
  static constexpr float kFade = 0.2f;
  static constexpr float kBossDeathTimeScale = 0.1f;

  bool showDieFx = true;

  void ShowDieFx();
  void Over();
  void UpdateTopHpBar();

 protected:
  void Start() override;
};

class CharactorState_OrdinaryTreat : public CharactorState {
 public:
  static constexpr float kTurnTo = 0.2f;
  static constexpr float kTurnBack = 0.1f;

  Ref<Charactor> target;
  Ptr<AttackConst> ac;

  void RunAnim();
  void Hit();
  void Over();

 protected:
  void Start() override;

 private:
  // The heal lands: the choreographer's heal step and the sound.
  void Heal();
  void TurnedBack();
};
