// Geometry: the triangles of one widget in window pixels, kept between frames until the widget or its place
// changes, and Affine2, the 2D part of a node's transform taken to window pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/gl/DrawList.h"

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  bool operator==(const Affine2&) const = default;
  static Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // True when it only moves and scales, so that axis-aligned rectangles stay axis-aligned.
  bool AxisAligned() const { return b == 0 && c == 0; }
};

struct Geometry {
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;

  void Clear() { vertices.clear(), indices.clear(); }
  bool Empty() const { return indices.empty(); }
  // A quad of local corners p0 (bottom-left) and p1 (top-right) with picture coordinates uv0 (for p0) and uv1.
  void Quad(const Affine2& m, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, uint32_t rgba, float grey) {
    auto base = static_cast<uint32_t>(vertices.size());
    Vec2 q[4] = {m.Apply(p0), m.Apply({p1.x, p0.y}), m.Apply(p1), m.Apply({p0.x, p1.y})};
    vertices.resize(base + 4);
    DrawVertex* v = &vertices[base];
    v[0] = {q[0].x, q[0].y, uv0.x, uv0.y, rgba, grey};
    v[1] = {q[1].x, q[1].y, uv1.x, uv0.y, rgba, grey};
    v[2] = {q[2].x, q[2].y, uv1.x, uv1.y, rgba, grey};
    v[3] = {q[3].x, q[3].y, uv0.x, uv1.y, rgba, grey};
    size_t i = indices.size();
    indices.resize(i + 6);
    uint32_t* x = &indices[i];
    x[0] = base, x[1] = base + 1, x[2] = base + 2, x[3] = base, x[4] = base + 2, x[5] = base + 3;
  }
  void Append(DrawList& list, Texture* texture) const {
    list.Add(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
             static_cast<int>(indices.size()));
  }
};
