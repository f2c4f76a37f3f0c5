// Camera: a view of the 3D scene from its node. Several draw each frame in the order of their depth; a camera
// may draw to a viewport of the screen, into a render target, or inside a UI panel (through the panel's draw-list
// pass), so that a model can stand in a window. It converts between world, viewport, screen and UI points.
//
// Screen points are pixels of the camera's target with the origin at the bottom left and y up; viewport points
// are 0..1 across the camera's own viewport; z is the distance in front of the camera along its forward axis.
// UI points are the widget layer's design units, mapped to screen pixels by the UI's scale and offset.
#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/render/3d/Physics.h"
#include "engine/render/3d/RenderItem.h"
#include "engine/scene/Node.h"

class RenderTarget;
struct StillSceneCopy;
struct KeptView;

enum class ClearMode { Color, Depth, Nothing };

// How UI points map to screen pixels: screen = ui * scale + offset.
struct UiSpace {
  float scale = 1;
  Vec2 offset;
};

class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera& other) = default;

  // The size in pixels of the screen (the window's drawable), which cameras without a render target cover.
  static void SetScreenSize(int width, int height);
  static Vec2 ScreenSize();
  static void SetUiSpace(const UiSpace& space);
  // The enabled camera tagged "MainCamera" that was enabled first; null when none.
  static Camera* main();

  // Drawing order: lower depth draws first.
  float depth = 0;
  // Viewport on the target, fractions from the bottom left.
  Rect rect{0, 0, 1, 1};
  // The aspect forced on the projection; 0 follows the viewport's shape.
  float aspect = 0;
  float fieldOfView = 60;  // vertical, degrees
  // Above 0: on a viewport narrower than this aspect the view keeps the width that it has at this aspect, its
  // vertical field growing, so that a stage framed for a wide screen loses nothing at its sides.
  float keepWidthAspect = 0;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float nearClip = 0.3f, farClip = 1000;
  LayerMask cullingMask = kAllLayers;
  ClearMode clear = ClearMode::Color;
  Color background = Color::Rgb(0x2F2117);
  // Left and right swapped, as in a mirror.
  bool mirrored = false;
  // Drawn only where a UI panel's pass draws it, not on its own. Its conversions then use the panel's area as
  // it was last drawn.
  bool hostedInUi = false;
  // Draws the widget layer at its turn in the depth order, instead of 3D content.
  bool drawsUi = false;
  // Smoothing edges (Renderer3D::SetSmoothEdges) copies the view and passes over it again, which on a software
  // rasteriser costs as much as the scene. A view that the player turns by hand may leave its edges as they are
  // in the frames in which it moves; its first frame standing still is smoothed again, and so is all it keeps.
  bool roughWhileMoving = false;

  void SetTarget(Ptr<RenderTarget> target) { target_ = std::move(target); }
  const Ptr<RenderTarget>& target() const { return target_; }

  // The target's size in pixels, and the viewport on it.
  Vec2 TargetSize() const;
  Rect pixelRect() const;
  // The viewport's aspect, or the forced one.
  float EffectiveAspect() const;
  // The vertical field of view in degrees that the projection uses: `fieldOfView`, grown to keep the width.
  float EffectiveFieldOfView() const;

  Mat4 worldToCamera() const;
  Mat4 projection() const;
  CameraView View() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // A ray from the near plane through a screen point, into the scene.
  Ray ScreenPointToRay(Vec2 screen) const;
  // Casts that ray; for picking a model under the pointer.
  bool Pick(Vec2 screen, RaycastHit& hit, float maxDistance = 1e30f, LayerMask mask = kAllLayers,
            std::string_view tag = {}) const;

  static Vec2 ScreenToUiPoint(Vec2 screen);
  static Vec2 UiToScreenPoint(Vec2 ui);
  // Where a world point shows in UI points (z: its distance in front of this camera).
  Vec3 WorldToUiPoint(Vec3 world) const;
  // The world point under a UI point, `ui.z` in front of this camera (a model dragged under a finger).
  Vec3 UiToWorldPoint(Vec3 ui) const;

  // Draws this camera's view now into whatever frame buffer is bound, inside `viewport` pixels of a target
  // `targetWidth` x `targetHeight` (for UI-hosted cameras and render targets).
  void RenderInto(const Rect& viewportPixels, int targetWidth, int targetHeight);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // While a UI pass draws this camera, its viewport is the panel's area, not `rect`.
  friend class Renderer3D;
  Ptr<RenderTarget> target_;
  bool overridePixels_ = false;
  bool hostedSeen_ = false;  // a panel's pass drew it: overrideRect_ keeps that area
  Rect overrideRect_;
  Vec2 overrideTarget_;
  std::shared_ptr<StillSceneCopy> stillScene_;  // what it drew of the scene that stands still, while that holds
  std::shared_ptr<KeptView> keptView_;          // what it drew into a frame kept from one frame to the next
  Mat4 drawnView_;                              // the view and projection it was drawn with last
  int drawnFrame_ = 0;                          // and in which frame
  bool drawn_ = false;
  // The frames running, up to the last one counted, whose view differed from the frame before's.
  int framesMoving_ = 0, movesCounted_ = -1;
};
