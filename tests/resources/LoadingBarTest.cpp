/*
 * Drives the loading screens by stepping frames and game time, then reads back what they show.
 * LoadingManager is tried first with a recording bar: SetLoadingView or SubLoad sets the current
 * range, later moves run inside it, and FinishLoading fills the bar and hides the screen. Its
 * background rotation is then checked against pictures and a catalog written by the test. The
 * later tests build LoadingPanel, LoadingRunAnimtion and LoadingMe from XML text, which needs
 * their element types registered first. Much of the state is static, such as the background index,
 * the tips and the figure number, so tests reset or set it before use.
 */
#include "ResourcesFixture.h"

#include <set>

#include "config/DbUtil.h"
#include "core/UserInstance.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "resources/LoadingManager.h"
#include "resources/LoadingPanel.h"

namespace {

// A bar without widgets. The manager reads back through BarValue what it last wrote, and `hidden`
// counts rather than flags, so a screen hidden twice can be told from one hidden once.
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

// An empty component that gives the manager something to run on apart from the screen itself.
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
  // Sets both the bar and its range, and puts the bar at the range's start at once. The range is
  // 0.15 wide, so the half move below gives 0.05 + 0.5 * 0.15 = 0.125.
  m.SetLoadingView(bar, &host, 0.05f, 0.2f);
  EXPECT_FLOAT_EQ(bar->value, 0.05f);
  m.XMove(0.5f);
  EXPECT_FLOAT_EQ(bar->value, 0.125f);
  m.XMove(3);  // at most the range's end
  EXPECT_FLOAT_EQ(bar->value, 0.2f);
  m.SubLoad(0.1f, 0.4f);  // a later range may start below: the bar goes back
  EXPECT_FLOAT_EQ(bar->value, 0.1f);
  // EasyMove aims at a point of the range, here its end 0.4, and takes one step immediately: a
  // thirtieth of the 0.3 gap, from 0.1 to 0.11.
  m.EasyMove(1);
  EXPECT_FLOAT_EQ(LoadingManager::to, 0.4f);
  EXPECT_FLOAT_EQ(bar->value, 0.1f + 0.3f / 30);

  // The creep: first move 15 fixed steps after the start, one fiftieth of the gap.
  m.StartLoading();
  // StartLoading has put the bar back at the range's start, undoing the eased step to 0.11.
  // RunUntil then stops at the first rise, so exactly one creep step is measured: 0.3 / 50 =
  // 0.006, giving 0.106.
  float before = bar->value;
  EXPECT_FLOAT_EQ(before, 0.1f);
  RunUntil([&] { return bar->value > before; }, 120);
  EXPECT_NEAR(bar->value, 0.1f + 0.3f / 50, 1e-5);

  // The bar is already full when Start returns. Hiding may need more frames, so it is waited for
  // separately.
  Start(m.FinishLoading(&host));
  EXPECT_FLOAT_EQ(bar->value, 1);
  ASSERT_TRUE(RunUntil([&] { return bar->hidden == 1; }, 120));
  EXPECT_FALSE(m.HasPanel());
  Frames(60);
  EXPECT_FLOAT_EQ(bar->value, 1) << "the creep stopped";
}

