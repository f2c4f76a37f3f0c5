// Runner_Shift plays a transformation line (skill 900 to the transformed model, 901 back): the transformation
// state, and 1.5 s after its begin event the hits of the line's magic effects.
#pragma once
#include <string>

#include "battle/engine/runners/Runner.h"
#include "engine/base/Math.h"

class Runner_Shift : public Runner {
 public:
  // The hits land this long (game time) after the transformation's begin event.
  static constexpr float kHitDelay = 1.5f;
  Ref<Charactor> shiftChara;

  void LockSwitch(Charactor* ch, CharactorState* chState) override;
  void OnHitEnemy();
  static Vec3 HangFx(Charactor& chara, int32_t hangPos);
  static void PlayHitSound(const std::string& effectSoundName);

 protected:
  void Start() override;
};
