#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "HandOvers.h"
#include "TestOut.h"
#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "figure/TestFigure.h"
#include "figure/TestScene.h"

namespace {

std::string OutDir() { return TestOutDir("mb-render3d"); }

class SceneRender : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Faults::Reset();
    std::string error;
    gl_ = GlContext::Headless(&error);
    if (!gl_) GTEST_SKIP() << "no GL: " << error;
  }
  void TearDown() override { World::Reset(); }

  // The colour of a pixel as 0xRRGGBB, y counted from the bottom as screen points are.
  static uint32_t Rgb(const Image& img, float x, float y) {
    return img.Pixel(static_cast<int>(x), img.height - 1 - static_cast<int>(y)) >> 8;
  }
  static int Distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int s = 0; s < 24; s += 8) d += std::abs(int((a >> s) & 255) - int((b >> s) & 255));
    return d;
  }

  // An unlit square of `size` and colour at `x` on the ground, and a camera looking straight down on the ground
  // (+x to the right of the picture, 4 units of height in view) over a dark blue sky.
  static Ref<Node> Square(float size, uint32_t rgb, float x, const char* name) {
    Ref<Node> n = Model::Instantiate(GroundModel(size, Color::Rgb(rgb)), nullptr, name);
    n->SetPosition({x, 0, 0});
    n->FindDeep("Ground")->GetComponent<MeshRenderer>()->material().lit = false;
    return n;
  }
  static Material3D& LookOf(Node& square) {
    return square.FindDeep("Ground")->GetComponent<MeshRenderer>()->material();
  }
  // A light from above, left and behind, as the figures' tests see them by.
  static Ref<Node> Sun() {
    Ref<Node> sun = Node::Create("Sun");
    sun->SetEulerAngles({50, -30, 0});
    sun->AddComponent<DirectionalLight>();
    return sun;
  }
  // A white tile around x 50 of a 200-pixel-wide view, turned so that its sides step.
  static Ref<Node> SteppedTile() {
    Ref<Node> tile = Square(1.2f, 0xFFFFFF, -2, "Tile");
    tile->SetEulerAngles({0, 20, 0});
    return tile;
  }
  // A small red square right of it that moves over the ground, drawn over the still scene (which stays kept).
  static Ref<Node> Mover() {
    Ref<Node> mover = Square(0.4f, 0xFF0000, 1.5f, "Mover");
    LookOf(*mover).renderQueue = Material3D::kTransparentQueue;
    return mover;
  }
  // `list` drawn into the whole `target` over red (which never shows where the list paints), read back.
  static Image RenderOnRed(DrawList& list, RenderTarget& target) {
    const int w = target.width(), h = target.height();
    target.Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    list.RenderOnto(w, h, Color::Black());
    Image img = target.Read();
    RenderTarget::Unbind(w, h);
    return img;
  }
  // One camera's pass over the whole `target` through `list` (kept or not), read back.
  static Image DrawThrough(DrawList& list, Camera& camera, RenderTarget& target) {
    list.Clear();
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&camera)), {0, 0, target.width(), target.height(), true}, 1, true);
    return RenderOnRed(list, target);
  }
  static Camera& LookingDown(Ref<Node>& holder, const char* name) {
    holder = Node::Create(name);
    holder->SetPosition({0, 5, 0});
    holder->SetEulerAngles({90, 0, 0});
    auto& c = holder->AddComponent<Camera>();
    c.orthographic = true;
    c.orthographicSize = 2;
    c.background = Color::Rgb(0x102030);
    return c;
  }
  // What a twin of `camera` (switched off for it) shows drawing the frame whole, four frames through a list that
  // keeps nothing: `draw(list, twin)` draws one; `dress` makes the twin like the camera where it differs.
  template <typename Draw>
  static Image DrawnWholeByTwin(Camera& camera, Ref<Node>& holder, const Draw& draw,
                                const std::function<void(Camera&)>& dress = {}) {
    camera.SetEnabled(false);
    Camera& twin = LookingDown(holder, "Twin");
    twin.hostedInUi = true;
    if (dress) dress(twin);
    DrawList plain;
    Image whole;
    for (int i = 0; i < 4; ++i) whole = draw(plain, twin);
    return whole;
  }
  // What the kept-frame tests draw: the stepped tile, the mover, and a camera looking down on them from a widget
  // layer's pass, drawn with smoothed edges into a target of the screen's size (`ready` false where none can be had).
  struct TileScene {
    TileScene(int w, int h)
        : tile((Camera::SetScreenSize(w, h), SteppedTile())), mover(Mover()), c(LookingDown(cam, "Cam")) {
      c.hostedInUi = true;
      ready = target.Resize(w, h);
      Renderer3D::Get().SetSmoothEdges(true);
    }
    Image Draw(DrawList& list, Camera& camera) { return DrawThrough(list, camera, target); }
    Ref<Node> tile, mover, cam;
    Camera& c;
    RenderTarget target;
    bool ready = false;
  };

  // A white tile seen from above by a camera and its twin, each through a kept list of its own under a green badge
  // (a 200x100 frame, edges smoothed): the twin's pass never says it moves, so its list keeps every frame, and what
  // goes past the kept frame is compared with it. `Draw(i, x)` draws camera i standing at x.
  struct TwinThroughKeptFrame {
    static constexpr int kW = 200, kH = 100;
    static constexpr uint32_t kGreen = 0xFF00FF00u;
    struct Drawn {
      Image img;
      DrawList::RenderStats stats;
      int rough = 0;  // views drawn roughly
    };
    explicit TwinThroughKeptFrame(bool roughWhileMoving)
        : tile((Camera::SetScreenSize(kW, kH), Square(1.2f, 0xFFFFFF, -2, "Tile"))),
          cameras{&LookingDown(holders[0], "Cam"), &LookingDown(holders[1], "Twin")} {
      tile->SetEulerAngles({0, 20, 0});
      for (int i = 0; i < 2; ++i) {
        cameras[i]->hostedInUi = true;
        cameras[i]->roughWhileMoving = roughWhileMoving;
        lists[i].SetKeepFrame(true);
      }
      ready = target.Resize(kW, kH);
      Renderer3D::Get().SetSmoothEdges(true);
    }
    Drawn Draw(int i, float x) {
      holders[i]->SetPosition({x, 5, 0});
      DrawPass pass = Renderer3D::PassFor(Ref<Camera>(cameras[i]));
      if (i == 1) pass.moving = nullptr;
      DrawList& list = lists[i];
      list.Clear();
      list.AddPass(pass, {0, 0, kW, kH, true}, 1, true);
      DrawVertex q[4] = {{150, 60, 0, 1, kGreen, 0},
                         {190, 60, 1, 1, kGreen, 0},
                         {190, 90, 1, 0, kGreen, 0},
                         {150, 90, 0, 0, kGreen, 0}};
      list.AddQuad(Texture::White().get(), q);
      const int rough = Renderer3D::Get().lastFrame().rough;
      target.Bind();
      glClearColor(1, 0, 0, 1);  // what the target held before never shows
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      list.RenderOnto(kW, kH, Color::Black());
      Drawn d{target.Read(), list.lastRender(), Renderer3D::Get().lastFrame().rough - rough};
      RenderTarget::Unbind(kW, kH);
      return d;
    }
    Ref<Node> tile, holders[2];
    Camera* cameras[2];
    DrawList lists[2];
    RenderTarget target;
    bool ready = false;
  };

  // A white tile turned a little on the ground, seen from above in a 200x100 frame by a camera over black that the
  // player turns by hand (it may draw roughly while it moves), with edge smoothing on.
  struct HandTurnedView {
    static constexpr int kW = 200, kH = 100;  // 25 pixels a unit
    Ref<Node> tile, cam;
    Camera* camera = nullptr;
    RenderTarget target;
    bool Open() {
      Camera::SetScreenSize(kW, kH);
      tile = Square(2, 0xFFFFFF, -2, "Tile");
      tile->SetEulerAngles({0, 20, 0});
      camera = &LookingDown(cam, "Cam");
      camera->background = Color::Black();
      camera->roughWhileMoving = true;
      Renderer3D::Get().SetSmoothEdges(true);
      return target.Resize(kW, kH);
    }
    Image Frame() {
      target.Bind();
      Renderer3D::Get().RenderFrame(kW, kH);
      Image img = target.Read();
      RenderTarget::Unbind(kW, kH);
      return img;
    }
    // What a camera that is never turned by hand draws from the view's place at `x`; the view's own camera is
    // switched off and the other one, kept in `holder`, is returned.
    Camera& StillTwin(Ref<Node>& holder, float x, Image& drawn) {
      camera->SetEnabled(false);
      Camera& t = LookingDown(holder, "Twin");
      t.background = Color::Black();
      holder->SetPosition({x, 5, 0});
      drawn = Frame();
      return t;
    }
  };

  // A figure standing right of a white tile turned a little (what stays still), seen face on in a 200x100 frame by
  // cameras hosted in the UI, over a dusk sky picture drawn across the whole frame.
  struct FigureOverSky {
    static constexpr int kW = 200, kH = 100;
    Ref<Node> doll, tile;
    Texture sky{Dusk()};
    RenderTarget target;
    static Image Dusk() {
      Image dusk(2, 1);
      dusk.SetPixel(0, 0, 0x6040A0FFu);
      dusk.SetPixel(1, 0, 0xE0A0C0FFu);
      return dusk;
    }
    bool Open(std::string& error) {
      Camera::SetScreenSize(kW, kH);
      doll = Model::Instantiate(ModelLoader::LoadBytes(TestFigure::Glb(), "doll.glb", error), nullptr, "Doll");
      if (!doll) return false;
      doll->SetPosition({0.8f, 0, 0});
      tile = SteppedTile();
      if (!target.Resize(kW, kH)) error = "no render target";
      return error.empty();
    }
    static Camera& Facing(Ref<Node>& holder, const char* name) {
      holder = Node::Create(name);
      holder->SetPosition({0, 0.8f, -5});
      auto& c = holder->AddComponent<Camera>();
      c.orthographic = true;
      c.orthographicSize = 1;
      c.hostedInUi = true;
      c.clear = ClearMode::Depth;
      return c;
    }
    // A fresh list: the sky, then `camera`'s view over the whole frame.
    void Begin(DrawList& list, Camera& camera) {
      list.Clear();
      DrawVertex q[4] = {{0, 0, 0, 1, 0xFFFFFFFFu, 0},
                         {kW, 0, 1, 1, 0xFFFFFFFFu, 0},
                         {kW, kH, 1, 0, 0xFFFFFFFFu, 0},
                         {0, kH, 0, 0, 0xFFFFFFFFu, 0}};
      list.AddQuad(&sky, q);
      list.AddPass(Renderer3D::PassFor(Ref<Camera>(&camera)), {0, 0, kW, kH, true});
    }
    // `list` drawn into the target over red (which never shows), read back.
    Image Render(DrawList& list) { return RenderOnRed(list, target); }
  };

  std::unique_ptr<GlContext> gl_;
};

