// The kinds of free tween: what each reads and writes, and the functions that start them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/scene/TweenImpl.h"

namespace {

// The start value combined with an offset, for relative tweens.
Vec3 OffsetBy(Vec3 a, Vec3 b) { return a + b; }
float OffsetBy(float a, float b) { return a + b; }
// Channels are summed without clamping, so a relative colour may leave the range 0 to 1.
Color OffsetBy(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// Quaternion products depend on order: the offset goes on the right of the start rotation, as
// WobbleDriver::Put does too.
Quat OffsetBy(Quat a, Quat b) { return a * b; }

// Returns a reference into `v`, so it serves for reading and for writing. An index other than 0 or
// 1 means z.
float& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Accessors of node values: the value type, the node's getter and setter, and the word a fault report uses.
constexpr char kPosition[] = "position";
// These are named arrays because a string literal cannot be a template argument, and NodeValue
// takes its word as one.
constexpr char kLocalPosition[] = "local position";
constexpr char kScale[] = "scale";
constexpr char kRotation[] = "rotation";
constexpr char kLocalRotation[] = "local rotation";

// Binds a getter and setter pair at compile time, so NodeDriver is written once and works for each
// alias below. It holds no state; the node is passed in.
template <class V, V (Node::*Getter)() const, void (Node::*Setter)(V), const char* What>
struct NodeValue {
  using Value = V;
  static constexpr const char* kWhat = What;
  static V Get(const Node& n) { return (n.*Getter)(); }
  static void Set(Node& n, V v) { (n.*Setter)(v); }
};
using WorldPosition = NodeValue<Vec3, &Node::position, &Node::SetPosition, kPosition>;
using LocalPosition = NodeValue<Vec3, &Node::localPosition, &Node::SetLocalPosition, kLocalPosition>;
using LocalScale = NodeValue<Vec3, &Node::localScale, &Node::SetLocalScale, kScale>;
using WorldEuler = NodeValue<Vec3, &Node::eulerAngles, &Node::SetEulerAngles, kRotation>;
using LocalEuler = NodeValue<Vec3, &Node::localEulerAngles, &Node::SetLocalEulerAngles, kLocalRotation>;
using WorldRotation = NodeValue<Quat, &Node::rotation, &Node::SetRotation, kRotation>;
using LocalRotation = NodeValue<Quat, &Node::localRotation, &Node::SetLocalRotation, kLocalRotation>;

// One axis of a position; the other two stay as they are at each step, so other code may move them meanwhile.
template <class Of, int Axis>
struct AxisPosition {
  using Value = float;
  static constexpr const char* kWhat = Of::kWhat;
  static float Get(const Node& n) {
    Vec3 v = Of::Get(n);
    return AxisOf(v, Axis);
  }
  static void Set(Node& n, float x) {
    // Read afresh at each write, so a MoveX and a MoveY can run on one node together without
    // undoing each other.
    Vec3 v = Of::Get(n);
    AxisOf(v, Axis) = x;
    Of::Set(n, v);
  }
};

std::string NodePlace(const char* what, const Node& n) {
  return std::string("tween of ") + what + " on '" + n.name + "'";
}

// Start and end of a value, as Begin finds them.
template <class V>
struct Span {
  V start{}, end{};
  // With now = 2 and given = 5: plain runs 2 to 5, relative 2 to 7, reversed 5 to 2, and both
  // together 7 to 2. The offset is applied before the ends are swapped.
  void Take(V now, V given, bool relative, bool reversed) {
    V other = relative ? OffsetBy(now, given) : given;
    start = reversed ? other : now;
    end = reversed ? now : other;
  }
};

// Keeps a plain pointer to the node and does not own it; State::life, set by OnNode, is what tells
// whether the node still exists. The given value stays unresolved until Begin, which is why
// SetRelative and From can be chained after the tween is made.
template <class Acc>
class NodeDriver final : public tween_detail::Driver {
 public:
  using V = typename Acc::Value;
  NodeDriver(Node& node, V given) : node_(&node), given_(given) {}
  void Begin(bool relative, bool reversed) override { span_.Take(Acc::Get(*node_), given_, relative, reversed); }
  void Apply(float p) override { Acc::Set(*node_, tween_detail::Mix(span_.start, span_.end, p)); }
  std::string Place() const override { return NodePlace(Acc::kWhat, *node_); }

 private:
  Node* node_;
  V given_;
  Span<V> span_;
};

class LookDriver final : public tween_detail::Driver {
 public:
  LookDriver(Node& node, Vec3 point, Vec3 up) : node_(&node), point_(point), up_(up) {}
  // The relative flag is ignored, as the target is a point. The look rotation is worked out once
  // from the node's position at this moment, so a node that moves during the tween is not aimed
  // again.
  void Begin(bool, bool reversed) override {
    Quat look = Quat::LookRotation(point_ - node_->position(), up_);
    span_.Take(node_->rotation(), look, false, reversed);
  }
  void Apply(float p) override { node_->SetRotation(tween_detail::Mix(span_.start, span_.end, p)); }
  std::string Place() const override { return NodePlace("look", *node_); }

 private:
  Node* node_;
  Vec3 point_, up_;
  Span<Quat> span_;
};

// Works through the Fadable interface, so the target may be something other than a node's
// component; LifeOf deals with that case.
class FadeDriver final : public tween_detail::Driver {
 public:
  FadeDriver(Fadable& target, float alpha) : target_(&target), given_(alpha) {}
  void Begin(bool relative, bool reversed) override { span_.Take(target_->alpha(), given_, relative, reversed); }
  void Apply(float p) override { target_->SetAlpha(tween_detail::Mix(span_.start, span_.end, p)); }
  std::string Place() const override { return "tween of alpha"; }

 private:
  Fadable* target_;
  float given_;
  Span<float> span_;
};

class ColorDriver final : public tween_detail::Driver {
 public:
  ColorDriver(Tintable& target, Color color) : target_(&target), given_(color) {}
  void Begin(bool relative, bool reversed) override { span_.Take(target_->color(), given_, relative, reversed); }
  void Apply(float p) override { target_->SetColor(tween_detail::Mix(span_.start, span_.end, p)); }
  std::string Place() const override { return "tween of colour"; }

 private:
  Tintable* target_;
  Color given_;
  Span<Color> span_;
};

class NumberDriver final : public tween_detail::Driver {
 public:
  NumberDriver(float from, float to, Callback<float> onValue) : from_(from), to_(to), onValue_(std::move(onValue)) {}
  // No target is read here: from_ stands in for the current value. To(10, 5, ...) made relative
  // runs 10 to 15, and with From() it runs from 5 to 10.
  void Begin(bool relative, bool reversed) override { span_.Take(from_, to_, relative, reversed); }
  void Apply(float p) override { onValue_(tween_detail::Mix(span_.start, span_.end, p)); }
  std::string Place() const override { return "tween of a number"; }

 private:
  float from_, to_;
  Callback<float> onValue_;
  Span<float> span_;
};

// --- shakes and punches --------------------------------------------------------------------------------------------

enum class Channel { Position, Scale, Rotation };

// A path of offsets from the start value: from zero through each key, the last key being zero again.
using KeyMaker = std::function<std::vector<Vec3>()>;

// Plays a path of offsets around the start value, for shakes and punches alike; only the key maker
// differs. Each step writes start plus offset instead of adding to the current value, so errors do
// not build up, but other writes to the same channel are overwritten while it runs.
class WobbleDriver final : public tween_detail::Driver {
 public:
  WobbleDriver(Node& node, Channel channel, KeyMaker makeKeys)
      : node_(&node), channel_(channel), makeKeys_(std::move(makeKeys)) {}
  // Both flags are ignored, since the path starts and ends on the start value.
  void Begin(bool, bool) override {
    startV_ = channel_ == Channel::Scale ? node_->localScale() : node_->localPosition();
    startQ_ = node_->localRotation();
    // Made here and not when the tween was ordered, so a shake draws its random numbers when it
    // starts.
    keys_ = makeKeys_();
  }
  void Apply(float p) override {
    // Progress shaped outside 0 to 1 by an ease or curve also lands on the start value. The empty
    // check protects the size() - 1 below from wrapping round.
    if (p <= 0 || p >= 1 || keys_.empty()) return Put({}, true);
    // Keys split the progress evenly. With 4 keys, p = 0.6 gives s = 2.4, so i = 2 and f = 0.4:
    // the offset is about 0.35 of the way from key 1 to key 2.
    double s = p * static_cast<double>(keys_.size());
    size_t i = std::min(static_cast<size_t>(s), keys_.size() - 1);
    double f = s - static_cast<double>(i);
    float smooth = static_cast<float>((1 - std::cos(f * Mathf::kPi)) / 2);  // eases in and out of each key
    // The first stretch leaves from a zero offset, which is not stored as a key.
    Vec3 a = i == 0 ? Vec3{} : keys_[i - 1];
    Put(Lerp(a, keys_[i], smooth), false);
  }
  std::string Place() const override { return NodePlace("shake", *node_); }

 private:
  // With `exact` the saved start is written back untouched, free of the rounding that arithmetic
  // with a zero offset could bring.
  void Put(Vec3 offset, bool exact) {
    switch (channel_) {
      case Channel::Position:
        node_->SetLocalPosition(exact ? startV_ : startV_ + offset);
        break;
      case Channel::Scale:
        node_->SetLocalScale(exact ? startV_ : startV_ + offset);
        break;
      case Channel::Rotation:
        // The offset is read as Euler degrees and applied on the right of the start rotation.
        node_->SetLocalRotation(exact ? startQ_ : startQ_ * Quat::Euler(offset));
        break;
    }
  }
  Node* node_;
  Channel channel_;
  KeyMaker makeKeys_;
  std::vector<Vec3> keys_;
  Vec3 startV_;
  Quat startQ_;
};

// A vibrato of 10 over 0.5 s gives 5 swings. A negative vibrato counts as 0, and the result is at
// least 1, so the fade below never divides by zero.
int Swings(int vibrato, float seconds) { return std::max(1, Mathf::RoundToInt(std::max(0, vibrato) * seconds)); }

std::vector<Vec3> ShakeKeys(float seconds, Vec3 strength, int vibrato, float randomness) {
  int n = Swings(vibrato, seconds);
  // At 0 each jump goes straight back; at 180 it may go in any direction.
  randomness = Mathf::Clamp(randomness, 0.f, 180.f);
  // The tilt is drawn once per shake, so z keeps a fixed phase to x and y and turns back with them
  // when the angle turns by 180.
  float angle = Random::Range(0.f, 360.f), tilt = Random::Range(0.f, 360.f);
  std::vector<Vec3> keys;
  for (int i = 0; i < n; ++i) {
    if (i > 0) angle += 180 + Random::Range(-randomness, randomness);  // roughly back the other way
    // With 4 swings the strengths are 1, 0.75, 0.5 and 0.25.
    float fade = static_cast<float>(n - i) / static_cast<float>(n);
    float a = angle * Mathf::kDeg2Rad, b = (angle + tilt) * Mathf::kDeg2Rad;
    // Each component is a sine or cosine, so no axis goes beyond its own strength.
    keys.push_back(Vec3{std::cos(a), std::sin(a), std::cos(b)} * strength * fade);
  }
  // The closing zero key makes n + 1 stretches in all, the last one leading back to the start.
  keys.push_back({});
  return keys;
}

// Even keys go outwards and odd ones back past the start. A punch of 1 with 4 swings and
// elasticity 0.5 gives 1, -0.375, 0.5, -0.125, 0. With elasticity 0 the odd keys sit on the start,
// so it never swings past.
std::vector<Vec3> PunchKeys(Vec3 punch, float seconds, int vibrato, float elasticity) {
  int n = Swings(vibrato, seconds);
  elasticity = Mathf::Clamp01(elasticity);
  std::vector<Vec3> keys;
  for (int i = 0; i < n; ++i) {
    float fade = static_cast<float>(n - i) / static_cast<float>(n);
    keys.push_back(punch * (fade * (i % 2 == 1 ? -elasticity : 1.f)));
  }
  keys.push_back({});
  return keys;
}

// --- starting ------------------------------------------------------------------------------------------------------

Tween StartTween(std::unique_ptr<tween_detail::Driver> driver, const void* key, std::shared_ptr<ObjectLife> life,
                 float seconds, const Fadable* fadable = nullptr) {
  // Makes the world's runner if there is none yet. Nothing is read from the target in this
  // function; that waits for the driver's Begin.
  auto& runner = tween_detail::Ensure();
  auto s = std::make_shared<tween_detail::State>();
  s->driver = std::move(driver);
  s->key = key;
  s->fadable = fadable;
  s->life = std::move(life);
  s->duration = seconds > 0 ? seconds : 0;  // NaN included
  s->ease = runner.defaultEase;
  s->madeFrame = Time::frameCount();
  // The runner gets a shared pointer and the returned handle holds only a weak one, so a caller
  // may drop the handle and the tween still runs.
  runner.Add(s);
  return Tween(s);
}

template <class Acc>
Tween OnNode(Node& node, typename Acc::Value value, float seconds) {
  // The node's address is the key for Kill, and its life lets TargetAlive() notice the node's end
  // without touching the node.
  return StartTween(std::make_unique<NodeDriver<Acc>>(node, value), &node, node.Life(), seconds);
}

// StartTween has already given the state the default ease, so Linear has to be set after it. Under
// OutQuad half the time would cover three quarters of the path, crowding the swings at the front.
// A caller may still chain another ease.
Tween Wobble(Node& node, Channel channel, float seconds, KeyMaker keys) {
  // A wobble has its own shape; an ease would only bend its timing.
  return StartTween(std::make_unique<WobbleDriver>(node, channel, std::move(keys)), &node, node.Life(), seconds)
      .SetEase(Ease::Linear);
}

std::shared_ptr<ObjectLife> LifeOf(const Fadable& target) {
  // A cast across to Object, null when the Fadable is not one. TargetAlive() is then true
  // throughout, and State::fadable is the remaining link to the target.
  auto* object = dynamic_cast<const Object*>(&target);
  return object ? object->Life() : nullptr;
}

}  // namespace

namespace Tweens {

Tween MoveTo(Node& n, Vec3 p, float s) { return OnNode<WorldPosition>(n, p, s); }
Tween LocalMoveTo(Node& n, Vec3 p, float s) { return OnNode<LocalPosition>(n, p, s); }
// The last template argument is the axis for AxisOf: 0 is x, 1 is y, 2 is z.
Tween MoveX(Node& n, float v, float s) { return OnNode<AxisPosition<WorldPosition, 0>>(n, v, s); }
Tween MoveY(Node& n, float v, float s) { return OnNode<AxisPosition<WorldPosition, 1>>(n, v, s); }
Tween MoveZ(Node& n, float v, float s) { return OnNode<AxisPosition<WorldPosition, 2>>(n, v, s); }
Tween LocalMoveX(Node& n, float v, float s) { return OnNode<AxisPosition<LocalPosition, 0>>(n, v, s); }
Tween LocalMoveY(Node& n, float v, float s) { return OnNode<AxisPosition<LocalPosition, 1>>(n, v, s); }
Tween LocalMoveZ(Node& n, float v, float s) { return OnNode<AxisPosition<LocalPosition, 2>>(n, v, s); }

Tween ScaleTo(Node& n, Vec3 v, float s) { return OnNode<LocalScale>(n, v, s); }
Tween ScaleTo(Node& n, float v, float s) { return OnNode<LocalScale>(n, {v, v, v}, s); }

// Mixes plain angles: from a current 350 to a target of 10 it runs back through 340 degrees, where
// the quaternion form turns only 20.
Tween RotateTo(Node& n, Vec3 e, float s) { return OnNode<WorldEuler>(n, e, s); }
Tween LocalRotateTo(Node& n, Vec3 e, float s) { return OnNode<LocalEuler>(n, e, s); }
Tween RotateTo(Node& n, Quat q, float s) { return OnNode<WorldRotation>(n, q, s); }
Tween LocalRotateTo(Node& n, Quat q, float s) { return OnNode<LocalRotation>(n, q, s); }
Tween LookAt(Node& n, Vec3 point, float s, Vec3 up) {
  return StartTween(std::make_unique<LookDriver>(n, point, up), &n, n.Life(), s);
}

Tween Fade(Fadable& target, float alpha, float s) {
  // Casting to void gives the address of the whole object, which can differ from that of its
  // Fadable part. The key is thus the same whichever base the caller held.
  return StartTween(std::make_unique<FadeDriver>(target, alpha), dynamic_cast<const void*>(&target), LifeOf(target), s,
                    &target);
}

Tween ColorTo(Tintable& target, Color color, float s) {
  // Uses the same kind of key as Fade, so a fade and a colour tween of one object share it.
  return StartTween(std::make_unique<ColorDriver>(target, color), dynamic_cast<const void*>(&target), LifeOf(target), s,
                    &target);
}

Tween To(float from, float to, float s, Callback<float> onValue) {
  // The owner of the callback is the key, since a number has no target. The life is null as well,
  // so TargetAlive() stays true whatever becomes of the owner.
  const void* owner = onValue.OwnerKey();
  return StartTween(std::make_unique<NumberDriver>(from, to, onValue.Retained()), owner, nullptr, s);
}

Tween ShakePosition(Node& n, float s, Vec3 strength, int vibrato, float randomness) {
  // Captured by value, because the keys are made at Begin, after this call has returned.
  return Wobble(n, Channel::Position, s, [=] { return ShakeKeys(s, strength, vibrato, randomness); });
}
Tween ShakeScale(Node& n, float s, Vec3 strength, int vibrato, float randomness) {
  return Wobble(n, Channel::Scale, s, [=] { return ShakeKeys(s, strength, vibrato, randomness); });
}
// Here the strength is in degrees for each Euler angle.
Tween ShakeRotation(Node& n, float s, Vec3 strength, int vibrato, float randomness) {
  return Wobble(n, Channel::Rotation, s, [=] { return ShakeKeys(s, strength, vibrato, randomness); });
}

Tween PunchPosition(Node& n, Vec3 punch, float s, int vibrato, float elasticity) {
  // A punch has no randomness, yet its keys also wait for Begin, as the driver has one path for
  // both.
  return Wobble(n, Channel::Position, s, [=] { return PunchKeys(punch, s, vibrato, elasticity); });
}
Tween PunchScale(Node& n, Vec3 punch, float s, int vibrato, float elasticity) {
  return Wobble(n, Channel::Scale, s, [=] { return PunchKeys(punch, s, vibrato, elasticity); });
}
Tween PunchRotation(Node& n, Vec3 punch, float s, int vibrato, float elasticity) {
  return Wobble(n, Channel::Rotation, s, [=] { return PunchKeys(punch, s, vibrato, elasticity); });
}

}  // namespace Tweens
