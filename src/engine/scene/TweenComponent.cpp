/*
 * Drives tweens that sit on nodes: frame time moves a progress factor between 0 and 1, which is
 * shaped and then written to the node by the kind's Apply. Enabling hands the component to the
 * world's runner and stamps the frame; Advance compares that stamp with its own frame number to
 * hold movement back until the next one. A run that reaches its end leaves through Finish, which
 * writes the exact end value and disables the component before raising onFinished. Templates fill
 * the same public fields that code sets.
 */
#include "engine/scene/TweenComponent.h"

#include <cmath>
#include <string>

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/TweenImpl.h"
#include "engine/scene/WorldImpl.h"

namespace {

// Runs a step of a tween component; a fault is reported with its place and ends only that step.
template <class F>
void GuardTweenStep(const TweenComponent& c, F&& step) {
  // A lambda, so the text is built only when a step has thrown, not at every step.
  auto place = [&] {
    Node* n = c.nodePtr();
    return "tween " + SceneAccess::TypeName(c) + (n ? " on '" + n->name + "'" : std::string());
  };
  try {
    step();
  } catch (const std::exception& e) {
    Faults::Report(place(), e.what());
  } catch (...) {
    Faults::Report(place(), "unknown exception");
  }
}

bool ParseTweenStyle(std::string_view text, TweenStyle& out) {
  if (text == "once") {
    out = TweenStyle::Once;
  } else if (text == "loop") {
    out = TweenStyle::Loop;
  } else if (text == "ping-pong") {
    out = TweenStyle::PingPong;
  } else {
    // An unknown word leaves `out` untouched.
    return false;
  }
  return true;
}

// One number for all three axes, or a vector.
Vec3 ReadScaleVector(const Attributes& a, std::string_view name, Vec3 fallback) {
  if (a.Has(name) && a.List(name).size() == 1) {
    float v = a.Float(name);
    return {v, v, v};
  }
  return a.GetVec3(name, fallback);
}

}  // namespace

// Settings, progress and direction are copied. The delay countdown, the play frame and the
// registration flags keep their defaults, since the copy has not been enabled or stepped itself.
TweenComponent::TweenComponent(const TweenComponent& o)
    : TemplateComponent(o),
      duration(o.duration),
      delay(o.delay),
      style(o.style),
      ease(o.ease),
      curve(o.curve),
      realTime(o.realTime),
      onFinished(o.onFinished),
      factor_(o.factor_),
      direction_(o.direction_) {}

// Progress is kept: reversing at factor 0.3 heads back from 0.3. A Once tween that finished
// forward stands at 1, so playing it forward again ends at its first step unless ResetToBeginning
// is called.
void TweenComponent::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  if (!enabled()) SetEnabled(true);  // the enable step starts the run
}

void TweenComponent::ResetToBeginning() {
  started_ = false;
  // Reads the direction already set, so call Play first when changing it: reverse starts at 1,
  // forward at 0.
  factor_ = direction_ < 0 ? 1 : 0;
  Show();
}

void TweenComponent::OnEnable() {
  registered_ = true;
  tween_detail::Ensure().Register(*this);
  playFrame_ = Time::frameCount();
}

// Only the flag changes and the runner's list is not touched here; Finish gets here from inside
// Advance.
void TweenComponent::OnDisable() { registered_ = false; }
void TweenComponent::OnDestroy() { registered_ = false; }

void TweenComponent::Show() {
  float p = EaseAt(ease, static_cast<float>(factor_));
  if (!curve.empty()) p = curve.Evaluate(p);
  Apply(p);
}

