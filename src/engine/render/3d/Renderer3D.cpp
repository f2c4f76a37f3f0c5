#include "engine/render/3d/Renderer3D.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/3d/EdgeCells.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/PixelSpan.h"
#include "engine/render/3d/Scene3D.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Clock.h"

namespace {

// How far past an edge's pixels smoothing reads, and so how far a change spreads once edges are smoothed.
constexpr int kSmoothReach = 6;
// The rows of a band of a skinned figure's outline, round which its edges are smoothed.
constexpr int kOutlineBand = 8;
// What opaque draws over a view hide is worth the checks of the parts reaching into it from this size on each side
// (a window's body, not a button).
constexpr int kLeastCore = 32;
// The fewest indices of faces of one colour for which a rigid part changes to the flat program and back, and the
// fewest pixels its box must cover on screen (its area, not its sides): a change of program and a second draw cost the
// client's thread more than the pixels of a small part save (a house of 200 pieces turning would draw every piece
// twice).
constexpr int kLeastFlatIndices = 32 * 3;
constexpr int64_t kLeastFlatPixels = 64 * 64;

// Every mesh is drawn by one vertex program: a skinned part's vertices are posed on our side first (see
// Renderer3D::Gl::Posed), a rigid part's by its model matrix here.
const char* kRigidVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec4 uUv;
out vec3 vNormal;
out vec2 vUv;
void main() {
  mat4 m = uModel;
  vNormal = mat3(m) * aNormal;
  vUv = aUv * uUv.xy + uUv.zw;
  gl_Position = uViewProj * (m * vec4(aPos, 1.0));
})";

// Soft toon: the light falls off in one narrow smooth step instead of a gradient, so figures read as painted.
const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShade;
uniform float uSoft;
uniform float uAlpha;
out vec4 outColor;
void main() {
  vec4 c = texture(uTexture, vUv) * uColor;
  c.a *= uAlpha;
  if (uLit) {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float ramp = smoothstep(-uSoft, uSoft, dot(n, uToLight));
    c.rgb *= uAmbient + uLightColor * mix(uShade, 1.0, ramp);
  }
  outColor = c;
})";

// A face of one colour and one normal (a field's layer, a stage's top) is lit the same at every pixel: its
// triangles take their lit colour from a vertex (the last, whose value a flat output keeps; all three are alike),
// worked out as the mesh program would, and their pixels read no picture and run no light. Only drawn with back
// faces culled, so every face seen is a front.
const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec4 uUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShade;
uniform float uSoft;
uniform float uAlpha;
flat out vec4 vColor;
void main() {
  mat4 m = uModel;
  vec4 c = textureLod(uTexture, aUv * uUv.xy + uUv.zw, 0.0) * uColor;
  c.a *= uAlpha;
  if (uLit) {
    vec3 n = normalize(mat3(m) * aNormal);
    float ramp = smoothstep(-uSoft, uSoft, dot(n, uToLight));
    c.rgb *= uAmbient + uLightColor * mix(uShade, 1.0, ramp);
  }
  vColor = c;
  gl_Position = uViewProj * (m * vec4(aPos, 1.0));
})";

const char* kFlatFragment = R"(
flat in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; })";

const char* kEffectVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
})";

const char* kEffectFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uAlpha;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor * vec4(1.0, 1.0, 1.0, uAlpha); })";

// Edge smoothing, over the pixels where meshes were drawn (the corners lie on the far plane, so that a depth test
// can keep it to the meshes' own pixels): where the light of a pixel and its diagonal
// neighbours differs enough to be an edge, the pixel takes the mean of samples along the edge, so stair steps
// become ramps; the rest is left as it was. The copy read is of `uSize` pixels from `uOrigin` of the
// target, and reads stop at its border; the copy may lie at `uOffset` inside a larger picture. EdgeCells makes the
// same test for an edge to find the blocks worth drawing over: the two change together.
const char* kSmoothVertex = R"(
layout(location = 0) in vec2 aPos;
uniform vec4 uViewport;
void main() { gl_Position = vec4((aPos - uViewport.xy) / uViewport.zw * 2.0 - 1.0, 1.0, 1.0); })";

const char* kSmoothFragment = R"(
uniform sampler2D uTexture;
uniform vec2 uOrigin;
uniform vec2 uSize;
uniform vec2 uOffset;
out vec4 outColor;
float Light(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)); }
vec4 Texel(ivec2 i) { return texelFetch(uTexture, clamp(i, ivec2(0), ivec2(uSize) - 1) + ivec2(uOffset), 0); }
// Between the four pixels round `px`, weighed by where it lies among them: worked out from the copy's own
// coordinates, so that a copy inside a larger picture, or one of another size, gives the same pixels.
vec4 At(vec2 px) {
  vec2 t = clamp(px, vec2(0.5), uSize - 0.5) - 0.5;
  vec2 base = floor(t);
  vec2 f = t - base;
  ivec2 k = ivec2(base);
  vec4 low = mix(Texel(k), Texel(k + ivec2(1, 0)), f.x);
  vec4 high = mix(Texel(k + ivec2(0, 1)), Texel(k + ivec2(1, 1)), f.x);
  return mix(low, high, f.y);
}
void main() {
  vec2 px = gl_FragCoord.xy - uOrigin;
  ivec2 i = ivec2(px);
  vec4 m = Texel(i);
  float nw = Light(Texel(i + ivec2(-1, 1)));
  float ne = Light(Texel(i + ivec2(1, 1)));
  float sw = Light(Texel(i + ivec2(-1, -1)));
  float se = Light(Texel(i + ivec2(1, -1)));
  float lm = Light(m);
  float lo = min(lm, min(min(nw, ne), min(sw, se)));
  float hi = max(lm, max(max(nw, ne), max(sw, se)));
  // Not an edge: the pixel stays as it is (the copy is of it).
  if (hi - lo < max(0.04, hi * 0.125)) discard;
  // Along the edge, at right angles to the change of light, at most four pixels each way.
  vec2 along = vec2((nw + ne) - (sw + se), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -4.0, 4.0);
  vec4 near = 0.5 * (At(px - along / 6.0) + At(px + along / 6.0));
  vec4 far = 0.5 * near + 0.25 * (At(px - along * 0.5) + At(px + along * 0.5));
  // Reaching past the edge's own light range means it crossed another edge: the nearer mean then. Coverage is
  // averaged with the colour: on a view with a clear sky (colour premultiplied, as blending onto transparent black
  // leaves it) an edge fades out instead of keeping its full alpha over a darkened colour.
  float lf = Light(far);
  outColor = (lf < lo || lf > hi) ? near : far;
})";

// A moving view drawn small, stretched over its viewport as a blit with the nearest pixel would stretch it: each
// target pixel takes the drawn pixel under its centre, read by the picture's own nearest sampling at the coordinate
// carried across the viewport from its corners. On a software rasteriser a scaled blit runs a general program of
// its own, which costs several times this one; and a program that works out each pixel's index and fetches it
// costs the house turning some 3 to 5 ms of CPU a frame more at 1280x720 than this sampling does.
const char* kStretchVertex = R"(
layout(location = 0) in vec2 aPos;
uniform vec4 uViewport;
uniform vec2 uReach;
out vec2 vUv;
void main() {
  vec2 t = (aPos - uViewport.xy) / uViewport.zw;
  vUv = t * uReach;
  gl_Position = vec4(t * 2.0 - 1.0, 1.0, 1.0);
})";

const char* kStretchFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv); })";

// Smoothing over a large box is drawn over the blocks of this many pixels a side that hold a pixel it takes for an
// edge, found from the copy as read back (see EdgeCells): the rest of the box would keep its pixels.
constexpr int kEdgeBlock = 8;

struct MeshVertex {
  float pos[3], normal[3], uv[2];
};

// A posed vertex of a skinned part, in world space.
struct PosedVertex {
  float pos[3], normal[3];
};

struct GpuMesh {
  std::weak_ptr<ModelData> owner;
  unsigned vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
  // A rigid part's triangles of one colour and one normal come first in its indices, this many of them (drawn by
  // the flat program when there are enough of them to pay for the change of program).
  int flatIndices = 0;
  std::vector<int> palette;        // skin joint of each matrix slot the vertices name
  std::vector<Bounds> slotBounds;  // of the vertices each slot moves, unposed
  // A skinned part: each vertex's slots and weights, and its vertices as last posed (drawn through `posedVao`,
  // which takes the picture coordinates from the unposed buffer), with the slots' matrices they were posed by.
  std::vector<std::array<uint16_t, 4>> slots;
  std::vector<Vec4> weights;
  // A skinned part whose indices name only some of its vertices (a face drawn from the vertices of the whole
  // figure): those, in order; empty when it uses them all. Only they are posed and placed on the screen.
  std::vector<uint32_t> used;
  unsigned posedVao = 0, posedVbo = 0;
  std::vector<PosedVertex> posedVertices;
  std::vector<Mat4> posedWith;
  bool posed = false;
};

// Puts the triangles whose three vertices share one normal and one picture coordinate (a face of one colour, lit
// the same all over) first, each side keeping its order; returns how many indices they take.
int FlatFirst(const std::vector<MeshVertex>& v, std::vector<uint32_t>& indices) {
  if (indices.size() % 3 != 0) return 0;
  auto same = [&](uint32_t a, uint32_t b) {
    return std::memcmp(v[a].normal, v[b].normal, sizeof v[a].normal) == 0 &&
           std::memcmp(v[a].uv, v[b].uv, sizeof v[a].uv) == 0;
  };
  std::vector<uint32_t> flat, rest;
  for (size_t t = 0; t < indices.size(); t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a >= v.size() || b >= v.size() || c >= v.size()) return 0;
    auto& to = same(a, b) && same(a, c) ? flat : rest;
    to.insert(to.end(), {a, b, c});
  }
  const int count = static_cast<int>(flat.size());
  flat.insert(flat.end(), rest.begin(), rest.end());
  indices = std::move(flat);
  return count;
}

// The skin joints that a part's vertices use, in first-use order, and each vertex slot's place among them.
std::vector<int> Palette(const MeshPrimitive& p, std::vector<std::array<float, 4>>& local) {
  std::vector<int> palette;
  std::unordered_map<int, int> slot;
  local.resize(p.joints.size());
  for (size_t i = 0; i < p.joints.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      int j = p.joints[i][k];
      if ((&p.weights[i].x)[k] <= 0) {
        local[i][k] = 0;
        continue;
      }
      auto [it, added] = slot.emplace(j, static_cast<int>(palette.size()));
      if (added) palette.push_back(j);
      local[i][k] = static_cast<float>(it->second);
    }
  return palette;
}

template <typename T>
void Append(std::string& to, const T& v) {
  to.append(reinterpret_cast<const char*>(&v), sizeof(T));
}

uint64_t Key(const ModelData* m, int mesh, int prim) {
  return (m->serial << 24) ^ (static_cast<uint64_t>(mesh) << 12) ^ static_cast<uint64_t>(prim);
}

// Clears the colour within `pixels` and the scissor already set, leaving the scissor as it was.
void ClearColourWithin(const Rect& pixels, const Color& colour) {
  GLint box[4] = {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.w + 0.5f),
                  static_cast<int>(pixels.h + 0.5f)};
  GLboolean scissorOn = glIsEnabled(GL_SCISSOR_TEST);
  GLint old[4] = {};
  glGetIntegerv(GL_SCISSOR_BOX, old);
  if (scissorOn) {
    int x0 = std::max(box[0], old[0]), y0 = std::max(box[1], old[1]);
    int x1 = std::min(box[0] + box[2], old[0] + old[2]), y1 = std::min(box[1] + box[3], old[1] + old[3]);
    box[0] = x0, box[1] = y0, box[2] = std::max(0, x1 - x0), box[3] = std::max(0, y1 - y0);
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(box[0], box[1], box[2], box[3]);
  glClearColor(colour.r, colour.g, colour.b, colour.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(old[0], old[1], old[2], old[3]);
  if (!scissorOn) glDisable(GL_SCISSOR_TEST);
}

// The pixels of `box` that something inside `world` may cover, seen through `viewport`, a little wider for the
// smoothing of its outline; all of the box when part of it lies behind the eye.
PixelSpan Cover(const Bounds& world, const Mat4& viewProjection, const int (&viewport)[4], const int (&box)[4]) {
  const PixelSpan all{box[0], box[1], box[0] + box[2], box[1] + box[3]};
  if (world.Empty()) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < 8; ++i) {
    const Vec4 c = viewProjection.Multiply(
        {i & 1 ? world.max.x : world.min.x, i & 2 ? world.max.y : world.min.y, i & 4 ? world.max.z : world.min.z, 1});
    if (c.w <= 1e-4f) return all;
    const float x = viewport[0] + (c.x / c.w * 0.5f + 0.5f) * viewport[2];
    const float y = viewport[1] + (c.y / c.w * 0.5f + 0.5f) * viewport[3];
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  constexpr float kMargin = 2;
  const float limit = 1e6f;  // far outside any target, and still an int
  PixelSpan r{static_cast<int>(std::floor(std::max(-limit, x0 - kMargin))),
              static_cast<int>(std::floor(std::max(-limit, y0 - kMargin))),
              static_cast<int>(std::ceil(std::min(limit, x1 + kMargin))),
              static_cast<int>(std::ceil(std::min(limit, y1 + kMargin)))};
  r = {std::max(r.x0, all.x0), std::max(r.y0, all.y0), std::min(r.x1, all.x1), std::min(r.y1, all.y1)};
  return Area(r) > 0 && r.x1 > r.x0 && r.y1 > r.y0 ? r : PixelSpan{};
}

// Takes `cut` out of `rects`, each cut into at most four.
void CutSpans(std::vector<PixelSpan>& rects, const PixelSpan& cut) {
  std::vector<PixelSpan> out;
  out.reserve(rects.size());
  for (const PixelSpan& r : rects) {
    const PixelSpan o{std::max(r.x0, cut.x0), std::max(r.y0, cut.y0), std::min(r.x1, cut.x1), std::min(r.y1, cut.y1)};
    if (o.x1 <= o.x0 || o.y1 <= o.y0) {
      out.push_back(r);
      continue;
    }
    for (const PixelSpan& p : {PixelSpan{r.x0, r.y0, r.x1, o.y0}, PixelSpan{r.x0, o.y1, r.x1, r.y1},
                               PixelSpan{r.x0, o.y0, o.x0, o.y1}, PixelSpan{o.x1, o.y0, r.x1, o.y1}})
      if (p.x1 > p.x0 && p.y1 > p.y0) out.push_back(p);
  }
  rects = std::move(out);
}

// The light that every mesh of a frame is shaded by.
std::array<float, 11> Lighting() {
  DirectionalLight* light = DirectionalLight::Current();
  const Vec3 toLight = light ? -light->node().forward() : Vec3{0.3f, 0.8f, -0.5f}.Normalized();
  const Color lc = light ? light->color : Color::Black();
  const float li = light ? light->intensity : 0;
  const Color a = light ? light->Ambient() : DirectionalLight::ambient;
  return {toLight.x,
          toLight.y,
          toLight.z,
          lc.r * li,
          lc.g * li,
          lc.b * li,
          a.r,
          a.g,
          a.b,
          DirectionalLight::shadeLevel,
          DirectionalLight::softness};
}

}  // namespace

