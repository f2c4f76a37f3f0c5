/*
 * Drives a TDShow component with taps, long presses and drags, and checks how the figure's frame
 * moves, grows and turns. The fixture builds a frame with three tweens, a picture to touch, a
 * figure and a blocker, and then runs frames by hand so that time passes only when a test asks for
 * it. A tap starts the tweens, during which isTween is set and the blocker is active; flag tells
 * afterwards whether the show is enlarged.
 */
#include <cmath>

#include "core/ModelShow.h"
#include "core/RegisterCore.h"
#include "engine/scene/Clock.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/UiFixture.h"

namespace {

class ModelShowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterCore();
    TweenComponents::Register();
    // The tweens run from the frame's own state to the given one in 0.5 seconds: from x = -100 to
    // 0 and from scale 1 to 2. TDShow finds its picture, figure and blocker by the node names
    // given here.
    show = Build(R"(<frame name="show" pos="-100 0">
        <component type="TweenPosition" to="0 0 0" duration="0.5"/>
        <component type="TweenRotation" to="0 0 10" duration="0.5"/>
        <component type="TweenScale" to="2 2 2" duration="0.5"/>
        <component type="TDShow" texture="view" chara="hero" mask="blocker"/>
        <sprite name="view" sprite="cell" size="200 160" hit="block"/>
        <frame name="hero"/>
        <frame name="blocker" active="false"/>
      </frame>)");
    ASSERT_TRUE(show);
    tds = show->GetComponent<TDShow>();
    ASSERT_TRUE(tds);
    Frame();
    Frame();
  }
  // Runs time forward in frames of 0.05 seconds, so that tweens and press times advance in small
  // steps as in play.
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
  }
  Node& View() { return *show->FindDeep("view"); }
  Ref<Node> show;
  TDShow* tds = nullptr;
};

}  // namespace

TEST_F(ModelShowTest, ATapEnlargesTheShowAndTheNextRestoresIt) {
  EXPECT_EQ(show->localScale(), Vec3::One());  // the tweens wait for a tap
  Tap(View());
  EXPECT_TRUE(tds->isTween);
  EXPECT_TRUE(show->FindDeep("blocker")->activeSelf());
  Wait(0.1);
  const Vec3 midway = show->localScale();
  // A tap that counted here would turn the tween round, and the show would not end up enlarged
  // below.
  Tap(View());  // during the tween: nothing
  // Together with the 0.1 seconds before it, this is longer than the 0.5 seconds of the tweens.
  Wait(0.6);
  EXPECT_GT(midway.x, 1.f);
  EXPECT_TRUE(tds->flag);
  EXPECT_FALSE(tds->isTween);
  EXPECT_FALSE(show->FindDeep("blocker")->activeSelf());
  EXPECT_NEAR(show->localScale().x, 2, 1e-4);
  EXPECT_NEAR(show->localPosition().x, 0, 1e-3);

  Tap(View());
  Wait(0.7);
  EXPECT_FALSE(tds->flag);
  EXPECT_NEAR(show->localScale().x, 1, 1e-4);
  EXPECT_NEAR(show->localPosition().x, -100, 1e-3);
  EXPECT_FALSE(show->FindDeep("blocker")->activeSelf());
}

TEST_F(ModelShowTest, APressOfASecondIsNoTapButTheNextShortOneIs) {
  // The press is fed in by hand, as Tap would let go too soon. The source is taken off again at
  // the end of the test.
  root->SetInputSource(&input);
  const Vec2 at = PixelOf(View());
  input.Pointer(0, PointerPhase::Down, at);
  Frame();
  // Held for more than a second, so letting go no longer counts as a tap.
  Wait(1.2);
  input.Pointer(0, PointerPhase::Up, at);
  Frame();
  EXPECT_FALSE(tds->isTween);
  Tap(View());
  EXPECT_TRUE(tds->isTween);
  root->SetInputSource(nullptr);
}

TEST_F(ModelShowTest, ADragTurnsTheFigureSidewaysOrUpwardsWhenEnlarged) {
  Node& hero = *show->FindDeep("hero");
  const Vec2 at = PixelOf(View());
  Drag(at, at + Vec2{30, 0});
  const float turned = hero.localEulerAngles().y;
  // remainder brings the angle to between -180 and 180, so 350 degrees counts as a turn of 10, and
  // abs accepts either direction.
  EXPECT_GT(std::abs(std::remainder(turned, 360.f)), 5.f);
  EXPECT_FALSE(tds->isDrag);
  tds->SetPos(show->position());
  EXPECT_NEAR(std::abs(std::remainder(hero.localEulerAngles().y, 360.f)), 0, 1e-3);  // back to how it started

  // Set directly to get the enlarged state without running the tweens.
  tds->flag = true;
  Drag(at, at + Vec2{30, 0});  // enlarged, sideways drags turn nothing
  EXPECT_NEAR(std::abs(std::remainder(hero.localEulerAngles().y, 360.f)), 0, 1e-3);

  tds->IsInTexture(View().position());
  EXPECT_TRUE(TDShow::IsShow);
  // The view is 200 wide, so its edge lies 100 from the centre and a point at 150 is outside.
  tds->IsInTexture(View().TransformPoint({150, 0, 0}));
  EXPECT_FALSE(TDShow::IsShow);
}