void TweenComponent::Advance(int frame) {
  if (playFrame_ >= frame) {
    // Enabled this frame: it moves from the next, but shows its fields as set by now before anything draws.
    if (!DelayPending()) GuardTweenStep(*this, [&] { Show(); });
    return;
  }
  double dt = realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (!started_) {
    started_ = true;
    // Loaded at the first step rather than on enabling, so a delay set just after AddComponent
    // still counts.
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    // With a delay of 0.25 and frames of 0.1, the third frame leaves -0.05, and that 0.05 goes
    // into movement below. A remainder within the slack counts as over.
    if (delayLeft_ > tween_detail::kTimeSlack) return;
    dt = std::max(0.0, -delayLeft_);  // what is left of this frame after the delay
    delayLeft_ = 0;
  }
  GuardTweenStep(*this, [&] {
    if (duration <= 0 || style == TweenStyle::Once) {  // a tween of no length jumps to its end
      // A step of 2 crosses the whole range from either end, whatever the style, and avoids
      // dividing by zero.
      double step = duration > 0 ? dt / duration : 2;
      factor_ += direction_ * step;
      // The time slack turned into units of progress, to match factor_.
      double slack = duration > 0 ? tween_detail::kTimeSlack / duration : 0;
      if (direction_ > 0 ? factor_ >= 1 - slack : factor_ <= slack) {
        Finish();
        return;
      }
    } else if (style == TweenStyle::Loop) {
      // Whole loops are dropped, then floor wraps the rest: 0.9 + 0.25 gives 0.15, and in reverse
      // 0.1 - 0.25 gives 0.85.
      factor_ += direction_ * std::fmod(dt / duration, 1.0);
      factor_ -= std::floor(factor_);
    } else {
      // A trip there and back is 2, so less than 2 is left and two reflections are enough: 0.5 +
      // 1.8 = 2.3 becomes -0.3, then 0.3, moving forward again.
      factor_ += direction_ * std::fmod(dt / duration, 2.0);
      for (int bounce = 0; bounce < 2 && (factor_ > 1 || factor_ < 0); ++bounce) {
        factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
        direction_ = -direction_;
      }
    }
    Show();
  });
}

void TweenComponent::Finish() {
  factor_ = direction_ > 0 ? 1 : 0;
  Show();
  SetEnabled(false);  // before the handlers, which may play it again
  // Runs inside the guard of Advance, so an exception leaving a handler is reported there, with
  // the tween already disabled.
  onFinished.Raise();
}

void TweenComponent::ReadAttributes(const Attributes& a) {
  // Each field is its own default, so an absent attribute keeps the value it had.
  duration = a.Float("duration", duration);
  delay = a.Float("delay", delay);
  realTime = a.Bool("real-time", realTime);
  if (a.Has("style") && !ParseTweenStyle(a.Get("style"), style))
    a.Fail("style=\"" + a.Get("style") + "\" is not once, loop or ping-pong");
  if (a.Has("ease") && !ParseEase(a.Get("ease"), ease)) a.Fail("ease=\"" + a.Get("ease") + "\" is no ease");
  if (a.Has("curve") && !KeyCurve::Parse(a.Get("curve"), curve))
    a.Fail("curve=\"" + a.Get("curve") + "\" needs keys \"time value [in out]; ...\"");
  ReadValues(a);
}

void TweenComponents::Register() {
  static bool done = false;
  if (done) return;
  done = true;
  Templates::RegisterComponent<TweenPosition>("TweenPosition");
  Templates::RegisterComponent<TweenScale>("TweenScale");
  Templates::RegisterComponent<TweenRotation>("TweenRotation");
  Templates::RegisterComponent<TweenAlpha>("TweenAlpha");
  Templates::RegisterComponent<TweenColor>("TweenColor");
}

// --- the kinds -----------------------------------------------------------------------------------------------------

void TweenPosition::Apply(float p) {
  Vec3 v = tween_detail::Mix(from, to, p);
  if (world) {
    node().SetPosition(v);
  } else {
    node().SetLocalPosition(v);
  }
}
void TweenPosition::ReadValues(const Attributes& a) {
  from = a.GetVec3("from", from);
  to = a.GetVec3("to", to);
  world = a.Bool("world", world);
}

void TweenScale::Apply(float p) { node().SetLocalScale(tween_detail::Mix(from, to, p)); }
void TweenScale::ReadValues(const Attributes& a) {
  from = ReadScaleVector(a, "from", from);
  to = ReadScaleVector(a, "to", to);
}

// The angles are mixed before they become a quaternion: from 0 to 720, progress 0.25 is a half
// turn.
void TweenRotation::Apply(float p) { node().SetLocalRotation(Quat::Euler(tween_detail::Mix(from, to, p))); }
void TweenRotation::ReadValues(const Attributes& a) {
  from = a.GetVec3("from", from);
  to = a.GetVec3("to", to);
}

void TweenAlpha::Apply(float p) {
  // Looked up at every step, so a Fadable added later is picked up.
  if (auto* target = node().GetComponent<Fadable>()) target->SetAlpha(tween_detail::Mix(from, to, p));
}
void TweenAlpha::ReadValues(const Attributes& a) {
  from = a.Float("from", from);
  to = a.Float("to", to);
}

void TweenColor::Apply(float p) {
  if (auto* target = node().GetComponent<Tintable>()) target->SetColor(tween_detail::Mix(from, to, p));
}
void TweenColor::ReadValues(const Attributes& a) {
  from = a.GetColor("from", from);
  to = a.GetColor("to", to);
}