// A loading screen left before its finish ran out, and a new one opened: the old finish, which runs on a host that
// outlives both, neither hides the new screen nor stops its bar; a finish hides the screen it was begun for.
TEST_F(ResourcesTest, AFinishBegunForOneLoadingScreenLeavesTheNextOneAlone) {
  LoadingManager::Reset();
  LoadingManager& m = LoadingManager::instance();
  Ref<Node> node = Node::Create("host");
  Host& host = node->AddComponent<Host>();
  for (float late : {0.1f, 0.4f}) {  // the new screen opens during the finish's fill, or during its hiding
    SCOPED_TRACE(late);
    auto first = std::make_shared<Bar>(), second = std::make_shared<Bar>();
    m.SetLoadingView(first, &host, 0, 1);
    m.StartLoading();
    Start(m.FinishLoading(&host));
    // The condition is never true, so this only lets frames pass: 6 for 0.1 s and 24 for 0.4 s.
    RunUntil([] { return false; }, static_cast<int>(late * 60));
    m.SetLoadingView(second, &host, 0.1f, 1);
    m.StartLoading();
    m.EasyMove(0.9f);
    // Read after EasyMove has taken its own first step, so a higher value later must come from
    // movement after this point.
    const float moved = second->value;
    Frames(120);
    EXPECT_EQ(second->hidden, 0) << "the new screen stays";
    EXPECT_TRUE(m.HasPanel());
    EXPECT_GT(second->value, moved) << "its bar still creeps";
    // The old finish may or may not still hide its own screen once that is replaced; both are
    // accepted, but not a second hide.
    EXPECT_LE(first->hidden, 1);
    // The second screen's own finish must still work after the first one has run out, whichever
    // moment it was interrupted at.
    Start(m.FinishLoading(&host));
    ASSERT_TRUE(RunUntil([&] { return second->hidden == 1; }, 120));
    EXPECT_FALSE(m.HasPanel());
  }
}

TEST_F(ResourcesTest, TheLoadingBackgroundIsChosenOnceAndKept) {
  LoadingManager::Reset();
  int shown = 0;
  LoadingManager::SetLoadingBg([&](GameTool::Loaded) { shown++; });
  EXPECT_EQ(shown, 0) << "none chosen yet: the template's own picture stays";
  // The test does not decide which background is picked, so only the range 0 to totalPage - 1 can
  // be checked.
  LoadingManager::LoadCache({}, false);
  EXPECT_GE(LoadingManager::bgIndex, 0);
  EXPECT_LT(LoadingManager::bgIndex, LoadingManager::totalPage);
  ASSERT_TRUE(LoadingManager::cacheHandle);
  EXPECT_EQ(LoadingManager::cacheHandle->name, "loading");
  EXPECT_TRUE(RAM::books().remoteTex.empty()) << "recorded in no list of the cache";
}

// The backgrounds change at most once in 120 s of game time, 5 s after the hall asks, from none to 0 and on.
TEST_F(ResourcesTest, TheLoadingBackgroundMovesOnThroughTheEightAndLetsTheOldOneGo) {
  std::vector<ZipEntry> files;
  nlohmann::json assets = nlohmann::json::array();
  for (int i = 0; i < LoadingManager::totalPage; i++) {
    std::string name = "loading" + std::to_string(i);
    // Picture i is 2 by 2 pixels of 4 bytes, with all 16 bytes set to i, so one byte of a loaded
    // picture tells which background it is.
    files.push_back({name + ".png", *Images::EncodePng(DecodedImage{2, 2, std::vector<uint8_t>(16, uint8_t(i))})});
    assets.push_back({{"key", "bundle/BigBackground/" + name},
                      {"type", "Texture2D"},
                      {"bundle", "bg.bundle"},
                      {"path", name + ".png"}});
  }
  std::string bundle = *Zip::Write(files);
  // The bundle and the catalog with its hash must be on disk before Assets is initialized again
  // below, since that is when the new folder is taken up.
  WriteFile(builtin + "/bg.bundle", bundle);
  WriteFile(
      builtin + "/catalog.json",
      nlohmann::json{{"bundles", {{{"name", "bg.bundle"}, {"url", "bg.bundle"}, {"hash", Crypto::Sha256Hex(bundle)}}}},
                     {"assets", assets}}
          .dump());
  Assets::Reset();
  Assets::SetRuntimePath(builtin);
  // Initialize runs once, when the lambda is made; the captured handle is what gets polled each
  // frame.
  ASSERT_TRUE(RunUntil([h = Assets::Initialize()] { return h.IsDone(); }));
  LoadingManager::Reset();
  // Gives the number of the background, or -1 for a missing texture or one that is no decoded
  // picture. A byte is never negative, so -1 cannot be mistaken for background 0.
  auto shade = [](const GameTool::Loaded& t) {
    return t && t->As<DecodedImage>() ? t->As<DecodedImage>()->rgba[0] : -1;
  };

  LoadingManager::ReloadCache();
  Pass(10);
  EXPECT_EQ(LoadingManager::bgIndex, -1) << "no change in the first 120 s";
  // With the 10 s before, 125 s have gone by, which is past the 120 s limit, so the next
  // ReloadCache is accepted. Its change is still pending after 4 s; the rest is polled because the
  // picture also has to load.
  Pass(115);
  LoadingManager::ReloadCache();
  Pass(4);
  EXPECT_EQ(LoadingManager::bgIndex, -1) << "the change waits 5 s";
  ASSERT_TRUE(RunUntil([] { return LoadingManager::cachedLoadingBg != nullptr; }, 200));
  EXPECT_EQ(LoadingManager::bgIndex, 0);
  EXPECT_EQ(shade(LoadingManager::cachedLoadingBg), 0);
  std::vector<int> shown;
  LoadingManager::SetLoadingBg([&](GameTool::Loaded t) { shown.push_back(shade(t)); });
  EXPECT_EQ(shown, std::vector<int>{0}) << "the cached background is shown at once";

  // Asked right after a change, so this call is refused. The 10 s and 115 s that follow again add
  // up to 125 s, and the next call moves on from 0 to 1.
  LoadingManager::ReloadCache();
  Pass(10);
  EXPECT_EQ(LoadingManager::bgIndex, 0) << "at most one change in 120 s";
  // Keeps the old entry reachable after the manager has replaced it, so that its release flag can
  // still be read.
  RAM::Entry first = LoadingManager::cacheHandle;
  Pass(115);
  LoadingManager::ReloadCache();
  Pass(5.5f);
  ASSERT_TRUE(RunUntil([&] { return shade(LoadingManager::cachedLoadingBg) == 1; }, 200));
  EXPECT_EQ(LoadingManager::bgIndex, 1);
  EXPECT_TRUE(first->isReleased) << "the former background's handle is let go";
  EXPECT_NE(LoadingManager::cacheHandle, first);
}

