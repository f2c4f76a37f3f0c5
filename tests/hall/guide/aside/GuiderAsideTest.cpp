// The story before the guide's first battle on the virtual clock: when its lines appear, how a tap hurries them
// on, and when the battle is let go. The battle itself is not loaded here: the view's preparation only counts.
#include "../../../ui/UiFrameFixture.h"
#include "hall/guide/aside/GuiderAside.h"

namespace {

class QuietAsideView : public GuiderAsideView {
 public:
  static inline int prepared = 0;
  void StartLoadGuideBattleBackend() override { ++prepared; }
};

// Four lines: at 1, 3, 5 and 7 s after the screen opens when nobody taps.
constexpr const char* kAside =
    "<panel name=\"Aside\" view=\"GuiderAsideView\" lines=\"l0 l1 l2 l3\" times=\"1 2 2 2\">"
    "<sprite name=\"bg\" sprite=\"well\" size=\"960 540\" hit=\"block\"/>"
    "<label name=\"l0\" text=\"很久很久以前的一个早晨\" size=\"600 30\" pos=\"0 90\" typewriter=\"4\" "
    "active=\"false\"/>"
    "<label name=\"l1\" text=\"钟声响遍了整座小镇\" size=\"600 30\" pos=\"0 30\" typewriter=\"4\" active=\"false\"/>"
    "<label name=\"l2\" text=\"有一天铃铛不再歌唱\" size=\"600 30\" pos=\"0 -30\" typewriter=\"4\" active=\"false\"/>"
    "<label name=\"l3\" text=\"出发吧\" size=\"600 30\" pos=\"0 -90\" typewriter=\"4\" active=\"false\"/>"
    "</panel>";

struct GuiderAsideTest : UiFrameTest {
  GuiderAsideView* view = nullptr;
  double now = 0;

  void SetUp() override {
    UiFrameTest::SetUp();
    Templates::RegisterComponent<QuietAsideView>("GuiderAsideView");
    QuietAsideView::prepared = 0;
    std::string error;
    Ref<Node> n = Templates::InstantiateText(kAside, "aside.xml", UIManager::getGameObject().get(), &error);
    ASSERT_TRUE(n) << error;
    view = n->GetComponent<GuiderAsideView>();
    ASSERT_TRUE(view);
    view->InitView();
  }
  void TearDown() override {
    Templates::RegisterComponent<GuiderAsideView>("GuiderAsideView");
    UiFrameTest::TearDown();
  }

  // Runs the clock to `t` seconds after the screen opened.
  void Until(double t) {
    for (; now < t - 1e-9; now += 0.05) World::Get().Tick(0.05);
  }
  bool Shown(int i) const { return view->tweList.at(static_cast<size_t>(i))->node().activeSelf(); }
  bool Typed(int i) const { return view->tweList.at(static_cast<size_t>(i))->finished(); }
  int ShownCount() const {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += Shown(i);
    return n;
  }
  bool Released() const { return view->bblc->PrevFinishedStartLoad; }
  void TapBg() {
    Tap(*view->node().Find("bg"));
    now += 1.0 / 60;
  }
};

TEST_F(GuiderAsideTest, WithoutTapsTheLinesKeepTheirGapsAndTheBattleIsLetGoAfterTwentySeconds) {
  EXPECT_EQ(QuietAsideView::prepared, 1) << "the battle is prepared as the story opens";
  // (time, lines shown by then)
  const std::pair<double, int> table[] = {{0.9, 0}, {1.1, 1}, {2.9, 1}, {3.1, 2}, {5.1, 3}, {6.9, 3}, {7.1, 4}};
  for (auto [t, lines] : table) {
    Until(t);
    EXPECT_EQ(ShownCount(), lines) << "at " << t << " s";
  }
  EXPECT_EQ(view->index, 3);
  Until(19.9);
  EXPECT_FALSE(Released());
  Until(20.1);
  EXPECT_TRUE(Released());
}

TEST_F(GuiderAsideTest, ATapCompletesTheLineBeingTypedAndBringsTheNextOneSoonAfter) {
  Until(3.1);  // the second line has just begun typing
  ASSERT_TRUE(Shown(1));
  ASSERT_FALSE(Typed(1));
  TapBg();
  Until(now + 0.05);
  EXPECT_TRUE(Typed(1)) << "the tapped line shows whole at once";
  EXPECT_FALSE(Shown(2));
  const double tapped = now;
  Until(tapped + 0.25);
  EXPECT_TRUE(Shown(2)) << "the next line follows 0.2 s after the tap";
  EXPECT_FALSE(Shown(3));
  Until(tapped + 0.2 + 1.9);
  EXPECT_FALSE(Shown(3)) << "the later line keeps its own gap";
  Until(tapped + 0.2 + 2.1);
  EXPECT_TRUE(Shown(3));
  EXPECT_FALSE(Released()) << "taps never take the 20 s end away";
  Until(20.1);
  EXPECT_TRUE(Released());
}

TEST_F(GuiderAsideTest, TapsPastTheLastLineStartTheBattleOnTheSecondOne) {
  Until(7.1);
  ASSERT_EQ(view->index, 3);
  TapBg();
  EXPECT_EQ(view->index, 4) << "the tap after the last line moves past the end";
  Until(now + 0.05);
  EXPECT_TRUE(Typed(3));
  EXPECT_FALSE(Released());
  TapBg();
  Until(now + 0.05);
  EXPECT_TRUE(Released()) << "the tap after that starts the battle at once";
}

TEST_F(GuiderAsideTest, ATapBeforeTheFirstLineShowsItWholeAndTheRestFollow) {
  Until(0.5);
  TapBg();
  Until(now + 0.05);
  EXPECT_TRUE(Shown(0)) << "the first line is not lost";
  EXPECT_TRUE(Typed(0));
  EXPECT_FALSE(Shown(1));
  Until(now + 0.25);
  EXPECT_TRUE(Shown(1));
  EXPECT_EQ(ShownCount(), 2);
}

// Each tap waits the short gap afresh: taps quicker than it complete the current line and hold the next one back.
TEST_F(GuiderAsideTest, TapsQuickerThanTheShortGapHoldTheNextLineBack) {
  Until(1.1);
  for (int i = 0; i < 6; ++i) {
    TapBg();
    Until(now + 0.1);
  }
  // Six taps 0.1 s apart: each tap restarts the 0.2 s wait, so the second line is still to come.
  EXPECT_EQ(ShownCount(), 1);
  EXPECT_TRUE(Typed(0));
  Until(now + 0.15);
  EXPECT_EQ(ShownCount(), 2);
}

}  // namespace
