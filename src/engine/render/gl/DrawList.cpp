#include "engine/render/gl/DrawList.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  if (!on) return o;
  if (!o.on) return *this;
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

namespace {
uint64_t g_lastVersion = 0;
}

void DrawList::Changed() { version_ = ++g_lastVersion; }

void DrawList::Clear() {
  Changed();
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  passes_.clear();
  clip_ = {};
}

DrawList::Command& DrawList::Open(Texture* texture) {
  if (!commands_.empty()) {
    Command& last = commands_.back();
    if (last.pass < 0 && last.texture == texture && last.clip == clip_) return last;
  }
  Command c;
  c.texture = texture;
  c.clip = clip_;
  c.firstIndex = static_cast<uint32_t>(indices_.size());
  commands_.push_back(c);
  return commands_.back();
}

bool DrawList::Command::Blended(const Texture& drawn) const { return pass >= 0 || !solid || !drawn.opaque(); }

void DrawList::Add(Texture* texture, const DrawVertex* vertices, int vertexCount, const uint32_t* indices,
                   int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  if (clip_.on && (clip_.w <= 0 || clip_.h <= 0)) return;
  Changed();
  Command& c = Open(texture);
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  size_t at = indices_.size();
  indices_.resize(at + static_cast<size_t>(indexCount));
  for (int i = 0; i < indexCount; ++i) indices_[at + size_t(i)] = base + indices[i];
  c.indexCount += static_cast<uint32_t>(indexCount);
  for (int i = 0; i < vertexCount && c.solid; ++i) c.solid = (vertices[i].rgba >> 24) == 255;
}

void DrawList::AddQuad(Texture* texture, const DrawVertex (&corners)[4]) {
  static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
  Add(texture, corners, 4, kQuad, 6);
}

void DrawList::AddPass(DrawPass pass, const PixelRect& viewport, float alpha, bool paintsViewport) {
  Changed();
  Command c;
  c.clip = clip_;
  c.pass = static_cast<int>(passes_.size());
  c.viewport = viewport;
  c.alpha = alpha;
  c.paintsViewport = paintsViewport;
  passes_.push_back(std::move(pass));
  commands_.push_back(c);
}

namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
out float vGrey;
void main() {
  vUv = aUv;
  vColor = aColor;
  vGrey = aGrey;
  gl_Position = vec4(aPos / uTarget * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vGrey;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  outColor = vec4(mix(c.rgb, vec3(g), vGrey), c.a);
})";

struct Gl2D {
  Shader shader{kVertex, kFragment, "ui"};
  unsigned vao = 0, vbo = 0, ibo = 0;
  // The triangles of a draw that reach into a box drawn anew, when they are not one run of its own indices.
  unsigned picked = 0;
  std::vector<uint32_t> pickedIndices;
  int generation = 0;
  uint64_t uploaded = 0;
  int uploadedGeneration = 0;

  bool Prepare() {
    if (!shader.Use()) return false;
    if (generation != GlContext::Generation()) {
      glGenVertexArrays(1, &vao);
      glGenBuffers(1, &vbo);
      glGenBuffers(1, &ibo);
      glGenBuffers(1, &picked);
      glBindVertexArray(vao);
      glBindBuffer(GL_ARRAY_BUFFER, vbo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
      auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, x)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, u)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<void*>(offsetof(DrawVertex, rgba)));
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, grey)));
      generation = GlContext::Generation();
    }
    return true;
  }
};

Gl2D& Gl() {
  static Gl2D gl;
  return gl;
}

void SetState(Gl2D& gl, int w, int h) {
  gl.shader.Use();
  glBindVertexArray(gl.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
  glUniform2f(gl.shader.Uniform("uTarget"), static_cast<float>(w), static_cast<float>(h));
  glUniform1i(gl.shader.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, w, h);
}

void Scissor(const PixelRect& clip) {
  if (!clip.on) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  glScissor(clip.x, clip.y, std::max(0, clip.w), std::max(0, clip.h));
}

// The pixels that triangles with these corners may touch (a pixel wider all round), inside the clip and target.
PixelRect CornersBox(const DrawVertex* v, size_t n, const PixelRect& clip, int w, int h) {
  const PixelRect target{0, 0, w, h, true};
  if (n == 0) return {0, 0, 0, 0, true};
  float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
    y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
  }
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
    return clip.on ? target.Intersect(clip) : target;
  constexpr float kFar = 1e6f;  // far outside any target, and still an int
  auto lo = [&](float f) { return static_cast<int>(std::floor(std::clamp(f, -kFar, kFar))) - 1; };
  auto hi = [&](float f) { return static_cast<int>(std::ceil(std::clamp(f, -kFar, kFar))) + 1; };
  PixelRect r{lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0), true};
  r = r.Intersect(target);
  return clip.on ? r.Intersect(clip) : r;
}

// Draws, of the triangles at `firstIndex`, those whose pixels may reach into `box` (the scissor set to it), in their
// order: the rasteriser would take every one of them through its vertex work and set-up only to find most outside
// the scissor (a window's whole batch of pictures, for the few of them beside a figure that moves). The same pixels:
// those left out draw none there.
void DrawWithin(const std::vector<DrawVertex>& vertices, const std::vector<uint32_t>& indices, const PixelRect& box,
                uint32_t firstIndex, uint32_t indexCount, int targetWidth, int targetHeight) {
  Gl2D& gl = Gl();
  std::vector<uint32_t>& picked = gl.pickedIndices;
  picked.clear();
  uint32_t runFrom = 0, runTo = 0;  // the one run of triangles kept, while they are one
  bool oneRun = true;
  for (uint32_t n = firstIndex; n + 3 <= firstIndex + indexCount; n += 3) {
    const DrawVertex corners[3] = {vertices[indices[n]], vertices[indices[n + 1]], vertices[indices[n + 2]]};
    const PixelRect r = CornersBox(corners, 3, box, targetWidth, targetHeight);
    if (r.w <= 0 || r.h <= 0) continue;
    if (picked.empty()) runFrom = n;
    oneRun = oneRun && (picked.empty() || runTo == n);
    runTo = n + 3;
    picked.insert(picked.end(), {indices[n], indices[n + 1], indices[n + 2]});
  }
  if (picked.empty()) return;
  if (oneRun) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(runTo - runFrom), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(runFrom) * sizeof(uint32_t)));
    return;
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.picked);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(picked.size() * sizeof(uint32_t)), picked.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(picked.size()), GL_UNSIGNED_INT, nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
}
}  // namespace

