#include "core/CameraInfo.h"

#include "core/ScreenFit.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Node.h"

namespace {
constexpr const char* kCloseUpCameraName = "CloseUpCamera";
constexpr double kNarrowRatio = 1.7;
// The fields of the cameras other than the close-up one are those of a camera framed with a field of 25 on a 16:9
// screen; a camera framed with another field keeps its framing in the same proportion.
constexpr float kTableBaseField = 25;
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

void CameraInfo::ActiveWithField(Camera& camera, bool withField, float baseField) {
  const Vec2 s = GameTool::ScreenSize();
  const bool closeUp = camera.nodePtr() && camera.node().name == kCloseUpCameraName;
  float fov = FieldFor(closeUp, static_cast<int>(GameTool::getDeviceModel()), s.x / s.y);
  if (!closeUp && baseField > 0) fov *= baseField / kTableBaseField;
  Active(camera);
  if (withField) camera.fieldOfView = fov;
}
