/*
 * Turns each Tick into a pass over the phases: the world's own work for a phase comes first, then
 * the hooks added for it. SceneAccess::Activate puts a component on the update lists and queues
 * its Start, and Deactivate takes it off again. Steps, hooks and delayed calls may add or remove
 * entries of the very lists being walked. So a removal only nulls or marks its entry, the loops go
 * by index, and the gaps are closed once the walk is over. State shared between these steps sits
 * in World::Impl, reached through World::Get().
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/base/ClassName.h"
#include "engine/base/Fault.h"
#include "engine/scene/WorldImpl.h"

namespace {
std::unique_ptr<World> g_world;

int64_t SystemWallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

World& World::Get() {
  // The pointer is set only once the constructor has returned, so nothing the constructor runs may
  // call Get(): it would start building another world.
  if (!g_world) g_world = std::make_unique<World>();
  return *g_world;
}

void World::Reset() {
  if (g_world) {
    auto old = std::move(g_world);
    // A copy, since destroying a root may change roots_ during the loop; its shared pointers also
    // keep the nodes' storage alive meanwhile.
    auto roots = old->roots_;
    g_world = std::move(old);  // destruction steps still see this world
    for (auto& r : roots) g_world->impl_->DestroyNow(r.get());
    for (auto& s : std::vector(g_world->impl_->routines)) g_world->impl_->Stop(s);
    // Emptied while g_world is still set: unique_ptr::reset nulls the pointer before it deletes,
    // so a destructor run from there that calls Get() would make a new world.
    g_world->impl_->graveyard.clear();
    g_world.reset();
  }
  g_world = std::make_unique<World>();
}

World::World() : impl_(std::make_unique<Impl>()) { impl_->wallBaseMs = SystemWallMs(); }
World::~World() {
  // Frames of routines still waiting are freed with the world (their locals' destructors run).
  for (auto& s : impl_->routines) {
    s->done = true;
    // The handle is taken out before the frame is destroyed, so destructors running inside it find
    // an empty handle in the state.
    if (auto h = std::exchange(s->handle, {})) h.destroy();
  }
}

int World::AddHook(Phase phase, std::function<void()> hook, std::string name) {
  int id = impl_->nextHookId++;
  impl_->hooks.push_back({id, phase, std::move(hook), std::move(name)});
  return id;
}

void World::RemoveHook(int id) {
  // Marking keeps the indexes steady for RunPhase, so a hook may remove itself or another while it
  // runs. The entry goes at the end of a phase.
  for (auto& h : impl_->hooks)
    if (h.id == id) h.removed = true;
}

Node* World::Find(std::string_view path) const {
  auto slash = path.find('/');
  auto head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (!r->IsAlive() || r->name != head) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name: when the rest of the path is not below this one, the search goes on
    // with the next. "Menu/Top/title" looks for "Top/title" below each living root "Menu".
    if (Node* n = r->Find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

Node* World::FindWithTag(std::string_view tag) const {
  for (auto& r : roots_)
    if (Node* n = r->IsAlive() ? r->FindWithTag(tag) : nullptr) return n;
  return nullptr;
}

void World::UnloadScene() {
  for (auto& r : std::vector(roots_))
    if (!r->survivesSceneLoad()) impl_->DestroyNow(r.get());
}

int World::nodeCount() const {
  int n = 0;
  for (auto& r : roots_)
    if (r->IsAlive()) r->Walk([&](Node&) { ++n; });
  return n;
}

uint64_t World::Delay(Callback<> call, float delay, bool realTime) {
  // The negative rate makes RunTimers cancel the entry at its first call.
  return Repeat(std::move(call), delay, -1, realTime);
}

uint64_t World::Repeat(Callback<> call, float delay, float rate, bool realTime) {
  auto& w = *impl_;
  uint64_t id = w.nextTimerId++;
  double now = realTime ? w.realTime : w.gameTime;
  // The due time is absolute on the chosen clock. The current frame number goes in as madeFrame,
  // so even a delay of 0 waits for a later frame.
  w.timers.push_back({id, std::move(call), now + delay, rate, realTime, nullptr, false, w.frame});
  return id;
}

void World::RunPhase(Phase p) {
  phase_ = p;
  auto& w = *impl_;
  switch (p) {
    case Phase::Start:
      // A start step may activate more components, which land in the emptied list and start in the
      // next round of this same phase. After 8 rounds the remainder waits for the next frame, so a
      // chain of starts cannot hold up the loop.
      for (int round = 0; round < 8 && !w.pendingStart.empty(); ++round) {
        auto pending = std::move(w.pendingStart);
        w.pendingStart.clear();
        for (auto& r : pending)
          if (Component* c = r.get()) SceneAccess::Start(*c);
      }
      break;
    case Phase::Fixed: {
      w.fixedAccum += w.deltaTime;
      // With fixedDelta 0.02, a deltaTime of 0.05 gives two steps and carries about 0.01 over. A
      // deltaTime of 0.33 stops at 8 steps (0.16), and the 0.17 left is dropped below.
      for (int steps = 0; w.fixedAccum >= w.fixedDelta && steps < 8; ++steps) {
        w.fixedAccum -= w.fixedDelta;
        w.fixedTime += w.fixedDelta;
        w.inFixed = true;
        for (size_t i = 0; i < w.fixed.size(); ++i)
          if (Component* c = w.fixed[i]) SceneAccess::FixedUpdate(*c);
        w.RunFixedRoutines();
        w.inFixed = false;
      }
      if (w.fixedAccum > w.fixedDelta) w.fixedAccum = 0;  // too far behind: drop the rest
      w.Compact(w.fixed, &Component::fixedSlot_);
      break;
    }
    case Phase::Update:
      // The size is read anew each time because a step may register components, and an append may
      // move the storage. Unregistered ones are null here until Compact.
      for (size_t i = 0; i < w.update.size(); ++i)
        if (Component* c = w.update[i]) SceneAccess::Update(*c);
      w.Compact(w.update, &Component::updateSlot_);
      break;
    case Phase::Routines:
      w.RunTimers();
      w.RunRoutines();
      break;
    case Phase::LateUpdate:
      for (size_t i = 0; i < w.late.size(); ++i)
        if (Component* c = w.late[i]) SceneAccess::LateUpdate(*c);
      w.Compact(w.late, &Component::lateSlot_);
      break;
    case Phase::EndOfFrame:
      w.RunEndOfFrame();
      break;
    case Phase::Destroy:
      w.RunDestroy();
      break;
    default:
      break;
  }
  // Hooks of this phase, including ones added by earlier hooks this frame.
  for (size_t i = 0; i < w.hooks.size(); ++i) {
    if (w.hooks[i].removed || w.hooks[i].phase != p) continue;
    // Copied out because the hook may call AddHook, and a growing vector would move the function
    // while it runs.
    auto fn = w.hooks[i].fn;
    Guarded(w.hooks[i].name.empty() ? "frame hook" : w.hooks[i].name, fn);
  }
  std::erase_if(w.hooks, [](const Impl::Hook& h) { return h.removed; });
}

void World::Tick(double realSeconds) {
  auto& w = *impl_;
  ++w.frame;
  if (realSeconds < 0) realSeconds = 0;
  w.unscaledDelta = static_cast<float>(realSeconds);
  w.realTime += realSeconds;
  // The cap applies before the scale: a frame of 0.5 s at timeScale 1 advances realTime by 0.5 but
  // gameTime by a third of a second. At timeScale 0 game-time delays stand still while real-time
  // ones go on.
  w.deltaTime = std::min(static_cast<float>(realSeconds), w.maxDelta) * w.timeScale;
  w.gameTime += w.deltaTime;
  for (Phase p : {Phase::Input, Phase::Network, Phase::Start, Phase::Fixed, Phase::Update, Phase::Routines,
                  Phase::Tweens, Phase::Animators, Phase::LateUpdate, Phase::Draw, Phase::EndOfFrame, Phase::Destroy})
    RunPhase(p);
  // Objects destroyed in the frame keep their storage up to here, so a step that destroyed its own
  // component can still return through it.
  w.graveyard.clear();
}

// --- timers and destruction --------------------------------------------------------------------------------------

void World::Impl::RunTimers() {
  size_t n = timers.size();
  // Calls added by a callback lie beyond n and are left for a later frame.
  for (size_t i = 0; i < n && i < timers.size(); ++i) {
    if (timers[i].cancelled) continue;
    if (timers[i].hosted && (!timers[i].host || !timers[i].host->object)) {
      timers[i].cancelled = true;
      continue;
    }
    double now = timers[i].real ? realTime : gameTime;
    if (timers[i].madeFrame >= frame || now < timers[i].at) continue;
    // A copy, as the callback may add timers and move the vector's storage.
    Callback<> call = timers[i].call;
    if (timers[i].rate < 0) {
      timers[i].cancelled = true;
    } else {
      // A positive rate counts from the due time, not from now, so a late timer catches up by one
      // call a frame: due at 1.0 with rate 0.5 and run at 2.2, it is next due at 1.5.
      timers[i].at = std::max(timers[i].at + timers[i].rate, timers[i].rate > 0 ? 0.0 : now);
      if (timers[i].rate <= 0) timers[i].madeFrame = frame;  // at most once a frame
    }
    Guarded("delayed call", [&] { call(); });
  }
  std::erase_if(timers, [](const Timer& t) { return t.cancelled; });
}

void World::Impl::RunDestroy() {
  for (auto& d : timedDestroy)
    if (d.life && d.life->object && gameTime >= d.at) {
      pendingDestroy.push_back({d.life, 0});
      d.life.reset();
    }
  std::erase_if(timedDestroy, [](const PendingDestroy& d) { return !d.life || !d.life->object; });
  // Destroy steps may ask for further destruction, handled in the next round; what is left after
  // 16 rounds stays queued for the next frame.
  for (int round = 0; round < 16 && !pendingDestroy.empty(); ++round) {
    auto list = std::move(pendingDestroy);
    pendingDestroy.clear();
    for (auto& d : list)
      if (d.life && d.life->object) DestroyNow(d.life->object);
  }
}

void World::Impl::DestroyNow(Object* obj) {
  // An object queued twice is destroyed once, as the second request finds it no longer alive.
  if (!obj || !obj->IsAlive()) return;
  if (auto* n = dynamic_cast<Node*>(obj)) {
    DestroyNodeNow(n);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    DestroyComponentNow(c);
  }
}

void World::Impl::Register(Component* c) {
  auto add = [c](std::vector<Component*>& list, int Component::* slot, bool skip) {
    if (skip || c->*slot >= 0) return;
    c->*slot = static_cast<int>(list.size());
    list.push_back(c);
  };
  add(update, &Component::updateSlot_, c->skipUpdate_);
  add(late, &Component::lateSlot_, c->skipLate_);
  add(fixed, &Component::fixedSlot_, c->skipFixed_);
}

void World::Impl::Unregister(Component* c) {
  auto remove = [c](std::vector<Component*>& list, int Component::* slot) {
    int i = c->*slot;
    // Nulled rather than erased, so the slots of the other components stay valid and a loop over
    // the list skips none.
    if (i >= 0 && i < static_cast<int>(list.size()) && list[i] == c) list[i] = nullptr;
    c->*slot = -1;
  };
  remove(update, &Component::updateSlot_);
  remove(late, &Component::lateSlot_);
  remove(fixed, &Component::fixedSlot_);
}

void World::Impl::Compact(std::vector<Component*>& list, int Component::* slot) {
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    list[i]->*slot = static_cast<int>(out);
    // Entries keep their order, and out never passes i, so no unread entry is overwritten.
    list[out++] = list[i];
  }
  list.resize(out);
}

// --- component steps ---------------------------------------------------------------------------------------------

std::string SceneAccess::TypeName(const Object& o) { return ClassName(o); }

namespace {
// A component step under the fault boundary. The place text (a demangled type name and the node's name) is built
// only on a fault: the storage of a component or node destroyed during its own step lives on to the frame's end.
template <class F>
void Step(const char* step, const Component& c, F&& f) {
  GuardedAt(
      [&] {
        std::string s = std::string(step) + " " + SceneAccess::TypeName(c);
        if (Node* n = c.nodePtr()) s += " on '" + n->name + "'";
        return s;
      },
      std::forward<F>(f));
}
}  // namespace

void SceneAccess::Awake(Component& c) {
  // Set before the step, so a create step that throws is not run again and the component still
  // gets its destroy step.
  c.awoken_ = true;
  Step("create", c, [&] { c.Awake(); });
}

void SceneAccess::Activate(Component& c) {
  if (!c.IsAlive() || !c.node_ || !c.node_->activeInHierarchy()) return;
  if (!c.awoken_) Awake(c);
  // Checked again because the create step may have destroyed or disabled the component, or
  // activated it already.
  if (!c.IsAlive() || !c.enabled_ || c.live_ || !c.node_ || !c.node_->activeInHierarchy()) return;
  c.live_ = true;
  Step("enable", c, [&] { c.OnEnable(); });
  // The enable step may have switched the component off again; registering it then would leave a
  // disabled component on the lists.
  if (!c.live_ || !c.IsAlive()) return;
  auto& w = World::Get().impl();
  w.Register(&c);
  if (!c.started_) w.pendingStart.push_back(Ref<Component>(&c));
}

void SceneAccess::Deactivate(Component& c) {
  if (c.live_) {
    // Cleared first, so a disable step that leads back here does nothing the second time.
    c.live_ = false;
    World::Get().impl().Unregister(&c);
    Step("disable", c, [&] { c.OnDisable(); });
  }
}

void SceneAccess::Start(Component& c) {
  // A component disabled before its start keeps started_ false, and Activate queues it again
  // later. Being queued twice is harmless, since the second entry returns here.
  if (c.started_ || !c.live_ || !c.IsAlive()) return;
  c.started_ = true;
  Step("start", c, [&] { c.Start(); });
}

void SceneAccess::Update(Component& c) {
  if (c.started_ && c.live_) Step("update", c, [&] { c.Update(); });
}
void SceneAccess::LateUpdate(Component& c) {
  if (c.started_ && c.live_) Step("late update", c, [&] { c.LateUpdate(); });
}
void SceneAccess::FixedUpdate(Component& c) {
  if (c.started_ && c.live_) Step("fixed step", c, [&] { c.FixedUpdate(); });
}
void SceneAccess::OnDestroy(Component& c) {
  if (c.awoken_) Step("destroy", c, [&] { c.OnDestroy(); });
}
