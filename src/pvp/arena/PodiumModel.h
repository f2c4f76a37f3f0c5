#pragma once

#include <functional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "model/PvpRecords.h"

// A ladder player's hero as it stands on a podium: the model of the suit he wears, loaded under the podium in place
// of what stood there and shown once its idle motion is in. The screen that shows it says whether it is still there,
// keeps the loaded assets' handles for its own release, and counts the models that appeared.
struct PodiumModel {
  std::function<bool()> alive;
  std::function<void(const AssetHandle&)> keep;
  std::function<void()> shown;
  std::string what;  // the screen, for the log line of a missing model

  static std::string NameOf(const ArenaTopInfo& ati);
  static Routine Load(PodiumModel how, Ptr<ArenaTopInfo> ati, Ref<Node> pos);
  // For a screen that keeps the handles in its `remoteHandles` and counts its models in `modelsShown`; a handle
  // that arrives after the screen has gone is released at once.
  template <class Screen>
  static PodiumModel On(Ref<Screen> self, std::string what) {
    return {[self] { return bool(self); },
            [self](const AssetHandle& h) {
              if (self)
                self->remoteHandles.push_back(h);
              else
                h.Release();
            },
            [self] {
              if (self) ++self->modelsShown;
            },
            std::move(what)};
  }
};
