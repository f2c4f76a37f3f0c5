// Tween components: a tween that lives on a node and is set up by its template (from, to, duration, delay,
// style, ease, curve) or by code, then played forward or in reverse. An enabled tween component runs by itself
// from the frame after it was enabled, and in the tween phase of the frame in which it was enabled it already
// shows its value as its fields then stand, so a tween added and set up in an update never lets a frame draw the
// node without it. A Once tween that reaches its end disables itself and raises onFinished, and stays on the node
// to be played again. Loop and PingPong tweens never finish. During a delay the value is left as it is.
//
//   auto& fade = label->node().AddComponent<TweenAlpha>();   // runs at once: a component is enabled when added
//   fade.from = 1; fade.to = 0.1f; fade.delay = 1; fade.duration = 0.2f;
//   fade.onFinished.Add({this, &Toast::OnFaded});
//
//   <component type="TweenPosition" from="0 -0.2 0" to="0 0.2 0" duration="1.2" style="ping-pong"/>
//
// They run in the tween phase of the frame, in game time unless `realTime` is set, and only while their node is
// active; they end exactly on `to` (or on `from`, played in reverse).
#pragma once
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tintable.h"

namespace tween_detail {
class Runner;
}

enum class TweenStyle { Once, Loop, PingPong };

class TweenComponent : public TemplateComponent {
 public:
  float duration = 1;
  float delay = 0;  // before the first step after enabling or ResetToBeginning
  TweenStyle style = TweenStyle::Once;
  Ease ease = Ease::Linear;
  KeyCurve curve;  // shapes the eased progress; without keys it leaves it as it is
  bool realTime = false;
  Signal<> onFinished;

  TweenComponent() = default;
  TweenComponent(const TweenComponent& other);

  // Enables the tween and runs it towards `to` (forward) or towards `from`, from where it stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Puts the tween back at the start of its direction of play, with its delay to come, and shows that value.
  void ResetToBeginning();
  float factor() const { return static_cast<float>(factor_); }
  bool playingForward() const { return direction_ > 0; }

  // From a template: from, to, duration, delay, style (once, loop, ping-pong), ease (as ParseEase reads it),
  // curve (as KeyCurve::Parse reads it), real-time, and the kind's own.
  void ReadAttributes(const Attributes& attrs) override;

 protected:
  // Writes the value at shaped progress p (exactly `from` at 0, exactly `to` at 1).
  virtual void Apply(float p) = 0;
  virtual void ReadValues(const Attributes& attrs) = 0;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class tween_detail::Runner;
  void Advance(int frame);
  void Finish();
  void Show();
  bool DelayPending() const { return started_ ? delayLeft_ > 0 : delay > 0; }

  double factor_ = 0;
  double delayLeft_ = 0;
  int direction_ = 1;
  int playFrame_ = -1;  // the frame in which it was last played or enabled: its first step is in the next
  bool started_ = false;
  bool registered_ = false, listed_ = false;
};

namespace TweenComponents {
// Registers the kinds for templates by their class names ("TweenPosition", ...). Safe to call more than once.
void Register();
}  // namespace TweenComponents

// Position, local unless `world` is set.
class TweenPosition : public TweenComponent {
 public:
  Vec3 from, to;
  bool world = false;

 protected:
  void Apply(float p) override;
  void ReadValues(const Attributes& attrs) override;
};

// Local scale; a template may give one number for all three axes.
class TweenScale : public TweenComponent {
 public:
  Vec3 from = Vec3::One(), to = Vec3::One();

 protected:
  void Apply(float p) override;
  void ReadValues(const Attributes& attrs) override;
};

// Local rotation by Euler angles, which run themselves, so a tween may spin more than a full circle.
class TweenRotation : public TweenComponent {
 public:
  Vec3 from, to;

 protected:
  void Apply(float p) override;
  void ReadValues(const Attributes& attrs) override;
};

// The alpha of the node's Fadable component (a widget or a panel); nothing while the node has none.
class TweenAlpha : public TweenComponent {
 public:
  float from = 1, to = 1;

 protected:
  void Apply(float p) override;
  void ReadValues(const Attributes& attrs) override;
};

// The colour of the node's Tintable component; nothing while the node has none.
class TweenColor : public TweenComponent {
 public:
  Color from = Color::White(), to = Color::White();

 protected:
  void Apply(float p) override;
  void ReadValues(const Attributes& attrs) override;
};
