// The small presentation components: the rolling count and the bar over levels, the touch effect, the digit
// number, the two-state face and the press shrink.
#include "UiFrameFixture.h"
#include "engine/host/Input.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/widgets/Layout.h"
#include "ui/VisualHelpers.h"

namespace {

struct Helpers : UiFrameTest {
  // Builds a widget from template text under the UI manager. A template that fails to build is
  // reported with its error, but the null node is still returned.
  Ref<Node> Make(const std::string& xml) {
    std::string error;
    Ref<Node> n = Templates::InstantiateText(xml, "helper.xml", UIManager::getGameObject().get(), &error);
    EXPECT_TRUE(n) << error;
    return n;
  }
  // Feeds one event of pointer 0 and runs no frame, so the caller must follow it with Frames or
  // Wait to see the effect.
  void Pointer(PointerPhase phase, Vec2 px) {
    InputFrame f;
    f.pointers.push_back({0, phase, px});
    root->Feed(f);
  }
  int Bursts() const {
    int n = 0;
    // A node marked for destruction can still be among the children, so it is left out of the
    // count.
    for (auto& ch : root->node().children()) n += ch->name == "ClickEffect" && !ch->IsDestroying();
    return n;
  }
};

TEST_F(Helpers, CountRollsUpInOnePointTwoSeconds) {
  Ref<Node> n = Make("<label name=\"exp\" text=\"\" size=\"120 30\"/>");
  auto& u = n->AddComponent<UpdateLabelNumer>();
  u.label_num = Ref<Label>(n->GetComponent<Label>());
  u.nTotalCnt_Exp = 120;
  u.isStart_Exp = true;
  // Twelve ticks of 0.05 s make 0.6 s, half of the 1.2 s roll, so about half of 120 is due. The
  // margin of 3 allows for the frame on which the roll starts.
  for (int i = 0; i < 12; ++i) World::Get().Tick(0.05);
  EXPECT_NEAR(u.nCurCnt_Exp, 60, 3);
  EXPECT_EQ(n->GetComponent<Label>()->text().substr(0, 1), "+");
  // Another second brings the total to 1.6 s, well past the end. The text must stop at exactly
  // "+120" and not overshoot.
  for (int i = 0; i < 20; ++i) World::Get().Tick(0.05);
  EXPECT_EQ(n->GetComponent<Label>()->text(), "+120");
  EXPECT_TRUE(u.isFinish_Exp);
  EXPECT_FALSE(u.isStart_Exp);
}

TEST_F(Helpers, BarFillsPastTheEndOncePerLevelThenStopsAtTheTarget) {
  Ref<Node> n = Make("<progress name=\"bar\" style=\"bar-gold\" size=\"300 24\"/>");
  auto& u = n->AddComponent<UpdateLabelNumer>();
  u.process_bar = Ref<ProgressBar>(n->GetComponent<ProgressBar>());
  // Two full passes are left, then the bar is to stop at 0.45. The level falls by one each time
  // the bar wraps, and the stop comes at level 0.
  u.level_Proc = 2;
  u.nLastValue_Proc = 0.45f;
  u.isStart_Proc = true;
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    World::Get().Tick(1.0 / 60);
    seen.push_back(u.nCurValue_Proc);
  }
  EXPECT_NEAR(seen[0], 0.1f, 1e-4);
  EXPECT_NEAR(seen[1], 0.3111f, 1e-3);
  EXPECT_NEAR(seen[2], 0.7568f, 1e-3);
  EXPECT_EQ(seen[3], 0);  // past 1.1: empty again, one level less
  EXPECT_EQ(u.level_Proc, 1);
  // The limit of 400 frames, under 7 s, ends the loop even if the bar never stops; the checks
  // below then fail instead of the test hanging.
  for (int i = 0; i < 400 && u.isStart_Proc; ++i) World::Get().Tick(1.0 / 60);
  EXPECT_EQ(u.level_Proc, 0);
  EXPECT_FALSE(u.isStart_Proc);
  EXPECT_FLOAT_EQ(u.nCurValue_Proc, 0.45f);
  // The component's own value is not enough: the widget on screen must have been given it too.
  EXPECT_NEAR(n->GetComponent<ProgressBar>()->value(), 0.45f, 1e-5);
}

