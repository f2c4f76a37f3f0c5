// CameraInfo: a stored viewport (a letterbox for the design aspect) and a field of view chosen by the screen's
// shape, applied to cameras so that 3D views fit screens of every shape.
#pragma once
#include "engine/base/Math.h"

class Camera;

class CameraInfo {
 public:
  CameraInfo() = default;
  CameraInfo(Rect rect_, float aspect_) : rect(rect_), aspect(aspect_) {}

  Rect rect{0, 0, 1, 1};
  float aspect = 0;
  float field = 0;

  void Active(Camera& camera) const;
  // The viewport, and with `withField` the field of view for the screen's shape (`baseField` does not enter it).
  void ActiveWithField(Camera& camera, bool withField, float baseField);
  // The field of view of a camera on a screen of this shape class and ratio; sets `field`.
  float FieldFor(bool closeUp, int shapeClass, float ratio);
};
