#include "ResourcesFixture.h"

#include "resources/LoadingManager.h"

namespace {

struct Bar : LoadingBar {
  float value = 0;
  int hidden = 0;
  std::vector<float> seen;
  float BarValue() const override { return value; }
  void SetBarValue(float v) override {
    value = v;
    seen.push_back(v);
  }
  void HideLoading() override { hidden++; }
};

class Host : public Component {};

}  // namespace

TEST_F(ResourcesTest, TheBarMovesInsideSubRangesAndMayGoBack) {
  LoadingManager::Reset();
  LoadingManager& m = LoadingManager::instance();
  m.SubLoad(0.2f, 0.6f);  // no panel: nothing moves, the range stays
  EXPECT_EQ(m.subStart, 0);
  auto bar = std::make_shared<Bar>();
  Ref<Node> node = Node::Create("loading");
  Host& host = node->AddComponent<Host>();
  m.SetLoadingView(bar, &host, 0.05f, 0.2f);
  EXPECT_FLOAT_EQ(bar->value, 0.05f);
  m.XMove(0.5f);
  EXPECT_FLOAT_EQ(bar->value, 0.125f);
  m.XMove(3);  // at most the range's end
  EXPECT_FLOAT_EQ(bar->value, 0.2f);
  m.SubLoad(0.1f, 0.4f);  // a later range may start below: the bar goes back
  EXPECT_FLOAT_EQ(bar->value, 0.1f);
  m.EasyMove(1);
  EXPECT_FLOAT_EQ(LoadingManager::to, 0.4f);
  EXPECT_FLOAT_EQ(bar->value, 0.1f + 0.3f / 30);

  // The creep: first move 15 fixed steps after the start, one fiftieth of the gap.
  m.StartLoading();
  float before = bar->value;
  EXPECT_FLOAT_EQ(before, 0.1f);
  RunUntil([&] { return bar->value > before; }, 120);
  EXPECT_NEAR(bar->value, 0.1f + 0.3f / 50, 1e-5);

  Start(m.FinishLoading(&host));
  EXPECT_FLOAT_EQ(bar->value, 1);
  ASSERT_TRUE(RunUntil([&] { return bar->hidden == 1; }, 120));
  EXPECT_FALSE(m.HasPanel());
  Frames(60);
  EXPECT_FLOAT_EQ(bar->value, 1) << "the creep stopped";
}

TEST_F(ResourcesTest, TheLoadingBackgroundIsChosenOnceAndKept) {
  LoadingManager::Reset();
  int shown = 0;
  LoadingManager::SetLoadingBg([&](GameTool::Loaded) { shown++; });
  EXPECT_EQ(shown, 0) << "none chosen yet: the template's own picture stays";
  LoadingManager::LoadCache({}, false);
  EXPECT_GE(LoadingManager::bgIndex, 0);
  EXPECT_LT(LoadingManager::bgIndex, LoadingManager::totalPage);
  ASSERT_TRUE(LoadingManager::cacheHandle);
  EXPECT_EQ(LoadingManager::cacheHandle->name, "loading");
  EXPECT_TRUE(RAM::books().remoteTex.empty()) << "recorded in no list of the cache";
}