TEST_F(Helpers, DigitNumberDrawsOneSpritePerCharacterCentred) {
  Ref<Node> n = Make(
      "<frame name=\"num\" size=\"10 10\"><component type=\"UIImgNum\"/>"
      "<grid name=\"grid\" cell=\"24 40\"/><sprite name=\"img\" sprite=\"num_0\" size=\"24 40\" active=\"false\"/>"
      "</frame>");
  auto* num = n->GetComponent<UIImgNum>();
  Node& grid = *n->Find("grid");
  num->SetNum(305);
  // Gives the grid a frame to place the new digits before their positions are read.
  Frames(1);
  std::vector<std::string> names;
  // Digits on their way out can still be children of the grid, so only the living ones are
  // compared, in child order from left to right.
  for (auto& ch : grid.children())
    if (!ch->IsDestroying()) names.push_back(ch->GetComponent<Sprite>()->spriteName());
  EXPECT_EQ(names, std::vector<std::string>({"num_3", "num_0", "num_5"}));
  // Centred on the node: the middle digit sits at its centre.
  Node* middle = nullptr;
  for (auto& ch : grid.children())
    if (!ch->IsDestroying() && !middle && ch->GetComponent<Sprite>()->spriteName() == "num_0") middle = ch.get();
  ASSERT_TRUE(middle);
  // Three cells of width 24 centred on the node have their middles at -24, 0 and 24, so the "0" of
  // 305 sits at x = 0.
  EXPECT_NEAR(n->InverseTransformPoint(middle->position()).x, 0, 0.01);

  size_t before = grid.childCount();
  num->SetNum(305);  // the same value changes nothing
  EXPECT_EQ(grid.childCount(), before);
  // The minus sign is a character like the digits and has its own sprite, so -7 takes two sprites.
  num->SetNum(-7);
  Frames(1);
  names.clear();
  for (auto& ch : grid.children())
    if (!ch->IsDestroying()) names.push_back(ch->GetComponent<Sprite>()->spriteName());
  EXPECT_EQ(names, std::vector<std::string>({"num_-", "num_7"}));
}

TEST_F(Helpers, TwoStateFaceAndPressShrink) {
  Ref<Node> n = Make(
      "<button name=\"b\" sprite=\"btn_gold\" size=\"160 60\"><component type=\"DoubleImgButton\" "
      "enable-bg=\"btn_gold\" enable-text=\"icon_gold\" disable-bg=\"btn_off\" disable-text=\"icon_lock\"/>"
      "<component type=\"ClickScaleComponent\"/>"
      "<sprite name=\"bg\" sprite=\"btn_gold\" size=\"160 60\"/><sprite name=\"text\" sprite=\"icon_gold\" size=\"40 "
      "40\"/></button>");
  auto* face = n->GetComponent<DoubleImgButton>();
  // One call must change both child sprites, the background and the text picture, to the names
  // given in the disable attributes.
  face->SetShowable(false);
  EXPECT_EQ(n->Find("bg")->GetComponent<Sprite>()->spriteName(), "btn_off");
  EXPECT_EQ(n->Find("text")->GetComponent<Sprite>()->spriteName(), "icon_lock");
  face->SetShowable(true);
  EXPECT_EQ(n->Find("bg")->GetComponent<Sprite>()->spriteName(), "btn_gold");
  EXPECT_TRUE(face->Showable());

  // The button needs a frame and a layout before TapPoint can find a pixel on it.
  Frames(1);
  root->Prepare();
  Vec2 px;
  ASSERT_TRUE(root->TapPoint(*n, px));
  Pointer(PointerPhase::Down, px);
  // The shrink is animated. 0.2 s has to be enough for it to finish, since the check allows only
  // 0.001 around 0.8.
  Wait(0.2);
  EXPECT_NEAR(n->localScale().x, 0.8f, 1e-3);
  Pointer(PointerPhase::Up, px);
  Wait(0.2);
  EXPECT_NEAR(n->localScale().x, 1, 1e-3);
}

