// The logic of an animator: a set of named states (clips), which one plays and from when, cross-fades between them,
// speed, the return to idle after a one-shot, and the clip events that fire as the play head passes them. It needs
// no GL context and no scene; the Animator component feeds it the frame's time and copies its pose onto bones.
//
// Event rule: an event fires once each time the play head reaches its time, in time order, however the frame's
// time is cut up. A long frame fires every event it crosses, loop after loop. Starting a state (Play, CrossFade,
// a new clip set, also from inside an event) drops the pending events of the state it replaces; the new state then
// starts on the next Update.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/render/3d/ModelData.h"

struct ClipState {
  std::string name;
  Ptr<AnimationClip> clip;
  bool loop = false;
  float speed = 1;
  // A one-shot that holds its last pose when it ends instead of returning to idle (a fall that stays down).
  bool holds = false;
};

// A swappable set of states. The idle state is where a finished one-shot returns.
class ClipSet {
 public:
  void Add(std::string name, Ptr<AnimationClip> clip, bool loop, float speed = 1);
  const ClipState* Find(std::string_view name) const;
  const std::vector<ClipState>& States() const { return states_; }
  void SetIdle(std::string name) { idle_ = std::move(name); }
  void SetHolds(std::string_view name, bool holds = true);
  const std::string& Idle() const { return idle_; }

  // Every clip of a model as a state of the clip's name, looping as its file says. The idle state is `idle`, or
  // else the first of "f_Idle", "Idle", "idle" that exists.
  static Ptr<ClipSet> FromModel(const ModelData& model, std::string idle = "");

 private:
  std::vector<ClipState> states_;
  std::string idle_;
};

// One node's local transform.
struct NodePose {
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::One();
};

class AnimationPlayer {
 public:
  using EventHandler = std::function<void(const ClipEvent& event)>;
  // How long a finished one-shot blends back into idle, in seconds.
  static constexpr float kReturnToIdleFade = 0.15f;

  // Binds the player to the nodes of `target`; clips are matched to nodes by name, so a clip set made for another
  // model with the same bone names plays here too.
  void SetTarget(Ptr<ModelData> target);
  // Swaps the clip set. The state of the same name keeps playing from the same time in the new set; without one,
  // idle starts. Pending events of the old clips are dropped.
  void SetClips(Ptr<ClipSet> clips);
  const Ptr<ClipSet>& Clips() const { return clips_; }

  // Starts a state from `normalizedTime` (0 = its start, 1 = its end). False, and no change, for an unknown name.
  bool Play(std::string_view state, float normalizedTime = 0);
  // Blends from what shows now into `state` over `seconds` of animator time; 0 is a cut, like Play.
  bool CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
  // Stops on the current pose; no state plays until the next Play.
  void Stop();

  void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  float Speed() const { return speed_; }

  // Advances by `seconds` of game time (already scaled by the clock), firing events.
  void Update(float seconds);
  void SetEventHandler(EventHandler handler) { onEvent_ = std::move(handler); }

  bool Playing() const { return current_.state != nullptr; }
  const std::string& CurrentState() const;
  // The name of the clip that the current state plays; empty when none.
  const std::string& CurrentClipName() const;
  bool IsPlaying(std::string_view state) const { return Playing() && CurrentState() == state; }
  // Seconds into the current loop of the current state.
  float Time() const { return current_.time; }
  float Length() const;
  // Loops done plus the fraction of the current loop.
  float NormalizedTime() const;
  bool InTransition() const { return fadeLength_ > 0 && fade_ < fadeLength_; }

  // The local pose of every node of the target: its rest pose with the playing clips applied. Nodes that no clip
  // moves keep their rest values. `out` is resized to the target's node count.
  void Evaluate(std::vector<NodePose>& out) const;

 private:
  struct Track {
    const ClipState* state = nullptr;
    float time = 0;
    int loops = 0;
    size_t nextEvent = 0;
  };
  const std::vector<int>& Binding(const AnimationClip& clip) const;
  void Start(const ClipState* state, float normalizedTime);
  // Moves the current track by `clipSeconds`; returns the clip seconds left over when a one-shot ended into idle.
  float Advance(float clipSeconds, bool& ended);
  void FireUpTo(float time, unsigned generation);
  void Apply(const Track& t, float weight, std::vector<NodePose>& out) const;

  Ptr<ModelData> target_;
  Ptr<ClipSet> clips_;
  Track current_, previous_;
  float fade_ = 0, fadeLength_ = 0;
  float speed_ = 1;
  unsigned generation_ = 0;  // grows at every state change, so an event handler's Play stops the old advance
  EventHandler onEvent_;
  mutable std::unordered_map<const AnimationClip*, std::vector<int>> bindings_;
};

// Samples one channel at `time`: 3 values (4 for rotation) into `out`.
void SampleChannel(const AnimChannel& ch, float time, float* out);
