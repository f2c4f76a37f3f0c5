#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>

namespace {

struct UvRect {
  float u0, v0, u1, v1;  // u0, v0 at the frame's bottom-left on screen
};

UvRect FrameUv(const SpriteDraw& s) {
  float tw = float(std::max(1, s.textureWidth)), th = float(std::max(1, s.textureHeight));
  float x = 0, y = 0, w = tw, h = th;
  if (s.frame) x = float(s.frame->x), y = float(s.frame->y), w = float(s.frame->w), h = float(s.frame->h);
  // Picture rows run from the top, screen y up: the frame's bottom edge is its larger v.
  UvRect r{x / tw, (y + h) / th, (x + w) / tw, y / th};
  if (s.upsideDown) r.v0 = 1 - r.v0, r.v1 = 1 - r.v1;
  if (s.flip == SpriteFlip::Horizontal || s.flip == SpriteFlip::Both) std::swap(r.u0, r.u1);
  if (s.flip == SpriteFlip::Vertical || s.flip == SpriteFlip::Both) std::swap(r.v0, r.v1);
  return r;
}

Vec2 UvAt(const UvRect& r, float fx, float fy) { return {r.u0 + (r.u1 - r.u0) * fx, r.v0 + (r.v1 - r.v0) * fy}; }

void Sliced(const SpriteDraw& s, const UvRect& uv, Geometry& out) {
  const SpriteFrame& f = *s.frame;
  bool flipX = s.flip == SpriteFlip::Horizontal || s.flip == SpriteFlip::Both;
  bool flipY = s.flip == SpriteFlip::Vertical || s.flip == SpriteFlip::Both;
  // Insets as seen on screen: a flipped sprite shows its right border on the left.
  int il = flipX ? f.right : f.left, ir = flipX ? f.left : f.right;
  int ib = flipY ? f.top : f.bottom, it = flipY ? f.bottom : f.top;
  float l = il * s.borderScale, r = ir * s.borderScale, b = ib * s.borderScale, t = it * s.borderScale;
  // A widget smaller than its borders shrinks them in proportion rather than folding the quads over.
  if (l + r > s.width && l + r > 0) {
    float k = s.width / (l + r);
    l *= k, r *= k;
  }
  if (b + t > s.height && b + t > 0) {
    float k = s.height / (b + t);
    b *= k, t *= k;
  }
  float fl = float(il) / f.w, fr = float(ir) / f.w, fb = float(ib) / f.h, ft = float(it) / f.h;
  float xs[4] = {0, l, s.width - r, s.width}, ys[4] = {0, b, s.height - t, s.height};
  float us[4] = {0, fl, 1 - fr, 1}, vs[4] = {0, fb, 1 - ft, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      out.Quad(s.transform, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, UvAt(uv, us[i], vs[j]),
               UvAt(uv, us[i + 1], vs[j + 1]), s.rgba, s.grey);
    }
}

void Linear(const SpriteDraw& s, const UvRect& uv, Geometry& out) {
  float a = Mathf::Clamp01(s.fillAmount);
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  if (s.fill == FillMethod::Horizontal)
    (s.fillInvert ? x0 = 1 - a : x1 = a);
  else
    (s.fillInvert ? y0 = 1 - a : y1 = a);
  if (x1 <= x0 || y1 <= y0) return;
  out.Quad(s.transform, {x0 * s.width, y0 * s.height}, {x1 * s.width, y1 * s.height}, UvAt(uv, x0, y0),
           UvAt(uv, x1, y1), s.rgba, s.grey);
}

// A fan from the centre, starting at the top and turning clockwise (anticlockwise when inverted).
void Radial(const SpriteDraw& s, const UvRect& uv, Geometry& out) {
  float a = Mathf::Clamp01(s.fillAmount);
  if (a <= 0) return;
  constexpr int kSteps = 48;  // fan segments for a full turn: smooth enough at icon sizes
  int steps = std::max(1, int(std::ceil(kSteps * a)));
  auto point = [&](float turn) {  // where the ray at this fraction of a turn leaves the unit square
    float ang = turn * 2 * Mathf::kPi * (s.fillInvert ? -1.f : 1.f);
    float dx = std::sin(ang), dy = std::cos(ang);
    float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return Vec2{0.5f + dx * k, 0.5f + dy * k};
  };
  auto base = static_cast<uint32_t>(out.vertices.size());
  auto push = [&](Vec2 f) {
    Vec2 p = s.transform.Apply({f.x * s.width, f.y * s.height});
    Vec2 t = UvAt(uv, f.x, f.y);
    out.vertices.push_back({p.x, p.y, t.x, t.y, s.rgba, s.grey});
  };
  push({0.5f, 0.5f});
  // Square corners fall at 1/8, 3/8, 5/8 and 7/8 of a turn; the fan must pass through them exactly.
  std::vector<float> turns;
  for (int i = 0; i <= steps; ++i) turns.push_back(a * i / steps);
  for (float c : {0.125f, 0.375f, 0.625f, 0.875f})
    if (c < a) turns.push_back(c);
  std::sort(turns.begin(), turns.end());
  for (float t : turns) push(point(t));
  for (uint32_t i = 1; i + 1 < turns.size() + 1; ++i)
    for (uint32_t k : {0u, i, i + 1}) out.indices.push_back(base + k);
}

// The ellipse inside the rectangle as a fan from the centre to a ring of full colour, and a thin band from that ring
// out to the edge fading to nothing, about one window pixel wide all round, so that the edge does not show steps.
// The band is measured along each of the sprite's axes: an ellipse's long axis, or a transform that stretches one
// axis more than the other, would otherwise widen it there into a blur.
void Round(const SpriteDraw& s, const UvRect& uv, Geometry& out) {
  constexpr int kSteps = 64;
  const Affine2& m = s.transform;
  const float perX = std::hypot(m.a, m.b), perY = std::hypot(m.c, m.d);  // window pixels a local unit, each axis
  const float hx = s.width / 2, hy = s.height / 2;
  // Local units that a window pixel spans along each axis, at most a quarter of that half axis.
  const float bx = std::min(perX > 0 ? 1 / perX : 1.f, hx / 4), by = std::min(perY > 0 ? 1 / perY : 1.f, hy / 4);
  const float ix = 1 - bx / hx, iy = 1 - by / hy;  // the full-colour ring, of each half axis
  const uint32_t clear = s.rgba & 0x00FFFFFFu;
  auto base = static_cast<uint32_t>(out.vertices.size());
  auto push = [&](float fx, float fy, uint32_t rgba) {
    Vec2 p = s.transform.Apply({fx * s.width, fy * s.height});
    Vec2 t = UvAt(uv, fx, fy);
    out.vertices.push_back({p.x, p.y, t.x, t.y, rgba, s.grey});
  };
  push(0.5f, 0.5f, s.rgba);
  for (int i = 0; i < kSteps; ++i) {
    const float ang = 2 * Mathf::kPi * float(i) / kSteps;
    const float dx = std::cos(ang) / 2, dy = std::sin(ang) / 2;
    push(0.5f + dx * ix, 0.5f + dy * iy, s.rgba);
    push(0.5f + dx, 0.5f + dy, clear);
  }
  for (uint32_t i = 0; i < uint32_t(kSteps); ++i) {
    const uint32_t j = (i + 1) % kSteps;
    const uint32_t in0 = base + 1 + 2 * i, out0 = in0 + 1, in1 = base + 1 + 2 * j, out1 = in1 + 1;
    for (uint32_t k : {base, in0, in1, in0, out0, out1, in0, out1, in1}) out.indices.push_back(k);
  }
}

}  // namespace

