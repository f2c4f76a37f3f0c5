#include "core/SceneBehaviours.h"

#include <cmath>

#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"

void RotationController::Update() { node().Rotate(speed * Time::deltaTime()); }

void RotateSelf::Update() { node().Rotate({0, rotateSpeed, 0}); }

void AutoDumpingRotate::ReadAttributes(const Attributes& a) {
  dir = a.Float("dir", dir);
  zoom = a.Bool("zoom", zoom);
}

void AutoDumpingRotate::Start() { baseScale = node().localScale(); }

void AutoDumpingRotate::Update() {
  constexpr float kDegreesPerSecond = 20, kBreath = 0.02f, kBreathRate = 2.5f;
  node().Rotate({0, 0, dir * kDegreesPerSecond * Time::deltaTime()});
  if (zoom) node().SetLocalScale(baseScale * (1 + kBreath * std::sin(kBreathRate * Time::time())));
}

void RandomPosition::ReadAttributes(const Attributes& a) {
  const Vec3 amp = a.GetVec3("amplitude", {x, y, z});
  x = amp.x, y = amp.y, z = amp.z;
}

void RandomPosition::Start() {
  rangeX = Random::Range(0.f, x);
  rangeY = Random::Range(0.f, y);
  rangeZ = Random::Range(0.f, z);
}

void RandomPosition::Update() {
  const float dt = Time::deltaTime(), t = Time::time();
  node().Translate(
      {dt * std::sin(t + rangeX) * x * dt, dt * std::sin(t + rangeY) * y * dt, dt * std::sin(t + rangeZ) * z * dt});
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
  if (go1) go1->SetActive(true);
  if (go2) go2->SetActive(false);
  StartRoutine(Swap());
}

Routine ChangeGO::Swap() {
  co_await Seconds(time);
  if (go1) go1->SetActive(false);
  if (go2) go2->SetActive(true);
}

void ParticleAutoDestruction::Update() {
  for (ParticleSystem* p : node().GetComponentsInChildren<ParticleSystem>(true))
    if (!p->hasStopped()) return;
  ::Destroy(nodePtr());
}

void ResetLayersTools::LateUpdate() {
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
  if (!rend_ || materialId < 0 || size_t(materialId) >= rend_->materials().size()) return;
  const float t = Time::time();
  rend_->material(size_t(materialId)).offset = {t * scrollSpeedX, t * scrollSpeedY};
}

void UVAnimation::ReadAttributes(const Attributes& a) {
  Direction = a.GetVec2("direction", Direction);
  Speed = a.Float("speed", Speed);
}

// A renderer without materials has no texture to move: nothing changes and nothing is restored.
Material3D* UVAnimation::Material() {
  if (!rend_) rend_ = Ref<MeshRenderer>(node().GetComponent<MeshRenderer>());
  if (!rend_ || rend_->materials().empty()) return nullptr;
  return &rend_->material(0);
}

void UVAnimation::OnEnable() {
  mTime = 0;
  if (Material3D* m = Material()) oldOffset = localOffset = m->offset;
}

void UVAnimation::Update() {
  localOffset += Direction * (Time::deltaTime() * Speed);
  if (Material3D* m = Material()) m->offset = localOffset;
}

void UVAnimation::OnDisable() {
  localOffset = oldOffset;
  if (Material3D* m = Material()) m->offset = oldOffset;
}
