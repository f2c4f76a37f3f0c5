/*
 * Owns a frame buffer with a colour texture and a depth and stencil buffer, and copies drawn
 * pixels back into an Image. Resize has to succeed before Bind, since it makes the GL objects and
 * records the size that Bind uses for the viewport. Each set of names belongs to one context
 * generation; once that has passed, the names are forgotten rather than deleted.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/render/gl/GlContext.h"

RenderTarget::~RenderTarget() { Free(); }

void RenderTarget::Free() {
  // After a context change the same numbers may name another object in the new context, so stale
  // names must not reach glDelete.
  if (fbo_ && generation_ == GlContext::Generation() && GlContext::Current()) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
  }
  fbo_ = color_ = depth_ = 0;
  texture_ = nullptr;
}

bool RenderTarget::Resize(int width, int height) {
  if (!GlContext::Current() || width <= 0 || height <= 0) return false;
  // A matching size is not enough: buffers from an earlier generation are gone and must be made
  // again.
  if (fbo_ && width == width_ && height == height_ && generation_ == GlContext::Generation()) return true;
  Free();
  width_ = width, height_ = height, generation_ = GlContext::Generation();
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // A rebuild leaves the window's frame buffer bound, even if this target was bound before, so
  // callers bind again after Resize.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    // Zeroing fbo_ makes the next Resize to the same size try again.
    Free();
    return false;
  }
  texture_ = Texture::Wrap(color_, width, height, "render target");
  return true;
}

void RenderTarget::Bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::Unbind(int windowWidth, int windowHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
}

Image RenderTarget::ReadBound(int width, int height) {
  Image out(width, height);
  if (!GlContext::Current()) return out;
  std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // With a height of 3, row 0 of the picture comes from raw row 2.
  for (int y = 0; y < height; ++y)  // GL's rows start at the bottom
    std::memcpy(out.At(0, y), &raw[static_cast<size_t>(height - 1 - y) * width * 4], static_cast<size_t>(width) * 4);
  return out;
}

Image RenderTarget::Read() const {
  if (!fbo_ || !GlContext::Current()) return {};
  GLint previous = 0;
  // The caller may be drawing elsewhere, so its binding is restored after the read.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  Image out = ReadBound(width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return out;
}