// What a camera drew of the scene that stands still (rigid opaque parts that were the same the frame before),
// with the frame's depth: while the view and those parts stay the same, later frames copy it back instead of
// drawing them again, and draw only what moves over it. On a software rasteriser a copy costs a small part of
// shading the ground and scenery again.
struct StillSceneCopy {
  std::unordered_set<std::string> lastDraws;  // the rigid opaque parts of the frame before
  // A kept frame drawn again in several boxes draws the view once for each: those after the first tell what
  // stands still against the same frame before as the first did.
  std::unordered_set<std::string> before;
  uint64_t frame = 0;  // the kept frame it was last drawn into
  // The one the copy holds, and the view, place and light the frame before drew it with: a frame drawn as that one
  // was keeps the parts of it that stood still since, one frame after a change (a new part, a picture's first
  // upload, a colour turned), and a later frame takes them back while they stand as they were.
  std::string saved, seenView;
  std::string seen;  // the still scene of the frame before, whole
  // Its rigid parts taken for still, with nothing standing, in the frame it is drawn into; and so in a frame
  // since which nothing stood.
  bool guess = false, guessed = false;
  bool holds = false, refused = false;
  // The boxes after the first of the kept frame `putBackFrame` that the copy was put back in with the first.
  std::vector<std::array<GLint, 4>> putBack;
  std::vector<size_t> putBackOf;  // of each, its place among the boxes it was told of
  uint64_t putBackFrame = 0;
  // Of those, the ones whose moving parts the first box drew as well, with the pixels they cover (to smooth), and
  // whether it copied their views for smoothing to read.
  struct Ahead {
    std::array<GLint, 4> box;
    std::vector<PixelSpan> covers;
    bool copied = false;
  };
  std::vector<Ahead> ahead;
  unsigned fbo = 0, color = 0, depth = 0;
  int generation = 0, width = 0, height = 0;
  GLint madeFor = -1;        // the frame buffer whose depth kind the buffers match
  bool withStencil = false;  // its depth buffer holds stencil too, as the target's does

  ~StillSceneCopy() { Free(); }
  void Free() {
    if (fbo && generation == GlContext::Generation() && GlContext::Current()) {
      glDeleteFramebuffers(1, &fbo);
      glDeleteTextures(1, &color);
      glDeleteRenderbuffers(1, &depth);
    }
    fbo = color = depth = 0;
    holds = false;
  }
  // Depth is copied only between buffers of one kind: the kept one takes the target's (a window's is often
  // 16 bits without stencil, a render target's 24 with 8 of stencil).
  static GLenum DepthFormat(GLint target) {
    GLint bits = 0, stencil = 0, type = GL_UNSIGNED_NORMALIZED;
    GLenum depthAt = target ? GL_DEPTH_ATTACHMENT : GL_DEPTH, stencilAt = target ? GL_STENCIL_ATTACHMENT : GL_STENCIL;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, depthAt, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, depthAt, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE,
                                          &type);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, stencilAt, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencil);
    if (type == GL_FLOAT) return stencil ? GL_DEPTH32F_STENCIL8 : GL_DEPTH_COMPONENT32F;
    if (stencil) return GL_DEPTH24_STENCIL8;
    return bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
  }
  bool Allocate(int w, int h) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (fbo && generation == GlContext::Generation() && width == w && height == h && madeFor == target) return true;
    Free();
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, DepthFormat(target), w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    GLint stencil = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_STENCIL_SIZE, &stencil);
    withStencil = stencil > 0;
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, depth);
    bool ok = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    generation = GlContext::Generation();
    if (ok) {
      width = w, height = h, madeFor = target;
      return true;
    }
    Free();
    return false;
  }
  // Copies colour and depth inside `box` between the bound target and the kept buffers; false (and no more
  // tries) where GL refuses, as where the target's depth is of another kind.
  bool Copy(bool save, const GLint (&box)[4]) {
    GlErrors::TakeEarlier("the still 3D scene's copy");
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, save ? static_cast<GLuint>(target) : fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, save ? fbo : static_cast<GLuint>(target));
    int x1 = box[0] + box[2], y1 = box[1] + box[3];
    // The rectangles are the box already; without a scissor GL may copy the pixels as they are. Depth goes with
    // its stencil where the buffers have one (nothing reads it): a software rasteriser then copies a combined
    // buffer's bytes, where depth alone has it run a program that writes depth pixel by pixel.
    glDisable(GL_SCISSOR_TEST);
    const GLbitfield bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | (withStencil ? GL_STENCIL_BUFFER_BIT : 0);
    glBlitFramebuffer(box[0], box[1], x1, y1, box[0], box[1], x1, y1, bits, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glEnable(GL_SCISSOR_TEST);
    const unsigned error = GlErrors::Take();
    if (error == GL_NO_ERROR) return true;
    EngineLog::Warn("the still 3D scene cannot be copied here (" + GlErrors::Name(error) +
                    "); it is drawn every frame");
    refused = true;
    Free();
    return false;
  }
  // Puts the copy back in `boxes` as well, each as far as it lies in `whole`, and notes them as put back in the
  // kept frame `forFrame`: done while the first box draws nothing yet, it spares each of them a copy into a frame
  // with drawing pending.
  void PutBackIn(const std::vector<PixelRect>& boxes, uint64_t forFrame, const int (&whole)[4], int& copies) {
    putBack.clear(), putBackOf.clear(), ahead.clear();
    putBackFrame = forFrame;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const PixelRect& b = boxes[i];
      const GLint x0 = std::max<GLint>(whole[0], b.x), y0 = std::max<GLint>(whole[1], b.y);
      const GLint x1 = std::min<GLint>(whole[0] + whole[2], b.x + b.w);
      const GLint y1 = std::min<GLint>(whole[1] + whole[3], b.y + b.h);
      if (x1 <= x0 || y1 <= y0) continue;
      const GLint box[4] = {x0, y0, x1 - x0, y1 - y0};
      ++copies;
      if (!Copy(false, box)) return;
      putBack.push_back({box[0], box[1], box[2], box[3]});
      putBackOf.push_back(i);
    }
  }
};

// What tells a rigid opaque part from another in the still scene: what it is, where, and how it looks.
std::string StillPart(const MeshDraw& d, Texture* tex) {
  const Material3D& m = *d.material;
  std::string part;
  Append(part, d.model->serial), Append(part, d.mesh), Append(part, d.primitive), Append(part, d.world);
  Append(part, m.color), Append(part, m.FinalAlpha()), Append(part, m.offset), Append(part, m.repeat);
  Append(part, m.lit), Append(part, m.doubleSided), Append(part, tex), Append(part, tex->contentVersion());
  Append(part, tex->upsideDown());
  return part;
}

// What a camera drew into a frame that a draw list keeps: enough for the next frame to tell where it would draw
// otherwise, and the view as it stood before its edges were smoothed, which smoothing reads.
struct KeptView {
  std::string key;                                   // the view, its place and its light
  std::unordered_map<std::string, PixelSpan> parts;  // rigid parts, by what and where they are, with their covers
  // Skinned parts, by what and where they are and their joints, with their covers, in the order they were drawn.
  std::vector<std::pair<std::string, PixelSpan>> figures;
  std::vector<PixelSpan> moving;  // parts showing a render target's picture: new every frame
  uint64_t frame = 0;             // the kept frame it drew into last
  // While a kept frame draws it (in one box or several, one after another): that frame's number, and the view it
  // was drawn with before that frame.
  uint64_t drawing = 0, boxesFrame = 0;
  Mat4 viewBefore;
  bool drawnBefore = false;
  // A view that paints over what lies under it (it clears depth alone) keeps its still scene with that under it:
  // the kept frame since which what lies under it stands as it does (0 for a view that paints its whole box).
  uint64_t under = 0;
  bool split = false;  // it drew its still scene from the copy kept of it, smoothing what moves over it apart
  // The unsmoothed view over the pass's whole box, brought up to date wherever a frame draws anew: a frame that
  // draws a part reads the rest from it, as a frame drawn whole would read it from the target.
  unsigned fbo = 0, color = 0;
  int generation = 0, width = 0, height = 0;
  bool holds = false;

  ~KeptView() { Free(); }
  void Free() {
    if (fbo && generation == GlContext::Generation() && GlContext::Current()) {
      glDeleteFramebuffers(1, &fbo);
      glDeleteTextures(1, &color);
    }
    fbo = color = 0;
    holds = false;
  }
  bool Allocate(int w, int h) {
    if (fbo && generation == GlContext::Generation() && width == w && height == h) return true;
    Free();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    const bool ok = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    generation = GlContext::Generation();
    if (ok) {
      width = w, height = h;
      return true;
    }
    Free();
    return false;
  }
};

struct Renderer3D::Gl {
  Shader rigid{kRigidVertex, kMeshFragment, "mesh3d"};
  Shader flat{kFlatVertex, kFlatFragment, "flat3d"};
  Shader effect{kEffectVertex, kEffectFragment, "effect3d"};
  Shader smooth{kSmoothVertex, kSmoothFragment, "smooth3d"};
  Shader stretch{kStretchVertex, kStretchFragment, "stretch3d"};
  unsigned effectVao = 0, effectVbo = 0, effectIbo = 0, sampler = 0;
  // The copy that edge smoothing reads, as large as the largest yet.
  unsigned smoothVao = 0, smoothVbo = 0, smoothFbo = 0, smoothColor = 0;
  int smoothWidth = 0, smoothHeight = 0;
  bool smoothRefused = false;
  bool fresh = false;  // the kept view holds the box drawn now already: it was copied ahead of its turn
  // The blocks of the copy that hold edges, found from the copy as read back, to draw the smoothing over them alone.
  bool inBlocks = true;
  int blocksFrom = 100000;  // the fewest pixels read for which the blocks are found first
  bool blocksRefused = false;
  std::vector<uint32_t> viewPixels;
  EdgeCells edgeCells;
  int tested = 0;              // the blocks tested since the renderer last counted them
  int64_t smoothedPixels = 0;  // the pixels smoothing was drawn over since the renderer last counted them
  int copies = 0;              // the frame-buffer copies since the renderer last counted them
  bool outlines = true;        // skinned figures smoothed round their outlines
  bool flatFaces = true;       // faces of one colour drawn by the flat program
  // What a moving view is drawn into at a fraction of its size before it is stretched over its viewport.
  unsigned roughFbo = 0, roughColor = 0, roughDepth = 0;
  int roughWidth = 0, roughHeight = 0;
  bool roughRefused = false;
  int generation = -1;
  std::unordered_map<uint64_t, GpuMesh> meshes;
  std::unordered_map<uint64_t, std::pair<std::weak_ptr<ModelData>, Ptr<Texture>>> images;

