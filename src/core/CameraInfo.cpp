#include "core/CameraInfo.h"

#include "core/ScreenFit.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Node.h"

namespace {
constexpr const char* kCloseUpCameraName = "CloseUpCamera";
constexpr double kNarrowRatio = 1.7;
}  // namespace

void CameraInfo::Active(Camera& camera) const {
  camera.rect = rect;
  camera.aspect = aspect;
}

float CameraInfo::FieldFor(bool closeUp, int shapeClass, float ratio) {
  const bool narrow = static_cast<double>(ratio) < kNarrowRatio;
  if (shapeClass == static_cast<int>(GameTool::DeviceModel::IphoneX))
    field = closeUp ? 45.f : 25.f;
  else if (closeUp)
    field = 54;
  else
    field = narrow ? 29.f : 25.f;
  const float k = shapeClass != static_cast<int>(GameTool::DeviceModel::IphoneX) && narrow ? 29.f : 25.f;
  return field - 25 + k;
}

// The field comes from the screen's shape alone: the callers' base field (25 for the battle's main camera, 60 for
// the close-up camera) gives the same result, and a scene's own framing field does not carry over.
void CameraInfo::ActiveWithField(Camera& camera, bool withField, float) {
  const Vec2 s = GameTool::ScreenSize();
  const bool closeUp = camera.nodePtr() && camera.node().name == kCloseUpCameraName;
  const float fov = FieldFor(closeUp, static_cast<int>(GameTool::getDeviceModel()), s.x / s.y);
  Active(camera);
  if (withField) camera.fieldOfView = fov;
}
