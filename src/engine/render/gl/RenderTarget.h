// RenderTarget: an offscreen colour texture with a depth buffer to draw into, and the read-back of what was drawn.
// Screenshots, headless runs and 3D views shown as a UI texture draw into one.
#pragma once
#include "engine/base/Ptr.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/Texture.h"

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)creates the buffers at this size when it differs; false when there is no context or GL refuses.
  bool Resize(int width, int height);
  // Draws go here until Unbind (the window's own frame buffer).
  void Bind();
  static void Unbind(int windowWidth, int windowHeight);

  // The colour texture, to draw it in the UI. Empty until the first Resize.
  const Ptr<Texture>& texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // What is in the colour buffer, row 0 at the top.
  Image Read() const;
  // The bound frame buffer's content (this target's or the window's), row 0 at the top.
  static Image ReadBound(int width, int height);

 private:
  void Free();
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, generation_ = 0;
  Ptr<Texture> texture_;
};
