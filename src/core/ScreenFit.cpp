/*
 * Holds the graphics level, the frame-rate target, two fitted camera views and the background
 * scale as shared state, with helpers for coordinates and scene nodes beside them.
 * ResetNormalCamera fills both camera views, and SetCarmera and SetCarmeraX only apply them, so
 * they change nothing until it has run. ResetCameraSnapClient runs it and also sets MainBgScale,
 * from which SetMainBgScaleConfig derives the player's choice and to which ShowMainBgScale falls
 * back. Sizes are read from the screen at each call, but a view once fitted keeps its shape until
 * the next reset.
 */
#include "core/ScreenFit.h"

#include <cmath>
#include <optional>

#include "core/CameraInfo.h"
#include "core/DeviceSettings.h"
#include "core/Log.h"
#include "core/ReleaseSwitches.h"
#include "core/Strategies.h"
#include "engine/host/Device.h"
#include "engine/host/Settings.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"

namespace {

constexpr float kDesignWidth = 960, kDesignHeight = 540;
constexpr float kMaxBgScale = 2.5f;
int g_quality = Global::kDefaultGraphicLevel;
int g_frameRate = Global::kDefaultFrameRate;
std::optional<CameraInfo> g_normal, g_special;
// `z` is a marker, not a scale: 1 means the store has not been read yet, 0 that `x` and `y` hold
// the current choice.
Vec3 g_bgCache{0, 0, 1};

// The screen's height in design units once its width is scaled to 960: 1920 x 1440 gives 1440 / 2
// = 720, and 2400 x 1080 gives 1080 / 2.5 = 432.
float DesignHeightOfScreen() {
  const Vec2 s = GameTool::ScreenSize();
  return std::trunc(s.y / (s.x / kDesignWidth));
}

}  // namespace

