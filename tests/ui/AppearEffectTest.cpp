// The appear and disappear effects of screens and pop-ups: their lengths, what a turn-out leaves behind, the
// platform gate, and the action run two frame updates later.
#include "UiFrameFixture.h"
#include "engine/widgets/Widget.h"
#include "ui/AppearEffect.h"

namespace {

struct Effects : UiFrameTest {
  Ref<Node> Pop(const std::string& name = "pop") {
    Ref<Node> n = Node::Create(name, &UIManager::instance()->node());
    n->AddComponent<Frame>();
    return n;
  }
};

float Alpha(Node& n) { return n.GetOrAddComponent<Panel>().alpha(); }

}  // namespace

// A dialog's shrink opens in its in-duration and also closes in it (the out-duration is the fade's alone); the
// backdrop child keeps its size on screen while the window grows, and grows as the window shrinks.
TEST_F(Effects, TheShrinkClosesInItsInDurationWithTheMaskGrowingAgainstIt) {
  Ref<Node> pop = Pop();
  Ref<Node> mask = Node::Create("Mask", pop.get());
  AppearEffect dialog{AppearType::SHRINK, 0.25f, 1.1f, true};
  Tween slot;
  dialog.EasyTurnIn(*pop, slot);
  EXPECT_NEAR(pop->localScale().x, 0.2f, 1e-4);
  for (int i = 0; i < 18; ++i) {
    if (pop->localScale().x < 1) EXPECT_NEAR(pop->localScale().x * mask->localScale().x, 1, 1e-3) << "frame " << i;
    Frames(1);
  }
  EXPECT_NEAR(pop->localScale().x, 1, 1e-4);
  EXPECT_NEAR(mask->localScale().x, 1, 1e-4);
  dialog.EasyTurnOut(*pop, slot);
  Wait(0.2);
  ASSERT_TRUE(pop);
  EXPECT_LT(pop->localScale().x, 0.5f);
  EXPECT_GT(mask->localScale().x, 2);
  Wait(0.1);
  EXPECT_FALSE(pop) << "destroyed once the 0.25 s shrink ended, not after 1.1 s";
}

// A close that cuts the opening short leaves from the full look, as the opening would have ended.
TEST_F(Effects, ATurnOutCuttingTheTurnInShortStartsFromTheFullLook) {
  for (AppearType type : {AppearType::FADE, AppearType::SHRINK}) {
    SCOPED_TRACE(int(type));
    Ref<Node> pop = Pop();
    AppearEffect e{type};
    Tween slot;
    e.EasyTurnIn(*pop, slot);
    Wait(0.1);
    e.EasyTurnOut(*pop, slot);
    if (type == AppearType::FADE) {
      EXPECT_NEAR(Alpha(*pop), 1, 0.05f);
      Wait(0.55);
      EXPECT_NEAR(Alpha(*pop), 0.1f, 1e-3);
    } else {
      EXPECT_NEAR(pop->localScale().x, 1, 0.05f);
    }
    Wait(0.6);
    ASSERT_TRUE(pop);
    EXPECT_FALSE(pop->activeSelf()) << "without auto-destroy the pop-up is kept, hidden, for its next opening";
  }
}

// An effect without a tween shows, hides or destroys at once; a class without its own effect fades by force, and
// screens play nothing where the build switches screen effects off.
TEST_F(Effects, NoTweenActsAtOnceAndTheDefaultsFollowThePlatform) {
  Ref<Node> pop = Pop();
  AppearEffect none{AppearType::NONE, 0, 0, true};
  Tween slot;
  EXPECT_FALSE(none.EasyTurnIn(*pop, slot).IsActive());
  EXPECT_TRUE(pop->activeSelf());
  none.EasyTurnOut(*pop, slot);
  Frames(1);
  EXPECT_FALSE(pop);

  std::shared_ptr<TestScreenView> plain = MakeComponent<TestScreenView>();
  AppearEffect forced = AppearEffect::FindForce(plain.get());
  EXPECT_EQ(forced.type, AppearType::FADE);
  EXPECT_FLOAT_EQ(forced.checkDefault(true, AppearEffect::kFadeIn), 0.7f);
  EXPECT_FLOAT_EQ(forced.checkDefault(false, AppearEffect::kFadeOut), 0.5f);
  plain->effect = AppearEffect{AppearType::SHRINK, 0.2f, 0.2f, true, true};
  bool& screenEffects = AppearEffect::ScreenEffectsOn();
  const bool was = screenEffects;
  screenEffects = false;
  EXPECT_EQ(AppearEffect::Find(plain.get()).type, AppearType::NONE);
  EXPECT_EQ(AppearEffect::FindForce(plain.get()).type, AppearType::SHRINK);
  screenEffects = true;
  EXPECT_EQ(AppearEffect::Find(plain.get()).type, AppearType::SHRINK);
  screenEffects = was;
}

TEST_F(Effects, TheNextFrameEventRunsAtItsSecondUpdateAndGoes) {
  Ref<Node> host = Pop("host");
  int runs = 0;
  host->AddComponent<NextFrameEvent>().InitView(Callback<>([&] { ++runs; }));
  Frames(1);
  EXPECT_EQ(runs, 0);
  Frames(1);
  EXPECT_EQ(runs, 1);
  Frames(2);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(host->GetComponent<NextFrameEvent>());
}
