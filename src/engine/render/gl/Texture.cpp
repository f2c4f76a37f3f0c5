#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/gl/GlContext.h"

Texture::Texture(Image image, std::string name) : name_(std::move(name)) { Reset(std::move(image)); }

Texture::~Texture() { ReleaseGl(); }

Ptr<Texture> Texture::Wrap(unsigned glName, int width, int height, std::string name) {
  auto t = MakePtr<Texture>();
  t->gl_ = glName;
  t->glGeneration_ = GlContext::Generation();
  t->width_ = width;
  t->height_ = height;
  t->external_ = true;
  t->name_ = std::move(name);
  return t;
}

Ptr<Texture> Texture::Load(const std::string& path) {
  std::string error;
  Image image = Image::Load(path, &error);
  if (image.Empty()) {
    EngineLog::Warn("cannot read picture " + path + ": " + error);
    return nullptr;
  }
  return MakePtr<Texture>(std::move(image), path);
}

const Ptr<Texture>& Texture::White() {
  static Ptr<Texture> white = MakePtr<Texture>(Image(4, 4, 0xFFFFFFFF), "white");
  return white;
}

void Texture::Reset(Image image) {
  image_ = std::move(image);
  if (image_.width != width_ || image_.height != height_) ReleaseGl();
  width_ = image_.width;
  height_ = image_.height;
  MarkDirty();
}

void Texture::MarkDirty(int x, int y, int w, int h) {
  if (dirtyX1_ <= dirtyX0_) {
    dirtyX0_ = x, dirtyY0_ = y, dirtyX1_ = x + w, dirtyY1_ = y + h;
  } else {
    dirtyX0_ = std::min(dirtyX0_, x), dirtyY0_ = std::min(dirtyY0_, y);
    dirtyX1_ = std::max(dirtyX1_, x + w), dirtyY1_ = std::max(dirtyY1_, y + h);
  }
}

void Texture::ReleaseGl() {
  if (gl_ && !external_ && glGeneration_ == GlContext::Generation() && GlContext::Current()) glDeleteTextures(1, &gl_);
  if (!external_) gl_ = 0;
}

unsigned Texture::Bind() {
  if (!GlContext::Current()) return 0;
  if (external_) return glGeneration_ == GlContext::Generation() ? gl_ : 0;
  if (gl_ && glGeneration_ != GlContext::Generation()) gl_ = 0;  // its context is gone
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (!gl_) {
    glGenTextures(1, &gl_);
    glGeneration_ = GlContext::Generation();
    glBindTexture(GL_TEXTURE_2D, gl_);
    GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, image_.pixels.data());
    dirtyX0_ = dirtyX1_ = 0;
    return gl_;
  }
  glBindTexture(GL_TEXTURE_2D, gl_);
  int x0 = std::max(0, dirtyX0_), y0 = std::max(0, dirtyY0_);
  int x1 = std::min(width_, dirtyX1_), y1 = std::min(height_, dirtyY1_);
  if (x1 > x0 && y1 > y0) {
    // Whole rows keep the upload to one call without GL_UNPACK_ROW_LENGTH juggling.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, width_, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, image_.At(0, y0));
  }
  dirtyX0_ = dirtyX1_ = 0;
  return gl_;
}
