#include "engine/render/gl/DrawList.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Fault.h"
#include "engine/render/gl/GlContext.h"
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
}

void DrawList::AddQuad(Texture* texture, const DrawVertex (&corners)[4]) {
  static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
  Add(texture, corners, 4, kQuad, 6);
}

void DrawList::AddPass(DrawPass pass, const PixelRect& viewport, float alpha) {
  Changed();
  Command c;
  c.clip = clip_;
  c.pass = static_cast<int>(passes_.size());
  c.viewport = viewport;
  c.alpha = alpha;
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
  int generation = 0;
  uint64_t uploaded = 0;
  int uploadedGeneration = 0;

  bool Prepare() {
    if (!shader.Use()) return false;
    if (generation != GlContext::Generation()) {
      glGenVertexArrays(1, &vao);
      glGenBuffers(1, &vbo);
      glGenBuffers(1, &ibo);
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

}  // namespace

void DrawList::Render(int targetWidth, int targetHeight) {
  if (!GlContext::Current() || commands_.empty()) return;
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
  for (const Command& c : commands_) {
    Scissor(c.clip);
    if (c.pass >= 0) {
      DrawPassContext ctx{c.clip, c.viewport, targetWidth, targetHeight, c.alpha};
      Guarded("draw pass", [&] { passes_[static_cast<size_t>(c.pass)](ctx); });
      SetState(gl, targetWidth, targetHeight);
      continue;
    }
    Texture* t = c.texture ? c.texture : Texture::White().get();
    glBindTexture(GL_TEXTURE_2D, t->Bind());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
}
