#include "engine/render/3d/RenderItem.h"

#include <algorithm>
#include <cmath>

uint32_t PackRgba(const Color& c) {
  auto b = [](float f) { return static_cast<uint32_t>(Mathf::Clamp01(f) * 255.f + 0.5f); };
  return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

bool CameraView::MaySee(const Bounds& world) const {
  if (world.Empty()) return true;
  // In clip space a visible point has x, y and z within -w..w; a box whose eight corners all lie beyond one of
  // those six limits shows nothing.
  int outside[6] = {};
  for (int i = 0; i < 8; ++i) {
    const Vec4 c = viewProjection.Multiply(
        {i & 1 ? world.max.x : world.min.x, i & 2 ? world.max.y : world.min.y, i & 4 ? world.max.z : world.min.z, 1});
    outside[0] += c.x<-c.w, outside[1] += c.x> c.w;
    outside[2] += c.y<-c.w, outside[3] += c.y> c.w;
    outside[4] += c.z<-c.w, outside[5] += c.z> c.w;
  }
  for (int n : outside)
    if (n == 8) return false;
  return true;
}

bool CameraView::MaySee(const MeshData& mesh, const Mat4& world) const {
  if (mesh.bounds.Empty()) return true;
  const Mat4 m = viewProjection * world;
  // The sides of the view a point lies beyond, one bit each; a point within a hair of a side counts as inside, so
  // that the rasteriser's own sums, rounded otherwise, can find nothing of the mesh where this finds it out.
  auto beyond = [&](const Vec3& p) {
    const Vec4 c = m.Multiply({p.x, p.y, p.z, 1});
    const float w = c.w + 1e-4f * std::fabs(c.w) + 1e-6f;
    return unsigned(c.x < -w) | unsigned(c.x > w) << 1 | unsigned(c.y < -w) << 2 | unsigned(c.y > w) << 3 |
           unsigned(c.z < -w) << 4 | unsigned(c.z > w) << 5;
  };
  const Bounds& b = mesh.bounds;
  unsigned all = ~0u, any = 0;
  for (int i = 0; i < 8; ++i) {
    const unsigned o = beyond({i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z});
    all &= o, any |= o;
  }
  if (all) return false;
  if (!any) return true;
  // A vertex within the view shows; where none is, a triangle that lies beyond no one side may still cross it.
  thread_local std::vector<unsigned> sides;  // of each vertex, the sides of the view it lies beyond
  for (const MeshPrimitive& p : mesh.primitives) {
    sides.resize(p.positions.size());
    for (size_t i = 0; i < p.positions.size(); ++i)
      if (!(sides[i] = beyond(p.positions[i]))) return true;
    for (size_t t = 0; t + 3 <= p.indices.size(); t += 3) {
      const uint32_t a = p.indices[t], b2 = p.indices[t + 1], c = p.indices[t + 2];
      if (a >= sides.size() || b2 >= sides.size() || c >= sides.size()) return true;
      if (!(sides[a] & sides[b2] & sides[c])) return true;
    }
  }
  return false;
}

float CameraView::PixelsPerUnit(Vec3 world) const {
  // A length across the view at this depth: the projection scales it by its y term over the depth (w).
  const float p11 = projection.m[5];
  if (orthographic) return 0.5f * pixelsHigh * std::fabs(p11);
  const float w = viewProjection.Multiply({world.x, world.y, world.z, 1}).w;
  return w > 1e-4f ? 0.5f * pixelsHigh * std::fabs(p11) / w : 0;
}

int CameraView::MeshToDraw(const ModelData& model, int index, const Mat4& world, int drawn) const {
  if (pixelsHigh <= 0 || index < 0 || index >= static_cast<int>(model.meshes.size())) return index;
  const MeshData& mesh = model.meshes[index];
  if (mesh.lods.empty()) return index;
  // The nearest point of the mesh's box sets the scale: a mesh reaching towards the eye is judged where it is
  // largest.
  const Bounds b = mesh.bounds.Transformed(world);
  const Vec3 eye = position;
  const Vec3 nearest{std::clamp(eye.x, b.min.x, b.max.x), std::clamp(eye.y, b.min.y, b.max.y),
                     std::clamp(eye.z, b.min.z, b.max.z)};
  const float perUnit = PixelsPerUnit(nearest);
  if (perUnit <= 0) return index;
  // The largest stretch of the node's matrix turns model units into world units.
  const float stretch =
      std::max({Vec3{world.m[0], world.m[1], world.m[2]}.Length(), Vec3{world.m[4], world.m[5], world.m[6]}.Length(),
                Vec3{world.m[8], world.m[9], world.m[10]}.Length()});
  const float bound = coarse ? kLodPixels : kFineLodPixels;
  int chosen = index;
  bool kept = false;  // whether the one drawn before is at least as coarse as the chosen
  for (const MeshLod& lod : mesh.lods) {
    if (lod.mesh < 0 || lod.mesh >= static_cast<int>(model.meshes.size())) continue;
    const float shows = lod.error * stretch * perUnit;
    if (lod.mesh == drawn) kept = shows < bound * kLodHold;
    if (shows >= bound) continue;
    chosen = lod.mesh;
    kept = false;
  }
  return kept ? drawn : chosen;
}

void DrawQueue3D::Clear() {
  opaque.clear();
  transparent.clear();
  effects.clear();
  vertices.clear();
  indices.clear();
}

EffectDraw& DrawQueue3D::Open(Texture* texture, BlendMode blend, float depth, int vertexCount, int indexCount) {
  EffectDraw d;
  d.texture = texture;
  d.blend = blend;
  d.depth = depth;
  d.queue = effectQueue;
  d.order = effectOrder;
  d.firstVertex = static_cast<uint32_t>(vertices.size());
  d.firstIndex = static_cast<uint32_t>(indices.size());
  d.vertexCount = static_cast<uint32_t>(vertexCount);
  d.indexCount = static_cast<uint32_t>(indexCount);
  effects.push_back(d);
  return effects.back();
}

void DrawQueue3D::AddQuad(Texture* texture, BlendMode blend, Vec3 center, Vec3 u, Vec3 v, uint32_t rgba) {
  Open(texture, blend, DepthOf(center), 4, 6);
  vertices.push_back({center - u - v, {0, 1}, rgba});
  vertices.push_back({center + u - v, {1, 1}, rgba});
  vertices.push_back({center + u + v, {1, 0}, rgba});
  vertices.push_back({center - u + v, {0, 0}, rgba});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(i);
}

void DrawQueue3D::AddBillboard(Texture* texture, BlendMode blend, Vec3 center, Vec2 size, float degrees, uint32_t rgba,
                               Vec4 uvRect) {
  float c = 1, s = 0;
  if (degrees != 0) c = std::cos(degrees * Mathf::kDeg2Rad), s = std::sin(degrees * Mathf::kDeg2Rad);
  Vec3 u = (view.right * c + view.up * s) * (size.x * 0.5f);
  Vec3 v = (view.up * c - view.right * s) * (size.y * 0.5f);
  Open(texture, blend, DepthOf(center), 4, 6);
  // uvRect: x, y of the top-left corner and its width and height, v growing downwards as pictures do.
  float u0 = uvRect.x, v0 = uvRect.y, u1 = uvRect.x + uvRect.z, v1 = uvRect.y + uvRect.w;
  vertices.push_back({center - u - v, {u0, v1}, rgba});
  vertices.push_back({center + u - v, {u1, v1}, rgba});
  vertices.push_back({center + u + v, {u1, v0}, rgba});
  vertices.push_back({center - u + v, {u0, v0}, rgba});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(i);
}

void DrawQueue3D::AddLine(const std::vector<Vec3>& points, float width, uint32_t rgba, Texture* texture) {
  if (points.size() < 2) return;
  Vec3 mid;
  for (Vec3 p : points) mid += p;
  mid = mid / static_cast<float>(points.size());
  int n = static_cast<int>(points.size());
  Open(texture, BlendMode::Alpha, DepthOf(mid), n * 2, (n - 1) * 6);
  float total = 0;
  for (int i = 0; i < n; ++i) {
    Vec3 along = points[std::min(i + 1, n - 1)] - points[std::max(i - 1, 0)];
    Vec3 toEye = view.orthographic ? -view.forward : view.position - points[i];
    Vec3 side = Cross(along, toEye).Normalized() * (width * 0.5f);
    if (i > 0) total += Distance(points[i], points[i - 1]);
    float u = total;
    vertices.push_back({points[i] - side, {u, 1}, rgba});
    vertices.push_back({points[i] + side, {u, 0}, rgba});
  }
  for (uint32_t i = 0; i + 1 < static_cast<uint32_t>(n); ++i)
    for (uint32_t k : {0u, 2u, 3u, 0u, 3u, 1u}) indices.push_back(i * 2 + k);
}
