/*
 * Moves two orbiting cameras around a target. Gestures and raw host touches change only the wanted
 * yaw, pitch and distance; HouseOrbit::Orbit then runs after each frame's updates, limits the
 * distance and brings the node toward the resulting aim. Each camera registers itself in Start and
 * withdraws in OnDestroy, so the static accessors give null outside that span. The guide flags of
 * MainDollHouseView decide which gestures count and are told when one was used.
 */
#include "dollhouse/camera/CameraTouchMove.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "dollhouse/home/HouseEditorSeams.h"
#include "dollhouse/home/MainDollHouse.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Clock.h"
#include "ui/UIManager.h"

namespace {

Ref<CameraTouchMove>& HouseCamera() {
  static Ref<CameraTouchMove> c;
  return c;
}

Ref<RotateCramera>& SecondCamera() {
  static Ref<RotateCramera> c;
  return c;
}

// Compared with the absolute dot product of two unit quaternions: 0.999999 stands for a turn of
// about 0.16 degrees.
constexpr float kSameRotation = 0.999999f;
constexpr float kSamePosition = 0.00001f;
constexpr float kHostZoomRate = 0.2f;
// Turns host time stamps into seconds: a difference of 250000 gives 0.25.
constexpr float kMicrosPerSecond = 1000000;

float QDot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Component-wise interpolation, the nearer way round, then normalised.
Quat QLerp(const Quat& a, Quat b, float t) {
  if (QDot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)}.Normalized();
}

// Degrees from one vector to the other, in -180..180, positive when turning from the x axis toward
// the y axis: (1,0) to (0,1) gives 90.
float SignedAngle(Vec2 from, Vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * Mathf::kRad2Deg;
}

}  // namespace

// One fold is enough only for angles within one extra turn: with limits -50..50, 400 becomes 40,
// while 800 becomes 440 and ends at 50.
float HouseOrbit::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

bool HouseOrbit::GetCurViewIsDollHouseMain() {
  // When set, the hook replaces the screen stack completely, so no UI needs to exist.
  if (currentScreen) return currentScreen() == 1;
  Ptr<BaseController> top = UIManager::getCurrUIController();
  return top && dynamic_cast<MainDollHouseView*>(top->GetView()) != nullptr;
}

bool HouseOrbit::GetCurViewIsDollHouse() {
  if (currentScreen) return currentScreen() == 2;
  Ptr<BaseController> top = UIManager::getCurrUIController();
  return top && top->GetView() && HouseEditorSeams::IsEditorView(top->GetView());
}

// Backs away from the target along the aim's own z axis: at yaw and pitch 0 and distance 12 the
// camera stands at the target plus (0, 0, -12). Without a target the origin is used.
Vec3 HouseOrbit::AimPosition() const {
  return (target ? target->position() : Vec3{}) + AimRotation() * Vec3{0, 0, -distance};
}

void HouseOrbit::LateUpdate() { Orbit(Time::deltaTime()); }

// Reads the pointer, limits the wanted values, then eases the node toward the aim or sets it there
// exactly. Nothing happens without a target.
void HouseOrbit::Orbit(float dt) {
  if (!target) return;
  const PointerPoll& poll = Gestures::Main().poll();
  if (poll.secondaryHeld && MainDollHouseView::GuiderRotate) {
    if (!GetCurViewIsDollHouseMain()) xSpeed = ySpeed = 0;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    MainDollHouseView::IsGuiderRotate = true;
    if (MainDollHouseView* home = MainDollHouseView::Instance()) home->SetGetstrueByType(2, false);
  }
  // Undoes the stop that a wheel turn sets below, so the camera follows again once the primary
  // button or finger is released.
  if (poll.primaryUp) canScroll = true;
  if (poll.wheel != 0) {
    // A wheel turn on any other screen ends the whole step, so the camera does not ease in that
    // frame either.
    if (!GetCurViewIsDollHouse() && !GetCurViewIsDollHouseMain()) return;
    if (MainDollHouseView::GuiderScale) {
      if (MainDollHouseView* home = MainDollHouseView::Instance()) home->SetGetstrueByType(1, false);
    } else {
      canScroll = false;
    }
  }
  if (!canScroll) return;
  // The pinch adds to distance without a limit; it is held in range here, before the aim is worked
  // out from it.
  distance = std::clamp(distance, minDistance, maxDistance);
  const Quat aimRot = AimRotation();
  const Vec3 aimPos = AimPosition();
  Node& n = node();
  // The absolute value is needed because a quaternion and its negative are the same rotation.
  const bool there =
      std::fabs(QDot(n.rotation(), aimRot)) > kSameRotation && (n.position() - aimPos).Length() < kSamePosition;
  if (needDamping && !there) {
    // The share of the remaining gap closed in this step. With damping 15 a frame of 1/60 s closes
    // a quarter of it; from 1/15 s on the share is 1 and the camera lands on the aim without
    // overshooting.
    const float k = std::min(1.f, std::max(0.f, dt * damping));
    n.SetRotation(SphericalTurn() ? Quat::Slerp(n.rotation(), aimRot, k) : QLerp(n.rotation(), aimRot, k));
    n.SetPosition(n.position() + (aimPos - n.position()) * k);
  } else {
    // At the aim the camera stands exactly still, so that the view of a still house is kept from frame to frame.
    n.SetRotation(aimRot);
    n.SetPosition(aimPos);
  }
  // Measured again after the move, since this very step may have brought the camera to its aim.
  if (adjustOver && std::fabs(QDot(n.rotation(), aimRot)) > kSameRotation &&
      (n.position() - aimPos).Length() < kSamePosition) {
    // The callback is taken out and cleared before it runs, so it can set a new adjustOver without
    // losing it afterwards.
    auto done = std::move(adjustOver);
    adjustOver = nullptr;
    done();
  }
}

