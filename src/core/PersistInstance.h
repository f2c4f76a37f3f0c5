// PersistInstance: the never-destroyed host on which plain objects (the network layer, replies, loaders) run
// their routines and delayed actions, so that they survive scene loads and the closing of the screen that
// started them. None of its delays runs inside the call, and none can be cancelled.
#pragma once
#include <functional>

#include "engine/scene/Component.h"

class PersistInstance : public Component {
 public:
  // The one instance, made on a surviving root node on first use, and again after the engine destroyed it.
  static PersistInstance& Instance();
  static bool Exists();

  // After `time` real seconds (the battle speed and a paused game do not hold it).
  void DelayExecute(float time, std::function<void()> action);
  // After `time` game seconds (scaled by the battle speed; standing while the game is paused).
  void DelayExecuteRelativeTime(float time, std::function<void()> action);
  // At the end of the current frame, after it has been drawn.
  void RunNextFrame(std::function<void()> action);

 protected:
  void Start() override;
};
