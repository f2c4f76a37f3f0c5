// Merges the rigid meshes below its object into one mesh drawn by the object's own renderer, when the object is
// made: the children's pictures are packed into one atlas (10 pixels apart, at most 1024 pixels a side), their
// texture coordinates moved onto their part of it, their vertices carried into the object's space, and the
// children hidden. Many small props then cost one draw.
#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/gl/Image.h"
#include "engine/scene/Template.h"

class RuntimeCombine : public TemplateComponent {
 public:
  static constexpr int kPadding = 10, kMaxAtlasSize = 1024;

  void CombineMesh();

  // Packs the pictures into one atlas of at most `maxSize` a side, `padding` pixels apart, shrinking them all
  // alike when they do not fit; gives each picture's place as fractions of the atlas (y from the top), in order.
  static std::vector<Rect> PackTextures(const std::vector<Image>& images, int padding, int maxSize, Image& atlas);

 protected:
  void Awake() override { CombineMesh(); }
};
