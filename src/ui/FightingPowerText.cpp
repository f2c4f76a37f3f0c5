/*
 * Plays a change of fighting power once and then removes its own node. Show builds the panel and
 * InitView stores the numbers; two routines then fade the labels in and count the total. With the
 * constants given, that is 1 s of delay, five ticks of 0.05 s, 1 s of hold and a 0.1 s fade, about
 * 2.35 s.
 */
#include "ui/FightingPowerText.h"

#include <cstdlib>

#include "engine/scene/Tween.h"
#include "engine/widgets/Widget.h"
#include "ui/UIManager.h"

// From 1000 with a change of -10 the step is -2, giving 998, 996, 994, 992 and 990. The last value
// is computed from the total itself, so a remainder in the step can't alter where the count ends.
std::vector<int32_t> FightingPowerTextView::Ticks(int32_t totalPower, int32_t addPower) {
  int32_t d = std::abs(addPower);
  int32_t step = (d / kTicks + d % kTicks) * (addPower < 0 ? -1 : 1);
  std::vector<int32_t> out;
  int32_t value = totalPower;
  for (int i = 1; i < kTicks; ++i) out.push_back(value += step);
  out.push_back(totalPower + addPower);
  return out;
}

void FightingPowerTextView::InitView(int32_t totalPower, int32_t addPower, Callback<> back) {
  if (addPower == 0) return;
  _totalPower = totalPower;
  _addPower = addPower;
  _back = std::move(back);
  _upOrDown = addPower > 0;
  ShowPanel();
}

void FightingPowerTextView::ShowPanel() {
  const Label& font = _upOrDown ? *greenFont : *redFont;
  lbAddPower->SetColor(font.color());
  lbAddPower->SetOutline(font.outlineWidth(), font.outlineColor());
  lbAddPower->SetAlpha(0);
  lbTotalPower->SetText(std::to_string(_totalPower));
  UpGameObject->SetActive(_upOrDown);
  DownGameObject->SetActive(!_upOrDown);
  effect->SetActive(_upOrDown);
  StartRoutine(PlayTweenAnima());
}

Routine FightingPowerTextView::PlayTweenAnima() {
  co_await Seconds(kShowDelay);
  lbAddPower->SetText(std::to_string(std::abs(_addPower)));
  // Counting starts alongside the fades, not after them.
  StartRoutine(TotalTextAnima());
  Tweens::Fade(*lbAddPower, 1, kFadeIn);
  lbTotalPower->SetAlpha(0);
  Tweens::Fade(*lbTotalPower, 1, kFadeIn);
}

Routine FightingPowerTextView::TotalTextAnima() {
  for (int32_t value : Ticks(_totalPower, _addPower)) {
    co_await Seconds(kTick);
    lbTotalPower->SetText(std::to_string(value));
  }
  co_await Seconds(kHold);
  HideAndDestroy();
}

void FightingPowerTextView::HideAndDestroy() {
  Tweens::Fade(node().GetOrAddComponent<Panel>(), 0, kFadeOut).OnComplete({this, &FightingPowerTextView::End});
}

void FightingPowerTextView::End() {
  // The callback runs first, while the node still exists; destruction is requested after it.
  if (_back) _back();
  StopAllRoutines();
  Destroy(GetNode());
}

namespace FightingPowerTextController {

void Show(int32_t totalPower, int32_t addPower, Callback<> back) {
  if (addPower == 0) return;
  Ref<Node> go = UIManager::ShowPanel(kTemplate);
  if (!go) return;
  auto* v = go->GetComponent<FightingPowerTextView>();
  // A panel without its view would have nothing to remove it.
  if (!v) {
    DestroyImmediate(go);
    return;
  }
  go->SetAsLastSibling();
  v->InitView(totalPower, addPower, std::move(back));
}

}  // namespace FightingPowerTextController
