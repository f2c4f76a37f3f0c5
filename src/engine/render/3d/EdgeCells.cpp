#include "engine/render/3d/EdgeCells.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MB_EDGE_CELLS_WIDE 1
#endif

namespace {

// The smoothing's test in steps of 1/255 of full light, as the pixels hold it: the least span an edge needs, the
// share of the brightest light it needs past that, and how much more readily a cell is marked than the program
// passes a pixel (a thousandth of full light, far more than the rounding of either side).
constexpr float kLeastSpan = 0.04f * 255.0f;
constexpr float kSpanOfBrightest = 0.125f;
constexpr float kReadier = 0.001f * 255.0f;

// The light of `n` pixels.
void LightOf(const uint32_t* p, int n, float* light) {
  for (int x = 0; x < n; ++x) {
    const uint32_t c = p[x];
    light[x] = 0.299f * float(c & 255u) + 0.587f * float((c >> 8) & 255u) + 0.114f * float((c >> 16) & 255u);
  }
}

// The least and most light of each pixel's two neighbours along a row (`light` reaches one past either end).
void NeighboursOf(const float* light, int n, float* least, float* most) {
  for (int x = 0; x < n; ++x) {
    least[x] = std::min(light[x - 1], light[x + 1]);
    most[x] = std::max(light[x - 1], light[x + 1]);
  }
}

bool Passes(float m, float leastA, float leastB, float mostA, float mostB) {
  const float lo = std::min(m, std::min(leastA, leastB)), hi = std::max(m, std::max(mostA, mostB));
  return hi - lo >= std::max(kLeastSpan, hi * kSpanOfBrightest) - kReadier;
}

// The test at the pixels from `xa` to `xb` of a row, a bit a pixel and four pixels a byte from the one holding `xa`,
// added to what `passes` holds; `light` is the row's, the rest its neighbours' from the rows above and below.
void PassesOf(const float* light, const float* leastA, const float* leastB, const float* mostA, const float* mostB,
              int xa, int xb, uint8_t* passes) {
  for (int x = xa & ~3; x < xb; x += 4) {
    uint8_t bits = 0;
    for (int i = 0; i < 4 && x + i < xb; ++i)
      bits |= uint8_t(Passes(light[x + i], leastA[x + i], leastB[x + i], mostA[x + i], mostB[x + i]) << i);
    passes[x >> 2] |= bits;
  }
}

#if defined(MB_EDGE_CELLS_WIDE)
// The same, eight pixels at a time where the processor has the wide registers for it.
__attribute__((target("avx2"))) void LightOfWide(const uint32_t* p, int n, float* light) {
  const __m256i byte = _mm256_set1_epi32(255);
  const __m256 r = _mm256_set1_ps(0.299f), g = _mm256_set1_ps(0.587f), b = _mm256_set1_ps(0.114f);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + x));
    const __m256 cr = _mm256_cvtepi32_ps(_mm256_and_si256(c, byte));
    const __m256 cg = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(c, 8), byte));
    const __m256 cb = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(c, 16), byte));
    _mm256_storeu_ps(light + x,
                     _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, cr), _mm256_mul_ps(g, cg)), _mm256_mul_ps(b, cb)));
  }
  LightOf(p + x, n - x, light + x);
}

__attribute__((target("avx2"))) void NeighboursOfWide(const float* light, int n, float* least, float* most) {
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256 before = _mm256_loadu_ps(light + x - 1), after = _mm256_loadu_ps(light + x + 1);
    _mm256_storeu_ps(least + x, _mm256_min_ps(before, after));
    _mm256_storeu_ps(most + x, _mm256_max_ps(before, after));
  }
  NeighboursOf(light + x, n - x, least + x, most + x);
}

__attribute__((target("avx2"))) void PassesOfWide(const float* light, const float* leastA, const float* leastB,
                                                  const float* mostA, const float* mostB, int xa, int xb,
                                                  uint8_t* passes) {
  const __m256 leastSpan = _mm256_set1_ps(kLeastSpan), share = _mm256_set1_ps(kSpanOfBrightest),
               readier = _mm256_set1_ps(kReadier);
  int x = xa & ~3;
  for (; x + 8 <= xb; x += 8) {
    const __m256 m = _mm256_loadu_ps(light + x);
    const __m256 lo = _mm256_min_ps(m, _mm256_min_ps(_mm256_loadu_ps(leastA + x), _mm256_loadu_ps(leastB + x)));
    const __m256 hi = _mm256_max_ps(m, _mm256_max_ps(_mm256_loadu_ps(mostA + x), _mm256_loadu_ps(mostB + x)));
    const __m256 step = _mm256_sub_ps(_mm256_max_ps(leastSpan, _mm256_mul_ps(hi, share)), readier);
    const int bits = _mm256_movemask_ps(_mm256_cmp_ps(_mm256_sub_ps(hi, lo), step, _CMP_GE_OQ));
    passes[x >> 2] |= uint8_t(bits & 15);
    passes[(x >> 2) + 1] |= uint8_t(bits >> 4);
  }
  if (x < xb) PassesOf(light, leastA, leastB, mostA, mostB, x, xb, passes);
}

const bool kWide = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#endif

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
#if defined(MB_EDGE_CELLS_WIDE)
  if (kWide)
    LightOfWide(p, w, light);
  else
#endif
    LightOf(p, w, light);
  light[-1] = light[0];
  light[w] = light[w - 1];
#if defined(MB_EDGE_CELLS_WIDE)
  if (kWide)
    NeighboursOfWide(light, w, row.least.data(), row.most.data());
  else
#endif
    NeighboursOf(light, w, row.least.data(), row.most.data());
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
    // The pixels of the cells' rows that pass, a bit a pixel and four pixels a byte.
    uint8_t* passes = passes_.data();
    std::fill(passes + (xa >> 2), passes + ((xb + 3) >> 2), uint8_t(0));
    for (int y = cy * cell; y < std::min(h, (cy + 1) * cell); ++y) {
      const Row& above = RowAt(rgba, w, std::max(0, y - 1));
      const Row& at = RowAt(rgba, w, y);
      const Row& below = RowAt(rgba, w, std::min(h - 1, y + 1));
      const float* light = at.light.data() + 1;
      const float *leastA = above.least.data(), *leastB = below.least.data();
      const float *mostA = above.most.data(), *mostB = below.most.data();
#if defined(MB_EDGE_CELLS_WIDE)
      if (kWide)
        PassesOfWide(light, leastA, leastB, mostA, mostB, xa, xb, passes);
      else
#endif
        PassesOf(light, leastA, leastB, mostA, mostB, xa, xb, passes);
    }
    for (int cx = first; cx <= last; ++cx) {
      if (!want[cx]) continue;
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
