/*
 * Keeps the light and the drawable effects listed in Scene3D while they are enabled, and turns
 * each effect into queue entries when its Collect is called. Collect reads the node and the fields
 * afresh on every call, so changes show at the next one.
 */
#include "engine/render/3d/Effects.h"

#include <cmath>

#include "engine/render/3d/Scene3D.h"
#include "engine/render/gl/Texture.h"

Color DirectionalLight::ambient = Color::Rgb(0x7A7088);
float DirectionalLight::shadeLevel = 0.3f;
float DirectionalLight::softness = 0.12f;

DirectionalLight* DirectionalLight::Current() {
  auto& lights = Scene3D::Get().lights;
  // Searched from the back, passing over lights that are not active; the result is null when none
  // is left.
  for (auto it = lights.rbegin(); it != lights.rend(); ++it)
    if ((*it)->isActiveAndEnabled()) return *it;
  return nullptr;
}

void DirectionalLight::OnEnable() { Scene3D::Add(Scene3D::Get().lights, this); }
void DirectionalLight::OnDisable() { Scene3D::Remove(Scene3D::Get().lights, this); }
void DirectionalLight::OnDestroy() { Scene3D::Remove(Scene3D::Get().lights, this); }

#define MB_ITEM_LIFECYCLE(Class)                                                           \
  void Class::OnEnable() { Scene3D::Add<Renderer3DItem>(Scene3D::Get().items, this); }     \
  void Class::OnDisable() { Scene3D::Remove<Renderer3DItem>(Scene3D::Get().items, this); } \
  void Class::OnDestroy() { Scene3D::Remove<Renderer3DItem>(Scene3D::Get().items, this); }
MB_ITEM_LIFECYCLE(BlobShadow)
MB_ITEM_LIFECYCLE(Billboard)
MB_ITEM_LIFECYCLE(LineRenderer)
#undef MB_ITEM_LIFECYCLE

const Ptr<Texture>& SoftDiscTexture() {
  static Ptr<Texture> t = [] {
    constexpr int kSize = 64;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Sampled at pixel centres, so the disc is symmetric: x = 0 gives -0.984 and x = 63 gives
        // +0.984.
        float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        float a = Mathf::Clamp01(1 - d);
        // Flattens the fade at both ends, so no rim shows: at d = 0.75, a goes from 0.25 to 0.156,
        // stored as alpha 40.
        a = a * a * (3 - 2 * a);
        img.SetPixel(x, y, 0xFFFFFF00u | static_cast<uint32_t>(a * 255 + 0.5f));
      }
    return MakePtr<Texture>(std::move(img), "soft disc");
  }();
  return t;
}

void BlobShadow::Collect(DrawQueue3D& q) {
  Vec3 p = node().position();
  if (followGround) p.y = groundY;
  p.y += 0.005f;  // just above the ground, so it does not fight with it
  Vec3 s = node().lossyScale();
  Color c = color;
  c.a *= opacity;
  q.AddQuad(SoftDiscTexture().get(), BlendMode::Alpha, p, {radius * std::fabs(s.x), 0, 0},
            {0, 0, radius * std::fabs(s.z)}, PackRgba(c));
  // Must directly follow AddQuad, since back() has to be this quad.
  q.effects.back().depth += 1e3f;  // shadows lie under everything: drawn first
}

void Billboard::Collect(DrawQueue3D& q) {
  Vec3 s = node().lossyScale();
  q.AddBillboard(texture.get(), blend, node().position(), {size.x * s.x, size.y * s.y}, 0, PackRgba(color));
}

void LineRenderer::Collect(DrawQueue3D& q) {
  if (!local) {
    q.AddLine(points, width, PackRgba(color));
    return;
  }
  std::vector<Vec3> world;
  world.reserve(points.size());
  const Mat4& m = node().localToWorld();
  // Only the points are transformed; the node's scale leaves `width` unchanged.
  for (Vec3 p : points) world.push_back(m.MultiplyPoint(p));
  q.AddLine(world, width, PackRgba(color));
}