  bool Prepare() {
    if (!GlContext::Current()) return false;
    if (generation != GlContext::Generation()) {
      meshes.clear();  // the names died with the old context
      smoothVao = smoothVbo = smoothFbo = smoothColor = 0;
      smoothWidth = smoothHeight = 0;
      smoothRefused = false;
      blocksRefused = false;
      roughFbo = roughColor = roughDepth = 0;
      roughWidth = roughHeight = 0;
      roughRefused = false;
      seenIbo = 0;
      glGenVertexArrays(1, &effectVao);
      glGenBuffers(1, &effectVbo);
      glGenBuffers(1, &effectIbo);
      glBindVertexArray(effectVao);
      glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, effectIbo);
      auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(EffectVertex, position)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<void*>(offsetof(EffectVertex, rgba)));
      glBindVertexArray(0);
      // 3D surfaces repeat their pictures; the UI's textures stay clamped, so the wrap lives in a sampler.
      glGenSamplers(1, &sampler);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      generation = GlContext::Generation();
    }
    return true;
  }

  // The buffer a moving view is drawn into, at least `w` x `h`, bound for drawing; false (and no more tries in
  // this context) where GL refuses one. The frame buffer bound before is left bound then.
  bool BindRough(int w, int h) {
    if (roughRefused) return false;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!roughFbo || w > roughWidth || h > roughHeight) {
      GlErrors::TakeEarlier("the moving 3D view's buffer");
      roughWidth = std::max(roughWidth, w), roughHeight = std::max(roughHeight, h);
      if (!roughFbo) {
        glGenFramebuffers(1, &roughFbo);
        glGenTextures(1, &roughColor);
        glGenRenderbuffers(1, &roughDepth);
      }
      glBindTexture(GL_TEXTURE_2D, roughColor);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, roughWidth, roughHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      // Read pixel by pixel when stretched: complete without smaller levels.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glBindRenderbuffer(GL_RENDERBUFFER, roughDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, roughWidth, roughHeight);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, roughFbo);
      glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, roughColor, 0);
      glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, roughDepth);
      const bool ok = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      const unsigned error = GlErrors::Take();
      if (!ok || error != GL_NO_ERROR) {
        EngineLog::Warn("no buffer to draw the moving 3D view in; it is drawn at full size");
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glDeleteFramebuffers(1, &roughFbo);
        glDeleteTextures(1, &roughColor);
        glDeleteRenderbuffers(1, &roughDepth);
        roughFbo = roughColor = roughDepth = 0;
        roughWidth = roughHeight = 0;
        roughRefused = true;
        return false;
      }
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, roughFbo);
    return true;
  }

  // Draws the `w` x `h` pixels at the corner of `texture` (of `textureWidth` x `textureHeight`, read with the
  // nearest pixel) over `viewport` of the bound frame buffer, inside the scissor, as a blit with the nearest pixel
  // would; false, having drawn nothing, where the program is not at hand. Depth, blending and culling are left as
  // they were.
  bool Stretch(unsigned texture, int textureWidth, int textureHeight, int w, int h, const int (&viewport)[4]) {
    if (!stretch.Use()) return false;
    if (!smoothVao) {
      glGenVertexArrays(1, &smoothVao);
      glGenBuffers(1, &smoothVbo);
      glBindVertexArray(smoothVao);
      glBindBuffer(GL_ARRAY_BUFFER, smoothVbo);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
      glBindVertexArray(0);
    }
    const GLboolean depthOn = glIsEnabled(GL_DEPTH_TEST), blendOn = glIsEnabled(GL_BLEND),
                    cullOn = glIsEnabled(GL_CULL_FACE);
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    const float x0 = float(viewport[0]), y0 = float(viewport[1]);
    const float x1 = x0 + float(viewport[2]), y1 = y0 + float(viewport[3]);
    glUniform1i(stretch.Uniform("uTexture"), 0);
    glUniform4f(stretch.Uniform("uViewport"), x0, y0, float(viewport[2]), float(viewport[3]));
    // The share of the picture that its `w` x `h` pixels take.
    glUniform2f(stretch.Uniform("uReach"), float(w) / float(textureWidth), float(h) / float(textureHeight));
    const float corners[] = {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1};
    glBindVertexArray(smoothVao);
    glBindBuffer(GL_ARRAY_BUFFER, smoothVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    if (depthOn) glEnable(GL_DEPTH_TEST);
    if (blendOn) glEnable(GL_BLEND);
    if (cullOn) glEnable(GL_CULL_FACE);
    glDepthMask(depthWrites);
    return true;
  }

  // Lets the copy that smoothing reads go (a frame's worth of pixels) while no view is smoothed.
  void FreeSmoothCopy() {
    if (generation == GlContext::Generation() && GlContext::Current()) {
      if (smoothFbo) glDeleteFramebuffers(1, &smoothFbo);
      if (smoothColor) glDeleteTextures(1, &smoothColor);
    }
    smoothFbo = smoothColor = 0;
    smoothWidth = smoothHeight = 0;
    viewPixels = {};
  }

  // Smooths the pixels of `rects` (x0, y0, x1, y1 in target pixels, inside `box`) from a copy of what is there,
  // drawn through `viewport`; `meshesOnly` keeps to the pixels nearer than the far plane in the depth buffer,
  // those that meshes drew. The scissor is left at `box`. False where there is nothing to do or GL refuses the
  // copy; then it is not tried again in this context.
  // Drawing into a kept frame, `kept` holds the view before smoothing over all of `whole`, the pass's box, of
  // which only `box` is drawn anew: the reads reach as far as a frame drawn whole would, and find there what it
  // would find.
  bool Smooth(std::vector<PixelSpan>& rects, const GLint (&box)[4], const GLint (&viewport)[4], bool meshesOnly,
              KeptView* kept = nullptr, const int (*whole)[4] = nullptr) {
    if (rects.empty() || smoothRefused || !smooth.Use()) return false;
    Merge(rects);
    // The copy reaches a few pixels past the rectangles: the samples along an edge go that far.
    PixelSpan from = rects.front();
    for (const PixelSpan& r : rects)
      from = {std::min(from.x0, r.x0), std::min(from.y0, r.y0), std::max(from.x1, r.x1), std::max(from.y1, r.y1)};
    const int(&area)[4] = kept && whole ? *whole : box;
    from = {std::max<int>(area[0], from.x0 - kSmoothReach), std::max<int>(area[1], from.y0 - kSmoothReach),
            std::min<int>(area[0] + area[2], from.x1 + kSmoothReach),
            std::min<int>(area[1] + area[3], from.y1 + kSmoothReach)};
    const int w = from.x1 - from.x0, h = from.y1 - from.y0;
    if (w <= 0 || h <= 0) return false;
    GlErrors::TakeEarlier("3D edge smoothing");
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (kept && whole) return SmoothKept(rects, from, box, viewport, meshesOnly, *kept, *whole, target);
    if (w > smoothWidth || h > smoothHeight) {
      if (!smoothVao) {
        glGenVertexArrays(1, &smoothVao);
        glGenBuffers(1, &smoothVbo);
        glBindVertexArray(smoothVao);
        glBindBuffer(GL_ARRAY_BUFFER, smoothVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
        glBindVertexArray(0);
      }
      if (!smoothColor) glGenTextures(1, &smoothColor);
      if (!smoothFbo) glGenFramebuffers(1, &smoothFbo);
      smoothWidth = std::max(smoothWidth, w);
      smoothHeight = std::max(smoothHeight, h);
      glBindTexture(GL_TEXTURE_2D, smoothColor);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, smoothWidth, smoothHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, smoothFbo);
      glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, smoothColor, 0);
      if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) smoothRefused = true;
    }
    if (!smoothRefused) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, smoothFbo);
      glDisable(GL_SCISSOR_TEST);
      glBlitFramebuffer(from.x0, from.y0, from.x1, from.y1, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      ++copies;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    const unsigned error = GlErrors::Take();
    if (smoothRefused || error != GL_NO_ERROR) {
      EngineLog::Warn("3D edges cannot be smoothed here (" +
                      (error != GL_NO_ERROR ? GlErrors::Name(error) : std::string("no complete frame buffer")) +
                      "); they are drawn as they are");
      smoothRefused = true;
      return false;
    }
    DrawSmoothing(rects, from, viewport, meshesOnly, smoothFbo, smoothColor, {0, 0});
    return true;
  }

  // The same, reading the kept view: first brought up to date inside `box` from the target.
  bool SmoothKept(const std::vector<PixelSpan>& rects, const PixelSpan& from, const GLint (&box)[4],
                  const GLint (&viewport)[4], bool meshesOnly, KeptView& kept, const int (&whole)[4], GLint target) {
    if (!BringUpToDate(kept, box, whole, target)) return false;
    std::vector<PixelSpan> inside;
    for (const PixelSpan& r : rects) {
      const PixelSpan c{std::max<int>(r.x0, box[0]), std::max<int>(r.y0, box[1]), std::min<int>(r.x1, box[0] + box[2]),
                        std::min<int>(r.y1, box[1] + box[3])};
      if (c.x1 > c.x0 && c.y1 > c.y0) inside.push_back(c);
    }
    if (!inside.empty())
      DrawSmoothing(inside, from, viewport, meshesOnly, kept.fbo, kept.color,
                    {float(from.x0 - whole[0]), float(from.y0 - whole[1])});
    return true;
  }

  // Copies what the target holds inside `box` into the kept view; false (and no more tries) where GL refuses.
  bool BringUpToDate(KeptView& kept, const GLint (&box)[4], const int (&whole)[4], GLint target) {
    if (smoothRefused) return false;
    if (fresh) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(box[0], box[1], box[2], box[3]);
      return true;
    }
    if (!kept.Allocate(whole[2], whole[3])) {
      EngineLog::Warn("no buffer to keep the unsmoothed 3D view in; its edges are drawn as they are");
      smoothRefused = true;
      return false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept.fbo);
    glDisable(GL_SCISSOR_TEST);
    const int dx = box[0] - whole[0], dy = box[1] - whole[1];
    glBlitFramebuffer(box[0], box[1], box[0] + box[2], box[1] + box[3], dx, dy, dx + box[2], dy + box[3],
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    ++copies;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    const unsigned error = GlErrors::Take();
    if (error != GL_NO_ERROR) {
      EngineLog::Warn("3D edges cannot be smoothed here (" + GlErrors::Name(error) + "); they are drawn as they are");
      smoothRefused = true;
      kept.holds = false;
      return false;
    }
    if (box[0] == whole[0] && box[1] == whole[1] && box[2] == whole[2] && box[3] == whole[3]) kept.holds = true;
    return true;
  }

  // Draws the smoothing over `rects`, reading `from`'s pixels from `texture` (drawn to by `fbo`) at `offset`.
  void DrawSmoothing(const std::vector<PixelSpan>& rects, const PixelSpan& from, const GLint (&viewport)[4],
                     bool meshesOnly, unsigned fbo, unsigned texture, Vec2 offset) {
    const int w = from.x1 - from.x0, h = from.y1 - from.y0;
    if (!smoothVao) {
      glGenVertexArrays(1, &smoothVao);
      glGenBuffers(1, &smoothVbo);
      glBindVertexArray(smoothVao);
      glBindBuffer(GL_ARRAY_BUFFER, smoothVbo);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
      glBindVertexArray(0);
    }
    // Where only some blocks hold edges, the smoothing is drawn over those (the rest would keep its pixels).
    std::vector<PixelSpan> edged;
    // Finding them costs a wait for the rasteriser: worth it over large boxes only.
    const bool blocks = inBlocks && w * h >= blocksFrom && EdgeBlocks(rects, from, fbo, offset, edged);
    std::vector<float> corners;
    corners.reserve((blocks ? edged : rects).size() * 12);
    for (const PixelSpan& r : blocks ? edged : rects) {
      smoothedPixels += Area(r);
      const float x0 = float(r.x0), y0 = float(r.y0), x1 = float(r.x1), y1 = float(r.y1);
      for (float f : {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1}) corners.push_back(f);
    }
    if (meshesOnly) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_GREATER);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(smooth.Uniform("uTexture"), 0);
    glUniform4f(smooth.Uniform("uViewport"), float(viewport[0]), float(viewport[1]), float(viewport[2]),
                float(viewport[3]));
    glUniform2f(smooth.Uniform("uSize"), float(w), float(h));
    glUniform2f(smooth.Uniform("uOrigin"), float(from.x0), float(from.y0));
    glUniform2f(smooth.Uniform("uOffset"), offset.x, offset.y);
    glBindVertexArray(smoothVao);
    glBindBuffer(GL_ARRAY_BUFFER, smoothVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                 GL_STREAM_DRAW);
    if (!corners.empty()) glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 2));
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
  }

  // The parts of `rects` where smoothing may change a pixel, into `out`: the blocks of `from` (read back from `fbo`
  // at `offset`) that hold a pixel the smoothing takes for an edge, and whatever of `rects` lies outside `from`.
  // The frame buffers are left as they were. False (and no more tries in this context) where GL refuses.
  bool EdgeBlocks(const std::vector<PixelSpan>& rects, const PixelSpan& from, unsigned fbo, Vec2 offset,
                  std::vector<PixelSpan>& out) {
    if (blocksRefused) return false;
    const int w = from.x1 - from.x0, h = from.y1 - from.y0;
    // Only the blocks that the rectangles reach are tested: where the rectangles lie apart (figures far from each
    // other), most of the box round them holds none.
    std::vector<PixelSpan> wanted;
    for (const PixelSpan& r : rects) {
      const PixelSpan c{std::max(r.x0, from.x0), std::max(r.y0, from.y0), std::min(r.x1, from.x1),
                        std::min(r.y1, from.y1)};
      if (c.x1 <= c.x0 || c.y1 <= c.y0) continue;
      const PixelSpan b{(c.x0 - from.x0) / kEdgeBlock, (c.y0 - from.y0) / kEdgeBlock,
                        (c.x1 - 1 - from.x0) / kEdgeBlock + 1, (c.y1 - 1 - from.y0) / kEdgeBlock + 1};
      tested += int(Area(b));
      wanted.push_back(b);
    }
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GlErrors::TakeEarlier("3D edge blocks");
    viewPixels.resize(size_t(w) * size_t(h));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(int(offset.x), int(offset.y), w, h, GL_RGBA, GL_UNSIGNED_BYTE, viewPixels.data());
    ++copies;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    const unsigned error = GlErrors::Take();
    if (error != GL_NO_ERROR) {
      EngineLog::Warn("3D edges are smoothed over their whole boxes here (" + GlErrors::Name(error) + ")");
      blocksRefused = true;
      return false;
    }
    edgeCells.Find(viewPixels.data(), w, h, kEdgeBlock, wanted);
    auto edge = [&](int bx, int by) { return edgeCells.Edge(bx, by); };
    out.clear();
    for (const PixelSpan& r : rects) {
      const PixelSpan c{std::max(r.x0, from.x0), std::max(r.y0, from.y0), std::min(r.x1, from.x1),
                        std::min(r.y1, from.y1)};
      if (c.x1 <= c.x0 || c.y1 <= c.y0) {
        out.push_back(r);
        continue;
      }
      // Outside the blocks read, as it is.
      for (const PixelSpan& o : {PixelSpan{r.x0, r.y0, r.x1, c.y0}, PixelSpan{r.x0, c.y1, r.x1, r.y1},
                                 PixelSpan{r.x0, c.y0, c.x0, c.y1}, PixelSpan{c.x1, c.y0, r.x1, c.y1}})
        if (o.x1 > o.x0 && o.y1 > o.y0) out.push_back(o);
      // Runs of edge blocks along each row, joined with the run of the row below that spans the same pixels.
      const size_t first = out.size();
      const int bx0 = (c.x0 - from.x0) / kEdgeBlock, bx1 = (c.x1 - 1 - from.x0) / kEdgeBlock;
      const int by0 = (c.y0 - from.y0) / kEdgeBlock, by1 = (c.y1 - 1 - from.y0) / kEdgeBlock;
      for (int by = by0; by <= by1; ++by) {
        for (int bx = bx0; bx <= bx1; ++bx) {
          if (!edge(bx, by)) continue;
          int end = bx;
          while (end + 1 <= bx1 && edge(end + 1, by)) ++end;
          const PixelSpan s{std::max(c.x0, from.x0 + bx * kEdgeBlock), std::max(c.y0, from.y0 + by * kEdgeBlock),
                            std::min(c.x1, from.x0 + (end + 1) * kEdgeBlock),
                            std::min(c.y1, from.y0 + (by + 1) * kEdgeBlock)};
          bool joined = false;
          for (size_t i = first; i < out.size() && !joined; ++i)
            if (out[i].x0 == s.x0 && out[i].x1 == s.x1 && out[i].y1 == s.y0) out[i].y1 = s.y1, joined = true;
          if (!joined) out.push_back(s);
          bx = end;
        }
      }
    }
    return true;
  }

  // Frees the buffers of models nobody holds any more.
  void Sweep() {
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (it->second.owner.expired()) {
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
        if (it->second.posedVao) glDeleteVertexArrays(1, &it->second.posedVao);
        if (it->second.posedVbo) glDeleteBuffers(1, &it->second.posedVbo);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
    std::erase_if(images, [](const auto& e) { return e.second.first.expired(); });
  }

  GpuMesh* Upload(const ModelData& model, int meshIndex, int primIndex) {
    uint64_t key = Key(&model, meshIndex, primIndex);
    auto it = meshes.find(key);
    if (it != meshes.end()) return &it->second;
    const MeshPrimitive& p = model.meshes[meshIndex].primitives[primIndex];
    GpuMesh g;
    std::vector<std::array<float, 4>> local;
    g.palette = Palette(p, local);
    g.slotBounds.resize(g.palette.size());
    for (size_t i = 0; i < local.size() && i < p.positions.size(); ++i)
      for (int k = 0; k < 4; ++k)
        if ((&p.weights[i].x)[k] > 0) g.slotBounds[static_cast<size_t>(local[i][k])].Add(p.positions[i]);
    std::vector<MeshVertex> v(p.positions.size());
    for (size_t i = 0; i < v.size(); ++i) {
      MeshVertex& o = v[i];
      o = {};
      o.pos[0] = p.positions[i].x, o.pos[1] = p.positions[i].y, o.pos[2] = p.positions[i].z;
      if (i < p.normals.size())
        o.normal[0] = p.normals[i].x, o.normal[1] = p.normals[i].y, o.normal[2] = p.normals[i].z;
      if (i < p.uvs.size()) o.uv[0] = p.uvs[i].x, o.uv[1] = p.uvs[i].y;
    }
    if (!g.palette.empty()) {
      // A vertex the skin names no joints for goes with the first slot.
      g.slots.assign(v.size(), {0, 0, 0, 0});
      g.weights.assign(v.size(), Vec4{1, 0, 0, 0});
      for (size_t i = 0; i < v.size() && i < local.size(); ++i) {
        for (int k = 0; k < 4; ++k) g.slots[i][size_t(k)] = static_cast<uint16_t>(local[i][size_t(k)]);
        g.weights[i] = p.weights[i];
      }
      std::vector<bool> named(v.size(), false);
      for (uint32_t i : p.indices)
        if (i < named.size()) named[i] = true;
      if (std::find(named.begin(), named.end(), false) != named.end())
        for (uint32_t i = 0; i < named.size(); ++i)
          if (named[i]) g.used.push_back(i);
    }
    g.owner = std::const_pointer_cast<ModelData>(model.shared_from_this());
    g.indexCount = static_cast<int>(p.indices.size());
    std::vector<uint32_t> indices = p.indices;
    if (g.palette.empty()) g.flatIndices = FlatFirst(v, indices);
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    const int sizes[3] = {3, 3, 2};
    const size_t offsets[3] = {offsetof(MeshVertex, pos), offsetof(MeshVertex, normal), offsetof(MeshVertex, uv)};
    for (unsigned a = 0; a < 3; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsets[a]));
    }
    if (!g.palette.empty()) {
      // The posed vertices' places and normals from a buffer of their own, written at each new pose.
      glGenVertexArrays(1, &g.posedVao);
      glGenBuffers(1, &g.posedVbo);
      glBindVertexArray(g.posedVao);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
      glBindBuffer(GL_ARRAY_BUFFER, g.posedVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(PosedVertex)), nullptr, GL_STREAM_DRAW);
      const auto posedStride = static_cast<GLsizei>(sizeof(PosedVertex));
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, posedStride, reinterpret_cast<void*>(offsetof(PosedVertex, pos)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, posedStride,
                            reinterpret_cast<void*>(offsetof(PosedVertex, normal)));
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    }
    glBindVertexArray(0);
    return &meshes.emplace(key, std::move(g)).first->second;
  }

  // The vertex array that draws a skinned part posed by `joints` (a world matrix for each of its slots), with
  // the rigid program and no model matrix. A software rasteriser runs a vertex program one vertex at a time, and
  // blending four joint matrices there cost a battle's client thread more than all else it draws; here each
  // vertex is posed once for each pose, and every box and camera drawing the part in that pose draws those
  // vertices, as does every later frame in which its joints stand as they were. `posed` counts the poses made,
  // `vertices` the vertices posed.
  unsigned Posed(GpuMesh& g, const MeshPrimitive& p, const std::vector<Mat4>& joints, int& posed, int& vertices) {
    if (g.posed && g.posedWith.size() == joints.size() &&
        std::memcmp(g.posedWith.data(), joints.data(), joints.size() * sizeof(Mat4)) == 0)
      return g.posedVao;
    const size_t n = g.slots.size();
    std::vector<PosedVertex>& posedVertices = g.posedVertices;
    posedVertices.resize(n);
    const size_t count = g.used.empty() ? n : g.used.size();
    for (size_t u = 0; u < count; ++u) {
      const size_t i = g.used.empty() ? u : g.used[u];
      // The blend of the vertex's joint matrices, as the weights give it, applied to its place and normal.
      float m[16] = {};
      for (size_t k = 0; k < 4; ++k) {
        const float w = (&g.weights[i].x)[k];
        if (w == 0) continue;
        const float* j = joints[g.slots[i][k]].m;
        for (int e = 0; e < 16; ++e) m[e] += j[e] * w;
      }
      const Vec3 a = i < p.positions.size() ? p.positions[i] : Vec3{};
      const Vec3 nrm = i < p.normals.size() ? p.normals[i] : Vec3{};
      float x = m[0] * a.x + m[4] * a.y + m[8] * a.z + m[12];
      float y = m[1] * a.x + m[5] * a.y + m[9] * a.z + m[13];
      float z = m[2] * a.x + m[6] * a.y + m[10] * a.z + m[14];
      // Weights that do not add up to one leave the point's fourth coordinate off one: the place it stands for.
      const float h = m[3] * a.x + m[7] * a.y + m[11] * a.z + m[15];
      if (h != 1 && h > 1e-6f) x /= h, y /= h, z /= h;
      PosedVertex& o = posedVertices[i];
      o.pos[0] = x, o.pos[1] = y, o.pos[2] = z;
      o.normal[0] = m[0] * nrm.x + m[4] * nrm.y + m[8] * nrm.z;
      o.normal[1] = m[1] * nrm.x + m[5] * nrm.y + m[9] * nrm.z;
      o.normal[2] = m[2] * nrm.x + m[6] * nrm.y + m[10] * nrm.z;
    }
    // A new store each time: the rasteriser may still be drawing from the one before.
    glBindBuffer(GL_ARRAY_BUFFER, g.posedVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(PosedVertex)), posedVertices.data(),
                 GL_STREAM_DRAW);
    g.posedWith = joints;
    g.posed = true;
    ++posed;
    vertices += static_cast<int>(count);
    return g.posedVao;
  }

  // Of a skinned part posed as `g` was last posed, drawn through `viewport` by `viewProjection`: the indices of
  // its triangles but those whose pixels lie wholly inside one of `cores` or wholly outside `box`, into `kept`.
  // False when none is left out (the part's own indices draw it then).
  bool SeenTriangles(const GpuMesh& g, const MeshPrimitive& p, const Mat4& viewProjection, const int (&viewport)[4],
                     const int (&box)[4], const std::vector<PixelSpan>& cores, std::vector<uint32_t>& kept) {
    const size_t n = g.posedVertices.size();
    // A point near the eye or behind it has no place on the screen: its triangles are kept.
    Project(g, viewProjection, viewport);
    // A pixel wider all round than the corners, for the rasteriser's rounding.
    constexpr float kSlack = 1;
    kept.clear();
    kept.reserve(p.indices.size());
    bool left = false;
    for (size_t t = 0; t + 3 <= p.indices.size(); t += 3) {
      const uint32_t* ix = &p.indices[t];
      bool keep = ix[0] >= n || ix[1] >= n || ix[2] >= n;
      if (!keep) {
        const Vec3 &a = screen[ix[0]], &b = screen[ix[1]], &c = screen[ix[2]];
        keep = a.z == 0 || b.z == 0 || c.z == 0;
        if (!keep) {
          const float x0 = std::min({a.x, b.x, c.x}) - kSlack, x1 = std::max({a.x, b.x, c.x}) + kSlack;
          const float y0 = std::min({a.y, b.y, c.y}) - kSlack, y1 = std::max({a.y, b.y, c.y}) + kSlack;
          auto within = [&](const PixelSpan& k) {
            return x0 >= float(k.x0) && x1 <= float(k.x1) && y0 >= float(k.y0) && y1 <= float(k.y1);
          };
          keep = std::isfinite(x0 + x1 + y0 + y1) && x1 > float(box[0]) && x0 < float(box[0] + box[2]) &&
                 y1 > float(box[1]) && y0 < float(box[1] + box[3]) && std::none_of(cores.begin(), cores.end(), within);
        }
      }
      if (keep)
        kept.insert(kept.end(), ix, ix + 3);
      else
        left = true;
    }
    return left;
  }
  // Of a skinned part posed as `g` was last posed, drawn through `viewport` by `viewProjection`: the pixels of
  // `cover` that its triangles and the smoothing of their edges may reach, as bands of rows round its outline,
  // into `out`. False, adding nothing, where a vertex has no place on the screen. `projected`: `screen` holds the
  // posed vertices' places already (as the triangles that show were just found).
  bool Outline(const GpuMesh& g, const MeshPrimitive& p, const Mat4& viewProjection, const int (&viewport)[4],
               const PixelSpan& cover, bool projected, std::vector<PixelSpan>& out) {
    const size_t n = g.posedVertices.size();
    if (!projected) Project(g, viewProjection, viewport);
    const int rows = cover.y1 - cover.y0;
    if (rows <= 0 || cover.x1 <= cover.x0) return true;
    const int bands = (rows + kOutlineBand - 1) / kOutlineBand;
    bandFrom.assign(size_t(bands), cover.x1);
    bandTo.assign(size_t(bands), cover.x0);
    // Each vertex's pixels with the margin round a cover (for the rasteriser's rounding and the pixels next to an
    // edge), and the bands they reach, worked out once for the triangles that share it.
    constexpr int kMargin = 2;
    corners.resize(n);
    const size_t count = g.used.empty() ? n : g.used.size();
    for (size_t u = 0; u < count; ++u) {
      const size_t i = g.used.empty() ? u : g.used[u];
      const Vec3& a = screen[i];
      if (a.z == 0 || !std::isfinite(a.x + a.y)) return false;
      const int x = Floor(a.x), y = Floor(a.y);
      corners[i] = {x - kMargin, x + 1 + kMargin, y - kMargin, y + 1 + kMargin};
    }
    for (size_t t = 0; t + 3 <= p.indices.size(); t += 3) {
      const uint32_t* ix = &p.indices[t];
      if (ix[0] >= n || ix[1] >= n || ix[2] >= n) return false;
      const Corner &a = corners[ix[0]], &b = corners[ix[1]], &c = corners[ix[2]];
      const int x0 = std::max(cover.x0, std::min(a.x0, std::min(b.x0, c.x0)));
      const int x1 = std::min(cover.x1, std::max(a.x1, std::max(b.x1, c.x1)));
      const int y0 = std::max(cover.y0, std::min(a.y0, std::min(b.y0, c.y0)));
      const int y1 = std::min(cover.y1, std::max(a.y1, std::max(b.y1, c.y1)));
      if (x1 <= x0 || y1 <= y0) continue;
      for (int band = (y0 - cover.y0) / kOutlineBand, last = (y1 - 1 - cover.y0) / kOutlineBand; band <= last; ++band)
        bandFrom[size_t(band)] = std::min(bandFrom[size_t(band)], x0),
        bandTo[size_t(band)] = std::max(bandTo[size_t(band)], x1);
    }
    // Bands whose ends lie close go out as one.
    const size_t first = out.size();
    for (int band = 0; band < bands; ++band) {
      const int x0 = bandFrom[size_t(band)], x1 = bandTo[size_t(band)];
      if (x1 <= x0) continue;
      const int y0 = cover.y0 + band * kOutlineBand;
      const PixelSpan r{x0, y0, x1, std::min(cover.y1, y0 + kOutlineBand)};
      PixelSpan* above = out.size() > first ? &out.back() : nullptr;
      if (above && above->y1 == r.y0 && std::abs(above->x0 - r.x0) <= kOutlineBand &&
          std::abs(above->x1 - r.x1) <= kOutlineBand)
        *above = Around(*above, r);
      else
        out.push_back(r);
    }
    return true;
  }
  // The whole number at or below `v`, within what any target's pixels need (a library call spared for each vertex).
  static int Floor(float v) {
    constexpr float kLimit = 1e6f;  // far outside any target, and still an int
    v = std::clamp(v, -kLimit, kLimit);
    const int i = static_cast<int>(v);
    return float(i) > v ? i - 1 : i;
  }
  std::vector<int> bandFrom, bandTo;
  struct Corner {
    int x0, x1, y0, y1;
  };
  std::vector<Corner> corners;
  // Each posed vertex's place in target pixels (z 0 where it has none).
  void Project(const GpuMesh& g, const Mat4& viewProjection, const int (&viewport)[4]) {
    const size_t n = g.posedVertices.size();
    screen.resize(n);
    const float* m = viewProjection.m;
    const size_t count = g.used.empty() ? n : g.used.size();
    for (size_t u = 0; u < count; ++u) {
      const size_t i = g.used.empty() ? u : g.used[u];
      const float* a = g.posedVertices[i].pos;
      const float x = m[0] * a[0] + m[4] * a[1] + m[8] * a[2] + m[12];
      const float y = m[1] * a[0] + m[5] * a[1] + m[9] * a[2] + m[13];
      const float w = m[3] * a[0] + m[7] * a[1] + m[11] * a[2] + m[15];
      // Near the eye or behind it a point has no place on the screen.
      screen[i] = w > 1e-4f ? Vec3{viewport[0] + (x / w * 0.5f + 0.5f) * viewport[2],
                                   viewport[1] + (y / w * 0.5f + 0.5f) * viewport[3], 1}
                            : Vec3{0, 0, 0};
    }
  }
  std::vector<Vec3> screen;  // each posed vertex's place in target pixels (z 0 where it has none)
  std::vector<uint32_t> seen;
  unsigned seenIbo = 0;

  Texture* ModelImage(const ModelData& model, int image) {
    if (image < 0 || image >= static_cast<int>(model.images.size())) return nullptr;
    uint64_t key = (model.serial << 16) ^ static_cast<uint64_t>(image);
    auto it = images.find(key);
    if (it == images.end()) {
      const auto& bytes = model.images[image].bytes;
      std::string error;
      Image img = Image::Decode(bytes.data(), bytes.size(), &error);
      Ptr<Texture> t;
      if (img.Empty())
        EngineLog::Warn(model.source + ": picture " + std::to_string(image) + " not decoded: " + error);
      else
        t = MakePtr<Texture>(std::move(img), model.source + "#" + std::to_string(image));
      // The model keeps its picture's file bytes: once GL holds the pixels they go, and are decoded again only
      // for a new context.
      if (t) {
        std::weak_ptr<const ModelData> from = model.shared_from_this();
        t->SetSource([from, image] {
          std::shared_ptr<const ModelData> m = from.lock();
          if (!m) return Image();
          const auto& file = m->images.at(static_cast<size_t>(image)).bytes;
          return Image::Decode(file.data(), file.size());
        });
      }
      it = images.emplace(key, std::make_pair(std::const_pointer_cast<ModelData>(model.shared_from_this()), t)).first;
    }
    return it->second.second.get();
  }
};

