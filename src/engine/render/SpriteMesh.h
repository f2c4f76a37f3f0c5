// SpriteMesh: the triangles of a sprite drawn as a plain quad, a nine-slice, or filled (linear or radial), with
// flips and grey, or cut round (the ellipse inside its rectangle, with a soft edge). Used by the sprite, button, bar
// and texture widgets.
#pragma once
#include "engine/render/Atlas.h"
#include "engine/render/Geometry.h"

enum class SpriteKind { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
enum class SpriteFlip { None, Horizontal, Vertical, Both };

struct SpriteDraw {
  // Where, in the widget's local pixels (origin at its bottom-left corner before `transform`).
  float width = 0, height = 0;
  Affine2 transform;
  // What: a frame of a picture of that size; a null frame draws the whole picture.
  const SpriteFrame* frame = nullptr;
  int textureWidth = 1, textureHeight = 1;
  bool upsideDown = false;  // render-target pictures, whose rows start at the bottom
  SpriteKind kind = SpriteKind::Simple;
  FillMethod fill = FillMethod::Horizontal;
  float fillAmount = 1;     // 0..1
  bool fillInvert = false;  // fill from the right, the top, or anticlockwise
  SpriteFlip flip = SpriteFlip::None;
  float borderScale = 1;  // window pixels per picture pixel of the nine-slice border
  uint32_t rgba = 0xFFFFFFFF;
  float grey = 0;
  // Only the ellipse inside the rectangle shows, its edge fading over about one window pixel: a square head in a
  // round frame. It shows the whole frame, so a nine-slice or a fill is drawn as a plain picture.
  bool round = false;
};

void BuildSprite(const SpriteDraw& s, Geometry& out);