// How many pixels two pictures of one size differ in (-1 for pictures of other sizes).
int PixelsDiffering(const Image& a, const Image& b) {
  if (a.pixels.size() != b.pixels.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

}  // namespace

TEST_F(SceneRender, TwelveDollsParticlesAndADollInAWindow) {
  constexpr int kW = 1280, kH = 720;
  TestScene scene;
  scene.Build(kW, kH);
  for (int i = 0; i < 40; ++i) World::Get().Tick(1.0 / 30);
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  target.Bind();
  scene.Draw(kW, kH);
  Image img = target.Read();
  RenderTarget::Unbind(kW, kH);
  EXPECT_TRUE(img.SavePng(OutDir() + "/scene3d.png"));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
  EXPECT_GT(scene.hits, 0);  // the attacking dolls raised their events
  EXPECT_GT(scene.fountain->particleCount(), 20);

  // Each front doll's face shows its skin where the camera says the face is; the window doll shows inside the
  // window.
  for (int i = 0; i < 6; ++i) {
    auto& doll = scene.dolls[i];
    Node* head = doll->GetComponent<ModelInstance>()->FindBone("Head");
    ASSERT_TRUE(head);
    Vec3 s = scene.main->WorldToScreenPoint(head->TransformPoint({0, 0.1f, 0}));
    if (s.x > kW - 300 * kH / 540.f) continue;  // behind the window
    EXPECT_LT(Distance(Rgb(img, s.x, s.y), 0xFFE3CC), 200) << doll->name << " at " << s.x << "," << s.y;
  }
  const auto& stats = Renderer3D::Get().lastFrame();
  EXPECT_EQ(stats.cameras, 2);
  // The window's inner panel is parchment except where its doll stands.
  float k = kH / 540.f;
  float wx = kW - 290 * k + 12 * k, wy = 150 * k + 12 * k;
  EXPECT_LT(Distance(Rgb(img, wx + 10, wy + 10), 0xF8E6C4), 12);
  Camera& wc = *scene.window;
  Node* wh = scene.windowDoll->GetComponent<ModelInstance>()->FindBone("Head");
  Rect inner{wx, wy, 260 * k - 24 * k, 330 * k - 70 * k};
  // After the pass, the hosted camera converts through the panel's area, so a tap in the window can pick there.
  EXPECT_NEAR(wc.pixelRect().x, std::floor(inner.x), 1);
  EXPECT_NEAR(wc.pixelRect().w, std::floor(inner.w), 1);
  Vec3 hs = wc.WorldToScreenPoint(wh->TransformPoint({0, 0.1f, 0}));
  EXPECT_TRUE(inner.Contains(hs.xy()));
  EXPECT_LT(Distance(Rgb(img, hs.x, hs.y), 0xFFE3CC), 200)
      << hs.x << "," << hs.y << " " << std::hex << Rgb(img, hs.x, hs.y);
}

TEST_F(SceneRender, ClearModesViewportsMirrorAndReadBack) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> floor = Model::Instantiate(GroundModel(2, Color::Rgb(0x00FF00)), nullptr, "Floor");
  // A green square on the right half of the view only: mirroring must move it to the left.
  floor->SetPosition({1, 0, 0});
  floor->FindDeep("Ground")->GetComponent<MeshRenderer>()->material().lit = false;
  Ref<Node> cam = Node::Create("Cam");
  cam->SetPosition({0, 5, 0});
  cam->SetEulerAngles({90, 0, 0});  // looking down, +x to the right of the picture
  auto& c = cam->AddComponent<Camera>();
  c.orthographic = true;
  c.orthographicSize = 2;
  c.background = Color::Rgb(0x102030);
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  auto frame = [&] {
    target.Bind();
    Renderer3D::Get().RenderFrame(kW, kH);
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  Image plain = frame();
  EXPECT_EQ(Rgb(plain, 125, 50), 0x00FF00u);
  EXPECT_EQ(Rgb(plain, 75, 50), 0x102030u);
  c.mirrored = true;
  Image mirrored = frame();
  EXPECT_EQ(Rgb(mirrored, 75, 50), 0x00FF00u);
  EXPECT_EQ(Rgb(mirrored, 125, 50), 0x102030u);
  c.mirrored = false;
  // A viewport on the left half; a second camera that clears nothing draws over the first.
  c.rect = {0, 0, 0.5f, 1};
  Ref<Node> cam2 = Node::Create("Cam2");
  cam2->SetPosition({0, 5, 0});
  cam2->SetEulerAngles({90, 0, 0});
  auto& c2 = cam2->AddComponent<Camera>();
  c2.orthographic = true;
  c2.orthographicSize = 2;
  c2.rect = {0.5f, 0, 0.5f, 1};
  c2.clear = ClearMode::Color;
  c2.background = Color::Rgb(0x402010);
  c2.depth = 1;
  c2.SetEnabled(false);
  Image left = frame();
  EXPECT_EQ(Rgb(left, 75, 50), 0x00FF00u);  // the square now at the right of the left half's view
  c2.SetEnabled(true);
  Image both = frame();
  EXPECT_EQ(Rgb(both, 75, 50), 0x00FF00u);
  EXPECT_EQ(Rgb(both, 125, 10), 0x402010u);
  EXPECT_EQ(Renderer3D::Get().lastFrame().cameras, 2);
  // Rendering into a camera's own target leaves the screen's content alone.
  auto own = MakePtr<RenderTarget>();
  ASSERT_TRUE(own->Resize(64, 32));
  c2.SetTarget(own);
  frame();
  Image mine = own->Read();
  EXPECT_EQ(Rgb(mine, 40, 5), 0x402010u);  // its viewport is the right half of its own target
  EXPECT_EQ(Rgb(mine, 5, 5), 0u);
}

// A view that clears the whole target clears the stencil along with depth, so that a software rasteriser writes the
// combined buffer without reading it first; the view's pixels are as ever.
TEST_F(SceneRender, AViewClearingTheWholeTargetClearsItsStencilWithItsDepth) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> floor = Square(2, 0x00FF00, 1, "Floor");  // from 100 to 150 pixels across
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  // White over the whole target where the stencil is 0.
  DrawList probe;
  const DrawVertex corners[4] = {{0, 0, 0, 1, 0xFFFFFFFFu, 0},
                                 {float(kW), 0, 1, 1, 0xFFFFFFFFu, 0},
                                 {float(kW), float(kH), 1, 0, 0xFFFFFFFFu, 0},
                                 {0, float(kH), 0, 0, 0xFFFFFFFFu, 0}};
  probe.AddQuad(nullptr, corners);
  for (ClearMode clear : {ClearMode::Color, ClearMode::Depth}) {
    c.clear = clear;
    target.Bind();
    glClearColor(1, 0, 0, 1);
    glClearStencil(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glClearStencil(0);
    Renderer3D::Get().RenderFrame(kW, kH);
    const Image drawn = target.Read();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    probe.Render(kW, kH);
    glDisable(GL_STENCIL_TEST);
    const Image probed = target.Read();
    RenderTarget::Unbind(kW, kH);
    const bool own = clear == ClearMode::Color;
    EXPECT_EQ(Rgb(drawn, 50, 50), own ? 0x102030u : 0xFF0000u) << "clear " << int(clear);
    EXPECT_EQ(Rgb(drawn, 125, 50), 0x00FF00u) << "clear " << int(clear);
    for (float x : {5.f, 50.f, 125.f, 195.f})
      EXPECT_EQ(Rgb(probed, x, 50), 0xFFFFFFu) << "clear " << int(clear) << ", stencil left at " << x;
  }
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

TEST_F(SceneRender, CamerasAboveAndBelowTheUiAndRendererTextures) {
  constexpr int kW = 160, kH = 80;
  Camera::SetScreenSize(kW, kH);
  // A floor seen from above whose texture is split left black, right white; repeated twice and shifted.
  Image pic(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pic.SetPixel(x, y, x < 2 ? 0x000000FFu : 0xFFFFFFFFu);
  auto tex = MakePtr<Texture>(std::move(pic), "halves");
  tex->SetSmooth(false);
  Ref<Node> floor = Model::Instantiate(GroundModel(4, Color::White()), nullptr, "Floor");
  auto* r = floor->FindDeep("Ground")->GetComponent<MeshRenderer>();
  r->material().lit = false;
  r->SetTexture(tex);
  Ref<Node> cam = Node::Create("Below");
  cam->SetPosition({0, 5, 0});
  cam->SetEulerAngles({90, 0, 0});
  auto& below = cam->AddComponent<Camera>();
  below.orthographic = true;
  below.orthographicSize = 2;
  below.aspect = 1;
  below.rect = {0.25f, 0, 0.5f, 1};  // an 80 x 80 square in the middle, showing the 4 x 4 floor
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  auto frame = [&](const std::function<void()>& ui = {}) {
    target.Bind();
    Renderer3D::Get().RenderFrame(kW, kH, ui);
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  Image once = frame();
  EXPECT_EQ(Rgb(once, 40 + 22, 40), 0x000000u);
  EXPECT_EQ(Rgb(once, 40 + 55, 40), 0xFFFFFFu);
  r->SetTexture(tex, {2, 1});  // twice across: black, white, black, white
  Image twice = frame();
  EXPECT_EQ(Rgb(twice, 40 + 30, 40), 0xFFFFFFu);
  EXPECT_EQ(Rgb(twice, 40 + 50, 40), 0x000000u);
  r->SetTexture(tex, {1, 1}, {0.5f, 0});  // shifted by half: white first
  Image shifted = frame();
  EXPECT_EQ(Rgb(shifted, 40 + 10, 40), 0xFFFFFFu);
  r->material().color = Color::Rgb(0xFF0000);  // tint multiplies the picture
  Image tinted = frame();
  EXPECT_EQ(Rgb(tinted, 40 + 10, 40), 0xFF0000u);

  // The UI draws a full-screen quad at depth 1; a camera at depth 2 that clears only depth draws over it, the
  // one at depth 0 under it.
  DrawList ui;
  uint32_t blue = PackColor(Color::Rgb(0x0000FF));
  DrawVertex q[4] = {{0, 0, 0, 1, blue, 0}, {kW, 0, 1, 1, blue, 0}, {kW, kH, 1, 0, blue, 0}, {0, kH, 0, 0, blue, 0}};
  ui.AddQuad(Texture::White().get(), q);
  Ref<Node> uiNode = Node::Create("UICamera");
  auto& uiCam = uiNode->AddComponent<Camera>();
  uiCam.drawsUi = true;
  uiCam.depth = 1;
  auto drawUi = [&] { ui.Render(kW, kH); };
  Image covered = frame(drawUi);
  EXPECT_EQ(Rgb(covered, 40 + 10, 40), 0x0000FFu);
  below.depth = 2;
  below.clear = ClearMode::Depth;
  Image over = frame(drawUi);
  EXPECT_EQ(Rgb(over, 40 + 10, 40), 0xFF0000u);
  EXPECT_EQ(Rgb(over, 5, 40), 0x0000FFu);
  // Switched off, it draws nothing.
  below.SetEnabled(false);
  EXPECT_EQ(Rgb(frame(drawUi), 40 + 10, 40), 0x0000FFu);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

TEST_F(SceneRender, ModelPicturesAndAFadingWindow) {
  constexpr int kW = 100, kH = 100;
  Camera::SetScreenSize(kW, kH);
  // A model whose material names a picture embedded in the file (PNG bytes); a second one whose bytes are junk
  // draws plain white rather than failing.
  auto png = std::filesystem::temp_directory_path() / "mb-model-pic.png";
  ASSERT_TRUE(Image(2, 2, 0x3060C0FF).SavePng(png.string()));
  std::ifstream in(png, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto pictured = GroundModel(2, Color::White());
  pictured->images.push_back({"pic", "image/png", bytes});
  pictured->materials[0].image = 0;
  auto junk = GroundModel(2, Color::White());
  junk->images.push_back({"junk", "image/png", {1, 2, 3}});
  junk->materials[0].image = 0;
  Ref<Node> a = Model::Instantiate(pictured, nullptr, "A");
  a->SetPosition({-1, 0, 0});
  Ref<Node> b = Model::Instantiate(junk, nullptr, "B");
  b->SetPosition({1, 0, 0});
  for (Node* n : {a.get(), b.get()}) n->FindDeep("Ground")->GetComponent<MeshRenderer>()->material().lit = false;
  Ref<Node> cam = Node::Create("Cam");
  cam->SetPosition({0, 5, 0});
  cam->SetEulerAngles({90, 0, 0});
  auto& c = cam->AddComponent<Camera>();
  c.orthographic = true;
  c.orthographicSize = 2;
  c.background = Color::Black();
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  target.Bind();
  Renderer3D::Get().RenderFrame(kW, kH);
  Image img = target.Read();
  EXPECT_EQ(Rgb(img, 25, 50), 0x3060C0u);
  EXPECT_EQ(Rgb(img, 75, 50), 0xFFFFFFu);

  // The same camera hosted by a white panel at half alpha: half of the picture shows through.
  c.hostedInUi = true;
  c.clear = ClearMode::Depth;
  DrawList ui;
  uint32_t white = PackColor(Color::White());
  DrawVertex q[4] = {
      {0, 0, 0, 1, white, 0}, {kW, 0, 1, 1, white, 0}, {kW, kH, 1, 0, white, 0}, {0, kH, 0, 0, white, 0}};
  ui.AddQuad(Texture::White().get(), q);
  ui.AddPass(Renderer3D::PassFor(&c), {0, 0, kW, kH, true}, 0.5f);
  Renderer3D::Get().RenderFrame(kW, kH, [&] { ui.Render(kW, kH); });
  Image faded = target.Read();
  RenderTarget::Unbind(kW, kH);
  uint32_t px = Rgb(faded, 25, 50);
  EXPECT_NEAR(int(px >> 16), (0x30 + 0xFF) / 2, 3);
  EXPECT_NEAR(int(px & 255), (0xC0 + 0xFF) / 2, 3);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// The ground that stands still comes back from the copy kept of it while the camera holds still; what moves is
// drawn over it, and a moved camera or a changed part draws the view anew.
TEST_F(SceneRender, AStillSceneIsKeptWhileTheCameraHoldsStill) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> floor = Square(2, 0x00FF00, 1, "Floor");  // the right half of the view
  Material3D& floorLook = LookOf(*floor);
  Ref<Node> tile = Square(0.4f, 0xFF0000, 0, "Tile");  // slides over the floor, a little above it
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  auto frame = [&](float tileX, float tileY = 0.1f) {
    tile->SetPosition({tileX, tileY, 0});
    target.Bind();
    Renderer3D::Get().RenderFrame(kW, kH);
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  auto kept = [] { return Renderer3D::Get().lastFrame().keptViews; };
  // A view keeps its still parts from the first frame that finds them as the frame before drew them, through the
  // same view; only the tile moves. The floor's picture reaches GL at its first drawing, which is no change. The
  // second frame, where the tile starts to move, keeps nothing: a rigid part that changed since the frame before
  // is drawn over it (were it under the floor, the copy's edges would be smoothed without it). The third keeps the
  // floor, and the fourth takes it back.
  std::vector<int> keptSeen;
  Image img;
  for (int i = 0; i < 6; ++i) {
    img = frame(-2 + 0.5f * i);
    keptSeen.push_back(kept());
  }
  EXPECT_EQ(keptSeen, (std::vector<int>{0, 0, 0, 1, 1, 1}));
  // The tile at x 0.5 stands on the floor's right half: red there, and the floor where the tile was before.
  EXPECT_EQ(Rgb(img, 112, 50), 0xFF0000u);
  EXPECT_EQ(Rgb(img, 140, 50), 0x00FF00u);
  EXPECT_EQ(Rgb(img, 75, 50), 0x102030u);
  img = frame(-1);  // the tile back over the sky: the kept floor shows whole again
  EXPECT_EQ(kept(), 1);
  EXPECT_EQ(Rgb(img, 112, 50), 0x00FF00u);
  EXPECT_EQ(Rgb(img, 75, 50), 0xFF0000u);
  // The floor's depth comes back with it, and not the last frame's: the floor hides a tile under it, and a tile
  // that sinks a little is still seen.
  img = frame(0.5f, -0.1f);
  EXPECT_EQ(kept(), 1);
  EXPECT_EQ(Rgb(img, 112, 50), 0x00FF00u);
  frame(0.5f, 0.3f);
  img = frame(0.5f, 0.2f);
  EXPECT_EQ(kept(), 1);
  EXPECT_EQ(Rgb(img, 112, 50), 0xFF0000u);
  img = frame(-1);

  // The same frame from a twin camera that has nothing kept yet is the same, pixel for pixel.
  c.SetEnabled(false);
  Ref<Node> twin;
  Camera& t = LookingDown(twin, "Twin");
  Image drawn = frame(-1);
  EXPECT_EQ(kept(), 0);
  ASSERT_EQ(drawn.pixels.size(), img.pixels.size());
  EXPECT_TRUE(drawn.pixels == img.pixels);
  // With nothing of it moving, the twin keeps its still scene from that first frame: the second takes it back, and
  // shows the same.
  Image second = frame(-1);
  EXPECT_EQ(kept(), 1);
  EXPECT_TRUE(second.pixels == drawn.pixels);
  // Every part changed at once (a colour turned over the whole view) is taken for still at once too.
  Material3D& tileLook = LookOf(*tile);
  floorLook.color = Color::Rgb(0x808080), tileLook.color = Color::Rgb(0x404040);
  img = frame(-1);
  EXPECT_EQ(kept(), 0);
  EXPECT_EQ(Rgb(img, 75, 50), 0x404040u);
  second = frame(-1);
  EXPECT_EQ(kept(), 1);
  EXPECT_TRUE(second.pixels == img.pixels);
  floorLook.color = Color::Rgb(0x00FF00), tileLook.color = Color::Rgb(0xFF0000);
  // A view whose one part moves every frame, with nothing standing, makes no more copies after the first guess.
  floor->SetActive(false);
  int copies = 0;
  for (int i = 0; i < 5; ++i) {
    img = frame(-1.5f + 0.1f * float(i));
    EXPECT_EQ(kept(), 0);
    if (i > 0) copies += Renderer3D::Get().lastFrame().copies;
  }
  EXPECT_EQ(copies, 0);
  EXPECT_EQ(Rgb(img, 72, 50), 0xFF0000u);  // the tile where it moved to last
  floor->SetActive(true);

  // A changed still part, a moved camera, a fading view: drawn anew at once.
  for (int i = 0; i < 3; ++i) frame(-1);
  ASSERT_EQ(kept(), 1);
  floorLook.color = Color::Rgb(0x0000FF);
  img = frame(-1);
  EXPECT_EQ(kept(), 0);
  EXPECT_EQ(Rgb(img, 125, 50), 0x0000FFu);
  for (int i = 0; i < 3; ++i) frame(-1);
  ASSERT_EQ(kept(), 1);
  twin->SetPosition({-1, 5, 0});  // the floor now from 125 to 175
  img = frame(-1);
  EXPECT_EQ(kept(), 0);
  EXPECT_EQ(Rgb(img, 110, 50), 0x102030u);
  EXPECT_EQ(Rgb(img, 150, 50), 0x0000FFu);
  // A view that fades is never kept.
  for (int i = 0; i < 3; ++i) frame(-1);
  ASSERT_EQ(kept(), 1);
  target.Bind();
  for (int i = 0; i < 4; ++i) {
    Renderer3D::Get().RenderCamera(t, {0, 0, float(kW), float(kH)}, kW, kH, true, 0.5f);
    EXPECT_EQ(Renderer3D::Get().lastFrame().keptViews, 1) << "a fading frame took the copy";
  }
  RenderTarget::Unbind(kW, kH);
}

// The window's own frame buffer has a depth of its own kind (often 16 bits, no stencil): the kept copy matches
// it, so the window keeps its still scene too.
TEST_F(SceneRender, TheWindowKeepsItsStillSceneToo) {
  constexpr int kW = 16, kH = 16;  // the headless context's hidden window
  Camera::SetScreenSize(kW, kH);
  Ref<Node> floor = Square(2, 0x00FF00, 0, "Floor");
  Ref<Node> cam;
  LookingDown(cam, "Cam");
  RenderTarget::Unbind(kW, kH);
  int kept = 0;
  for (int i = 0; i < 6; ++i) {
    Renderer3D::Get().RenderFrame(kW, kH);
    kept += Renderer3D::Get().lastFrame().keptViews;
  }
  Image img = RenderTarget::ReadBound(kW, kH);
  EXPECT_GE(kept, 2);
  EXPECT_EQ(Rgb(img, 8, 8), 0x00FF00u);
  EXPECT_EQ(Rgb(img, 1, 8), 0x102030u);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A camera's pass told to paint its whole viewport leaves nothing of what the target held: a view with its own
// sky paints that, and one without (clearing depth alone, fading, or switched off) shows the colour it was told
// under what it draws.
TEST_F(SceneRender, AViewToldToPaintItsViewportLeavesNothingOfTheTargetBefore) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> floor = Square(2, 0x00FF00, 1, "Floor");  // from 100 to 150 pixels across
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  c.hostedInUi = true;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  const Color white = Color::White();
  struct Case {
    const char* what;
    ClearMode clear;
    bool enabled;
    float alpha;
    const Color* underlay;
    uint32_t sky, ground;
  } cases[] = {
      {"its own sky", ClearMode::Color, true, 1, &white, 0x102030, 0x00FF00},
      {"depth alone", ClearMode::Depth, true, 1, &white, 0xFFFFFF, 0x00FF00},
      {"nothing cleared", ClearMode::Nothing, true, 1, &white, 0xFFFFFF, 0x00FF00},
      {"switched off", ClearMode::Color, false, 1, &white, 0xFFFFFF, 0xFFFFFF},
      {"fading", ClearMode::Depth, true, 0.5f, &white, 0xFFFFFF, 0x80FF80},
      {"depth alone, told nothing", ClearMode::Depth, true, 1, nullptr, 0xFF0000, 0x00FF00},
  };
  DrawPass pass = Renderer3D::PassFor(Ref<Camera>(&c));
  for (const Case& k : cases) {
    c.clear = k.clear;
    c.SetEnabled(k.enabled);
    target.Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int i = 0; i < 4; ++i) {  // the later frames take the still floor from its kept copy
      DrawPassContext ctx{{}, {0, 0, kW, kH, true}, kW, kH, k.alpha, k.underlay};
      pass(ctx);
    }
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    EXPECT_LE(Distance(Rgb(img, 50, 50), k.sky), 6) << k.what << std::hex << " sky " << Rgb(img, 50, 50);
    EXPECT_LE(Distance(Rgb(img, 125, 50), k.ground), 6) << k.what << std::hex << " ground " << Rgb(img, 125, 50);
  }
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// With edge smoothing on, a slanted edge between two flat colours takes shades between them along its length;
// the flat parts, and what lies away from the meshes, keep their pixels; a still scene that comes back from its
// kept copy shows as it did when drawn anew.
TEST_F(SceneRender, SmoothedEdgesRampWhereMeshesLieAndNowhereElse) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = Square(2, 0xFFFFFF, -2, "Tile");  // around x 50, turned so that its sides step
  tile->SetEulerAngles({0, 20, 0});
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  c.clear = ClearMode::Depth;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  auto frame = [&](bool smooth) {
    Renderer3D::Get().SetSmoothEdges(smooth);
    target.Bind();
    // Black, with a white slope on the right, far from the tile: stair steps that are no mesh's.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(1, 1, 1, 1);
    for (int x = 150; x < kW; ++x) {
      glScissor(x, 0, 1, (x - 150) * 2 / 3 + 10);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    Renderer3D::Get().RenderFrame(kW, kH);
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    Renderer3D::Get().SetSmoothEdges(false);
    return img;
  };
  auto between = [&](const Image& img) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < 120; ++x) n += Rgb(img, x, y) != 0 && Rgb(img, x, y) != 0xFFFFFFu;
    return n;
  };
  Image sharp = frame(false);
  EXPECT_EQ(Renderer3D::Get().lastFrame().smoothed, 0);
  const int sharpCalls = Renderer3D::Get().lastFrame().drawCalls;
  Image smooth = frame(true);
  EXPECT_EQ(Renderer3D::Get().lastFrame().smoothed, 1);
  EXPECT_EQ(Renderer3D::Get().lastFrame().drawCalls, sharpCalls + 1);
  EXPECT_EQ(between(sharp), 0);
  // The tile's outline is about 200 pixels long, and most of it steps. A view over what the target held changes
  // only the pixels its meshes drew: around the tile, the black stays black.
  EXPECT_GT(between(smooth), 80);
  auto around = [&](const Image& img) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < 120; ++x) n += Rgb(sharp, x, y) == 0 && Rgb(img, x, y) != 0;
    return n;
  };
  EXPECT_EQ(around(smooth), 0);
  EXPECT_EQ(Rgb(smooth, 50, 50), 0xFFFFFFu);
  EXPECT_EQ(Rgb(smooth, 110, 50), 0u);
  for (int y = 0; y < kH; ++y)
    for (int x = 140; x < kW; ++x) ASSERT_EQ(Rgb(smooth, x, y), Rgb(sharp, x, y)) << x << "," << y;

  // A view with its own sky keeps its still scene smoothed: the frames that take it from the copy are the
  // frame drawn anew.
  c.clear = ClearMode::Color;
  c.background = Color::Black();
  Image fresh = frame(true);
  int kept = 0;
  Image again;
  for (int i = 0; i < 5; ++i) {
    again = frame(true);
    kept += Renderer3D::Get().lastFrame().keptViews;
  }
  EXPECT_GE(kept, 2);
  // A view with its own sky smooths its edges on both sides.
  EXPECT_GT(between(fresh), 150);
  EXPECT_GT(around(fresh), 50);
  EXPECT_TRUE(again.pixels == fresh.pixels);

  // The window's own frame buffer is smoothed too, and the frames after the first take the smoothed scene back.
  constexpr int kWindow = 16;  // the headless context's hidden window
  Camera::SetScreenSize(kWindow, kWindow);
  tile->SetPosition({0, 0, 0});
  RenderTarget::Unbind(kWindow, kWindow);
  Renderer3D::Get().SetSmoothEdges(true);
  int smoothed = 0;
  std::vector<Image> shown;
  for (int i = 0; i < 3; ++i) {
    Renderer3D::Get().RenderFrame(kWindow, kWindow);
    smoothed += Renderer3D::Get().lastFrame().smoothed;
    shown.push_back(RenderTarget::ReadBound(kWindow, kWindow));
  }
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_GE(smoothed, 1);
  EXPECT_TRUE(shown[2].pixels == shown[0].pixels);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A view that turns under the player's finger may leave its edges unsmoothed while it moves: the frames in which
// it moves skip the pass, and its first frame standing still is smoothed and is, pixel for pixel, what a camera
// that always smooths draws there. Parts outside its view are not drawn at all.
TEST_F(SceneRender, AViewRoughWhileMovingIsSmoothedWhenItStands) {
  HandTurnedView v;
  ASSERT_TRUE(v.Open());
  constexpr int kW = HandTurnedView::kW, kH = HandTurnedView::kH;
  Ref<Node> far = Square(1, 0xFF0000, 40, "FarAway");  // well outside the view
  Ref<Node>& cam = v.cam;
  auto frame = [&] { return v.Frame(); };
  auto ramps = [&](const Image& img) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) n += Rgb(img, x, y) != 0 && Rgb(img, x, y) != 0xFFFFFFu;
    return n;
  };
  frame();
  EXPECT_EQ(Renderer3D::Get().lastFrame().smoothed, 1) << "its first frame has nothing to move from";
  EXPECT_EQ(Renderer3D::Get().lastFrame().drawCalls, 2) << "the tile and the smoothing; the far square is left out";
  std::vector<int> smoothed;
  Image img;
  for (float x : {0.1f, 0.2f, 0.3f, 0.3f, 0.3f, 0.3f}) {
    cam->SetPosition({x, 5, 0});
    img = frame();
    smoothed.push_back(Renderer3D::Get().lastFrame().smoothed);
    if (smoothed.size() == 3) EXPECT_EQ(ramps(img), 0) << "a moving frame keeps its stair steps";
  }
  // Standing, it smooths again at once, keeps the smoothed still scene the next frame, and takes it from there.
  EXPECT_EQ(smoothed, (std::vector<int>{0, 0, 0, 1, 1, 0}));
  EXPECT_EQ(Renderer3D::Get().lastFrame().keptViews, 1);
  EXPECT_GT(ramps(img), 150);
  Ref<Node> twin;
  Image always;
  v.StillTwin(twin, 0.3f, always);
  EXPECT_EQ(Renderer3D::Get().lastFrame().smoothed, 1);
  EXPECT_TRUE(always.pixels == img.pixels);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A view turned by hand draws, while it moves, at half its size and with a mesh's coarser stand-in where the
// difference shows under three pixels of the picture it draws into; its first frame standing still draws the mesh
// itself again at full size, pixel for pixel as a view that never draws either.
TEST_F(SceneRender, AMovingViewDrawsStandInsAndStandingDrawsTheMeshAsEver) {
  HandTurnedView v;
  ASSERT_TRUE(v.Open());
  constexpr int kW = HandTurnedView::kW, kH = HandTurnedView::kH;
  // The stand-in: the same square at half its size, which a test can see; it claims an error of a pixel.
  ModelData& model = *v.tile->FindDeep("Ground")->GetComponent<MeshRenderer>()->model();
  MeshData half = model.meshes[0];
  for (Vec3& p : half.primitives[0].positions) p = p * 0.5f;
  model.meshes[0].lods.push_back({1, 0.04f});
  model.meshes.push_back(std::move(half));
  Ref<Node>& cam = v.cam;
  Camera& c = *v.camera;
  auto frame = [&] { return v.Frame(); };
  auto white = [&](const Image& img) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) n += Rgb(img, x, y) == 0xFFFFFFu;
    return n;
  };
  const int whole = white(frame());
  EXPECT_GT(whole, 1500) << "a square 50 pixels wide";
  // Drawn at half size, every pixel is one of a square of four alike.
  auto blocky = [&](const Image& img) {
    for (int y = 0; y + 1 < kH; y += 2)
      for (int x = 0; x + 1 < kW; x += 2) {
        const uint32_t c = Rgb(img, x, y);
        if (Rgb(img, x + 1, y) != c || Rgb(img, x, y + 1) != c || Rgb(img, x + 1, y + 1) != c) return false;
      }
    return true;
  };
  std::vector<int> shown, rough;
  for (float x : {0.1f, 0.2f, 0.2f, 0.2f}) {
    cam->SetPosition({x, 5, 0});
    const Image img = frame();
    shown.push_back(white(img));
    rough.push_back(Renderer3D::Get().lastFrame().rough);
    EXPECT_EQ(blocky(img), rough.back() == 1) << x;
  }
  // Moving, a quarter of the square at half size; standing, all of it again at once, at full size.
  EXPECT_NEAR(shown[0], whole / 4, whole / 16);
  EXPECT_NEAR(shown[1], whole / 4, whole / 16);
  EXPECT_NEAR(shown[2], whole, whole / 16);
  EXPECT_NEAR(shown[3], whole, whole / 16);
  EXPECT_EQ(rough, (std::vector<int>{1, 1, 0, 0}));
  // The difference is judged in pixels of the half-size picture drawn: one that would show four pixels of the
  // viewport shows two there and draws the stand-in; one of eight (four drawn, past the bound by more than the
  // stand-in drawn before is kept for) is not drawn.
  const struct {
    float error, x;
    bool standIn;
  } judged[] = {{0.16f, 0.3f, true}, {0.32f, 0.33f, false}, {0.16f, 0.36f, true}};
  for (const auto& j : judged) {
    model.meshes[0].lods[0].error = j.error;
    cam->SetPosition({j.x, 5, 0});
    const int shows = white(frame());
    EXPECT_EQ(Renderer3D::Get().lastFrame().rough, 1) << j.error;
    if (j.standIn)
      EXPECT_NEAR(shows, whole / 4, whole / 16) << j.error;
    else
      EXPECT_NEAR(shows, whole, whole / 8) << j.error << ": unsmoothed, at half size";
  }
  model.meshes[0].lods[0].error = 0.04f;
  cam->SetPosition({0.4f, 5, 0});
  EXPECT_NEAR(white(frame()), whole / 4, whole / 16);
  Image img = frame();
  Ref<Node> twin;
  Image always;
  Camera& t = v.StillTwin(twin, 0.4f, always);
  EXPECT_TRUE(always.pixels == img.pixels);
  // A view last drawn frames ago (a picture taken now and then) has nothing to have moved from: drawn in full.
  t.SetEnabled(false);
  c.SetEnabled(true);
  World::Get().Tick(1.0 / 30);
  World::Get().Tick(1.0 / 30);
  cam->SetPosition({0.5f, 5, 0});
  EXPECT_NEAR(white(frame()), whole, whole / 16);
  EXPECT_EQ(Renderer3D::Get().lastFrame().rough, 0);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A view moving under the hand is drawn at half size and stretched over its viewport, each drawn pixel over a
// square of four: pixel for pixel the same view drawn standing into a target of half the size. So too after a
// larger view moved, whose half-size picture the buffer drawn into was grown for: the smaller view reads only its
// own corner of it.
TEST_F(SceneRender, AMovingViewIsItsHalfSizePictureStretchedPixelForPixel) {
  HandTurnedView v;
  ASSERT_TRUE(v.Open());
  constexpr int kW = HandTurnedView::kW, kH = HandTurnedView::kH;
  Renderer3D::Get().SetSmoothEdges(false);
  Ref<Node> holder;
  Camera& half = LookingDown(holder, "Half");
  half.background = Color::Black();
  half.SetEnabled(false);
  RenderTarget large;
  ASSERT_TRUE(large.Resize(kW * 3, kH * 3));
  for (const bool afterLarger : {false, true}) {
    v.camera->SetEnabled(true);
    if (afterLarger) {
      // Moving over a viewport three times as large: its buffer grows to half of that.
      Camera::SetScreenSize(kW * 3, kH * 3);
      large.Bind();
      for (float x : {0.3f, 0.35f}) {
        v.cam->SetPosition({x, 5, 0});
        Renderer3D::Get().RenderFrame(kW * 3, kH * 3);
      }
      ASSERT_EQ(Renderer3D::Get().lastFrame().rough, 1);
      RenderTarget::Unbind(kW, kH);
      Camera::SetScreenSize(kW, kH);
    }
    v.cam->SetPosition({0.1f, 5, 0});
    v.Frame();
    v.cam->SetPosition({0.23f, 5, 0});
    const Image moving = v.Frame();
    ASSERT_EQ(Renderer3D::Get().lastFrame().rough, 1) << afterLarger;
    v.camera->SetEnabled(false);
    half.SetEnabled(true);
    holder->SetPosition({0.23f, 5, 0});
    Camera::SetScreenSize(kW / 2, kH / 2);
    RenderTarget small;
    ASSERT_TRUE(small.Resize(kW / 2, kH / 2));
    small.Bind();
    Renderer3D::Get().RenderFrame(kW / 2, kH / 2);
    const Image drawn = small.Read();
    RenderTarget::Unbind(kW, kH);
    Camera::SetScreenSize(kW, kH);
    half.SetEnabled(false);
    int differing = 0, white = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        differing += moving.Pixel(x, y) != drawn.Pixel(x / 2, y / 2);
        white += (moving.Pixel(x, y) >> 8) == 0xFFFFFFu;
      }
    EXPECT_GT(white, 1000) << "the tile shows" << afterLarger;
    EXPECT_EQ(differing, 0) << afterLarger;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A view with a clear sky smooths its edges in coverage as well as colour: a white tile over transparent black
// keeps its colour premultiplied (as blending onto transparent black leaves it), so the ramp fades out rather than
// darkening at full alpha. GL errors that an earlier caller left unread are reported, not taken for the pass's own
// nor dropped; and smoothing that was switched off, letting its copy go, smooths as before when it comes back.
TEST_F(SceneRender, SmoothingAClearSkyFadesEdgesOutAndLeavesOthersErrorsReported) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = Square(2, 0xFFFFFF, -2, "Tile");
  tile->SetEulerAngles({0, 20, 0});
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  c.clear = ClearMode::Color;
  c.background = Color::Clear();
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  std::vector<std::string> warnings;
  EngineLog::SetHook([&](EngineLog::Level level, std::string_view text) {
    if (level == EngineLog::Level::Warning) warnings.emplace_back(text);
  });
  auto frame = [&](bool leaveAnError) {
    Renderer3D::Get().SetSmoothEdges(true);
    target.Bind();
    if (leaveAnError) glEnable(0x1234);  // no such capability: GL_INVALID_ENUM, left unread
    Renderer3D::Get().RenderFrame(kW, kH);
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  Image first = frame(true);
  EngineLog::SetHook({});
  EXPECT_EQ(Renderer3D::Get().lastFrame().smoothed, 1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("GL_INVALID_ENUM"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("smoothing"), std::string::npos) << warnings[0];
  int ramp = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint32_t p = first.Pixel(x, y);
      const int red = int(p >> 24), alpha = int(p & 255);
      ASSERT_LE(std::abs(red - alpha), 2) << x << "," << y << std::hex << " " << p;
      ramp += alpha > 0 && alpha < 255;
    }
  EXPECT_GT(ramp, 80);

  Renderer3D::Get().SetSmoothEdges(false);
  c.SetEnabled(false);  // put away and back, the view keeps nothing of the frame before: it is drawn anew
  c.SetEnabled(true);
  Image again = frame(false);
  EXPECT_EQ(Renderer3D::Get().lastFrame().smoothed, 1);
  EXPECT_TRUE(again.pixels == first.pixels);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// Through a frame that the draw list keeps, a camera's pass tells what it changes: a still scene draws nothing
// again, a part that moves is drawn again in the box round its old and new places (wider for smoothed edges), and
// the frame then shows, pixel for pixel, what a twin camera drawing it whole shows. A turned camera, or a changed
// rigid opaque part (which changes how the still scene's edges are smoothed), draws the view whole.
TEST_F(SceneRender, AKeptFrameDrawsAgainAroundWhatMovesAsAWholeFrameWould) {
  constexpr int kW = 200, kH = 100;
  TileScene s(kW, kH);
  ASSERT_TRUE(s.ready);
  DrawList list;
  list.SetKeepFrame(true);
  // The first frames draw whole, until the still scene is kept.
  for (int i = 0; i < 4; ++i) s.Draw(list, s.c);
  s.Draw(list, s.c);
  EXPECT_EQ(list.lastRender().redrawn.w, 0) << "a still scene drew again";
  s.mover->SetPosition({1.6f, 0.1f, 0});  // 4 pixels to the right
  Image moved = s.Draw(list, s.c);
  const PixelRect r = list.lastRender().redrawn;
  EXPECT_TRUE(r.on);
  EXPECT_GT(r.w, 0);
  EXPECT_GE(r.x, 100) << "the s.tile, on the left, was drawn again";
  EXPECT_LE(r.w, 60);
  EXPECT_EQ(Rgb(moved, 141, 50), 0xFF0000u);

  // A twin that has drawn nothing yet draws the same frame whole, its still scene from its own kept copy.
  s.c.SetEnabled(false);
  Ref<Node> twinHolder;
  Camera& twin = LookingDown(twinHolder, "Twin");
  twin.hostedInUi = true;
  DrawList plain;
  Image whole;
  for (int i = 0; i < 4; ++i) whole = s.Draw(plain, twin);
  EXPECT_FALSE(plain.lastRender().frameKept);
  ASSERT_EQ(whole.pixels.size(), moved.pixels.size());
  EXPECT_EQ(PixelsDiffering(whole, moved), 0);
  twin.SetEnabled(false);
  s.c.SetEnabled(true);

  // A turned camera draws the frame whole, and so does a recoloured still part.
  for (int i = 0; i < 3; ++i) s.Draw(list, s.c);
  EXPECT_EQ(list.lastRender().redrawn.w, 0);
  s.cam->SetPosition({0.1f, 5, 0});
  s.Draw(list, s.c);
  EXPECT_FALSE(list.lastRender().redrawn.on);
  for (int i = 0; i < 3; ++i) s.Draw(list, s.c);
  LookOf(*s.tile).color = Color::Rgb(0x0000FF);
  Image recoloured = s.Draw(list, s.c);
  EXPECT_FALSE(list.lastRender().redrawn.on);
  EXPECT_EQ(Rgb(recoloured, 52, 50), 0x0000FFu);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A pass of several cameras whose first is off (a close-up in place of the battle's own camera) over the whole
// frame: the camera that shows keeps its still scene through the frames drawn in part, as it would first in the
// pass, and shows what a twin drawing each frame whole shows.
TEST_F(SceneRender, ACameraAfterOneSwitchedOffInItsPassKeepsItsStillScene) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = SteppedTile();
  Ref<Node> mover = Mover();
  Ref<Node> offHolder, cam;
  Camera& off = LookingDown(offHolder, "Off");
  off.hostedInUi = true;
  off.SetEnabled(false);
  Camera& c = LookingDown(cam, "Cam");
  c.hostedInUi = true;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Renderer3D::Get().SetSmoothEdges(true);
  auto draw = [&](DrawList& list, std::vector<Ref<Camera>> cameras) {
    list.Clear();
    list.AddPass(Renderer3D::PassFor(std::move(cameras)), {0, 0, kW, kH, true}, 1, true);
    return RenderOnRed(list, target);
  };
  DrawList list;
  list.SetKeepFrame(true);
  for (int i = 0; i < 4; ++i) draw(list, {&off, &c});
  Image moved;
  for (int i = 1; i <= 4; ++i) {
    mover->SetPosition({1.5f + 0.16f * float(i), 0.1f, 0});
    const int kept = Renderer3D::Get().lastFrame().keptViews;
    moved = draw(list, {&off, &c});
    const DrawList::RenderStats& r = list.lastRender();
    EXPECT_TRUE(r.frameKept && r.redrawn.on && r.redrawn.w > 0) << "frame " << i << " was not drawn in part";
    EXPECT_GE(r.redrawn.x, 100) << "frame " << i << ": the tile, on the left, was drawn again";
    EXPECT_EQ(Renderer3D::Get().lastFrame().keptViews - kept, 1) << "frame " << i << " drew its still scene again";
  }
  Ref<Node> twinHolder;
  const Image whole =
      DrawnWholeByTwin(c, twinHolder, [&](DrawList& plain, Camera& twin) { return draw(plain, {&twin}); });
  EXPECT_EQ(PixelsDiffering(whole, moved), 0);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A kept frame that stands still draws its view no more, frame after frame; the frame in which the view then turns
// moves from it (drawn at half size), and a view that was neither drawn nor kept for frames has nothing to move
// from.
TEST_F(SceneRender, AViewKeptStillForFramesMovesFromWhatTheFrameShows) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = Square(1.2f, 0xFFFFFF, -2, "Tile");
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  c.hostedInUi = true;
  c.roughWhileMoving = true;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  DrawList list;
  list.SetKeepFrame(true);
  // What the frame drew of the view (the renderer's counts run on over passes drawn through a list).
  auto draw = [&] {
    World::Get().Tick(1.0 / 30);
    const Renderer3D::Stats before = Renderer3D::Get().lastFrame();
    list.Clear();
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&c)), {0, 0, kW, kH, true}, 1, true);
    target.Bind();
    list.RenderOnto(kW, kH, Color::Black());
    RenderTarget::Unbind(kW, kH);
    Renderer3D::Stats now = Renderer3D::Get().lastFrame();
    now.cameras -= before.cameras, now.rough -= before.rough;
    return now;
  };
  for (int i = 0; i < 4; ++i) draw();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(draw().cameras, 0) << "a still view is not drawn again";
  cam->SetPosition({0.1f, 5, 0});
  EXPECT_EQ(draw().rough, 1);
  EXPECT_EQ(draw().rough, 0) << "standing again";
  World::Get().Tick(1.0 / 30);
  World::Get().Tick(1.0 / 30);
  cam->SetPosition({0.2f, 5, 0});
  EXPECT_EQ(draw().rough, 0);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A view turned by hand over the whole frame changes all of a kept frame while it moves: those frames go straight
// to the target, past the kept frame, and show pixel for pixel what they showed through it (a twin camera's list
// whose pass never says it moves keeps every frame); the first frame standing is kept again, and once the still
// scene stands the frame draws nothing anew.
TEST_F(SceneRender, AMovingViewOverTheWholeFrameGoesPastTheKeptFrameAsItWouldShow) {
  TwinThroughKeptFrame scene(true);
  ASSERT_TRUE(scene.ready);
  using Drawn = TwinThroughKeptFrame::Drawn;
  auto frame = [&](float x) {
    World::Get().Tick(1.0 / 30);
    std::vector<Drawn> both{scene.Draw(0, x), scene.Draw(1, x)};
    EXPECT_TRUE(both[0].img.pixels == both[1].img.pixels) << x;
    EXPECT_EQ(Rgb(both[0].img, 170, 75), 0x00FF00u);
    return both;
  };
  for (int i = 0; i < 5; ++i) frame(0);
  EXPECT_EQ(frame(0)[0].stats.redrawn.w, 0) << "a still scene drew again";
  for (float x : {0.1f, 0.2f, 0.3f}) {
    const std::vector<Drawn> f = frame(x);
    EXPECT_EQ(f[0].rough, 1);
    EXPECT_TRUE(f[0].stats.frameLeft);
    EXPECT_FALSE(f[0].stats.frameKept);
    EXPECT_EQ(f[1].rough, 1);
    EXPECT_TRUE(f[1].stats.frameKept) << "kept, though it is all drawn again the next frame";
    EXPECT_FALSE(f[1].stats.frameLeft);
  }
  const std::vector<Drawn> standing = frame(0.3f);
  EXPECT_EQ(standing[0].rough, 0);
  EXPECT_TRUE(standing[0].stats.frameKept);
  EXPECT_FALSE(standing[0].stats.frameLeft);
  EXPECT_FALSE(standing[0].stats.redrawn.on) << "drawn whole into the kept frame, which held nothing of it";
  for (int i = 0; i < 3; ++i) frame(0.3f);
  EXPECT_EQ(frame(0.3f)[0].stats.redrawn.w, 0) << "a still scene drew again";
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A view over the whole frame whose camera keeps moving (running to another place) goes past the kept frame from
// its third frame moving on, showing what a twin drawn through the kept frame shows; one that moves a frame or two
// stays with the kept frame, and standing again it is kept as before.
TEST_F(SceneRender, AViewThatKeepsMovingGoesPastTheKeptFrameAsItWouldShow) {
  TwinThroughKeptFrame scene(false);
  ASSERT_TRUE(scene.ready);
  // Whether the moving camera's frame went past the kept frame.
  auto frame = [&](float x) {
    World::Get().Tick(1.0 / 30);
    const auto moving = scene.Draw(0, x), twin = scene.Draw(1, x);
    EXPECT_TRUE(moving.img.pixels == twin.img.pixels) << x;
    EXPECT_EQ(Rgb(moving.img, 170, 75), 0x00FF00u);
    EXPECT_NE(moving.stats.frameKept, moving.stats.frameLeft) << x;
    return moving.stats.frameLeft;
  };
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame(0));
  // A cut to another place and back: two frames moving.
  EXPECT_FALSE(frame(0.5f));
  EXPECT_FALSE(frame(0));
  EXPECT_FALSE(frame(0));
  const float run[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  for (size_t i = 0; i < std::size(run); ++i) EXPECT_EQ(frame(run[i]), i >= 2) << "moving frame " << i + 1;
  // Standing: into the kept frame again, drawn whole until the still scene is kept, then nothing drawn anew.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(frame(0.6f));
  World::Get().Tick(1.0 / 30);
  EXPECT_EQ(scene.Draw(0, 0.6f).stats.redrawn.w, 0) << "a still scene drew again";
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// Two figures that move in opposite corners of a still scene, under a dimming veil over the whole view (a window's
// mask): the kept frame draws the view again in a box round each, not in one box round both, and still shows,
// pixel for pixel, what a twin camera drawing it whole shows, edges smoothed alike.
TEST_F(SceneRender, AKeptFrameDrawsChangesApartInABoxEachAsAWholeFrameWould) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = Square(1.2f, 0xFFFFFF, 0, "Tile");
  tile->SetEulerAngles({0, 20, 0});
  Ref<Node> left = Square(0.4f, 0xFF0000, -3, "Left"), right = Square(0.4f, 0x00FF00, 3, "Right");
  for (Node* n : {left.get(), right.get()}) LookOf(*n).renderQueue = Material3D::kTransparentQueue;
  left->SetPosition({-3, 0, -1.4f});
  right->SetPosition({3, 0, 1.4f});
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  c.hostedInUi = true;
  c.roughWhileMoving = true;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Renderer3D::Get().SetSmoothEdges(true);
  const uint32_t veil = 0x80000000u;  // black at half strength
  auto draw = [&](DrawList& list, Camera& camera) {
    list.Clear();
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&camera)), {0, 0, kW, kH, true}, 1, true);
    DrawVertex q[4] = {{0, 0, 0, 1, veil, 0}, {kW, 0, 1, 1, veil, 0}, {kW, kH, 1, 0, veil, 0}, {0, kH, 0, 0, veil, 0}};
    list.AddQuad(Texture::White().get(), q);
    return RenderOnRed(list, target);
  };
  DrawList list;
  list.SetKeepFrame(true);
  for (int i = 0; i < 5; ++i) draw(list, c);
  EXPECT_EQ(list.lastRender().redrawn.w, 0) << "a still scene drew again";
  left->SetPosition({-2.9f, 0.1f, -1.4f});
  right->SetPosition({3.1f, 0.1f, 1.4f});
  const int keptBefore = Renderer3D::Get().lastFrame().keptViews;
  const int trianglesBefore = Renderer3D::Get().lastFrame().triangles;
  const int copiesBefore = Renderer3D::Get().lastFrame().copies;
  Image moved = draw(list, c);
  // Each box drew its own figure alone, the tile coming from the still scene's copy.
  const auto squareModel = GroundModel(0.4f, Color::White());
  const auto& square = squareModel->meshes.at(0).primitives.at(0);
  EXPECT_EQ(Renderer3D::Get().lastFrame().triangles - trianglesBefore, 2 * int(square.indices.size() / 3));
  std::vector<PixelRect> boxes = list.lastRender().boxes;
  ASSERT_EQ(boxes.size(), 2u);
  if (boxes[0].x > boxes[1].x) std::swap(boxes[0], boxes[1]);
  EXPECT_LT(boxes[0].x + boxes[0].w, 70) << "the left box reaches the tile in the middle";
  EXPECT_GT(boxes[1].x, 130) << "the right box reaches the tile in the middle";
  EXPECT_LT(list.lastRender().redrawnPixels, kW * kH / 4);
  EXPECT_EQ(Renderer3D::Get().lastFrame().keptViews - keptBefore, 2) << "each box took the still scene from its copy";
  // In each box the still scene comes back and the view is copied for its smoothing to read; then the frame goes
  // to the target.
  EXPECT_EQ(Renderer3D::Get().lastFrame().copies - copiesBefore, 4);
  EXPECT_EQ(list.lastRender().copies, 1);

  Ref<Node> twinHolder;
  const Image whole = DrawnWholeByTwin(c, twinHolder, draw, [](Camera& twin) { twin.roughWhileMoving = true; });
  ASSERT_EQ(whole.pixels.size(), moved.pixels.size());
  EXPECT_EQ(PixelsDiffering(whole, moved), 0);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// Figures moving in two boxes apart, one of them round a standing opaque window (whose pixels the frame holds as
// they were): the kept frame sets the window's pixels aside and puts the still scene back in both boxes before
// anything is drawn, draws the figures of both before it copies their views for smoothing, and puts the window's
// pixels back after both boxes, so that the rasteriser is handed the frame once for the smoothing and once for the
// frame's copy out, not for every copy into or out of it while it draws; pixel for pixel as a twin camera drawing
// the frame whole shows it.
TEST_F(SceneRender, AKeptFrameInBoxesApartHandsItsDrawsOverOnceForEachBoxAndOnceForTheFrame) {
  constexpr int kW = 400, kH = 200;  // 50 pixels a unit
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = Square(1.2f, 0xFFFFFF, 0, "Tile");
  tile->SetEulerAngles({0, 20, 0});
  Ref<Node> top = Square(0.8f, 0xFF0000, -3, "Top"), bottom = Square(0.8f, 0x0000FF, -3, "Bottom");
  Ref<Node> right = Square(0.8f, 0x00FF00, 3, "Right");
  for (Node* n : {top.get(), bottom.get(), right.get()}) LookOf(*n).renderQueue = Material3D::kTransparentQueue;
  auto place = [&](float step) {
    top->SetPosition({-3 + step, 0, -1.2f});
    bottom->SetPosition({-3 - step, 0, 1.2f});
    right->SetPosition({3 + step, 0, 0});
  };
  place(0);
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  c.hostedInUi = true;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Renderer3D::Get().SetSmoothEdges(true);
  auto draw = [&](DrawList& list, Camera& camera) {
    list.Clear();
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&camera)), {0, 0, kW, kH, true}, 1, true);
    // The window, between the two figures on the left.
    const uint32_t window = 0xFF604020u;
    DrawVertex q[4] = {
        {10, 70, 0, 1, window, 0}, {90, 70, 1, 1, window, 0}, {90, 130, 1, 0, window, 0}, {10, 130, 0, 0, window, 0}};
    list.AddQuad(Texture::White().get(), q);
    return RenderOnRed(list, target);
  };
  DrawList list;
  list.SetKeepFrame(true);
  for (int i = 0; i < 5; ++i) draw(list, c);
  ASSERT_EQ(list.lastRender().redrawn.w, 0) << "a still scene drew again";
  place(0.1f);
  const long handOversBefore = HandOvers::Count();
  const int keptBefore = Renderer3D::Get().lastFrame().keptViews;
  Image moved = draw(list, c);
  const long handOvers = HandOvers::Count() - handOversBefore;
  std::vector<PixelRect> boxes = list.lastRender().boxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(Renderer3D::Get().lastFrame().keptViews - keptBefore, 2) << "each box took the still scene from its copy";
  // The window's pixels held: set aside and put back, besides the frame's copy out.
  EXPECT_EQ(list.lastRender().copies, 3);
  // One hand-over when the boxes' views are copied for their smoothing to read (the first box draws the moving
  // parts of both), one when the window's pixels go back (the frame's copy out then has nothing pending), and one
  // for the target's clear to red before the frame.
  EXPECT_EQ(handOvers, 3);

  Ref<Node> twinHolder;
  const Image whole = DrawnWholeByTwin(c, twinHolder, draw);
  ASSERT_EQ(whole.pixels.size(), moved.pixels.size());
  EXPECT_EQ(PixelsDiffering(whole, moved), 0);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// The same frame in boxes apart, where more than one view or the target's edge is in play: a second view in the
