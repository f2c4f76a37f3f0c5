/*
 * Ties the lists to the running World: the first Get() in a world empties them and registers one
 * hook, which advances animators and then particle systems.
 */
#include "engine/render/3d/Scene3D.h"

#include "engine/render/3d/Animator.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

Scene3D& Scene3D::Get() {
  static Scene3D scene;
  if (scene.worldToken_.expired()) {
    scene.animators.clear();
    scene.cameras.clear();
    scene.items.clear();
    scene.particles.clear();
    scene.lights.clear();
    // After this block only the hook's copy owns the token; a strong member would keep it from
    // expiring, and stale pointers would stay listed.
    auto token = std::make_shared<int>(0);
    scene.worldToken_ = token;
    World::Get().AddHook(
        Phase::Animators,
        [token] {
          Scene3D& s = Get();
          s.UpdateAnimators(Time::deltaTime(), Time::unscaledDeltaTime());
          s.UpdateParticles(Time::deltaTime(), Time::unscaledDeltaTime());
        },
        "animators");
  }
  return scene;
}

void Scene3D::UpdateAnimators(float deltaTime, float unscaledDeltaTime) {
  // Copied: an event may destroy animators or start new ones.
  auto list = animators;
  for (Animator* a : list) {
    // Looks the pointer up before using it: if A's tick delists B, B is skipped, while one added
    // meanwhile waits for the next update.
    if (std::find(animators.begin(), animators.end(), a) == animators.end()) continue;
    Guarded("animator", [&] { a->Tick(deltaTime, unscaledDeltaTime); });
  }
}

void Scene3D::UpdateParticles(float deltaTime, float unscaledDeltaTime) {
  auto list = particles;
  for (ParticleSystem* p : list) {
    if (std::find(particles.begin(), particles.end(), p) == particles.end()) continue;
    // With deltaTime 0 and unscaledDeltaTime 0.016, systems set to unscaledTime get 0.016, others
    // 0.
    Guarded("particles", [&] { p->Simulate(p->settings().unscaledTime ? unscaledDeltaTime : deltaTime); });
  }
}
