/*
 * Each tick advances the wrapped player, which sends clip events through Deliver, and then decides
 * whether the bones take the new pose or keep the old one until the pose interval has run. The
 * player is bound to the node's model in Awake and at every SetClips, or else by the first Play,
 * CrossFade or Tick. Those setters only mark a pose as pending; the bones move at the next Tick.
 */
#include "engine/render/3d/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/3d/Model.h"
#include "engine/render/3d/Scene3D.h"

Animator::Animator() {
  player_.SetEventHandler([this](const ClipEvent& e) { Deliver(e); });
}

// The binding and pose flags keep their defaults, so the copy binds to its own node's model on
// first use and poses at its first Tick. Listeners of onEvent are not carried over.
Animator::Animator(const Animator& other)
    : Component(other),
      player_(other.player_),
      poseInterval_(other.poseInterval_),
      sincePose_(other.sincePose_),
      idleOnly_(other.idleOnly_) {
  // The copy's events are its own: the handler must point at this animator, and its bones at the copy's nodes.
  player_.SetEventHandler([this](const ClipEvent& e) { Deliver(e); });
}

void Animator::SetClips(Ptr<ClipSet> clips) {
  Bind();
  player_.SetClips(std::move(clips));
  posePending_ = true;
}

void Animator::Bind() {
  auto* inst = nodePtr() ? node().GetComponent<ModelInstance>() : nullptr;
  Ptr<ModelData> model = inst ? inst->model() : Ptr<ModelData>();
  player_.SetTarget(model);
  // Set even when no model was found: Play and Tick then do not search again, and a model that
  // arrives later is picked up by SetClips or Awake.
  bound_ = true;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  if (!bound_) Bind();
  const bool played = player_.Play(state, normalizedTime);
  posePending_ = posePending_ || played;
  return played;
}

bool Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  if (!bound_) Bind();
  const bool started = player_.CrossFade(state, seconds, normalizedTime);
  posePending_ = posePending_ || started;
  return started;
}

void Animator::SetPoseInterval(float seconds, float offset) {
  poseInterval_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  // An offset past the interval is cut to it, which makes the first counted tick a step.
  sincePose_ = poseInterval_ > 0 && std::isfinite(offset) ? std::clamp(offset, 0.f, poseInterval_) : 0;
  idleOnly_ = false;
}

void Animator::SetIdlePoseInterval(float seconds, float offset) {
  SetPoseInterval(seconds, offset);
  // Must follow SetPoseInterval, which clears the flag.
  idleOnly_ = poseInterval_ > 0;
}

bool Animator::poseIntervalApplies() const {
  if (poseInterval_ <= 0) return false;
  if (!idleOnly_) return true;
  const Ptr<ClipSet>& clips = player_.Clips();
  return clips && player_.Playing() && !player_.InTransition() && player_.CurrentState() == clips->Idle();
}

bool Animator::CrossFadeNormalized(std::string_view state, float fraction, float normalizedTime) {
  return CrossFade(state, fraction * player_.Length(), normalizedTime);
}

void Animator::Awake() { Bind(); }
void Animator::OnEnable() { Scene3D::Add(Scene3D::Get().animators, this); }
void Animator::OnDisable() { Scene3D::Remove(Scene3D::Get().animators, this); }
void Animator::OnDestroy() { Scene3D::Remove(Scene3D::Get().animators, this); }

void Animator::Deliver(const ClipEvent& event) {
  onEvent.Raise(event.name);
  // Tested after the signal, since a listener may have taken the animator off its node.
  if (!nodePtr()) return;
  // Copied: a receiver may add or remove components.
  auto components = node().components();
  for (auto& c : components)
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && c->IsAlive())
      r->OnAnimationEvent(event.name, event.value);
}

void Animator::Tick(float seconds) { Tick(seconds, seconds); }

void Animator::Tick(float seconds, float realSeconds) {
  if (!bound_) Bind();
  player_.Update(seconds);
  // The steps are counted from the first pose on a running clock.
  bool step = true;
  if (poseInterval_ > 0 && realSeconds > 0 && posed_) {
    // A step's worth of time, less a rounding's, poses: at 60 frames a second and 1/30 s, every second frame.
    constexpr float kRounding = 1e-4f;
    sincePose_ += realSeconds;
    step = sincePose_ + kRounding >= poseInterval_;
    // The remainder carries over, and a long frame poses once: with an interval of 0.1 s, a frame
    // of 0.35 s leaves about 0.05 s towards the next step.
    if (step) sincePose_ = std::fmod(sincePose_ + kRounding, poseInterval_);
  }
  // A paused clock (no game time) poses at once, as does a state just set.
  if (!step && seconds > 0 && !posePending_ && poseIntervalApplies()) return;
  posePending_ = false;
  posed_ = posed_ || realSeconds > 0;
  // Update may have run event handlers that destroyed or detached this animator, so both are
  // tested again before the bones are touched.
  if (IsAlive() && nodePtr()) ApplyPose();
}

void Animator::ApplyPose() {
  auto* inst = node().GetComponent<ModelInstance>();
  if (!inst || !player_.Playing()) return;
  player_.Evaluate(pose_);
  // The pose has one entry per node of the bound model, which can differ in number from the
  // instance's nodes; the smaller count keeps both indices in range.
  int n = std::min(inst->nodeCount(), static_cast<int>(pose_.size()));
  for (int i = 0; i < n; ++i) {
    Node* b = inst->NodeAt(i);
    if (!b) continue;
    const NodePose& p = pose_[i];
    if (!(b->localPosition() == p.position)) b->SetLocalPosition(p.position);
    if (!(b->localRotation() == p.rotation)) b->SetLocalRotation(p.rotation);
    if (!(b->localScale() == p.scale)) b->SetLocalScale(p.scale);
  }
}
