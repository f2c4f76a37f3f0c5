#include <functional>
#include <tuple>

#include "battle/actors/ActorFixture.h"
#include "battle/actors/Team.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "config/XmlSysConfig.h"
#include "core/ScreenFit.h"
#include "engine/render/3d/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "model/SkillRecords.h"
#include "ui/UIManager.h"

namespace {

// Rest-pose boxes of the content's figures, feet at 0 and the face toward +z.
struct Figure {
  const char* name;
  Vec3 min, max;
};
const Figure kFigures[] = {
    {"hero", {-0.34f, 0, -0.33f}, {0.34f, 1.42f, 0.31f}},
    {"winged hero", {-0.6f, 0, -0.43f}, {0.42f, 1.52f, 0.34f}},
    {"small monster", {-0.42f, 0.17f, -0.38f}, {0.42f, 0.7f, 0.38f}},
    {"hedgehog", {-0.32f, 0.03f, -0.37f}, {0.32f, 0.68f, 0.37f}},
    {"boss", {-0.5f, 0, -0.5f}, {0.5f, 2.02f, 0.5f}},
    {"dragon", {-1.19f, 0, -1.64f}, {1.19f, 2.23f, 0.68f}},
};
bool IsHero(const Figure& f) { return std::string(f.name).find("hero") != std::string::npos; }

// How far `p` lies outside the box; 0 or less inside it.
float OutsideBy(Vec3 p, Vec3 min, Vec3 max) {
  const float dx = std::max({min.x - p.x, 0.0f, p.x - max.x});
  const float dy = std::max({min.y - p.y, 0.0f, p.y - max.y});
  const float dz = std::max({min.z - p.z, 0.0f, p.z - max.z});
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

class CloseCameraTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    setUp = Node::Create("ScenceInit");
    auto& init = setUp->AddComponent<ScenceInit>();
    ScenceInit::instance = &init;
    init.closeCamera = Node::Create("closeCamera", setUp.get());
    Ref<Node> close = Node::Create("CloseUpCamera", init.closeCamera.get());
    closeCam = &close->AddComponent<Camera>();
    closeCam->nearClip = 0.05f;
    closeCam->fieldOfView = 60;
    // A ground that names no field frames its main camera with 25, the field the screen-shape table is made for.
    Node::Create("mainCamera", init.closeCamera.get())->AddComponent<Camera>().fieldOfView = 25;
    rig = &init.closeCamera->AddComponent<CloseCamera>();
    rig->BindCameras();
    // The shared template's anchors, as the content places them for a hero.
    for (auto [name, at] : {std::pair{"hpBarPosition", Vec3{0, 1.52f, 0}},
                            {"closeLookPos", Vec3{0, 0.965f, 0.2f}},
                            {"closeLookPos2", Vec3{0, 0.603f, 0.3f}}}) {
      Node* a = baseTemplate->Find(name);
      if (!a) a = Node::Create(name, baseTemplate.get()).get();
      a->SetLocalPosition(at);
    }
  }
  void TearDown() override {
    ScenceInit::instance = nullptr;
    ActorTest::TearDown();
  }

  // A combatant on the shared template with a box model, facing +x as the left side does.
  Charactor& Figured(const Figure& f, Vec3 at) {
    Ref<Node> go = Node::Instantiate(*baseTemplate, nullptr);
    go->SetActive(true);
    go->SetPosition(at);
    go->LookAt(at + Vec3(1, 0, 0));
    auto& c = *go->GetComponent<Charactor>();
    c.isLeft = true;
    c.BindAnchors();
    c.SetModel(BoxModel(f.min, f.max).get(), nullptr);
    c.FitAnchorsToModel();
    return c;
  }

  Ref<Node> setUp;
  Camera* closeCam = nullptr;
  CloseCamera* rig = nullptr;
};

}  // namespace

