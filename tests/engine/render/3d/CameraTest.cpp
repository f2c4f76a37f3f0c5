#include <gtest/gtest.h>

#include "engine/base/Fault.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/scene/World.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Faults::Reset();
    Camera::SetScreenSize(800, 600);
    Camera::SetUiSpace({});
  }
  void TearDown() override { World::Reset(); }

  Camera& Make(Vec3 at, Vec3 euler = {}) {
    Ref<Node> n = Node::Create("Cam");
    n->SetPosition(at);
    n->SetEulerAngles(euler);
    return n->AddComponent<Camera>();
  }
};

void ExpectNear(Vec3 a, Vec3 b, float eps, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

}  // namespace

TEST_F(CameraTest, WorldScreenViewportRoundTrips) {
  struct Case {
    const char* what;
    std::function<void(Camera&)> setup;
  } cases[] = {
      {"perspective", [](Camera&) {}},
      {"narrow, forced aspect", [](Camera& c) { c.fieldOfView = 25, c.aspect = 4.f / 3; }},
      {"keeping a wide screen's width", [](Camera& c) { c.fieldOfView = 24, c.keepWidthAspect = 16.f / 9; }},
      {"orthographic", [](Camera& c) { c.orthographic = true, c.orthographicSize = 3; }},
      {"mirrored", [](Camera& c) { c.mirrored = true; }},
      {"viewport on the right half", [](Camera& c) { c.rect = {0.5f, 0.1f, 0.5f, 0.8f}; }},
      {"mirrored orthographic in a corner",
       [](Camera& c) { c.orthographic = true, c.mirrored = true, c.rect = {0, 0, 0.25f, 0.25f}; }},
  };
  const Vec3 points[] = {{0, 0, 10}, {1.5f, -0.7f, 4}, {-3, 2, 25}, {0.2f, 0.1f, 1}};
  for (auto& c : cases) {
    Camera& cam = Make({1, 2, -3}, {10, 20, 0});
    c.setup(cam);
    for (Vec3 local : points) {
      Vec3 world = cam.node().TransformPoint(local);
      Vec3 s = cam.WorldToScreenPoint(world);
      EXPECT_NEAR(s.z, local.z, 1e-3f) << c.what;
      ExpectNear(cam.ScreenToWorldPoint(s), world, 2e-3f, c.what);
      Vec3 v = cam.WorldToViewportPoint(world);
      ExpectNear(cam.ViewportToWorldPoint(v), world, 2e-3f, c.what);
      ExpectNear(cam.ViewportToScreenPoint(v), s, 1e-2f, c.what);
    }
    cam.node().SetActive(false);
  }
}

TEST_F(CameraTest, KnownPointsLandWhereTheyShould) {
  Camera& cam = Make({0, 0, 0});
  cam.fieldOfView = 60;
  // Straight ahead: the middle of the screen.
  ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {400, 300, 10}, 1e-3f, "centre");
  // On the upper edge of a 60 degree view.
  float top = 10 * std::tan(30 * Mathf::kDeg2Rad);
  EXPECT_NEAR(cam.WorldToScreenPoint({0, top, 10}).y, 600, 1e-2f);
  // Right of the camera is right on the screen, and left in a mirror.
  EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 400);
  cam.mirrored = true;
  EXPECT_LT(cam.WorldToScreenPoint({1, 0, 10}).x, 400);
  cam.mirrored = false;
  // A viewport: the same point now at the middle of the right half.
  cam.rect = {0.5f, 0, 0.5f, 1};
  ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {600, 300, 10}, 1e-3f, "viewport");
  // Orthographic: size is half the height in world units, whatever the distance.
  cam.rect = {0, 0, 1, 1};
  cam.orthographic = true;
  cam.orthographicSize = 2;
  EXPECT_NEAR(cam.WorldToScreenPoint({0, 1, 50}).y, 450, 1e-3f);
  // UI points: the design layer at 4/3 scale with a letterbox offset.
  Camera::SetUiSpace({4.f / 3, {0, 30}});
  Vec3 ui = cam.WorldToUiPoint({0, 1, 50});
  EXPECT_NEAR(ui.x, 300, 1e-3f);
  EXPECT_NEAR(ui.y, 315, 1e-3f);
  Vec2 back = Camera::UiToScreenPoint(ui.xy());
  EXPECT_NEAR(back.y, 450, 1e-3f);
  ExpectNear(cam.UiToWorldPoint(ui), {0, 1, 50}, 1e-3f, "ui to world");
  // The ray through the middle goes straight ahead from the near plane.
  Ray r = cam.ScreenPointToRay({400, 300});
  ExpectNear(r.direction, {0, 0, 1}, 1e-5f, "ray");
}

