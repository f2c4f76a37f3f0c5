// Collider components: a box or a model's mesh on a node, found by ray casts (PhysicsWorld::Main) while the
// component is enabled and its node active. Layer and tag are the node's.
#pragma once
#include "engine/render/3d/Physics.h"
#include "engine/scene/Node.h"

// Puts itself into the main physics world while enabled and answers its queries from the node.
// Matrix, layer and tag are read at each call and not stored, so a change on the node needs no new
// registration. A derived shape supplies only its local hit test and bounds.
class ColliderComponent : public Component, public Collider {
 public:
  Mat4 WorldMatrix() const override { return node().localToWorld(); }
  int Layer() const override { return node().layer; }
  std::string_view Tag() const override { return node().tag; }
  bool Enabled() const override { return isActiveAndEnabled(); }

 protected:
  void OnEnable() override { PhysicsWorld::Main().Add(this); }
  void OnDisable() override { PhysicsWorld::Main().Remove(this); }
  void OnDestroy() override { PhysicsWorld::Main().Remove(this); }
};

class BoxCollider : public ColliderComponent {
 public:
  BoxCollider() = default;
  BoxCollider(Vec3 center_, Vec3 size_) : center(center_), size(size_) {}
  BoxCollider(const BoxCollider&) = default;
  Vec3 center;
  Vec3 size = Vec3::One();
  // Works in the node's local space, so the node's scale also applies to center and size.
  bool IntersectLocal(const Ray& r, float& t, Vec3& n) const override { return IntersectBox(r, center, size, t, n); }
  Bounds LocalBounds() const override { return {center - size * 0.5f, center + size * 0.5f}; }
};

class MeshCollider : public ColliderComponent {
 public:
  MeshCollider() = default;
  explicit MeshCollider(Ptr<TriangleMesh> mesh) : mesh_(std::move(mesh)) {}
  // The copy shares the same triangle mesh.
  MeshCollider(const MeshCollider&) = default;
  const Ptr<TriangleMesh>& mesh() const { return mesh_; }
  // Without a mesh there is no hit, and t and n are left untouched.
  bool IntersectLocal(const Ray& r, float& t, Vec3& n) const override { return mesh_ && mesh_->Intersect(r, t, n); }
  Bounds LocalBounds() const override { return mesh_ ? mesh_->bounds : Bounds{}; }

 private:
  Ptr<TriangleMesh> mesh_;
};