// Every shot that frames a combatant keeps the close-up camera out of its model, for figures from a small monster to
// a dragon, and looks at the model; a turning shot stays out while it turns.
TEST_F(CloseCameraTest, ShotsFrameEveryFigureFromOutsideItsModel) {
  auto sc = MakePtr<SkillConst>();
  sc->target = SkillConst::TARGET_ENEMY;
  Ref<Node> skillPos = Node::Create("rightSkillPos");
  using Shot = std::function<void(Charactor&, Charactor&)>;
  struct Case {
    const char* name;
    bool onTarget;  // frames the first target or the dying boss (any figure) rather than the caster (a hero)
    Shot shot;
  };
  const Case shots[] = {
      {"opening shot", false, [&](Charactor& c, Charactor&) { CloseupL1(c, sc).Closeup1(); }},
      {"first target", true, [&](Charactor& c, Charactor& d) { CloseupL2(c, d).Closeup2(); }},
      {"transformation", false, [&](Charactor& c, Charactor&) { CloseupL3(c).Closeup1(); }},
      {"over the shoulder", false, [&](Charactor& c, Charactor&) { CloseupL4(c, sc).Closeup2(); }},
      {"from behind", false, [&](Charactor& c, Charactor&) { CloseupL5(c).Closeup2(); }},
      {"turning in", false, [&](Charactor& c, Charactor&) { CloseupL6(c).Closeup1(); }},
      {"from below", false, [&](Charactor& c, Charactor&) { CloseupL6(c).Closeup2(); }},
      {"around the target", true, [&](Charactor& c, Charactor& d) { CloseupL10(c, d).Closeup2(); }},
      {"around the caster", false, [&](Charactor& c, Charactor&) { CloseupL11(c, sc).Closeup2(); }},
      {"boss death", true, [&](Charactor&, Charactor& d) { CloseupL7(d).Closeup1(); }},
  };
  for (const Figure& f : kFigures)
    for (const Case& s : shots) {
      // Only the left side's heroes cast with a close-up.
      if (!s.onTarget && !IsHero(f)) continue;
      SCOPED_TRACE(std::string(f.name) + ", " + s.name);
      Charactor& caster = Figured(f, {-2, 0, -1});
      Charactor& target = Figured(f, {2, 0, 1});
      Charactor& framed = s.onTarget ? target : caster;
      s.shot(caster, target);
      ASSERT_TRUE(closeCam->enabled());
      for (int step = 0; step < 3; ++step) {
        Node& cam = closeCam->node();
        const Vec3 local = framed.node().InverseTransformPoint(cam.position());
        EXPECT_GE(OutsideBy(local, f.min, f.max), closeCam->nearClip)
            << "camera at (" << local.x << ", " << local.y << ", " << local.z << ") after " << step;
        const Vec3 toLook = framed.closeLookPos->position() - cam.position();
        EXPECT_GT(Dot(cam.rotation() * Vec3::Forward(), toLook.Normalized()), 0.7f) << "looks away after " << step;
        // Close, but not so close that less than half of the figure's height fits the view at the look point.
        const float seen = 2 * toLook.Length() * std::tan(closeCam->fieldOfView * 0.5f * Mathf::kDeg2Rad);
        EXPECT_GE(seen, 0.5f * (f.max.y - f.min.y)) << "too close after " << step;
        Run(0.6f);
      }
      rig->UnPlay();
      Tweens::KillAll();
      DestroyImmediate(caster.GetNode());
      DestroyImmediate(target.GetNode());
    }
  ExpectNoFaults();
}

