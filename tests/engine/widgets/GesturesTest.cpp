/*
 * Feeds scripted pointers, wheel and mouse buttons through the UI root and checks both ways of
 * reading gestures: events delivered to a receiver component, and the state polled from the shared
 * Gestures object. Input is queued first and takes effect when a frame runs, so the tests
 * alternate the two and then look at the recorder or the poll. Deltas are compared as sums over
 * several frames as well as singly.
 */
#include "engine/widgets/Gestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/widgets/Events.h"

namespace {

class Recorder : public GestureReceiver {
 public:
  std::vector<PinchGesture> pinches;
  std::vector<TwistGesture> twists;
  std::vector<SwipeGesture> swipes;
  void OnPinch(const PinchGesture& g) override { pinches.push_back(g); }
  void OnTwist(const TwistGesture& g) override { twists.push_back(g); }
  void OnSwipe(const SwipeGesture& g) override { swipes.push_back(g); }
  // Adds up the per-frame changes, so a test can compare the whole gesture with the distance the
  // fingers covered, however many events it was split into.
  float PinchSum() const {
    float s = 0;
    for (const auto& p : pinches) s += p.delta;
    return s;
  }
  float TwistSum() const {
    float s = 0;
    for (const auto& t : twists) s += t.delta;
    return s;
  }
};

class GesturesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Gestures::Main() outlives a single test, so fingers or held buttons left by an earlier one
    // must be cleared before this input is attached.
    Gestures::Main().Reset();
    root->SetInputSource(&input);
    rec = &Node::Create("receiver")->AddComponent<Recorder>();
    Frame();
  }
  // Two fingers about a centre, `gap` apart on a line turned by `degrees`.
  void Fingers(PointerPhase phase, Vec2 c, float gap, float degrees) {
    // Each finger lies half the gap from the centre, on opposite sides: centre (480, 270), gap 100
    // and 0 degrees give (430, 270) and (530, 270). Both move before the one frame runs, so the
    // pair is never seen half updated.
    const float a = degrees * Mathf::kDeg2Rad;
    const Vec2 d{std::cos(a) * gap / 2, std::sin(a) * gap / 2};
    input.Pointer(1, phase, {c.x - d.x, c.y - d.y});
    input.Pointer(2, phase, {c.x + d.x, c.y + d.y});
    Frame();
  }
  Recorder* rec = nullptr;
};

}  // namespace

TEST_F(GesturesTest, TwoFingersPinchByTheirGapAndTwistByTheirLine) {
  const Vec2 c{480, 270};
  Fingers(PointerPhase::Down, c, 100, 0);
  EXPECT_TRUE(rec->pinches.empty()) << "the first frame of a pair only measures";
  // The gaps run 110, 120, 130, 140: four steps of 10 from the measured 100, hence the sum of 40.
  for (int i = 1; i <= 4; ++i) Fingers(PointerPhase::Move, c, 100 + 10.f * i, 0);
  EXPECT_NEAR(rec->PinchSum(), 40, 1e-3);
  EXPECT_NEAR(rec->pinches.back().gap, 140, 1e-3);
  EXPECT_TRUE(rec->twists.empty()) << "spreading along one line turns nothing";
  // With the gap held at 140, the line turns 2 degrees a frame up to 10, so the deltas and the
  // running total must agree.
  for (int i = 1; i <= 5; ++i) Fingers(PointerPhase::Move, c, 140, 2.f * i);
  EXPECT_NEAR(rec->TwistSum(), 10, 1e-3);
  EXPECT_NEAR(rec->twists.back().total, 10, 1e-3);
  // Narrowing pinches the other way; lifting the fingers swipes nothing.
  Fingers(PointerPhase::Move, c, 100, 10);
  EXPECT_NEAR(rec->pinches.back().delta, -40, 1e-3);
  Fingers(PointerPhase::Up, c, 100, 10);
  EXPECT_TRUE(rec->swipes.empty());
}

