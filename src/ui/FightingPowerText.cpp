#include "ui/FightingPowerText.h"

#include <cstdlib>

#include "engine/scene/Tween.h"
#include "engine/widgets/Widget.h"
#include "ui/UIManager.h"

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
  total_ = totalPower;
  add_ = addPower;
  back_ = std::move(back);
  ShowPanel();
}

void FightingPowerTextView::ShowPanel() {
  bool up = add_ > 0;
  lbTotalPower->SetText(std::to_string(total_));
  UpGameObject->SetActive(up);
  DownGameObject->SetActive(!up);
  effect->SetActive(up);
  lbAddUp->SetAlpha(0);
  lbAddDown->SetAlpha(0);
  StartRoutine(PlayTweenAnima());
}

Routine FightingPowerTextView::PlayTweenAnima() {
  co_await Seconds(kShowDelay);
  Label& change = add_ > 0 ? *lbAddUp : *lbAddDown;
  change.SetText(std::to_string(std::abs(add_)));
  StartRoutine(TotalTextAnima());
  Tweens::Fade(change, 1, kFadeIn);
  lbTotalPower->SetAlpha(0);
  Tweens::Fade(*lbTotalPower, 1, kFadeIn);
}

Routine FightingPowerTextView::TotalTextAnima() {
  for (int32_t value : Ticks(total_, add_)) {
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
  if (back_) back_();
  StopAllRoutines();
  Destroy(GetNode());
}

namespace FightingPowerTextController {

void Show(int32_t totalPower, int32_t addPower, Callback<> back) {
  if (addPower == 0) return;
  Ref<Node> go = UIManager::ShowPanel(kTemplate);
  if (!go) return;
  auto* v = go->GetComponent<FightingPowerTextView>();
  if (!v) {
    DestroyImmediate(go);
    return;
  }
  go->SetAsLastSibling();
  v->InitView(totalPower, addPower, std::move(back));
}

}  // namespace FightingPowerTextController
