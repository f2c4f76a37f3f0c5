// The world's private state, shared by the scene runtime's sources (not for other code).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"

struct World::Impl {
  // Clocks: fixed for the frame.
  double realTime = 0, gameTime = 0, fixedTime = 0, fixedAccum = 0;
  float deltaTime = 0, unscaledDelta = 0, timeScale = 1, fixedDelta = 0.02f, maxDelta = 1.f / 3.f;
  bool inFixed = false;
  int frame = 0;
  int64_t wallBaseMs = 0;  // wall clock at realTime 0
  uint64_t rng = 0x9E3779B97F4A7C15ull;

  // Components that take per-frame steps; removed entries are null until the phase ends.
  std::vector<Component*> update, late, fixed;
  std::vector<Ref<Component>> pendingStart;

  // Destruction.
  struct PendingDestroy {
    std::shared_ptr<ObjectLife> life;
    double at = 0;  // game time; 0 = this frame's end
  };
  std::vector<PendingDestroy> pendingDestroy, timedDestroy;
  std::vector<std::shared_ptr<Object>> graveyard;

  // Routines, in start order.
  std::vector<std::shared_ptr<routine_detail::State>> routines;
  uint64_t nextRoutineId = 1;

  // Delayed and repeating calls.
  struct Timer {
    uint64_t id;
    Callback<> call;
    double at;
    double rate;  // < 0: once
    bool real;
    std::shared_ptr<ObjectLife> host;  // null: hosted by the world
    bool hosted;
    int madeFrame;
    bool cancelled = false;
  };
  std::vector<Timer> timers;
  uint64_t nextTimerId = 1;

  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
    std::string name;
    bool removed = false;
  };
  std::vector<Hook> hooks;
  int nextHookId = 1;

  // Scheduler.
  std::shared_ptr<routine_detail::State> Start(Routine r, const std::shared_ptr<ObjectLife>& host, bool hosted);
  void Resume(const std::shared_ptr<routine_detail::State>& s);
  void Stop(const std::shared_ptr<routine_detail::State>& s);
  void Finish(const std::shared_ptr<routine_detail::State>& s);
  void RunRoutines();
  void RunEndOfFrame();
  void RunFixedRoutines();
  bool Due(const routine_detail::State& s) const;

  void RunTimers();
  void RunDestroy();
  void DestroyNow(Object* obj);
  void DestroyNodeNow(Node* n);
  void DestroyComponentNow(Component* c);

  void Register(Component* c);
  void Unregister(Component* c);
  void Compact(std::vector<Component*>& list, int Component::* slot);
};

// The world's state, for the runtime's sources.
inline World::Impl& W() { return World::Get().impl(); }

// The runtime's own access to components' steps and state.
class SceneAccess {
 public:
  static std::string TypeName(const Object& o);
  static void Activate(Component& c);
  static void Deactivate(Component& c);
  static void Awake(Component& c);
  static void Start(Component& c);
  static void Update(Component& c);
  static void LateUpdate(Component& c);
  static void FixedUpdate(Component& c);
  static void OnDestroy(Component& c);
  static Component& Of(Component* c) { return *c; }
  static bool started(const Component& c) { return c.started_; }
};