namespace GameTool {

int QualityLevel() { return g_quality; }
int TargetFrameRate() { return g_frameRate; }

void LoadGraphicSetting(int level) {
  // A negative argument asks for the stored level; if that is negative too, the present strategy
  // and quality stay.
  if (level < 0) level = Settings::GetInt(Global::kGraphicSetting, Global::kDefaultGraphicLevel);
  if (level < 0) return;
  if (level == 0)
    Global::graphicStrategy = std::make_shared<GraphicLow>();
  else if (level == 1)
    Global::graphicStrategy = std::make_shared<GraphicMiddle>();
  else
    Global::graphicStrategy = std::make_shared<GraphicHigh>();
  g_quality = level >= 2 ? 2 : level;
  Renderer3D::Get().SetSmoothEdges(g_quality >= 2);
}

void SetTargetFrame(int level) {
  // -1 is a real target, so only values below it ask for the stored one.
  if (level < -1) level = Settings::GetInt(Global::kTargetFrameRate, Global::kDefaultFrameRate);
  g_frameRate = level;
  if (applyFrameRate) applyFrameRate(level);
}

Vec2 ScreenSize() { return Camera::ScreenSize(); }

DeviceModel getDeviceModel() {
  const Vec2 s = ScreenSize();
  // Rounding up matters at the edges: 1920 x 1080 gives 1777.8 and so 1778, the lowest value of
  // the Phone2244 range, and 2436 x 1125 gives 2166. The two exact values also lie inside that
  // range and must be tested before it.
  const int a = static_cast<int>(std::ceil(static_cast<float>(s.x / s.y) * 1000));
  if (a == 2166) return DeviceModel::IphoneX;
  if (a == 2000) return DeviceModel::Phone2160;
  if (a >= 1778 && a <= 4630) return DeviceModel::Phone2244;
  return DeviceModel::Default;
}

bool isIphoneX() { return getDeviceModel() == DeviceModel::IphoneX; }

float zoomRate() {
  const Vec2 s = ScreenSize();
  // Measures how far the shape is from 16:9 in either direction, at most 1: 4:3 gives 0.75, and
  // 2400 x 1080 gives 1.25, which is inverted to 0.8.
  float r = (s.x / s.y) / 1.7777778f;
  if (r > 1) r = 1 / r;
  Log::b(r);
  return r;
}

CameraInfo CreateCameraInfo(float w, float h) {
  const Vec2 screen = ScreenSize();
  const float s = screen.x / screen.y, t = w / h;
  Rect r{};
  // Fits a w:h view into the screen and centres it, in fractions of the screen. For 960 x 540 on
  // 2400 x 1080 the width is 1080 * 960 / (540 * 2400) = 0.8 and `x` is 0.1, leaving bars at the
  // sides; a narrower screen gets them above and below.
  if (s > t) {
    r.w = (screen.y * w) / (h * screen.x);
    r.h = 1;
  } else {
    r.w = 1;
    r.h = (h * screen.x) / (w * screen.y);
  }
  r.x = (1 - r.w) * 0.5f;
  r.y = (1 - r.h) * 0.5f;
  CameraInfo info(r, w / h);
  // Follows the screen's shape, not w / h: about 25 at 16:9, about 38 at 4:3, and less than 25 on
  // wider screens.
  info.field = (1.77778f - s) * 29.29f + 25;
  return info;
}

void ResetNormalCamera(float w, float h) {
  const Vec2 screen = ScreenSize();
  g_normal = CreateCameraInfo(w, h);
  // Fitting the screen to its own shape gives the full viewport, so this view has no bars.
  g_special = CreateCameraInfo(screen.x, screen.y);
}

CameraInfo* NormalCamera() { return g_normal ? &*g_normal : nullptr; }
CameraInfo* SpecailCamera() { return g_special ? &*g_special : nullptr; }

// `w` and `h` size only the background; the cameras are fitted to the design size whatever is
// passed. On 2400 x 1080 a 960 x 540 background gets 540 / 1080 * 2400 / 960 = 1.25. The result is
// held at 1 or more, so the background is never shrunk.
Vec3 ResetCameraSnapClient(float w, float h) {
  ResetNormalCamera(kDesignWidth, kDesignHeight);
  const Vec2 screen = ScreenSize();
  float scale = h / screen.y;
  if (screen.x / screen.y > w / h) scale *= screen.x / w;
  if (scale < 1) scale = 1;
  MainBgScale = {scale, scale, 1};
  return MainBgScale;
}

// Before the server selection fitted the cameras there is nothing to apply, and the camera keeps its own view.
void SetCarmera(Camera* camera, float, float, float) {
  if (camera && g_normal) g_normal->Active(*camera);
}
void SetCarmeraX(Camera* camera, bool withField, float baseField) {
  if (camera && g_special) g_special->ActiveWithField(*camera, withField, baseField);
}

void SetCarmeraRelative(Camera* camera, float, float w, float h) {
  if (!camera) return;
  const Vec2 screen = ScreenSize();
  const float pw = camera->rect.w * screen.x, ph = camera->rect.h * screen.y;
  const float s = pw / ph, t = w / h;
  Rect r{};
  if (s > t) {
    r.w = (ph * w) / (h * pw);
    r.h = 1;
  } else {
    r.w = 1;
    r.h = (h * pw) / (w * ph);
  }
  r.x = (1 - r.w) * 0.5f;
  r.y = (1 - r.h) * 0.5f;
  camera->rect = r;
  camera->aspect = w / h;
}

void SetMainBgScaleConfig(int index) {
  // An index other than 1 to 3 keeps both at 0, which ShowMainBgScale rejects, so choosing it
  // returns to MainBgScale. With MainBgScale.x at 1.25, index 3 gives (2.5 + 1) / 3, about 1.17.
  float x = 0, y = 0;
  if (index == 1)
    x = MainBgScale.x, y = 1;
  else if (index == 2)
    x = MainBgScale.x, y = (MainBgScale.y + 1) * 0.5f;
  else if (index == 3)
    x = (MainBgScale.x * 2 + 1) / 3, y = 1;
  g_bgCache = {x, y, 0};
  Settings::SetInt("mainBgMode", index);
  Settings::SetFloat("mainBgScaleX", x);
  Settings::SetFloat("mainBgScaleY", y);
}

void SetMainBgScaleData(float x, float y) {
  g_bgCache = {x, y, 0};
  Settings::SetFloat("mainBgScaleX", x);
  Settings::SetFloat("mainBgScaleY", y);
}

Vec3 ShowMainBgScale() {
  if (g_bgCache.z == 1) g_bgCache = {Settings::GetFloat("mainBgScaleX", 0), Settings::GetFloat("mainBgScaleY", 0), 0};
  // Each axis is judged alone, and both limits are excluded: 0, also the answer for a missing
  // setting, and 2.5 fall back to the fitted scale.
  auto pick = [](float v, float base) { return v > 0 && v < kMaxBgScale ? v : base; };
  return {pick(g_bgCache.x, MainBgScale.x), pick(g_bgCache.y, MainBgScale.y), MainBgScale.z};
}

void ForgetMainBgScale() { g_bgCache = {0, 0, 1}; }

void GravityTop(Node* go, float rate) {
  // `rate` divides the shift below, so 0 has to leave early.
  if (!go || rate == 0) return;
  const float d = DesignHeightOfScreen();
  // Differences of up to 5 units are ignored. At a design height of 720 and a rate of 2 the node
  // rises by 90; on a screen flatter than the design it sinks. The shift is added to the present
  // position, so a second call moves the node again.
  if (std::fabs(d - kDesignHeight) > 5) {
    Vec3 p = go->localPosition();
    p.y += (d - kDesignHeight) / rate;
    go->SetLocalPosition(p);
  }
}

void GravityBottom(Node* go, float rate) {
  if (!go || rate == 0) return;
  const float d = DesignHeightOfScreen();
  if (std::fabs(d - kDesignHeight) > 5) {
    Vec3 p = go->localPosition();
    // The mirror of GravityTop: a taller screen moves the node down.
    p.y -= (d - kDesignHeight) / rate;
    go->SetLocalPosition(p);
  }
}

namespace {

void SwitchBehavioursByTag(const std::string& tagName, bool on) {
  // The nodes are gathered first, so that no behaviour is switched, and perhaps runs code of its
  // own, while the tree is being walked.
  std::vector<Node*> tagged;
  for (const auto& root : World::Get().roots())
    root->Walk([&](Node& n) {
      if (n.tag == tagName) tagged.push_back(&n);
    });
  for (Node* n : tagged)
    for (const auto& c : n->components())
      if (auto* behaviour = dynamic_cast<TemplateComponent*>(c.get())) behaviour->SetEnabled(on);
}

}  // namespace

void DisableMonoScriptByTag(const std::string& tagName) { SwitchBehavioursByTag(tagName, false); }
void EnableMonoScriptByTag(const std::string& tagName) { SwitchBehavioursByTag(tagName, true); }

void TestQuit() {
  UiRoot* root = UiRoot::Main();
  if (root && root->lastInput().back) Device::Quit();
}

void DeletChild(Node* t) {
  if (!t || t->childCount() == 0) return;
  // A copy, because SetParent takes each child out of the node's own list during the loop.
  // Detaching also leaves the node empty on return, so DeleteGridChild can lay out the grid
  // without the old children.
  auto children = t->children();
  for (auto& ch : children) {
    Destroy(ch.get());
    ch->SetParent(nullptr, true);
  }
}

void DeleteChildFromParent(Node* parent) {
  if (!parent) return;
  // Children are only handed to Destroy here, not detached as in DeletChild.
  auto children = parent->children();
  for (auto& ch : children) Destroy(ch.get());
}

Vec3 WorldTransScreen(Vec3 vWorld, const Camera& cam3d, const Camera& cam2d) {
  Vec3 p = cam2d.ScreenToWorldPoint(cam3d.WorldToScreenPoint(vWorld));
  p.z = 0;
  return p;
}

Vec3 ScreenTransWorld(Vec3 vScreen, const Camera& cam3d, const Camera& cam2d) {
  return cam3d.ScreenToWorldPoint(cam2d.WorldToScreenPoint(vScreen));
}

Vec3 FxWorldPos(Vec3 pos, const Camera& cam3d, const Camera& camfx, int z) {
  Vec3 screen = cam3d.WorldToScreenPoint(pos);
  // Replaces the depth seen by `cam3d`, so the effect keeps its place on the screen but lies at
  // the depth the caller chose.
  screen.z = static_cast<float>(z);
  return camfx.ScreenToWorldPoint(screen);
}

Vec3 ClickPos2UIPos(Vec3 screen, const Camera& uiCamera) {
  const Vec3 world = uiCamera.ScreenToWorldPoint(screen);
  // A camera without a node has no local space, and the world point is returned as it is.
  return uiCamera.nodePtr() ? uiCamera.node().InverseTransformPoint(world) : world;
}

void DeleteGridChild(Node* grid) {
  if (!grid) return;
  DeletChild(grid);
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
}

void ReplaceGameObject(Node* oldGo, Node* newGo) {
  if (!oldGo || !newGo) return;
  // Place and parent are taken from the old node before it is destroyed.
  newGo->SetPosition(oldGo->position());
  newGo->SetParent(oldGo->parent(), true);
  Destroy(oldGo);
}

void ChangeButtonSelectState(const std::vector<Node*>& buttonList, int index) {
  for (size_t i = 0; i < buttonList.size(); ++i) {
    Node* n = buttonList[i];
    // Null entries are skipped but still count, so `index` is the place in the list. An index
    // outside it, such as -1, gives every button the plain look.
    if (!n) continue;
    const std::string look = int(i) == index ? "btn_yellow" : "btn_brown";
    if (Button* b = n->GetComponent<Button>()) b->normalSprite = look;
    if (Sprite* s = n->GetComponent<Sprite>()) s->SetSprite(look);
  }
}

// Changes the point in place from a top-left origin with y downwards to a centred one with y
// upwards: in 960 x 540, (0, 0) becomes (-480, 270). TransformC2LU undoes it.
void TransformLU2C(float& pX, float& pY, float pWidth, float pHeight) {
  pX -= pWidth / 2;
  pY = pHeight / 2 - pY;
}
// Here y already points upwards, so it is only shifted: (0, 0) becomes (-480, -270).
void TransformLB2C(float& pX, float& pY, float pWidth, float pHeight) {
  pX -= pWidth / 2;
  pY -= pHeight / 2;
}
void TransformC2LU(float& pX, float& pY, float pWidth, float pHeight) {
  pX += pWidth / 2;
  pY = pHeight / 2 - pY;
}

}  // namespace GameTool
