/*
 * Builds the matrices a view is drawn with and converts points between world, viewport, screen and
 * UI space. A world point passes through worldToCamera and projection to the viewport, then
 * through pixelRect to the screen; the way back undoes these steps for a given distance z. The
 * viewport and aspect are worked out afresh at each call, so a new target, panel area or screen
 * size counts at once. The screen size and the UI mapping are shared by all cameras.
 */
#include "engine/render/3d/Camera.h"

#include <cmath>

#include "engine/render/3d/Scene3D.h"
#include "engine/render/gl/RenderTarget.h"

namespace {

Vec2 g_screen{960, 540};
UiSpace g_ui;

}  // namespace

void Camera::SetScreenSize(int width, int height) {
  // At least one pixel each way, so that a window of no size still gives a usable aspect.
  g_screen = {float(std::max(width, 1)), float(std::max(height, 1))};
}
Vec2 Camera::ScreenSize() { return g_screen; }
// ScreenToUiPoint divides by the scale, so a scale of zero or less is replaced by the identity
// mapping.
void Camera::SetUiSpace(const UiSpace& space) { g_ui = space.scale > 0 ? space : UiSpace{}; }

Camera* Camera::main() {
  for (Camera* c : Scene3D::Get().cameras)
    if (c->isActiveAndEnabled() && c->node().tag == "MainCamera") return c;
  return nullptr;
}

void Camera::OnEnable() { Scene3D::Add(Scene3D::Get().cameras, this); }
void Camera::OnDisable() {
  Scene3D::Remove(Scene3D::Get().cameras, this);
  stillScene_.reset();  // a camera put away gives its kept copy back
}
void Camera::OnDestroy() { Scene3D::Remove(Scene3D::Get().cameras, this); }

Vec2 Camera::TargetSize() const {
  // A UI panel's area comes before the render target, and that before the screen. A hosted camera
  // that no panel has drawn yet falls through to the other two.
  if (overridePixels_ || (hostedInUi && hostedSeen_)) return overrideTarget_;
  if (target_ && target_->width() > 0) return {float(target_->width()), float(target_->height())};
  return g_screen;
}

Rect Camera::pixelRect() const {
  if (overridePixels_ || (hostedInUi && hostedSeen_)) return overrideRect_;
  Vec2 t = TargetSize();
  // For example, a rect of {0.5, 0, 0.5, 1} on a 960 x 540 target gives {480, 0, 480, 540}.
  return {rect.x * t.x, rect.y * t.y, rect.w * t.x, rect.h * t.y};
}

float Camera::EffectiveAspect() const {
  if (aspect > 0) return aspect;
  Rect r = pixelRect();
  return r.h > 0 ? r.w / r.h : 1;
}

float Camera::EffectiveFieldOfView() const {
  const float fov = Mathf::Clamp(fieldOfView, 0.01f, 179.f);
  const float a = EffectiveAspect();
  if (orthographic || keepWidthAspect <= 0 || a <= 0 || a >= keepWidthAspect) return fov;
  // The view's width goes with tan(half field) * aspect, so the tangent, not the angle, grows by
  // keepWidthAspect / a. A field of 60 degrees framed for 16:9 becomes about 75.2 on a 4:3
  // viewport.
  const float half = std::atan(std::tan(fov * Mathf::kDeg2Rad / 2) * keepWidthAspect / a);
  return Mathf::Clamp(2 * half * Mathf::kRad2Deg, 0.01f, 179.f);
}

// The scale is left at one so that a scaled node or parent does not stretch the view.
Mat4 Camera::worldToCamera() const { return Mat4::TRS(node().position(), node().rotation(), Vec3::One()).Inverse(); }