namespace {

// The numbers here feed the checks below: the bar is 578 wide and the offset is -300, which place
// the glow, and the glow's y of -18 must not change. The label starts with a text that is no tip,
// so a label never written to would be noticed.
constexpr const char* kPanelXml =
    "<panel name=\"LoadingPanel\"><component type=\"LoadingPanel\" base-offset=\"-300\"/>"
    "<picture name=\"loadingBg\" size=\"96 54\"/><label name=\"tips\" text=\"模板\" size=\"300 30\"/>"
    "<progress name=\"bar\" size=\"578 24\" value=\"0\"/><panel name=\"glow\" pos=\"5 -18\"/></panel>";

// Builds panels from kPanelXml. The tips, the isLoading flag and the DbUtil store outlive a single
// panel, so they are cleared before each test, and the tips and store again after it.
class LoadingPanelTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    WidgetElements::Register();
    LoadingPanels::Register();
    LoadingPanel::strTips.clear();
    LoadingPanel::defaultPos = {1, 1, 1};
    UserInstance::instance().isLoading = false;
    DbUtil::ClearStore();
  }
  void TearDown() override {
    DbUtil::ClearStore();
    LoadingPanel::strTips.clear();
    ResourcesTest::TearDown();
  }
  // Builds a fresh panel and keeps its node in `node`, where Tip and the tests find it; the
  // returned reference is only good while that node lives. The check is an EXPECT because a fatal
  // ASSERT cannot be used in a function that returns a value.
  LoadingPanel& Make() {
    std::string error;
    node = Templates::InstantiateText(kPanelXml, "panel.xml", nullptr, &error);
    EXPECT_TRUE(node) << error;
    return *node->GetComponent<LoadingPanel>();
  }
  std::string Tip() { return node->FindDeep("tips")->GetComponent<Label>()->text(); }
  Ref<Node> node;
};

