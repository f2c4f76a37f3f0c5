// Input: one frame's player input in a form that does not depend on the device. Mouse and touch become one
// pointer model (the mouse is pointer 0, fingers 1 and up); the wheel scrolls and pinches; a drag with the right or
// the middle mouse button twists, and the right button's movement is kept for components that orbit a camera; Escape
// (or the phone's back key) is "back"; released letter keys are kept for desktop tools. The window fills it from SDL;
// tests and the scripted player push events into it directly.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  int id = 0;  // 0 the mouse, 1.. touches
  PointerPhase phase = PointerPhase::Down;
  Vec2 pos;  // window pixels, origin bottom-left, y up
};

enum class Key { None, Backspace, Delete, Enter, Left, Right, Home, End, Tab, Paste, Copy, SelectAll };

struct InputFrame {
  std::vector<PointerEvent> pointers;
  Vec2 hover;  // where the mouse is (pixels), for "is the pointer over a widget"
  bool hasHover = false;
  float wheel = 0;             // scroll steps, positive away from the player (up)
  float pinch = 1;             // scale change: > 1 spread, < 1 pinched
  float twist = 0;             // degrees, anticlockwise positive
  bool secondaryHeld = false;  // the right or the middle mouse button is down (kept from frame to frame)
  Vec2 secondaryMove;          // how far the mouse moved while that button was down (pixels, y up)
  bool rightHeld = false;      // the right mouse button alone: down (kept from frame to frame)
  Vec2 rightMove;              // how far the mouse moved while the right button was down (pixels, y up)
  bool back = false;
  std::string text;         // committed text input (UTF-8)
  std::string composition;  // the IME's text being composed, not yet committed
  int compositionCursor = 0;
  bool compositionChanged = false;
  std::vector<Key> keys;
  std::string lettersUp;  // letter keys released in the frame, lower case, in order ("gh")
  bool quit = false;
  bool resized = false;
  std::optional<bool> focus;  // the window gained (true) or lost (false) the keyboard focus
};

class Input {
 public:
  // What arrived since the last TakeFrame, then starts a new one.
  InputFrame TakeFrame();
  InputFrame& pending() { return frame_; }

  void Pointer(int id, PointerPhase phase, Vec2 pos) { frame_.pointers.push_back({id, phase, pos}); }
  void Wheel(float steps) { frame_.wheel += steps; }
  // A right- or middle-button drag: held while down, turning by `degrees` this frame.
  void Secondary(bool held) { frame_.secondaryHeld = held; }
  // A drag with the right button: held while down, the mouse moved by `move` pixels this frame.
  void RightButton(bool held, Vec2 move = {}) {
    frame_.secondaryHeld = frame_.rightHeld = held;
    frame_.secondaryMove += move;
    frame_.rightMove += move;
  }
  void Twist(float degrees) { frame_.twist += degrees; }
  void Text(const std::string& utf8) { frame_.text += utf8; }
  void Back() { frame_.back = true; }

 private:
  InputFrame frame_;
};