// --- the house camera --------------------------------------------------------------------------------------------

CameraTouchMove* CameraTouchMove::Instance() { return HouseCamera().get(); }

void CameraTouchMove::Start() {
  HouseCamera() = Ref<CameraTouchMove>(this);
  // The house turns under the finger: its edges are smoothed again as soon as it stands still.
  if (Camera* c = node().GetComponent<Camera>()) c->roughWhileMoving = true;
  ReSet();
}

void CameraTouchMove::OnDestroy() {
  // Clears the entry only if it is still this camera, so a newer one that has registered meanwhile
  // stays reachable.
  if (HouseCamera().get() == this) HouseCamera() = {};
}

void CameraTouchMove::ReSet() {
  // Distance and angles must be set before the position, because AimPosition is computed from
  // them.
  distance = kResetDistance;
  startDistance = kResetDistance;
  x = startX;
  y = startY;
  node().SetPosition(AimPosition());
}

void CameraTouchMove::RegisterWechatTouchEvents() {
  if (hostTouchSubscribe) hostTouchSubscribe(this);
}

void CameraTouchMove::UnregisterWechatTouchEvents() {
  if (hostTouchUnsubscribe) hostTouchUnsubscribe(this);
}

// The pointer leads into _touches and is good only until that vector grows.
TouchData* CameraTouchMove::FindTouch(int64_t id) {
  for (TouchData& t : _touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

void CameraTouchMove::UpdateTouch(TouchData& t, TouchData::Phase phase, Vec2 pos, int64_t timeStamp) {
  t.phase = phase;
  // The step must be taken from the old position before that is overwritten.
  t.deltaPosition = pos - t.position;
  t.position = pos;
  t.deltaTime = static_cast<float>(timeStamp - t.timeStamp) / kMicrosPerSecond;
}

void CameraTouchMove::OnWxTouchStart(const HostTouchEvent& e) {
  for (const auto& c : e.changedTouches) {
    TouchData* t = FindTouch(c.identifier);
    // An ended finger keeps its entry, so an identifier that comes back starts that entry over
    // instead of adding a second one.
    if (!t) {
      TouchData fresh;
      fresh.fingerId = c.identifier;
      _touches.push_back(fresh);
      // The address is taken after the push, which may have moved the whole vector.
      t = &_touches.back();
    }
    t->phase = TouchData::Phase::Began;
    t->position = t->rawPosition = {c.clientX, c.clientY};
    t->timeStamp = e.timeStamp;
  }
}

void CameraTouchMove::OnWxTouchMove(const HostTouchEvent& e) {
  FingerCount = static_cast<int>(e.changedTouches.size());
  for (const auto& c : e.changedTouches) {
    if (TouchData* t = FindTouch(c.identifier))
      UpdateTouch(*t, TouchData::Phase::Moved, {c.clientX, c.clientY}, e.timeStamp);
    Zoom(e);
  }
}

void CameraTouchMove::EndTouches(const HostTouchEvent& e, TouchData::Phase phase) {
  for (const auto& c : e.changedTouches) {
    TouchData* t = FindTouch(c.identifier);
    if (!t) {
      Log::e("house camera: no touch " + std::to_string(c.identifier));
      return;
    }
    // A repeated end is only logged; the entry still takes the new phase and position.
    if (t->phase == TouchData::Phase::Ended || t->phase == TouchData::Phase::Canceled)
      Log::w("house camera: touch " + std::to_string(c.identifier) + " already " +
             (t->phase == TouchData::Phase::Ended ? "ended" : "cancelled"));
    UpdateTouch(*t, phase, {c.clientX, c.clientY}, e.timeStamp);
  }
  IsTouch = false;
}

void CameraTouchMove::OnWxTouchEnd(const HostTouchEvent& e) { EndTouches(e, TouchData::Phase::Ended); }
void CameraTouchMove::OnWxTouchCancel(const HostTouchEvent& e) { EndTouches(e, TouchData::Phase::Canceled); }

// Compares the line between the first two changed touches with the line at the start of the
// gesture. Results are taken from that start, not from the previous event, so they do not drift
// over many events.
void CameraTouchMove::Zoom(const HostTouchEvent& e) {
  if (FingerCount <= 1 || e.changedTouches.size() < 2) {
    // A zero startPos means that no gesture is running; the next event with two touches then
    // records a new start.
    startPos = currentPos = {};
    return;
  }
  IsTouch = true;
  const Vec2 line{e.changedTouches[1].clientX - e.changedTouches[0].clientX,
                  e.changedTouches[1].clientY - e.changedTouches[0].clientY};
  if (startPos.x == 0 && startPos.y == 0) {
    startEuler = node().eulerAngles();
    startDistance = distance;
    startPos = line;
  }
  currentPos = line;
  const float m1 = startPos.Length(), m2 = currentPos.Length();
  if (m1 == m2) return;
  if (m1 < m2) MainDollHouseView::IsGuiderScale = true;
  // A longer line means closer: starting at distance 12, fingers going from 100 to 120 apart give
  // (100 - 120) * 0.2 + 12 = 8.
  targetDistance = (m1 - m2) * kHostZoomRate + startDistance;
  // The names cross over: y is the pitch, a turn about the x axis, and x is the yaw, a turn about
  // the y axis. The pitch stays as it was at the start; the yaw gains the angle the line has
  // turned.
  y = startEuler.x;
  x = startEuler.y + SignedAngle(startPos, currentPos);
}

// --- the second camera -------------------------------------------------------------------------------------------

RotateCramera* RotateCramera::ins() { return SecondCamera().get(); }

void RotateCramera::Start() {
  SecondCamera() = Ref<RotateCramera>(this);
  ReSet();
}

void RotateCramera::OnDestroy() {
  if (SecondCamera().get() == this) SecondCamera() = {};
}

// Unlike the house camera's reset, this leaves the node where it stands; Orbit brings it to the
// new aim.
void RotateCramera::ReSet() {
  distance = kResetDistance;
  x = startX;
  y = startY;
}

// --- gestures ----------------------------------------------------------------------------------------------------

void FingerEvents::OnPinch(const PinchGesture& g) {
  // Counts only on the home screen or in the editor, and only while GuiderScale allows it.
  const bool editor = HouseOrbit::GetCurViewIsDollHouse();
  if (!editor && !HouseOrbit::GetCurViewIsDollHouseMain()) return;
  if (!MainDollHouseView::GuiderScale) return;
  if (CameraTouchMove* c = CameraTouchMove::Instance()) c->moveCarmera = false;
  gap = g.gap;
  disDelta = g.delta;
  if (ctm) {
    MainDollHouseView::IsGuiderScale = true;
    // The factor is negative, so spreading the fingers shortens the distance. The limits are
    // applied in the next Orbit.
    ctm->distance += g.delta * factor;
    if (editor && HouseEditorSeams::updateScaleButton) HouseEditorSeams::updateScaleButton();
  }
  if (HouseEditorSeams::updateControlPostionWithScaleHouse) HouseEditorSeams::updateControlPostionWithScaleHouse();
}

void FingerEvents::OnTwist(const TwistGesture& g) {
  const bool home = HouseOrbit::GetCurViewIsDollHouseMain();
  // The guide flag blocks twists on the home screen only. Other screens still get total and
  // rotDelta recorded, but their cameras do not turn.
  if (home && !MainDollHouseView::GuiderRotate) return;
  total = g.total;
  rotDelta = g.delta;
  if (!ctm || !home) return;
  const float d = g.delta * kTwistYaw;
  ctm->x += d;
  // Both cameras get the same yaw change, for instance 24 degrees for a twist of 10.
  if (rc) rc->x += d;
  MainDollHouseView::IsGuiderRotate = true;
}