Renderer3D& Renderer3D::Get() {
  static Renderer3D r;
  return r;
}

Renderer3D::Renderer3D() : gl_(new Gl) {}

void Renderer3D::SetSmoothEdges(bool on) {
  if (!on && smoothEdges_) gl_->FreeSmoothCopy();
  smoothEdges_ = on;
}
void Renderer3D::SetSmoothOutlines(bool on) { gl_->outlines = on; }
void Renderer3D::SetFlatFaces(bool on) { gl_->flatFaces = on; }
void Renderer3D::SetSmoothEdgesInBlocks(bool on, int fromPixels) {
  gl_->inBlocks = on;
  gl_->blocksFrom = fromPixels;
}
Renderer3D::~Renderer3D() { delete gl_; }

const DrawQueue3D& Renderer3D::Collect(Camera& camera, bool rough) {
  queue_.Clear();
  queue_.view = camera.View();
  queue_.view.cullOutside = true;
  // A view turned by hand draws small meshes coarser while it moves, as it leaves its edges rough then, and
  // judges them by the pixels of the picture it draws into.
  queue_.view.coarse = camera.roughWhileMoving && Moves(camera, queue_.view);
  if (rough) queue_.view.pixelsHigh = float(RoughSize(static_cast<int>(queue_.view.pixelsHigh + 0.5f)));
  auto items = Scene3D::Get().items;
  for (Renderer3DItem* item : items) {
    Node* n = item->ItemNode();
    if (!n || !n->activeInHierarchy() || !(camera.cullingMask & LayerBit(n->layer))) continue;
    Guarded("collect 3D", [&] { item->Collect(queue_); });
  }
  // By pass; within one, opaque parts of one picture together (a change of picture costs a software rasteriser
  // more than the draw itself), the pictures in the order of their nearest part and each picture's parts near
  // first, so that depth still rejects most hidden pixels early; blended by the renderers' order and then far
  // first.
  auto picture = [](const MeshDraw& d) -> const void* {
    return d.material->texture ? static_cast<const void*>(d.material->texture.get()) : d.model;
  };
  nearest_.clear();
  for (const MeshDraw& d : queue_.opaque) {
    auto [it, added] = nearest_.emplace(picture(d), d.depth);
    if (!added) it->second = std::min(it->second, d.depth);
  }
  auto nearFirst = [&](const MeshDraw& a, const MeshDraw& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    const void *pa = picture(a), *pb = picture(b);
    if (pa != pb) {
      const float da = nearest_.at(pa), db = nearest_.at(pb);
      return da != db ? da < db : std::less<const void*>()(pa, pb);
    }
    return a.depth < b.depth;
  };
  auto blended = [](const auto& a, const auto& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  };
  std::sort(queue_.opaque.begin(), queue_.opaque.end(), nearFirst);
  std::sort(queue_.transparent.begin(), queue_.transparent.end(), blended);
  std::sort(queue_.effects.begin(), queue_.effects.end(), blended);
  return queue_;
}