TEST_F(LoadingPanelTest, TheBarStartsAboveZeroClampsAndTakesTheGlowAlong) {
  LoadingPanel& panel = Make();
  Frames(1);
  EXPECT_FLOAT_EQ(panel.BarValue(), LoadingPanel::kStartValue) << "a bar at 0 shows a sliver at once";
  EXPECT_TRUE(UserInstance::instance().isLoading);
  Node* glow = node->FindDeep("glow");
  struct Case {
    float set, shown, glowX;
  };
  // The glow sits at value * 578 - 300, using the clamped value: 0.5 gives -11, 2 counts as 1 and
  // gives 278, and -1 counts as 0 and gives -300.
  for (const Case& c : std::vector<Case>{{0.5f, 0.5f, 0.5f * 578 - 300}, {2, 1, 578 - 300}, {-1, 0, -300}}) {
    panel.SetBarValue(c.set);
    EXPECT_FLOAT_EQ(panel.BarValue(), c.shown) << c.set;
    EXPECT_FLOAT_EQ(glow->localPosition().x, c.glowX) << c.set;
    EXPECT_FLOAT_EQ(glow->localPosition().y, -18) << "the glow keeps its height";
  }
  float indicated = 0.3f;
  // A panel with a ProgressIndicator takes its value from it as frames run, without a call to
  // SetBarValue: the bar goes from the last case's 0 to 0.3 in one frame.
  panel.ProgressIndicator = [&] { return indicated; };
  Frames(1);
  EXPECT_FLOAT_EQ(panel.BarValue(), 0.3f);
  // The flag follows the node's active state, not the panel's lifetime, so hiding a panel without
  // destroying it also ends the loading state.
  node->SetActive(false);
  EXPECT_FALSE(UserInstance::instance().isLoading);
  node->SetActive(true);
  EXPECT_TRUE(UserInstance::instance().isLoading);
}

TEST_F(LoadingPanelTest, TipsComeFromTheArchiveAndChangeEvery3SecondsUntilOneIsFixed) {
  // Mixes the line endings on purpose: CR LF, an empty line, a bare LF and a trailing CR. None of
  // them may leave an empty tip or a stray CR in the list.
  std::string text = "甲\r\n\r\n乙\n丙\r";
  DbUtil::xmlBytes.Set("tips.txt", std::vector<uint8_t>(text.begin(), text.end()));
  Make();
  Frames(2);
  EXPECT_EQ(LoadingPanel::strTips, (std::vector<std::string>{"甲", "乙", "丙"}));
  std::set<std::string> seen;
  // 40 readings 3 s apart leave the order of the tips open. Comparing whole sets also fails if the
  // template's text or an empty label ever shows.
  for (int i = 0; i < 40; i++) {
    seen.insert(Tip());
    Pass(3);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"甲", "乙", "丙"}));
  LoadingPanel& panel = *node->GetComponent<LoadingPanel>();
  panel.SetTipsText("固定");
  // 10 s would cover three changes if the tips still rotated after SetTipsText.
  Pass(10);
  EXPECT_EQ(Tip(), "固定");
  EXPECT_EQ(panel.TipsText(), "固定");
}

TEST_F(LoadingPanelTest, WithoutTipsTheLabelIsEmptyAndTheNextPanelReadsAgain) {
  Make();
  Frames(2);
  EXPECT_EQ(Tip(), "");
  // The first panel found no tips, and that empty result must not be remembered. The frame after
  // Destroy lets the old panel go before the archive gets its tips and a second panel reads them.
  Destroy(node);
  Frames(1);
  std::string text = "晚安";
  DbUtil::xmlBytes.Set("tips.txt", std::vector<uint8_t>(text.begin(), text.end()));
  Make();
  Frames(2);
  EXPECT_EQ(Tip(), "晚安");
}

}  // namespace

namespace {

// Covers the running figure and the scene loading screen, with atlases written into the built-in
// folder.
class LoadingFiguresTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    WidgetElements::Register();
    LoadingPanels::Register();
  }
  // An atlas of `frames` sprites for the running figure `figure`, in the built-in folder.
  void WriteFigure(int figure, int frames) {
    // Frame i is a 2 by 2 cell at x = 2 * i in a picture 16 wide, so at most 8 frames fit.
    nlohmann::json sprites = nlohmann::json::array();
    for (int i = 0; i < frames; i++)
      sprites.push_back({{"name", "Test" + std::to_string(figure) + "_" + std::to_string(i)},
                         {"x", i * 2},
                         {"y", 0},
                         {"w", 2},
                         {"h", 2}});
    std::string base = builtin + "/LoadingAnim/Loading" + std::to_string(figure);
    WriteFile(base + ".png", *Images::EncodePng(DecodedImage{16, 2, std::vector<uint8_t>(16 * 2 * 4, 255)}));
    WriteFile(base + ".json",
              nlohmann::json{{"texture", "Loading" + std::to_string(figure) + ".png"}, {"sprites", sprites}}.dump());
  }
};

