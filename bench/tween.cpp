// Frame cost of running tweens: a busy screen or battle has some hundreds moving at once.
#include <benchmark/benchmark.h>

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/scene/TweenComponent.h"
#include "engine/scene/World.h"

namespace {

void BM_FreeTweens(benchmark::State& state) {
  World::Reset();
  auto root = Node::Create("root");
  for (int i = 0; i < state.range(0); ++i) {
    auto n = Node::Create("n", root.get());
    // Endless loops keep the load constant: a single one-second run would be over after about 60
    // ticks, and the rest of the measurement would time resting nodes.
    Tweens::LocalMoveTo(*n, {1, 2, 3}, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  }
  // One tick before timing keeps first-frame work out of the result.
  World::Get().Tick(1.0 / 60);
  for (auto _ : state) World::Get().Tick(1.0 / 60);
  World::Reset();
}
BENCHMARK(BM_FreeTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TweenComponents(benchmark::State& state) {
  World::Reset();
  auto root = Node::Create("root");
  for (int i = 0; i < state.range(0); ++i) {
    auto n = Node::Create("n", root.get());
    auto& bob = n->AddComponent<TweenPosition>();
    bob.to = {0, 0.2f, 0};
    // PingPong keeps the components moving back and forth, so this case stays comparable with the
    // endless yoyo above.
    bob.style = TweenStyle::PingPong;
  }
  World::Get().Tick(1.0 / 60);
  for (auto _ : state) World::Get().Tick(1.0 / 60);
  World::Reset();
}
BENCHMARK(BM_TweenComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