void Renderer3D::DrawQueue(const DrawQueue3D& q, float alpha, const std::function<void()>& clear, Camera* keep,
                           const int (&drawnBox)[4], int targetWidth, int targetHeight, Smoothing smoothing,
                           const int (&viewport)[4], KeptView* keptView, const int (&whole)[4]) {
  Gl& gl = *gl_;
  // The box drawn now: a kept frame's later boxes are drawn ahead in their turn while the first draws.
  int box[4] = {drawnBox[0], drawnBox[1], drawnBox[2], drawnBox[3]};
  const bool smooth = smoothing != Smoothing::Off;
  const CameraView& v = q.view;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // The engine's front faces turn clockwise on screen; a mirror swaps that.
  glFrontFace(v.mirrored ? GL_CCW : GL_CW);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, gl.sampler);
  if (gl.rigid.Use()) {
    const std::array<float, 11> lighting = Lighting();
    // The frame's uniforms; each draw then sets its own part's.
    Shader& shader = gl.rigid;
    glUniformMatrix4fv(shader.Uniform("uViewProj"), 1, GL_FALSE, v.viewProjection.m);
    glUniform1i(shader.Uniform("uTexture"), 0);
    glUniform3f(shader.Uniform("uToLight"), lighting[0], lighting[1], lighting[2]);
    glUniform3f(shader.Uniform("uLightColor"), lighting[3], lighting[4], lighting[5]);
    glUniform3f(shader.Uniform("uAmbient"), lighting[6], lighting[7], lighting[8]);
    glUniform1f(shader.Uniform("uShade"), lighting[9]);
    glUniform1f(shader.Uniform("uSoft"), std::max(lighting[10], 1e-3f));
    glUniform1f(shader.Uniform("uAlpha"), alpha);
    const int uModel = shader.Uniform("uModel"), uColor = shader.Uniform("uColor"), uUv = shader.Uniform("uUv"),
              uLit = shader.Uniform("uLit");
    // The flat program takes the same frame's uniforms; it stays out when it does not build.
    Shader& flat = gl.flat;
    const bool flatReady = gl.flatFaces && flat.Use();
    if (flatReady) {
      glUniformMatrix4fv(flat.Uniform("uViewProj"), 1, GL_FALSE, v.viewProjection.m);
      glUniform1i(flat.Uniform("uTexture"), 0);
      glUniform3f(flat.Uniform("uToLight"), lighting[0], lighting[1], lighting[2]);
      glUniform3f(flat.Uniform("uLightColor"), lighting[3], lighting[4], lighting[5]);
      glUniform3f(flat.Uniform("uAmbient"), lighting[6], lighting[7], lighting[8]);
      glUniform1f(flat.Uniform("uShade"), lighting[9]);
      glUniform1f(flat.Uniform("uSoft"), std::max(lighting[10], 1e-3f));
      glUniform1f(flat.Uniform("uAlpha"), alpha);
    }
    shader.Use();
    const int fModel = flat.Uniform("uModel"), fColor = flat.Uniform("uColor"), fUv = flat.Uniform("uUv"),
              fLit = flat.Uniform("uLit");
    static const Mat4 kPosed;  // posed vertices stand in the world already
    std::vector<Mat4> palette;
    // Where the meshes drawn since the last smoothing lie.
    std::vector<PixelSpan> covers;
    // What opaque draws over the view hide, taken in by the reach of smoothing all round, so that no pixel that
    // shows reads one of them: a moving part that lies wholly inside one is left out, a skinned one that reaches
    // into one sends only its triangles that may show, and what moves is not smoothed there. The still scene is
    // drawn and smoothed whole, as it is kept for the frames after.
    std::vector<PixelSpan> cores;
    auto findCores = [&](const std::vector<PixelRect>& hidden) {
      cores.clear();
      for (const PixelRect& r : hidden) {
        const PixelSpan c{std::max(r.x + kSmoothReach, box[0]), std::max(r.y + kSmoothReach, box[1]),
                          std::min(r.x + r.w - kSmoothReach, box[0] + box[2]),
                          std::min(r.y + r.h - kSmoothReach, box[1] + box[3])};
        if (c.x1 - c.x0 >= kLeastCore && c.y1 - c.y0 >= kLeastCore) cores.push_back(c);
      }
    };
    findCores(hidden_);
    bool masking = false;  // drawing what moves, over the still scene
    auto smoothCovers = [&] {
      if (masking)
        for (const PixelSpan& c : cores) CutSpans(covers, c);
      if (keptView && covers.empty()) {
        // Nothing to smooth; the unsmoothed view is kept all the same, for the frames after.
        GLint target = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        if (!gl.BringUpToDate(*keptView, box, whole, target)) keptView->holds = false;
      } else if (gl.Smooth(covers, box, viewport, smoothing == Smoothing::OnMeshes, keptView, &whole)) {
        ++stats_.drawCalls;
        ++stats_.smoothed;
      } else if (keptView) {
        keptView->holds = false;  // its copy was not brought up to date: the next frame draws the view whole
      }
      stats_.edgeBlocks += std::exchange(gl.tested, 0);
      stats_.smoothedPixels += std::exchange(gl.smoothedPixels, 0);
      stats_.copies += std::exchange(gl.copies, 0);
      covers.clear();
      gl.rigid.Use();
      glEnable(GL_CULL_FACE);
      glBindSampler(0, gl.sampler);
    };
    auto textureOf = [&](const MeshDraw& d) {
      Texture* tex = d.material->texture.get();
      if (!tex) {
        const auto& prim = d.model->meshes[d.mesh].primitives[d.primitive];
        if (prim.material >= 0) tex = gl.ModelImage(*d.model, d.model->materials[prim.material].image);
      }
      return tex ? tex : Texture::White().get();
    };
    // Drawn into a kept frame in part, a part whose pixels, and the smoothing round them, lie wholly outside the
    // box drawn anew is left out, and its vertex work with it: each box draws only the figures that reach into it.
    const bool inPart = !std::equal(box, box + 4, whole);
    auto draw = [&](const MeshDraw& d) {
      GpuMesh* g = gl.Upload(*d.model, d.mesh, d.primitive);
      const bool skinned = d.skin && !g->palette.empty();
      if (skinned) {
        palette.clear();
        for (int j : g->palette) palette.push_back(j < static_cast<int>(d.skin->size()) ? (*d.skin)[j] : d.world);
      }
      PixelSpan cover;
      if (smooth || inPart || (masking && !cores.empty())) {
        const Bounds& local = d.model->meshes[d.mesh].primitives[d.primitive].bounds;
        Bounds world;
        if (skinned)
          for (size_t j = 0; j < palette.size(); ++j) world.Add(g->slotBounds[j].Transformed(palette[j]));
        else
          world = local.Transformed(d.world);
        // Against the pass's whole box: a kept frame drawn in part smooths what a whole one would there.
        cover = Cover(world, v.viewProjection, viewport, whole);
      }
      if (inPart && Area(cover) > 0) {
        const int reach = smooth ? kSmoothReach + 2 : 0;
        if (cover.x1 + reach <= box[0] || cover.x0 - reach >= box[0] + box[2] || cover.y1 + reach <= box[1] ||
            cover.y0 - reach >= box[1] + box[3])
          return;
      }
      auto holds = [&](const PixelSpan& c) {
        return cover.x0 >= c.x0 && cover.y0 >= c.y0 && cover.x1 <= c.x1 && cover.y1 <= c.y1;
      };
      auto meets = [&](const PixelSpan& c) {
        return cover.x0 < c.x1 && c.x0 < cover.x1 && cover.y0 < c.y1 && c.y0 < cover.y1;
      };
      if (masking && Area(cover) > 0 && std::any_of(cores.begin(), cores.end(), holds)) {
        ++stats_.unseen;
        return;
      }
      const Material3D& m = *d.material;
      Texture* tex = textureOf(d);
      glBindTexture(GL_TEXTURE_2D, tex->Bind());
      const unsigned vao = skinned ? gl.Posed(*g, d.model->meshes[d.mesh].primitives[d.primitive], palette,
                                              stats_.posed, stats_.posedVertices)
                                   : g->vao;
      auto setPart = [&](int model, int colour, int uv, int lit) {
        glUniformMatrix4fv(model, 1, GL_FALSE, skinned ? kPosed.m : d.world.m);
        glUniform4f(colour, m.color.r, m.color.g, m.color.b, m.FinalAlpha());
        // A render target's picture has its rows from the bottom: turn v round so it stands upright.
        if (tex->upsideDown())
          glUniform4f(uv, m.repeat.x, -m.repeat.y, m.offset.x, 1 - m.offset.y);
        else
          glUniform4f(uv, m.repeat.x, m.repeat.y, m.offset.x, m.offset.y);
        glUniform1i(lit, m.lit);
      };
      glBindVertexArray(vao);
      // A rigid one-sided part's faces of one colour and one normal go through the flat program first.
      int first = 0;
      bool flatPays = flatReady && !skinned && !m.doubleSided && g->flatIndices >= kLeastFlatIndices;
      if (flatPays) {
        PixelSpan reach = cover;
        if (Area(reach) <= 0)
          reach = Cover(d.model->meshes[d.mesh].primitives[d.primitive].bounds.Transformed(d.world), v.viewProjection,
                        viewport, whole);
        flatPays = Area(reach) >= kLeastFlatPixels;
      }
      if (flatPays) {
        flat.Use();
        setPart(fModel, fColor, fUv, fLit);
        glDrawElements(GL_TRIANGLES, g->flatIndices, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        stats_.triangles += g->flatIndices / 3;
        stats_.flat += g->flatIndices / 3;
        shader.Use();
        first = g->flatIndices;
      }
      setPart(uModel, uColor, uUv, uLit);
      if (m.doubleSided) glDisable(GL_CULL_FACE);
      // A figure that reaches under what hides its view sends only its triangles that may show.
      int drawn = g->indexCount - first;
      const bool projected = skinned && masking && std::any_of(cores.begin(), cores.end(), meets);
      const bool culled = projected && gl.SeenTriangles(*g, d.model->meshes[d.mesh].primitives[d.primitive],
                                                        v.viewProjection, viewport, box, cores, gl.seen);
      if (culled) {
        if (!gl.seenIbo) glGenBuffers(1, &gl.seenIbo);
        drawn = static_cast<int>(gl.seen.size());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.seenIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.seen.size() * sizeof(uint32_t)),
                     gl.seen.data(), GL_STREAM_DRAW);
        stats_.unseen += (g->indexCount - drawn) / 3;
      }
      // With its range told, GL need not read the new indices through to find it.
      if (culled && drawn > 0)
        glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(g->posedVertices.size() - 1), drawn, GL_UNSIGNED_INT,
                            nullptr);
      else if (drawn > 0)
        glDrawElements(GL_TRIANGLES, drawn, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
      if (culled) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ibo);  // the part's vertex array keeps its own
      if (m.doubleSided) glEnable(GL_CULL_FACE);
      if (smooth && Area(cover) > 0) {
        // A skinned figure is smoothed round its outline, not over the box round it: most of that box shows what
        // lies behind, smoothed as it was drawn.
        const size_t before = covers.size();
        if (!(skinned && gl.outlines &&
              gl.Outline(*g, d.model->meshes[d.mesh].primitives[d.primitive], v.viewProjection, viewport, cover,
                         projected, covers))) {
          covers.resize(before);
          covers.push_back(cover);
        }
      }
      ++stats_.drawCalls;
      stats_.triangles += drawn / 3;
    };
    // A fading panel fades its 3D view too: then even opaque parts blend.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (alpha < 1)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // The rigid opaque parts that were drawn the same the frame before stand still; they go first, so that the
    // frame holds just them when it is kept, and a frame whose still parts and view match the kept copy takes
    // them from it.
    std::vector<const MeshDraw*> still, moving;
    if (keep && !keep->stillScene_) keep->stillScene_ = std::make_shared<StillSceneCopy>();
    StillSceneCopy* kept = keep ? keep->stillScene_.get() : nullptr;
    std::string key, viewKey;
    bool guess = false, rigidMoving = false;
    if (kept) {
      const uint64_t keptFrame = keptView ? keptView->drawing : 0;
      const bool again = keptFrame && kept->frame == keptFrame;
      if (!again) kept->before = std::move(kept->lastDraws), kept->frame = keptFrame;
      std::unordered_set<std::string> drawn;
      GLint target = 0;
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
      Append(key, target);
      Append(key, v.viewProjection), Append(key, v.mirrored), Append(key, whole), Append(key, targetWidth);
      Append(key, targetHeight), Append(key, GlContext::Generation()), Append(key, lighting), Append(key, smoothing);
      Append(key, keptView ? keptView->under : uint64_t(0));
      const size_t viewLength = key.size();
      std::vector<std::string> parts(q.opaque.size());
      bool stands = false;  // whether any rigid part stands as the frame before drew it
      for (size_t i = 0; i < q.opaque.size(); ++i) {
        const MeshDraw& d = q.opaque[i];
        if (d.skin) continue;
        // A picture due for its first upload (or a new one) changes its content as it is drawn: it is sent now, so
        // that the frame after sees it as this frame drew it, not as changed.
        Texture* tex = textureOf(d);
        tex->Bind();
        parts[i] = StillPart(d, tex);
        stands = stands || kept->before.count(parts[i]);
      }
      // Where nothing stands as the frame before drew it (a view's first frame, or every part changed at once: a
      // colour turned over the whole field), the rigid parts are taken for still and kept at once: the frame after
      // takes them back if they stand. A guess gone wrong costs the one copy, and none is made again until something
      // stands (a part that turns every frame, a fade over the whole field).
      if (!again) {
        kept->guess = !stands && !kept->guessed;
        kept->guessed = kept->guess || (kept->guessed && !stands);
      }
      guess = kept->guess;
      for (size_t i = 0; i < q.opaque.size(); ++i) {
        const MeshDraw& d = q.opaque[i];
        if (d.skin) {
          moving.push_back(&d);
          continue;
        }
        if (guess || kept->before.count(parts[i])) {
          still.push_back(&d);
          key += parts[i];
        } else {
          moving.push_back(&d);
          rigidMoving = true;
        }
        drawn.insert(std::move(parts[i]));
      }
      kept->lastDraws = std::move(drawn);
      viewKey = key.substr(0, viewLength);
    } else {
      for (const MeshDraw& d : q.opaque) moving.push_back(&d);
    }
    bool fromCopy = false;
    if (kept && !still.empty() && kept->holds && key == kept->saved) {
      const uint64_t keptFrame = keptView ? keptView->drawing : 0;
      if (putBackBefore_ && keptFrame && kept->putBackFrame == keptFrame &&
          std::find(kept->putBack.begin(), kept->putBack.end(), std::array<GLint, 4>{box[0], box[1], box[2], box[3]}) !=
              kept->putBack.end()) {
        fromCopy = true;  // put back with the frame's first box, and nothing drawn here since
      } else {
        fromCopy = kept->Copy(false, box);
        ++stats_.copies;
        if (fromCopy && keptFrame && laterBoxes_) kept->PutBackIn(*laterBoxes_, keptFrame, whole, stats_.copies);
      }
    }
    if (fromCopy) {
      ++stats_.keptViews;
      if (putBack_) *putBack_ = true;
    } else {
      if (clear) clear();
      for (const MeshDraw* d : still) draw(*d);
      if (kept) {
        kept->holds = false;
        // Saved only from a frame drawn whole: a frame of a kept frame drawn in part takes back its part of it.
        const bool drawnWhole = std::equal(box, box + 4, whole);
        // Nor from a frame that draws a rigid part over it that changed since the frame before: the copy's edges
        // would be smoothed without what lies under them, and show so in this frame wherever that part lies behind
        // the still ones. A part that moves every frame over a still scene that stands is drawn over its copy.
        const bool settled = !rigidMoving || key == kept->seen;
        if (!still.empty() && (guess || viewKey == kept->seenView) && settled && !kept->refused && drawnWhole) {
          if (kept->Allocate(targetWidth, targetHeight)) {
            // The copy keeps the still scene smoothed; later frames smooth only what moves over it.
            if (smooth) smoothCovers();
            kept->holds = kept->Copy(true, box);
            ++stats_.copies;
            kept->saved = key;
          } else {
            kept->refused = true;
            EngineLog::Warn("no buffer to keep the still 3D scene in; it is drawn every frame");
          }
        }
      }
    }
    if (kept) kept->seenView = std::move(viewKey), kept->seen = std::move(key);
    // The next frame of a kept frame may draw in part only when it smooths in the same two steps, from a copy that
    // holds every rigid part it draws: a rigid part drawn over the copy (changed since the frame before) stands
    // still in the next frame, whose still scene the copy then lacks, and that frame is drawn whole.
    if (keptView) keptView->split = (fromCopy || (kept && kept->holds)) && !rigidMoving;
    masking = true;
    // A later box of a kept frame whose moving parts the first box drew already smooths what they cover alone.
    const uint64_t keptFrame = keptView ? keptView->drawing : 0;
    const bool current = kept && fromCopy && keptFrame && kept->putBackFrame == keptFrame;
    const StillSceneCopy::Ahead* ahead = nullptr;
    if (current && putBackBefore_)
      for (const StillSceneCopy::Ahead& a : kept->ahead)
        if (std::equal(a.box.begin(), a.box.end(), box)) ahead = &a;
    if (ahead) {
      covers = ahead->covers;
    } else {
      for (const MeshDraw* d : moving) draw(*d);
      glEnable(GL_BLEND);
      for (const MeshDraw& d : q.transparent) draw(d);
    }
    // The first box draws the moving parts of the later ones it put back too, each kept to its box, and copies
    // their views for smoothing: the rasteriser is handed all of them at the first copy, not each box's at its own.
    if (current && smooth && laterBoxes_ && !kept->putBack.empty()) {
      std::vector<PixelSpan> own = std::move(covers);
      kept->ahead.clear();
      for (size_t i = 0; i < kept->putBack.size(); ++i) {
        std::copy(kept->putBack[i].begin(), kept->putBack[i].end(), box);
        glScissor(box[0], box[1], box[2], box[3]);
        const size_t later = kept->putBackOf[i];
        findCores(laterHidden_ && later < laterHidden_->size() ? (*laterHidden_)[later] : std::vector<PixelRect>{});
        covers.clear();
        glDisable(GL_BLEND);
        for (const MeshDraw* d : moving) draw(*d);
        glEnable(GL_BLEND);
        for (const MeshDraw& d : q.transparent) draw(d);
        kept->ahead.push_back({kept->putBack[i], std::move(covers), false});
      }
      GLint target = 0;
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
      for (StillSceneCopy::Ahead& a : kept->ahead) {
        const GLint b[4] = {a.box[0], a.box[1], a.box[2], a.box[3]};
        a.copied = gl.BringUpToDate(*keptView, b, whole, target);
        stats_.copies += std::exchange(gl.copies, 0);
      }
      std::copy(drawnBox, drawnBox + 4, box);
      glScissor(box[0], box[1], box[2], box[3]);
      findCores(hidden_);
      covers = std::move(own);
    }
    // Before the effects: they are soft already.
    if (smooth) {
      gl.fresh = ahead && ahead->copied;
      smoothCovers();
      gl.fresh = false;
    }
  } else if (clear) {
    clear();
  }
  if (!q.effects.empty() && gl.effect.Use()) {
    glUniformMatrix4fv(gl.effect.Uniform("uViewProj"), 1, GL_FALSE, v.viewProjection.m);
    glUniform1i(gl.effect.Uniform("uTexture"), 0);
    glUniform1f(gl.effect.Uniform("uAlpha"), alpha);
    glBindVertexArray(gl.effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.effectVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(q.vertices.size() * sizeof(EffectVertex)), q.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.effectIbo);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Draws of one picture and blend that follow each other go out as one call; the indices are made absolute.
    std::vector<uint32_t> indices;
    indices.reserve(q.indices.size());
    size_t i = 0;
    while (i < q.effects.size()) {
      const EffectDraw& first = q.effects[i];
      indices.clear();
      size_t j = i;
      for (; j < q.effects.size(); ++j) {
        const EffectDraw& e = q.effects[j];
        if (e.texture != first.texture || e.blend != first.blend || e.depthTest != first.depthTest) break;
        for (uint32_t k = 0; k < e.indexCount; ++k) indices.push_back(e.firstVertex + q.indices[e.firstIndex + k]);
      }
      Texture* tex = first.texture ? first.texture : Texture::White().get();
      glBindTexture(GL_TEXTURE_2D, tex->Bind());
      if (first.blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      if (first.depthTest)
        glEnable(GL_DEPTH_TEST);
      else
        glDisable(GL_DEPTH_TEST);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                   GL_STREAM_DRAW);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
      ++stats_.drawCalls;
      stats_.triangles += static_cast<int>(indices.size() / 3);
      i = j;
    }
    glDepthMask(GL_TRUE);
  }
  glBindVertexArray(0);
  glBindSampler(0, 0);
  glFrontFace(GL_CCW);
}

