/*
 * Small template-driven behaviours for scene objects: turning, drifting, swapping two nodes,
 * ending finished effects, moving textures and orbiting a target. Each class stands alone and
 * follows the same path: ReadAttributes takes settings with the current field values as defaults,
 * Awake, Start or OnEnable captures the starting state, and Update or LateUpdate applies the
 * change frame by frame. References to other nodes and renderers are tested before use, so a
 * missing one leaves the behaviour idle.
 */
#include "core/SceneBehaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiRoot.h"

void RotationController::ReadAttributes(const Attributes& a) {
  // The three-part `speed` supplies the defaults for the single axes, so speed="0 90 0" with
  // speedX="10" gives 10, 90, 0.
  const Vec3 speed = a.GetVec3("speed", {speedX, speedY, speedZ});
  speedX = a.Float("speedX", speed.x);
  speedY = a.Float("speedY", speed.y);
  speedZ = a.Float("speedZ", speed.z);
}

void RotationController::Update() { node().Rotate(Vec3{speedX, speedY, speedZ} * Time::deltaTime()); }

void RotateSelf::Update() { node().Rotate({0, rotateSpeed, 0}); }

void AutoDumpingRotate::ReadAttributes(const Attributes& a) {
  dir = a.Float("dir", dir);
  zoom = a.Bool("zoom", zoom);
}

// The breathing scale is computed from this stored value, so the swing does not build up from
// frame to frame.
void AutoDumpingRotate::Start() { baseScale = node().localScale(); }

void AutoDumpingRotate::Update() {
  constexpr float kDegreesPerSecond = 20, kBreath = 0.02f, kBreathRate = 2.5f;
  node().Rotate({0, 0, dir * kDegreesPerSecond * Time::deltaTime()});
  // Swings the size between 0.98 and 1.02 of the base, one full breath in about 2.5 seconds.
  if (zoom) node().SetLocalScale(baseScale * (1 + kBreath * std::sin(kBreathRate * Time::time())));
}

void RandomPosition::ReadAttributes(const Attributes& a) {
  const Vec3 amp = a.GetVec3("amplitude", {x, y, z});
  x = amp.x, y = amp.y, z = amp.z;
}

void RandomPosition::Start() {
  // These are phase shifts for the sine waves in Update, so that copies of one object do not drift
  // in step. An axis with amplitude 0 stays still.
  rangeX = Random::Range(0.f, x);
  rangeY = Random::Range(0.f, y);
  rangeZ = Random::Range(0.f, z);
}

void RandomPosition::Update() {
  const float dt = Time::deltaTime(), t = Time::time();
  node().Translate(
      {dt * std::sin(t + rangeX) * x * dt, dt * std::sin(t + rangeY) * y * dt, dt * std::sin(t + rangeZ) * z * dt},
      true);
}

void ChangeGO::ReadAttributes(const Attributes& a) {
  time = a.Float("time", time);
  names_[0] = a.Get("first");
  names_[1] = a.Get("second");
}

void ChangeGO::Awake() {
  if (!go1 && !names_[0].empty()) go1 = Ref<Node>(node().FindDeep(names_[0]));
  if (!go2 && !names_[1].empty()) go2 = Ref<Node>(node().FindDeep(names_[1]));
}

void ChangeGO::OnEnable() {
  // Each enabling starts over with the first node shown, whatever an earlier swap left behind.
  if (go1) go1->SetActive(true);
  if (go2) go2->SetActive(false);
  StartRoutine(Swap());
}

Routine ChangeGO::Swap() {
  co_await Seconds(time);
  if (go1) go1->SetActive(false);
  if (go2) go2->SetActive(true);
}

// The systems shown when the effect starts: a hidden one plays nothing.
void ParticleAutoDestruction::Start() {
  particleSystems.clear();
  for (ParticleSystem* p : node().GetComponentsInChildren<ParticleSystem>())
    particleSystems.push_back(Ref<ParticleSystem>(p));
}

