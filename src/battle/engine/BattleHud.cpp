#include "battle/engine/BattleHud.h"

#include "battle/engine/Live.h"
#include "core/AudioPlay.h"
#include "engine/scene/Clock.h"

void BattleHud::ReSetSpeed(float speed) {
  currSpeed = speed;
  Time::SetTimeScale(speed);
  if (speed == 1) AudioPlay::GetInstance().ChangeAudioSpeed(1);
}

void BattleHud::OpenSummon(Live& live, std::function<void(int32_t)> action) {
  live.isConnectionBack = true;
  if (action) action(0);
}

std::shared_ptr<BattleHud> BattleScreens::OpenHud(Live& live) {
  hud = slots.openHud ? slots.openHud(live) : std::make_shared<BattleHud>();
  return hud;
}
