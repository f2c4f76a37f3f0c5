#include "engine/render/3d/EdgeCells.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The smoothing's test in steps of 1/255 of full light, as the pixels hold it: the least span an edge needs, the
// share of the brightest light it needs past that, and how much more readily a cell is marked than the program
// passes a pixel (a thousandth of full light, far more than the rounding of either side).
constexpr float kLeastSpan = 0.04f * 255.0f;
constexpr float kSpanOfBrightest = 0.125f;
constexpr float kReadier = 0.001f * 255.0f;

}  // namespace

EdgeCells::Row& EdgeCells::RowAt(const uint32_t* rgba, int w, int y) {
  Row& row = rows_[y % 3];
  if (row.y == y) return row;
  row.y = y;
  row.light.resize(size_t(w) + 2);
  row.least.resize(size_t(w));
  row.most.resize(size_t(w));
  const uint32_t* p = rgba + size_t(y) * size_t(w);
  float* light = row.light.data() + 1;
  for (int x = 0; x < w; ++x) {
    const uint32_t c = p[x];
    light[x] = 0.299f * float(c & 255u) + 0.587f * float((c >> 8) & 255u) + 0.114f * float((c >> 16) & 255u);
  }
  light[-1] = light[0];
  light[w] = light[w - 1];
  float* least = row.least.data();
  float* most = row.most.data();
  int x = 0;
#if defined(__SSE2__)
  for (; x + 4 <= w; x += 4) {
    const __m128 before = _mm_loadu_ps(light + x - 1), after = _mm_loadu_ps(light + x + 1);
    _mm_storeu_ps(least + x, _mm_min_ps(before, after));
    _mm_storeu_ps(most + x, _mm_max_ps(before, after));
  }
#endif
  for (; x < w; ++x) {
    least[x] = std::min(light[x - 1], light[x + 1]);
    most[x] = std::max(light[x - 1], light[x + 1]);
  }
  return row;
}

void EdgeCells::Find(const uint32_t* rgba, int w, int h, int cell, const std::vector<PixelSpan>& wanted) {
  wide_ = w > 0 && cell > 0 ? (w + cell - 1) / cell : 0;
  high_ = h > 0 && cell > 0 ? (h + cell - 1) / cell : 0;
  marks_.assign(size_t(wide_) * size_t(high_), 0);
  want_.assign(marks_.size(), 0);
  for (Row& r : rows_) r.y = -1;  // another picture
  if (marks_.empty()) return;
  for (const PixelSpan& r : wanted)
    for (int cy = std::max(0, r.y0); cy < std::min(high_, r.y1); ++cy)
      for (int cx = std::max(0, r.x0); cx < std::min(wide_, r.x1); ++cx)
        want_[size_t(cy) * size_t(wide_) + size_t(cx)] = 1;
  passes_.resize(size_t(w + 3) / 4);
  for (int cy = 0; cy < high_; ++cy) {
    const uint8_t* want = want_.data() + size_t(cy) * size_t(wide_);
    uint8_t* marks = marks_.data() + size_t(cy) * size_t(wide_);
    int first = 0, last = wide_ - 1;
    while (first <= last && !want[first]) ++first;
    while (last >= first && !want[last]) --last;
    if (first > last) continue;
    const int xa = first * cell, xb = std::min(w, (last + 1) * cell);
    for (int y = cy * cell; y < std::min(h, (cy + 1) * cell); ++y) {
      const Row& above = RowAt(rgba, w, std::max(0, y - 1));
      const Row& at = RowAt(rgba, w, y);
      const Row& below = RowAt(rgba, w, std::min(h - 1, y + 1));
      const float* light = at.light.data() + 1;
      const float *leastA = above.least.data(), *leastB = below.least.data();
      const float *mostA = above.most.data(), *mostB = below.most.data();
      // A bit a pixel, four pixels a byte.
      uint8_t* passes = passes_.data();
      auto pass = [&](int x) {
        const float lo = std::min(light[x], std::min(leastA[x], leastB[x]));
        const float hi = std::max(light[x], std::max(mostA[x], mostB[x]));
        return hi - lo >= std::max(kLeastSpan, hi * kSpanOfBrightest) - kReadier;
      };
      int x = xa & ~3;
#if defined(__SSE2__)
      const __m128 leastSpan = _mm_set1_ps(kLeastSpan), share = _mm_set1_ps(kSpanOfBrightest),
                   readier = _mm_set1_ps(kReadier);
      for (; x + 4 <= xb; x += 4) {
        const __m128 m = _mm_loadu_ps(light + x);
        const __m128 lo = _mm_min_ps(m, _mm_min_ps(_mm_loadu_ps(leastA + x), _mm_loadu_ps(leastB + x)));
        const __m128 hi = _mm_max_ps(m, _mm_max_ps(_mm_loadu_ps(mostA + x), _mm_loadu_ps(mostB + x)));
        const __m128 step = _mm_sub_ps(_mm_max_ps(leastSpan, _mm_mul_ps(hi, share)), readier);
        passes[x >> 2] = uint8_t(_mm_movemask_ps(_mm_cmpge_ps(_mm_sub_ps(hi, lo), step)));
      }
#endif
      for (; x < xb; x += 4) {
        uint8_t bits = 0;
        for (int i = 0; i < 4 && x + i < xb; ++i) bits |= uint8_t(pass(x + i) << i);
        passes[x >> 2] = bits;
      }
      for (int cx = first; cx <= last; ++cx) {
        if (!want[cx] || marks[cx]) continue;
        const int x0 = cx * cell, x1 = std::min(xb, x0 + cell);
        uint8_t any = 0;
        if (cell % 4 == 0) {
          for (int g = x0 >> 2; g < (x1 + 3) >> 2; ++g) any |= passes[g];
        } else {
          for (int i = x0; i < x1; ++i) any |= uint8_t((passes[i >> 2] >> (i & 3)) & 1);
        }
        marks[cx] = any != 0;
      }
    }
  }
}
