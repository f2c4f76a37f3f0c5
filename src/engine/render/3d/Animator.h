// Animator: the component that plays a model's clips on its bones. It wraps AnimationPlayer (states by name,
// cross-fades, speed, clip events) and, in the world's animators phase, advances by the frame's game time and
// writes the pose onto the nodes of the ModelInstance on its node. Clip events go to `onEvent` and to every
// component on the same node that is an AnimationEventReceiver, in component order.
#pragma once
#include <string>
#include <string_view>

#include "engine/render/3d/AnimationPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

// Implemented by components that take a model's clip events by name ("OnHit", "OnOver"), with the event's text
// (empty when it has none).
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const std::string& event, const std::string& value) = 0;
};

class Animator : public Component {
 public:
  Animator();
  Animator(const Animator& other);

  // The clip set; a model's own clips are set when it is instantiated. An animator without one plays nothing.
  void SetClips(Ptr<ClipSet> clips);
  const Ptr<ClipSet>& clips() const { return player_.Clips(); }
  bool hasClips() const { return static_cast<bool>(player_.Clips()); }

  bool Play(std::string_view state, float normalizedTime = 0);
  bool CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
  // Cross-fade over a fraction of the current state's length.
  bool CrossFadeNormalized(std::string_view state, float fraction, float normalizedTime = 0);
  void SetSpeed(float speed) { player_.SetSpeed(speed); }
  float speed() const { return player_.Speed(); }
  const std::string& currentState() const { return player_.CurrentState(); }
  const std::string& currentClipName() const { return player_.CurrentClipName(); }
  float normalizedTime() const { return player_.NormalizedTime(); }
  bool IsPlaying(std::string_view state) const { return player_.IsPlaying(state); }

  // Advances the clips by `seconds` of game time and poses the bones; Tick(0) applies a state that was just set.
  // `realSeconds` is the frame's time on the wall clock, which a pose interval counts (the game time when not given).
  void Tick(float seconds);
  void Tick(float seconds, float realSeconds);
  // Poses the bones at most once every `seconds` of real time, starting `offset` into the first step; 0 (the
  // default) poses every frame. The clips' time and events still run every frame, but between two steps the
  // figure keeps its pose, and a kept frame need not draw it again. Tick(0) and a state just set pose at once.
  // The steps keep their rhythm while the interval does not apply, so figures given the same offset step together.
  void SetPoseInterval(float seconds, float offset = 0);
  // The same, but only while the clip set's idle state plays alone: an action, a one-shot, a blend into idle or out
  // of it, or a stop on another state's last pose poses every frame.
  void SetIdlePoseInterval(float seconds, float offset = 0);
  float poseInterval() const { return poseInterval_; }
  bool posesIdleOnly() const { return idleOnly_; }
  // Whether the interval holds the pose now.
  bool poseIntervalApplies() const;

  Signal<const std::string&> onEvent;
  AnimationPlayer& player() { return player_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind();
  void Deliver(const ClipEvent& event);
  void ApplyPose();
  AnimationPlayer player_;
  std::vector<NodePose> pose_;
  bool bound_ = false;
  float poseInterval_ = 0, sincePose_ = 0;
  bool idleOnly_ = false;
  bool posed_ = false;
  bool posePending_ = true;  // a state set since the bones were last posed
};