TEST_F(LoadingFiguresTest, TheFigureIsChosenOnceAndItsFramesCycleOnAlternatingSprites) {
  WriteFigure(3, 3);
  // Set before the node is built, so the component finds a figure already chosen and keeps it;
  // only figure 3 has an atlas here.
  LoadingRunAnimtion::cid = 3;
  const char* xml =
      "<frame name=\"runner\"><component type=\"LoadingRunAnimtion\"/>"
      "<sprite name=\"sprite1\" size=\"10 10\"/><sprite name=\"sprite2\" size=\"10 10\"/></frame>";
  std::string error;
  Ref<Node> node = Templates::InstantiateText(xml, "runner.xml", nullptr, &error);
  ASSERT_TRUE(node) << error;
  auto* run = node->GetComponent<LoadingRunAnimtion>();
  ASSERT_EQ(run->frames().size(), 3u);
  Sprite* first = run->current();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->node().activeSelf());
  std::set<std::string> seen;
  for (int i = 0; i < 200; i++) {
    // The name is read before the frame is stepped, so the sprite shown first is counted as well.
    seen.insert(first->spriteName());
    Frames(1);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Test3_0", "Test3_1", "Test3_2"}));

  // The next showing uses the other sprite, with the same figure.
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_NE(run->current(), first);
  EXPECT_FALSE(first->node().activeSelf());
  EXPECT_EQ(LoadingRunAnimtion::cid, 3);
  // rfind with position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(run->current()->spriteName().rfind("Test3_", 0), 0u);
}

TEST_F(LoadingFiguresTest, AFigureWithoutAnAtlasShowsNothingAndDoesNotAdvance) {
  LoadingRunAnimtion::cid = 4;
  const char* xml =
      "<frame name=\"runner\"><component type=\"LoadingRunAnimtion\"/>"
      "<sprite name=\"sprite1\" size=\"10 10\"/><sprite name=\"sprite2\" size=\"10 10\"/></frame>";
  Ref<Node> node = Templates::InstantiateText(xml, "runner.xml");
  ASSERT_TRUE(node);
  auto* run = node->GetComponent<LoadingRunAnimtion>();
  EXPECT_TRUE(run->frames().empty());
  // Gives the animation time to advance; with no frames to pick from, the sprite's name must stay
  // empty.
  Frames(30);
  EXPECT_EQ(run->current()->spriteName(), "");
}

TEST_F(LoadingFiguresTest, ASceneLoadingScreenHoldsTheSceneBackUntilItsBarIsFull) {
  const char* xml =
      "<panel name=\"LoadingMe\"><component type=\"LoadingMe\" scene=\"Fight_2\"/>"
      "<progress name=\"slider\" size=\"100 10\" value=\"0\"/></panel>";
  Ref<Node> node = Templates::InstantiateText(xml, "me.xml");
  ASSERT_TRUE(node);
  auto* me = node->GetComponent<LoadingMe>();
  // The scene is small: it has loaded long before the bar, which climbs 0.01 a frame, is full.
  ASSERT_TRUE(RunUntil([&] { return me->shown() >= 0.5f; }, 400));
  EXPECT_TRUE(activated.empty()) << "loaded, but held back while the bar fills";
  // The screen goes with the scene it lets in, so its bar is read while it lasts.
  Ref<LoadingMe> held = me;
  float last = me->shown();
  ASSERT_TRUE(RunUntil(
      [&] {
        if (held) last = held->shown();
        return !activated.empty();
      },
      400));
  // Not compared with 1, because the last value read may be one step of 0.01 short of full.
  EXPECT_GE(last, 0.99f);
  EXPECT_EQ(activated, (std::vector<std::string>{"Fight_2"}));
}

}  // namespace
