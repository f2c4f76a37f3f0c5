// The fighting power change text: the old total, the size of the change with an up or down mark, then the total
// counting to its new value in five ticks before the text fades away. Each call makes its own text.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"

class FightingPowerTextView : public TemplateComponent {
 public:
  static constexpr int kTicks = 5;
  static constexpr float kShowDelay = 1, kTick = 0.05f, kFadeIn = 0.3f, kHold = 1, kFadeOut = 0.1f;

  void InitView(int32_t totalPower, int32_t addPower, Callback<> back);
  // The totals shown at each tick: the step takes the change's sign, and the last tick is the exact new total.
  static std::vector<int32_t> Ticks(int32_t totalPower, int32_t addPower);

 private:
  void ShowPanel();
  Routine PlayTweenAnima();
  Routine TotalTextAnima();
  void HideAndDestroy();
  void End();
  Outlet<Label> lbTotalPower{*this, "lbTotalPower"}, lbAddPower{*this, "lbAddPower"};
  // The looks of the change: hidden labels whose colour and outline the change takes.
  Outlet<Label> redFont{*this, "redFont"}, greenFont{*this, "greenFont"};
  Outlet<Node> UpGameObject{*this, "UpGameObject"}, DownGameObject{*this, "DownGameObject"}, effect{*this, "effect"};
  Callback<> _back;
  int32_t _totalPower = 0, _addPower = 0;
  bool _upOrDown = true;
};

namespace FightingPowerTextController {
inline constexpr const char* kTemplate = "Common/Prefab_FightingPowerText";
// Nothing for a change of 0 or without a UI manager.
void Show(int32_t totalPower, int32_t addPower, Callback<> back = {});
}  // namespace FightingPowerTextController
