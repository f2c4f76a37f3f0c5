// Desktop tools that a scene can carry. CaptureScreen saves screenshots as PNG files when the G key is released
// ("ScreenShot 0.png", "ScreenShot 1.png", ... one folder above the data folder), and shows the minors' play-time
// dialog when the H key is released. BlitHelper sits on a camera whose picture goes out unchanged.
#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

class Camera;
class Sprite;
class Texture;

class CaptureScreen : public TemplateComponent {
 public:
  static constexpr const char* kFullScreenFile = "截取全屏.png";
  static constexpr const char* kMinorText = "由于您是未成年用户，当前时段可玩游戏时间已经结束，点击确定退出游戏";

  // The area that the area capture saves, in screen pixels from the bottom left.
  Rect captureArea;
  // The number of the next numbered screenshot file.
  int i = 0;

  void ReadAttributes(const Attributes& a) override;
  // The whole screen at its own size as "截取全屏.png" in the data folder.
  void CaptureScreenShoot();
  // The screen's pixels inside `rect` (pixels from the bottom left) as an opaque picture, saved as the next
  // numbered screenshot; null when there is nothing to read or the file cannot be written.
  Ptr<Texture> CaptureScreenShoot(Rect rect);
  // What `camera` shows, drawn once at `rect`'s size, saved as "ScreenShot.png" in the data folder.
  Ptr<Texture> CaptureScreenShoot(Camera& camera, Rect rect);

  // The shutter's flash on a picture: its frames forwards, a pause on the last, and back to the first. Nothing in
  // the game starts it.
  static constexpr int kShutterFrames = 14;
  static constexpr float kShutterFrameSeconds = 0.03f, kShutterHoldSeconds = 0.2f;
  static std::string ShutterFrame(int n) { return "Texture/Card/ScreenShot " + std::to_string(n); }
  Routine CaptureScreenShootZ(Ref<Sprite> img);

 protected:
  void Update() override;

 private:
  Routine CaptureScreenShootFull();
  Routine CaptureScreenShootX();
  // Where the numbered screenshots go: one folder above the data folder.
  static std::string NumberedPath(int number);
};

// The camera's picture, passed on as it is.
class BlitHelper : public TemplateComponent {};
