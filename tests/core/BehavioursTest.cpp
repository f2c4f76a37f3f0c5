#include "core/CameraManager.h"
#include "core/CoreFixture.h"
#include "core/DelayComponents.h"
#include "core/FrameRateReadout.h"
#include "core/GraphicAdapterControl.h"
#include "core/RegisterCore.h"
#include "core/SceneBehaviours.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"

namespace {

class Behaviours : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    RegisterCore();
  }
  Ref<Node> Build(const std::string& xml) {
    std::string error;
    Ref<Node> n = Templates::InstantiateText(xml, "test.xml", nullptr, &error);
    EXPECT_TRUE(n) << error;
    return n;
  }
  static constexpr double kStep = 0.1;  // ten frames a second keep the counts readable
};

}  // namespace

TEST_F(Behaviours, DelayHidesThenShowsOnce) {
  Ref<Node> n = Node::Create("badge");
  n->AddComponent<Delay>().delayTime = 1;
  Frames(1, kStep);
  EXPECT_FALSE(n->activeSelf());
  Frames(8, kStep);
  EXPECT_FALSE(n->activeSelf());
  Frames(3, kStep);
  EXPECT_TRUE(n->activeSelf());
  n->SetActive(false);
  n->SetActive(true);
  Frames(2, kStep);
  EXPECT_TRUE(n->activeSelf());  // it happens once in the component's life
}

TEST_F(Behaviours, DestroyersKeepTheirTimes) {
  Ref<Node> now = Node::Create("now");
  now->AddComponent<DestroyObject>();
  Ref<Node> arrow = Node::Create("arrow");
  arrow->AddComponent<Destroy_>().lifetime = 0.5f;  // set right after adding, as the battle code does
  Ref<Node> later = Node::Create("later");
  later->AddComponent<Destroy_>();
  Frames(1, kStep);
  EXPECT_TRUE(now);  // not in the frame it starts
  Frames(1, kStep);
  EXPECT_FALSE(now);
  Frames(5, kStep);
  EXPECT_FALSE(arrow);
  EXPECT_TRUE(later);
  Frames(16, kStep);
  EXPECT_FALSE(later);

  Ref<Node> effect = Node::Create("effect");
  effect->AddComponent<ParticleAutoDestruction>();
  Frames(1, kStep);
  EXPECT_FALSE(effect);  // no particle systems: gone on its first frame
}

// An effect goes once the systems it showed when it started have stopped; one hidden meanwhile (a lower graphics
// level, a swap) plays nothing more and holds it no longer, while one still shown and looping keeps it.
TEST_F(Behaviours, AFinishedEffectGoesEvenWithAHiddenLoopInIt) {
  ParticleSettings sparks;
  sparks.loop = false;
  sparks.duration = 0.5f;
  sparks.lifetime = 0.3f;
  sparks.rate = 20;
  ParticleSettings glow;
  glow.loop = true;
  auto effect = [&](const char* name) {
    Ref<Node> n = Node::Create(name);
    Node::Create("sparks", n.get())->AddComponent<ParticleSystem>(sparks);
    Node::Create("glow", n.get())->AddComponent<ParticleSystem>(glow);
    Ref<Node> later = Node::Create("later", n.get());
    later->AddComponent<ParticleSystem>(glow);
    later->SetActive(false);  // hidden from the start: not waited for
    n->AddComponent<ParticleAutoDestruction>();
    return n;
  };
  Ref<Node> hidden = effect("hidden");
  Ref<Node> shown = effect("shown");
  Frames(3, kStep);
  EXPECT_TRUE(hidden);  // the sparks still fly
  hidden->Find("glow")->SetActive(false);
  Frames(12, kStep);
  EXPECT_FALSE(hidden);
  EXPECT_TRUE(shown);  // its glow loops on
  shown->Find("glow")->GetComponent<ParticleSystem>()->Stop(true);
  Frames(1, kStep);
  EXPECT_FALSE(shown);
}