// The shots keep their shape: the same shot on a figure twice as tall stands twice as far and twice as high.
TEST_F(CloseCameraTest, AShotGrowsWithItsFigure) {
  const Figure small{"small", {-0.3f, 0, -0.3f}, {0.3f, 1, 0.3f}}, tall{"tall", {-0.6f, 0, -0.6f}, {0.6f, 2, 0.6f}};
  Vec3 seen[2];
  for (int i = 0; i < 2; ++i) {
    Charactor& c = Figured(i ? tall : small, {0, 0, 0});
    CloseupL3(c).Closeup1();
    seen[i] = c.node().InverseTransformPoint(closeCam->node().position());
    rig->UnPlay();
    DestroyImmediate(c.GetNode());
  }
  EXPECT_NEAR(seen[1].y, 2 * seen[0].y, 1e-4f);
  EXPECT_NEAR(seen[1].z, 2 * seen[0].z, 1e-4f);
  EXPECT_NEAR(CloseCamera::Reach(Figured(small, {})), 1 / CloseCamera::kShotModelHeight, 1e-5f);
}

// The transformation shot keeps a hero's whole head in view in the close-up fields that the screen shapes give
// (54 degrees at 16:9 and wider, 58 at 4:3): every top corner of the model lies inside the view's upper edge.
TEST_F(CloseCameraTest, TheTransformationShotKeepsAHerosHeadInView) {
  for (const Figure& f : kFigures) {
    if (!IsHero(f)) continue;
    for (float fov : {54.0f, 58.0f}) {
      SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(fov));
      closeCam->fieldOfView = fov;
      Charactor& c = Figured(f, {-2, 0, -1});
      CloseupL3(c).Closeup1();
      const float edge = std::tan(fov * 0.5f * Mathf::kDeg2Rad);
      for (float x : {f.min.x, f.max.x})
        for (float z : {f.min.z, f.max.z}) {
          const Vec3 seen = closeCam->node().InverseTransformPoint(c.node().TransformPoint(Vec3(x, f.max.y, z)));
          ASSERT_GT(seen.z, 0);
          EXPECT_LT(seen.y / seen.z, edge) << "corner (" << x << ", " << z << ")";
        }
      rig->UnPlay();
      DestroyImmediate(c.GetNode());
    }
  }
}

// Every shot that frames a hero keeps the hero's whole head in view, not only the transformation shot: at each step
// of a turning shot, in the close-up fields of the screen shapes, every top corner of the model lies in front of
// the camera and inside the view's upper edge.
TEST_F(CloseCameraTest, EveryShotOfAHeroKeepsItsHeadInView) {
  auto sc = MakePtr<SkillConst>();
  sc->target = SkillConst::TARGET_ENEMY;
  Ref<Node> skillPos = Node::Create("rightSkillPos");
  using Shot = std::function<void(Charactor&, Charactor&)>;
  const std::pair<const char*, Shot> shots[] = {
      {"opening shot", [&](Charactor& c, Charactor&) { CloseupL1(c, sc).Closeup1(); }},
      {"first target", [&](Charactor& c, Charactor& d) { CloseupL2(c, d).Closeup2(); }},
      {"transformation", [&](Charactor& c, Charactor&) { CloseupL3(c).Closeup1(); }},
      {"over the shoulder", [&](Charactor& c, Charactor&) { CloseupL4(c, sc).Closeup2(); }},
      {"from behind", [&](Charactor& c, Charactor&) { CloseupL5(c).Closeup2(); }},
      {"turning in", [&](Charactor& c, Charactor&) { CloseupL6(c).Closeup1(); }},
      {"from below", [&](Charactor& c, Charactor&) { CloseupL6(c).Closeup2(); }},
      {"around the target", [&](Charactor& c, Charactor& d) { CloseupL10(c, d).Closeup2(); }},
      {"around the caster", [&](Charactor& c, Charactor&) { CloseupL11(c, sc).Closeup2(); }},
  };
  for (const Figure& f : kFigures) {
    if (!IsHero(f)) continue;
    for (float fov : {54.0f, 58.0f})
      for (const auto& [name, shot] : shots) {
        SCOPED_TRACE(std::string(f.name) + ", " + name + " at " + std::to_string(fov));
        Charactor& caster = Figured(f, {-2, 0, -1});
        Charactor& target = Figured(f, {2, 0, 1});
        shot(caster, target);
        // The target shot frames the target, a hero of the same figure here.
        Charactor& framed =
            std::string(name) == "first target" || std::string(name) == "around the target" ? target : caster;
        for (int step = 0; step < 3; ++step) {
          closeCam->fieldOfView = fov;
          const float edge = std::tan(fov * 0.5f * Mathf::kDeg2Rad);
          for (float x : {f.min.x, f.max.x})
            for (float z : {f.min.z, f.max.z}) {
              const Vec3 seen =
                  closeCam->node().InverseTransformPoint(framed.node().TransformPoint(Vec3(x, f.max.y, z)));
              ASSERT_GT(seen.z, 0) << "corner (" << x << ", " << z << ") behind the camera after " << step;
              EXPECT_LT(seen.y / seen.z, edge) << "corner (" << x << ", " << z << ") above the view after " << step;
            }
          Run(0.6f);
        }
        rig->UnPlay();
        Tweens::KillAll();
        DestroyImmediate(caster.GetNode());
        DestroyImmediate(target.GetNode());
      }
  }
  ExpectNoFaults();
}

