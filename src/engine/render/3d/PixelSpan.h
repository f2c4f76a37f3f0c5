// PixelSpan: a rectangle of a frame buffer's pixels, and the joining of the rectangles that a post pass draws over,
// so that it touches fewer pixels twice without rescanning a long list over and over.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

// x0, y0 inclusive, x1, y1 exclusive.
struct PixelSpan {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool operator==(const PixelSpan&) const = default;
};

inline int64_t Area(const PixelSpan& r) { return int64_t(std::max(0, r.x1 - r.x0)) * std::max(0, r.y1 - r.y0); }

inline PixelSpan Around(const PixelSpan& a, const PixelSpan& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Joins rectangles wherever the one around both is no larger than the two apart. The result covers every pixel
// that the rectangles did, in any order. Its cost grows with the square of the count at worst: a pass that sees
// every rectangle a fixed number of times, not a restart after every join, so that a long list stays cheap; what
// still overlaps afterwards is only drawn twice.
void Merge(std::vector<PixelSpan>& rects);