// same pass that draws over the first (clearing its depth alone), figures reaching past the target's edges, and a
// second view switched off for a frame and on again before the figures move. Each kept frame shows, pixel for
// pixel, what twin cameras drawing the frame whole show.
TEST_F(SceneRender, AKeptFrameInBoxesApartWithViewsOverViewsAndEdgesShowsWhatAWholeFrameShows) {
  constexpr int kW = 400, kH = 200;  // 50 pixels a unit
  const struct {
    const char* name;
    bool over;       // a second camera in the pass draws over the first
    float reach;     // how far out the figures stand
    bool offAFrame;  // the second camera is off for a standing frame
  } cases[] = {
      {"a view over the first", true, 3, false},
      {"figures at the edges", false, 3.75f, false},
      {"a view over the first at the edges", true, 3.75f, false},
      {"a view over the first, off for a frame", true, 3, true},
  };
  for (const auto& k : cases) {
    World::Reset();
    Camera::SetScreenSize(kW, kH);
    Ref<Node> tile = Square(1.2f, 0xFFFFFF, 0, "Tile");
    tile->SetEulerAngles({0, 20, 0});
    Ref<Node> top = Square(0.8f, 0xFF0000, -k.reach, "Top"), bottom = Square(0.8f, 0x0000FF, -k.reach, "Bottom");
    Ref<Node> right = Square(0.8f, 0x00FF00, k.reach, "Right");
    for (Node* n : {top.get(), bottom.get(), right.get()}) LookOf(*n).renderQueue = Material3D::kTransparentQueue;
    auto place = [&](float step) {
      top->SetPosition({-k.reach + step, 0, -1.2f});
      bottom->SetPosition({-k.reach - step, 0, 1.2f});
      right->SetPosition({k.reach + step, 0, 0});
    };
    place(0);
    RenderTarget target;
    ASSERT_TRUE(target.Resize(kW, kH));
    Renderer3D::Get().SetSmoothEdges(true);
    // The cameras of a pass: the first over the sky, the second a little aside, over it.
    auto cameras = [&](Ref<Node>(&holders)[2], const char* first, const char* second) {
      std::vector<Ref<Camera>> cams{Ref<Camera>(&LookingDown(holders[0], first))};
      if (k.over) {
        Camera& c = LookingDown(holders[1], second);
        holders[1]->SetPosition({0.3f, 5, 0});
        c.clear = ClearMode::Depth;
        cams.push_back(Ref<Camera>(&c));
      }
      for (Ref<Camera>& c : cams) c->hostedInUi = true;
      return cams;
    };
    auto draw = [&](DrawList& list, const std::vector<Ref<Camera>>& cams) {
      list.Clear();
      list.AddPass(Renderer3D::PassFor(cams), {0, 0, kW, kH, true}, 1, true);
      return RenderOnRed(list, target);
    };
    Ref<Node> holders[2];
    const std::vector<Ref<Camera>> cams = cameras(holders, "Cam", "Over");
    DrawList list;
    list.SetKeepFrame(true);
    for (int i = 0; i < 5; ++i) World::Get().Tick(1.0 / 30), draw(list, cams);
    if (k.offAFrame) {
      cams[1]->SetEnabled(false);
      World::Get().Tick(1.0 / 30), draw(list, cams);
      cams[1]->SetEnabled(true);
      for (int i = 0; i < 4; ++i) World::Get().Tick(1.0 / 30), draw(list, cams);
    }
    Image moved;
    std::vector<Image> frames;
    for (float step : {0.1f, 0.2f}) {
      place(step);
      World::Get().Tick(1.0 / 30);
      const int keptBefore = Renderer3D::Get().lastFrame().keptViews;
      frames.push_back(draw(list, cams));
      EXPECT_GE(list.lastRender().boxes.size(), 2u) << k.name << ", step " << step;
      EXPECT_EQ(Renderer3D::Get().lastFrame().keptViews - keptBefore, 2) << k.name << ", step " << step;
    }
    for (const Ref<Camera>& c : cams) c->SetEnabled(false);
    Ref<Node> twinHolders[2];
    const std::vector<Ref<Camera>> twins = cameras(twinHolders, "Twin", "TwinOver");
    size_t n = 0;
    for (float step : {0.1f, 0.2f}) {
      place(step);
      DrawList plain;
      Image whole;
      for (int i = 0; i < 4; ++i) World::Get().Tick(1.0 / 30), whole = draw(plain, twins);
      EXPECT_EQ(PixelsDiffering(whole, frames[n++]), 0) << k.name << ", step " << step;
    }
  }
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A figure moving in one box while a number changes on an opaque panel far from it (a countdown): the panel's box
// shows nothing of the view under it, which the first box then neither puts back nor draws nor copies there.
TEST_F(SceneRender, AKeptFrameLeavesTheViewOutOfABoxThatAnOpaquePanelHides) {
  constexpr int kW = 400, kH = 200;  // 50 pixels a unit
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = Square(1.2f, 0xFFFFFF, 0, "Tile");
  tile->SetEulerAngles({0, 20, 0});
  Ref<Node> figure = Square(0.8f, 0xFF0000, -3, "Figure");
  LookOf(*figure).renderQueue = Material3D::kTransparentQueue;
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  c.hostedInUi = true;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Renderer3D::Get().SetSmoothEdges(true);
  auto draw = [&](DrawList& list, Camera& camera, uint32_t number) {
    list.Clear();
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&camera)), {0, 0, kW, kH, true}, 1, true);
    const uint32_t panel = 0xFF604020u;
    DrawVertex q[4] = {
        {300, 60, 0, 1, panel, 0}, {380, 60, 1, 1, panel, 0}, {380, 140, 1, 0, panel, 0}, {300, 140, 0, 0, panel, 0}};
    list.AddQuad(Texture::White().get(), q);
    DrawVertex d[4] = {{330, 90, 0, 1, number, 0},
                       {350, 90, 1, 1, number, 0},
                       {350, 110, 1, 0, number, 0},
                       {330, 110, 0, 0, number, 0}};
    list.AddQuad(Texture::White().get(), d);
    return RenderOnRed(list, target);
  };
  DrawList list;
  list.SetKeepFrame(true);
  for (int i = 0; i < 5; ++i) draw(list, c, 0xFFFFFFFFu);
  ASSERT_EQ(list.lastRender().redrawn.w, 0) << "a still scene drew again";
  figure->SetPosition({-2.9f, 0, 0});
  const Renderer3D::Stats before = Renderer3D::Get().lastFrame();
  const Image moved = draw(list, c, 0xFFFFFF00u);
  const Renderer3D::Stats& after = Renderer3D::Get().lastFrame();
  ASSERT_EQ(list.lastRender().boxes.size(), 2u);
  EXPECT_EQ(after.keptViews - before.keptViews, 1);
  // The figure's box: its still scene put back, and its view copied for smoothing; nothing for the panel's.
  EXPECT_EQ(after.copies - before.copies, 2);

  Ref<Node> twinHolder;
  const Image whole =
      DrawnWholeByTwin(c, twinHolder, [&](DrawList& plain, Camera& twin) { return draw(plain, twin, 0xFFFFFF00u); });
  EXPECT_EQ(PixelsDiffering(whole, moved), 0);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A view that clears its depth alone over the list's background, in boxes apart: each box clears to the background
