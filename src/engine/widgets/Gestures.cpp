/*
 * Turns each frame's pointer events into swipes, pinches and twists, and keeps the polled pointer
 * state up to date. A frame runs Begin, then Pointer for each event, then End: Begin clears the
 * one-frame flags that Pointer sets, and End reads the final finger positions. Swipes go out as a
 * finger lifts, while pinches and twists wait for End, so several moves in a frame give one step.
 */
#include "engine/widgets/Gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

void GestureReceiver::OnEnable() { Gestures::Main().Add(this); }
void GestureReceiver::OnDisable() { Gestures::Main().Remove(this); }
void GestureReceiver::OnDestroy() { Gestures::Main().Remove(this); }

Gestures& Gestures::Main() {
  static Gestures g;
  return g;
}

void Gestures::Add(GestureReceiver* r) {
  if (std::find(receivers_.begin(), receivers_.end(), r) == receivers_.end()) receivers_.push_back(r);
}

// Erasing a receiver that is not listed does nothing, so disabling and then destroying one is
// fine.
void Gestures::Remove(GestureReceiver* r) { std::erase(receivers_, r); }

// Receivers stay registered; only finger, poll and twist state is dropped.
void Gestures::Reset() {
  fingers_.clear();
  poll_ = {};
  primaryId_ = -1;
  pairActive_ = false;
  twistTotal_ = mouseTwistTotal_ = 0;
  secondaryWas_ = false;
}

Gestures::Finger* Gestures::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

bool Gestures::IsPrimaryCandidate(int id) const { return primaryId_ < 0 || primaryId_ == id; }

void Gestures::Begin(const InputFrame& f) {
  poll_.primaryDown = poll_.primaryUp = false;
  poll_.wheel = f.wheel;
  poll_.secondaryHeld = f.secondaryHeld;
  // While pointer 0 is the held primary, its own events set the position and hover does not.
  if (f.hasHover && primaryId_ != 0) poll_.position = f.hover;
  movedPair_ = false;
}

void Gestures::Pointer(const PointerEvent& e, float now) {
  Finger* f = FindFinger(e.id);
  switch (e.phase) {
    case PointerPhase::Down:
      if (!f) fingers_.push_back({e.id, e.pos, e.pos, now});
      // When the primary lifts, a finger still down does not take its place; only a new press
      // does.
      if (primaryId_ < 0) {
        primaryId_ = e.id;
        poll_.primaryDown = poll_.primaryHeld = true;
        poll_.primaryDownPos = poll_.position = e.pos;
      }
      break;
    case PointerPhase::Move:
      if (!f) return;
      f->pos = e.pos;
      if (e.id == primaryId_) poll_.position = e.pos;
      movedPair_ = true;
      break;
    case PointerPhase::Up:
    case PointerPhase::Cancel: {
      if (!f) return;
      // Copied because the erase below invalidates f.
      const Finger ended = *f;
      std::erase_if(fingers_, [&](const Finger& g) { return g.id == e.id; });
      if (e.id == primaryId_) {
        primaryId_ = -1;
        poll_.primaryUp = true;
        poll_.primaryHeld = false;
        poll_.position = e.pos;
      }
      // A quick stroke of a lone pointer is a swipe.
      const SwipeGesture s{ended.start, e.pos, now - ended.startTime};
      // Both limits are inclusive: 80 pixels in 0.3 seconds is a swipe, 80 pixels in 0.6 is not.
      if (e.phase == PointerPhase::Up && fingers_.empty() && !pairActive_ && s.Delta().Length() >= kSwipeMinPixels &&
          s.seconds <= kSwipeMaxSeconds)
        Deliver(s, [](GestureReceiver& r, const SwipeGesture& g) { r.OnSwipe(g); });
      if (fingers_.size() < 2) pairActive_ = false;
      if (fingers_.empty()) twistTotal_ = 0;
      break;
    }
  }
  poll_.touchCount = static_cast<int>(fingers_.size());
}

// With two fingers down the first two make the pair; its first frame only measures, later ones pinch and twist.
void Gestures::TwoFingerStep() {
  if (fingers_.size() < 2) return;
  const Vec2 line = fingers_[1].pos - fingers_[0].pos;
  const float gap = line.Length();
  if (!pairActive_) {
    pairActive_ = true;
    lastGap_ = gap, lastLine_ = line, twistTotal_ = 0;
    return;
  }
  if (!movedPair_) return;
  if (const float d = gap - lastGap_; d != 0)
    Deliver(PinchGesture{gap, d, false}, [](GestureReceiver& r, const PinchGesture& g) { r.OnPinch(g); });
  if (line.Length() > 0 && lastLine_.Length() > 0) {
    // The cross and dot products give the signed angle from the old line to the new, with no jump
    // at half a turn: (100, 0) to (100, 100) gives atan2(10000, 10000), or 45 degrees.
    const float turn =
        std::atan2(lastLine_.x * line.y - lastLine_.y * line.x, lastLine_.x * line.x + lastLine_.y * line.y) *
        Mathf::kRad2Deg;
    if (turn != 0) {
      twistTotal_ += turn;
      Deliver(TwistGesture{turn, twistTotal_, false}, [](GestureReceiver& r, const TwistGesture& g) { r.OnTwist(g); });
    }
  }
  lastGap_ = gap, lastLine_ = line;
}

void Gestures::End(const InputFrame& f) {
  TwoFingerStep();
  if (f.wheel != 0)
    Deliver(PinchGesture{0, f.wheel * kWheelPinchPixels, true},
            [](GestureReceiver& r, const PinchGesture& g) { r.OnPinch(g); });
  // Waits for a second frame without the button, so a twist arriving with the release still adds
  // to the old total.
  if (!f.secondaryHeld && !secondaryWas_) mouseTwistTotal_ = 0;
  if (f.twist != 0) {
    mouseTwistTotal_ += f.twist;
    Deliver(TwistGesture{f.twist, mouseTwistTotal_, true},
            [](GestureReceiver& r, const TwistGesture& g) { r.OnTwist(g); });
  }
  secondaryWas_ = f.secondaryHeld;
}

template <class G, class Fn>
void Gestures::Deliver(const G& g, Fn fn) {
  // A receiver may switch itself or another off while it handles a gesture.
  std::vector<GestureReceiver*> now = receivers_;
  // Membership is checked before r is dereferenced, since a removed receiver may already be
  // destroyed.
  for (GestureReceiver* r : now)
    if (std::find(receivers_.begin(), receivers_.end(), r) != receivers_.end() && r->isActiveAndEnabled()) fn(*r, g);
}