TEST_F(GesturesTest, TheMouseReachesPinchAndTwist) {
  input.pending().hover = {480, 270}, input.pending().hasHover = true;
  input.Wheel(2);
  Frame();
  ASSERT_EQ(rec->pinches.size(), 1u);
  EXPECT_TRUE(rec->pinches[0].fromWheel);
  EXPECT_FLOAT_EQ(rec->pinches[0].delta, 2 * Gestures::kWheelPinchPixels);
  input.Wheel(-1);
  Frame();
  EXPECT_FLOAT_EQ(rec->pinches.back().delta, -Gestures::kWheelPinchPixels);
  // A right- or middle-button drag arrives as twist and holds the secondary button.
  input.Secondary(true);
  input.Twist(5);
  Frame();
  EXPECT_TRUE(Gestures::Main().poll().secondaryHeld);
  input.Twist(5);
  Frame();
  EXPECT_TRUE(Gestures::Main().poll().secondaryHeld) << "held from frame to frame";
  // Two drags of 5 give two events, and the second carries the total of 10 because the button
  // stayed down between them.
  ASSERT_EQ(rec->twists.size(), 2u);
  EXPECT_FLOAT_EQ(rec->twists[1].total, 10);
  input.Secondary(false);
  Frame();
  EXPECT_FALSE(Gestures::Main().poll().secondaryHeld);
}

TEST_F(GesturesTest, AQuickStrokeSwipesAndASlowOneDoesNot) {
  // 200 pixels in 4 steps take about 0.07 s and count as a swipe. The next stroke covers the same
  // distance too slowly, and the last is quick but only 30 pixels long, so the count stays at 1.
  Drag({100, 100}, {300, 100}, 4);
  ASSERT_EQ(rec->swipes.size(), 1u);
  EXPECT_NEAR(rec->swipes[0].Delta().x, 200, 1e-3);
  Drag({100, 100}, {300, 100}, 60);  // a second at 1/60 s a step
  EXPECT_EQ(rec->swipes.size(), 1u);
  Drag({100, 100}, {130, 100}, 2);  // too short
  EXPECT_EQ(rec->swipes.size(), 1u);
}

TEST_F(GesturesTest, ThePollTellsPressesReleasesTouchesAndWidgets) {
  Build(R"(<panel><sprite name="card" sprite="well" size="200 100" hit="block"/></panel>)");
  // Held by reference, so the same name shows the new state after each Frame() without polling
  // again.
  const PointerPoll& poll = Gestures::Main().poll();
  input.Pointer(1, PointerPhase::Down, {20, 20});
  Frame();
  EXPECT_TRUE(poll.primaryDown);
  EXPECT_FALSE(poll.pressOverWidget);
  EXPECT_EQ(poll.touchCount, 1);
  Frame();
  EXPECT_FALSE(poll.primaryDown) << "only in the frame of the press";
  EXPECT_TRUE(poll.primaryHeld);
  input.Pointer(2, PointerPhase::Down, {480, 270});
  Frame();
  EXPECT_EQ(poll.touchCount, 2);
  EXPECT_FALSE(poll.primaryDown) << "a second finger is not a new primary press";
  input.Pointer(1, PointerPhase::Up, {20, 20});
  input.Pointer(2, PointerPhase::Up, {480, 270});
  Frame();
  EXPECT_TRUE(poll.primaryUp);
  EXPECT_EQ(poll.touchCount, 0);
  // With both earlier fingers up, a press under another pointer id becomes primary again, and this
  // one lands on the card, unlike the first at (20, 20).
  input.Pointer(0, PointerPhase::Down, {480, 270});
  Frame();
  EXPECT_TRUE(poll.primaryDown);
  EXPECT_TRUE(poll.pressOverWidget);
  EXPECT_EQ(poll.primaryDownPos.x, 480);
}

TEST_F(GesturesTest, ADisabledReceiverHearsNothing) {
  rec->SetEnabled(false);
  input.Wheel(1);
  Frame();
  EXPECT_TRUE(rec->pinches.empty());
  rec->SetEnabled(true);
  // One pinch in the end, not two: the wheel step made while the receiver was disabled is dropped,
  // not kept for later.
  input.Wheel(1);
  Frame();
  EXPECT_EQ(rec->pinches.size(), 1u);
}
