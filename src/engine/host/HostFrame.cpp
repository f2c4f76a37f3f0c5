#include "engine/host/Audio.h"
#include "engine/host/HostLoop.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace HostLoop {

int Attach(World& world) {
  return world.AddHook(
      Phase::Network,
      [] {
        Pump();
        Audio::Update(Time::unscaledDeltaTime());
      },
      "host");
}

}  // namespace HostLoop
