/*
 * Opens an SDL window with an OpenGL ES 3 context, gathers its events into input and paces the
 * frames it shows. Open must succeed first, since the other methods use the window it creates.
 * Pump then drains SDL's queue through Handle, which passes mouse, finger and key-down events to
 * their own helpers; all of them add to the same pending InputFrame. Pointer positions come out in
 * drawable pixels with y up, from the sizes UpdateSize last stored. Present swaps the buffers and
 * sleeps until a deadline kept from one call to the next.
 */
#include "engine/host/Window.h"

#include <SDL2/SDL.h>

#include "engine/render/gl/GlContext.h"

namespace {
constexpr float kTwistDegreesPerPixel = 0.5f;  // right- or middle-button drag: half a degree per pixel sideways
constexpr float kPinchPerWheelStep = 1.1f;
}  // namespace

// A window gives back the video system it took when it opened (the system counts its takers): once the last window
// is gone its display connection closes, and a window opened later connects to the display of that time.
Window::~Window() {
  if (SDL_IsTextInputActive()) SDL_StopTextInput();
  // The context has to go before its window; left to the member's own destructor, it would outlive
  // SDL_DestroyWindow.
  gl_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string* error) {
  GlContext::ChooseRasteriserWorkers();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as fingers only, not twice
  // The reverse as well: otherwise a click could press both pointer 0 and a finger pointer.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  // SDL reads these attributes when it creates the window, so they have to be set before that
  // call.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // From here the object owns the subsystem reference: an early return destroys it, and its
  // destructor copes with a null window or context.
  std::unique_ptr<Window> w(new Window());
  w->window_ =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!w->window_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  w->gl_ = GlContext::ForWindow(w->window_, error);
  if (!w->gl_) return nullptr;
  SDL_GL_SetSwapInterval(0);  // pacing is ours, so a slow software rasteriser does not stall on vsync
  SDL_StopTextInput();        // SDL starts with text input on; only a focused input wants it
  w->frameRate_ = o.frameRate;
  w->UpdateSize();
  return w;
}

void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
  SDL_GetWindowSize(window_, &pointWidth_, &pointHeight_);
}

// Scales points to pixels and flips y. With 960x540 points on 1920x1080 pixels, (100, 50) becomes
// (200, 980). A size of zero gives a scale of 1 instead of a division by zero.
Vec2 Window::MousePixels(int x, int y) const {
  float sx = pointWidth_ ? float(pixelWidth_) / pointWidth_ : 1,
        sy = pointHeight_ ? float(pixelHeight_) / pointHeight_ : 1;
  return {x * sx, pixelHeight_ - y * sy};
}

void Window::Resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  UpdateSize();
}

bool Window::Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  // A quit does not cut the loop short: events queued behind it still reach the frame.
  return !input_.pending().quit;
}

void Window::Handle(const SDL_Event& e) {
  InputFrame& f = input_.pending();
  switch (e.type) {
    case SDL_QUIT:
      f.quit = true;
      break;
    case SDL_WINDOWEVENT:
      // The sizes are refreshed at once, so mouse events later in the same drain already use the
      // new scale.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize(), f.resized = true;
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) f.hasHover = false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) f.focus = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) f.focus = false;
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      HandleMouse(e);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_MULTIGESTURE:
      HandleTouch(e);
      break;
    case SDL_KEYDOWN:
      HandleKey(e);
      break;
    case SDL_KEYUP:
      // The letter keycodes are consecutive, so the offset from SDLK_a gives the lowercase letter
      // whatever the shift state.
      if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z)
        f.lettersUp += static_cast<char>('a' + (e.key.keysym.sym - SDLK_a));
      break;
    case SDL_TEXTINPUT:
      // Committed text is appended because several pieces can arrive in one frame; it also ends
      // the composition, which each editing event replaces whole.
      f.text += e.text.text;
      f.composition.clear(), f.compositionChanged = true;
      break;
    case SDL_TEXTEDITING:
      f.composition = e.edit.text, f.compositionCursor = e.edit.start, f.compositionChanged = true;
      break;
    default:
      break;
  }
}

