#include "battle/engine/ScenceInit.h"

void ScenceInit::SetSpeedLine(bool f) {
  if (speedLine) speedLine->SetActive(f);
}

void ScenceInit::ShowHpBarPanel(bool show) {
  if (hpBarPanel) hpBarPanel->SetActive(show);
}

void ScenceInit::OnDestroy() {
  if (instance == this) instance = nullptr;
}
