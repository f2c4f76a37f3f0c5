#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/render/gl/GlContext.h"

namespace {
uint64_t g_lastContentVersion = 0;
}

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

namespace {

Image ReadPicture(const std::string& path, std::string* error = nullptr) {
  std::string why;
  Image image = Image::Load(path, &why);
  if (!image.Empty()) return image;
  why = "cannot read picture " + path + ": " + why;
  if (error)
    *error = why;  // a thread of its own reports nothing itself: the game's log is the game thread's
  else
    EngineLog::Warn(why);
  return image;
}

// A PNG file's size from its header chunk, without decoding it; false for any other file.
bool PngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  auto be = [&](int at) {
    return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) | head[at + 3];
  };
  const uint32_t w = be(16), h = be(20);
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
  width = static_cast<int>(w), height = static_cast<int>(h);
  return true;
}

}  // namespace

Ptr<Texture> Texture::Load(const std::string& path) {
  Image image = ReadPicture(path);
  if (image.Empty()) return nullptr;
  auto t = MakePtr<Texture>(std::move(image), path);
  t->SetSource([path] { return ReadPicture(path); });
  return t;
}

Ptr<Texture> Texture::FromSource(int width, int height, std::string name, std::function<Image()> source) {
  auto t = MakePtr<Texture>();
  t->name_ = std::move(name);
  t->width_ = width, t->height_ = height;
  t->source_ = std::move(source);
  t->MarkDirty();
  return t;
}

Ptr<Texture> Texture::LoadInBackground(const std::string& path) {
  int width = 0, height = 0;
  if (!PngSize(path, width, height)) return Load(path);
  // The picture library keeps a count of its users; the first one is set up here, before any thread decodes.
  IMG_Init(IMG_INIT_PNG);
  auto t = MakePtr<Texture>();
  t->name_ = path;
  t->width_ = width, t->height_ = height;
  t->pending_ = std::async(std::launch::async, [path] {
    std::string error;
    Image image = ReadPicture(path, &error);
    // The picture library keeps its error text in storage of the thread's own, which only its own threads free
    // when they end.
    SDL_TLSCleanup();
    return std::pair<Image, std::string>(std::move(image), std::move(error));
  });
  t->SetSource([path] { return ReadPicture(path); });
  t->MarkDirty();
  return t;
}

const Ptr<Texture>& Texture::White() {
  static Ptr<Texture> white = MakePtr<Texture>(Image(4, 4, 0xFFFFFFFF), "white");
  return white;
}

void Texture::Settle() const {
  if (pending_.valid()) {
    auto [image, error] = pending_.get();
    if (!error.empty()) EngineLog::Warn(error);
    image_ = std::move(image);
  } else if (image_.pixels.empty() && source_ && width_ > 0 && height_ > 0) {
    image_ = source_();
  } else {
    return;
  }
  // The size was promised before the pixels came: a file that changed or failed in between gives a clear
  // picture of that size rather than bytes of another shape.
  if (image_.width != width_ || image_.height != height_ || image_.pixels.size() < size_t(width_) * height_ * 4) {
    EngineLog::Warn("picture " + name_ + " is not the " + std::to_string(width_) + "x" + std::to_string(height_) +
                    " it was; drawn clear");
    image_ = Image(width_, height_);
  }
}

void Texture::ReleasePixels() {
  if (!source_ || pending_.valid()) return;
  image_.pixels = PixelBytes();
}

Image& Texture::image() {
  Settle();
  // Whoever writes the pixels now owns them: they cannot be had again from where they came.
  source_ = nullptr;
  return image_;
}

const Image& Texture::image() const {
  Settle();
  return image_;
}

void Texture::Reset(Image image) {
  if (pending_.valid()) pending_.wait();
  pending_ = {};
  source_ = nullptr;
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
    Settle();
    glGenTextures(1, &gl_);
    glGeneration_ = GlContext::Generation();
    glBindTexture(GL_TEXTURE_2D, gl_);
    GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, image_.pixels.data());
    opaque_ = image_.OpaqueRows(0, height_);
    contentVersion_ = ++g_lastContentVersion;
    dirtyX0_ = dirtyX1_ = 0;
    ReleasePixels();
    return gl_;
  }
  glBindTexture(GL_TEXTURE_2D, gl_);
  int x0 = std::max(0, dirtyX0_), y0 = std::max(0, dirtyY0_);
  int x1 = std::min(width_, dirtyX1_), y1 = std::min(height_, dirtyY1_);
  if (x1 > x0 && y1 > y0) {
    Settle();
    // Whole rows keep the upload to one call without GL_UNPACK_ROW_LENGTH juggling.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, width_, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, image_.At(0, y0));
    opaque_ = opaque_ && image_.OpaqueRows(y0, y1);
    contentVersion_ = ++g_lastContentVersion;
  }
  dirtyX0_ = dirtyX1_ = 0;
  return gl_;
}
