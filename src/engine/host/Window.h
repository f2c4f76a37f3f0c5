// Window: the game's window on SDL2 with its OpenGL ES 3 context: resizable, drawn at the display's real pixel
// density, paced to a frame-rate target with sleeps between frames. It turns SDL events into Input, and owns the
// text-input (IME) state and the clipboard. Nothing else in the game sees SDL.
#pragma once
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/host/Input.h"

class GlContext;
struct SDL_Window;

struct WindowOptions {
  std::string title = "晨铃物语";
  int width = 960, height = 540;  // in screen points; high-density displays give more pixels
  bool resizable = true;
  bool hidden = false;
  bool fullscreen = false;  // the whole display, at its own resolution
  int frameRate = 60;       // 0: as fast as possible
};

class Window {
 public:
  ~Window();
  // Null with `error` when there is no display or no GL. Initialises SDL's video and events.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);

  // Reads every pending SDL event into input(); false once the player closed the window.
  bool Pump();
  // Shows the frame and sleeps until the next one is due.
  void Present();

  Input& input() { return input_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  void SetFrameRate(int fps) { frameRate_ = fps; }
  int frameRate() const { return frameRate_; }
  void Resize(int width, int height);

  // Text entry for the focused input: shows the IME near `area` (window pixels, y up) or hides it.
  void StartTextInput(const Rect& area);
  void StopTextInput();

 private:
  Window() = default;
  void UpdateSize();
  void Handle(const union SDL_Event& e);
  void HandleMouse(const union SDL_Event& e);
  void HandleTouch(const union SDL_Event& e);
  void HandleKey(const union SDL_Event& e);
  Vec2 MousePixels(int x, int y) const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<GlContext> gl_;
  Input input_;
  int pixelWidth_ = 0, pixelHeight_ = 0, pointWidth_ = 0, pointHeight_ = 0;
  int frameRate_ = 60;
  unsigned long long nextFrame_ = 0;
  bool mouseDown_ = false, rightDown_ = false;  // rightDown_: the right or the middle button
  bool rightButton_ = false, middleButton_ = false;
  Vec2 rightLast_;
};

// The system clipboard (through SDL; empty when there is no video).
namespace Clipboard {
std::string Get();
void Set(const std::string& utf8);
}  // namespace Clipboard

// The system's screen saver and display sleep: kept off while the game runs (through SDL; nothing without video,
// where SDL's own default, off, holds once a window opens).
namespace ScreenSleep {
void Never();
}  // namespace ScreenSleep
