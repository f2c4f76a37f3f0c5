// Scene3D: the 3D parts of the running world, listed for the frame: animators to advance in the animators phase,
// and the renderers, cameras, lights and effects that the draw step walks. Components enter it while enabled.
// It belongs to one World: after World::Reset the lists start empty again.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

class Animator;
class Camera;
class Renderer3DItem;
class ParticleSystem;
class DirectionalLight;

class Scene3D {
 public:
  // The lists of the current world.
  static Scene3D& Get();

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }

  std::vector<Animator*> animators;
  std::vector<Camera*> cameras;  // in the order they were enabled; drawing sorts them by depth
  std::vector<Renderer3DItem*> items;
  std::vector<ParticleSystem*> particles;
  std::vector<DirectionalLight*> lights;

  // Advances every enabled animator by the frame's game time, its pose interval by the real time (World's
  // animators phase calls it).
  void UpdateAnimators(float deltaTime, float unscaledDeltaTime);
  // Advances particle systems (their own time: scaled or unscaled).
  void UpdateParticles(float deltaTime, float unscaledDeltaTime);

 private:
  // Lives in the world's hooks: once it has expired, the world that the lists belonged to is gone.
  std::weak_ptr<int> worldToken_;
};