TEST_F(Behaviours, CallbacksOnceAndRepeated) {
  Ref<Node> n = Node::Create("timer");
  int once = 0, repeated = 0;
  n->AddComponent<MyInvoke>().InitView(1, [&] { ++once; }, nullptr);
  n->AddComponent<MyInvokeRepeate>().Begin([&] { ++repeated; }, 0, 0.5f);
  Frames(30, kStep);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(n->GetComponent<MyInvoke>());
  EXPECT_EQ(repeated, 3);  // after 0.5 s, then every 1 s

  // The count-down picture goes away with its screen before the time is up: the call still comes.
  Ref<Node> picture = Node::Create("countdown");
  n->AddComponent<MyInvoke>().InitView(1, [&] { ++once; }, &picture->AddComponent<Sprite>());
  Frames(3, kStep);
  Destroy(picture.get());
  Frames(10, kStep);
  EXPECT_EQ(once, 2);
  EXPECT_FALSE(n->GetComponent<MyInvoke>());
}

TEST_F(Behaviours, ChangeGOStartsOverWhenShownAgain) {
  Ref<Node> n = Build(R"(<node view="ChangeGO" time="1" first="a" second="b"><node name="a"/><node name="b"/></node>)");
  Node* a = n->Find("a");
  Node* b = n->Find("b");
  Frames(12, kStep);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  n->SetActive(false);
  n->SetActive(true);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // Hidden before its time and shown again: the swap waits its whole time from the new showing.
  Frames(6, kStep);
  n->SetActive(false);
  Frames(2, kStep);
  n->SetActive(true);
  Frames(6, kStep);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  Frames(6, kStep);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
}

TEST_F(Behaviours, GraphicAdapterThinsByTheLevelAtCreation) {
  const char* xml = R"(<node view="GraphicAdapterControl" hide-low="glow" hide-middle="sparks" anim-middle="">
    <node name="glow"/><node name="sparks"/></node>)";
  struct {
    int level;
    bool glow, sparks;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
  for (const auto& c : cases) {
    GameTool::LoadGraphicSetting(c.level);
    Ref<Node> n = Build(xml);
    EXPECT_EQ(n->Find("glow")->activeSelf(), c.glow) << c.level;
    EXPECT_EQ(n->Find("sparks")->activeSelf(), c.sparks) << c.level;
  }
  GameTool::LoadGraphicSetting(1);
  Ref<Node> n = Build(R"(<node view="GraphicAdapterControl" hide-middle="sparks"><node name="sparks"/></node>)");
  EXPECT_TRUE(n->Find("sparks")->activeSelf());  // the middle level needs the middle animator list
}

TEST_F(Behaviours, CameraManagerSwitchesCamerasByTag) {
  Ref<Node> scene = Node::Create("Scene");
  Ref<Node> mgr = Node::Create(CameraManager::kNodeName, scene.get());
  auto camera = [&](const char* name, const char* tag) {
    Ref<Node> n = Node::Create(name, scene.get());
    n->tag = tag;
    return &n->AddComponent<Camera>();
  };
  Camera* main = camera("Main", "MainCamera");
  Camera* ui = camera("UICamera", "UI");
  mgr->AddComponent<CameraManager>();
  Frames(1);
  CameraManager* m = CameraManager::Instance();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->MainCamera(), main);
  EXPECT_EQ(m->UiCamera(), ui);
  m->RetainCamera("UI");
  EXPECT_FALSE(main->enabled());
  EXPECT_TRUE(ui->enabled());
  m->CloseCameraOpenOther("UI");
  EXPECT_TRUE(main->enabled());
  EXPECT_FALSE(ui->enabled());
  m->RetainCamera("nobody");
  EXPECT_FALSE(main->enabled());
  EXPECT_FALSE(ui->enabled());
  DestroyImmediate(scene.get());
  EXPECT_FALSE(CameraManager::Instance());
}

