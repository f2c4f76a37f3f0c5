// Routine: a C++20 coroutine that runs on the frame loop. It runs to its first wait inside the call that starts it;
// it stops when its host component is destroyed or its node deactivated; a routine that stops itself runs on to its
// next wait and ends there. A routine is a named function taking its parameters by value (a lambda coroutine loses
// its captures).
//
//   Routine ShopView::Flash(Ref<Sprite> cell) {
//     cell->SetAlpha(0.5f);
//     co_await Seconds(0.2f);
//     if (cell) cell->SetAlpha(1);
//   }
//   StartRoutine(Flash(cell));
//
// Waits: NextFrame(), EndOfFrame(), FixedStep(), Seconds(s) (game time), RealSeconds(s), Until(condition),
// While(condition), another Routine (runs nested; the caller resumes when it ends or is stopped), and anything
// with `bool IsDone() const` (an asset handle, a request).
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class Object;
struct ObjectLife;

namespace routine_detail {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Condition, Child };

struct State;

struct Wait {
  WaitKind kind = WaitKind::None;
  double until = 0;
  std::function<bool()> condition;
  std::shared_ptr<State> child;
};

// One started routine: its frame, host and what it waits for. Owned by the scheduler.
struct State {
  std::coroutine_handle<> handle;
  uint64_t id = 0;
  std::shared_ptr<ObjectLife> host;  // null: hosted by the world itself
  bool hosted = false;
  Wait wait;
  int waitFrame = 0;  // frame in which the wait was made
  bool running = false, done = false, stopped = false;
  std::weak_ptr<State> parent;  // the routine awaiting this one
  std::exception_ptr error;
};

}  // namespace routine_detail

class Routine;

// What StartRoutine returns: stops the routine; tests whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<routine_detail::State> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }
  void Stop();
  uint64_t id() const;
  bool operator==(const RoutineHandle& o) const {
    return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
  }

 private:
  std::weak_ptr<routine_detail::State> state_;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    routine_detail::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h);
    void await_resume() const noexcept {}
  };

  struct ChildAwaiter {
    Handle child;
    std::shared_ptr<routine_detail::State> childState;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle h);
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::shared_ptr<routine_detail::State> state;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter await_transform(routine_detail::Wait w) { return {std::move(w)}; }
    ChildAwaiter await_transform(Routine&& r);
    template <class H>
      requires requires(const H& h) {
        { h.IsDone() } -> std::convertible_to<bool>;
      }
    WaitAwaiter await_transform(const H& h) {
      routine_detail::Wait w;
      w.kind = routine_detail::WaitKind::Condition;
      w.condition = [h] { return static_cast<bool>(h.IsDone()); };
      return {std::move(w)};
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Gives up the frame (for the scheduler).
  Handle Release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

routine_detail::Wait NextFrame();
routine_detail::Wait EndOfFrame();
routine_detail::Wait FixedStep();
routine_detail::Wait Seconds(float gameSeconds);
routine_detail::Wait RealSeconds(float realSeconds);
routine_detail::Wait Until(std::function<bool()> condition);
routine_detail::Wait While(std::function<bool()> condition);

// Starts a routine hosted by the world (it stops only when stopped, or at a reset). Components use their own
// StartRoutine, which ties the routine to them.
RoutineHandle StartWorldRoutine(Routine r);
