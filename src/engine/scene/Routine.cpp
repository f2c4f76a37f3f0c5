/*
 * Builds the wait values, turns each co_await into a Wait stored on the routine's State, and
 * schedules the resumes. Start takes the coroutine frame and runs it to its first wait; after that
 * the Run functions pick out routines whose wait is over and pass them to Resume. A routine that
 * ends or is stopped goes through Finish, which frees the frame and may resume the routine
 * awaiting it. The running, stopped and done flags keep nested calls from resuming or freeing a
 * frame twice.
 */
#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/base/Fault.h"
#include "engine/scene/WorldImpl.h"

using routine_detail::State;
using routine_detail::Wait;
using routine_detail::WaitKind;

// --- waits -------------------------------------------------------------------------------------------------------

Wait NextFrame() { return {WaitKind::NextFrame}; }
Wait EndOfFrame() { return {WaitKind::EndOfFrame}; }
Wait FixedStep() { return {WaitKind::FixedStep}; }
Wait Seconds(float s) { return {WaitKind::GameTime, static_cast<double>(s)}; }
Wait RealSeconds(float s) { return {WaitKind::RealTime, static_cast<double>(s)}; }
Wait Until(std::function<bool()> c) { return {WaitKind::Condition, 0, std::move(c)}; }
Wait While(std::function<bool()> c) {
  return {WaitKind::Condition, 0, [c = std::move(c)] { return !c(); }};
}

// --- the coroutine type ------------------------------------------------------------------------------------------

std::suspend_always Routine::promise_type::final_suspend() noexcept { return {}; }
// Keeps the exception for Finish to report. It does not travel to an awaiting routine, which
// resumes as after a normal end.
void Routine::promise_type::unhandled_exception() {
  if (state) state->error = std::current_exception();
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& r) { return {r.Release(), nullptr}; }

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();  // never started
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
  auto& s = *h.promise().state;
  auto& w = W();
  s.wait = std::move(wait);
  s.waitFrame = w.frame;
  // Turns a duration into a deadline: Seconds(2) awaited at game time 5 gives until = 7.
  if (s.wait.kind == WaitKind::GameTime) s.wait.until += w.gameTime;
  if (s.wait.kind == WaitKind::RealTime) s.wait.until += w.realTime;
}

bool Routine::ChildAwaiter::await_suspend(Handle h) {
  auto parent = h.promise().state;
  auto& w = W();
  Routine child(std::exchange(this->child, {}));
  Wait wait{WaitKind::Child};
  parent->wait = wait;
  parent->waitFrame = w.frame;
  // The child shares the parent's host, so it ends with the same component. It runs to its first
  // wait inside this call, before its parent link is set, so a child finishing here cannot resume
  // the parent, which is still running.
  auto cs = w.Start(std::move(child), parent->host, parent->hosted);
  if (!cs || cs->done) {
    parent->wait = {};
    return false;  // the child ended at once: go straight on
  }
  cs->parent = parent;
  parent->wait.child = cs;
  return true;
}

// --- handles -----------------------------------------------------------------------------------------------------

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done && !s->stopped;
}
void RoutineHandle::Stop() {
  if (auto s = state_.lock()) W().Stop(s);
}
uint64_t RoutineHandle::id() const {
  auto s = state_.lock();
  return s ? s->id : 0;
}

RoutineHandle StartWorldRoutine(Routine r) { return RoutineHandle(W().Start(std::move(r), nullptr, false)); }

// --- the scheduler -----------------------------------------------------------------------------------------------

std::shared_ptr<State> World::Impl::Start(Routine r, const std::shared_ptr<ObjectLife>& host, bool hosted) {
  auto h = r.Release();
  if (!h) return nullptr;
  auto s = std::make_shared<State>();
  s->handle = h;
  s->id = nextRoutineId++;
  s->host = host;
  s->hosted = hosted;
  h.promise().state = s;
  routines.push_back(s);
  if (hosted && host && host->object) {
    if (auto* c = dynamic_cast<Component*>(host->object)) {
      SceneAccess::Of(c);
      auto& list = c->routines_;
      // Drops entries of freed routines, so a long-lived component's list does not keep growing.
      std::erase_if(list, [](const std::weak_ptr<State>& w) { return w.expired(); });
      list.push_back(s);
    }
  }
  Resume(s);
  return s;
}