// A system destroyed or hidden meanwhile counts as stopped: hidden, it emits nothing more and would otherwise hold
// the effect for good.
void ParticleAutoDestruction::Update() {
  // One system still playing keeps the effect alive. An effect without any particle system passes
  // the loop at once and is destroyed in its first Update.
  for (const Ref<ParticleSystem>& p : particleSystems)
    if (p && p->node().activeInHierarchy() && !p->hasStopped()) return;
  ::Destroy(nodePtr());
}

void ResetLayersTools::LateUpdate() {
  // The object's own layer stands for the whole subtree, so the walk over all nodes runs only when
  // that one has changed.
  if (node().layer == DEFAULT_LAYER) return;
  node().Walk([this](Node& n) { n.layer = DEFAULT_LAYER; });
}

void LeaveParent::Start() { node().SetParent(nullptr, true); }

void UVscroll::ReadAttributes(const Attributes& a) {
  materialId = a.Int("material", materialId);
  const Vec2 speed = a.GetVec2("speed", {scrollSpeedX, scrollSpeedY});
  scrollSpeedX = speed.x, scrollSpeedY = speed.y;
}

void UVscroll::Start() { rend_ = Ref<MeshRenderer>(node().GetComponent<MeshRenderer>()); }

void UVscroll::Update() {
  // The material list belongs to the renderer and may change, so the index is checked each frame.
  if (!rend_ || materialId < 0 || size_t(materialId) >= rend_->materials().size()) return;
  const float t = Time::time();
  // The offset comes from the clock and is not added up: at speed 0.1 and time 30 it is 3. Objects
  // of equal speed stay in step, and an offset set elsewhere is overwritten.
  rend_->material(size_t(materialId)).offset = {t * scrollSpeedX, t * scrollSpeedY};
}

void UVAnimation::ReadAttributes(const Attributes& a) {
  Direction = a.GetVec2("direction", Direction);
  Speed = a.Float("speed", Speed);
  allowCurve = a.Bool("allowCurve", allowCurve);
  // A curve that is absent keeps its present keys; one that cannot be parsed is reported through
  // the attributes.
  if (a.Has("curveX") && !KeyCurve::Parse(a.Get("curveX"), curveX)) a.Fail("curveX: keys are \"time value\" pairs");
  if (a.Has("curveY") && !KeyCurve::Parse(a.Get("curveY"), curveY)) a.Fail("curveY: keys are \"time value\" pairs");
}

// A renderer without materials, or whose first material shows no texture, has no texture to move: nothing
// changes and nothing is restored.
Material3D* UVAnimation::Material() {
  // Looked up on demand, so OnEnable, Update and OnDisable can each be the first to ask.
  if (!rend_) rend_ = Ref<MeshRenderer>(node().GetComponent<MeshRenderer>());
  if (!rend_ || rend_->materials().empty()) return nullptr;
  Material3D& m = rend_->material(0);
  // A material without its own texture still counts when the model supplies a picture for that
  // part, which the checks below establish.
  if (m.texture) return &m;
  const Ptr<ModelData>& model = rend_->model();
  const int mesh = rend_->meshIndex();
  if (!model || mesh < 0 || size_t(mesh) >= model->meshes.size() || model->meshes[size_t(mesh)].primitives.empty())
    return nullptr;
  const int part = model->meshes[size_t(mesh)].primitives[0].material;
  if (part < 0 || size_t(part) >= model->materials.size() || model->materials[size_t(part)].image < 0) return nullptr;
  return &m;
}

void UVAnimation::OnEnable() {
  mTime = 0;
  // Remembers the offset to restore in OnDisable and starts the movement from it.
  if (Material3D* m = Material()) oldOffset = localOffset = m->offset;
}

void UVAnimation::Update() {
  // Both curves need keys. They give the offset itself at the time since enabling, whereas the
  // other branch adds to it: direction (1, 0) at speed 0.5 moves it by 0.05 in 0.1 seconds.
  if (allowCurve && !curveX.empty() && !curveY.empty()) {
    mTime += Time::deltaTime();
    localOffset = {curveX.Evaluate(mTime), curveY.Evaluate(mTime)};
  } else {
    localOffset += Direction * (Time::deltaTime() * Speed);
  }
  if (Material3D* m = Material()) m->offset = localOffset;
}

