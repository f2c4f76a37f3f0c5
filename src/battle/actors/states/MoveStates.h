// The states that move combatants between places and bring them onto the stage: running to a point (a protector
// stepping in, a revived combatant walking back), returning after a melee strike, a team's run to its places,
// standing idle, and the three entries (the usual one, the arena's run-in and a summoned pet's).
#pragma once
#include "battle/actors/CharactorState.h"
#include "engine/scene/Callback.h"

class CharactorState_MoveTo : public CharactorState {
 public:
  static constexpr float kRunTime = 0.3f;
  Vec3 toPos;
  void OnMoveOver();
  void Over();

 protected:
  void Start() override;
};

class CharactorState_MoveBack : public CharactorState {
 public:
  void OnMoveBackOver();

 protected:
  void Start() override;
};

class CharactorState_Run : public CharactorState {
 public:
  float runTime = 1.5f;
  Callback<Charactor*> Over;
  void OnOver();

 protected:
  void Start() override;
};

class CharactorState_Idle : public CharactorState {
 public:
  static constexpr float kLife = 1;

 protected:
  void Start() override;
};

class CharactorState_GoInStage : public CharactorState {
 public:
  static constexpr float kShowDelay = 0.3f;
  Callback<Charactor*> Over;
  void OnMoveInStage();

 protected:
  void Start() override;
  // Faces the opposite side's marker of the same index and keeps it as the idle look-at point.
  void LookAtRival();

 private:
  void ShowChara();
};

class CharactorState_GoInStageOfPVP : public CharactorState_GoInStage {
 public:
  static constexpr float kRunIn = 2;
  static constexpr float kRunTime = 1.5f;

 protected:
  void Start() override;
};

class CharactorState_GoInStageOfSummon : public CharactorState {
 public:
  static constexpr float kShowDelay = 0.3f;

 protected:
  void Start() override;

 private:
  void ShowChara();
};
