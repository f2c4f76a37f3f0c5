// Gestures: what fingers and the mouse do to a 3D view, beside the widgets' own pointer events. Two fingers pinch
// (the gap between them widens or narrows, in pixels) and twist (the line between them turns, in degrees); one
// finger or the mouse swipes (a quick stroke ended by its release). The mouse reaches the same gestures: each wheel
// step pinches by `kWheelPinchPixels` (up spreads), and a drag with the right or the middle button twists.
//
// The recognizer is fed by the UI root with every input frame and hands the gestures to every enabled
// GestureReceiver component. It also keeps the frame's pointer state for code that polls it (which buttons went
// down or up this frame, how many touches are down, whether the press landed on a widget).
#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/host/Input.h"
#include "engine/scene/Component.h"

struct PinchGesture {
  float gap = 0;    // pixels between the two fingers now (0 for the wheel)
  float delta = 0;  // change of the gap since the last pinch: above 0 the fingers spread
  bool fromWheel = false;
};

struct TwistGesture {
  float delta = 0;  // degrees turned since the last twist, anticlockwise positive
  float total = 0;  // degrees turned since the gesture began
  bool fromMouse = false;
};

struct SwipeGesture {
  Vec2 start, end;  // pixels, origin bottom-left
  float seconds = 0;
  Vec2 Delta() const { return end - start; }
};

// A component that hears the gestures while it is enabled and its node active.
class GestureReceiver : public Component {
 public:
  virtual void OnPinch(const PinchGesture&) {}
  virtual void OnTwist(const TwistGesture&) {}
  virtual void OnSwipe(const SwipeGesture&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// The frame's pointers as a polling view: the primary pointer is the mouse's left button or the first finger.
struct PointerPoll {
  bool primaryDown = false;  // went down this frame
  bool primaryUp = false;    // was released this frame
  bool primaryHeld = false;
  Vec2 primaryDownPos;  // where the last primary press landed
  Vec2 position;        // where the primary pointer is (the mouse when it hovers)
  int touchCount = 0;   // fingers down, and the mouse's left button as one
  bool secondaryHeld = false;
  float wheel = 0;               // steps this frame
  bool pressOverWidget = false;  // the last primary press landed on a widget that takes touches
};

class Gestures {
 public:
  static constexpr float kWheelPinchPixels = 40;   // one wheel step pinches as far as spreading fingers by 40 px
  static constexpr float kSwipeMinPixels = 60;     // a stroke shorter than this is no swipe
  static constexpr float kSwipeMaxSeconds = 0.5f;  // nor one slower than this

  static Gestures& Main();

  // One input frame; `overWidget` says whether a press at a pixel lands on a widget (the UI root's hit test).
  template <class HitTest>
  void Feed(const InputFrame& f, float now, HitTest overWidget) {
    Begin(f);
    for (const PointerEvent& e : f.pointers) {
      if (e.phase == PointerPhase::Down && IsPrimaryCandidate(e.id)) poll_.pressOverWidget = overWidget(e.pos);
      Pointer(e, now);
    }
    End(f);
  }
  const PointerPoll& poll() const { return poll_; }

  void Add(GestureReceiver* r);
  void Remove(GestureReceiver* r);
  // Forgets every finger (a new scene, a test).
  void Reset();

 private:
  struct Finger {
    int id;
    Vec2 pos;
    Vec2 start;
    float startTime;
  };
  void Begin(const InputFrame& f);
  void Pointer(const PointerEvent& e, float now);
  void End(const InputFrame& f);
  bool IsPrimaryCandidate(int id) const;
  Finger* FindFinger(int id);
  void TwoFingerStep();
  template <class G, class Fn>
  void Deliver(const G& g, Fn fn);

  std::vector<Finger> fingers_;
  std::vector<GestureReceiver*> receivers_;
  PointerPoll poll_;
  int primaryId_ = -1;
  bool pairActive_ = false;
  float lastGap_ = 0;
  Vec2 lastLine_;
  float twistTotal_ = 0, mouseTwistTotal_ = 0;
  bool secondaryWas_ = false;
  bool movedPair_ = false;
};
