#include "core/CameraManager.h"
#include "core/CoreFixture.h"
#include "core/DelayComponents.h"
#include "core/FrameRateReadout.h"
#include "core/GraphicAdapterControl.h"
#include "core/RegisterCore.h"
#include "core/SceneBehaviours.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Sprite.h"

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
  ExpectNoFaults();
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