namespace {
Texture* Drawn(const DrawList::Command& c) { return c.texture ? c.texture : Texture::White().get(); }

// Opaque parts smaller than this on either side are not worth the checks they cost.
constexpr int kLeastCover = 8;
// A rectangle cut by opaque parts into more pieces than this is taken as showing (there is no need to be exact).
constexpr size_t kMostPieces = 16;

// The pixels that a draw's triangles (`count` corners, three a triangle, `at(k)` the k-th) paint with opaque texels
// of `t` for certain: the upright quads (two triangles a b c, a c d) at full strength whose picture coordinates run
// along their sides, each cut to the pixels wholly inside it and to the clip. The texels that smooth sampling
// reads half a texel round each pixel's middle must all be opaque.
template <class CornerAt>
void OpaqueParts(const CornerAt& at, uint32_t count, const Texture& t, const PixelRect& clip, int w, int h,
                 std::vector<PixelRect>& out) {
  if (t.upsideDown() || !t.anyOpaque()) return;
  const PixelRect target{0, 0, w, h, true};
  const float tw = float(t.width()), th = float(t.height());
  for (uint32_t k = 0; k + 6 <= count; k += 6) {
    const DrawVertex* v[4] = {&at(k), &at(k + 1), &at(k + 2), &at(k + 5)};
    if (std::memcmp(&at(k + 3), v[0], sizeof(DrawVertex)) != 0 ||
        std::memcmp(&at(k + 4), v[2], sizeof(DrawVertex)) != 0)
      continue;
    float x0 = v[0]->x, x1 = x0, y0 = v[0]->y, y1 = y0, u0 = v[0]->u, u1 = u0, t0 = v[0]->v, t1 = t0;
    bool ok = true;
    for (const DrawVertex* p : v) {
      ok = ok && (p->rgba >> 24) == 255;
      x0 = std::min(x0, p->x), x1 = std::max(x1, p->x), y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
      u0 = std::min(u0, p->u), u1 = std::max(u1, p->u), t0 = std::min(t0, p->v), t1 = std::max(t1, p->v);
    }
    if (!ok) continue;
    for (const DrawVertex* p : v) ok = ok && (p->x == x0 || p->x == x1) && (p->y == y0 || p->y == y1);
    // Opposite corners differ in both x and y, so the two triangles make the whole rectangle.
    ok = ok && v[0]->x != v[2]->x && v[0]->y != v[2]->y && v[1]->x != v[3]->x && v[1]->y != v[3]->y;
    // Corners on one side share the picture coordinate along the other, so the picture is not turned or sheared.
    for (int i = 0; i < 4 && ok; ++i)
      for (int j = i + 1; j < 4 && ok; ++j)
        ok = (v[i]->x != v[j]->x || v[i]->u == v[j]->u) && (v[i]->y != v[j]->y || v[i]->v == v[j]->v);
    if (!ok) continue;
    constexpr float kFar = 1e6f;
    auto whole = [&](float f, bool up) {
      f = std::clamp(f, -kFar, kFar);
      return static_cast<int>(up ? std::ceil(f) : std::floor(f));
    };
    if (!std::isfinite(x0 + x1 + y0 + y1 + u0 + u1 + t0 + t1)) continue;
    // The pixels whose middles the quad holds (a middle on its edge left out): those it paints. Two quads side by
    // side share the pixels across their seam this way, where pixels wholly inside each would leave the seam out.
    PixelRect r{whole(x0 - 0.5f, false) + 1, whole(y0 - 0.5f, false) + 1, 0, 0, true};
    r.w = whole(x1 - 0.5f, true) - r.x, r.h = whole(y1 - 0.5f, true) - r.y;
    r = r.Intersect(target);
    if (clip.on) r = r.Intersect(clip);
    if (r.w < kLeastCover || r.h < kLeastCover) continue;
    auto texel = [&](float f, float size, int add) {
      return static_cast<int>(std::clamp(std::floor(std::clamp(f * size, -kFar, kFar) - 0.5f) + float(add), 0.f, size));
    };
    const int tx0 = texel(u0, tw, 0), ty0 = texel(t0, th, 0), tx1 = texel(u1, tw, 2), ty1 = texel(t1, th, 2);
    if (t.OpaqueWithin(tx0, ty0, tx1, ty1)) {
      out.push_back(r);
      continue;
    }
    // Not all of it: the opaque band along a stretched side, its columns opaque over every row the quad shows (or
    // its rows over every column), taken back to the pixels whose samples fall wholly inside the band.
    const Texture::OpaqueRuns runs = t.OpaqueRunsWithin(tx0, ty0, tx1, ty1);
    const DrawVertex* low = v[0];  // the corner at the lowest x and y, and the picture coordinates there
    for (const DrawVertex* p : v)
      if (p->x == x0 && p->y == y0) low = p;
    const DrawVertex* high = v[0];
    for (const DrawVertex* p : v)
      if (p->x == x1 && p->y == y1) high = p;
    // The pixels [first, end) along one side whose middles sample only texels [c0, c1) of `size`, between
    // `p0` and `p1` where the coordinate is `q0` and `q1`.
    auto band = [&](int c0, int c1, float size, float p0, float p1, float q0, float q1, int first, int end) {
      if (c1 - c0 < 2 || q0 == q1) return std::pair<int, int>{0, 0};
      const float a = (float(c0) + 0.5f) / size, b = (float(c1) - 0.5f) / size;
      const float pa = p0 + (a - q0) * (p1 - p0) / (q1 - q0), pb = p0 + (b - q0) * (p1 - p0) / (q1 - q0);
      const float lo = std::min(pa, pb), hi = std::max(pa, pb);
      if (!std::isfinite(lo) || !std::isfinite(hi)) return std::pair<int, int>{0, 0};
      return std::pair<int, int>{std::max(first, whole(lo - 0.5f, true)), std::min(end, whole(hi - 0.5f, false) + 1)};
    };
    auto keep = [&](PixelRect part) {
      if (part.w >= kLeastCover && part.h >= kLeastCover) out.push_back(part);
    };
    if (auto [a, b] = band(runs.column0, runs.column1, tw, x0, x1, low->u, high->u, r.x, r.x + r.w); b > a)
      keep({a, r.y, b - a, r.h, true});
    if (auto [a, b] = band(runs.row0, runs.row1, th, y0, y1, low->v, high->v, r.y, r.y + r.h); b > a)
      keep({r.x, a, r.w, b - a, true});
  }
}

// Takes `cut` out of `pieces`; false, leaving them as they were, when more than kMostPieces would be left.
bool CutOut(std::vector<PixelRect>& pieces, const PixelRect& cut) {
  auto reaches = [&](const PixelRect& r) {
    const PixelRect o = r.Intersect(cut);
    return o.w > 0 && o.h > 0;
  };
  if (std::none_of(pieces.begin(), pieces.end(), reaches)) return true;
  std::vector<PixelRect> out;
  for (const PixelRect& r : pieces) {
    const PixelRect o = r.Intersect(cut);
    if (o.w <= 0 || o.h <= 0) {
      out.push_back(r);
      continue;
    }
    if (o.y > r.y) out.push_back({r.x, r.y, r.w, o.y - r.y, true});
    if (o.y + o.h < r.y + r.h) out.push_back({r.x, o.y + o.h, r.w, r.y + r.h - o.y - o.h, true});
    if (o.x > r.x) out.push_back({r.x, o.y, o.x - r.x, o.h, true});
    if (o.x + o.w < r.x + r.w) out.push_back({o.x + o.w, o.y, r.x + r.w - o.x - o.w, o.h, true});
  }
  if (out.size() > kMostPieces) return false;
  pieces = std::move(out);
  return true;
}

// An opaque part of draw `draw` (an index into the frame's draws), and whether that draw is the same as in the
// frame kept before.
struct Cover {
  PixelRect rect;
  size_t draw = 0;
  bool same = false;
};

// What is left of `area` under the opaque parts of the draws from `above` on (only those the same as before when
// `sameOnly`), the topmost first.
std::vector<PixelRect> LeftShowing(const PixelRect& area, const std::vector<Cover>& covers, size_t above,
                                   bool sameOnly) {
  std::vector<PixelRect> pieces;
  if (area.w > 0 && area.h > 0) pieces.push_back(area);
  // The largest first: a window's body taken out before the small parts over it leaves few pieces, where the
  // small ones first would cut the area into more than are kept and the body would no longer be taken out.
  std::vector<const PixelRect*> cuts;
  for (size_t i = covers.size(); i-- > 0 && covers[i].draw >= above;)
    if (!sameOnly || covers[i].same) {
      const PixelRect o = covers[i].rect.Intersect(area);
      if (o.w > 0 && o.h > 0) cuts.push_back(&covers[i].rect);
    }
  auto size = [](const PixelRect* r) { return long(r->w) * r->h; };
  std::sort(cuts.begin(), cuts.end(),
            [&](const PixelRect* a, const PixelRect* b) { return size(a) != size(b) ? size(a) > size(b) : a > b; });
  for (const PixelRect* cut : cuts) {
    if (pieces.empty()) break;
    CutOut(pieces, *cut);
  }
  return pieces;
}

bool Hidden(const PixelRect& area, const std::vector<Cover>& covers, size_t above) {
  if (covers.empty() || covers.back().draw < above) return false;
  return LeftShowing(area, covers, above, false).empty();
}
}  // namespace

