/*
 * Checks how cameras, backgrounds and widgets adapt to the screen's shape, and how graphics
 * settings, delayed actions and tagged behaviours work. Most tests set a screen size first and
 * then ask GameTool for the result, because its answers depend on the current size. Some calls
 * also store values that later ones read, such as ResetCameraSnapClient before ShowMainBgScale, so
 * their order matters. Renderer and time scale are shared with other tests and are set back where
 * they are changed.
 */
#include <gtest/gtest.h>

#include "core/CameraInfo.h"
#include "core/CoreFixture.h"
#include "core/PersistInstance.h"
#include "core/SceneBehaviours.h"
#include "core/ScreenFit.h"
#include "core/Strategies.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/scene/Node.h"

namespace {

class ScreenFit : public CoreTest {
 protected:
  void Screen(int w, int h) { Camera::SetScreenSize(w, h); }
};

}  // namespace

// The class follows the proportions, not the pixel count: 1920x1080 and 960x540 are both 16:9 and
// give the same model.
TEST_F(ScreenFit, ShapeClasses) {
  struct {
    int w, h;
    GameTool::DeviceModel model;
  } cases[] = {{1920, 1080, GameTool::DeviceModel::Phone2244},
               {2160, 1080, GameTool::DeviceModel::Phone2160},
               {2436, 1125, GameTool::DeviceModel::IphoneX},
               {1024, 768, GameTool::DeviceModel::Default},
               {960, 540, GameTool::DeviceModel::Phone2244}};
  for (const auto& c : cases) {
    Screen(c.w, c.h);
    EXPECT_EQ(GameTool::getDeviceModel(), c.model) << c.w << "x" << c.h;
  }
}

TEST_F(ScreenFit, ViewportsLetterboxTheDesign) {
  Screen(1920, 1080);
  CameraInfo full = GameTool::CreateCameraInfo(960, 540);
  EXPECT_NEAR(full.rect.x, 0, 1e-5);
  EXPECT_NEAR(full.rect.w, 1, 1e-5);
  // At 1080 high the 16:9 design is 1920 wide, which is 1920 / 2160 = 0.8889 of the screen. The
  // rest is shared by both sides: (1 - 0.8889) / 2 = 0.0556.
  Screen(2160, 1080);
  CameraInfo wide = GameTool::CreateCameraInfo(960, 540);
  EXPECT_NEAR(wide.rect.w, 0.888889, 1e-5);
  EXPECT_NEAR(wide.rect.x, 0.0555556, 1e-5);
  EXPECT_NEAR(wide.rect.h, 1, 1e-6);

  Screen(1920, 1080);
  Vec3 scale = GameTool::ResetCameraSnapClient(960, 720);
  // The screen's ratio over the client's: (1920 / 1080) / (960 / 720) = 1.7778 / 1.3333 = 1.3333.
  // A 960x720 screen has the client's own ratio and gives 1.
  EXPECT_NEAR(scale.x, 1.333333, 1e-5);
  EXPECT_EQ(scale.z, 1);
  Screen(960, 720);
  EXPECT_EQ(GameTool::ResetCameraSnapClient(960, 720), (Vec3{1, 1, 1}));
}