TEST_F(Helpers, TouchEffectBurstsWhereTheFingerComesDownAndTheTrailFollows) {
  Frames(1);  // the manager added its touch effect
  ASSERT_TRUE(UIManager::getGameObject()->GetComponent<ClickEffect>());
  Pointer(PointerPhase::Down, {480, 270});
  Frames(1);
  EXPECT_EQ(Bursts(), 1);
  ASSERT_TRUE(ClickEffect::shine());
  EXPECT_EQ(ClickEffect::shine()->parent(), &root->node());  // drawn with the UI
  EXPECT_TRUE(ClickEffect::shine()->activeSelf());
  Vec3 start = ClickEffect::shine()->localPosition();
  Pointer(PointerPhase::Move, {520, 270});
  Frames(1);
  // The pointer moved 40 pixels, while the trail's position is in UI units, hence the division by
  // the root's scale: at a scale of 0.5 the trail would move 80 units.
  EXPECT_NEAR(ClickEffect::shine()->localPosition().x - start.x, 40 / root->scale(), 0.01);
  Pointer(PointerPhase::Up, {520, 270});
  Frames(1);
  EXPECT_FALSE(ClickEffect::shine()->activeSelf());
  Wait(0.6);
  EXPECT_EQ(Bursts(), 0);  // the burst removed itself

  // The switch is static and outlasts this test, so it is turned on again as soon as the frame
  // that needed it off has run.
  ClickEffect::effectEnable = false;
  Pointer(PointerPhase::Down, {300, 200});
  Frames(1);
  ClickEffect::effectEnable = true;
  EXPECT_EQ(Bursts(), 0);
  EXPECT_FALSE(ClickEffect::shine()->activeSelf());

  // The touch that pauses the game (its clock stopped) still has its burst go away.
  Pointer(PointerPhase::Down, {300, 200});
  // Stopped after the press is fed but before the frame that makes the burst, so the burst lives
  // its whole life at time scale 0 and must still end.
  Time::SetTimeScale(0);
  Frames(1);
  EXPECT_EQ(Bursts(), 1);
  Wait(0.6);
  // Counted while the clock is still stopped. The scale is global, so it goes back to 1 before the
  // result is judged.
  const int left = Bursts();
  Time::SetTimeScale(1);
  EXPECT_EQ(left, 0);
}

}  // namespace

TEST_F(Helpers, OrderAndPassComponentsSetTheRendererOnTheirNode) {
  Ref<Node> fx = Node::Create("fx");
  auto& particles = fx->AddComponent<ParticleSystem>();
  auto& pass = fx->AddComponent<ParticleRenderQueue>();  // woken at once: the default pass
  EXPECT_EQ(pass.renderQueue, 4000);
  EXPECT_EQ(particles.renderQueue, 4000);
  fx->AddComponent<ModifyRendererOrder>();
  Frames(1);  // the order is given when the component starts
  EXPECT_EQ(particles.sortingOrder, 200);
  Ref<Node> other = Node::Create("other");
  auto& second = other->AddComponent<ParticleSystem>();
  other->AddComponent<RenderOrder>();
  Ref<Node> bare = Node::Create("bare");
  bare->AddComponent<RenderOrder>();  // no renderer: nothing to give the order to
  Frames(1);
  // RenderOrder's default is 20, against the 200 that ModifyRendererOrder gave above.
  EXPECT_EQ(second.sortingOrder, 20);
  // Apply reports whether it found a renderer to change, and this node has none.
  EXPECT_FALSE(ModifyRendererOrder::Apply(*bare, 5));
}
