// The doll house's cameras: each orbits a target point (the house centre) at a distance, with a pitch and a yaw
// that the screens, the pinch and the twist change and that the camera eases toward after every frame's updates.
// CameraTouchMove is the house camera the screens and the floor reach; RotateCramera a second orbiting camera that
// follows the same controls. FingerEvents turns the gestures (two fingers, the wheel, a right or middle drag) into
// distance and yaw. The camera also takes a host platform's raw touch events.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Gestures.h"

// The orbit shared by both cameras.
class HouseOrbit : public Component {
 public:
  HouseOrbit() = default;
  HouseOrbit(const HouseOrbit&) = default;

  Ref<Node> target;
  float xSpeed = 200, ySpeed = 200;
  float mSpeed = 10;
  float yMinLimit = -50, yMaxLimit = 50;
  float distance = 2;
  float minDistance = 2, maxDistance = 30;
  bool needDamping = true;
  float damping = 15;
  float x = 0, y = 0;
  float startX = 0, startY = 0;
  // Run once when the camera reaches its aim, then cleared.
  std::function<void()> adjustOver;
  bool isFirstStart = true;
  // The camera follows its aim only while true.
  bool canScroll = true;

  // The angle folded once into -360..360, then clamped.
  static float ClampAngle(float angle, float min, float max);
  // The current screen is the house's home screen, or the decorating editor.
  static bool GetCurViewIsDollHouseMain();
  static bool GetCurViewIsDollHouse();
  // Which house screen is current when the screen stack is not asked (tests): 0 none, 1 home, 2 editor.
  static inline std::function<int()> currentScreen;
  // Where the camera stands for an aim.
  Quat AimRotation() const { return Quat::Euler({y, x, 0}); }
  Vec3 AimPosition() const;
  // One orbit step of `dt` seconds (run after each frame's updates).
  void Orbit(float dt);

 protected:
  void LateUpdate() override;
  // Spherical (the house camera) or plain interpolation of the rotation.
  virtual bool SphericalTurn() const { return true; }
};

// One raw host touch, as the host platform reports it.
struct TouchData {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };
  int64_t fingerId = 0;
  Vec2 position, rawPosition, deltaPosition;
  float deltaTime = 0;
  int tapCount = 1;
  Phase phase = Phase::Began;
  float pressure = 1, maximumPossiblePressure = 1;
  float radius = 0, radiusVariance = 0, altitudeAngle = 0, azimuthAngle = 0;
  int64_t timeStamp = 0;
};

// The host platform's touch event: the touches that changed, with the event's time stamp.
struct HostTouchEvent {
  struct Changed {
    int64_t identifier = 0;
    float clientX = 0, clientY = 0;
  };
  std::vector<Changed> changedTouches;
  int64_t timeStamp = 0;
};

class CameraTouchMove : public HouseOrbit {
 public:
  CameraTouchMove() = default;
  CameraTouchMove(const CameraTouchMove&) = default;

  static CameraTouchMove* Instance();
  static constexpr float kResetDistance = 12;

  bool moveCarmera = false;
  // How much of a pan follows the view's own axes (the home screen's pan reads it).
  float factor = 0.01f;
  std::vector<TouchData> _touches;
  static inline float targetDistance = 0;
  static inline int FingerCount = 0;
  static inline bool IsTouch = false;
  static inline float startDistance = 12;
  static inline Vec2 startPos, currentPos;
  static inline Vec3 startEuler;

  // Back to the start angles at distance 12, standing there at once.
  void ReSet();

  // The host platform's touch path.
  void OnWxTouchStart(const HostTouchEvent& e);
  void OnWxTouchMove(const HostTouchEvent& e);
  void OnWxTouchEnd(const HostTouchEvent& e);
  void OnWxTouchCancel(const HostTouchEvent& e);
  // Subscribes or drops the four handlers on the host's touch source.
  static inline std::function<void(CameraTouchMove*)> hostTouchSubscribe, hostTouchUnsubscribe;
  void RegisterWechatTouchEvents();
  void UnregisterWechatTouchEvents();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  TouchData* FindTouch(int64_t id);
  void UpdateTouch(TouchData& t, TouchData::Phase phase, Vec2 pos, int64_t timeStamp);
  void EndTouches(const HostTouchEvent& e, TouchData::Phase phase);
  void Zoom(const HostTouchEvent& e);
};

class RotateCramera : public HouseOrbit {
 public:
  RotateCramera() = default;
  RotateCramera(const RotateCramera&) = default;
  static RotateCramera* ins();
  static constexpr float kResetDistance = 5;
  bool isScroll = false;
  void ReSet();

 protected:
  void Start() override;
  void OnDestroy() override;
  bool SphericalTurn() const override { return false; }
};

// Turns the gestures into the cameras' distance and yaw.
class FingerEvents : public GestureReceiver {
 public:
  FingerEvents() = default;
  FingerEvents(const FingerEvents&) = default;
  Ref<CameraTouchMove> ctm;
  Ref<RotateCramera> rc;
  float gap = 0, total = 0, rotDelta = 0, disDelta = 0;
  // Distance per pixel of pinch: spreading the fingers by 40 pixels brings the camera 1 closer.
  float factor = -0.025f;
  // Degrees of yaw per degree of twist.
  static constexpr float kTwistYaw = 2.4f;

  void OnPinch(const PinchGesture& g) override;
  void OnTwist(const TwistGesture& g) override;
  void OnSwipe(const SwipeGesture& g) override {}
};