TEST_F(ScreenFit, FieldOfViewByShape) {
  struct {
    bool closeUp;
    int shape;
    float ratio;
    float fov, stored;
  } cases[] = {{false, 0, 1.33f, 33, 29}, {true, 0, 1.33f, 58, 54},   {false, 3, 1.78f, 25, 25},
               {true, 3, 1.78f, 54, 54},  {false, 1, 2.166f, 25, 25}, {true, 1, 2.166f, 45, 45}};
  for (const auto& c : cases) {
    CameraInfo info;
    EXPECT_EQ(info.FieldFor(c.closeUp, c.shape, c.ratio), c.fov) << c.shape << " " << c.ratio;
    // Read after FieldFor, which also stores a field in info. For shape 0 the stored one is 4
    // below the returned one: 29 beside 33, and 54 beside 58.
    EXPECT_EQ(info.field, c.stored);
  }
  Screen(1024, 768);
  GameTool::ResetNormalCamera(960, 540);
  Ref<Node> n = Node::Create("CloseUpCamera");
  Camera& cam = n->AddComponent<Camera>();
  GameTool::SetCarmeraX(&cam, false, 60);
  EXPECT_EQ(cam.fieldOfView, 60);  // only the viewport without withField
  GameTool::SetCarmeraX(&cam, true, 60);
  // 1024x768 has the ratio 1.33, and 58 is the close-up value for that shape; the 60 passed in has
  // no effect.
  EXPECT_EQ(cam.fieldOfView, 58);
  // The main camera takes the shape's field whatever field the scene framed it with and whatever base the caller
  // passes: a wider scene camera does not stay wider.
  Ref<Node> m = Node::Create("mainCamera");
  Camera& wide = m->AddComponent<Camera>();
  for (auto [w, h, base, fov] :
       {std::tuple{1024, 768, 25.f, 33.f}, {1024, 768, 38.f, 33.f}, {1280, 720, 38.f, 25.f}, {1560, 720, 60.f, 25.f}}) {
    Screen(w, h);
    GameTool::ResetNormalCamera(960, 540);
    // Set back on each turn, since the call below overwrites it and the next case must again start
    // from a wider camera.
    wide.fieldOfView = 38;
    GameTool::SetCarmeraX(&wide, true, base);
    EXPECT_FLOAT_EQ(wide.fieldOfView, fov) << w << "x" << h << " base " << base;
  }
  // The screen is still 1560x720 from the last turn of the loop.
  GameTool::SetCarmeraX(&cam, true, 38);
  EXPECT_EQ(cam.fieldOfView, 54);
}

TEST_F(ScreenFit, MainBackgroundScale) {
  Screen(1920, 1080);
  GameTool::ResetCameraSnapClient(960, 720);
  EXPECT_EQ(GameTool::ShowMainBgScale(), GameTool::MainBgScale);
  // Replaces only the height of the background's scale; its width stays as the screen gave it.
  GameTool::SetMainBgScaleData(3, 1.2f);
  Vec3 shown = GameTool::ShowMainBgScale();
  EXPECT_EQ(shown.x, GameTool::MainBgScale.x);
  EXPECT_FLOAT_EQ(shown.y, 1.2f);
  // Mode 2 shows the height halfway between the computed one and 1, so a height of 1.2 would come
  // out as 1.1. The mode is saved as "mainBgMode", which is why it still holds after the restart.
  GameTool::SetMainBgScaleConfig(2);
  Restart();
  Screen(1920, 1080);
  // Run again after the restart, so that MainBgScale belongs to this screen when it is compared.
  GameTool::ResetCameraSnapClient(960, 720);
  EXPECT_EQ(Settings::GetInt("mainBgMode"), 2);
  EXPECT_FLOAT_EQ(GameTool::ShowMainBgScale().y, (GameTool::MainBgScale.y + 1) * 0.5f);
}

TEST_F(ScreenFit, TallScreensNudgeWidgets) {
  Ref<Node> n = Node::Create("bar");
  Screen(1920, 1080);
  GameTool::GravityTop(n.get(), 2);
  EXPECT_EQ(n->localPosition().y, 0);
  // Fitted to 960 units of width, the screen is 1080 * 960 / 2160 = 480 high, 60 less than the
  // design's 540. Half of that, 30, is what GravityTop moves the bar down and GravityBottom moves
  // it back up. At 1920x1080 the difference is 0 and nothing moves.
  Screen(2160, 1080);  // 480 design units high
  GameTool::GravityTop(n.get(), 2);
  EXPECT_EQ(n->localPosition().y, -30);
  GameTool::GravityBottom(n.get(), 2);
  EXPECT_EQ(n->localPosition().y, 0);
}