// A combatant whose model cannot be measured keeps the shot's own distances.
TEST_F(CloseCameraTest, AFigureWithoutAMeasurableModelKeepsTheShotsDistances) {
  Charactor& c = MakeChara(1, true, {0, 0, 0});
  EXPECT_EQ(c.ModelHeight(), 0);
  EXPECT_EQ(CloseCamera::Reach(c), 1);
  CloseupL3(c).Closeup1();
  const Vec3 local = c.node().InverseTransformPoint(closeCam->node().position());
  EXPECT_NEAR(local.z, 0.9f, 1e-4f);
  EXPECT_NEAR(local.y, 0.35f, 1e-4f);
}

// A turning shot turns the camera about the framed combatant by (from - to) / (time x 700) degrees on every update
// of its tween, not by the tween's value: the turn counts updates, so it is smaller at a lower frame rate, and it
// stops when the tween's time is up. A shot from an angle to the same angle never turns.
TEST_F(CloseCameraTest, ATurningShotTurnsByAFixedStepOnEveryUpdate) {
  struct Case {
    const char* name;
    std::function<void(Charactor&, Charactor&)> shot;
    float from, to;
    double dt;
  };
  const Case cases[] = {
      {"around the target at 60", [](Charactor& c, Charactor& d) { CloseupL10(c, d).Closeup2(); }, -30, 220, 1.0 / 60},
      {"around the target at 30", [](Charactor& c, Charactor& d) { CloseupL10(c, d).Closeup2(); }, -30, 220, 1.0 / 30},
      {"first target", [](Charactor& c, Charactor& d) { CloseupL2(c, d).Closeup2(); }, 0, 0, 1.0 / 60},
      {"opening shot", [](Charactor& c, Charactor&) { CloseupL1(c, nullptr).Closeup1(); }, 0, 0, 1.0 / 60},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Charactor& caster = MakeChara(1, true, {-2, 0, -1});
    Charactor& target = MakeChara(11, false, {2, 0, 1});
    const bool onTarget = std::string(k.name).find("target") != std::string::npos;
    const Vec3 centre = (onTarget ? target : caster).node().position();
    k.shot(caster, target);
    Node& cam = closeCam->node();
    const Vec3 start = cam.position();
    const float step = (k.from - k.to) / (2 * 700);
    // Where the camera stands after `updates` steps about the centre.
    Ref<Node> probe = Node::Create("probe");
    auto after = [&](int updates) {
      probe->SetPosition(start);
      probe->RotateAround(centre, Vec3::Up(), step * static_cast<float>(updates));
      return probe->position();
    };
    const int second = static_cast<int>(std::lround(1 / k.dt));
    Frames(second, k.dt);
    EXPECT_LT(Distance(cam.position(), after(second)), 1e-3f) << "after one second";
    Frames(2 * second, k.dt);  // the tween's 2 s are over a second ago
    EXPECT_LT(Distance(cam.position(), after(2 * second)), 1e-3f) << "after the tween's time";
    rig->UnPlay();
    Tweens::KillAll();
    DestroyImmediate(caster.GetNode());
    DestroyImmediate(target.GetNode());
  }
  ExpectNoFaults();
}

