// Small behaviours that templates, effects and scenes put on objects to animate or tidy them: turning, bobbing,
// swapping two objects after a delay, destroying a finished particle effect, keeping a layer, leaving the parent,
// and a camera orbiting a target on the mouse's right button and wheel. Times are game time and angles degrees.
#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

// Turns about its own axes by `speedX`, `speedY` and `speedZ` degrees per second.
class RotationController : public TemplateComponent {
 public:
  float speedX = 20, speedY = 40, speedZ = 80;
  void ReadAttributes(const Attributes& a) override;

 protected:
  void Update() override;
};

// Turns about its own up axis by `rotateSpeed` degrees every frame, whatever the frame's length.
class RotateSelf : public TemplateComponent {
 public:
  float rotateSpeed = 0;
  void ReadAttributes(const Attributes& a) override { rotateSpeed = a.Float("speed", rotateSpeed); }

 protected:
  void Update() override;
};

// Turns slowly about its z axis and, with `zoom`, breathes in scale.
class AutoDumpingRotate : public TemplateComponent {
 public:
  float dir = 1;
  bool zoom = false;
  Vec3 baseScale{1, 1, 1};
  void ReadAttributes(const Attributes& a) override;

 protected:
  void Start() override;
  void Update() override;
};

// Drifts around its place along each axis with its own amplitude and a random phase.
class RandomPosition : public TemplateComponent {
 public:
  float x = 0, y = 0, z = 0;
  float rangeX = 0, rangeY = 0, rangeZ = 0;
  void ReadAttributes(const Attributes& a) override;

 protected:
  void Start() override;
  void Update() override;
};

// Shows `go1` when enabled and swaps to `go2` after `time` seconds; each enabling starts over.
class ChangeGO : public TemplateComponent {
 public:
  float time = 0;
  Ref<Node> go1, go2;
  void ReadAttributes(const Attributes& a) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Routine Swap();
  std::string names_[2];
};

class ParticleSystem;

// Destroys its object once every particle system shown below it when it started has stopped or been hidden (at
// once when there is none).
class ParticleAutoDestruction : public TemplateComponent {
 public:
  std::vector<Ref<ParticleSystem>> particleSystems;

 protected:
  void Start() override;
  void Update() override;
};

// Puts its object and every descendant on `DEFAULT_LAYER` whenever its own layer differs.
class ResetLayersTools : public TemplateComponent {
 public:
  int DEFAULT_LAYER = 0;
  void ReadAttributes(const Attributes& a) override { DEFAULT_LAYER = a.Int("layer", DEFAULT_LAYER); }

 protected:
  void LateUpdate() override;
};

// Leaves its parent when it starts, keeping its place in the world.
class LeaveParent : public TemplateComponent {
 protected:
  void Start() override;
};

class MeshRenderer;
struct Material3D;

// Scrolls the texture of one material of the object's renderer with the game time since start-up.
class UVscroll : public TemplateComponent {
 public:
  int materialId = 0;
  float scrollSpeedX = 0.5f, scrollSpeedY = 0.5f;
  void ReadAttributes(const Attributes& a) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<MeshRenderer> rend_;
};

// Moves the texture of the object's renderer by `Direction` x `Speed` per second, or along `curveX` and `curveY`
// with `allowCurve`, and gives the material its old offset back when disabled or destroyed. A material without a
// texture is left as it is.
class UVAnimation : public TemplateComponent {
 public:
  bool allowCurve = false;
  KeyCurve curveX, curveY;
  Vec2 Direction{0, 0};
  float Speed = 0;
  Vec2 oldOffset{0, 0}, localOffset{0, 0};
  float mTime = 0;
  void ReadAttributes(const Attributes& a) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Material3D* Material();
  Ref<MeshRenderer> rend_;
};

// Orbits its object (a camera) round `target`: dragging with the right mouse button held turns it (`x` about the
// vertical, `y` the pitch within [yMinLimit, yMaxLimit]), the wheel brings it nearer or further within
// [minDistance, maxDistance]. With `needDamping` it glides towards where it should be at `damping` per second.
class MouseFollowRotation : public TemplateComponent {
 public:
  // The mouse's movement counts a tenth per pixel, a wheel step a tenth.
  static constexpr float kAxisPerPixel = 0.1f, kAxisPerWheelStep = 0.1f;

  Ref<Node> target;
  float xSpeed = 200, ySpeed = 200, mSpeed = 10;
  float yMinLimit = -50, yMaxLimit = 50;
  float distance = 2, minDistance = 2, maxDistance = 30;
  bool needDamping = true;
  float damping = 5;
  float x = 0, y = 0;

  // Wraps `angle` once into [-360, 360], then clamps it to [min, max].
  static float ClampAngle(float angle, float min, float max);
  void ReadAttributes(const Attributes& a) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  std::string targetName_;
};
