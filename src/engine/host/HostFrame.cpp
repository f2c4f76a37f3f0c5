/*
 * Switches the data folder under the settings and secrets, and hooks the host's per-frame work
 * into a world's network phase.
 */
#include "engine/host/Audio.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Movie.h"
#include "engine/host/Paths.h"
#include "engine/host/Secrets.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace HostLoop {

void UseDataFolder(std::string folder) {
  // Saving and flushing come before the path changes, and reloading after it, so each side uses
  // its own folder.
  Settings::Save();
  Secrets::Flush();
  Paths::SetDataFolder(std::move(folder));
  Settings::Reload();
  Secrets::Reload();
  Secrets::Start();
}

int Attach(World& world) {
  Secrets::Start();
  return world.AddHook(
      Phase::Network,
      [] {
        Pump();
        Audio::Update(Time::unscaledDeltaTime());
        Movie::Update(Time::unscaledDeltaTime());
      },
      "host");
}

}  // namespace HostLoop