Mat4 Camera::projection() const {
  Mat4 p;
  float a = EffectiveAspect();
  // The far plane stays beyond the near one, because both projections divide by f - n.
  float n = nearClip, f = std::max(farClip, nearClip + 1e-3f);
  if (orthographic) {
    float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
    p.m[0] = 1 / (size * a);
    p.m[5] = 1 / size;
    // Maps distance to depth linearly: with near 1 and far 3 these two entries are 1 and -2, so z
    // = 1 gives -1 and z = 3 gives 1.
    p.m[10] = 2 / (f - n);
    p.m[14] = -(f + n) / (f - n);
  } else {
    float t = 1 / std::tan(EffectiveFieldOfView() * Mathf::kDeg2Rad / 2);
    p.m[0] = t / a;
    p.m[5] = t;
    // Left-handed: the camera looks along +z, which becomes depth -1 at the near plane and 1 at the far one.
    p.m[10] = (f + n) / (f - n);
    // Clip w becomes the distance along the camera's forward axis, and the divide by it makes far
    // things smaller.
    p.m[11] = 1;
    p.m[14] = -2 * f * n / (f - n);
    p.m[15] = 0;
  }
  // The flip also reverses the winding of triangles on screen; ViewportToWorldPoint has to undo
  // it.
  if (mirrored) p.m[0] = -p.m[0];
  return p;
}

CameraView Camera::View() const {
  CameraView v;
  v.view = worldToCamera();
  v.projection = projection();
  v.viewProjection = v.projection * v.view;
  v.position = node().position();
  Quat r = node().rotation();
  v.forward = r * Vec3::Forward();
  v.right = r * Vec3::Right();
  v.up = r * Vec3::Up();
  v.cullingMask = cullingMask;
  v.mirrored = mirrored;
  v.orthographic = orthographic;
  v.pixelsHigh = pixelRect().h;
  return v;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 local = worldToCamera().MultiplyPoint(world);
  Vec4 clip = projection().Multiply({local.x, local.y, local.z, 1});
  // Keeps the divide finite for a point in the camera's own plane. Behind a perspective camera w
  // is negative and x and y come out flipped, so callers must look at the returned z, which is the
  // distance and not the depth.
  float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {(clip.x / w + 1) / 2, (clip.y / w + 1) / 2, local.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.w, r.y + v.y * r.h, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  Rect r = pixelRect();
  return {r.w > 0 ? (s.x - r.x) / r.w : 0, r.h > 0 ? (s.y - r.y) / r.h : 0, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  float ndcX = v.x * 2 - 1, ndcY = v.y * 2 - 1;
  float a = EffectiveAspect();
  // Half the view's height at distance v.z: at 10 units and 60 degrees it is about 5.77. An
  // orthographic view has the same height at every distance.
  float halfH = orthographic ? orthographicSize : v.z * std::tan(EffectiveFieldOfView() * Mathf::kDeg2Rad / 2);
  Vec3 local{ndcX * halfH * a, ndcY * halfH, v.z};
  if (mirrored) local.x = -local.x;
  return node().position() + node().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  Vec3 a = ScreenToWorldPoint({screen.x, screen.y, nearClip});
  // Two points one unit apart in depth give the direction for both projections: rays spread out in
  // perspective and run parallel in an orthographic view.
  Vec3 b = ScreenToWorldPoint({screen.x, screen.y, nearClip + 1});
  return {a, (b - a).Normalized()};
}

bool Camera::Pick(Vec2 screen, RaycastHit& hit, float maxDistance, LayerMask mask, std::string_view tag) const {
  return PhysicsWorld::Main().Raycast(ScreenPointToRay(screen), hit, maxDistance, mask, tag);
}

Vec2 Camera::ScreenToUiPoint(Vec2 s) { return (s - g_ui.offset) / g_ui.scale; }
Vec2 Camera::UiToScreenPoint(Vec2 ui) { return ui * g_ui.scale + g_ui.offset; }

Vec3 Camera::UiToWorldPoint(Vec3 ui) const { return ScreenToWorldPoint({UiToScreenPoint(ui.xy()), ui.z}); }

Vec3 Camera::WorldToUiPoint(Vec3 world) const {
  Vec3 s = WorldToScreenPoint(world);
  return {ScreenToUiPoint(s.xy()), s.z};
}