// A graphics level sets the engine's level; only the high one has the renderer smooth the edges of 3D views, and a
// level above it counts as high.
TEST_F(ScreenFit, TheGraphicsLevelChoosesEdgeSmoothing) {
  struct {
    int level, quality;
    bool smooth;
  } cases[] = {{2, 2, true}, {0, 0, false}, {1, 1, false}, {5, 2, true}};
  for (const auto& c : cases) {
    GameTool::LoadGraphicSetting(c.level);
    EXPECT_EQ(GameTool::QualityLevel(), c.quality) << c.level;
    EXPECT_EQ(Renderer3D::Get().smoothEdges(), c.smooth) << c.level;
  }
  // The renderer is shared by all tests, and the last case leaves smoothing switched on.
  Renderer3D::Get().SetSmoothEdges(false);
}

// The never-destroyed host applies the saved graphics level and frame rate when it starts, and runs its delays
// on later frames only.
TEST_F(ScreenFit, PersistentHostAndItsDelays) {
  // Both values have to be saved before the host starts, as that is when it reads them.
  Settings::SetInt("graphicSetting", 0);
  Settings::SetInt("targetFrameRate", 90);
  int applied = 0;
  // Takes the place of the real frame-rate change and keeps the value asked for.
  GameTool::applyFrameRate = [&](int fps) { applied = fps; };
  auto& host = PersistInstance::Instance();
  EXPECT_EQ(&host, &PersistInstance::Instance());
  std::vector<std::string> ran;
  host.RunNextFrame([&] { ran.push_back("end of frame"); });
  host.DelayExecute(0, [&] { ran.push_back("real 0"); });
  host.DelayExecute(1, [&] { ran.push_back("real 1"); });
  host.DelayExecuteRelativeTime(1, [&] { ran.push_back("game 1"); });
  // Even a delay of 0 does not run inside the call that asks for it.
  EXPECT_TRUE(ran.empty());
  // Game time stands still from here, which separates the two kinds of delay: only the ones in
  // real time may go on.
  Time::SetTimeScale(0);
  Frames(1);
  EXPECT_EQ(GameTool::QualityLevel(), 0);
  EXPECT_FALSE(Global::graphicStrategy->ShowLevel2FX());
  EXPECT_EQ(applied, 90);
  EXPECT_EQ(ran, (std::vector<std::string>{"real 0", "end of frame"}));  // paused game time holds no real delay
  // Enough frames for the real second to pass, while the game-time delay of the same length must
  // still be waiting.
  Frames(65);
  EXPECT_EQ(ran, (std::vector<std::string>{"real 0", "end of frame", "real 1"}));
  Time::SetTimeScale(2);
  // At double speed 32 frames are enough for one second of game time.
  Frames(32);
  EXPECT_EQ(ran.back(), "game 1");
  Time::SetTimeScale(1);
  // The host outlives the scene, so a delay asked for after the unload must still run.
  World::Get().UnloadScene();
  host.RunNextFrame([&] { ran.push_back("after a scene load"); });
  Frames(1);
  EXPECT_EQ(ran.back(), "after a scene load");
}

TEST_F(ScreenFit, BehavioursOfTaggedObjectsSwitchTogether) {
  Ref<Node> scene = Node::Create("scene");
  Ref<Node> a = Node::Create("a", scene.get());
  Ref<Node> b = Node::Create("b", a.get());
  Ref<Node> other = Node::Create("other", scene.get());
  // Both nodes carry the tag themselves. "other" has none and shows that the switch goes by tag,
  // not by place in the scene.
  a->tag = b->tag = "Spin";
  RotateSelf& spinA = a->AddComponent<RotateSelf>();
  RotateSelf& spinB = b->AddComponent<RotateSelf>();
  RotateSelf& spinOther = other->AddComponent<RotateSelf>();
  Camera& camera = a->AddComponent<Camera>();
  GameTool::DisableMonoScriptByTag("Spin");
  EXPECT_FALSE(spinA.enabled());
  EXPECT_FALSE(spinB.enabled());
  EXPECT_TRUE(spinOther.enabled());
  EXPECT_TRUE(camera.enabled());  // an engine part, not a behaviour
  GameTool::EnableMonoScriptByTag("Spin");
  EXPECT_TRUE(spinA.enabled());
  EXPECT_TRUE(spinB.enabled());
}
