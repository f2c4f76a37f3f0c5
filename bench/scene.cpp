// Frame cost of the scene runtime: idle nodes and waiting routines should cost next to nothing.
#include <benchmark/benchmark.h>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace {

class Idle : public Component {};

Routine Waits() {
  for (;;) co_await Seconds(1000);
}

void BM_IdleFrame(benchmark::State& state) {
  World::Reset();
  auto root = Node::Create("root");
  for (int i = 0; i < 10000; ++i) {
    auto n = Node::Create("n", root.get());
    if (i % 10 == 0) n->AddComponent<Idle>();
  }
  auto host = Node::Create("host");
  auto& h = host->AddComponent<Idle>();
  for (int i = 0; i < 1000; ++i) h.StartRoutine(Waits());
  World::Get().Tick(1.0 / 60);
  for (auto _ : state) World::Get().Tick(1.0 / 60);
  World::Reset();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
