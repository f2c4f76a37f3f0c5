// A screen's first showing of text: glyphs not made before, rasterised into the atlas plain and with the outline
// that titles and buttons draw behind them (about 100 new glyphs of each open a busy screen).
#include <benchmark/benchmark.h>

#include "engine/render/text/Font.h"

namespace {

// Each round takes code points no round took before, so every glyph is new.
void BM_NewGlyphs(benchmark::State& state) {
  Font& f = *Font::Default();
  const int size = static_cast<int>(state.range(0)), outline = static_cast<int>(state.range(1));
  char32_t cp = U'一';
  for (auto _ : state)
    for (int i = 0; i < 100; ++i, ++cp) {
      if (cp > U'龥') cp = U'一';
      benchmark::DoNotOptimize(f.Get(cp, size, outline));
    }
}
BENCHMARK(BM_NewGlyphs)->Args({24, 0})->Args({24, 2})->Args({40, 3})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
