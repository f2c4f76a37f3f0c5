#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/render/3d/PixelSpan.h"

namespace {

// Every pixel of a small frame that `rects` cover, as a bit a pixel.
std::vector<bool> Covered(const std::vector<PixelSpan>& rects, int w, int h) {
  std::vector<bool> on(size_t(w * h));
  for (const PixelSpan& r : rects)
    for (int y = std::max(0, r.y0); y < std::min(h, r.y1); ++y)
      for (int x = std::max(0, r.x0); x < std::min(w, r.x1); ++x) on[size_t(y * w + x)] = true;
  return on;
}

}  // namespace

// Joining keeps every pixel that was covered, joins what overlaps or touches without growing the area, and leaves
// apart what lies apart.
TEST(PixelSpans, JoiningKeepsEveryCoveredPixelAndJoinsOnlyWhereItCostsNothing) {
  struct Case {
    const char* what;
    std::vector<PixelSpan> rects;
    size_t left;
  } cases[] = {
      {"none", {}, 0},
      {"one", {{2, 2, 9, 9}}, 1},
      {"one inside another", {{0, 0, 20, 20}, {5, 5, 8, 8}}, 1},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 1},
      {"far apart", {{0, 0, 4, 4}, {30, 30, 34, 34}}, 2},
      {"a diagonal pair", {{0, 0, 10, 10}, {10, 10, 20, 20}}, 2},
      // The last one bridges the first two, which then join: a later rectangle reaches back to earlier ones.
      {"bridged", {{0, 0, 10, 10}, {20, 0, 30, 10}, {8, 0, 22, 10}}, 1},
      {"a row of tiles in any order", {{30, 0, 40, 5}, {0, 0, 10, 5}, {20, 0, 30, 5}, {10, 0, 20, 5}}, 1},
  };
  for (const Case& k : cases) {
    std::vector<PixelSpan> rects = k.rects;
    Merge(rects);
    EXPECT_EQ(rects.size(), k.left) << k.what;
    const std::vector<bool> before = Covered(k.rects, 48, 48), after = Covered(rects, 48, 48);
    for (size_t i = 0; i < before.size(); ++i)
      ASSERT_TRUE(!before[i] || after[i]) << k.what << ": pixel " << i % 48 << "," << i / 48 << " lost";
    int64_t area = 0, was = 0;
    for (const PixelSpan& r : rects) area += Area(r);
    for (const PixelSpan& r : k.rects) was += Area(r);
    EXPECT_LE(area, was) << k.what;
  }
}

// The covers of a crowded scene: a few thousand small parts, most of them in clusters that join, and a spread of
// lone ones. Joining them takes a fraction of the time that rescanning the list after every join took (seconds
// here, unoptimised), so the bound is loose.
TEST(PixelSpans, ThousandsOfCoversJoinQuickly) {
  std::vector<PixelSpan> rects;
  uint32_t seed = 7;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % uint32_t(n));
  };
  for (int cluster = 0; cluster < 60; ++cluster) {
    const int cx = next(1200), cy = next(660);
    for (int k = 0; k < 40; ++k) {
      const int x = cx + next(40), y = cy + next(40);
      rects.push_back({x, y, x + 20 + next(20), y + 20 + next(20)});
    }
  }
  for (int k = 0; k < 1000; ++k) {
    const int x = next(1270), y = next(710);
    rects.push_back({x, y, x + 2, y + 2});
  }
  const std::vector<PixelSpan> original = rects;
  const auto start = std::chrono::steady_clock::now();
  Merge(rects);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(rects.size(), original.size() / 2);
  EXPECT_LT(ms, 1500) << "joining " << original.size() << " covers";
  const std::vector<bool> before = Covered(original, 1280, 720), after = Covered(rects, 1280, 720);
  for (size_t i = 0; i < before.size(); ++i) ASSERT_TRUE(!before[i] || after[i]) << "pixel " << i << " lost";
}