bool DrawList::PassPaintsTarget(size_t i, int targetWidth, int targetHeight) const {
  const Command& c = commands_[i];
  auto covers = [&](const PixelRect& r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= targetWidth && r.y + r.h >= targetHeight;
  };
  return c.pass >= 0 && c.paintsViewport && (!c.clip.on || covers(c.clip)) && covers(c.viewport);
}

bool DrawList::CoversTarget(size_t i, int targetWidth, int targetHeight) const {
  const Command& c = commands_[i];
  if (c.pass >= 0 || !c.solid) return false;
  if (c.clip.on &&
      (c.clip.x > 0 || c.clip.y > 0 || c.clip.x + c.clip.w < targetWidth || c.clip.y + c.clip.h < targetHeight))
    return false;
  Texture* t = Drawn(c);
  if (t->upsideDown()) return false;
  // A quad is two triangles over four corners (a b c, a c d); one that stands upright over the whole target
  // hides everything under it.
  for (uint32_t k = c.firstIndex; k + 6 <= c.firstIndex + c.indexCount; k += 6) {
    const uint32_t* q = &indices_[k];
    if (q[3] != q[0] || q[4] != q[2]) continue;
    const DrawVertex* v[4] = {&vertices_[q[0]], &vertices_[q[1]], &vertices_[q[2]], &vertices_[q[5]]};
    float x0 = v[0]->x, x1 = v[0]->x, y0 = v[0]->y, y1 = v[0]->y;
    for (const DrawVertex* p : v) {
      x0 = std::min(x0, p->x), x1 = std::max(x1, p->x);
      y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
    }
    bool upright = true;
    for (const DrawVertex* p : v) upright = upright && (p->x == x0 || p->x == x1) && (p->y == y0 || p->y == y1);
    // Opposite corners differ in both x and y, so the four corners are the rectangle's and not a sliver.
    upright = upright && v[0]->x != v[2]->x && v[0]->y != v[2]->y && v[1]->x != v[3]->x && v[1]->y != v[3]->y;
    if (upright && x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(targetWidth) &&
        y1 >= static_cast<float>(targetHeight)) {
      t->Bind();  // uploads a picture drawn for the first time, which tells whether it is opaque
      return t->opaque();
    }
  }
  return false;
}

size_t DrawList::FirstShown(int targetWidth, int targetHeight) const {
  for (size_t i = commands_.size(); i-- > 0;)
    if (CoversTarget(i, targetWidth, targetHeight)) return i;
  return 0;
}

// The backdrop: the draws up to the first pass or render target's picture, from one that covers the whole target
// with opaque pixels or from a clear to a known colour, so that nothing else shapes its pixels. When it is the same two
// frames running, the second keeps a copy of what it drew, and later frames copy that back instead of drawing it again,
// for as long as its draws and pictures stay the same: on a software rasteriser a copy costs a small part of shading
// every pixel.
struct DrawList::Backdrop {
  struct Draw {
    const Texture* texture;
    uint64_t content;
    PixelRect clip;
    uint32_t indexCount;
    bool operator==(const Draw&) const = default;
  };
  // What the backdrop was made of: its draws and their corners in drawing order.
  struct Key {
    int width = 0, height = 0;
    bool cleared = false;  // cleared to `background` first
    uint32_t background = 0;
    std::vector<Draw> draws;
    std::vector<DrawVertex> corners;
    bool operator==(const Key& o) const {
      return width == o.width && height == o.height && cleared == o.cleared && background == o.background &&
             draws == o.draws && corners.size() == o.corners.size() &&
             std::memcmp(corners.data(), o.corners.data(), corners.size() * sizeof(DrawVertex)) == 0;
    }
  };
  Key seen, saved;
  bool holds = false, refused = false;
  unsigned fbo = 0, color = 0;
  int generation = 0, width = 0, height = 0;
  int end = 0;  // the command before which the saved copy is taken this frame; -1 for none

  ~Backdrop() { Free(); }
  void Free() {
    if (fbo && generation == GlContext::Generation() && GlContext::Current()) {
      glDeleteFramebuffers(1, &fbo);
      glDeleteTextures(1, &color);
    }
    fbo = color = 0;
    holds = false;
  }
  // A colour buffer of the target's size and, where GL tells it, the target's own pixel order, so that the copies
  // are plain copies without a conversion.
  bool Allocate(int w, int h, GLint target) {
    if (fbo && generation == GlContext::Generation() && width == w && height == h) return true;
    Free();
    GLint order = GL_RGBA;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &order);
    constexpr GLint kBgra = 0x80E1;  // GL_BGRA_EXT, of the BGRA8888 texture format extension
    for (GLint format : {order == kBgra ? kBgra : GL_RGBA, GL_RGBA}) {
      glGenTextures(1, &color);
      glBindTexture(GL_TEXTURE_2D, color);
      glTexImage2D(GL_TEXTURE_2D, 0, format == kBgra ? kBgra : GL_RGBA8, w, h, 0, static_cast<GLenum>(format),
                   GL_UNSIGNED_BYTE, nullptr);
      glGenFramebuffers(1, &fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
      glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
      bool ok = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
      generation = GlContext::Generation();
      if (ok) {
        width = w, height = h;
        return true;
      }
      Free();
    }
    return false;
  }
  // Copies between the target and the saved colour buffer; false (and no more tries) where GL refuses.
  bool Copy(bool save, GLint target) {
    GlErrors::TakeEarlier("the backdrop's copy");
    glBindFramebuffer(GL_READ_FRAMEBUFFER, save ? static_cast<GLuint>(target) : fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, save ? fbo : static_cast<GLuint>(target));
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    const unsigned error = GlErrors::Take();
    if (error == GL_NO_ERROR) return true;
    EngineLog::Warn("the backdrop cannot be copied here (" + GlErrors::Name(error) + "); it is drawn every frame");
    refused = true;
    Free();
    return false;
  }
};

