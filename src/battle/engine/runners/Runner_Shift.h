// Runner_Shift plays a transformation line (skill 900 to the transformed model, 901 back): the transformation
// state, and 1.5 s after its begin event the hits of the line's magic effects. The line ends when the state has
// reported and the hits have landed.
#pragma once
#include <string>
#include <vector>

#include "battle/engine/runners/Runner.h"
#include "engine/base/Math.h"

class AttackEffect;

class Runner_Shift : public Runner {
 public:
  // The hits land this long (game time) after the transformation's begin event.
  static constexpr float kHitDelay = 1.5f;
  Ref<Charactor> shiftChara;
  bool hitsPending = false;
  bool stateOver = false;

  void LockSwitch(Charactor* ch, CharactorState* chState) override;
  void OnHitEnemy();
  void HitsLanded();
  static Vec3 HangFx(Charactor& chara, int32_t hangPos);
  static void PlayHitSound(const std::string& effectSoundName);
  static void LandHits(::Live& driver, const Ptr<BattleLine>& line, const std::vector<Ptr<AttackEffect>>& hits,
                       const std::string& fx, int32_t hang, const std::string& sound);

 protected:
  void Start() override;
};
