// World: the frame loop and the owner of the scene's root nodes. One frame runs, in order: input, network, start
// steps, fixed steps, updates, routines (and delayed calls), tweens, animators, late updates, draw, end-of-frame
// waits, destruction. Other engine parts (input, network, tweens, animators, drawing) join through phase hooks.
// Each step runs under the fault boundary: an exception ends that step only and is reported.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

enum class Phase {
  Input,
  Network,
  Start,
  Fixed,
  Update,
  Routines,
  Tweens,
  Animators,
  LateUpdate,
  Draw,
  EndOfFrame,
  Destroy
};

class World {
 public:
  // The one world. Reset() replaces it with a fresh one (tests).
  static World& Get();
  static void Reset();

  // Runs one frame that took `realSeconds` of real time (the host measures it; drive gives its fixed step).
  void Tick(double realSeconds);
  Phase phase() const { return phase_; }

  // A hook runs every frame in its phase, after the world's own work of that phase. Returns an id for removal.
  int AddHook(Phase phase, std::function<void()> hook, std::string name = "");
  void RemoveHook(int id);

  const std::vector<std::shared_ptr<Node>>& roots() const { return roots_; }
  // A root or descendant by path "Root/child/grandchild", or nullptr.
  Node* Find(std::string_view path) const;
  Node* FindWithTag(std::string_view tag) const;
  // Destroys every root not marked to survive scene loads (at once: the caller loads the next scene).
  void UnloadScene();
  int nodeCount() const;

  // Runs `call` after `delay` game seconds (or real seconds), hosted by the world; a Callback's dead owner skips it.
  uint64_t Delay(Callback<> call, float delay, bool realTime = false);
  uint64_t Repeat(Callback<> call, float delay, float rate, bool realTime = false);

  struct Impl;
  Impl& impl() { return *impl_; }

  World();
  ~World();

 private:
  friend class Node;
  friend class Component;
  void RunPhase(Phase p);
  std::unique_ptr<Impl> impl_;
  std::vector<std::shared_ptr<Node>> roots_;
  Phase phase_ = Phase::Input;
};