void BuildSprite(const SpriteDraw& s, Geometry& out) {
  if (s.width <= 0 || s.height <= 0) return;
  if ((s.rgba >> 24) == 0) return;  // wholly transparent: blending would leave every pixel as it was
  // Room for a nine-slice's quads (short of a round picture's or a radial fan's); a plain picture takes one quad,
  // and a list of hundreds of them touches less fresh memory for taking only that.
  const bool sliced = s.kind == SpriteKind::Sliced && s.frame && s.frame->HasBorder();
  const bool oneQuad = !s.round && !sliced && (s.kind != SpriteKind::Filled || s.fill != FillMethod::Radial);
  out.vertices.reserve(out.vertices.size() + (oneQuad ? 4 : 36));
  out.indices.reserve(out.indices.size() + (oneQuad ? 6 : 54));
  UvRect uv = FrameUv(s);
  if (s.round) return Round(s, uv, out);
  if (sliced) return Sliced(s, uv, out);
  if (s.kind == SpriteKind::Filled) return s.fill == FillMethod::Radial ? Radial(s, uv, out) : Linear(s, uv, out);
  out.Quad(s.transform, {0, 0}, {s.width, s.height}, UvAt(uv, 0, 0), UvAt(uv, 1, 1), s.rgba, s.grey);
}