namespace {
// What a camera draws, as a kept frame compares it: the view, and where each part lies.
struct ViewSummary {
  std::string key;
  std::unordered_map<std::string, PixelSpan> parts;
  std::vector<std::pair<std::string, PixelSpan>> figures;
  std::vector<PixelSpan> moving;
};
}  // namespace

Bounds Renderer3D::SkinnedWorldBounds(const MeshDraw& d) {
  const GpuMesh* g = gl_->Upload(*d.model, d.mesh, d.primitive);
  const Bounds& local = d.model->meshes[d.mesh].primitives[d.primitive].bounds;
  if (!d.skin || g->palette.empty()) return local.Transformed(d.world);
  Bounds world;
  for (size_t j = 0; j < g->palette.size(); ++j) {
    const int joint = g->palette[j];
    world.Add(g->slotBounds[j].Transformed(joint < static_cast<int>(d.skin->size()) ? (*d.skin)[joint] : d.world));
  }
  return world;
}

Texture* Renderer3D::TextureOf(const MeshDraw& d) {
  Texture* tex = d.material->texture.get();
  if (!tex) {
    const auto& prim = d.model->meshes[d.mesh].primitives[d.primitive];
    if (prim.material >= 0) tex = gl_->ModelImage(*d.model, d.model->materials[prim.material].image);
  }
  return tex ? tex : Texture::White().get();
}

