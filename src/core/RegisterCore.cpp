#include "core/RegisterCore.h"

#include "core/AudioPlay.h"
#include "core/GameInstance.h"
#include "core/SystemConfig.h"
#include "engine/scene/Template.h"

void RegisterCore() {
  Templates::RegisterComponent<SystemConfig>("SystemConfig");
  Templates::RegisterComponent<AudioPlay>("AudioPlay");
  Templates::RegisterComponent<Singleton>("Singleton");
  Templates::RegisterComponent<GameInstance>("GameInstance");
}