void World::Impl::Resume(const std::shared_ptr<State>& s) {
  if (s->done || s->running) return;
  // Cleared before resuming, because the coroutine stores its next wait during resume(); clearing
  // afterwards would wipe it.
  s->wait = {};
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->handle.done() || s->stopped) Finish(s);
}

// Ends a routine that is not running: reports its error, frees its frame, and wakes the routine awaiting it.
void World::Impl::Finish(const std::shared_ptr<State>& s) {
  if (s->done) return;
  s->done = true;
  if (s->error) {
    try {
      std::rethrow_exception(s->error);
    } catch (const std::exception& e) {
      Faults::Report("routine", e.what());
    } catch (...) {
      Faults::Report("routine", "unknown exception");
    }
  }
  // The handle is emptied and done already set before destroy(), since destructors of the
  // routine's locals may call back into Stop.
  auto h = std::exchange(s->handle, {});
  if (h) h.destroy();
  // Stopping a parent also stops the child it waits for; the parent is already done, so the
  // child's Finish will not resume it.
  if (auto child = s->wait.child) Stop(child);
  s->wait = {};
  auto parent = s->parent.lock();
  // A stopped child does not wake its parent here; Due sees the child done and lets the next
  // RunRoutines pass do it.
  if (parent && !parent->done && !parent->stopped && !parent->running && parent->wait.kind == WaitKind::Child &&
      parent->wait.child == s && !s->stopped) {
    Resume(parent);
  }
}

void World::Impl::Stop(const std::shared_ptr<State>& s) {
  if (s->done || s->stopped) return;
  s->stopped = true;
  // A frame may only be destroyed while suspended.
  if (!s->running) Finish(s);
  // A running routine ends at its next wait (Resume sees `stopped`).
}

bool World::Impl::Due(const State& s) const {
  const Wait& w = s.wait;
  switch (w.kind) {
    case WaitKind::None:
      return false;
    case WaitKind::NextFrame:
      return frame > s.waitFrame;
    case WaitKind::GameTime:
      // The frame test makes even Seconds(0) wait for a later frame.
      return frame > s.waitFrame && gameTime >= w.until;
    case WaitKind::RealTime:
      return frame > s.waitFrame && realTime >= w.until;
    case WaitKind::Condition: {
      if (frame <= s.waitFrame) return false;
      bool ok = false;
      // A condition that throws counts as met, so the routine goes on instead of failing again
      // each frame.
      if (!Guarded("routine wait", [&] { ok = w.condition && w.condition(); })) return true;
      return ok;
    }
    case WaitKind::Child:
      return !w.child || w.child->done;  // a child stopped from outside
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep:
      return false;
  }
  return false;
}

void World::Impl::RunRoutines() {
  // Routines started during the pass are appended past n and wait for the next pass. Finished ones
  // are erased only after the loop, which keeps the indices steady.
  size_t n = routines.size();
  for (size_t i = 0; i < n && i < routines.size(); ++i) {
    auto s = routines[i];
    if (s->done) continue;
    if (s->hosted && (!s->host || !s->host->object)) {
      Stop(s);
      continue;
    }
    if (Due(*s)) Resume(s);
  }
  std::erase_if(routines, [](const std::shared_ptr<State>& s) { return s->done; });
}

// Works from a list gathered first, as resuming may add to routines. The wait is tested again
// because an earlier routine may have stopped a later one; a routine that waits for the end of
// frame again runs at the next call.
void World::Impl::RunEndOfFrame() {
  std::vector<std::shared_ptr<State>> ready;
  for (auto& s : routines)
    if (!s->done && s->wait.kind == WaitKind::EndOfFrame) ready.push_back(s);
  for (auto& s : ready)
    if (!s->done && s->wait.kind == WaitKind::EndOfFrame) Resume(s);
}

void World::Impl::RunFixedRoutines() {
  std::vector<std::shared_ptr<State>> ready;
  for (auto& s : routines)
    if (!s->done && s->wait.kind == WaitKind::FixedStep) ready.push_back(s);
  for (auto& s : ready)
    if (!s->done && s->wait.kind == WaitKind::FixedStep) Resume(s);
}
