/*
 * Tests values that change over time in three layers: ease functions and key curves as plain
 * functions, free tweens made through Tweens and followed by a Tween handle, and tween components
 * that sit on a node and can be set up from templates. Frames are stepped with chosen lengths, so
 * the value after each frame can be worked out by hand. Much of the rest concerns lifetime:
 * targets, callback owners and colour holders that disappear while a tween still refers to them,
 * including from inside the tween's own callbacks.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/scene/TweenComponent.h"

namespace tween_test {

// A widget stand-in: a component with a colour.
class Swatch : public Component, public Tintable {
 public:
  Color tint = Color::White();
  const Color& color() const override { return tint; }
  void SetColor(const Color& c) override { tint = c; }
};

// A colour holder that is no node or component; it ends its tweens when deleted.
class LooseSwatch : public Tintable {
 public:
  Color tint = Color::White();
  const Color& color() const override { return tint; }
  void SetColor(const Color& c) override { tint = c; }
};

class TweenTest : public SceneTest {
 protected:
  Ref<Node> node;
  void SetUp() override {
    SceneTest::SetUp();
    node = Node::Create("n");
  }

  // Runs frames of `dt` until the tween ends; returns how many it took (-1 if it never ended).
  int RunOut(const Tween& t, double dt, int limit = 100000) {
    // A frame runs before the tween is looked at, so the smallest result is 1, also for a tween
    // that has ended already. The limit keeps a tween that never ends from hanging the test.
    for (int i = 1; i <= limit; ++i) {
      Frames(1, dt);
      if (!t.IsActive()) return i;
    }
    return -1;
  }
};

// --- eases and curves ----------------------------------------------------------------------------------------------

std::vector<Ease> AllEases() {
  std::vector<Ease> all;
  // Relies on the enum values running from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < kEaseCount; ++i) all.push_back(static_cast<Ease>(i));
  return all;
}

// Sorts eases by their names. A new family that leaves the range 0 to 1 has to be added here, or
// the range check below rejects it.
bool Overshoots(Ease e) {
  std::string_view n = EaseName(e);
  return n.find("Back") != std::string_view::npos || n.find("Elastic") != std::string_view::npos;
}
// Bounce eases stay in range but fall back on their way, so they are left out of the rising check
// alone.
bool Monotone(Ease e) { return !Overshoots(e) && EaseName(e).find("Bounce") == std::string_view::npos; }

TEST(EaseTest, EveryEaseStartsAndEndsExactlyAndIsContinuousThere) {
  for (Ease e : AllEases()) {
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_EQ(EaseAt(e, 0), 0.f);
    EXPECT_EQ(EaseAt(e, 1), 1.f);
    // Times outside 0 to 1 are clamped to the ends, and NaN counts as the start and does not pass
    // through.
    EXPECT_EQ(EaseAt(e, -0.5f), 0.f);
    EXPECT_EQ(EaseAt(e, 7), 1.f);
    EXPECT_EQ(EaseAt(e, NAN), 0.f);
    EXPECT_NEAR(EaseAt(e, 1e-6f), 0, 0.01);  // circ eases are steep there
    EXPECT_NEAR(EaseAt(e, 1 - 1e-6f), 1, 0.01);
    float last = 0;
    for (int i = 1; i < 100; ++i) {
      float v = EaseAt(e, i / 100.f);
      ASSERT_TRUE(std::isfinite(v));
      if (!Overshoots(e)) EXPECT_TRUE(v >= 0 && v <= 1) << v << " at " << i;
      if (Monotone(e)) EXPECT_GE(v, last) << "at " << i;
      last = v;
    }
  }
}

TEST(EaseTest, OutMirrorsInAndInOutIsPointSymmetric) {
  // Linear is value 0 and the others follow in threes: in, out, in-out. The bound keeps the third
  // of a family inside the enum.
  for (int family = 1; family + 2 < kEaseCount; family += 3) {
    Ease in = static_cast<Ease>(family), out = static_cast<Ease>(family + 1), inOut = static_cast<Ease>(family + 2);
    SCOPED_TRACE(std::string(EaseName(in)));
    EXPECT_NEAR(EaseAt(inOut, 0.5f), 0.5, 1e-5);
    for (int i = 1; i < 20; ++i) {
      float t = i / 20.f;
      // For the quadratic pair at t = 0.25, for instance, out is 1 - 0.75 * 0.75 = 0.4375.
      EXPECT_NEAR(EaseAt(out, t), 1 - EaseAt(in, 1 - t), 1e-5) << t;
      EXPECT_NEAR(EaseAt(inOut, t), 1 - EaseAt(inOut, 1 - t), 1e-5) << t;
    }
  }
}

TEST(EaseTest, KnownValuesAtTheMiddle) {
  // Fixes the shape of single formulas: InQuad is 0.5 squared, OutCubic 1 - 0.5 cubed. The value
  // below 0 for InBack and the one above 1 for OutElastic are their overshoot.
  struct Case {
    Ease ease;
    double at_half;
  } cases[] = {
      {Ease::Linear, 0.5},          {Ease::InQuad, 0.25},
      {Ease::OutCubic, 0.875},      {Ease::InQuart, 0.0625},
      {Ease::InQuint, 1.0 / 32},    {Ease::InSine, 1 - std::sqrt(0.5)},
      {Ease::InExpo, 1.0 / 32},     {Ease::InCirc, 1 - std::sqrt(0.75)},
      {Ease::InBack, -0.0876975},   {Ease::OutBounce, 0.765625},
      {Ease::OutElastic, 1.015625},
  };
  for (auto& c : cases) EXPECT_NEAR(EaseAt(c.ease, 0.5f), c.at_half, 1e-5) << EaseName(c.ease);
}

TEST(EaseTest, NamesReadBackIgnoringCase) {
  for (Ease e : AllEases()) {
    Ease back = Ease::Linear;
    std::string lower(EaseName(e));
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast by way of unsigned char.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The blank put in front checks that leading blanks are skipped along with the change of case.
    ASSERT_TRUE(ParseEase(" " + lower, back)) << lower;
    EXPECT_EQ(back, e);
  }
  Ease untouched = Ease::OutQuad;
  EXPECT_FALSE(ParseEase("Quadratic", untouched));
  EXPECT_FALSE(ParseEase("", untouched));
  // A name that cannot be read must leave the output as it was, so a default set beforehand
  // survives.
  EXPECT_EQ(untouched, Ease::OutQuad);
}

TEST(KeyCurveTest, EvaluatesLikeAnAnimationCurve) {
  // The dialog's grow-in: overshoots to 1.2 at 85 % and settles at 1, flat at every key.
  KeyCurve grow{{0, 0}, {0.85f, 1.2f}, {0.4f, 0.25f}, {1, 1}};  // given out of order
  // The keys are sorted by time: the one at 0.4 was given third and is found second.
  EXPECT_EQ(grow.keys()[1].time, 0.4f);
  struct Case {
    // Before the first and after the last key the end values hold, so -1 gives 0 and 3 gives 1.
    float t, value;
  } exact[] = {{-1, 0}, {0, 0}, {0.4f, 0.25f}, {0.85f, 1.2f}, {1, 1}, {3, 1}};
  for (auto& c : exact) EXPECT_EQ(grow.Evaluate(c.t), c.value) << c.t;
  // Flat tangents keep each segment between its keys, rising steadily.
  float last = grow.Evaluate(0.4f);
  // Stays between the keys at 0.4 and 0.85, so one segment is followed from 0.25 up to its peak.
  for (float t = 0.41f; t < 0.85f; t += 0.01f) {
    float v = grow.Evaluate(t);
    EXPECT_GE(v, last);
    EXPECT_LE(v, 1.2f);
    last = v;
  }
  EXPECT_GT(grow.Evaluate(0.9f), 1.f);  // settling down from the overshoot

  // The third and fourth numbers of a key are its slopes. Slope 1 at both ends makes the cubic a
  // straight line, so 0.75 gives 0.75.
  KeyCurve line{{0, 0, 1, 1}, {1, 1, 1, 1}};
  for (float t : {0.1f, 0.5f, 0.75f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6);
  // An infinite slope turns the segment into a step: the first key's 2 still holds at 0.99.
  KeyCurve step{{0, 2, 0, INFINITY}, {1, 5}};
  EXPECT_EQ(step.Evaluate(0.99f), 2.f);
  EXPECT_EQ(KeyCurve().Evaluate(0.3f), 0.3f);  // no keys: the identity
  KeyCurve one{{0.5f, 4}};
  EXPECT_EQ(one.Evaluate(0), 4.f);
  EXPECT_EQ(one.Evaluate(1), 4.f);
}

TEST(KeyCurveTest, ParsesTemplateText) {
  KeyCurve c;
  // Keys are parted by semicolons and take two numbers, or four with the slopes; a blank before
  // the semicolon does no harm. Three numbers are refused further down.
  ASSERT_TRUE(KeyCurve::Parse("0 0; 0.4 0.25 0 0 ;0.85 1.2;1 1", c));
  ASSERT_EQ(c.keys().size(), 4u);
  EXPECT_EQ(c.keys()[2], (CurveKey{0.85f, 1.2f, 0, 0}));
  KeyCurve kept{{0, 3}};
  EXPECT_FALSE(KeyCurve::Parse("0 0; 1 x", kept));
  EXPECT_FALSE(KeyCurve::Parse("0 0 1", kept));
  // Neither failed parse may touch the curve passed in, which still has its single key.
  EXPECT_EQ(kept.keys().size(), 1u);
}

// --- free tweens ---------------------------------------------------------------------------------------------------

TEST_F(TweenTest, LandsExactlyOnTheTargetAtAnyFrameLength) {
  // From far shorter than the tweens to longer than the longest of them, so the last frame mostly
  // runs past the end. The value must still be the target itself and not one carried too far.
  const double frameLengths[] = {0.001, 1.0 / 60, 1.0 / 30, 0.1, 0.3, 0.7, 2.5};
  const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutBack, Ease::OutElastic, Ease::InBounce};
  auto swatch = &node->AddComponent<Swatch>();
  auto reference = Node::Create("reference");  // the target pose, set directly
  for (double dt : frameLengths) {
    for (Ease e : eases) {
      SCOPED_TRACE(std::to_string(dt) + " " + std::string(EaseName(e)));
      // These fractions have no exact binary form, so adding the full difference to the start need
      // not give the target bit for bit; the exact comparisons below demand that it is reached all
      // the same.
      node->SetLocalPosition({0.1f, 0.2f, 0.3f});
      node->SetLocalScale({1, 1, 1});
      node->SetLocalRotation({});
      swatch->tint = Color::White();
      float number = 0;
      const Vec3 where{1.1f, -2.3f, 7.7f}, size{0.3f, 1.7f, 2.9f}, turn{10, 200, -30};
      const Color color{0.1f, 0.7f, 0.3f, 0.6f};
      std::vector<Tween> all = {
          Tweens::MoveTo(*node, where, 1.3f).SetEase(e),
          Tweens::ScaleTo(*node, size, 0.9f).SetEase(e),
          Tweens::LocalRotateTo(*node, turn, 1.1f).SetEase(e),
          Tweens::ColorTo(*swatch, color, 0.7f).SetEase(e),
          Tweens::To(3, 0.7f, 1.7f, [&](float v) { number = v; }).SetEase(e),
      };
      // The tweens run side by side, so later ones may have ended during an earlier wait. RunOut
      // then returns 1, which still passes.
      for (auto& t : all) ASSERT_GT(RunOut(t, dt), 0);
      EXPECT_EQ(node->localPosition(), where);
      EXPECT_EQ(node->localScale(), size);
      reference->SetLocalEulerAngles(turn);
      // Compares rotations with a pose set directly, because angles read back may take another
      // form: -30 would come back as 330.
      EXPECT_EQ(node->localRotation(), reference->localRotation());
      EXPECT_EQ(swatch->tint, color);
      EXPECT_EQ(number, 0.7f);
    }
  }
  ExpectNoFaults();
}

TEST_F(TweenTest, TakesTheFramesItsSecondsNeedStartingInTheNextFrame) {
  // At 0.3 s a frame, half a second takes two frames, as 0.3 falls short and 0.6 passes it. As a
  // float, 1.2 is a little more than twelve times 0.1, yet that must not cost a thirteenth frame.
  // A length of zero still takes one.
  struct Case {
    float seconds;
    double dt;
    int frames;
  } cases[] = {{1, 0.1, 10}, {1.2f, 0.1, 12}, {1, 1.0 / 60, 60}, {0.5f, 0.3, 2}, {0, 0.1, 1}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.dt));
    Tween t = Tweens::LocalMoveX(*node, 5, c.seconds);
    EXPECT_EQ(RunOut(t, c.dt), c.frames);
    EXPECT_EQ(node->localPosition().x, 5.f);
    node->SetLocalPosition({});
  }
}

TEST_F(TweenTest, DelayWaitsAndTakesTheStartWhenItEnds) {
  Tween t = Tweens::LocalMoveX(*node, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(2, 0.2);  // 0.4 s: still waiting, and the node may move meanwhile
  EXPECT_EQ(node->localPosition().x, 0.f);
  node->SetLocalPosition({4, 0, 0});
  Frames(1, 0.2);  // 0.6 s: started at 0.5 from x 4, 0.1 s in
  EXPECT_NEAR(node->localPosition().x, 4.6, 1e-5);
  // The tween is 0.1 s into its one second, so nine frames of 0.1 s are left.
  EXPECT_EQ(RunOut(t, 0.1), 9);
  EXPECT_EQ(node->localPosition().x, 10.f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteOnceAtTheEnd) {
  struct Case {
    int loops;
    LoopType type;
    // Frames of 0.25 s hit the seams exactly. At the fourth, Restart shows the next leg's 0 while
    // Yoyo shows the 1 where it turns. The last leg stays on its end, which for an even number of
    // Yoyo legs is 0.
    std::vector<float> xs;  // after each frame of 0.25 s, of a 1 s tween from 0 to 1
  } cases[] = {
      {2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}},
      {2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}},
      {3, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.loops);
    node->SetLocalPosition({});
    int completions = 0;
    Tween t = Tweens::LocalMoveX(*node, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
      ++completions;
    });
    for (size_t i = 0; i < c.xs.size(); ++i) {
      // Checked before each frame, so a completion at the end of an inner leg would be noticed.
      EXPECT_EQ(completions, 0);
      Frames(1, 0.25);
      EXPECT_EQ(node->localPosition().x, c.xs[i]) << "frame " << i + 1;
    }
    EXPECT_FALSE(t.IsActive());
    // Runs on past the end to show that the completion is not repeated.
    Frames(3, 0.25);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledAndCompletesOnItsLegsEnd) {
  bool done = false;
  Tween t = Tweens::LocalMoveX(*node, 1, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
  Frames(45, 0.1);  // half way through its fifth leg, a forward one
  EXPECT_TRUE(t.IsActive());
  // Completing an endless tween takes it to the end of the leg it is in. At 4.5 s that is the
  // fifth, which runs from 0 to 1.
  t.Kill(true);
  EXPECT_EQ(node->localPosition().x, 1.f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, FromRunsInReverseAndShowsItsStartBeforeTheFrameDraws) {
  // Made inside an update, it shows its first value in the same frame's tween phase.
  struct Starter : Component {
    Ref<Node> target;
    Tween t;
    bool made = false;
    void Update() override {
      // From turns the ends round: the given 2 becomes the start, and the 9 where the node stands
      // becomes the end. The flag keeps later updates from making another tween.
      if (!made) t = Tweens::LocalMoveX(*target, 2, 1).From();
      made = true;
    }
  };
  node->SetLocalPosition({9, 0, 0});
  // The Ref returned by Create is dropped straight away; the world holds the node, so the starter
  // still gets its update.
  auto& s = Node::Create("starter")->AddComponent<Starter>();
  s.target = node;
  Frames(1, 0.1);  // the starter's first update comes after its start step, in this frame
  EXPECT_EQ(node->localPosition().x, 2.f);
  EXPECT_GT(RunOut(s.t, 0.1), 0);
  EXPECT_EQ(node->localPosition().x, 9.f);

  node->SetLocalPosition({2, 0, 0});
  // Relative makes the vector an offset from the start: (2, 0, 0) plus (1, 0, -1) gives (3, 0,
  // -1).
  Tween relative = Tweens::LocalMoveTo(*node, {1, 0, -1}, 0.5f).SetRelative();
  RunOut(relative, 0.1);
  EXPECT_EQ(node->localPosition(), (Vec3{3, 0, -1}));
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesOnTheEnd) {
  auto other = Node::Create("other");
  int done = 0;
  auto count = [&] { ++done; };
  Tweens::LocalMoveX(*node, 10, 1).SetEase(Ease::Linear).OnComplete(count);
  Tweens::ScaleTo(*node, 3, 1).SetDelay(5).OnComplete(count);  // still in its delay
  Tween elsewhere = Tweens::LocalMoveX(*other, 10, 1).OnComplete(count);
  Frames(3, 0.1);

  // Counts the running move and the scale still in its delay, but not the tween on the other node.
  EXPECT_EQ(Tweens::Kill(*node), 2);
  // Three frames of 0.1 s at 10 per second; without completion the node stays where the tween had
  // brought it.
  EXPECT_NEAR(node->localPosition().x, 3, 1e-5);
  EXPECT_EQ(node->localScale(), Vec3::One());
  Frames(20, 0.1);
  EXPECT_NEAR(node->localPosition().x, 3, 1e-5);  // nothing moves it any more
  EXPECT_EQ(done, 1);                             // only the other node's tween completed
  EXPECT_EQ(other->localPosition().x, 10.f);

  Tweens::LocalMoveX(*node, 10, 1).OnComplete(count);
  Tweens::ScaleTo(*node, 3, 1).SetDelay(5).OnComplete(count);
  Frames(2, 0.1);
  // With true both jump to their ends, even the one whose delay has not passed, and both callbacks
  // run, which takes done from 1 to 3.
  EXPECT_EQ(Tweens::Kill(*node, true), 2);
  EXPECT_EQ(node->localPosition().x, 10.f);
  EXPECT_EQ(node->localScale(), (Vec3{3, 3, 3}));
  EXPECT_EQ(done, 3);
  EXPECT_EQ(Tweens::Kill(*node, true), 0);  // ended tweens do not end twice
  EXPECT_FALSE(elsewhere.IsActive());
}

TEST_F(TweenTest, KillAllAndKillByOwnerOfANumber) {
  struct Turner : Component {
    float angle = 0;
    void Turn(float v) { angle = v; }
  };
  auto& turner = node->AddComponent<Turner>();
  // This tween has no node as its target. It is found through the owner of the callback that
  // receives the number.
  Tweens::To(0, 90, 1, {&turner, &Turner::Turn});
  Tweens::LocalMoveX(*node, 1, 1);
  Frames(2, 0.1);
  // Completion hands the final 90 to the callback before the tween goes.
  EXPECT_EQ(Tweens::Kill(&turner, true), 1);
  EXPECT_EQ(turner.angle, 90.f);
  // The x move belongs to the node and not to a component on it, so killing by that component
  // leaves it running.
  EXPECT_EQ(Tweens::ActiveCount(), 1);

  Tweens::LocalMoveY(*node, 1, 1);
  int completed = 0;
  Tweens::ScaleTo(*node, 2, 1).OnComplete([&] { ++completed; });
  // The x move left from above, the y move and the scale. Without a request to complete, the
  // callback is not run and the scale stays at one.
  EXPECT_EQ(Tweens::KillAll(), 3);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  Frames(20, 0.1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(node->localScale(), Vec3::One());
  ExpectNoFaults();
}

TEST_F(TweenTest, ACompletionThatStartsATweenOfTheSameTargetSurvivesTheKill) {
  Tween next;
  Tweens::LocalMoveX(*node, 1, 1).OnComplete([&] { next = Tweens::LocalMoveX(*node, 5, 1); });
  // The completion runs within this call and starts a tween on the same node. Kill must end just
  // those it found when it began, or it would take the new one as well, so the count is 1.
  EXPECT_EQ(Tweens::Kill(*node, true), 1);
  EXPECT_TRUE(next.IsActive());
  RunOut(next, 0.1);
  EXPECT_EQ(node->localPosition().x, 5.f);
}

TEST_F(TweenTest, ATargetDestroyedMidwayStopsItsTweensQuietly) {
  // Three ways for the target to go. In the last the call names only the parent, so the tweens
  // must notice a removal that reaches their target through the tree.
  struct Case {
    const char* how;
    void (*destroy)(Ref<Node>&);
  } cases[] = {
      {"at frame end", [](Ref<Node>& n) { Destroy(n); }},
      {"at once", [](Ref<Node>& n) { DestroyImmediate(n); }},
      {"with its parent", [](Ref<Node>& n) { DestroyImmediate(Ref<Node>(n->parent())); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto parent = Node::Create("parent");
    auto target = Node::Create("target", parent.get());
    auto& swatch = target->AddComponent<Swatch>();
    bool completed = false;
    Tween move = Tweens::MoveTo(*target, {5, 5, 5}, 1).OnComplete([&] { completed = true; });
    Tween shake = Tweens::ShakePosition(*target, 1, {1, 1, 0});
    Tween fade = Tweens::Fade(swatch, 0, 1).OnComplete([&] { completed = true; });
    Frames(3, 0.1);
    c.destroy(target);
    Frames(20, 0.1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    move.Kill(true);  // a handle to an ended tween does nothing
    // In the last case the parent is gone and this Ref is empty. Otherwise the removal is
    // deferred, and the frame below carries it out before the next case.
    Destroy(parent);
    Frames(1);
  }
  ExpectNoFaults();
}

// A widget that fades out and then removes its node. The fade's completion keeps the widget's storage until the
// runner lets the tween go; when the node went first, that is the widget's end, and it ends its own tweens from
// inside the runner.
struct FadingBadge : Component, Tintable {
  // Shared by the class because it is read after the widget itself has gone; a case sets it back
  // to 0.
  static int gone;
  Color tint = Color::White();
  const Color& color() const override { return tint; }
  void SetColor(const Color& c) override { tint = c; }
  void FadeOut() { Tweens::Fade(*this, 0, 0.5f).OnComplete({this, &FadingBadge::Gone}); }
  void Gone() {
    ++gone;
    // Removes the node that this object sits on while one of its methods is running. The tween's
    // hold on the storage is what keeps the object there until the method returns.
    DestroyImmediate(Ref<Node>(&node()));
  }
};
int FadingBadge::gone = 0;

TEST_F(TweenTest, AWidgetKeptAliveByItsFadeEndsSafelyWhenTheRunnerLetsItGo) {
  struct Case {
    const char* how;
    // Leaves gone at 0 when the node is removed early: the fade then stops without running its
    // completion.
    int lateFrame;  // the frame in whose late phase the node is destroyed, or -1 to let the fade end
    int gone;
  } cases[] = {
      {"it removes itself at the end of its fade", -1, 1},
      {"its node is destroyed after the tweens of its first step", 0, 0},
      {"its node is destroyed after the tweens of a later step", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    FadingBadge::gone = 0;
    auto before = Node::Create("before");
    auto after = Node::Create("after");
    // Made before the badge's tween, with two more made after it, to show that the runner still
    // steps the neighbours when one between them drops out.
    Tween first = Tweens::LocalMoveX(*before, 5, 1).SetEase(Ease::Linear);
    // Watches the memory itself, which may outlast the moment when the component stops counting as
    // present.
    std::weak_ptr<Object> storage;
    auto badgeNode = Node::Create("badge");
    auto& badge = badgeNode->AddComponent<FadingBadge>();
    storage = badge.weak_from_this();
    badge.FadeOut();
    Tween last = Tweens::LocalMoveX(*after, 5, 1).SetEase(Ease::Linear);
    Tween trailing = Tweens::ScaleTo(*after, 2, 1);
    int frame = 0;
    int hook = World::Get().AddHook(
        Phase::LateUpdate,
        [&] {
          // The counter is compared before it goes up, so 0 means the first frame, and -1 never
          // matches.
          if (frame++ == c.lateFrame) DestroyImmediate(badgeNode);
        },
        "late removal");
    Frames(8, 0.1);  // the widget goes and the others run on
    EXPECT_EQ(FadingBadge::gone, c.gone);
    EXPECT_TRUE(storage.expired());
    // After 0.8 s the half-second fade is over while the three one-second tweens around it go on.
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    Frames(5, 0.1);
    EXPECT_FLOAT_EQ(before->localPosition().x, 5);
    EXPECT_FLOAT_EQ(after->localPosition().x, 5);
    EXPECT_EQ(after->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The hook refers to locals of this round, so it has to go before they do.
    World::Get().RemoveHook(hook);
    Destroy(before);
    Destroy(after);
    Frames(1);
  }
  ExpectNoFaults();
}

TEST_F(TweenTest, AColourHolderThatIsNoComponentEndsItsTweensWhenDeleted) {
  auto loose = std::make_unique<LooseSwatch>();
  Tween t = Tweens::ColorTo(*loose, Color::Black(), 1);
  Frames(2, 0.1);
  loose.reset();
  // No frame has run since the deletion, so the tween must have been ended by the deletion itself.
  EXPECT_FALSE(t.IsActive());
  Frames(10, 0.1);  // the sanitizer build proves that nothing writes to it
  ExpectNoFaults();
}

// A battle state: it starts a tween on another node and is removed before the tween lands.
struct Shooter : Component {
  static int landings;
  int hits = 0;
  std::string name = "shooter";
  void Fire(Node& projectile) {
    // Moves another node but reports to this component, so the tween's target and the owner of its
    // callbacks can go at different times.
    Tweens::MoveTo(projectile, {0, 0, 10}, 0.5f)
        .SetEase(Ease::InQuart)
        .OnUpdate({this, &Shooter::Track})
        .OnComplete({this, &Shooter::Land});
  }
  void Track() { ++hits; }
  void Land() {
    hits += 1000;  // storage of a removed component, kept for this call
    // Reads the string too, so the members must still be whole and not merely their memory still
    // there.
    if (name == "shooter") ++landings;
  }
};
int Shooter::landings = 0;

TEST_F(TweenTest, AFreeTweenCompletesOnARemovedComponent) {
  Shooter::landings = 0;
  auto stateNode = Node::Create("fighter");
  auto* shooter = &stateNode->AddComponent<Shooter>();
  std::weak_ptr<Object> storage = shooter->weak_from_this();
  auto projectile = Node::Create("projectile");
  shooter->Fire(*projectile);
  Frames(1, 0.1);
  Destroy(shooter);  // removed at the end of this frame
  Frames(1, 0.1);
  // The two views differ on purpose: the Ref says that the component is gone, while the weak
  // pointer below says that its storage remains.
  EXPECT_FALSE(Ref<Shooter>(shooter));
  EXPECT_FALSE(storage.expired());  // kept by the tween
  DestroyImmediate(stateNode);      // the state's whole node goes too
  Frames(10, 0.1);
  // Exactly one landing, although the component and its node were removed long before the
  // projectile arrived.
  EXPECT_EQ(Shooter::landings, 1);
  EXPECT_EQ(projectile->position(), (Vec3{0, 0, 10}));
  Frames(1);
  EXPECT_TRUE(storage.expired());  // and let go once the tween ended
  ExpectNoFaults();
}

TEST_F(TweenTest, GameTimeHoldsAtTimeScaleZeroAndRealTimeRunsOn) {
  Time::SetTimeScale(0);
  Tween game = Tweens::LocalMoveX(*node, 1, 1);
  auto other = Node::Create("other");
  Tween real = Tweens::LocalMoveX(*other, 1, 1).SetRealTime();
  auto& swell = node->AddComponent<TweenScale>();
  swell.to = {2, 2, 2};
  auto& realSwell = other->AddComponent<TweenScale>();
  realSwell.to = {2, 2, 2};
  realSwell.realTime = true;
  // Ten frames of 0.1 s for one second, as if the scale were 1; the game-time tween stands still
  // meanwhile.
  EXPECT_EQ(RunOut(real, 0.1, 1000), 10);
  EXPECT_TRUE(game.IsActive());
  EXPECT_EQ(node->localPosition().x, 0.f);
  EXPECT_EQ(node->localScale(), Vec3::One());
  EXPECT_EQ(other->localScale(), (Vec3{2, 2, 2}));
  // A tween component switches itself off when it reaches its end.
  EXPECT_FALSE(realSwell.enabled());
  Time::SetTimeScale(1);
  // The time spent at scale 0 counts for nothing, so the full ten frames are still needed.
  EXPECT_EQ(RunOut(game, 0.1), 10);
}

TEST_F(TweenTest, TheDefaultEaseAppliesToTweensMadeAfterIt) {
  auto other = Node::Create("other");
  Tween before = Tweens::LocalMoveX(*node, 1, 1);
  Tweens::SetDefaultEase(Ease::Linear);
  EXPECT_EQ(Tweens::DefaultEase(), Ease::Linear);
  Tween after = Tweens::LocalMoveX(*other, 1, 1);
  Frames(2, 0.25);
  EXPECT_EQ(other->localPosition().x, 0.5f);
  // The ease is taken when a tween is made. Half way, the earlier one is at 0.75 by OutQuad, while
  // the later one is at 0.5.
  EXPECT_NEAR(node->localPosition().x, EaseAt(Ease::OutQuad, 0.5f), 1e-6);
  EXPECT_NE(node->localPosition().x, 0.5f);
}

TEST_F(TweenTest, ShakesAndPunchesStayInBoundsAndEndOnTheStart) {
  enum Kind { Position, Scale, Rotation };
  struct Case {
    const char* what;
    Kind kind;
    bool punch;
    Vec3 amount;
  } cases[] = {
      {"shake position", Position, false, {5, 5, 0}},   {"shake scale", Scale, false, {0.3f, 0.3f, 0.3f}},
      {"shake rotation", Rotation, false, {0, 0, 20}},  {"punch position", Position, true, {0, 0, -0.365f}},
      {"punch scale", Scale, true, {0.5f, 0.5f, 0.5f}}, {"punch rotation", Rotation, true, {0, 30, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    node->SetLocalPosition({1, 2, 3});
    node->SetLocalScale({1, 1, 1});
    // Starts from a turn other than zero, so that an effect which sets a rotation and does not add
    // to the start would be caught.
    node->SetLocalRotation(Quat::Euler({0, 45, 0}));
    const Vec3 startP = node->localPosition(), startS = node->localScale();
    const Quat startR = node->localRotation();
    auto value = [&] {
      if (c.kind == Position) return node->localPosition() - startP;
      if (c.kind == Scale) return node->localScale() - startS;
      // Undoes the start first, so what is left is the turn added by the effect, zero when there
      // is none.
      return (startR.Inverse() * node->localRotation()).EulerAngles();
    };
    Tween t;
    if (c.kind == Position)
      t = c.punch ? Tweens::PunchPosition(*node, c.amount, 0.5f, 1) : Tweens::ShakePosition(*node, 1, c.amount);
    if (c.kind == Scale) t = c.punch ? Tweens::PunchScale(*node, c.amount, 1) : Tweens::ShakeScale(*node, 1, c.amount);
    if (c.kind == Rotation)
      t = c.punch ? Tweens::PunchRotation(*node, c.amount, 1) : Tweens::ShakeRotation(*node, 1, c.amount);
    float reach = 0;
    for (int i = 0; i < 100 && t.IsActive(); ++i) {
      Frames(1, 0.01);
      Vec3 off = value();
      if (c.kind == Rotation) {  // angles come back in [0, 360)
        // Folds the angle into a signed range: a swing of -10 comes back as 350 and would break
        // the limit of 20 without this.
        for (float* a : {&off.x, &off.y, &off.z}) *a = *a > 180 ? *a - 360 : *a;
      }
      for (int axis = 0; axis < 3; ++axis) {
        float o = axis == 0 ? off.x : axis == 1 ? off.y : off.z;
        float limit = axis == 0 ? c.amount.x : axis == 1 ? c.amount.y : c.amount.z;
        // The small allowance is for rounding. An axis with an amount of 0 must therefore stay
        // practically still.
        EXPECT_LE(std::fabs(o), std::fabs(limit) + 0.01f) << "axis " << axis;
      }
      // Keeps the greatest distance seen, because the limits alone would also pass for an effect
      // that never moved.
      reach = std::max(reach, off.Length());
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_GT(reach, c.amount.Length() * 0.5f);  // it did move
    // The three parts are compared without tolerance, which checks the exact return to the start
    // and that the parts not driven were left alone.
    EXPECT_EQ(node->localPosition(), startP);
    EXPECT_EQ(node->localScale(), startS);
    EXPECT_EQ(node->localRotation(), startR);
  }
}

TEST_F(TweenTest, AShakeIsTheSameForTheSameSeed) {
  auto run = [&] {
    // The shake draws on the shared generator, so seed and starting position must be set again
    // before it is made.
    Random::Seed(42);
    node->SetLocalPosition({});
    Tweens::ShakePosition(*node, 1, {5, 5, 0}, 10, 90);
    std::vector<Vec3> path;
    for (int i = 0; i < 10; ++i) {
      Frames(1, 0.05);
      path.push_back(node->localPosition());
    }
    // Half of the one-second shake is still to come. Left running, it would mix into the positions
    // of the second run.
    Tweens::KillAll(true);
    return path;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(TweenTest, AFaultInATweenEndsOnlyThatTween) {
  Tween bad = Tweens::To(0, 1, 1, [](float v) {
    if (v > 0.2f) throw std::runtime_error("bad value");
  });
  Tween good = Tweens::LocalMoveX(*node, 1, 1);
  Frames(5, 0.1);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(good.IsActive());
  // Several frames follow the throw, yet there is one fault: the tween is dropped at once and its
  // callback not tried again.
  EXPECT_EQ(Faults::Count(), 1);
  // Five of its ten frames were done alongside the faulty one, so exactly five remain.
  EXPECT_EQ(RunOut(good, 0.1), 5);
}

// --- tween components ----------------------------------------------------------------------------------------------

TEST_F(TweenTest, AnAddedComponentShowsItsStartAtOnceAndRunsByItself) {
  // Added and set up in an update, as the appear effect does: the frame never draws the node at full size.
  struct Opener : Component {
    TweenScale* grow = nullptr;
    void Update() override {
      // The pointer doubles as the sign that the component has been added, so a second update does
      // not add another.
      if (grow) return;
      grow = &node().AddComponent<TweenScale>();
      // Fields are filled in after the component was added, so it has to read them when it first
      // shows a value and not while being added.
      grow->from = {0.2f, 0.2f, 0.2f};
      grow->duration = 0.35f;
      grow->curve = KeyCurve{{0, 0}, {0.4f, 0.25f}, {0.85f, 1.2f}, {1, 1}};
    }
  };
  auto& opener = node->AddComponent<Opener>();
  int finished = 0;
  Frames(1, 0.05);
  ASSERT_NE(opener.grow, nullptr);
  opener.grow->onFinished.Add([&] { ++finished; });
  EXPECT_EQ(node->localScale(), (Vec3{0.2f, 0.2f, 0.2f}));
  float peak = 0;
  // Seven frames of 0.05 s make up the duration of 0.35 s.
  for (int i = 0; i < 7; ++i) {
    Frames(1, 0.05);
    peak = std::max(peak, node->localScale().x);
  }
  // The sixth of seven frames falls just past the peak at 0.85. There the curve gives about 1.2, a
  // scale of 0.2 + 0.8 * 1.2 = 1.16.
  EXPECT_GT(peak, 1.1f);  // the curve overshoots
  EXPECT_EQ(node->localScale(), Vec3::One());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(opener.grow->enabled());  // a finished tween stays on its node, disabled
  EXPECT_EQ(node->GetComponent<TweenScale>(), opener.grow);
}

TEST_F(TweenTest, ComponentPlaysForwardReverseAndFromTheBeginning) {
  auto& slide = node->AddComponent<TweenPosition>();
  // An enabled tween would start by itself in the first frame, so it is switched off before being
  // set up.
  slide.SetEnabled(false);
  slide.from = {0, 0, 0};
  slide.to = {8, 0, 0};
  slide.duration = 1;
  std::vector<std::string> log;
  slide.onFinished.Add([&] { log.push_back(slide.playingForward() ? "forward" : "reverse"); });
  Frames(5, 0.1);
  EXPECT_EQ(node->localPosition().x, 0.f);  // a disabled tween waits to be played

  slide.PlayForward();
  Frames(5, 0.1);
  EXPECT_NEAR(node->localPosition().x, 4, 1e-4);
  slide.PlayReverse();  // turns back from where it stands
  Frames(4, 0.1);
  // Each frame covers 0.8, so four frames back from 4 leave 0.8, and the fifth arrives at 0.
  EXPECT_NEAR(node->localPosition().x, 0.8f, 1e-4);
  Frames(1, 0.1);
  EXPECT_EQ(node->localPosition().x, 0.f);
  // The forward run that was turned back never reached its end, so it has reported nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"reverse"}));

  slide.PlayForward();
  Frames(10, 0.1);
  EXPECT_EQ(node->localPosition().x, 8.f);
  slide.ResetToBeginning();
  // Holds with no frame in between: the reset writes the starting value itself.
  EXPECT_EQ(node->localPosition().x, 0.f);
  slide.PlayForward();
  Frames(10, 0.1);
  EXPECT_EQ(node->localPosition().x, 8.f);
  EXPECT_EQ(log, (std::vector<std::string>{"reverse", "forward", "forward"}));
}

TEST_F(TweenTest, LoopAndPingPongNeverFinish) {
  struct Case {
    TweenStyle style;
    // The fourth frame lands on the seam, where Loop already shows its start and PingPong its far
    // end. The ninth shows both going on into another round.
    std::vector<float> xs;  // after each frame of 0.25 s
  } cases[] = {
      {TweenStyle::Loop, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f}},
      {TweenStyle::PingPong, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f}},
  };
  for (auto& c : cases) {
    auto n = Node::Create("looper");
    auto& bob = n->AddComponent<TweenPosition>();
    bob.to = {1, 0, 0};
    bob.style = c.style;
    bool finished = false;
    bob.onFinished.Add([&] { finished = true; });
    for (size_t i = 0; i < c.xs.size(); ++i) {
      Frames(1, 0.25);
      EXPECT_EQ(n->localPosition().x, c.xs[i]) << "frame " << i + 1;
    }
    EXPECT_FALSE(finished);
    EXPECT_TRUE(bob.enabled());
  }
}

TEST_F(TweenTest, ComponentDelayHoldsTheValueThenRunsAndAnInactiveNodeHoldsTheTween) {
  auto& swatch = node->AddComponent<Swatch>();
  // A value that is neither end of the fade, so a write during the delay would be noticed.
  swatch.tint.a = 0.9f;
  auto& fade = node->AddComponent<TweenAlpha>();  // the toast's fade
  fade.from = 1;
  fade.to = 0.1f;
  fade.delay = 1;
  fade.duration = 0.2f;
  fade.ease = Ease::Linear;
  Frames(9, 0.1);
  EXPECT_EQ(swatch.tint.a, 0.9f);  // untouched while the delay runs
  Frames(2, 0.1);                  // 1.1 s: half way
  // After 1.1 s the fade has used 0.1 s of its 0.2 s, half way from 1 to 0.1, which is 0.55.
  EXPECT_NEAR(swatch.tint.a, 0.55f, 1e-4);
  node->SetActive(false);
  // One second would end the fade five times over, so an unchanged value shows that it was held.
  Frames(10, 0.1);
  EXPECT_NEAR(swatch.tint.a, 0.55f, 1e-4);
  node->SetActive(true);  // goes on from where it stood
  Frames(1, 0.1);
  EXPECT_EQ(swatch.tint.a, 0.1f);
  EXPECT_FALSE(fade.enabled());
}

TEST_F(TweenTest, ColourAndRotationComponentsDriveTheirTargets) {
  auto& swatch = node->AddComponent<Swatch>();
  auto& tint = node->AddComponent<TweenColor>();
  tint.from = Color::Rgb(0xFFF8E8);
  tint.to = Color::Rgb(0xD9A441, 0.5f);
  auto& spin = node->AddComponent<TweenRotation>();
  spin.to = {0, 0, -3600 + 30};  // ten turns beyond the stop angle
  spin.duration = 5;
  spin.ease = Ease::OutCubic;
  Frames(50, 0.1);
  EXPECT_EQ(swatch.tint, Color::Rgb(0xD9A441, 0.5f));
  auto reference = Node::Create("reference");
  reference->SetLocalEulerAngles({0, 0, -3570});
  EXPECT_EQ(node->localRotation(), reference->localRotation());
  // As a pose, -3570 is the same as 30, because ten full turns drop out; that is what reading the
  // angles back gives.
  EXPECT_NEAR(node->localEulerAngles().z, 30, 1e-3);

  auto bare = Node::Create("bare");  // an alpha tween on a node with nothing to fade does nothing
  bare->AddComponent<TweenAlpha>().to = 0;
  Frames(20, 0.1);
  ExpectNoFaults();
}

TEST_F(TweenTest, TemplatesSetUpTweenComponents) {
  // A template can name these types only once they are registered, and this fixture's SetUp does
  // not do that.
  TweenComponents::Register();
  std::string error;
  Ref<Node> root = Templates::InstantiateText(R"(
    <node name="toast">
      <component type="TweenPosition" from="1 2 3" to="4 5" duration="0.35" delay="1" style="ping-pong"
                 ease="InOutSine" real-time="true" world="true" curve="0 0; 0.4 0.25 0 0; 1 1"/>
      <component type="TweenScale" from="0.2" to="1 2 3"/>
      <component type="TweenAlpha" from="0" to="1"/>
      <component type="TweenColor" to="#5D411D"/>
      <component type="TweenRotation" to="0 0 -3570"/>
    </node>)",
                                              "toast.xml", nullptr, &error);
  ASSERT_TRUE(root) << error;
  auto* t = root->GetComponent<TweenPosition>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->from, (Vec3{1, 2, 3}));
  // Two numbers leave z at 0, whereas the single number given for the scale further down fills the
  // three axes.
  EXPECT_EQ(t->to, (Vec3{4, 5, 0}));
  EXPECT_EQ(t->duration, 0.35f);
  EXPECT_EQ(t->delay, 1.f);
  EXPECT_EQ(t->style, TweenStyle::PingPong);
  EXPECT_EQ(t->ease, Ease::InOutSine);
  EXPECT_TRUE(t->realTime);
  EXPECT_TRUE(t->world);
  EXPECT_EQ(t->curve.keys().size(), 3u);
  EXPECT_EQ(root->GetComponent<TweenScale>()->from, (Vec3{0.2f, 0.2f, 0.2f}));
  EXPECT_EQ(root->GetComponent<TweenScale>()->to, (Vec3{1, 2, 3}));
  EXPECT_EQ(root->GetComponent<TweenAlpha>()->from, 0.f);
  EXPECT_EQ(root->GetComponent<TweenColor>()->to, Color::Rgb(0x5D411D));
  EXPECT_EQ(root->GetComponent<TweenRotation>()->to, (Vec3{0, 0, -3570}));

  // Each entry spoils one attribute. The attribute world is among them because it is accepted on
  // the position tween above but unknown to the alpha tween.
  struct Bad {
    const char* attrs;
    const char* says;
  } bad[] = {
      {R"(type="TweenAlpha" duration="fast")", "not a number"},
      {R"(type="TweenAlpha" style="bounce")", "not once, loop or ping-pong"},
      {R"(type="TweenAlpha" ease="smooth")", "is no ease"},
      {R"(type="TweenAlpha" curve="0 0; 1 x")", "needs keys"},
      {R"(type="TweenPosition" from="1 2 3 4")", "three numbers"},
      {R"(type="TweenAlpha" world="true")", "unknown attribute 'world'"},
      {R"(type="TweenColor" from="brown")", "from"},
  };
  for (auto& b : bad) {
    // Puts the component in the second line, so the message has to name that line and not merely
    // the file.
    std::string xml = std::string("<node>\n  <component ") + b.attrs + "/>\n</node>";
    std::string why;
    EXPECT_FALSE(Templates::InstantiateText(xml, "bad.xml", nullptr, &why)) << b.attrs;
    EXPECT_NE(why.find("bad.xml:2"), std::string::npos) << why;
    EXPECT_NE(why.find(b.says), std::string::npos) << why;
  }
}

TEST_F(TweenTest, AClonedNodeRunsItsOwnTween) {
  auto& bob = node->AddComponent<TweenPosition>();
  bob.to = {0, 2, 0};
  bob.duration = 1;
  Frames(5, 0.1);
  auto copy = Node::Instantiate(*node);
  Frames(5, 0.1);
  EXPECT_EQ(node->localPosition().y, 2.f);
  EXPECT_NEAR(copy->localPosition().y, 2, 1e-6);  // started half way, as the original stood
  // The check above allows a tiny remainder. After further frames the copy has to stand exactly on
  // its target and be switched off.
  Frames(5, 0.1);
  EXPECT_EQ(copy->localPosition().y, 2.f);
  EXPECT_FALSE(copy->GetComponent<TweenPosition>()->enabled());
}

TEST_F(TweenTest, AComponentThatDestroysItsNodeWhenFinishedIsSafe) {
  auto& shrink = node->AddComponent<TweenScale>();
  shrink.to = {0.05f, 0.05f, 0.05f};
  shrink.duration = 0.25f;
  Ref<Node> n = node;
  // Destroy waits for the end of the frame, so the component and its signal outlast the handler
  // being called. The Ref is captured by value and does not keep the node alive, as the check
  // below shows.
  shrink.onFinished.Add([n] { Destroy(n); });
  Frames(10, 0.1);
  EXPECT_FALSE(node);
  ExpectNoFaults();
}

}  // namespace tween_test
