// EdgeCells: which cells of a picture hold a pixel that edge smoothing may change, found from the picture's pixels
// on our side, so that the smoothing is drawn over those cells alone.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/3d/PixelSpan.h"

// Smoothing takes a pixel for an edge where the light of the pixel and its four diagonal neighbours (a read past the
// picture's border taking the nearest pixel inside) spans at least max(0.04, an eighth of the brightest of them).
// A cell is marked wherever one of its pixels passes that test by a hair more readily than the smoothing's own
// program, so that rounding there can never pass a pixel of a cell left unmarked.
class EdgeCells {
 public:
  // Tests the cells of `cell` x `cell` pixels (counted from the picture's first pixel) inside each of `wanted` (in
  // cells: x0, y0 inclusive, x1, y1 exclusive) of the `w` x `h` picture `rgba` (four bytes a pixel, red first, rows
  // one after another). Cells outside `wanted` stay unmarked.
  void Find(const uint32_t* rgba, int w, int h, int cell, const std::vector<PixelSpan>& wanted);

  int Wide() const { return wide_; }
  int High() const { return high_; }
  bool Edge(int cx, int cy) const { return marks_[size_t(cy) * size_t(wide_) + size_t(cx)] != 0; }

 private:
  // The light of one row with the nearest pixel repeated past each end, and the least and most of each pixel's two
  // neighbours along it.
  struct Row {
    int y = -1;
    std::vector<float> light, least, most;
  };
  Row& RowAt(const uint32_t* rgba, int w, int y);

  int wide_ = 0, high_ = 0;
  std::vector<uint8_t> marks_, want_, passes_;
  Row rows_[3];
};
