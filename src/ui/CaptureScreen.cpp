/*
 * Takes pictures of the window or of a single camera, saves them as PNG files and hands the
 * cut-out ones back as textures. Released letter keys and the routines lead to the capture
 * methods; the routines wait for the end of the frame before they read the window. Areas are given
 * in pixels from the bottom left, while images count rows from the top, and CutOut converts
 * between the two. A separate routine plays a shutter animation on a sprite and takes no picture
 * itself.
 */
#include "ui/CaptureScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/host/Paths.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Texture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "ui/MessageController.h"

namespace {

// The part of `shot` (rows from the top) inside `rect` (pixels from the bottom left, truncated to whole pixels),
// opaque; what lies outside the picture stays black.
Image CutOut(const Image& shot, Rect rect) {
  // A negative size becomes 0 and gives an empty picture.
  const int w = std::max(0, static_cast<int>(rect.w)), h = std::max(0, static_cast<int>(rect.h));
  const int left = static_cast<int>(rect.x), bottom = static_cast<int>(rect.y);
  Image out(w, h, 0x000000ffu);
  for (int row = 0; row < h; ++row) {
    // Turns a row of the result into a row of the shot. With a shot 100 high, bottom 10 and h 20,
    // row 0 reads 99 - 29 = 70 and row 19 reads 99 - 10 = 89.
    const int fromTop = shot.height - 1 - (bottom + (h - 1 - row));
    for (int col = 0; col < w; ++col) {
      const int x = left + col;
      if (!shot.Contains(x, fromTop)) continue;
      uint8_t* to = out.At(col, row);
      const uint8_t* from = shot.At(x, fromTop);
      to[0] = from[0], to[1] = from[1], to[2] = from[2], to[3] = 255;
    }
  }
  return out;
}

}  // namespace

// Each attribute falls back to the present area, so a template may give only the position or only
// the size.
void CaptureScreen::ReadAttributes(const Attributes& a) {
  const Vec2 at = a.GetVec2("areaPosition", {captureArea.x, captureArea.y});
  const Vec2 size = a.GetVec2("areaSize", {captureArea.w, captureArea.h});
  captureArea = {at.x, at.y, size.x, size.y};
}

void CaptureScreen::Update() {
  UiRoot* root = UiRoot::Main();
  if (!root) return;
  const std::string& released = root->lastInput().lettersUp;
  for (char key : released) {
    // The capture goes through a routine because the frame is still being updated here.
    if (key == 'g') StartRoutine(CaptureScreenShootFull());
    if (key == 'h') MessageController::Get().Show(kMinorText);
  }
}

// Saves the whole window under one fixed name, so each call writes to the same file.
void CaptureScreen::CaptureScreenShoot() {
  UiRoot* root = UiRoot::Main();
  std::string error;
  const std::string path = Paths::Join(Paths::DataFolder(), kFullScreenFile);
  if (!root || !root->SaveScreenshot(path, &error)) EngineLog::Error("screenshot " + path + ": " + error);
  EngineLog::Debug("1");
}

std::string CaptureScreen::NumberedPath(int number) {
  return Paths::DataFolder() + "/../ScreenShot " + std::to_string(number) + ".png";
}

Ptr<Texture> CaptureScreen::CaptureScreenShoot(Rect rect) {
  UiRoot* root = UiRoot::Main();
  Image shot = root ? root->Screenshot() : Image();
  if (shot.Empty()) {
    EngineLog::Error("screenshot: there is no picture to read");
    return nullptr;
  }
  Image area = CutOut(shot, rect);
  const std::string path = NumberedPath(i);
  // Counted before the save, so a failed save uses up its number too; a shot that could not be
  // read does not.
  ++i;
  EngineLog::Debug(path);
  std::string error;
  if (!area.SavePng(path, &error)) {
    EngineLog::Error("screenshot " + path + ": " + error);
    return nullptr;
  }
  // The image is moved into the texture, so this has to come after the save.
  return MakePtr<Texture>(std::move(area), "ScreenShot");
}

// Draws the camera once into a target of its own, as large as `rect`, instead of reading the
// window.
Ptr<Texture> CaptureScreen::CaptureScreenShoot(Camera& camera, Rect rect) {
  const int w = std::max(0, static_cast<int>(rect.w)), h = std::max(0, static_cast<int>(rect.h));
  auto target = MakePtr<RenderTarget>();
  if (!GlContext::Current() || !target->Resize(w, h)) {
    EngineLog::Error("camera screenshot: no picture can be drawn");
    return nullptr;
  }
  UiRoot* root = UiRoot::Main();
  // The camera's own target is kept so that it can be put back after the one drawing; otherwise
  // the camera would go on rendering into the temporary one.
  const Ptr<RenderTarget> before = camera.target();
  camera.SetTarget(target);
  target->Bind();
  camera.RenderInto({0, 0, static_cast<float>(w), static_cast<float>(h)}, w, h);
  Image drawn = target->Read();
  camera.SetTarget(before);
  // Goes back to drawing to the window at the window's size; the capture's size stands in when
  // there is no root.
  RenderTarget::Unbind(root ? root->pixelWidth() : w, root ? root->pixelHeight() : h);
  Image area = CutOut(drawn, {rect.x, rect.y, static_cast<float>(w), static_cast<float>(h)});
  // One fixed name without a number, unlike the window captures by area.
  const std::string path = Paths::Join(Paths::DataFolder(), "ScreenShot.png");
  std::string error;
  if (!area.SavePng(path, &error)) {
    EngineLog::Error("camera screenshot " + path + ": " + error);
    return nullptr;
  }
  return MakePtr<Texture>(std::move(area), "ScreenShot");
}

Routine CaptureScreen::CaptureScreenShootFull() {
  co_await EndOfFrame();
  // Looked up after the wait, since the root may have changed or gone by then. The texture is
  // dropped; only the file remains.
  UiRoot* root = UiRoot::Main();
  if (!root) co_return;
  CaptureScreenShoot(Rect{0, 0, static_cast<float>(root->pixelWidth()), static_cast<float>(root->pixelHeight())});
}

Routine CaptureScreen::CaptureScreenShootX() {
  co_await EndOfFrame();
  // The area is read after the wait, so a change made during the frame still counts.
  CaptureScreenShoot(captureArea);
}

// Plays the frames forward, holds, then plays them backward. With three frames the order is 0, 1,
// 2, hold, 2, 1, 0.
Routine CaptureScreen::CaptureScreenShootZ(Ref<Sprite> img) {
  co_await Seconds(kShutterFrameSeconds);
  for (int n = 0; n < kShutterFrames; ++n) {
    // The sprite may be destroyed during any of the waits, so it is checked again before each use.
    if (!img) co_return;
    img->SetSprite(ShutterFrame(n));
    if (n + 1 < kShutterFrames) co_await Seconds(kShutterFrameSeconds);
  }
  co_await Seconds(kShutterHoldSeconds);
  co_await Seconds(kShutterFrameSeconds);
  // Starts by setting the last frame again, so with more than one frame that picture stays up for
  // the hold plus two frame times.
  for (int n = kShutterFrames - 1; n >= 0; --n) {
    if (!img) co_return;
    img->SetSprite(ShutterFrame(n));
    if (n > 0) co_await Seconds(kShutterFrameSeconds);
  }
}
