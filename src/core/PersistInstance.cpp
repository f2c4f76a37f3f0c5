/*
 * Starts delayed actions as coroutines on one lazily made component. Each public delay method
 * hands its action to one of the three routines here, which waits and then calls it. The routines
 * take the action by value, so it lives in the coroutine's own frame after the caller has
 * returned.
 */
#include "core/PersistInstance.h"

#include "core/ScreenFit.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kPersistNodeName = "PersistInstance";
Ref<PersistInstance> g_persist;

Routine DoDelayExecute(float time, std::function<void()> action) {
  // A zero or negative time still waits for the next frame, so the action does not run inside the
  // caller.
  if (time > 0)
    co_await RealSeconds(time);
  else
    co_await NextFrame();
  action();
}

Routine DoDelayExecuteRelativeTime(float time, std::function<void()> action) {
  if (time > 0)
    co_await Seconds(time);
  else
    co_await NextFrame();
  action();
}

Routine DoDelayNextFrameExecute(std::function<void()> action) {
  co_await EndOfFrame();
  action();
}

}  // namespace

PersistInstance& PersistInstance::Instance() {
  // The reference also tests false once the component is destroyed, which is why a later call
  // builds a new host.
  if (!g_persist) {
    Ref<Node> node = Node::Create(kPersistNodeName);
    node->DontDestroyOnLoad();
    g_persist = Ref<PersistInstance>(&node->AddComponent<PersistInstance>());
  }
  return *g_persist;
}

bool PersistInstance::Exists() { return static_cast<bool>(g_persist); }

void PersistInstance::DelayExecute(float time, std::function<void()> action) {
  StartRoutine(DoDelayExecute(time, std::move(action)));
}
void PersistInstance::DelayExecuteRelativeTime(float time, std::function<void()> action) {
  StartRoutine(DoDelayExecuteRelativeTime(time, std::move(action)));
}
void PersistInstance::RunNextFrame(std::function<void()> action) {
  StartRoutine(DoDelayNextFrameExecute(std::move(action)));
}

// The saved graphics level and frame-rate target apply as soon as the host exists.
void PersistInstance::Start() {
  GameTool::LoadGraphicSetting(-1);
  GameTool::SetTargetFrame(-100);
}
