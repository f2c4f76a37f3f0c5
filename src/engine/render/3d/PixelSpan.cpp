#include "engine/render/3d/PixelSpan.h"

namespace {
// Sweeps over the whole list: a rectangle that grew in one may join a neighbour it passed in the one before. A
// few are enough for the covers of a scene's parts, which mostly join with their own neighbours in the first.
constexpr int kSweeps = 4;
}  // namespace

void Merge(std::vector<PixelSpan>& rects) {
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    bool joined = false;
    size_t n = rects.size();
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n;) {
        const PixelSpan both = Around(rects[i], rects[j]);
        if (Area(both) > Area(rects[i]) + Area(rects[j])) {
          ++j;
          continue;
        }
        rects[i] = both;
        rects[j] = rects[--n];  // the order does not matter: the last one takes the place
        joined = true;
        // The grown rectangle may now join one that it passed: look at those again. Each join removes one, so
        // the rescans of a sweep add up to the count times the joins.
        j = i + 1;
      }
    rects.resize(n);
    if (!joined) return;
  }
}
