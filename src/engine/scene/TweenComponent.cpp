#include "engine/scene/TweenComponent.h"

#include <cmath>
#include <string>

#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/TweenImpl.h"
#include "engine/scene/WorldImpl.h"

namespace {

// Runs a step of a tween component; a fault is reported with its place and ends only that step.
template <class F>
void GuardTweenStep(const TweenComponent& c, F&& step) {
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

bool ParseTweenBool(std::string_view text, bool& out) {
  std::string t = Text::Trim(text);
  if (t == "true" || t == "1") {
    out = true;
  } else if (t == "false" || t == "0") {
    out = false;
  } else {
    return false;
  }
  return true;
}

bool ParseTweenFloat(std::string_view text, float& out) {
  auto v = Text::ParseFloat(text);
  if (!v) return false;
  out = *v;
  return true;
}

// "x y z", "x y" (z 0) or, where `uniform` allows, one number for all three.
bool ParseTweenVec3(std::string_view text, Vec3& out, bool uniform) {
  std::vector<float> numbers;
  for (const std::string& word : Text::Split(Text::Replace(text, ",", " "), ' ')) {
    if (Text::Trim(word).empty()) continue;
    auto v = Text::ParseFloat(word);
    if (!v) return false;
    numbers.push_back(*v);
  }
  if (numbers.size() == 1 && uniform) {
    out = {numbers[0], numbers[0], numbers[0]};
  } else if (numbers.size() == 2 || numbers.size() == 3) {
    out = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
  } else {
    return false;
  }
  return true;
}

bool ParseTweenStyle(std::string_view text, TweenStyle& out) {
  std::string t = Text::Trim(text);
  if (t == "once") {
    out = TweenStyle::Once;
  } else if (t == "loop") {
    out = TweenStyle::Loop;
  } else if (t == "ping-pong" || t == "pingpong") {
    out = TweenStyle::PingPong;
  } else {
    return false;
  }
  return true;
}

template <class V>
bool SetFromOrTo(std::string_view name, std::string_view value, V& from, V& to, bool (*parse)(std::string_view, V&)) {
  if (name == "from") return parse(value, from);
  if (name == "to") return parse(value, to);
  return false;
}

bool ParsePlainVec3(std::string_view t, Vec3& v) { return ParseTweenVec3(t, v, false); }
bool ParseUniformVec3(std::string_view t, Vec3& v) { return ParseTweenVec3(t, v, true); }
bool ParseTweenColor(std::string_view t, Color& c) { return Color::Parse(Text::Trim(t).c_str(), c); }

}  // namespace

TweenComponent::TweenComponent(const TweenComponent& o)
    : Component(o),
      duration(o.duration),
      delay(o.delay),
      style(o.style),
      ease(o.ease),
      curve(o.curve),
      realTime(o.realTime),
      onFinished(o.onFinished),
      factor_(o.factor_),
      direction_(o.direction_) {}

void TweenComponent::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  if (!enabled()) SetEnabled(true);  // the enable step starts the run
}

void TweenComponent::ResetToBeginning() {
  started_ = false;
  factor_ = direction_ < 0 ? 1 : 0;
  Show();
}

void TweenComponent::SetFactor(float factor) {
  factor_ = Mathf::Clamp01(factor);
  Show();
}

void TweenComponent::OnEnable() {
  registered_ = true;
  tween_detail::Ensure().Register(*this);
  playFrame_ = Time::frameCount();
}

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
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > tween_detail::kTimeSlack) return;
    dt = std::max(0.0, -delayLeft_);  // what is left of this frame after the delay
    delayLeft_ = 0;
  }
  GuardTweenStep(*this, [&] {
    if (duration <= 0 || style == TweenStyle::Once) {  // a tween of no length jumps to its end
      double step = duration > 0 ? dt / duration : 2;
      factor_ += direction_ * step;
      double slack = duration > 0 ? tween_detail::kTimeSlack / duration : 0;
      if (direction_ > 0 ? factor_ >= 1 - slack : factor_ <= slack) {
        Finish();
        return;
      }
    } else if (style == TweenStyle::Loop) {
      factor_ += direction_ * std::fmod(dt / duration, 1.0);
      factor_ -= std::floor(factor_);
    } else {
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
  onFinished.Raise();
}

bool TweenComponent::SetAttribute(std::string_view name, std::string_view value) {
  if (name == "duration") return ParseTweenFloat(value, duration);
  if (name == "delay") return ParseTweenFloat(value, delay);
  if (name == "style") return ParseTweenStyle(value, style);
  if (name == "ease") return ParseEase(value, ease);
  if (name == "curve") return KeyCurve::Parse(value, curve);
  if (name == "real-time") return ParseTweenBool(value, realTime);
  return SetValueAttribute(name, value);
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
bool TweenPosition::SetValueAttribute(std::string_view name, std::string_view value) {
  if (name == "world") return ParseTweenBool(value, world);
  return SetFromOrTo<Vec3>(name, value, from, to, ParsePlainVec3);
}

void TweenScale::Apply(float p) { node().SetLocalScale(tween_detail::Mix(from, to, p)); }
bool TweenScale::SetValueAttribute(std::string_view name, std::string_view value) {
  return SetFromOrTo<Vec3>(name, value, from, to, ParseUniformVec3);
}

void TweenRotation::Apply(float p) { node().SetLocalRotation(Quat::Euler(tween_detail::Mix(from, to, p))); }
bool TweenRotation::SetValueAttribute(std::string_view name, std::string_view value) {
  return SetFromOrTo<Vec3>(name, value, from, to, ParsePlainVec3);
}

void TweenAlpha::Apply(float p) {
  if (auto* target = node().GetComponent<Fadable>()) target->SetAlpha(tween_detail::Mix(from, to, p));
}
bool TweenAlpha::SetValueAttribute(std::string_view name, std::string_view value) {
  return SetFromOrTo<float>(name, value, from, to, ParseTweenFloat);
}

void TweenColor::Apply(float p) {
  if (auto* target = node().GetComponent<Tintable>()) target->SetTint(tween_detail::Mix(from, to, p));
}
bool TweenColor::SetValueAttribute(std::string_view name, std::string_view value) {
  return SetFromOrTo<Color>(name, value, from, to, ParseTweenColor);
}
