#include "engine/render/3d/EdgeCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

uint32_t Grey(int v) { return uint32_t(v) * 0x010101u | 0xFF000000u; }

// The smoothing program's own test at one pixel, in single floats as it runs: the light of the pixel and its four
// diagonal neighbours, reads past the border taking the nearest pixel inside.
bool PassesAsTheProgram(const std::vector<uint32_t>& px, int w, int h, int x, int y) {
  auto light = [&](int i, int j) {
    const uint32_t c = px[size_t(std::clamp(j, 0, h - 1)) * size_t(w) + size_t(std::clamp(i, 0, w - 1))];
    const float r = float(c & 255u) / 255.0f, g = float((c >> 8) & 255u) / 255.0f, b = float((c >> 16) & 255u) / 255.0f;
    return r * 0.299f + g * 0.587f + b * 0.114f;
  };
  const float m = light(x, y), nw = light(x - 1, y + 1), ne = light(x + 1, y + 1), sw = light(x - 1, y - 1),
              se = light(x + 1, y - 1);
  const float lo = std::min(m, std::min(std::min(nw, ne), std::min(sw, se)));
  const float hi = std::max(m, std::max(std::max(nw, ne), std::max(sw, se)));
  return !(hi - lo < std::max(0.04f, hi * 0.125f));
}

// How many cells of `cells` the test marks although none of their pixels passes as the program, having checked
// that every cell holding a pixel that passes is marked where it was asked for, and no other.
int MarkedInVain(const EdgeCells& cells, const std::vector<uint32_t>& px, int w, int h, int cell,
                 const std::vector<PixelSpan>& wanted, const std::string& what) {
  int vain = 0;
  for (int cy = 0; cy < cells.High(); ++cy)
    for (int cx = 0; cx < cells.Wide(); ++cx) {
      const bool asked = std::any_of(wanted.begin(), wanted.end(), [&](const PixelSpan& r) {
        return cx >= r.x0 && cx < r.x1 && cy >= r.y0 && cy < r.y1;
      });
      bool passes = false;
      for (int y = cy * cell; y < std::min(h, (cy + 1) * cell); ++y)
        for (int x = cx * cell; x < std::min(w, (cx + 1) * cell); ++x)
          passes = passes || PassesAsTheProgram(px, w, h, x, y);
      if (!asked) {
        EXPECT_FALSE(cells.Edge(cx, cy)) << what << ": cell " << cx << "," << cy << " was not asked for";
      } else if (passes) {
        EXPECT_TRUE(cells.Edge(cx, cy)) << what << ": cell " << cx << "," << cy << " holds an edge";
      } else {
        vain += cells.Edge(cx, cy);
      }
    }
  return vain;
}

}  // namespace

// Every cell holding a pixel that the smoothing takes for an edge is marked, over pictures that put many pixels
// right at the test's bounds (greys a step either side of the least span and of the eighth of the brightest), at
// the picture's borders and in cells cut short by them; and hardly any cell besides.
TEST(EdgeCells, MarksEveryCellWithAPixelThatSmoothingTakesForAnEdge) {
  struct Case {
    const char* what;
    int w, h, cell;
    std::function<uint32_t(int x, int y, std::mt19937& random)> pixel;
  } cases[] = {
      {"dark greys about the least span", 37, 29, 8,
       [](int, int, std::mt19937& r) { return Grey(40 + int(r() % 3) * 5 + int(r() % 2)); }},
      {"bright greys about an eighth of the brightest", 40, 24, 8,
       [](int, int, std::mt19937& r) { return Grey(200 + int(r() % 2) * 28 + int(r() % 3) - 1); }},
      {"colours", 33, 17, 4, [](int, int, std::mt19937& r) { return uint32_t(r()) | 0xFF000000u; }},
      {"sparse bright dots on black, on the borders too", 26, 19, 8,
       [](int x, int y, std::mt19937& r) {
         const bool border = x == 0 || y == 0 || x == 25 || y == 18;
         return r() % (border ? 6 : 40) == 0 ? Grey(255) : Grey(0);
       }},
  };
  for (const Case& k : cases) {
    std::mt19937 random(7);
    std::vector<uint32_t> px(size_t(k.w) * size_t(k.h));
    for (int y = 0; y < k.h; ++y)
      for (int x = 0; x < k.w; ++x) px[size_t(y) * size_t(k.w) + size_t(x)] = k.pixel(x, y, random);
    EdgeCells cells;
    const int wide = (k.w + k.cell - 1) / k.cell, high = (k.h + k.cell - 1) / k.cell;
    const std::vector<PixelSpan> all{{0, 0, wide, high}};
    cells.Find(px.data(), k.w, k.h, k.cell, all);
    ASSERT_EQ(cells.Wide(), wide) << k.what;
    ASSERT_EQ(cells.High(), high) << k.what;
    EXPECT_LE(MarkedInVain(cells, px, k.w, k.h, k.cell, all, k.what), wide * high / 4) << k.what;
    // Asked for two corners only, it marks nothing else.
    const std::vector<PixelSpan> corners{{0, 0, 1, 1}, {wide - 2, high - 1, wide, high}};
    cells.Find(px.data(), k.w, k.h, k.cell, corners);
    MarkedInVain(cells, px, k.w, k.h, k.cell, corners, std::string(k.what) + ", two corners");
  }
}

// A gentle slope of light spans an edge's step across a block but never between a pixel and its neighbours: no
// cell is marked, though a line drawn across it marks the cells it crosses, and only those.
TEST(EdgeCells, ASlopeOfLightHoldsNoEdgeWhereALineAcrossItDoes) {
  constexpr int kW = 64, kH = 40, kCell = 8;
  std::vector<uint32_t> px(size_t(kW) * size_t(kH));
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) px[size_t(y) * kW + size_t(x)] = Grey(60 + x * 2);  // 2/255 a pixel
  const std::vector<PixelSpan> all{{0, 0, kW / kCell, kH / kCell}};
  EdgeCells cells;
  cells.Find(px.data(), kW, kH, kCell, all);
  for (int cy = 0; cy < cells.High(); ++cy)
    for (int cx = 0; cx < cells.Wide(); ++cx) EXPECT_FALSE(cells.Edge(cx, cy)) << cx << "," << cy;
  for (int x = 0; x < kW; ++x) px[size_t(20) * kW + size_t(x)] = Grey(255);  // a white line along row 20
  cells.Find(px.data(), kW, kH, kCell, all);
  EXPECT_EQ(MarkedInVain(cells, px, kW, kH, kCell, all, "a line"), 0);
  for (int cy = 0; cy < cells.High(); ++cy)
    for (int cx = 0; cx < cells.Wide(); ++cx)
      EXPECT_EQ(cells.Edge(cx, cy), cy == 2) << cx << "," << cy;  // rows 19 to 21 see the line
}
