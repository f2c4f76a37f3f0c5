// The tween runner's private state, shared by the free tweens and the tween components (not for other code). One
// runner serves one world: it hooks itself into the world's tween phase when it is first needed and goes with
// the world.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Fault.h"
#include "engine/scene/Tween.h"
#include "engine/scene/TweenComponent.h"

namespace tween_detail {

// Reads a free tween's target when the tween starts and writes it at each step.
class Driver {
 public:
  virtual ~Driver() = default;
  // Takes the start and end values from the target as it stands now.
  virtual void Begin(bool relative, bool reversed) = 0;
  // Writes the value at progress p: exactly the start at 0, exactly the end at 1.
  virtual void Apply(float p) = 0;
  // Where a fault is reported.
  virtual std::string Place() const = 0;
};

struct State {
  std::unique_ptr<Driver> driver;
  const void* key = nullptr;         // for kill by target
  const Fadable* fadable = nullptr;  // for the Fadable's own end
  std::shared_ptr<ObjectLife> life;  // the target's, when it is a node or a component
  float duration = 0, delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  KeyCurve curve;  // used in place of the ease when it has keys
  bool realTime = false, relative = false, reversed = false;
  Callback<> onComplete, onUpdate;
  double elapsed = 0;  // seconds since the first step, delay included
  int madeFrame = 0;
  bool begun = false, done = false;

  bool TargetAlive() const { return !life || life->object; }
  float Shape(float u) const { return curve.empty() ? EaseAt(ease, u) : curve.Evaluate(u); }
};

class Runner {
 public:
  std::vector<std::shared_ptr<State>> tweens;
  std::vector<Ref<TweenComponent>> components;
  Ease defaultEase = Ease::OutQuad;

  void Step();
  void Add(std::shared_ptr<State> s);
  void Register(TweenComponent& c);
  // Ends one tween; with `complete`, on its end value with its completion run.
  void End(State& s, bool complete);

 private:
  void Advance(State& s, float gameDelta, float realDelta);
  void ShowStart(State& s);
};

// The runner of the current world, or nullptr when it has none yet.
Runner* Current();
// The runner of the current world, made and hooked in if need be.
Runner& Ensure();

// Runs one step of a tween; a fault is reported with its place and ends that tween.
template <class F>
bool Guard(State& s, F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    Faults::Report(s.driver->Place(), e.what());
  } catch (...) {
    Faults::Report(s.driver->Place(), "unknown exception");
  }
  s.done = true;
  return false;
}

// Values at progress p, exactly `a` at 0 and exactly `b` at 1 (a + (b - a) * 1 may miss b by a rounding).
inline float Mix(float a, float b, float p) { return p == 0 ? a : p == 1 ? b : a + (b - a) * p; }
inline Vec3 Mix(Vec3 a, Vec3 b, float p) { return {Mix(a.x, b.x, p), Mix(a.y, b.y, p), Mix(a.z, b.z, p)}; }
inline Color Mix(Color a, Color b, float p) {
  return {Mix(a.r, b.r, p), Mix(a.g, b.g, p), Mix(a.b, b.b, p), Mix(a.a, b.a, p)};
}
inline Quat Mix(Quat a, Quat b, float p) { return p == 0 ? a : p == 1 ? b : Quat::Slerp(a, b, p); }

// Slack for sums of frame times, which are floats: a tween of 1 s over ten frames of 0.1 s ends on the tenth.
inline constexpr double kTimeSlack = 1e-6;

}  // namespace tween_detail
