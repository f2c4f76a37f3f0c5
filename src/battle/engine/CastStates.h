// The cast and transformation steps the choreographers use until the skill cast states are installed: a cast lands
// every hit of its skill at once on the next frame (texts per hit, then the reactions) and reports on the frame
// after; a transformation swaps the model and reports once its delayed hits have landed.
#pragma once
#include "battle/actors/CharactorState.h"

class CastAtOnce : public CharactorState {
 public:
  bool closeCombat = false;

 protected:
  void Start() override;

 private:
  static Routine Play(Ref<CastAtOnce> self);
};

class ShiftAtOnce : public CharactorState {
 public:
  bool isShift = true;

 protected:
  void Start() override;

 private:
  static Routine Play(Ref<ShiftAtOnce> self);
};
