#include <gtest/gtest.h>

#include "engine/render/3d/Physics.h"
#include "figure/TestFigure.h"

namespace {

struct Placed : Collider {
  Mat4 world;
  int layer = 0;
  std::string tag;
  bool enabled = true;
  Vec3 center, size{1, 1, 1};
  Ptr<TriangleMesh> mesh;

  Mat4 WorldMatrix() const override { return world; }
  int Layer() const override { return layer; }
  std::string_view Tag() const override { return tag; }
  bool Enabled() const override { return enabled; }
  bool IntersectLocal(const Ray& r, float& t, Vec3& n) const override {
    return mesh ? mesh->Intersect(r, t, n) : IntersectBox(r, center, size, t, n);
  }
  Bounds LocalBounds() const override {
    return mesh ? mesh->bounds : Bounds{center - size * 0.5f, center + size * 0.5f};
  }
};

// Three slots in a row along +z in front of a camera at the origin, like the stage positions of a line-up.
struct Stage {
  PhysicsWorld world;
  Placed near, mid, far;
  Stage() {
    near.world = Mat4::TRS({0, 0, 5}, {}, Vec3::One());
    near.tag = "role";
    near.layer = 8;
    mid.world = Mat4::TRS({0, 0, 10}, Quat::Euler({0, 45, 0}), {2, 2, 2});
    mid.tag = "fitment";
    far.world = Mat4::TRS({0, 0, 20}, {}, Vec3::One());
    far.tag = "fitment";
    for (Placed* p : {&near, &mid, &far}) world.Add(p);
  }
};

}  // namespace

TEST(Physics, NearestHitByLayerTagAndDistance) {
  Stage s;
  Ray forward{{0, 0, 0}, {0, 0, 3}};  // the length of the direction does not matter
  struct Case {
    const char* what;
    float maxDistance;
    LayerMask mask;
    const char* tag;
    Placed* expected;
    float distance;
  } cases[] = {
      {"nearest of all", 1e30f, kAllLayers, "", &s.near, 4.5f},
      {"layer 8 left out", 1e30f, ~LayerBit(8), "", &s.mid, 10 - std::sqrt(2.f)},  // a box of side 2 turned 45 degrees
      {"by tag", 1e30f, kAllLayers, "fitment", &s.mid, 10 - std::sqrt(2.f)},
      {"too short", 4.0f, kAllLayers, "", nullptr, 0},
      {"just long enough", 4.5f, kAllLayers, "", &s.near, 4.5f},
      {"tag nobody has", 1e30f, kAllLayers, "nope", nullptr, 0},
  };
  for (auto& c : cases) {
    RaycastHit hit;
    bool found = s.world.Raycast(forward, hit, c.maxDistance, c.mask, c.tag);
    ASSERT_EQ(found, c.expected != nullptr) << c.what;
    if (!found) continue;
    EXPECT_EQ(hit.collider, c.expected) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(hit.point.z, c.distance, 1e-4f) << c.what;
    EXPECT_LT(hit.normal.z, 0) << c.what;  // the face that looks back at the camera
  }
  auto all = s.world.RaycastAll(forward);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].collider, &s.far);
}

TEST(Physics, DisabledRemovedMissedAndInside) {
  Stage s;
  RaycastHit hit;
  s.near.enabled = false;
  ASSERT_TRUE(s.world.Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider, &s.mid);
  s.world.Remove(&s.mid);
  ASSERT_TRUE(s.world.Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider, &s.far);
  EXPECT_FALSE(s.world.Raycast({{0, 0, 0}, {0, 0, -1}}, hit));                                  // behind the camera
  EXPECT_FALSE(s.world.Raycast({{0, 0.6f, 0}, {0, 0, 1}}, hit, 1e30f, kAllLayers, "fitment"));  // passes above
  EXPECT_FALSE(s.world.Raycast({{0, 0, 0}, {0, 0, 0}}, hit));                                   // no direction
  // From inside a box the hit is where the ray starts.
  ASSERT_TRUE(s.world.Raycast({{0, 0, 20}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 0, 1e-6f);
}

TEST(Physics, MeshColliderHitsTheModelNotItsBox) {
  std::string error;
  auto doll = ModelLoader::LoadBytes(TestFigure::Glb(), "doll.glb", error);
  ASSERT_TRUE(doll) << error;
  PhysicsWorld world;
  Placed p;
  p.mesh = TriangleMesh::FromMesh(doll->meshes[0]);
  p.world = Mat4::TRS({0, 0, 3}, Quat::Euler({0, 180, 0}), Vec3::One());  // facing the camera
  world.Add(&p);
  RaycastHit hit;
  // Through the face: the head's front (the eyes stand 0.01 further out) is 0.19 before the doll's centre.
  ASSERT_TRUE(world.Raycast({{0, 1.1f, 0}, {0, 0, 1}}, hit));
  EXPECT_NEAR(hit.distance, 3 - 0.19f, 1e-4f);
  // Beside the neck, within the bounding box but through no triangle.
  EXPECT_FALSE(world.Raycast({{0.2f, 0.98f, 0}, {0, 0, 1}}, hit));
}