size_t DrawList::KeepBackdrop(size_t first, int targetWidth, int targetHeight, const Color* background) {
  if (!backdrop_) backdrop_ = std::make_shared<Backdrop>();
  Backdrop& b = *backdrop_;
  b.end = -1;
  size_t end = first;
  if (!b.refused && first < commands_.size() && (background || CoversTarget(first, targetWidth, targetHeight)))
    while (end < commands_.size() && commands_[end].pass < 0 && !Drawn(commands_[end])->upsideDown()) ++end;
  GLint target = 0, samples = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  if (end == first || samples > 0) {
    b.Free();
    b.seen = {};
    return first;
  }
  Backdrop::Key key;
  key.width = targetWidth, key.height = targetHeight;
  key.cleared = background != nullptr;
  key.background = background ? PackColor(*background) : 0;
  for (size_t i = first; i < end; ++i) {
    const Command& c = commands_[i];
    Texture* t = Drawn(c);
    t->Bind();  // an upload due now changes the picture's content first
    key.draws.push_back({t, t->contentVersion(), c.clip, c.indexCount});
    for (uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) key.corners.push_back(vertices_[indices_[k]]);
  }
  if (b.holds && key == b.saved && b.width == targetWidth && b.height == targetHeight &&
      b.generation == GlContext::Generation()) {
    glDisable(GL_SCISSOR_TEST);
    ++stats_.copies;
    if (b.Copy(false, target)) {
      stats_.backdropKept = true;
      return end;
    }
    return first;
  }
  b.holds = false;
  if (key == b.seen) {
    b.end = static_cast<int>(end);
    b.saved = std::move(key);
  } else {
    b.seen = std::move(key);
  }
  return first;
}

void DrawList::SaveBackdrop(size_t first, size_t end, int targetWidth, int targetHeight) {
  if (!backdrop_) return;
  Backdrop& b = *backdrop_;
  if (b.end < 0 || static_cast<size_t>(b.end) != end || first >= end) return;
  b.end = -1;
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  if (!b.Allocate(targetWidth, targetHeight, target)) {
    b.refused = true;
    EngineLog::Warn("no buffer to keep the backdrop in; it is drawn every frame");
    return;
  }
  glDisable(GL_SCISSOR_TEST);
  ++stats_.copies;
  b.holds = b.Copy(true, target);
}

void DrawList::DrawCommand(const Command& c, int targetWidth, int targetHeight, bool& blending, const Color* underlay,
                           uint64_t underSince, const std::vector<PixelRect>* hidden, bool* putBack) {
  // A pass keeps to the pixels drawn anew itself: it is told them, and its clip stays the panel's.
  Scissor(c.pass < 0 && redraw_.on ? c.clip.Intersect(redraw_) : c.clip);
  if (c.pass >= 0) {
    const bool kept = kept_ && stats_.frameKept;
    DrawPassContext ctx{c.clip,
                        c.viewport,
                        targetWidth,
                        targetHeight,
                        c.alpha,
                        underlay,
                        kept ? &redraw_ : nullptr,
                        kept ? frame_ : 0,
                        kept ? heldFrame_ : 0,
                        kept ? underSince : 0,
                        kept && hidden && !hidden->empty() ? hidden : nullptr,
                        kept && redraw_.on ? putBack : nullptr,
                        kept ? laterBoxes_ : nullptr,
                        kept ? laterHidden_ : nullptr,
                        kept && putBackBefore_};
    const bool drew = Guarded("draw pass", [&] { passes_[static_cast<size_t>(c.pass)](ctx); });
    if (!drew && underlay) {
      // A pass that failed may have painted nothing: what the frame before left must not show.
      Scissor(redraw_);
      glClearColor(underlay->r, underlay->g, underlay->b, underlay->a);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    if (!drew) passFailed_ = true;
    SetState(Gl(), targetWidth, targetHeight);
    blending = true;
    ++stats_.drawn;
    return;
  }
  Texture* t = Drawn(c);
  glBindTexture(GL_TEXTURE_2D, t->Bind());
  const bool blend = c.Blended(*t);
  if (blend != blending) {
    if (blend)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
    blending = blend;
  }
  stats_.blended += blend;
  ++stats_.drawn;
  if (redraw_.on)
    return DrawWithin(vertices_, indices_, c.clip.Intersect(redraw_), c.firstIndex, c.indexCount, targetWidth,
                      targetHeight);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
}

void DrawList::Render(int targetWidth, int targetHeight, const Color* background) {
  stats_ = {};
  redraw_ = {};
  passFailed_ = false;
  frameLeft_ = false;
  if (keepFrame_ && background && GlContext::Current() && RenderKept(targetWidth, targetHeight, *background)) return;
  stats_ = {};
  stats_.frameLeft = frameLeft_;
  redraw_ = {};
  auto clear = [&] {
    if (!background) return;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background->r, background->g, background->b, background->a);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  if (!GlContext::Current()) return;
  if (commands_.empty()) return clear();
  Gl2D& gl = Gl();
  if (!gl.Prepare()) return;
  SetState(gl, targetWidth, targetHeight);
  // An unchanged list that the buffers already hold is not sent again.
  if (gl.uploaded != version_ || gl.uploadedGeneration != GlContext::Generation()) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(DrawVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    gl.uploaded = version_, gl.uploadedGeneration = GlContext::Generation();
  }
  // What an opaque draw over the whole target hides is not drawn at all.
  const size_t first = FirstShown(targetWidth, targetHeight);
  stats_.hidden = static_cast<int>(first);
  const size_t from = KeepBackdrop(first, targetWidth, targetHeight, background);
  // A first pass that paints the whole target takes the clear over: it paints there anyway, and on a software
  // rasteriser a clear of the whole target that is then painted over costs a good part of a frame.
  const Color* underlay = nullptr;
  if (!stats_.backdropKept) {
    if (background && from < commands_.size() && PassPaintsTarget(from, targetWidth, targetHeight))
      underlay = background, stats_.clearLeftToPass = true;
    else
      clear();
  }
  // A pass (a 3D view, the dearest draw) that opaque parts of the draws over it hide wholly is left out.
  std::vector<Cover> covers;
  const PixelRect target{0, 0, targetWidth, targetHeight, true};
  for (size_t i = from, passes = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (c.pass >= 0) {
      ++passes;
    } else if (passes > 0) {
      Texture* t = Drawn(c);
      t->Bind();  // uploads a picture drawn for the first time, which tells where it is opaque
      std::vector<PixelRect> parts;
      const uint32_t* at = &indices_[c.firstIndex];
      OpaqueParts([&](uint32_t k) -> const DrawVertex& { return vertices_[at[k]]; }, c.indexCount, *t, c.clip,
                  targetWidth, targetHeight, parts);
      for (const PixelRect& r : parts) covers.push_back({r, i, true});
    }
  }
  bool blending = true;
  for (size_t i = from; i < commands_.size(); ++i) {
    SaveBackdrop(first, i, targetWidth, targetHeight);
    const Command& c = commands_[i];
    if (c.pass >= 0 && Hidden(c.clip.on ? target.Intersect(c.viewport).Intersect(c.clip) : target.Intersect(c.viewport),
                              covers, i + 1)) {
      ++stats_.covered;
      if (i == from && underlay) clear();
      continue;
    }
    DrawCommand(c, targetWidth, targetHeight, blending, i == from ? underlay : nullptr);
  }
  SaveBackdrop(first, commands_.size(), targetWidth, targetHeight);
  glEnable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

PixelRect BoxAround(const std::vector<PixelRect>& rects) {
  PixelRect box{0, 0, 0, 0, true};
  bool any = false;
  for (const PixelRect& r : rects) {
    if (r.w <= 0 || r.h <= 0) continue;
    if (!any) {
      box = r, box.on = true, any = true;
      continue;
    }
    const int x0 = std::min(box.x, r.x), y0 = std::min(box.y, r.y);
    const int x1 = std::max(box.x + box.w, r.x + r.w), y1 = std::max(box.y + box.h, r.y + r.h);
    box = {x0, y0, x1 - x0, y1 - y0, true};
  }
  return box;
}

namespace {
// BoxesAround, where two boxes that both reach into one of `dear` (where a pass shows: each box drawn there runs
// the pass again, a 3D view's vertex work and all) join while the box round both holds up to `dearSlack` pixels
// besides.
std::vector<PixelRect> JoinBoxes(const std::vector<PixelRect>& rects, long slack, size_t most,
                                 const std::vector<std::vector<PixelRect>>& dear, long dearSlack) {
  auto area = [](const PixelRect& r) { return long(std::max(0, r.w)) * std::max(0, r.h); };
  auto both = [](const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return PixelRect{x0, y0, x1 - x0, y1 - y0, true};
  };
  // What the box round two boxes draws besides them (drawn apart, pixels where they overlap are drawn twice).
  auto waste = [&](const PixelRect& a, const PixelRect& b) { return area(both(a, b)) - area(a) - area(b); };
  auto reaches = [](const PixelRect& a, const PixelRect& b) {
    const PixelRect c = a.Intersect(b);
    return c.w > 0 && c.h > 0;
  };
  auto allowed = [&](const PixelRect& a, const PixelRect& b) {
    auto into = [&](const PixelRect& box, const std::vector<PixelRect>& shows) {
      return std::any_of(shows.begin(), shows.end(), [&](const PixelRect& d) { return reaches(box, d); });
    };
    for (const std::vector<PixelRect>& shows : dear)
      if (into(a, shows) && into(b, shows)) return std::max(slack, dearSlack);
    return slack;
  };
  std::vector<PixelRect> boxes;
  for (const PixelRect& r : rects) {
    if (r.w <= 0 || r.h <= 0) continue;
    boxes.push_back({r.x, r.y, r.w, r.h, true});
    // The newest box takes in every box near enough, growing as it does, until none is.
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t i = 0; i + 1 < boxes.size(); ++i) {
        if (waste(boxes[i], boxes.back()) > allowed(boxes[i], boxes.back())) continue;
        const PixelRect joint = both(boxes[i], boxes.back());
        boxes.erase(boxes.begin() + std::ptrdiff_t(i));
        boxes.back() = joint;
        joined = true;
        break;
      }
    }
  }
  // Too many: the two that cost least to join become one, again and again.
  while (boxes.size() > std::max<size_t>(1, most)) {
    size_t a = 0, b = 1;
    long least = waste(boxes[0], boxes[1]);
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        if (const long cost = waste(boxes[i], boxes[j]); cost < least) least = cost, a = i, b = j;
    boxes[a] = both(boxes[a], boxes[b]);
    boxes.erase(boxes.begin() + std::ptrdiff_t(b));
  }
  return boxes;
}
}  // namespace