// under it, so the first box puts nothing back in the others nor draws or copies anything of theirs, which would
// only be cleared away; each box takes its still scene from the copy, as a whole frame shows it.
TEST_F(SceneRender, AKeptFrameInBoxesApartOverTheBackgroundPutsBackEachBoxInItsTurn) {
  constexpr int kW = 400, kH = 200;  // 50 pixels a unit
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = Square(1.2f, 0xFFFFFF, 0, "Tile");
  tile->SetEulerAngles({0, 20, 0});
  Ref<Node> left = Square(0.8f, 0xFF0000, -3, "Left"), right = Square(0.8f, 0x00FF00, 3, "Right");
  for (Node* n : {left.get(), right.get()}) LookOf(*n).renderQueue = Material3D::kTransparentQueue;
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  c.hostedInUi = true;
  c.clear = ClearMode::Depth;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Renderer3D::Get().SetSmoothEdges(true);
  auto draw = [&](DrawList& list, Camera& camera) {
    list.Clear();
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&camera)), {0, 0, kW, kH, true}, 1, true);
    return RenderOnRed(list, target);
  };
  DrawList list;
  list.SetKeepFrame(true);
  for (int i = 0; i < 5; ++i) draw(list, c);
  ASSERT_EQ(list.lastRender().redrawn.w, 0) << "a still scene drew again";
  left->SetPosition({-2.9f, 0, 0});
  right->SetPosition({3.1f, 0, 0});
  const Renderer3D::Stats before = Renderer3D::Get().lastFrame();
  const Image moved = draw(list, c);
  const Renderer3D::Stats& after = Renderer3D::Get().lastFrame();
  ASSERT_EQ(list.lastRender().boxes.size(), 2u);
  EXPECT_EQ(after.keptViews - before.keptViews, 2);
  // In each box: its still scene put back, its view copied for smoothing.
  EXPECT_EQ(after.copies - before.copies, 4);

  Ref<Node> twinHolder;
  const Image whole = DrawnWholeByTwin(c, twinHolder, draw, [](Camera& twin) { twin.clear = ClearMode::Depth; });
  EXPECT_EQ(PixelsDiffering(whole, moved), 0);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A view that clears its depth alone and draws over a picture (the hall's stage over its sky), in a kept frame: its
// still scene is kept with the picture under it, and a figure that moves is drawn over that copy, the frame the
// same, pixel for pixel, as one drawn whole; a picture changed under it is never taken from the copy.
TEST_F(SceneRender, AViewOverAPictureKeepsItsStillSceneWithThePictureUnderIt) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = SteppedTile();
  Ref<Node> mover = Mover();
  auto overPicture = [](Camera& camera) {
    camera.hostedInUi = true;
    camera.clear = ClearMode::Depth;
  };
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  overPicture(c);
  Image dusk(2, 1);
  dusk.SetPixel(0, 0, 0x6040A0FFu);
  dusk.SetPixel(1, 0, 0xE0A0C0FFu);
  Texture sky(std::move(dusk)), lamp(Image(2, 2, 0xFFE070FFu)), dark(Image(2, 2, 0x203040FFu));
  Texture* badge = &lamp;  // under the view at the lower right, where no mesh lies
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Renderer3D::Get().SetSmoothEdges(true);
  auto quad = [](DrawList& list, Texture* t, float x0, float y0, float x1, float y1) {
    DrawVertex q[4] = {{x0, y0, 0, 1, 0xFFFFFFFFu, 0},
                       {x1, y0, 1, 1, 0xFFFFFFFFu, 0},
                       {x1, y1, 1, 0, 0xFFFFFFFFu, 0},
                       {x0, y1, 0, 0, 0xFFFFFFFFu, 0}};
    list.AddQuad(t, q);
  };
  auto draw = [&](DrawList& list, Camera& camera) {
    list.Clear();
    quad(list, &sky, 0, 0, kW, kH);
    quad(list, badge, 170, 8, 190, 24);
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&camera)), {0, 0, kW, kH, true});
    return RenderOnRed(list, target);
  };
  // The same scene drawn whole by a twin that has kept nothing: its first frame keeps its still scene.
  auto drawnWhole = [&] {
    c.SetEnabled(false);
    Ref<Node> holder;
    Camera& twin = LookingDown(holder, "Twin");
    overPicture(twin);
    DrawList fresh;
    fresh.SetKeepFrame(true);
    Image img = draw(fresh, twin);
    twin.SetEnabled(false);
    c.SetEnabled(true);
    return img;
  };
  const auto same = PixelsDiffering;
  auto kept = [] { return Renderer3D::Get().lastFrame().keptViews; };
  DrawList list;
  list.SetKeepFrame(true);
  for (int i = 0; i < 5; ++i) draw(list, c);
  EXPECT_EQ(list.lastRender().redrawn.w, 0) << "a still scene drew again";

  mover->SetPosition({1.6f, 0.1f, 0});  // 4 pixels to the right
  int before = kept();
  Image moved = draw(list, c);
  const PixelRect r = list.lastRender().redrawn;
  EXPECT_TRUE(r.on);
  EXPECT_GE(r.x, 100) << "the tile, on the left, was drawn again";
  EXPECT_LE(r.w, 60);
  EXPECT_EQ(kept() - before, 1) << "the still scene came from its copy";
  EXPECT_EQ(Rgb(moved, 141, 50), 0xFF0000u);
  EXPECT_EQ(list.lastRender().leftToPass, 0);
  // Having put its box back from the copy, the view takes over the sky under it in the boxes after.
  mover->SetPosition({1.7f, 0.1f, 0});
  moved = draw(list, c);
  EXPECT_TRUE(list.lastRender().redrawn.on);
  EXPECT_EQ(list.lastRender().leftToPass, 1) << "the sky was drawn under a view that puts all of its box back";
  EXPECT_EQ(list.lastRender().drawnAgain, 0);
  EXPECT_EQ(same(moved, drawnWhole()), 0);

  // The badge under the view changes: the frame is drawn whole, none of it from the copy, and shows the new badge.
  // Its copy given back while the twin drew, the view keeps its still scene again three frames on, over the new
  // badge.
  badge = &dark;
  before = kept();
  Image changed = draw(list, c);
  EXPECT_FALSE(list.lastRender().redrawn.on);
  EXPECT_EQ(kept(), before);
  EXPECT_EQ(Rgb(changed, 180, 16), 0x203040u);
  EXPECT_EQ(same(changed, drawnWhole()), 0);
  for (int i = 0; i < 3; ++i) draw(list, c);
  mover->SetPosition({1.5f, 0.1f, 0});
  before = kept();
  moved = draw(list, c);
  EXPECT_TRUE(list.lastRender().redrawn.on);
  EXPECT_EQ(kept() - before, 1);
  EXPECT_EQ(Rgb(moved, 180, 16), 0x203040u);
  EXPECT_EQ(same(moved, drawnWhole()), 0);

  // Outside a kept frame the view keeps nothing: it has no word of what lies under it.
  DrawList plain;
  before = kept();
  for (int i = 0; i < 4; ++i) draw(plain, c);
  EXPECT_EQ(kept(), before);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A figure that moves in a view under a window whose middle is opaque (a window over the hall): while it stays