// A camera that keeps the width of a 16:9 view shows on a 4:3 screen what a 16:9 screen shows at its sides: the
// point on the right edge stays on the right edge, and the view grows in height instead. On a wider screen it is
// the plain camera.
TEST_F(CameraTest, KeepingTheWidthOfAWideViewOnANarrowerScreen) {
  Camera& cam = Make({0, 0, 0});
  cam.fieldOfView = 24;
  cam.keepWidthAspect = 16.f / 9;
  const float edge = 10 * std::tan(12 * Mathf::kDeg2Rad) * 16 / 9;  // the right edge of a 16:9 view at depth 10
  struct Case {
    int w, h;
    float edgeX;  // where that point lands, in viewport units
  } cases[] = {{800, 600, 1}, {1280, 720, 1}, {1560, 720, 0.5f + 0.5f * (16.f / 9) / (1560.f / 720)}};
  for (const Case& c : cases) {
    Camera::SetScreenSize(c.w, c.h);
    EXPECT_NEAR(cam.WorldToViewportPoint({edge, 0, 10}).x, c.edgeX, 1e-3f) << c.w;
    // The field grows only where the screen is narrower; the top edge then shows more.
    const bool narrower = c.w * 9 < c.h * 16;
    EXPECT_EQ(cam.EffectiveFieldOfView() > 24.01f, narrower) << c.w;
  }
}

TEST_F(CameraTest, PickingByTagLayerAndActivity) {
  // A camera behind six slots like the hall's stage, each a box tagged "fitment" and named by its slot.
  Camera& cam = Make({0, 1.5f, -6});
  cam.node().LookAt({0, 0.8f, 0});
  cam.fieldOfView = 40;
  std::vector<Ref<Node>> slots;
  for (int i = 0; i < 6; ++i) {
    Ref<Node> s = Node::Create(std::to_string(i));
    s->tag = "fitment";
    s->SetPosition({(i - 2.5f) * 1.2f, 0, 0});
    s->AddComponent<BoxCollider>(Vec3{0, 0.75f, 0}, Vec3{0.6f, 1.5f, 0.6f});
    slots.push_back(s);
  }
  auto pickAt = [&](int slot, std::string_view tag = "fitment", LayerMask mask = kAllLayers) -> std::string {
    Vec3 s = cam.WorldToScreenPoint(slots[slot]->TransformPoint({0, 0.75f, 0}));
    // As the hall casts it: the pointer's point one unit deep, a ray from the camera through it.
    Vec3 p = cam.ScreenToWorldPoint({s.x, s.y, 1});
    RaycastHit hit;
    if (!PhysicsWorld::Main().Raycast({cam.node().position(), (p - cam.node().position()) * 9999}, hit, 9999, mask,
                                      tag))
      return "";
    return static_cast<ColliderComponent*>(hit.collider)->node().name;
  };
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pickAt(i), std::to_string(i));
  slots[3]->layer = 20;
  EXPECT_EQ(pickAt(3, "fitment", ~LayerBit(20)), "");
  EXPECT_EQ(pickAt(3, "fitment", LayerBit(20)), "3");
  EXPECT_EQ(pickAt(2, "role"), "");
  slots[1]->SetActive(false);
  EXPECT_EQ(pickAt(1), "");
  slots[1]->SetActive(true);
  EXPECT_EQ(pickAt(1), "1");
  slots[4]->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(pickAt(4), "");
  DestroyImmediate(slots[5]);
  EXPECT_EQ(pickAt(0), "0");
  // Pick is the same through the camera's own ray.
  RaycastHit hit;
  Vec3 s0 = cam.WorldToScreenPoint(slots[0]->TransformPoint({0, 0.75f, 0}));
  ASSERT_TRUE(cam.Pick(s0.xy(), hit));
  EXPECT_EQ(static_cast<ColliderComponent*>(hit.collider)->node().name, "0");
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}