uint64_t Renderer3D::KeepsOver(const Camera& camera, float alpha, uint64_t underSince) {
  return camera.clear == ClearMode::Depth && alpha >= 1 ? underSince : 0;
}

bool Renderer3D::DrawnJustBefore(const Camera& camera) {
  return camera.drawn_ && camera.drawnFrame_ >= Time::frameCount() - 1;
}

bool Renderer3D::Moves(const Camera& camera, const CameraView& view) {
  // Against the view of the frame before: a view last drawn longer ago (a picture taken now and then) has nothing
  // to move from. Each box of a kept frame drawn in several is judged as the first was.
  const Mat4* before = DrawnJustBefore(camera) ? &camera.drawnView_ : nullptr;
  if (const KeptView* kept = camera.keptView_.get(); kept && kept->drawing && kept->boxesFrame == kept->drawing)
    before = kept->drawnBefore ? &kept->viewBefore : nullptr;
  return before &&
         !std::equal(std::begin(view.viewProjection.m), std::end(view.viewProjection.m), std::begin(before->m));
}

int Renderer3D::FramesMoving(Camera& camera, const CameraView& view) {
  if (camera.movesCounted_ != Time::frameCount()) {
    camera.movesCounted_ = Time::frameCount();
    camera.framesMoving_ = Moves(camera, view) ? camera.framesMoving_ + 1 : 0;
  }
  return camera.framesMoving_;
}

bool Renderer3D::DrawsRough(const Camera& camera, const CameraView& view, bool clear, float alpha) const {
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  return camera.roughWhileMoving && clear && camera.clear == ClearMode::Color && alpha >= 1 && samples == 0 &&
         !gl_->roughRefused && Moves(camera, view);
}

bool Renderer3D::DrawRough(const DrawQueue3D& q, Camera& camera, const int (&viewport)[4], const int (&box)[4]) {
  Gl& gl = *gl_;
  const int w = RoughSize(viewport[2]), h = RoughSize(viewport[3]);
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  if (!gl.BindRough(w, h)) return false;
  const int small[4] = {0, 0, w, h};
  glViewport(0, 0, w, h);
  glScissor(0, 0, w, h);
  const Color& sky = camera.background;
  auto clearView = [&] {
    glDepthMask(GL_TRUE);
    glClearColor(sky.r, sky.g, sky.b, sky.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  };
  DrawQueue(q, 1, clearView, nullptr, small, w, h, Smoothing::Off, small, nullptr, small);
  // The still scene is followed all the same, so that the frames after it stands tell what stood still.
  if (StillSceneCopy* kept = camera.stillScene_.get()) {
    std::unordered_set<std::string> drawn;
    for (const MeshDraw& d : q.opaque)
      if (!d.skin) drawn.insert(StillPart(d, TextureOf(d)));
    kept->lastDraws = std::move(drawn);
    kept->frame = 0;
    kept->seenView.clear();
    kept->seen.clear();
  }
  // Stretched over the viewport, inside the box it draws: each drawn pixel stands for a square of them.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box[0], box[1], box[2], box[3]);
  if (!gl.Stretch(gl.roughColor, gl.roughWidth, gl.roughHeight, w, h, viewport)) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.roughFbo);
    glBlitFramebuffer(0, 0, w, h, viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3],
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    ++stats_.copies;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  }
  ++stats_.drawCalls;
  ++stats_.rough;
  return true;
}

Renderer3D::Smoothing Renderer3D::SmoothingFor(const Camera& camera, const CameraView& view, bool clear,
                                               float alpha) const {
  // A fading view is left as it is; a frame buffer of several samples a pixel has smooth edges of its own. A
  // view over what the target held (the UI's pictures) smooths only the pixels its meshes drew: those pictures
  // are smooth already, and their fine detail would blur.
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  if (!smoothEdges_ || alpha < 1 || samples > 0) return Smoothing::Off;
  if (camera.roughWhileMoving && Moves(camera, view)) return Smoothing::Off;
  return clear && camera.clear == ClearMode::Color ? Smoothing::Around : Smoothing::OnMeshes;
}

namespace {
// Parts by what they are and where, with the pixels they cover: a skinned part by its joints too, so that a figure
// holding its pose stands as a rigid part does. Parts showing a render target's picture count as moving, as nobody
// can tell what they show from one frame to the next.
template <typename SkinnedBounds, typename TextureOf>
ViewSummary Summarise(const DrawQueue3D& q, const Camera& camera, const int (&viewport)[4], const int (&whole)[4],
                      int targetWidth, int targetHeight, float alpha, int smoothing, bool rough, uint64_t under,
                      const SkinnedBounds& skinned, const TextureOf& textureOf) {
  ViewSummary s;
  const CameraView& v = q.view;
  Append(s.key, v.viewProjection), Append(s.key, v.mirrored), Append(s.key, viewport), Append(s.key, whole);
  Append(s.key, targetWidth), Append(s.key, targetHeight), Append(s.key, GlContext::Generation());
  Append(s.key, Lighting()), Append(s.key, smoothing), Append(s.key, camera.clear), Append(s.key, camera.background);
  Append(s.key, alpha), Append(s.key, rough), Append(s.key, under);
  auto add = [&](const MeshDraw& d, char kind) {
    const Bounds& local = d.model->meshes[d.mesh].primitives[d.primitive].bounds;
    Texture* tex = textureOf(d);
    const Bounds world = d.skin ? skinned(d) : local.Transformed(d.world);
    if (tex->upsideDown()) {
      const PixelSpan c = Cover(world, v.viewProjection, viewport, whole);
      if (Area(c) > 0) s.moving.push_back(c);
      return;
    }
    const Material3D& m = *d.material;
    std::string part(1, kind);
    Append(part, d.model->serial), Append(part, d.mesh), Append(part, d.primitive), Append(part, d.world);
    Append(part, m.color), Append(part, m.FinalAlpha()), Append(part, m.offset), Append(part, m.repeat);
    Append(part, m.lit), Append(part, m.doubleSided), Append(part, tex), Append(part, tex->contentVersion());
    Append(part, d.queue), Append(part, d.order);
    if (!d.skin) {
      s.parts[std::move(part)] = Cover(world, v.viewProjection, viewport, whole);
      return;
    }
    // Kept in drawing order: the boxes that a kept frame joins the changes into depend on their order.
    part.append(reinterpret_cast<const char*>(d.skin->data()), d.skin->size() * sizeof(Mat4));
    s.figures.emplace_back(std::move(part), Cover(world, v.viewProjection, viewport, whole));
  };
  for (const MeshDraw& d : q.opaque) add(d, 'o');
  for (const MeshDraw& d : q.transparent) add(d, 't');
  // An effect is known by its picture, blend and corners: one that stands as it was (a shadow under a still
  // figure) changes nothing.
  for (const EffectDraw& e : q.effects) {
    Bounds b;
    std::string part = "effect";
    Append(part, e.texture), Append(part, e.texture ? e.texture->contentVersion() : 0), Append(part, e.blend);
    Append(part, e.depthTest), Append(part, e.queue), Append(part, e.order);
    bool live = e.texture && e.texture->upsideDown();
    for (uint32_t k = 0; k < e.indexCount; ++k) {
      const EffectVertex& ev = q.vertices[e.firstVertex + q.indices[e.firstIndex + k]];
      b.Add(ev.position);
      Append(part, ev.position), Append(part, ev.uv), Append(part, ev.rgba);
    }
    const PixelSpan c = Cover(b, v.viewProjection, viewport, whole);
    if (live) {
      if (Area(c) > 0) s.moving.push_back(c);
    } else {
      s.parts[std::move(part)] = c;
    }
  }
  return s;
}

// The pass's viewport in target pixels, and the part of it inside the clip.
void PassBoxes(const Rect& pixels, const PixelRect* clip, int (&viewport)[4], int (&whole)[4]) {
  const int x = static_cast<int>(pixels.x), y = static_cast<int>(pixels.y);
  const int w = static_cast<int>(pixels.w + 0.5f), h = static_cast<int>(pixels.h + 0.5f);
  viewport[0] = whole[0] = x, viewport[1] = whole[1] = y, viewport[2] = whole[2] = w, viewport[3] = whole[3] = h;
  if (clip && clip->on) {
    const int x0 = std::max(x, clip->x), y0 = std::max(y, clip->y);
    const int x1 = std::min(x + w, clip->x + clip->w), y1 = std::min(y + h, clip->y + clip->h);
    whole[0] = x0, whole[1] = y0, whole[2] = std::max(0, x1 - x0), whole[3] = std::max(0, y1 - y0);
  }
}

// What marks a camera that draws nothing in a pass's place.
std::string OffKey(const int (&whole)[4], int targetWidth, int targetHeight) {
  std::string key = "off";
  Append(key, whole), Append(key, targetWidth), Append(key, targetHeight), Append(key, GlContext::Generation());
  return key;
}

// Whether a part of a view's summary is a rigid opaque one, which a still scene may hold.
bool RigidPart(const std::string& part) { return !part.empty() && part[0] == 'o'; }

// Whether a view drew no rigid opaque part the frame before and draws none now (a lone figure over a picture): it
// has no still scene to keep, and a box of it is drawn anew from what lies under it, as a view that keeps nothing is.
bool FiguresAlone(const std::unordered_map<std::string, PixelSpan>& now,
                  const std::unordered_map<std::string, PixelSpan>& before) {
  auto rigid = [](const auto& part) { return RigidPart(part.first); };
  return std::none_of(now.begin(), now.end(), rigid) && std::none_of(before.begin(), before.end(), rigid);
}
}  // namespace

