// Colliders and ray casts for picking: boxes and triangle meshes placed in the world, found by a ray filtered by
// layer mask, tag and distance. Only picking needs them, so there is no simulation: a collider is a shape that
// the query reads where its owner stands at that moment.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/render/3d/ModelData.h"

struct Ray {
  Vec3 origin;
  Vec3 direction;  // need not be unit length; casts normalise it
  Vec3 At(float t) const { return origin + direction * t; }
};

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// A shape in its owner's local space.
class Collider {
 public:
  virtual ~Collider() = default;
  // Where the shape stands: its owner's local-to-world matrix.
  virtual Mat4 WorldMatrix() const = 0;
  virtual int Layer() const = 0;
  virtual std::string_view Tag() const = 0;
  virtual bool Enabled() const { return true; }
  // The nearest hit of a local-space ray, as the ray parameter t, with the local normal.
  virtual bool IntersectLocal(const Ray& local, float& t, Vec3& normal) const = 0;
  virtual Bounds LocalBounds() const = 0;
};

// A box given by its centre and size.
bool IntersectBox(const Ray& ray, Vec3 center, Vec3 size, float& t, Vec3& normal);

// Triangles shared between every collider made from the same mesh.
struct TriangleMesh {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
  Bounds bounds;
  // Every rigid primitive of a model's mesh in the mesh's own space; skinned meshes use their rest pose.
  static Ptr<TriangleMesh> FromMesh(const MeshData& mesh);
  bool Intersect(const Ray& ray, float& t, Vec3& normal) const;
};

using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

// The layers that features name: "Default" 0, "UI" 5, "dollHouse" 9. -1 for a name that is none of them.
namespace Layers {
inline constexpr int kDefault = 0, kUi = 5, kDollHouse = 9;
int NameToLayer(std::string_view name);
// The mask of the named layers; unknown names add nothing.
LayerMask GetMask(std::initializer_list<std::string_view> names);
}  // namespace Layers

// The colliders of the running scenes. Collider components enter it while enabled.
class PhysicsWorld {
 public:
  static PhysicsWorld& Main();

  void Add(Collider* c);
  void Remove(Collider* c);
  size_t Count() const { return colliders_.size(); }

  // The nearest enabled collider hit within `maxDistance` whose layer is in `mask` and, when `tag` is not empty,
  // whose tag equals it.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f, LayerMask mask = kAllLayers,
               std::string_view tag = {}) const;
  // Every such hit, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f, LayerMask mask = kAllLayers,
                                     std::string_view tag = {}) const;

 private:
  bool Test(Collider& c, const Ray& unit, float maxDistance, RaycastHit& hit) const;
  std::vector<Collider*> colliders_;
};