std::vector<PixelRect> BoxesAround(const std::vector<PixelRect>& rects, long slack, size_t most) {
  return JoinBoxes(rects, slack, most, {}, 0);
}

// The kept frame: the picture of the last frame and what it was drawn from, so that the next draws again only
// where its draws differ.
struct DrawList::KeptFrame {
  struct Shot {
    const Texture* texture = nullptr;  // null for a pass
    uint64_t content = 0;
    bool live = false;  // a render target's picture, whose changes nobody counts: drawn again every frame
    PixelRect clip, viewport;
    int pass = -1;
    float alpha = 1;
    bool paints = false;
    uint64_t drawn = 0;             // a pass: the kept frame it last drew in (those after it left it as it was)
    uint64_t underSince = 0;        // a pass: the kept frame since which the draws under it stand as they do
    uint64_t putBackUnder = 0;      // a pass: the last time it drew, it put back all of its box, under that mark
    uint32_t first = 0, count = 0;  // its triangles' corners in `corners`
    PixelRect bounds;               // the pixels it can touch
  };
  struct Shots {
    std::vector<Shot> shots;
    std::vector<DrawVertex> corners;
  };
  Shots last;
  RenderTarget frame;
  RenderTarget aside;  // where parts of the frame that stand as they were wait while a box round them is drawn
  const Texture* made = nullptr;  // the frame's colour picture when it was last drawn whole
  unsigned fbo = 0;
  bool valid = false, refused = false;
  uint32_t background = 0;
  uint64_t number = 0;  // of the frame that it holds
};

namespace {
uint64_t g_lastFrame = 0;
// Joining two boxes of a kept frame is worth up to this share of the target drawn besides them (each box drawn
// runs every draw that reaches into it again, a 3D view's vertex work too); a frame draws at most so many boxes.
constexpr long kBoxSlackShare = 16;
// Two boxes that reach into one pass join up to this share of the target besides: the pass's second round costs
// the client's own thread, which the rasteriser's workers wait for, more than the pixels between cost them. Not
// much more: a 3D view's second round takes its still scene from its copy and runs only the figures reaching into
// its box, so a box far from the others (a scrolling notice above the hall's heroes) stays one of its own.
constexpr long kPassSlackShare = 8;
constexpr size_t kMostBoxes = 4;
// A pass is told of the parts of its box that opaque draws over it hide when they are at least this large on each
// side, and of at most so many, the largest.
constexpr int kLeastHidden = 16;
constexpr size_t kMostHidden = 8;
// Parts of a box that a standing opaque draw holds as they were are set aside and put back, rather than drawn
// again, when at least this large on each side; at most so many a box, the largest.
constexpr int kLeastHeld = 32;
constexpr size_t kMostHeld = 2;

// Of `area`, the rectangles that the opaque parts of the draws from `above` on hide.
std::vector<PixelRect> HiddenWithin(const PixelRect& area, const std::vector<Cover>& covers, size_t above) {
  std::vector<PixelRect> hidden;
  for (size_t i = covers.size(); i-- > 0 && covers[i].draw >= above;) {
    const PixelRect r = covers[i].rect.Intersect(area);
    if (r.w >= kLeastHidden && r.h >= kLeastHidden) hidden.push_back(r);
  }
  auto size = [](const PixelRect& r) { return long(r.w) * r.h; };
  std::sort(hidden.begin(), hidden.end(), [&](const PixelRect& a, const PixelRect& b) {
    return size(a) != size(b) ? size(a) > size(b) : std::tie(a.y, a.x) < std::tie(b.y, b.x);
  });
  if (hidden.size() > kMostHidden) hidden.resize(kMostHidden);
  return hidden;
}

}  // namespace

void DrawList::SetKeepFrame(bool on) {
  keepFrame_ = on;
  if (!on) kept_.reset();
}

bool DrawList::MovingOverTarget(size_t first, int w, int h) const {
  const PixelRect target{0, 0, w, h, true};
  for (size_t i = first; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (c.pass < 0) continue;
    const DrawPass& pass = passes_[static_cast<size_t>(c.pass)];
    const PixelRect shows = c.clip.on ? target.Intersect(c.viewport).Intersect(c.clip) : target.Intersect(c.viewport);
    if (!pass.moving || !(shows == target)) continue;
    bool moving = false;
    const DrawPassContext ctx{c.clip, c.viewport, w, h, c.alpha};
    Guarded("whether a pass moves", [&] { moving = pass.moving(ctx); });
    if (moving) return true;
  }
  return false;
}