// under the middle the kept frame draws nothing and runs no view at all, when it comes out past the middle's edge
// only its part that shows is drawn, and once the window goes it shows where it moved to meanwhile, as a camera
// drawing the whole frame shows it.
TEST_F(SceneRender, AKeptFrameDrawsNothingOfAViewWhereAnOpaqueWindowHidesIt) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> tile = Square(1.2f, 0xFFFFFF, -2, "Tile");      // around x 50, left of the window
  Ref<Node> mover = Square(0.4f, 0xFF0000, 1.5f, "Mover");  // around x 137, under its middle
  LookOf(*mover).renderQueue = Material3D::kTransparentQueue;
  Ref<Node> cam;
  Camera& c = LookingDown(cam, "Cam");
  c.hostedInUi = true;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  // The window's frame: a clear ring two texels wide round an opaque middle, nine-slice borders of four; over x 100
  // to 200 its opaque middle slice runs from x 104 to 196 and y 4 to 96.
  Image frame(16, 16, 0x00000000u);
  frame.Fill(2, 2, 12, 12, 0xE0D0B0FFu);
  Texture window(std::move(frame));
  const SpriteFrame slices{"window", 0, 0, 16, 16, 4, 4, 4, 4};
  bool shown = true;
  auto draw = [&](DrawList& list, Camera& camera) {
    list.Clear();
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&camera)), {0, 0, kW, kH, true}, 1, true);
    if (shown) {
      SpriteDraw d;
      d.frame = &slices;
      d.textureWidth = d.textureHeight = 16;
      d.kind = SpriteKind::Sliced;
      d.width = 100, d.height = kH;
      d.transform = Affine2::Translate(100, 0);
      Geometry g;
      BuildSprite(d, g);
      g.Append(list, &window);
    }
    return RenderOnRed(list, target);
  };
  std::vector<Ref<Node>> twins;
  auto drawnWhole = [&] {
    c.SetEnabled(false);
    twins.emplace_back();
    Camera& twin = LookingDown(twins.back(), "Twin");
    twin.hostedInUi = true;
    DrawList plain;
    Image img;
    for (int i = 0; i < 4; ++i) img = draw(plain, twin);
    twin.SetEnabled(false);
    c.SetEnabled(true);
    return img;
  };
  auto differing = [](const Image& a, const Image& b) {
    int n = a.pixels.size() == b.pixels.size() ? 0 : -1;
    for (size_t i = 0; n >= 0 && i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
  };
  DrawList list;
  list.SetKeepFrame(true);
  for (int i = 0; i < 5; ++i) draw(list, c);
  ASSERT_EQ(list.lastRender().redrawn.w, 0) << "a still scene drew again";

  // It moves on under the middle, frame after frame, as a figure that plays its idle animation does.
  for (float x : {1.6f, 1.7f, 1.8f}) {
    mover->SetPosition({x, 0, 0.1f});
    const int views = Renderer3D::Get().lastFrame().cameras;
    draw(list, c);
    EXPECT_TRUE(list.lastRender().boxes.empty()) << x;
    EXPECT_EQ(list.lastRender().redrawnPixels, 0) << x;
    EXPECT_EQ(Renderer3D::Get().lastFrame().cameras, views) << "the hidden view was drawn at " << x;
  }

  // Out across the middle's edge at x 104: drawn again only up to that edge.
  mover->SetPosition({0.1f, 0, 0});  // around x 102
  const int views = Renderer3D::Get().lastFrame().cameras;
  Image straddling = draw(list, c);
  EXPECT_EQ(Renderer3D::Get().lastFrame().cameras, views + 1);
  ASSERT_FALSE(list.lastRender().boxes.empty());
  for (const PixelRect& b : list.lastRender().boxes) EXPECT_LE(b.x + b.w, 104) << "drawn under the window's middle";
  EXPECT_EQ(differing(straddling, drawnWhole()), 0);

  // Back under the middle and on, then the window goes: the figure is where it went. (The view drew nothing while
  // the twin did: it learns its still scene again first.)
  mover->SetPosition({1.2f, 0, 0.2f});
  for (int i = 0; i < 3; ++i) draw(list, c);
  mover->SetPosition({1.0f, 0, 0});  // around x 125
  draw(list, c);
  EXPECT_EQ(list.lastRender().redrawnPixels, 0);
  shown = false;
  Image uncovered = draw(list, c);
  EXPECT_EQ(Rgb(uncovered, 125, 50), 0xFF0000u) << "the figure where it moved while hidden";
  EXPECT_EQ(differing(uncovered, drawnWhole()), 0);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A skinned figure in a view over a picture, with its edges smoothed, that poses every second frame (as the hall's
// idle heroes do): a frame in which it holds its pose draws nothing anew, and one in which it moves draws again
// only around it, every pixel as a frame drawn whole by a camera that has kept nothing shows it.
TEST_F(SceneRender, AFigureHoldingItsPoseIsNotDrawnAgainAndOneThatMovesShowsAsAWholeFrameWould) {
  FigureOverSky scene;  // the tile is the still scene, on the left
  std::string error;
  ASSERT_TRUE(scene.Open(error)) << error;
  Ref<Node> doll = scene.doll;
  auto* anim = doll->GetComponent<Animator>();
  ASSERT_TRUE(anim);
  anim->SetPoseInterval(1.f / 30);
  auto facing = FigureOverSky::Facing;
  Ref<Node> cam;
  Camera& c = facing(cam, "Cam");
  Renderer3D::Get().SetSmoothEdges(true);
  auto draw = [&](DrawList& list, Camera& camera) {
    scene.Begin(list, camera);
    return scene.Render(list);
  };
  // The figure as it stands now, drawn whole by a twin camera that has kept nothing (the view's own camera stays
  // on: one put away gives its kept copy back).
  auto drawnWhole = [&] {
    Ref<Node> holder;
    Camera& twin = facing(holder, "Twin");
    DrawList fresh;
    fresh.SetKeepFrame(true);
    Image img = draw(fresh, twin);
    DestroyImmediate(holder);
    return img;
  };
  const auto differ = PixelsDiffering;
  DrawList list;
  list.SetKeepFrame(true);
  Image last;
  Quat before;
  int held = 0, moved = 0;
  for (int frame = 0; frame < 16; ++frame) {
    World::Get().Tick(1.0 / 60);
    const Quat arm = doll->GetComponent<ModelInstance>()->FindBone("ArmL")->localRotation();
    Image img = draw(list, c);
    if (frame < 4) {
      last = img;
      continue;  // drawn whole until the still scene is kept
    }
    const DrawList::RenderStats& r = list.lastRender();
    ASSERT_TRUE(r.frameKept);
    if (frame > 4 && arm == before) {
      ++held;
      EXPECT_EQ(r.redrawn.w, 0) << "frame " << frame << ": a figure holding its pose was drawn again";
      EXPECT_EQ(differ(img, last), 0) << "frame " << frame;
    } else if (frame > 4) {
      ++moved;
      EXPECT_TRUE(r.redrawn.on) << "frame " << frame;
      EXPECT_GT(r.redrawn.w, 0) << "frame " << frame;
      EXPECT_GE(r.redrawn.x, 60) << "frame " << frame << ": the tile, on the left, was drawn again";
      EXPECT_GT(differ(img, last), 0) << "frame " << frame << ": the figure did not move";
      EXPECT_EQ(differ(img, drawnWhole()), 0) << "frame " << frame;
    }
    before = arm;
    last = img;
  }
  EXPECT_EQ(held, 6);
  EXPECT_EQ(moved, 5);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A figure alone over a picture (a hero revealed) has no still scene to keep: a kept frame draws it again only
// round where it moves, the picture under it with it, and shows what a frame drawn whole shows. A rigid part put in
// beside it later has the frame drawn whole until that stands still.
TEST_F(SceneRender, AFigureAloneOverAPictureIsDrawnAgainRoundItselfAsAWholeFrameWould) {
  FigureOverSky scene;
  std::string error;
  ASSERT_TRUE(scene.Open(error)) << error;
  DestroyImmediate(scene.tile);
  Ref<Node> doll = scene.doll;
  Ref<Node> cam;
  Camera& c = FigureOverSky::Facing(cam, "Cam");
  Renderer3D::Get().SetSmoothEdges(true);
  auto draw = [&](DrawList& list, Camera& camera) {
    scene.Begin(list, camera);
    return scene.Render(list);
  };
  auto drawnWhole = [&] {
    Ref<Node> holder;
    Camera& twin = FigureOverSky::Facing(holder, "Twin");
    DrawList fresh;
    fresh.SetKeepFrame(true);
    Image img = draw(fresh, twin);
    DestroyImmediate(holder);
    return img;
  };
  constexpr long kWhole = long(FigureOverSky::kW) * FigureOverSky::kH;
  DrawList list;
  list.SetKeepFrame(true);
  int inPart = 0;
  for (int frame = 0; frame < 12; ++frame) {
    World::Get().Tick(1.0 / 60);
    Image img = draw(list, c);
    if (frame < 2) continue;
    const DrawList::RenderStats& r = list.lastRender();
    ASSERT_TRUE(r.frameKept);
    EXPECT_TRUE(r.redrawn.on) << "frame " << frame << ": drawn whole";
    if (r.redrawnPixels == 0) continue;  // the figure held its pose
    ++inPart;
    EXPECT_LT(r.redrawnPixels, kWhole / 2) << "frame " << frame << ": drawn again beyond the figure";
    EXPECT_GE(r.redrawn.x, 60) << "frame " << frame << ": the sky on the left was drawn again";
    EXPECT_EQ(PixelsDiffering(img, drawnWhole()), 0) << "frame " << frame;
  }
  EXPECT_GE(inPart, 4) << "the figure was not drawn in part as it moved";

  Ref<Node> tile = SteppedTile();
  World::Get().Tick(1.0 / 60);
  Image img = draw(list, c);
  EXPECT_FALSE(list.lastRender().redrawn.on) << "a rigid part come in was drawn in part";
  EXPECT_EQ(PixelsDiffering(img, drawnWhole()), 0);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A skinned figure is posed once for each pose: a second view of it in the same frame, and a frame in which it
// stands as it stood, draw what was posed. A kept frame that draws it again round where it moves is the same, pixel
// for pixel, as a frame drawn whole.
TEST_F(SceneRender, ASkinnedFigureIsPosedOnceForEveryViewThatDrawsItInThatPose) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> sun = Sun();
  std::string error;
  Ref<Node> doll = Model::Instantiate(ModelLoader::LoadBytes(TestFigure::Glb(), "doll.glb", error), nullptr, "Doll");
  ASSERT_TRUE(doll) << error;
  doll->SetEulerAngles({0, 180, 0});
  doll->GetComponent<Animator>()->Play("f_Idle");
  Ref<Node> ground = Square(3, 0x80C080, 0, "Ground");
  int parts = 0;
  for (SkinnedMeshRenderer* r : doll->GetComponentsInChildren<SkinnedMeshRenderer>())
    parts += int(r->model()->meshes.at(size_t(r->meshIndex())).primitives.size());
  ASSERT_GT(parts, 0);
  auto view = [](Ref<Node>& holder, const char* name, float x) -> Camera& {
    holder = Node::Create(name);
    holder->SetPosition({x, 1.2f, -3});
    holder->LookAt({0, 0.7f, 0});
    auto& c = holder->AddComponent<Camera>();
    c.fieldOfView = 40;
    c.hostedInUi = true;
    return c;
  };
  Ref<Node> frontHolder, sideHolder;
  Camera& front = view(frontHolder, "Front", 0);
  Camera& side = view(sideHolder, "Side", 1.5f);
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Renderer3D::Get().SetSmoothEdges(true);
  // Each pass a view over a half of the frame, or one over all of it.
  auto draw = [&](DrawList& list, std::vector<Camera*> cameras) {
    list.Clear();
    const int w = kW / int(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i)
      list.AddPass(Renderer3D::PassFor(Ref<Camera>(cameras[i])), {int(i) * w, 0, w, kH, true}, 1, true);
    return RenderOnRed(list, target);
  };
  auto posed = [&](auto&& drawing) {
    const int before = Renderer3D::Get().lastFrame().posed;
    drawing();
    return Renderer3D::Get().lastFrame().posed - before;
  };

  // Two views of one pose pose it once; drawn again in that pose, nothing is posed and nothing changes.
  DrawList both;
  World::Get().Tick(1.0 / 30);
  Image first;
  EXPECT_EQ(posed([&] { first = draw(both, {&front, &side}); }), parts);
  Image again;
  EXPECT_EQ(posed([&] { again = draw(both, {&front, &side}); }), 0);
  EXPECT_EQ(first.pixels, again.pixels);
  // The figure shows in both halves: they differ there from the ground alone.
  doll->SetActive(false);
  const Image bare = draw(both, {&front, &side});
  doll->SetActive(true);
  auto figurePixels = [&](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = x0; x < x1; ++x) n += first.Pixel(x, y) != bare.Pixel(x, y);
    return n;
  };
  EXPECT_GT(figurePixels(0, kW / 2), 100);
  EXPECT_GT(figurePixels(kW / 2, kW), 100);
  // Its next pose changes what the view shows.
  World::Get().Tick(0.3);
  Image next;
  EXPECT_EQ(posed([&] { next = draw(both, {&front, &side}); }), parts);
  EXPECT_NE(first.pixels, next.pixels);

  // A kept frame draws the breathing figure again in part, as a frame drawn whole shows it.
  side.SetEnabled(false);
  DrawList kept;
  kept.SetKeepFrame(true);
  for (int i = 0; i < 5; ++i) {
    World::Get().Tick(1.0 / 30);
    draw(kept, {&front});
  }
  World::Get().Tick(1.0 / 30);
  const Image moved = draw(kept, {&front});
  const PixelRect r = kept.lastRender().redrawn;
  EXPECT_TRUE(r.on);
  EXPECT_GT(r.w, 0);
  EXPECT_LT(kept.lastRender().redrawnPixels, kW * kH / 2) << "the still ground was drawn again";
  front.SetEnabled(false);
  Ref<Node> twinHolder;
  Camera& twin = view(twinHolder, "Twin", 0);
  DrawList plain;
  Image whole;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(posed([&] { whole = draw(plain, {&twin}); }), 0);
  EXPECT_FALSE(plain.lastRender().frameKept);
  ASSERT_EQ(whole.pixels.size(), moved.pixels.size());
  EXPECT_EQ(PixelsDiffering(whole, moved), 0);
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A skinned part whose triangles name only some of its vertices (a face cut from the vertices of the whole figure)
// poses only those, and draws as the same part that names the rest too, in triangles that cover no pixel.
TEST_F(SceneRender, ASkinnedPartPosesOnlyTheVerticesItsTrianglesName) {
  constexpr int kW = 160, kH = 120;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> sun = Sun();
  Ref<Node> holder = Node::Create("Eye");
  holder->SetPosition({0, 1.0f, -2.2f});
  holder->LookAt({0, 0.6f, 0});
  Camera& eye = holder->AddComponent<Camera>();
  eye.fieldOfView = 40;
  eye.hostedInUi = true;
  // Of each skinned part, the first half of its triangles; `named` adds a triangle of no area for each vertex
  // that half leaves out. Returns how many vertices are left out.
  auto load = [](bool named, int& leftOut) -> Ptr<ModelData> {
    std::string error;
    Ptr<ModelData> m = ModelLoader::LoadBytes(TestFigure::Glb(), named ? "named.glb" : "cut.glb", error);
    EXPECT_TRUE(m) << error;
    leftOut = 0;
    if (!m) return m;
    for (MeshData& mesh : m->meshes)
      for (MeshPrimitive& p : mesh.primitives) {
        if (p.joints.empty() || p.indices.size() < 6) continue;
        p.indices.resize(p.indices.size() / 6 * 3);
        std::vector<bool> used(p.positions.size(), false);
        for (uint32_t i : p.indices) used[i] = true;
        for (uint32_t i = 0; i < used.size(); ++i) {
          if (used[i]) continue;
          ++leftOut;
          if (named) p.indices.insert(p.indices.end(), {i, i, i});
        }
      }
    return m;
  };
  int cut = 0, none = 0;
  Ref<Node> partly = Model::Instantiate(load(false, cut), nullptr, "Partly");
  Ref<Node> wholly = Model::Instantiate(load(true, none), nullptr, "Wholly");
  ASSERT_TRUE(partly && wholly);
  ASSERT_GT(cut, 0);
  for (Ref<Node>* doll : {&partly, &wholly}) {
    (*doll)->SetEulerAngles({0, 180, 0});
    (*doll)->GetComponent<Animator>()->Play("f_Idle");
  }
  World::Get().Tick(0.4);
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  auto draw = [&](Ref<Node>& shown, Ref<Node>& hidden, int& posedVertices) {
    hidden->SetActive(false);
    shown->SetActive(true);
    DrawList list;
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&eye)), {0, 0, kW, kH, true}, 1, true);
    target.Bind();
    const int before = Renderer3D::Get().lastFrame().posedVertices;
    list.RenderOnto(kW, kH, Color::Black());
    posedVertices = Renderer3D::Get().lastFrame().posedVertices - before;
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  int partlyPosed = 0, whollyPosed = 0;
  const Image a = draw(partly, wholly, partlyPosed);
  const Image b = draw(wholly, partly, whollyPosed);
  EXPECT_EQ(partlyPosed, whollyPosed - cut);
  ASSERT_EQ(a.pixels.size(), b.pixels.size());
  EXPECT_EQ(PixelsDiffering(a, b), 0);
  int figure = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) figure += a.Pixel(x, y) != a.Pixel(0, 0);
  EXPECT_GT(figure, 200) << "the figure shows";
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// Smoothing drawn over the blocks that hold edges alone leaves the pixels that smoothing over the whole boxes
// leaves: a moving figure over a picture and a turned tile, each frame drawn by two twin cameras into kept frames,
// one smoothing in blocks and one over its whole boxes, and a view drawn whole over what the target held.
TEST_F(SceneRender, SmoothingInBlocksLeavesThePixelsOfSmoothingTheWholeBoxes) {
  constexpr int kW = FigureOverSky::kW, kH = FigureOverSky::kH;
  FigureOverSky scene;
  std::string error;
  ASSERT_TRUE(scene.Open(error)) << error;
  auto facing = FigureOverSky::Facing;
  Ref<Node> holderA, holderB;
  Camera& a = facing(holderA, "InBlocks");
  Camera& b = facing(holderB, "Whole");
  RenderTarget& target = scene.target;
  auto draw = [&](DrawList& list, Camera& camera, bool smooth, bool blocks) {
    Renderer3D::Get().SetSmoothEdges(smooth);
    Renderer3D::Get().SetSmoothEdgesInBlocks(blocks, 0);  // the small fixture too
    scene.Begin(list, camera);
    return scene.Render(list);
  };
  // The most that a channel of a pixel differs, and how many pixels differ at all.
  auto compare = [](const Image& x, const Image& y, int& most) {
    most = 0;
    int n = 0;
    for (size_t i = 0; i < x.pixels.size() && i < y.pixels.size(); ++i) {
      int d = 0;
      for (int s = 0; s < 32; s += 8)
        d = std::max(d, std::abs(int((x.pixels[i] >> s) & 255) - int((y.pixels[i] >> s) & 255)));
      most = std::max(most, d);
      n += d > 0;
    }
    return n;
  };
  DrawList inBlocks, whole, sharp;
  inBlocks.SetKeepFrame(true);
  whole.SetKeepFrame(true);
  int most = 0;
  for (int frame = 0; frame < 12; ++frame) {
    World::Get().Tick(1.0 / 30);
    Image x = draw(inBlocks, a, true, true);
    Image y = draw(whole, b, true, false);
    Image z = draw(sharp, b, false, true);
    ASSERT_EQ(x.pixels.size(), y.pixels.size());
    compare(x, y, most);
    EXPECT_LE(most, 1) << "frame " << frame;
    EXPECT_GT(compare(y, z, most), 100) << "frame " << frame << ": nothing was smoothed";
  }
  // Drawn whole over what the target held, with the tile's steps and a slope of the target's own.
  a.SetEnabled(false);
  b.hostedInUi = false;
  auto frame = [&](bool blocks) {
    Renderer3D::Get().SetSmoothEdges(true);
    Renderer3D::Get().SetSmoothEdgesInBlocks(blocks, 0);  // the small fixture too
    target.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Renderer3D::Get().RenderFrame(kW, kH);
    EXPECT_EQ(Renderer3D::Get().lastFrame().smoothed, 1);
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  Image x = frame(true), y = frame(false);
  compare(x, y, most);
  EXPECT_LE(most, 1);
  Renderer3D::Get().SetSmoothEdges(false);
  Renderer3D::Get().SetSmoothEdgesInBlocks(true);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A breathing figure's edges smoothed round its outline leave the pixels of smoothing the whole box round it where
// nothing behind it holds edges of its own (a plain field under a sky of its colour), over far fewer pixels: each
// frame, by twin cameras into kept frames, one smoothing round the outline and one over the box, and by a view
// drawn whole.
TEST_F(SceneRender, AFigureSmoothedRoundItsOutlineLooksAsSmoothedOverItsBox) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> sun = Sun();
  std::string error;
  Ref<Node> doll = Model::Instantiate(ModelLoader::LoadBytes(TestFigure::Glb(), "doll.glb", error), nullptr, "Doll");
  ASSERT_TRUE(doll) << error;
  doll->SetEulerAngles({0, 160, 0});
  doll->GetComponent<Animator>()->Play("f_Idle");
  constexpr uint32_t kField = 0x80C080;
  Ref<Node> ground = Square(30, kField, 0, "Ground");
  auto view = [](Ref<Node>& holder, const char* name) -> Camera& {
    holder = Node::Create(name);
    holder->SetPosition({0.3f, 1.2f, -3});
    holder->LookAt({0, 0.7f, 0});
    auto& c = holder->AddComponent<Camera>();
    c.fieldOfView = 40;
    c.hostedInUi = true;
    c.background = Color::Rgb(kField);
    return c;
  };
  Ref<Node> holderA, holderB, holderC, holderD;
  Camera& outlined = view(holderA, "Outlined");
  Camera& boxed = view(holderB, "Boxed");
  Camera& drawnWhole = view(holderC, "Whole");
  Camera& unsmoothed = view(holderD, "Unsmoothed");
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  int64_t smoothed = 0;
  auto draw = [&](DrawList& list, Camera& camera, bool smooth, bool outlines) {
    Renderer3D::Get().SetSmoothEdges(smooth);
    Renderer3D::Get().SetSmoothOutlines(outlines);
    list.Clear();
    list.AddPass(Renderer3D::PassFor(Ref<Camera>(&camera)), {0, 0, kW, kH, true}, 1, true);
    target.Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const int64_t before = Renderer3D::Get().lastFrame().smoothedPixels;
    list.RenderOnto(kW, kH, Color::Black());
    smoothed = Renderer3D::Get().lastFrame().smoothedPixels - before;
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  DrawList a, b, plain, sharp;
  a.SetKeepFrame(true);
  b.SetKeepFrame(true);
  int64_t roundOutline = 0, overBox = 0;
  int keptInPart = 0;
  for (int frame = 0; frame < 8; ++frame) {
    World::Get().Tick(1.0 / 30);
    const Image x = draw(a, outlined, true, true);
    const int64_t outlinedPixels = smoothed;
    const bool inPart = a.lastRender().frameKept && a.lastRender().redrawn.on;
    const Image y = draw(b, boxed, true, false);
    // Drawn in part, only the figure is smoothed (drawn whole, the field too).
    if (inPart && b.lastRender().redrawn.on) ++keptInPart, roundOutline += outlinedPixels, overBox += smoothed;
    const Image z = draw(plain, drawnWhole, true, true);
    const Image bare = draw(sharp, unsmoothed, false, true);
    ASSERT_EQ(x.pixels.size(), y.pixels.size());
    EXPECT_EQ(PixelsDiffering(x, y), 0) << "frame " << frame;
    EXPECT_EQ(PixelsDiffering(z, y), 0) << "frame " << frame;
    EXPECT_GT(PixelsDiffering(y, bare), 40) << "frame " << frame << ": nothing was smoothed";
  }
  EXPECT_GT(keptInPart, 2) << "the kept frames were drawn whole";
  EXPECT_GT(roundOutline, 0);
  EXPECT_LT(roundOutline * 20, overBox * 19) << "the outline did not spare the box's pixels";
  Renderer3D::Get().SetSmoothEdges(false);
  Renderer3D::Get().SetSmoothOutlines(true);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// Two turned tiles far apart, seen from above with their edges smoothed in blocks: only the blocks round each tile
// are tested for edges, not the whole box round both, and the pixels are those of smoothing without blocks.
TEST_F(SceneRender, SmoothingInBlocksTestsOnlyTheBlocksRoundWhatItSmooths) {
  HandTurnedView v;
  ASSERT_TRUE(v.Open());
  v.camera->roughWhileMoving = false;
  v.tile->SetPosition({-2.5f, 0, -1});
  Ref<Node> other = Square(1, 0xFFFFFF, 2.5f, "Other");
  other->SetPosition({2.5f, 0, 1});
  other->SetEulerAngles({0, -25, 0});
  auto frame = [&](bool smooth, bool blocks) {
    Renderer3D::Get().SetSmoothEdges(smooth);
    Renderer3D::Get().SetSmoothEdgesInBlocks(blocks, 0);  // the small fixture too
    return v.Frame();
  };
  const Image sharp = frame(false, true);
  const Image whole = frame(true, false);
  EXPECT_EQ(Renderer3D::Get().lastFrame().edgeBlocks, 0);
  const Image inBlocks = frame(true, true);
  const int tested = Renderer3D::Get().lastFrame().edgeBlocks;
  // The covers, tiles 50 and 25 pixels wide turned, with the margin: about 9 and 5 blocks a side; the box round
  // both holds about 220.
  EXPECT_GT(tested, 60);
  EXPECT_LT(tested, 150) << "the blocks between the tiles were tested too";
  EXPECT_GT(PixelsDiffering(sharp, whole), 60) << "nothing was smoothed";
  EXPECT_EQ(PixelsDiffering(inBlocks, whole), 0);
  Renderer3D::Get().SetSmoothEdges(false);
  Renderer3D::Get().SetSmoothEdgesInBlocks(true);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A slope of light along the ground spans an edge's step across a block of pixels, but never between a pixel and
// its neighbours: smoothing in blocks is drawn round the tile's edges alone, not over the slope, and leaves the
// pixels of smoothing the whole box.
TEST_F(SceneRender, SmoothingInBlocksLeavesASlopeOfLightOut) {
  HandTurnedView v;
  ASSERT_TRUE(v.Open());
  v.camera->roughWhileMoving = false;
  Image slope(2, 1);
  slope.SetPixel(0, 0, 0x505050FFu);
  slope.SetPixel(1, 0, 0x909090FFu);
  Ref<Node> ground = Square(10, 0xFFFFFF, 0, "Slope");
  ground->SetPosition({0, -0.1f, 0});
  // Three times across the 200 pixels: a quarter of the light each 33 pixels.
  ground->FindDeep("Ground")->GetComponent<MeshRenderer>()->SetTexture(MakePtr<Texture>(std::move(slope), "slope"),
                                                                       {3, 1});
  auto frame = [&](bool smooth, bool blocks, int64_t& smoothed) {
    Renderer3D::Get().SetSmoothEdges(smooth);
    Renderer3D::Get().SetSmoothEdgesInBlocks(blocks, 0);  // the small fixture too
    Image img = v.Frame();
    smoothed = Renderer3D::Get().lastFrame().smoothedPixels;
    return img;
  };
  int64_t none = 0, overBoxes = 0, overBlocks = 0;
  const Image sharp = frame(false, true, none);
  const Image whole = frame(true, false, overBoxes);
  const Image inBlocks = frame(true, true, overBlocks);
  EXPECT_GT(PixelsDiffering(sharp, whole), 60) << "nothing was smoothed";
  EXPECT_EQ(PixelsDiffering(inBlocks, whole), 0);
  // The whole view, 20,000 pixels, against the blocks along the tile's outline (50 pixels a side, turned).
  EXPECT_GE(overBoxes, 20000);
  EXPECT_GT(overBlocks, 0);
  EXPECT_LT(overBlocks * 4, overBoxes) << "the slope was smoothed";
  Renderer3D::Get().SetSmoothEdges(false);
  Renderer3D::Get().SetSmoothEdgesInBlocks(true);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A skinned figure that moves every frame, its edges smoothed, with an opaque window over most of it: a kept frame
// sends only the triangles that may show past the window (and none of a part wholly under it), and shows every
// pixel as a frame drawn whole, which sends all of them.
TEST_F(SceneRender, AFigureUnderAnOpaqueWindowSendsOnlyWhatShowsAndLooksAsDrawnWhole) {
  FigureOverSky scene;
  std::string error;
  ASSERT_TRUE(scene.Open(error)) << error;
  auto facing = FigureOverSky::Facing;
  Ref<Node> holderA, holderB;
  Camera& kept = facing(holderA, "Kept");
  Camera& whole = facing(holderB, "Whole");
  // The window's frame: a clear ring two texels wide round an opaque middle, nine-slice borders of four; over x 100
  // to 200 and y 36 to 90 its opaque middle runs from x 104 to 196 and y 40 to 86, over the figure's upper half, so
  // that what the figure changes above and below it is drawn again in one box.
  Image frame(16, 16, 0x00000000u);
  frame.Fill(2, 2, 12, 12, 0xE0D0B0FFu);
  Texture window(std::move(frame));
  const SpriteFrame slices{"window", 0, 0, 16, 16, 4, 4, 4, 4};
  Renderer3D::Get().SetSmoothEdges(true);
  auto draw = [&](DrawList& list, Camera& camera) {
    scene.Begin(list, camera);
    SpriteDraw d;
    d.frame = &slices;
    d.textureWidth = d.textureHeight = 16;
    d.kind = SpriteKind::Sliced;
    d.width = 100, d.height = 54;
    d.transform = Affine2::Translate(100, 36);
    Geometry g;
    BuildSprite(d, g);
    g.Append(list, &window);
    return scene.Render(list);
  };
  DrawList keeping, plain;
  keeping.SetKeepFrame(true);
  int inPart = 0, left = 0;
  for (int frame = 0; frame < 12; ++frame) {
    World::Get().Tick(1.0 / 30);
    const Renderer3D::Stats before = Renderer3D::Get().lastFrame();
    Image x = draw(keeping, kept);
    const int unseen = Renderer3D::Get().lastFrame().unseen - before.unseen;
    inPart += keeping.lastRender().redrawn.on;
    left += unseen > 0;
    const Image y = draw(plain, whole);
    EXPECT_EQ(Renderer3D::Get().lastFrame().unseen - before.unseen, unseen) << "the frame drawn whole left out some";
    EXPECT_EQ(PixelsDiffering(x, y), 0) << "frame " << frame;
  }
  EXPECT_GE(inPart, 6) << "the kept frame was drawn whole";
  EXPECT_GE(left, 6) << "every triangle was sent";
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

namespace {

// A lit disc on the ground with a cone standing on it, in one part: the disc's triangles share one normal and one
// picture coordinate, the cone's sides do not.
Ptr<ModelData> DiscAndCone() {
  auto m = MakePtr<ModelData>();
  m->source = "disc";
  MeshPrimitive p;
  constexpr int kSides = 48;
  const float kTau = 6.2831853f;
  p.positions.push_back({0, 0, 0});
  p.normals.push_back(Vec3::Up());
  for (int i = 0; i < kSides; ++i) {
    const float a = kTau * i / kSides;
    p.positions.push_back({2 * std::cos(a), 0, 2 * std::sin(a)});
    p.normals.push_back(Vec3::Up());
  }
  for (int i = 0; i < kSides; ++i)  // clockwise seen from above
    p.indices.insert(p.indices.end(), {0u, uint32_t(1 + (i + 1) % kSides), uint32_t(1 + i)});
  const auto tip = uint32_t(p.positions.size());
  p.positions.push_back({0, 1.2f, 0});
  p.normals.push_back(Vec3::Up());
  for (int i = 0; i < kSides; ++i) {
    const float a = kTau * i / kSides;
    p.positions.push_back({0.6f * std::cos(a), 0, 0.6f * std::sin(a)});
    p.normals.push_back(Vec3{std::cos(a), 0.5f, std::sin(a)}.Normalized());
  }
  for (int i = 0; i < kSides; ++i)
    p.indices.insert(p.indices.end(), {tip, uint32_t(tip + 1 + (i + 1) % kSides), uint32_t(tip + 1 + i)});
  p.uvs.assign(p.positions.size(), {0.5f, 0.5f});
  p.material = 0;
  for (Vec3 v : p.positions) p.bounds.Add(v);
  MeshData mesh;
  mesh.name = "Disc";
  mesh.bounds = p.bounds;
  mesh.primitives.push_back(std::move(p));
  m->meshes.push_back(std::move(mesh));
  m->materials.push_back({"Disc", Color::Rgb(0x8CC46A), -1, false, false});
  m->nodes.push_back({"Disc", -1, {}, {}, {}, Vec3::One(), 0, -1});
  m->roots = {0};
  return m;
}

}  // namespace

// The faces of one colour and one normal of a lit part, drawn by the flat program, keep the pixels that the mesh
// program gives them, within a step of a channel, faded or not; the cone on them, and a part seen from both sides
// (whose back faces turn their normals round), and a part small on screen, are drawn by the mesh program.
TEST_F(SceneRender, FacesOfOneColourDrawnFlatKeepTheirPixels) {
  constexpr int kW = 200, kH = 100;
  Camera::SetScreenSize(kW, kH);
  Ref<Node> sun = Sun();
  Ref<Node> disc = Model::Instantiate(DiscAndCone(), nullptr, "Disc");
  Material3D& look = disc->FindDeep("Disc")->GetComponent<MeshRenderer>()->material();
  Ref<Node> cam = Node::Create("Cam");
  cam->SetPosition({0.5f, 3, -5});
  cam->LookAt({0, 0, 0});
  auto& c = cam->AddComponent<Camera>();
  c.fieldOfView = 40;
  c.background = Color::Rgb(0x102030);
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  auto frame = [&](bool flat) {
    Renderer3D::Get().SetFlatFaces(flat);
    target.Bind();
    Renderer3D::Get().RenderFrame(kW, kH);
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  struct Case {
    const char* name;
    bool doubleSided;
    float alpha;
    int flat;  // triangles drawn flat
  };
  for (const Case& k :
       {Case{"one-sided", false, 1, 48}, Case{"faded", false, 0.5f, 48}, Case{"two-sided", true, 1, 0}}) {
    look.doubleSided = k.doubleSided;
    look.alpha = k.alpha;
    look.transparent = k.alpha < 1;
    const Image fast = frame(true);
    EXPECT_EQ(Renderer3D::Get().lastFrame().flat, k.flat) << k.name;
    const Image slow = frame(false);
    EXPECT_EQ(Renderer3D::Get().lastFrame().flat, 0) << k.name;
    ASSERT_EQ(fast.pixels.size(), slow.pixels.size());
    int most = 0, lit = 0;
    for (size_t i = 0; i < fast.pixels.size(); ++i) {
      for (int s = 8; s < 32; s += 8)
        most = std::max(most, std::abs(int((fast.pixels[i] >> s) & 255) - int((slow.pixels[i] >> s) & 255)));
      lit += Distance(fast.pixels[i] >> 8, 0x102030) > 40;
    }
    EXPECT_LE(most, 1) << k.name;
    EXPECT_GT(lit, kW * kH / 5) << k.name << ": the disc is not in view";
  }
  // Far off, the part spans a few pixels: a second draw and two changes of program would cost more than its
  // pixels save, and it is drawn by the mesh program alone.
  look.doubleSided = false;
  look.alpha = 1;
  look.transparent = false;
  cam->SetPosition({0.5f * 12, 3 * 12, -5 * 12});
  cam->LookAt({0, 0, 0});
  frame(true);
  EXPECT_EQ(Renderer3D::Get().lastFrame().flat, 0) << "a part far off";
  EXPECT_GT(Renderer3D::Get().lastFrame().triangles, 0) << "a part far off";
  Renderer3D::Get().SetFlatFaces(true);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A part under the still scene that changes (the ground recoloured, once or a few frames running) is drawn over the
// still scene kept without it: the frame after it stops, drawn in part round what moves, would keep the rest of the
// frame before, smoothed in two steps, beside pixels smoothed in one. It is drawn whole, and it and the frames after
// show what a twin drawing each frame whole shows.
TEST_F(SceneRender, AKeptFrameAfterAPartUnderTheStillSceneChangedShowsAsAWholeFrame) {
  constexpr int kW = 200, kH = 100;
  TileScene s(kW, kH);
  ASSERT_TRUE(s.ready);
  Ref<Node> ground = Square(3.6f, 0x406080, 0, "Field");  // under the tile
  ground->SetPosition({0, -0.1f, 0});
  // A camera put away gives its kept copy back: the twin draws after the kept frames.
  auto whole = [&] {
    s.c.SetEnabled(false);
    Ref<Node> holder;
    Camera& twin = LookingDown(holder, "Twin");
    twin.hostedInUi = true;
    DrawList plain;
    Image img = s.Draw(plain, twin);
    twin.SetEnabled(false);
    s.c.SetEnabled(true);
    return img;
  };
  for (int changes : {1, 3}) {
    DrawList list;
    list.SetKeepFrame(true);
    float x = 1.5f;
    LookOf(*ground).color = Color::Rgb(0x406080);
    for (int i = 0; i < 5; ++i) s.mover->SetPosition({x += 0.04f, 0.1f, 0}), s.Draw(list, s.c);
    EXPECT_TRUE(list.lastRender().redrawn.on) << changes << ": the kept frame was not drawn in part";
    std::vector<std::pair<float, Image>> changed;
    for (int i = 0; i < changes; ++i) {
      LookOf(*ground).color = Color::Rgb(0x70A040 + 0x10 * uint32_t(i));
      s.mover->SetPosition({x += 0.04f, 0.1f, 0});
      changed.emplace_back(x, s.Draw(list, s.c));
    }
    std::vector<std::pair<float, Image>> after;
    for (int i = 0; i < 3; ++i) {
      s.mover->SetPosition({x += 0.04f, 0.1f, 0});
      after.emplace_back(x, s.Draw(list, s.c));
    }
    EXPECT_TRUE(list.lastRender().redrawn.on) << changes << ": the kept frame was not drawn in part again";
    for (size_t i = 0; i < after.size(); ++i) {
      s.mover->SetPosition({after[i].first, 0.1f, 0});
      EXPECT_EQ(PixelsDiffering(after[i].second, whole()), 0) << changes << ": frame " << i << " after the change";
    }
    // The frame of the change shows as a whole frame too (a twin's frame puts the camera away, which gives its kept
    // copy back: it is drawn after the kept frames). A part changing frame after frame is drawn over the copy as
    // any part that moves over a still scene is.
    LookOf(*ground).color = Color::Rgb(0x70A040);
    s.mover->SetPosition({changed[0].first, 0.1f, 0});
    EXPECT_EQ(PixelsDiffering(changed[0].second, whole()), 0) << changes << ": the frame of the change";
  }
  Renderer3D::Get().SetSmoothEdges(false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}