// The mouse is pointer 0 with its left button; the right or the middle button twists and the wheel scrolls and
// pinches.
void Window::HandleMouse(const SDL_Event& e) {
  InputFrame& f = input_.pending();
  if (e.type == SDL_MOUSEMOTION) {
    f.hover = MousePixels(e.motion.x, e.motion.y), f.hasHover = true;
    if (mouseDown_) input_.Pointer(0, PointerPhase::Move, f.hover);
    if (rightDown_) {
      f.twist += (f.hover.x - rightLast_.x) * kTwistDegreesPerPixel;
      f.secondaryMove += f.hover - rightLast_;
      if (rightButton_) f.rightMove += f.hover - rightLast_;
      // Moving the reference point makes each motion add only its own distance: 40 pixels to the
      // right twist by 20 degrees, however many events they take.
      rightLast_ = f.hover;
    }
  } else if (e.type == SDL_MOUSEWHEEL) {
    // A flipped wheel reports opposite signs, so negating it gives the same direction on either
    // setting.
    float steps = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
    f.wheel += steps;
    // Steps multiply, so two up give 1.21 and two down bring it back to 1; fractional steps work
    // too.
    f.pinch *= std::pow(kPinchPerWheelStep, steps);
  } else {
    Vec2 p = MousePixels(e.button.x, e.button.y);
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (e.button.button == SDL_BUTTON_LEFT) {
      mouseDown_ = down;
      input_.Pointer(0, down ? PointerPhase::Down : PointerPhase::Up, p);
    } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
      (e.button.button == SDL_BUTTON_RIGHT ? rightButton_ : middleButton_) = down;
      // The drag lasts while either button is held, and each press or release restarts its
      // measuring point here.
      rightDown_ = rightButton_ || middleButton_, rightLast_ = p;
      f.secondaryHeld = rightDown_;
      f.rightHeld = rightButton_;
    }
  }
}

// Fingers are pointers 1 and up; the gesture recognizer of the widgets reads pinches and twists from them.
void Window::HandleTouch(const SDL_Event& e) {
  if (e.type == SDL_MULTIGESTURE) return;
  // SDL gives finger positions as fractions of the window with y down: (0.25, 0.25) on 1920x1080
  // becomes (480, 810).
  Vec2 p{e.tfinger.x * pixelWidth_, (1 - e.tfinger.y) * pixelHeight_};
  PointerPhase ph = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                    : e.type == SDL_FINGERUP ? PointerPhase::Up
                                             : PointerPhase::Move;
  // The mask keeps the id within an int, and adding 1 keeps it clear of the mouse's pointer 0.
  input_.Pointer(1 + static_cast<int>(e.tfinger.fingerId & 0x3FFFFFFF), ph, p);
}

// Key repeats are not filtered, so a held Backspace or arrow is pushed again each time. Letters
// count here only with Ctrl; typed ones arrive as text events.
void Window::HandleKey(const SDL_Event& e) {
  InputFrame& f = input_.pending();
  bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
  switch (e.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      f.back = true;
      break;
    case SDLK_BACKSPACE:
      f.keys.push_back(Key::Backspace);
      break;
    case SDLK_DELETE:
      f.keys.push_back(Key::Delete);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      f.keys.push_back(Key::Enter);
      break;
    case SDLK_LEFT:
      f.keys.push_back(Key::Left);
      break;
    case SDLK_RIGHT:
      f.keys.push_back(Key::Right);
      break;
    case SDLK_HOME:
      f.keys.push_back(Key::Home);
      break;
    case SDLK_END:
      f.keys.push_back(Key::End);
      break;
    case SDLK_TAB:
      f.keys.push_back(Key::Tab);
      break;
    case SDLK_v:
      if (ctrl) f.keys.push_back(Key::Paste);
      break;
    case SDLK_c:
      if (ctrl) f.keys.push_back(Key::Copy);
      break;
    case SDLK_a:
      if (ctrl) f.keys.push_back(Key::SelectAll);
      break;
    default:
      break;
  }
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
  if (frameRate_ <= 0) return;
  Uint64 freq = SDL_GetPerformanceFrequency(), now = SDL_GetPerformanceCounter();
  Uint64 period = freq / static_cast<Uint64>(frameRate_);
  if (nextFrame_ == 0 || now > nextFrame_ + period) nextFrame_ = now;  // late by a frame or more: start afresh
  // Counting from the old deadline, not from now, absorbs small delays. At 1,000,000 ticks a
  // second and 60 frames, the period is 16,666: a deadline of 100,000 reached at 105,000 moves to
  // 116,666, leaving 11 ms to sleep.
  nextFrame_ += period;
  // The values are unsigned, so without this test a deadline already past would wrap into a huge
  // delay.
  if (nextFrame_ > now) SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000 / freq));
}

void Window::StartTextInput(const Rect& area) {
  // SDL wants the top edge measured downwards: with 1080 pixels of height, an area at y 100 and 40
  // high starts at 940.
  SDL_Rect r{static_cast<int>(area.x), static_cast<int>(pixelHeight_ - area.y - area.h), static_cast<int>(area.w),
             static_cast<int>(area.h)};
  // Set even when text input is already active, so the IME follows a change of area.
  SDL_SetTextInputRect(&r);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::StopTextInput() {
  if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

namespace Clipboard {
std::string Get() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
  char* t = SDL_GetClipboardText();
  std::string out = t ? t : "";
  // SDL allocates the returned text, so it is copied first and then released with SDL's own free.
  SDL_free(t);
  return out;
}
void Set(const std::string& utf8) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(utf8.c_str());
}
}  // namespace Clipboard

namespace ScreenSleep {
void Never() {
  // Without video the request is dropped, not remembered for a later window.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}
}  // namespace ScreenSleep
