// Free tweens: a value of a node (position, scale, rotation), of a Fadable or Tintable (alpha, colour) or a plain
// number, driven from its current value to a target over some seconds, started from code and left to run.
//
//   Tweens::MoveTo(*projectile, target, flyTime).SetEase(Ease::InQuart).OnComplete({this, &Attack::OnArrive});
//   Tweens::Fade(*label, 0, 0.2f).SetDelay(1);
//   Tweens::Kill(*camera);                    // stops its moves where they are
//
// A tween reads its start value when its delay is over and ends exactly on its end value, whatever the frame
// length. It runs in the tween phase of the frame, in game time unless SetRealTime() is asked; a tween made during
// a frame takes its first step in the next one (one played From() without a delay shows its start value already in
// the frame's tween phase). The completion and update callbacks keep their owner's storage
// alive and run even after the owner was removed (a state removed at the end of its frame still hears its
// projectiles land). A tween whose target node or component is destroyed stops quietly, without completing.
// Setters take effect before the tween's first step, so they are chained right after the call that made it.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace tween_detail {
struct State;
}

// How a tween with several loops runs each next one: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// A handle to a free tween. It does not keep the tween alive; an ended tween's handle does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<tween_detail::State> s) : state_(s) {}

  // The ease of progress; a tween that names none takes the default ease of the moment it is made.
  Tween& SetEase(Ease ease);
  // A key curve over the progress from 0 to 1, in place of an ease.
  Tween& SetEase(KeyCurve curve);
  Tween& SetDelay(float seconds);
  // Runs `loops` times (-1: forever); a yo-yo loop runs every second time backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The target value is taken as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Counts real seconds, so a time scale of 0 does not hold it.
  Tween& SetRealTime(bool realTime = true);
  // Runs in reverse: from the given value to the current one.
  Tween& From();
  Tween& OnComplete(Callback<> done);
  // Runs after every step, the last one included.
  Tween& OnUpdate(Callback<> step);

  bool IsActive() const;
  // Ends the tween where it is, or with `complete` on its end value with its completion run.
  void Kill(bool complete = false);

 private:
  std::shared_ptr<tween_detail::State> Editable() const;
  std::weak_ptr<tween_detail::State> state_;
};

namespace Tweens {

// Position: world or local, or one axis of it.
Tween MoveTo(Node& node, Vec3 position, float seconds);
Tween LocalMoveTo(Node& node, Vec3 position, float seconds);
Tween MoveX(Node& node, float x, float seconds);
Tween MoveY(Node& node, float y, float seconds);
Tween MoveZ(Node& node, float z, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween LocalMoveZ(Node& node, float z, float seconds);

// Local scale.
Tween ScaleTo(Node& node, Vec3 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);

// Rotation. The Euler forms run the angles themselves from the current Euler angles, so they may turn more than a
// full circle ((0, 720, 0) spins twice); the quaternion forms take the shortest way.
Tween RotateTo(Node& node, Vec3 eulerDegrees, float seconds);
Tween LocalRotateTo(Node& node, Vec3 eulerDegrees, float seconds);
Tween RotateTo(Node& node, Quat rotation, float seconds);
Tween LocalRotateTo(Node& node, Quat rotation, float seconds);
// Turns the node until its forward axis looks at a world point (as it stands when the tween starts).
Tween LookAt(Node& node, Vec3 worldPoint, float seconds, Vec3 up = Vec3::Up());

// Alpha and colour (all four channels).
Tween Fade(Fadable& target, float alpha, float seconds);
Tween ColorTo(Tintable& target, Color color, float seconds);

// A plain number from `from` to `to`, handed to `onValue` at every step. Kill by target finds it by the owner of
// `onValue`.
Tween To(float from, float to, float seconds, Callback<float> onValue);

// Shakes: the local value jumps about its start by up to `strength` on each axis, `vibrato` times a second, each
// jump turning up to `randomness` degrees away from the opposite of the last, fading out, and ends on the start.
Tween ShakePosition(Node& node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Node& node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Node& node, float seconds, Vec3 strengthDegrees, int vibrato = 10, float randomness = 90);

// Punches: the local value goes out by `punch` and springs back to its start, swinging past it `vibrato` times
// a second with `elasticity` (0 to 1) of the outward swing.
Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vec3 punchDegrees, float seconds, int vibrato = 10, float elasticity = 1);

// Ends the tweens of a target (a node, a Fadable, or a number tween's owner) where they are, or with `complete`
// on their end values with their completions run. Returns how many ended.
int Kill(const Node& node, bool complete = false);
int Kill(const Fadable& target, bool complete = false);
int Kill(const void* owner, bool complete = false);
int KillAll(bool complete = false);

// The ease of tweens that name none; it applies to tweens made after the call.
void SetDefaultEase(Ease ease);
Ease DefaultEase();

// Free tweens that have not ended.
int ActiveCount();

}  // namespace Tweens