TEST_F(Behaviours, CameraManagerIsFoundByNameBeforeItStartsAndNeverWithoutOne) {
  EXPECT_FALSE(CameraManager::Instance());
  Ref<Node> scene = Node::Create("Scene");
  Ref<Node> mgr = Node::Create(CameraManager::kNodeName, scene.get());
  EXPECT_FALSE(CameraManager::Instance());  // the object alone is not a manager
  Ref<Node> other = Node::Create("Elsewhere", scene.get());
  other->AddComponent<CameraManager>();
  EXPECT_FALSE(CameraManager::Instance());  // nor is a manager on an object of another name
  CameraManager& added = mgr->AddComponent<CameraManager>();
  EXPECT_EQ(CameraManager::Instance(), &added);
  DestroyImmediate(scene.get());
  EXPECT_FALSE(CameraManager::Instance());
}

TEST_F(Behaviours, TextureScrollingGivesTheOldOffsetBack) {
  Ref<Node> water = Node::Create("water");
  MeshRenderer& r = water->AddComponent<MeshRenderer>();
  r.materials().push_back(Material3D{});
  r.material().texture = MakePtr<Texture>(Image(4, 4, 0x3366ccffu), "water");
  r.material().offset = {0.25f, 0};
  UVAnimation& uv = water->AddComponent<UVAnimation>();
  uv.Direction = {1, 0};
  uv.Speed = 0.5f;
  Frames(10, kStep);
  EXPECT_NEAR(r.material().offset.x, 0.75f, 1e-4);
  uv.SetEnabled(false);
  EXPECT_EQ(r.material().offset, (Vec2{0.25f, 0}));

  Ref<Node> bare = Node::Create("bare");
  bare->AddComponent<MeshRenderer>();
  UVAnimation& none = bare->AddComponent<UVAnimation>();
  none.Direction = {1, 1};
  none.Speed = 1;
  Frames(3, kStep);
  EXPECT_TRUE(bare->GetComponent<MeshRenderer>()->materials().empty());

  // A material that shows no texture keeps its offset, while running and after.
  Ref<Node> plain = Node::Create("plain");
  MeshRenderer& untextured = plain->AddComponent<MeshRenderer>();
  untextured.materials().push_back(Material3D{});
  untextured.material().offset = {0.5f, 0.5f};
  UVAnimation& idle = plain->AddComponent<UVAnimation>();
  idle.Direction = {1, 0};
  idle.Speed = 1;
  Frames(3, kStep);
  EXPECT_EQ(untextured.material().offset, (Vec2{0.5f, 0.5f}));
  idle.SetEnabled(false);
  EXPECT_EQ(untextured.material().offset, (Vec2{0.5f, 0.5f}));
  ExpectNoFaults();
}

TEST_F(Behaviours, TextureScrollingFollowsItsCurvesWhenAllowed) {
  Ref<Node> n = Build(
      "<node name='river'><component type='UVAnimation' allowCurve='true' curveX='0 0; 2 1' curveY='0 0.5; 2 0.5'"
      " direction='5 5' speed='1'/></node>");
  MeshRenderer& r = n->AddComponent<MeshRenderer>();
  r.materials().push_back(Material3D{});
  r.material().texture = MakePtr<Texture>(Image(4, 4, 0x3366ccffu), "river");
  UVAnimation* uv = n->GetComponent<UVAnimation>();
  ASSERT_TRUE(uv);
  uv->SetEnabled(false);
  uv->SetEnabled(true);  // takes the material now that it has one
  Frames(10, kStep);
  EXPECT_NEAR(r.material().offset.x, 0.5f, 0.06f);  // the curves, not the direction
  EXPECT_NEAR(r.material().offset.y, 0.5f, 1e-4);
  uv->allowCurve = false;
  Frames(1, kStep);
  EXPECT_GT(r.material().offset.x, 0.9f);  // from where the curve left it, along the direction
}