bool DrawList::RenderKept(int w, int h, const Color& background) {
  if (!kept_) kept_ = std::make_shared<KeptFrame>();
  KeptFrame& k = *kept_;
  if (k.refused) return false;
  GLint outer = 0, samples = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outer);
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  if (samples > 0) return false;
  // All of it changes and will change again: drawn as with no kept frame, which then holds nothing of it.
  if (MovingOverTarget(commands_.empty() ? 0 : FirstShown(w, h), w, h)) {
    k.valid = false;
    frameLeft_ = true;
    return false;
  }
  Gl2D& gl = Gl();
  if (!gl.Prepare()) return false;
  if (!k.frame.Resize(w, h)) {
    k.refused = true;
    EngineLog::Warn("no buffer to keep the frame in; every frame is drawn whole");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outer));
    return false;
  }
  if (k.frame.texture().get() != k.made) k.valid = false;  // a new buffer (size or context) holds nothing yet
  k.frame.Bind();
  GLint own = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &own);
  k.fbo = static_cast<unsigned>(own);
  stats_.frameKept = true;
  frame_ = ++g_lastFrame;
  heldFrame_ = k.valid ? k.number : 0;
  SetState(gl, w, h);
  if (gl.uploaded != version_ || gl.uploadedGeneration != GlContext::Generation()) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(DrawVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    gl.uploaded = version_, gl.uploadedGeneration = GlContext::Generation();
  }
  const size_t first = commands_.empty() ? 0 : FirstShown(w, h);
  stats_.hidden = static_cast<int>(first);

  // This frame's draws, as the next frame will compare them, and the opaque parts of each.
  KeptFrame::Shots now;
  now.shots.reserve(commands_.size() - first);
  const PixelRect target{0, 0, w, h, true};
  std::vector<Cover> covers;
  std::vector<PixelRect> parts;
  for (size_t i = first; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    KeptFrame::Shot shot;
    shot.clip = c.clip;
    if (c.pass >= 0) {
      shot.pass = c.pass, shot.viewport = c.viewport, shot.alpha = c.alpha, shot.paints = c.paintsViewport;
      shot.underSince = frame_;  // until the draws under it are found to stand as they stood before
      shot.bounds = c.clip.on ? target.Intersect(c.viewport).Intersect(c.clip) : target.Intersect(c.viewport);
    } else {
      Texture* t = Drawn(c);
      t->Bind();  // an upload due now changes the picture's content first
      shot.texture = t, shot.content = t->contentVersion(), shot.live = t->upsideDown();
      shot.first = static_cast<uint32_t>(now.corners.size()), shot.count = c.indexCount;
      for (uint32_t n = c.firstIndex; n < c.firstIndex + c.indexCount; ++n)
        now.corners.push_back(vertices_[indices_[n]]);
      shot.bounds = CornersBox(now.corners.data() + shot.first, shot.count, c.clip, w, h);
      parts.clear();
      const DrawVertex* corners = now.corners.data() + shot.first;
      OpaqueParts([&](uint32_t k) -> const DrawVertex& { return corners[k]; }, shot.count, *t, c.clip, w, h, parts);
      for (const PixelRect& r : parts) covers.push_back({r, i - first, false});
    }
    now.shots.push_back(shot);
  }

  // Where this frame differs from the one kept: the draws that differ, at their old places and their new. A change
  // under opaque parts of draws above it that stand as they were shows nowhere, and is left out.
  bool whole = true;
  std::vector<PixelRect> boxes, changed;
  if (k.valid && k.background == PackColor(background)) {
    const auto& was = k.last.shots;
    auto& is = now.shots;
    auto sameShape = [](const KeptFrame::Shot& a, const KeptFrame::Shot& b) {
      if ((a.pass >= 0) != (b.pass >= 0) || !(a.clip == b.clip)) return false;
      if (a.pass >= 0) return a.viewport == b.viewport && a.alpha == b.alpha && a.paints == b.paints;
      return a.texture == b.texture;
    };
    // Draws alike in shape at the start and at the end are compared pair by pair; those between are new or gone.
    const size_t n = was.size(), m = is.size();
    size_t p = 0, q = 0;
    while (p < n && p < m && sameShape(was[p], is[p])) ++p;
    while (q < n - p && q < m - p && sameShape(was[n - 1 - q], is[m - 1 - q])) ++q;
    auto pairOf = [&](size_t i) -> const KeptFrame::Shot& { return i < p ? was[i] : was[n - (m - i)]; };
    auto paired = [&](size_t i) { return i < p || i >= m - q; };
    auto sameAs = [&](const KeptFrame::Shot& a, const KeptFrame::Shot& b) {
      return b.pass < 0 && !b.live && a.content == b.content && a.count == b.count &&
             std::memcmp(k.last.corners.data() + a.first, now.corners.data() + b.first, a.count * sizeof(DrawVertex)) ==
                 0;
    };
    std::vector<bool> same(m, false);
    for (size_t i = 0; i < m; ++i) same[i] = paired(i) && sameAs(pairOf(i), is[i]);
    // Under a pass, where it may paint: the draws before it, each the same as before, none new and none gone
    // (another pass counts as changed). Its mark of since when that holds goes on from the frame before.
    auto meets = [](const PixelRect& a, const PixelRect& b) {
      const PixelRect o = a.Intersect(b);
      return o.w > 0 && o.h > 0;
    };
    for (size_t i = 0; i < m; ++i) {
      if (is[i].pass < 0 || !paired(i)) continue;
      bool still = true;
      for (size_t j = 0; j < i && still; ++j)
        still = (same[j] && is[j].pass < 0) ||
                (!meets(is[j].bounds, is[i].bounds) && (!paired(j) || !meets(pairOf(j).bounds, is[i].bounds)));
      for (size_t j = p; j < n - q && still; ++j) still = !meets(was[j].bounds, is[i].bounds);
      if (still && pairOf(i).underSince) is[i].underSince = pairOf(i).underSince;
    }
    for (Cover& c : covers) c.same = same[c.draw];
    // A change of the draw at `above` - 1 (or, for a draw gone, of one under those from `above` on).
    auto note = [&](const PixelRect& r, size_t above) {
      for (const PixelRect& piece : LeftShowing(r.Intersect(target), covers, above, true)) changed.push_back(piece);
    };
    auto compare = [&](const KeptFrame::Shot& a, KeptFrame::Shot& b, size_t i) {
      if (b.pass >= 0) {
        b.drawn = a.drawn;  // until it draws again
        b.putBackUnder = a.putBackUnder;
        // Wholly under opaque parts that stand as they were, nothing it changes shows: it is not even asked.
        if (LeftShowing(b.bounds, covers, i + 1, true).empty()) return;
        const DrawPass& pass = passes_[static_cast<size_t>(b.pass)];
        std::vector<PixelRect> rects;
        bool told = false;
        if (pass.changes) {
          DrawPassContext ctx{b.clip, b.viewport, w, h, b.alpha, nullptr, nullptr, frame_, a.drawn, b.underSince};
          Guarded("what a pass changes", [&] { told = pass.changes(ctx, rects); });
        }
        // One that cannot tell is drawn whole where it shows at all: a 3D view learns what stands still only
        // from a frame in which it drew all of its box.
        if (!told) return changed.push_back(b.bounds);
        for (const PixelRect& r : rects) note(r.Intersect(b.bounds), i + 1);
        return;
      }
      if (same[i]) return;
      if (a.content != b.content || b.live) {
        note(a.bounds, i + 1);
        return note(b.bounds, i + 1);
      }
      // The triangles that differ: those between the runs alike at the start and at the end.
      const DrawVertex* va = k.last.corners.data() + a.first;
      const DrawVertex* vb = now.corners.data() + b.first;
      const uint32_t na = a.count / 3, nb = b.count / 3;
      auto alike = [&](uint32_t x, uint32_t y) {
        return std::memcmp(va + 3 * x, vb + 3 * y, 3 * sizeof(DrawVertex)) == 0;
      };
      uint32_t s = 0, e = 0;
      while (s < na && s < nb && alike(s, s)) ++s;
      while (e < na - s && e < nb - s && alike(na - 1 - e, nb - 1 - e)) ++e;
      note(CornersBox(va + 3 * s, 3 * (na - s - e), a.clip, w, h), i + 1);
      note(CornersBox(vb + 3 * s, 3 * (nb - s - e), b.clip, w, h), i + 1);
    };
    for (size_t i = 0; i < m; ++i)
      if (paired(i)) compare(pairOf(i), is[i], i);
    for (size_t i = p; i < n - q; ++i) note(was[i].bounds, m - q);
    for (size_t i = p; i < m - q; ++i) note(is[i].bounds, i + 1);
    // Changes far apart are drawn again each in its box, not in one box round all of them: a badge that blinks
    // in one corner and a figure that breathes in another cost their own pixels, not the screen between.
    // Where each pass shows: a box under opaque parts over a pass runs nothing of it.
    std::vector<std::vector<PixelRect>> passes;
    for (size_t i = 0; i < m; ++i)
      if (is[i].pass >= 0) passes.push_back(LeftShowing(is[i].bounds, covers, i + 1, false));
    boxes = JoinBoxes(changed, long(w) * h / kBoxSlackShare, kMostBoxes, passes, long(w) * h / kPassSlackShare);
    whole = std::any_of(boxes.begin(), boxes.end(), [&](const PixelRect& b) { return b == target; });
    // A pass that tells what it changes may reach GL on the way (a 3D view sends a model new to it), binding its
    // own vertex arrays and buffers: the 2D state is set again before anything is drawn with it.
    SetState(gl, w, h);
  }
  if (whole) boxes.clear();
  stats_.redrawn = whole ? PixelRect{} : BoxAround(boxes);
  stats_.boxes = boxes;
  stats_.redrawnPixels = whole ? long(w) * h : 0;
  for (const PixelRect& b : boxes) stats_.redrawnPixels += long(b.w) * b.h;

  // Of a box, the parts under opaque draws that stand as they were, where nothing changed: the frame holds them as
  // they are to be already. They are set aside before the box is drawn and put back after, so that the draws of the
  // box, kept to what is left of it, are spared there (a pass, which keeps to a box, paints them and is undone).
  auto standing = [&](const PixelRect& box) {
    std::vector<PixelRect> found, held;
    if (!box.on) return held;
    auto meets = [](const PixelRect& a, const PixelRect& b) {
      const PixelRect o = a.Intersect(b);
      return o.w > 0 && o.h > 0;
    };
    auto meetsAny = [&](const PixelRect& r, const std::vector<PixelRect>& rects) {
      return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& o) { return meets(o, r); });
    };
    // What a standing cover holds in the box, but for the changes that reach into it (a countdown on a window).
    for (const Cover& c : covers) {
      const PixelRect r = c.rect.Intersect(box);
      if (!c.same || r.w < kLeastHeld || r.h < kLeastHeld) continue;
      std::vector<PixelRect> left{r};
      bool cut = true;
      for (const PixelRect& change : changed) cut = cut && CutOut(left, change);
      if (!cut) continue;
      for (const PixelRect& piece : left)
        if (piece.w >= kLeastHeld && piece.h >= kLeastHeld) found.push_back(piece);
    }
    auto size = [](const PixelRect& r) { return long(r.w) * r.h; };
    std::sort(found.begin(), found.end(), [&](const PixelRect& a, const PixelRect& b) {
      return size(a) != size(b) ? size(a) > size(b) : std::tie(a.y, a.x) < std::tie(b.y, b.x);
    });
    for (const PixelRect& r : found)
      if (held.size() < kMostHeld && !meetsAny(r, held)) held.push_back(r);
    // Held parts that meet edge to edge along the whole of a side (two panels side by side, a window's body in two
    // quads) are one rectangle: set aside and put back in one copy each, and cut out of the box in one.
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t i = 0; i < held.size() && !joined; ++i)
        for (size_t j = i + 1; j < held.size() && !joined; ++j) {
          PixelRect& a = held[i];
          const PixelRect& b = held[j];
          if (a.y == b.y && a.h == b.h && (a.x + a.w == b.x || b.x + b.w == a.x))
            a = {std::min(a.x, b.x), a.y, a.w + b.w, a.h, true}, joined = true;
          else if (a.x == b.x && a.w == b.w && (a.y + a.h == b.y || b.y + b.h == a.y))
            a = {a.x, std::min(a.y, b.y), a.w, a.h + b.h, true}, joined = true;
          if (joined) held.erase(held.begin() + std::ptrdiff_t(j));
        }
    }
    return held;
  };
  // The held parts of every box wait side by side in a buffer that grows to the most they have needed. They are
  // all set aside before the first box draws and all put back after the last: a copy out of or into the frame
  // while draws into it are pending makes the rasteriser finish them first, and the boxes lie apart or hold the
  // same pixels where they meet.
  struct Planned {
    PixelRect box;
    std::vector<PixelRect> held, pieces;
  };
  std::vector<Planned> plans;
  plans.reserve(boxes.size() + 1);
  if (whole) plans.push_back({PixelRect{}, {}, {PixelRect{}}});
  for (const PixelRect& box : boxes) plans.push_back({box, {}, {box}});
  std::vector<PixelRect> allHeld;
  int needW = 0, needH = 0;
  for (Planned& plan : plans)
    for (const PixelRect& r : standing(plan.box))
      if (CutOut(plan.pieces, r))
        plan.held.push_back(r), allHeld.push_back(r), needW += r.w, needH = std::max(needH, r.h);
  unsigned asideFbo = 0;
  if (!allHeld.empty()) {
    if (k.aside.Resize(std::max(k.aside.width(), needW), std::max(k.aside.height(), needH))) {
      k.aside.Bind();
      GLint aside = 0;
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &aside);
      asideFbo = static_cast<unsigned>(aside);
    } else {
      allHeld.clear();
      for (Planned& plan : plans) plan.held.clear(), plan.pieces = {plan.box};
    }
    k.frame.Bind();
  }
  auto copyAside = [&](bool back) {
    glDisable(GL_SCISSOR_TEST);  // whole rectangles: copied as they are
    glBindFramebuffer(GL_READ_FRAMEBUFFER, back ? asideFbo : k.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, back ? k.fbo : asideFbo);
    int x = 0;
    for (const PixelRect& r : allHeld) {
      if (back)
        glBlitFramebuffer(x, 0, x + r.w, r.h, r.x, r.y, r.x + r.w, r.y + r.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      else
        glBlitFramebuffer(r.x, r.y, r.x + r.w, r.y + r.h, x, 0, x + r.w, r.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      x += r.w;
      ++stats_.copies;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, k.fbo);
  };
  if (!allHeld.empty()) copyAside(false);

  // The first pass, where it shows over all of the box and the last time it drew put all of its box back from a
  // copy of its own, under the same mark of what lies under it: the clear and the draws under it, all of whose
  // pixels it paints over again, are left to it. The index of that pass, or past the end for none.
  auto leftToIn = [&](const PixelRect& box) {
    if (box.on)
      for (size_t i = first; i < commands_.size(); ++i) {
        const KeptFrame::Shot& shot = now.shots[i - first];
        if (shot.pass < 0) continue;
        if (i > first && shot.putBackUnder && shot.putBackUnder == shot.underSince &&
            shot.bounds.Intersect(box) == box && !Hidden(box, covers, i - first + 1))
          return i;
        break;
      }
    return commands_.size();
  };
  // The pass that a box draws first, nothing drawn under it there (left to it, or the first shown, painting the
  // whole target); past the end for none.
  const bool passPaintsTarget = first < commands_.size() && commands_[first].pass >= 0 && PassPaintsTarget(first, w, h);
  auto passFirstIn = [&](const PixelRect& box) {
    const size_t leftTo = leftToIn(box);
    return leftTo < commands_.size() || !passPaintsTarget ? leftTo : first;
  };
  // Boxes apart, each drawing the same pass first: the pass may put its copy back in all of them as it draws the
  // first, before anything of the frame is pending.
  std::vector<PixelRect> later;
  std::vector<std::vector<PixelRect>> laterHidden;
  if (boxes.size() > 1 && passFirstIn(boxes[0]) < commands_.size()) {
    bool apart = true;
    for (size_t i = 0; i < boxes.size() && apart; ++i)
      for (size_t j = i + 1; j < boxes.size() && apart; ++j) {
        const PixelRect o = boxes[i].Intersect(boxes[j]);
        apart = o.w <= 0 || o.h <= 0;
      }
    const size_t pass = passFirstIn(boxes[0]);
    for (size_t i = 1; i < boxes.size() && apart; ++i) {
      // A box where opaque draws over the pass hide all of it (a number changing on a panel) does not draw it.
      const PixelRect area = now.shots[pass - first].bounds.Intersect(boxes[i]);
      if (passFirstIn(boxes[i]) != pass || area.w <= 0 || area.h <= 0 || Hidden(area, covers, pass - first + 1))
        continue;
      later.push_back(boxes[i]);
      laterHidden.push_back(HiddenWithin(area, covers, pass - first + 1));
    }
  }

  // All of it, or each box in turn: every draw that reaches into the box and shows there, kept to it.
  auto drawAnew = [&](const Planned& plan, size_t index) {
    const PixelRect& box = plan.box;
    const std::vector<PixelRect>& held = plan.held;
    const std::vector<PixelRect>& pieces = plan.pieces;
    redraw_ = box;
    glEnable(GL_BLEND);
    // A first pass that paints the whole target takes the clear over, as when drawing straight to the target.
    const Color* underlay = nullptr;
    auto clear = [&] {
      Scissor(redraw_);
      glClearColor(background.r, background.g, background.b, background.a);
      glClear(GL_COLOR_BUFFER_BIT);
    };
    const size_t leftTo = leftToIn(box), passFirst = passFirstIn(box);
    const bool left = leftTo < commands_.size();
    if (!left && first < commands_.size() && PassPaintsTarget(first, w, h))
      underlay = &background, stats_.clearLeftToPass = true;
    else if (!left)
      clear();
    bool blending = true;
    // Draws command `i` in the box; for a pass, whether it put all of the box back.
    auto drawOne = [&](size_t i) {
      KeptFrame::Shot& shot = now.shots[i - first];
      const PixelRect area = box.on ? shot.bounds.Intersect(box) : shot.bounds;
      if (area.w <= 0 || area.h <= 0) return false;
      if (Hidden(area, covers, i - first + 1)) {
        ++stats_.covered;
        if (underlay) clear(), underlay = nullptr;
        return false;
      }
      bool putBack = false;
      if (shot.pass >= 0) {
        shot.drawn = frame_;
        const std::vector<PixelRect> hidden = HiddenWithin(area, covers, i - first + 1);
        DrawCommand(commands_[i], w, h, blending, underlay, shot.underSince, &hidden, &putBack);
        shot.putBackUnder = putBack ? shot.underSince : 0;
      } else if (held.empty()) {
        DrawCommand(commands_[i], w, h, blending, underlay);
      } else {
        for (const PixelRect& piece : pieces) {
          const PixelRect part = shot.bounds.Intersect(piece);
          if (part.w <= 0 || part.h <= 0 || Hidden(part, covers, i - first + 1)) continue;
          redraw_ = piece;
          DrawCommand(commands_[i], w, h, blending, underlay);
        }
        redraw_ = box;
      }
      underlay = nullptr;
      return putBack;
    };
    for (size_t i = left ? leftTo : first; i < commands_.size(); ++i) {
      bool drew = false;
      if (i == passFirst) {
        // The pass drawn first in the box is told of the boxes after (in the first) or that it may have put this
        // one back already (in those after).
        const bool told = index > 0 && std::find(later.begin(), later.end(), box) != later.end();
        laterBoxes_ = index == 0 && !later.empty() ? &later : nullptr;
        laterHidden_ = laterBoxes_ ? &laterHidden : nullptr;
        putBackBefore_ = told;
        drew = drawOne(i);
        laterBoxes_ = nullptr, laterHidden_ = nullptr, putBackBefore_ = false;
      } else {
        drew = drawOne(i);
      }
      if (drew || i != leftTo) {
        for (size_t j = first; j < leftTo && i == leftTo; ++j) {
          const PixelRect area = now.shots[j - first].bounds.Intersect(box);
          stats_.leftToPass += area.w > 0 && area.h > 0;
        }
        continue;
      }
      // It painted over what the frame before left there: the box again, from the start.
      ++stats_.drawnAgain;
      clear();
      for (size_t j = first; j <= leftTo; ++j) drawOne(j);
    }
  };
  for (size_t i = 0; i < plans.size(); ++i) drawAnew(plans[i], i);
  if (!allHeld.empty()) copyAside(true), SetState(gl, w, h);
  glEnable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);

  // The frame, whole, to the frame buffer that was bound.
  GlErrors::TakeEarlier("the kept frame's copy");
  glBindFramebuffer(GL_READ_FRAMEBUFFER, k.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(outer));
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  ++stats_.copies;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outer));
  glViewport(0, 0, w, h);
  const unsigned error = GlErrors::Take();
  redraw_ = {};
  if (error != GL_NO_ERROR) {
    EngineLog::Warn("the kept frame cannot be copied here (" + GlErrors::Name(error) + "); every frame is drawn whole");
    k.refused = true;
    kept_.reset();
    stats_ = {};
    return false;
  }
  k.last = std::move(now);
  k.valid = !passFailed_;
  k.made = k.frame.texture().get();
  k.background = PackColor(background);
  k.number = frame_;
  return true;
}
