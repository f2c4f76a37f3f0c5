// The widget toolkit on a typical list screen: 50 rows of about 15 widgets each (background, icon frame and
// picture, name, level and description labels, three stars, a progress bar with its text, a button with its
// caption, a red point) in a scroll view. Measures instantiating, laying out and making the first draw list;
// an unchanged frame; and reports the draw calls.
#include <benchmark/benchmark.h>

#include "../tests/engine/render/PaintedTheme.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"

namespace {

const char* kScreen =
    R"(<scroll name="list" sprite="well" size="900 500"><column name="rows" spacing="4" centred="false"/></scroll>)";

const char* kRow = R"(<sprite name="row" sprite="cell" type="sliced" size="880 96">
  <sprite name="frame" sprite="cell_sel" size="80 80" anchor="left" margin="8 0"><sprite name="icon" sprite="disc" size="56 56" color="#B38BFF"/></sprite>
  <label name="name" text="星辉水晶" font-size="22" overflow="fit" anchor="top-left" margin="100 10"/>
  <label name="level" text="[956A44]Lv.42[-]" font-size="18" overflow="fit" anchor="top-left" margin="220 14"/>
  <label name="desc" text="收集了一整夜星光的水晶，角色升阶时需要用到。" size="360 24" font-size="17" anchor="bottom-left" margin="100 12"/>
  <sprite name="star1" sprite="thumb" size="20 20" anchor="top-left" margin="300 12"/>
  <sprite name="star2" sprite="thumb" size="20 20" anchor="top-left" margin="324 12"/>
  <sprite name="star3" sprite="thumb" size="20 20" anchor="top-left" margin="348 12"/>
  <progress name="bar" size="180 22" value="0.7" text="43 / 60" font-size="15" anchor="right" margin="170 0"/>
  <button name="go" sprite="btn_gold" size="120 52" text="前往" anchor="right" margin="16 0"/>
  <sprite name="dot" sprite="dot" size="18 18" anchor="top-right" margin="8 8"/>
</sprite>)";

struct Screen {
  UiRoot* root = nullptr;
  Node* rows = nullptr;

  Screen() {
    World::Reset();
    UiAtlases::Clear();
    static Ptr<Atlas> theme = [] {
      auto t = PaintedTheme::Make();
      t->unitScale = 0.5f;
      return t;
    }();
    UiAtlases::Add(theme);
    WidgetElements::Register();
    Templates::SetSource([](std::string_view path) -> std::optional<std::string> {
      if (path == "bench/row") return std::string(kRow);
      return std::nullopt;
    });
    Ref<Node> n = Node::Create("UI");
    root = &n->AddComponent<UiRoot>();
    root->SetScreenSize(1920, 1080);
    Ref<Node> screen = Templates::InstantiateText(kScreen, "bench.xml", n.get());
    rows = screen->FindDeep("rows");
  }
  // As screens load their cells: by path, the parsed template kept after the first use.
  void Fill() {
    for (int i = 0; i < 50; ++i) Templates::Instantiate("bench/row", rows);
  }
  // As lists make their cells: one row from the template, the others copied from it.
  void FillByCloning() {
    Ref<Node> first = Templates::Instantiate("bench/row", rows);
    for (int i = 1; i < 50; ++i) Node::Instantiate(*first, rows);
  }
  int Widgets() const { return static_cast<int>(rows->GetComponentsInChildren<Widget>(true).size()); }
};

void BM_InstantiateLayOutAndFirstDrawList(benchmark::State& state) {
  int calls = 0, widgets = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Screen>();
    s->root->Prepare();
    state.ResumeTiming();
    s->Fill();
    s->root->Prepare();
    state.PauseTiming();
    calls = s->root->drawCalls();
    widgets = s->Widgets();
    s.reset();
    World::Reset();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = calls;
  state.counters["widgets"] = widgets;
}
BENCHMARK(BM_InstantiateLayOutAndFirstDrawList)->Unit(benchmark::kMillisecond);

void BM_CloneLayOutAndFirstDrawList(benchmark::State& state) {
  int calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Screen>();
    s->root->Prepare();
    state.ResumeTiming();
    s->FillByCloning();
    s->root->Prepare();
    state.PauseTiming();
    calls = s->root->drawCalls();
    s.reset();
    World::Reset();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_CloneLayOutAndFirstDrawList)->Unit(benchmark::kMillisecond);

// The toolkit's own share: anchors, layouts, label layout and the first draw list of rows already made.
void BM_LayOutAndFirstDrawList(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Screen>();
    s->Fill();
    state.ResumeTiming();
    s->root->Prepare();
    state.PauseTiming();
    s.reset();
    World::Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LayOutAndFirstDrawList)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
  Screen s;
  s.Fill();
  World::Get().Tick(1.0 / 60);
  World::Get().Tick(1.0 / 60);
  uint64_t before = s.root->rebuilds();
  for (auto _ : state) World::Get().Tick(1.0 / 60);
  state.counters["rebuilds"] = static_cast<double>(s.root->rebuilds() - before);
  state.counters["draw_calls"] = s.root->drawCalls();
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// One property change (a count label) in the same list: the frame relays and rebuilds the draw list.
void BM_OneChangeFrame(benchmark::State& state) {
  Screen s;
  s.Fill();
  World::Get().Tick(1.0 / 60);
  Node& first = s.rows->GetChild(0);
  auto* level = first.Find("level")->GetComponent<Label>();
  int n = 0;
  for (auto _ : state) {
    level->SetText(n++ % 2 ? "[956A44]Lv.42[-]" : "[956A44]Lv.43[-]");
    World::Get().Tick(1.0 / 60);
  }
}
BENCHMARK(BM_OneChangeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
