// Texture: a picture for drawing. It keeps its pixels in memory and uploads them (or the changed part) to GL the
// first time it is drawn after a change, so that pictures load and glyphs rasterise without a GL context.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/render/gl/Image.h"

class Texture {
 public:
  Texture() = default;
  explicit Texture(Image image, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A texture made by a render target: it lives in GL only and has no pixels in memory.
  static Ptr<Texture> Wrap(unsigned glName, int width, int height, std::string name);
  static Ptr<Texture> Load(const std::string& path);
  // A small texture of one colour, made once: the stand-in for missing pictures and the white of plain quads.
  static const Ptr<Texture>& White();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // The pixels in memory; after changing them, call MarkDirty with the changed area.
  Image& image() { return image_; }
  const Image& image() const { return image_; }
  void MarkDirty(int x, int y, int w, int h);
  void MarkDirty() { MarkDirty(0, 0, width_, height_); }
  // Replaces the whole picture (a new size is fine).
  void Reset(Image image);
  void SetSmooth(bool smooth) { smooth_ = smooth; }
  // True for render-target textures, whose rows start at the bottom: drawers flip v for them.
  bool upsideDown() const { return external_; }

  // The GL name, creating or updating the GL texture first; 0 when no context is current.
  unsigned Bind();
  // Frees the GL side only (the pixels stay and are uploaded again on the next draw).
  void ReleaseGl();

 private:
  Image image_;
  std::string name_;
  int width_ = 0, height_ = 0;
  unsigned gl_ = 0;
  int glGeneration_ = 0;
  bool external_ = false, smooth_ = true;
  int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
};