TEST_F(Behaviours, TheOrbitingCameraTurnsOnTheRightButtonAndZoomsOnTheWheel) {
  Ref<Node> ui = Node::Create("ui");
  UiRoot& root = ui->AddComponent<UiRoot>();
  Input input;
  root.SetInputSource(&input);
  Ref<Node> hero = Node::Create("hero");
  hero->SetPosition({1, 0, 0});
  Ref<Node> cam = Node::Create("cam");
  MouseFollowRotation& orbit = cam->AddComponent<MouseFollowRotation>();
  orbit.needDamping = false;
  Frames(1, kStep);
  EXPECT_EQ(cam->position(), (Vec3{}));  // without a target it stays put
  orbit.target = hero;
  orbit.distance = 4;
  Frames(1, kStep);
  EXPECT_NEAR((cam->position() - Vec3{1, 0, -4}).Length(), 0, 1e-4);  // at its distance behind the target

  // A drag with the middle button twists other views but turns no orbit.
  input.pending().secondaryHeld = true;
  input.pending().secondaryMove = {50, 30};
  Frames(1, kStep);
  input.pending().secondaryHeld = false;
  EXPECT_FLOAT_EQ(orbit.x, 0);
  EXPECT_FLOAT_EQ(orbit.y, 0);
  // Right-drag 50 pixels to the side: 50 x 0.1 x 200 x 0.02 = 20 degrees about the vertical.
  input.pending().rightHeld = true;
  input.pending().rightMove = {50, 0};
  Frames(1, kStep);
  EXPECT_NEAR(orbit.x, 20, 1e-3);
  EXPECT_NEAR((cam->position() - hero->position()).Length(), 4, 1e-4);
  // The pitch stops at its limits both ways.
  input.pending().rightMove = {0, -200};
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(orbit.y, 50);
  input.pending().rightMove = {0, 1000};
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(orbit.y, -50);
  // The wheel: a step comes a unit nearer, never nearer than the least distance nor further than the most.
  input.pending().rightHeld = false;
  input.pending().wheel = 1;
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(orbit.distance, 3);
  input.pending().wheel = 5;
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(orbit.distance, 2);
  input.pending().wheel = -100;
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(orbit.distance, 30);
  const float x = orbit.x;
  input.pending().rightMove = {50, 0};  // dragged, then let go within the frame: the drag still counts
  input.pending().rightHeld = false;
  Frames(1, kStep);
  EXPECT_GT(orbit.x, x);
  Frames(1, kStep);
  const float still = orbit.x;
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(orbit.x, still);

  // With damping it glides: a fraction of the way each frame, never beyond.
  orbit.needDamping = true;
  orbit.damping = 5;
  hero->SetPosition({11, 0, 0});
  const Vec3 before = cam->position();
  Frames(1, kStep);
  const Vec3 wanted = hero->position() + Quat::Euler({orbit.y, orbit.x, 0}) * Vec3{0, 0, -orbit.distance};
  EXPECT_NEAR((cam->position() - Lerp(before, wanted, 0.5f)).Length(), 0, 1e-3);
  // A template names its target: found anywhere in the scene.
  Ref<Node> stage = Node::Create("stage");
  Ref<Node> star = Node::Create("star", Node::Create("props", stage.get()).get());
  Ref<Node> rig = Build("<node name='rig'><component type='MouseFollowRotation' target='star' distance='5'/></node>");
  Frames(1, kStep);
  MouseFollowRotation* named = rig->GetComponent<MouseFollowRotation>();
  ASSERT_TRUE(named);
  EXPECT_EQ(named->target.get(), star.get());
  for (const auto& [angle, clamped] : {std::pair{-400.f, -40.f}, {400.f, 40.f}, {10.f, 10.f}, {-100.f, -50.f}})
    EXPECT_FLOAT_EQ(MouseFollowRotation::ClampAngle(angle, -50, 50), clamped) << angle;
  root.SetInputSource(nullptr);
}

// The game-time read-out shows the real frame rate at any battle speed.
TEST_F(Behaviours, FrameRateReadoutIgnoresTheBattleSpeed) {
  Ref<Node> n = Node::Create("fps");
  FPS& fps = n->AddComponent<FPS>();
  Time::SetTimeScale(2);
  Frames(20, 1.0 / 30);
  EXPECT_NEAR(fps.fps, 30, 0.5);
  EXPECT_EQ(fps._curFPS.rfind("FPS:", 0), 0u);
  Time::SetTimeScale(1);
}