// A shot fades out the whole screen stack, the battle screen and the texts over the field, and hides the head bars;
// its end brings the screens back, and the head bars only when the battle screen's health switch is on.
TEST_F(CloseCameraTest, AShotHidesTheScreensAndTheHeadBarsUntilItEnds) {
  class BarsOffHud : public BattleHud {
   public:
    bool ShowHp() const override { return false; }
  };
  Ref<Node> ui = Node::Create("UI");
  auto& uiRoot = ui->AddComponent<UiRoot>();
  uiRoot.SetScreenSize(960, 540);
  Ref<Node> stack = Node::Create("UIManager", ui.get());
  stack->AddComponent<UIManager>();
  Ref<Node> screen = Node::Create("BattleView", stack.get());
  screen->AddComponent<Panel>().SetDepth(3);
  Node::Create("round", screen.get())->AddComponent<Label>().SetText("回合");
  Node::Create("number", stack.get())->AddComponent<Label>().SetText("-120");
  ScenceInit::instance->hpBarPanel = Node::Create("hpBarPanel");
  ASSERT_TRUE(uiRoot.FindVisibleText("回合"));
  Charactor& c = MakeChara(1, true, {0, 0, 0});
  for (bool barsOn : {true, false}) {
    SCOPED_TRACE(barsOn ? "bars on" : "bars off");
    BattleScreens::hud = barsOn ? std::make_shared<BattleHud>() : std::make_shared<BarsOffHud>();
    CloseupL3(c).Closeup1();
    EXPECT_FALSE(uiRoot.FindVisibleText("回合"));
    EXPECT_FALSE(uiRoot.FindVisibleText("-120"));
    EXPECT_FALSE(ScenceInit::instance->hpBarPanel->activeSelf());
    rig->UnPlay();
    EXPECT_TRUE(uiRoot.FindVisibleText("回合"));
    EXPECT_TRUE(uiRoot.FindVisibleText("-120"));
    EXPECT_EQ(ScenceInit::instance->hpBarPanel->activeSelf(), barsOn);
  }
  BattleScreens::hud = nullptr;
  UIManager::ResetAll();
}

