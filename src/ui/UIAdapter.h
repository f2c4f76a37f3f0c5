// Fitting the UI to the screen: the design aspect, hiding border decorations on screens no wider than 16:9, and
// placing a tips pop-up next to the pressed widget so that it opens towards the middle of the screen.
#pragma once
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace UIAdapterUtil {
inline constexpr float kBaseRate = 16.f / 9.f;
inline float baseRate() { return kBaseRate; }
float DeviceRate();
// A screen wider than 16:9.
bool IsExceedBaseRate();
// The design height for a screen: more than 540 on one narrower than 16:9, so that the full width shows.
float DesignHeightFor(int pixelWidth, int pixelHeight);
// Puts `tips` beside `pressing` (30 across and 20 up or down towards the middle) and opens its "base" child
// away from the edge. Returns the position given, in the UI manager's space.
Vec3 ShowGeneralPopupTips(const Node& pressing, Node& tips);
}  // namespace UIAdapterUtil

// A border decoration that shows only on screens wider than 16:9.
class HideBorder : public TemplateComponent {
 protected:
  void Awake() override;
};

// Counts two updates and then removes itself; it has no other effect.
class CheckFrame : public TemplateComponent {
 public:
  int frameCnt = 0;

 protected:
  void Update() override;
};