void UVAnimation::OnDisable() {
  // The running offset goes back too, so a later enabling does not continue from where the
  // movement stopped.
  localOffset = oldOffset;
  if (Material3D* m = Material()) m->offset = oldOffset;
}

float MouseFollowRotation::ClampAngle(float angle, float min, float max) {
  // Takes off one full turn at most before clamping: with limits -20 and 80, an angle of 370
  // becomes 10, while 300 is held at 80.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void MouseFollowRotation::ReadAttributes(const Attributes& a) {
  targetName_ = a.Get("target", targetName_);
  xSpeed = a.Float("xSpeed", xSpeed);
  ySpeed = a.Float("ySpeed", ySpeed);
  mSpeed = a.Float("mSpeed", mSpeed);
  yMinLimit = a.Float("yMinLimit", yMinLimit);
  yMaxLimit = a.Float("yMaxLimit", yMaxLimit);
  distance = a.Float("distance", distance);
  minDistance = a.Float("minDistance", minDistance);
  maxDistance = a.Float("maxDistance", maxDistance);
  needDamping = a.Bool("needDamping", needDamping);
  damping = a.Float("damping", damping);
}

void MouseFollowRotation::Start() {
  const Vec3 angles = node().eulerAngles();
  // The names cross over: `x` is the turn about the vertical axis and `y` the tilt. LateUpdate
  // puts them back in the order {y, x, 0}.
  x = angles.y;
  y = angles.x;
  // A target that is already set wins over the name from the template.
  if (target || targetName_.empty()) return;
  Node* found = World::Get().Find(targetName_);  // a path from a root, or a name anywhere in the scene
  for (const auto& root : World::Get().roots()) {
    if (found) break;
    found = root->FindDeep(targetName_);
  }
  target = Ref<Node>(found);
}

namespace {

// The normalised linear blend of two rotations along the shorter way, `t` held to [0, 1].
Quat BlendRotation(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // A quaternion and its negative are the same rotation. A negative dot product means the blend
  // would take the long way round, so one side is flipped.
  if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
  // Blending the components shortens the quaternion, so it is brought back to length one.
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.Normalized();
}

}  // namespace

void MouseFollowRotation::LateUpdate() {
  if (!target) return;
  UiRoot* root = UiRoot::Main();
  // Without a UI root the input is an empty frame, and the object still follows its target.
  InputFrame none;
  const InputFrame& input = root ? root->lastInput() : none;
  if (input.rightHeld || input.rightMove != Vec2{}) {
    x += input.rightMove.x * kAxisPerPixel * xSpeed * 0.02f;
    y -= input.rightMove.y * kAxisPerPixel * ySpeed * 0.02f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
  }
  // Clamped on each frame, even without wheel movement, so a starting distance outside the limits
  // is corrected too.
  distance = std::clamp(distance - input.wheel * kAxisPerWheelStep * mSpeed, minDistance, maxDistance);
  const Quat rotation = Quat::Euler({y, x, 0});
  // Stands `distance` behind the target along the view direction: with no rotation and distance 5,
  // that is the target's position with z less 5.
  const Vec3 position = target->position() + rotation * Vec3{0, 0, -distance};
  if (needDamping) {
    // The share of the remaining way covered in this frame: damping 5 at 0.02 seconds gives a
    // tenth. Both blends hold it to 1, so a long frame lands on the goal and does not overshoot.
    const float step = Time::deltaTime() * damping;
    node().SetRotation(BlendRotation(node().rotation(), rotation, step));
    node().SetPosition(Lerp(node().position(), position, std::clamp(step, 0.f, 1.f)));
  } else {
    node().SetRotation(rotation);
    node().SetPosition(position);
  }
}