// A window resized after the battle's cameras were fitted fits them again to its new shape: the main camera's
// viewport and field and the close-up's field follow, and the field the zoom shots return to is the new one. The
// main camera takes the field of the screen's shape, whatever field the scene framed it with (38 here).
TEST_F(CloseCameraTest, TheCamerasFollowAResizedWindow) {
  const Vec2 before = Camera::ScreenSize();
  Camera* main = setUp->FindDeep("mainCamera")->GetComponent<Camera>();
  main->fieldOfView = 38;
  Camera::SetScreenSize(1280, 720);
  GameTool::ResetNormalCamera(960, 540);
  ScenceInit::instance->FitCameras();
  EXPECT_NEAR(main->aspect, 1280 / 720.f, 1e-4f);
  EXPECT_NEAR(main->fieldOfView, 25, 1e-4f);
  EXPECT_NEAR(closeCam->fieldOfView, 54, 1e-4f);
  for (auto [w, h, field, closeField] :
       {std::tuple{1024, 768, 33.f, 58.f}, {1560, 720, 25.f, 54.f}, {1280, 720, 25.f, 54.f}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Camera::SetScreenSize(w, h);
    Run(0.1f);
    EXPECT_NEAR(main->aspect, float(w) / float(h), 1e-4f);
    EXPECT_NEAR(main->rect.w, 1, 1e-4f);
    EXPECT_NEAR(main->rect.h, 1, 1e-4f);
    EXPECT_NEAR(main->fieldOfView, field, 1e-4f);
    EXPECT_NEAR(closeCam->fieldOfView, closeField, 1e-4f);
    EXPECT_NEAR(ScenceInit::DEFAULT_MAIN_CAMERA_FOV, field, 1e-4f);
  }
  Camera::SetScreenSize(int(before.x), int(before.y));
  ExpectNoFaults();
}

namespace {
// The arena's opening placement: the camera rig on the second stand, turned by -41 degrees, so that the main
// camera's world spot is not its spot on the rig.
void TurnRigAsTheArenaDoes(Node& rig) {
  rig.SetPosition(Vec3(0, 0, 6));
  rig.SetEulerAngles(Vec3(0, -41, 0));
}
}  // namespace

// The boss's entrance flies the boss camera from the main camera's world spot to its spot beside the boss: the boss's
// attack point applied to (its own local x - 1.6, the eye height - 0.5, its own local z + 0.5), looking at the
// boss's eyes all the way. The flight takes the model's attack definition's frames at 30 a second, else 2 s, and the
// entrance holds 3 s after it. The end spot stands in front of the dragon's model, not inside it.
TEST_F(CloseCameraTest, TheBossCameraFliesFromTheMainCameraToItsSpotBesideTheBossAttackPoint) {
  Ref<Node> bossCamNode = Node::Create("bossCloseCamera", ScenceInit::instance->closeCamera.get());
  Camera& bossCam = bossCamNode->AddComponent<Camera>();
  bossCamNode->SetActive(false);
  rig->BindCameras();
  ASSERT_EQ(rig->bossCloseup.get(), &bossCam);
  Node& mainNode = rig->mainCamera->node();
  mainNode.SetLocalPosition(Vec3(0, 4.27f, -14.42f));
  mainNode.SetLocalEulerAngles(Vec3(14, 0, 0));
  TurnRigAsTheArenaDoes(*ScenceInit::instance->closeCamera);
  auto withFrames = [](int32_t frames) {
    auto row = MakePtr<AttackConst>();
    row->id = 1008;
    row->boosFeatureTime = frames;
    return row;
  };
  const Figure& dragon = kFigures[5];
  ASSERT_STREQ(dragon.name, "dragon");
  for (auto [rows, flight] : {std::pair{Rows<AttackConst>{withFrames(45)}, 1.5f},
                              {Rows<AttackConst>{withFrames(0)}, 2.0f},
                              {Rows<AttackConst>{}, 2.0f}}) {
    SCOPED_TRACE("flight of " + std::to_string(flight) + " s");
    XmlSysConfig::SetAttackConstList(rows);
    // The boss leads the right side, facing the left one, on the turned rig's stand, and stands larger than a hero.
    Charactor& boss = Figured(dragon, {3.9f, 0, 4.5f});
    boss.isLeft = false;
    boss.ModelId = 1008;
    boss.node().LookAt(boss.node().position() - Vec3(1, 0, 0.3f));
    boss.node().SetLocalScale(Vec3(1.2f, 1.2f, 1.2f));
    ASSERT_TRUE(boss.attackPosition);
    boss.attackPosition->SetLocalPosition(Vec3(0.1f, 0, 0.9f));
    const Vec3 l = boss.attackPosition->localPosition();
    const Vec3 eyes = boss.closeLookPos->position();
    // The attack point's transform on top of its own offset from the boss: the offset counts twice.
    const Vec3 end = boss.node().TransformPoint(Vec3(2 * l.x - 1.6f, l.y + eyes.y - 0.5f, 2 * l.z + 0.5f));
    const Vec3 start = mainNode.position();

    // The driver holds the shot as the battle does: its routines keep it alive.
    auto shot = std::make_shared<CloseupL8>(boss);
    shot->Closeup1();
    EXPECT_NEAR(shot->WaitOverTime(), flight + 3, 1e-4f);
    EXPECT_TRUE(bossCamNode->activeInHierarchy());
    EXPECT_TRUE(bossCam.enabled());
    EXPECT_LT(Distance(bossCamNode->position(), start), 1e-3f);
    Run(flight - 0.25f);
    EXPECT_GT(Distance(bossCamNode->position(), end), 0.05f) << "arrived before its time";
    Run(0.3f);
    EXPECT_LT(Distance(bossCamNode->position(), end), 1e-3f);
    const Vec3 toEyes = (eyes - bossCamNode->position()).Normalized();
    EXPECT_GT(Dot(bossCamNode->rotation() * Vec3::Forward(), toEyes), 0.999f);
    // In front of the boss, outside its model, and far enough that the model's height fits the view.
    const Vec3 local = boss.node().InverseTransformPoint(bossCamNode->position());
    EXPECT_GT(local.z, 0);
    EXPECT_GE(OutsideBy(local, dragon.min, dragon.max), bossCam.nearClip);
    rig->UnPlay();
    EXPECT_FALSE(bossCamNode->activeInHierarchy());
    Tweens::KillAll();
    DestroyImmediate(boss.GetNode());
  }
  XmlSysConfig::SetAttackConstList({});
  ExpectNoFaults();
}

// The victory shot moves the main camera to the right close spot's world position plus (0.8, 0.2, 0.5) and turns it
// to the left one's plus (0.3, 0.3, 0), in world terms: with the team anchor on the arena's stand and the camera rig
// turned as the arena turns it, the camera ends where it ends on a campaign stand, moved with the anchor.
TEST_F(CloseCameraTest, TheVictoryShotEndsAtTheCloseSpotsWhereverTheRigsStand) {
  auto& pos = setUp->AddComponent<ScenePosField>();
  Ref<Node> team = Node::Create("teamPoss", setUp.get());
  pos.teamPoss = team;
  pos.leftSkillClosePos = Node::Create("leftSkillClosePos", team.get());
  pos.rightSkillClosePos = Node::Create("rightSkillClosePos", team.get());
  pos.leftSkillClosePos->SetLocalPosition(Vec3(-2.5f, 0, 0.6f));
  pos.rightSkillClosePos->SetLocalPosition(Vec3(2.5f, 0, 0.6f));
  ASSERT_EQ(ScenePosField::Ins(), &pos);
  Node& mainNode = rig->mainCamera->node();
  for (bool arena : {false, true}) {
    SCOPED_TRACE(arena ? "arena" : "campaign");
    mainNode.SetLocalPosition(Vec3(0, 4.27f, -14.42f));
    mainNode.SetLocalEulerAngles(Vec3(14, 0, 0));
    if (arena) {
      team->SetPosition(Vec3(0, 0, 6));
      TurnRigAsTheArenaDoes(*ScenceInit::instance->closeCamera);
    }
    const Vec3 shift = arena ? Vec3(0, 0, 6) : Vec3();
    CloseupWin shot;
    shot.Closeup1();
    Run(shot.slewTime + 0.1f);
    EXPECT_LT(Distance(mainNode.position(), Vec3(3.3f, 0.2f, 1.1f) + shift), 1e-3f);
    const Vec3 toLook = (Vec3(-2.2f, 0.3f, 0.6f) + shift - mainNode.position()).Normalized();
    EXPECT_GT(Dot(mainNode.rotation() * Vec3::Forward(), toLook), 0.999f);
    Tweens::KillAll();
  }
  ExpectNoFaults();
}

// When the victory's slew arrives, the overlay's children tagged "TK2D" are gone at once and the overlay shows again;
// the winners lose their energy and strike their victory pose, taking it once more when it ends; the losers are
// hidden.
TEST_F(CloseCameraTest, TheVictoryLeavesTheWinnersPosingAndTheLosersHidden) {
  Ref<Node> ui = Node::Create("UI");
  ui->AddComponent<UiRoot>().SetScreenSize(960, 540);
  Ref<Node> stack = Node::Create("UIManager", ui.get());
  stack->AddComponent<UIManager>();
  Ref<Node> marked = Node::Create("flying", stack.get());
  marked->tag = "TK2D";
  Node::Create("banner", stack.get())->tag = "TK2D";
  Ref<Node> kept = Node::Create("BattleView", stack.get());
  auto& pos = setUp->AddComponent<ScenePosField>();
  pos.leftSkillClosePos = Node::Create("leftSkillClosePos", setUp.get());
  pos.rightSkillClosePos = Node::Create("rightSkillClosePos", setUp.get());
  // The set-up's start would bring a driver of its own.
  ScenceInit::instance->SetEnabled(false);
  Ref<Node> liveNode = Node::Create("live");
  Live& live = liveNode->AddComponent<Live>();
  ScenceInit::instance->l = &live;
  Charactor& winner = MakeChara(1, true, {-2, 0, 0});
  Charactor& loser = MakeChara(11, false, {2, 0, 0});
  winner.SetAnger(3);
  for (auto [side, c] : {std::pair{true, &winner}, {false, &loser}}) {
    Team& team = Node::Create(side ? "left" : "right")->AddComponent<Team>();
    team.isLeft = side;
    team.charactors.push_back(c);
    live.teams.emplace_back(&team);
  }
  CloseupWin shot;
  shot.Closeup1();
  Run(shot.slewTime - 0.1f);
  EXPECT_TRUE(marked) << "kept while the camera slews";
  EXPECT_TRUE(loser.node().activeSelf());
  Run(0.15f);
  EXPECT_FALSE(marked) << "removed at once";
  ASSERT_EQ(stack->children().size(), 1u);
  EXPECT_EQ(stack->children()[0].get(), kept.get());
  const Panel* fade = stack->GetComponent<Panel>();
  EXPECT_TRUE(!fade || fade->alpha() == 1);
  EXPECT_EQ(winner.anger, 0);
  EXPECT_EQ(AnimOf(winner).currentState(), "f_Buff");
  EXPECT_FALSE(winner.eventListener->onOver.Empty());
  Run(0.55f);
  EXPECT_EQ(AnimOf(winner).currentState(), "f_Buff") << "the pose again at its end";
  EXPECT_TRUE(winner.eventListener->onOver.Empty());
  EXPECT_FALSE(loser.node().activeSelf());
  EXPECT_TRUE(winner.node().activeSelf());
  ScenceInit::instance->l = nullptr;
  Tweens::KillAll();
  UIManager::ResetAll();
  ExpectNoFaults();
}

// A boss's death shot that is still showing when the battle is won gives way to the victory shot: the main camera
// shows it, the close-up camera is off. The death shot would end only with the boss's death animation, which stops
// when the victory hides the losing side.
TEST_F(CloseCameraTest, TheVictoryShotEndsABossDeathShotStillShowing) {
  auto& pos = setUp->AddComponent<ScenePosField>();
  pos.leftSkillClosePos = Node::Create("leftSkillClosePos", setUp.get());
  pos.rightSkillClosePos = Node::Create("rightSkillClosePos", setUp.get());
  pos.leftSkillClosePos->SetLocalPosition(Vec3(-2.5f, 0, 0.6f));
  pos.rightSkillClosePos->SetLocalPosition(Vec3(2.5f, 0, 0.6f));
  Charactor& boss = Figured(kFigures[4], {3.9f, 0, -1.5f});
  CloseupL7(boss).Closeup1();
  ASSERT_TRUE(closeCam->enabled());
  ASSERT_FALSE(rig->mainCamera->enabled());
  CloseupWin shot;
  shot.Closeup1();
  Run(shot.slewTime + 0.1f);
  EXPECT_FALSE(closeCam->enabled());
  EXPECT_TRUE(rig->mainCamera->enabled());
  EXPECT_LT(Distance(rig->mainCamera->node().position(), Vec3(3.3f, 0.2f, 1.1f)), 1e-3f);
  Tweens::KillAll();
  ExpectNoFaults();
}