void Renderer3D::RenderCamera(Camera& camera, const Rect& pixels, int targetWidth, int targetHeight, bool clear,
                              float alpha, const Color* underlay, const DrawPassContext* kept) {
  if (!gl_->Prepare()) {
    if (underlay) ClearColourWithin(pixels, *underlay);
    if (kept) camera.keptView_ = nullptr;
    return;
  }
  camera.overridePixels_ = true;
  camera.overrideRect_ = pixels;
  camera.overrideTarget_ = {float(targetWidth), float(targetHeight)};
  int x = static_cast<int>(pixels.x), y = static_cast<int>(pixels.y);
  int w = static_cast<int>(pixels.w + 0.5f), h = static_cast<int>(pixels.h + 0.5f);
  glViewport(x, y, w, h);
  // Clears stay inside the viewport (and inside a panel's clip when one is set).
  GLboolean scissorOn = glIsEnabled(GL_SCISSOR_TEST);
  GLint box[4] = {x, y, w, h};
  if (scissorOn) {
    GLint old[4];
    glGetIntegerv(GL_SCISSOR_BOX, old);
    int x0 = std::max(x, old[0]), y0 = std::max(y, old[1]);
    int x1 = std::min(x + w, old[0] + old[2]), y1 = std::min(y + h, old[1] + old[3]);
    box[0] = x0, box[1] = y0, box[2] = std::max(0, x1 - x0), box[3] = std::max(0, y1 - y0);
  }
  // Into a kept frame drawn in part, only the pixels drawn anew.
  const int whole[4] = {box[0], box[1], box[2], box[3]};
  if (kept && kept->redraw && kept->redraw->on) {
    const PixelRect& r = *kept->redraw;
    int x0 = std::max<int>(box[0], r.x), y0 = std::max<int>(box[1], r.y);
    int x1 = std::min<int>(box[0] + box[2], r.x + r.w), y1 = std::min<int>(box[1] + box[3], r.y + r.h);
    box[0] = x0, box[1] = y0, box[2] = std::max(0, x1 - x0), box[3] = std::max(0, y1 - y0);
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(box[0], box[1], box[2], box[3]);
  // A view that clears to its own colour at full strength paints the whole box, from its kept copy or anew.
  const bool underlaid = underlay && !(clear && camera.clear == ClearMode::Color && alpha >= 1);
  if (underlaid) {
    glClearColor(underlay->r, underlay->g, underlay->b, underlay->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  std::function<void()> clearView;
  if (clear && camera.clear != ClearMode::Nothing)
    clearView = [&] {
      glDepthMask(GL_TRUE);
      GLbitfield bits = GL_DEPTH_BUFFER_BIT;
      if (camera.clear == ClearMode::Color) {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        bits |= GL_COLOR_BUFFER_BIT;
      }
      // Over the whole target, depth goes with the stencil that shares its buffer (nothing reads it): a software
      // rasteriser then writes each pixel's depth and stencil whole, where depth alone has it read every pixel to
      // keep its stencil bits. A clear of part of the target is drawn as a quad, which stencil would only slow.
      if (box[0] <= 0 && box[1] <= 0 && box[0] + box[2] >= targetWidth && box[1] + box[3] >= targetHeight)
        bits |= GL_STENCIL_BUFFER_BIT;
      glClear(bits);
    };
  // A view that clears to its own colour and draws opaque is wholly its own, and so can be kept; one that clears
  // depth alone over what lies under it can be kept in a kept frame, which tells how long that stands as it is.
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  const uint64_t over = KeepsOver(camera, alpha, kept ? kept->underSince : 0);
  const bool keep = clearView && (camera.clear == ClearMode::Color || over) && alpha >= 1 && samples == 0;
  KeptView* view = nullptr;
  if (kept) {
    if (!camera.keptView_) camera.keptView_ = std::make_shared<KeptView>();
    view = camera.keptView_.get();
    view->drawing = kept->frame;
    view->under = over;
    if (view->boxesFrame != kept->frame)
      view->boxesFrame = kept->frame, view->viewBefore = camera.drawnView_, view->drawnBefore = DrawnJustBefore(camera);
  }
  const int viewport[4] = {x, y, w, h};
  const bool drawsRough = box[2] > 0 && box[3] > 0 && keep && DrawsRough(camera, camera.View(), clear, alpha);
  const DrawQueue3D& q = Collect(camera, drawsRough);
  const Smoothing smoothing = SmoothingFor(camera, q.view, clear, alpha);
  const bool rough = drawsRough && DrawRough(q, camera, viewport, box);
  // Where no half-size picture could be had, the view is drawn at full size and chooses for that.
  if (drawsRough && !rough) Collect(camera);
  if (!rough && box[2] > 0 && box[3] > 0) {
    if (kept && kept->hidden) hidden_ = *kept->hidden;
    // Its still scene put back from the copy paints every pixel of the box when the box is all it is to redraw.
    const PixelRect drawn{box[0], box[1], box[2], box[3], true};
    if (kept && kept->putBack && kept->redraw && *kept->redraw == drawn) putBack_ = kept->putBack;
    // A view cleared to an underlay first in its box is so in every box of the frame: what it put back in the
    // boxes after or drew there ahead would be cleared away.
    laterBoxes_ = kept && !underlaid ? kept->later : nullptr;
    laterHidden_ = kept && !underlaid ? kept->laterHidden : nullptr;
    putBackBefore_ = kept && kept->putBackBefore && !underlaid;
    DrawQueue(q, Mathf::Clamp01(alpha), clearView, keep ? &camera : nullptr, box, targetWidth, targetHeight, smoothing,
              viewport, view, whole);
    hidden_.clear();
    putBack_ = nullptr;
    laterBoxes_ = nullptr, laterHidden_ = nullptr, putBackBefore_ = false;
  }
  if (rough && view) view->split = false, view->holds = false;
  if (view) {
    ViewSummary now = Summarise(
        q, camera, viewport, whole, targetWidth, targetHeight, Mathf::Clamp01(alpha), static_cast<int>(smoothing),
        rough, over, [&](const MeshDraw& d) { return SkinnedWorldBounds(d); },
        [&](const MeshDraw& d) { return TextureOf(d); });
    view->key = std::move(now.key);
    view->parts = std::move(now.parts);
    view->figures = std::move(now.figures);
    view->moving = std::move(now.moving);
    view->frame = kept->frame;
    view->drawing = 0;
  }
  if (!scissorOn) glDisable(GL_SCISSOR_TEST);
  camera.drawnView_ = q.view.viewProjection;
  camera.drawnFrame_ = Time::frameCount();
  camera.drawn_ = true;
  camera.overridePixels_ = false;
  if (camera.hostedInUi) camera.hostedSeen_ = true;
  ++stats_.cameras;
}

bool Renderer3D::Changes(Camera& camera, const DrawPassContext& ctx, std::vector<PixelRect>& changed) {
  KeptView* view = camera.keptView_.get();
  if (!view || !ctx.lastFrame || view->frame != ctx.lastFrame || !gl_->Prepare()) return false;
  const Rect pixels{float(ctx.viewport.x), float(ctx.viewport.y), float(ctx.viewport.w), float(ctx.viewport.h)};
  int viewport[4], whole[4];
  PassBoxes(pixels, &ctx.clip, viewport, whole);
  if (!camera.isActiveAndEnabled()) return view->key == OffKey(whole, ctx.targetWidth, ctx.targetHeight);
  camera.overridePixels_ = true;
  camera.overrideRect_ = pixels;
  camera.overrideTarget_ = {float(ctx.targetWidth), float(ctx.targetHeight)};
  const float alpha = Mathf::Clamp01(ctx.alpha);
  const bool rough = DrawsRough(camera, camera.View(), true, alpha);
  const DrawQueue3D& q = Collect(camera, rough);
  const Smoothing smoothing = SmoothingFor(camera, q.view, true, alpha);
  const uint64_t over = KeepsOver(camera, alpha, ctx.underSince);
  ViewSummary now = Summarise(
      q, camera, viewport, whole, ctx.targetWidth, ctx.targetHeight, alpha, static_cast<int>(smoothing), rough, over,
      [&](const MeshDraw& d) { return SkinnedWorldBounds(d); }, [&](const MeshDraw& d) { return TextureOf(d); });
  camera.overridePixels_ = false;
  if (now.key != view->key || (smoothing != Smoothing::Off && !view->holds)) return false;
  // A view that keeps its still scene (the rigid opaque parts) draws in part only while that stands as it was
  // and is kept: a change there changes how its edges are smoothed, so such a frame is drawn whole.
  const bool keeps = (camera.clear == ClearMode::Color && alpha >= 1) || over;
  if (keeps && !FiguresAlone(now.parts, view->parts)) {
    if (!view->split || !camera.stillScene_ || !camera.stillScene_->holds) return false;
    for (const auto& [part, cover] : now.parts)
      if (RigidPart(part) && !view->parts.count(part)) return false;
    for (const auto& [part, cover] : view->parts)
      if (RigidPart(part) && !now.parts.count(part)) return false;
  }
  // Smoothing reads a few pixels round each one, so a change reaches that much further.
  const int grow = smoothing != Smoothing::Off ? kSmoothReach + 2 : 0;
  auto add = [&](const PixelSpan& c) {
    if (Area(c) > 0)
      changed.push_back({c.x0 - grow, c.y0 - grow, c.x1 - c.x0 + 2 * grow, c.y1 - c.y0 + 2 * grow, true});
  };
  for (const auto& [part, cover] : now.parts)
    if (!view->parts.count(part)) add(cover);
  for (const auto& [part, cover] : view->parts)
    if (!now.parts.count(part)) add(cover);
  // A figure that holds its pose changes nothing; one that moves, where it was and where it is now.
  auto among = [](const std::vector<std::pair<std::string, PixelSpan>>& figures, const std::string& part) {
    return std::any_of(figures.begin(), figures.end(), [&](const auto& f) { return f.first == part; });
  };
  for (const auto& [part, cover] : view->figures)
    if (!among(now.figures, part)) add(cover);
  for (const PixelSpan& c : view->moving) add(c);
  for (const auto& [part, cover] : now.figures)
    if (!among(view->figures, part)) add(cover);
  for (const PixelSpan& c : now.moving) add(c);
  // The kept frame shows the view as it was drawn, drawn again or not: a turn that starts next frame moves from it.
  camera.drawnFrame_ = Time::frameCount();
  return true;
}

bool Renderer3D::Moving(Camera& camera, const DrawPassContext& ctx) {
  if (!camera.isActiveAndEnabled()) return false;
  camera.overridePixels_ = true;
  camera.overrideRect_ = {float(ctx.viewport.x), float(ctx.viewport.y), float(ctx.viewport.w), float(ctx.viewport.h)};
  camera.overrideTarget_ = {float(ctx.targetWidth), float(ctx.targetHeight)};
  const CameraView view = camera.View();
  camera.overridePixels_ = false;
  if (camera.roughWhileMoving) return DrawsRough(camera, view, true, Mathf::Clamp01(ctx.alpha));
  return FramesMoving(camera, view) >= kFramesMovingOn;
}

void Renderer3D::RenderFrame(int width, int height, const std::function<void()>& drawUi) {
  stats_ = {};
  Camera::SetScreenSize(width, height);
  if (!gl_->Prepare()) return;
  gl_->Sweep();
  auto cameras = Scene3D::Get().cameras;
  // Insertion keeps cameras of equal depth in the order they were enabled.
  for (size_t i = 1; i < cameras.size(); ++i)
    for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) std::swap(cameras[j], cameras[j - 1]);
  bool uiDone = false;
  for (Camera* c : cameras) {
    if (!c->isActiveAndEnabled() || c->hostedInUi) continue;
    if (c->drawsUi) {
      if (!uiDone && drawUi) Guarded("draw UI", drawUi);
      uiDone = true;
      continue;
    }
    Guarded("camera", [&] {
      if (const auto& t = c->target()) {
        Vec2 size{float(t->width()), float(t->height())};
        t->Bind();
        Rect px{c->rect.x * size.x, c->rect.y * size.y, c->rect.w * size.x, c->rect.h * size.y};
        RenderCamera(*c, px, t->width(), t->height());
        RenderTarget::Unbind(width, height);
      } else {
        Rect px{c->rect.x * width, c->rect.y * height, c->rect.w * width, c->rect.h * height};
        RenderCamera(*c, px, width, height);
      }
    });
  }
  if (!uiDone && drawUi) Guarded("draw UI", drawUi);
  glViewport(0, 0, width, height);
}

DrawPass Renderer3D::PassFor(Ref<Camera> camera) {
  DrawPass pass;
  pass.draw = [camera](const DrawPassContext& ctx) {
    Camera* c = camera.get();
    Rect px{float(ctx.viewport.x), float(ctx.viewport.y), float(ctx.viewport.w), float(ctx.viewport.h)};
    if (!c || !c->isActiveAndEnabled()) {
      if (c && ctx.redraw) {
        // Marked as drawing nothing here, so that the next kept frame knows it still does.
        int viewport[4], whole[4];
        PassBoxes(px, &ctx.clip, viewport, whole);
        if (!c->keptView_) c->keptView_ = std::make_shared<KeptView>();
        c->keptView_->key = OffKey(whole, ctx.targetWidth, ctx.targetHeight);
        c->keptView_->frame = ctx.frame;
      }
      if (ctx.underlay) {
        if (ctx.redraw && ctx.redraw->on) {
          const PixelRect r = ctx.redraw->Intersect(ctx.clip);
          glEnable(GL_SCISSOR_TEST);
          glScissor(r.x, r.y, std::max(0, r.w), std::max(0, r.h));
        }
        ClearColourWithin(px, *ctx.underlay);
        // The scissor is the clip alone again: a camera drawn after it in the same pass takes the scissor for
        // the box of the pass, and would take the pixels drawn anew for all of it.
        if (ctx.clip.on) {
          glEnable(GL_SCISSOR_TEST);
          glScissor(ctx.clip.x, ctx.clip.y, std::max(0, ctx.clip.w), std::max(0, ctx.clip.h));
        } else {
          glDisable(GL_SCISSOR_TEST);
        }
      }
      return;
    }
    Get().RenderCamera(*c, px, ctx.targetWidth, ctx.targetHeight, true, ctx.alpha, ctx.underlay,
                       ctx.redraw ? &ctx : nullptr);
  };
  pass.changes = [camera](const DrawPassContext& ctx, std::vector<PixelRect>& changed) {
    Camera* c = camera.get();
    return c && Get().Changes(*c, ctx, changed);
  };
  pass.moving = [camera](const DrawPassContext& ctx) {
    Camera* c = camera.get();
    return c && Get().Moving(*c, ctx);
  };
  return pass;
}

DrawPass Renderer3D::PassFor(std::vector<Ref<Camera>> cameras) {
  std::vector<DrawPass> passes;
  for (auto& c : cameras) passes.push_back(PassFor(c));
  DrawPass pass;
  // Those after the first draw over what the ones before drew, which nobody tells them stands still.
  pass.draw = [passes](const DrawPassContext& ctx) {
    DrawPassContext over = ctx;
    for (const auto& p : passes) {
      p(over);
      over.underlay = nullptr;
      over.underSince = 0;
      over.later = nullptr, over.laterHidden = nullptr, over.putBackBefore = false;  // the first view's, there
    }
  };
  pass.changes = [passes](const DrawPassContext& ctx, std::vector<PixelRect>& changed) {
    DrawPassContext over = ctx;
    for (const auto& p : passes) {
      if (!p.changes(over, changed)) return false;
      over.underSince = 0;
    }
    return true;
  };
  pass.moving = [passes](const DrawPassContext& ctx) {
    return std::any_of(passes.begin(), passes.end(), [&](const DrawPass& p) { return p.moving(ctx); });
  };
  return pass;
}

void Camera::RenderInto(const Rect& viewportPixels, int targetWidth, int targetHeight) {
  Renderer3D::Get().RenderCamera(*this, viewportPixels, targetWidth, targetHeight);
}
