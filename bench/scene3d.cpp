// The 3D test scene (twelve animated dolls, particles, a doll inside a UI window) at 1280 x 720 on whatever GL
// the machine has (Mesa's software rasteriser without a GPU).
//   Scene3D/OwnCpu      the engine's own work a frame: the world's frame (animators, particles) and what every
//                       camera would draw, without GL calls; CPU time of this thread
//   Scene3D/Frame       a whole frame drawn and finished (glFinish), wall time
//   Scene3D/ThreeLayers three full-screen textured quads through the UI draw list, the yardstick of the target
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include "engine/render/3d/Renderer3D.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/World.h"
#include "figure/TestScene.h"

namespace {

constexpr int kW = 1280, kH = 720;

struct Setup {
  std::unique_ptr<GlContext> gl;
  RenderTarget target;
  TestScene scene;
  bool ok = false;

  Setup() {
    std::string error;
    gl = GlContext::Headless(&error);
    if (!gl || !target.Resize(kW, kH)) return;
    World::Reset();
    scene.Build(kW, kH);
    for (int i = 0; i < 30; ++i) World::Get().Tick(1.0 / 60);
    ok = true;
  }
};

Setup& S() {
  static Setup s;
  return s;
}

void OwnCpu(benchmark::State& state) {
  Setup& s = S();
  if (!s.ok) return state.SkipWithError("no GL context");
  for (auto _ : state) {
    World::Get().Tick(1.0 / 60);
    s.scene.FillUi(kW, kH);
    benchmark::DoNotOptimize(Renderer3D::Get().Collect(*s.scene.main).opaque.size());
    benchmark::DoNotOptimize(Renderer3D::Get().Collect(*s.scene.window).opaque.size());
  }
}

void Frame(benchmark::State& state) {
  Setup& s = S();
  if (!s.ok) return state.SkipWithError("no GL context");
  s.target.Bind();
  for (auto _ : state) {
    World::Get().Tick(1.0 / 60);
    s.scene.Draw(kW, kH);
    glFinish();
  }
  state.counters["drawCalls"] = Renderer3D::Get().lastFrame().drawCalls;
  state.counters["triangles"] = Renderer3D::Get().lastFrame().triangles;
}

void ThreeLayers(benchmark::State& state) {
  Setup& s = S();
  if (!s.ok) return state.SkipWithError("no GL context");
  Image img(512, 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) img.SetPixel(x, y, ((x ^ y) & 16) ? 0xF8E6C4FFu : 0xD9A441C0u);
  Texture tex(std::move(img), "checks");
  DrawList list;
  uint32_t white = PackColor(Color::White());
  DrawVertex q[4] = {
      {0, 0, 0, 1, white, 0}, {kW, 0, 1, 1, white, 0}, {kW, kH, 1, 0, white, 0}, {0, kH, 0, 0, white, 0}};
  s.target.Bind();
  for (auto _ : state) {
    list.Clear();
    for (int i = 0; i < 3; ++i) list.AddQuad(&tex, q);
    glClear(GL_COLOR_BUFFER_BIT);
    list.Render(kW, kH);
    glFinish();
  }
}

}  // namespace

BENCHMARK(OwnCpu)->Name("Scene3D/OwnCpu")->Unit(benchmark::kMillisecond);
BENCHMARK(Frame)->Name("Scene3D/Frame")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ThreeLayers)->Name("Scene3D/ThreeLayers")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
