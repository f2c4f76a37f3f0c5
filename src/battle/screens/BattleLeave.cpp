/*
 * Chooses where the hall's scene lands after a fight by looking names up in the UI manager's
 * screen list, and resets clock and sound speed. TurnBack and CanTurnBack apply the same test, so
 * ToHall can tell in advance whether the closing routine will find a screen, and pushes a new hall
 * first if it will not.
 */
#include "battle/screens/BattleLeave.h"

#include <algorithm>

#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleVictory.h"
#include "battle/screens/EndScreenRules.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

bool OnStack(const std::string& name) {
  const auto& list = UIManager::UIList();
  return std::any_of(list.begin(), list.end(), [&](const Ptr<BaseController>& c) { return c && c->name == name; });
}

}  // namespace

void BattleLeave::TurnBack(const std::optional<std::string>& returnScreen) {
  if (returnScreen && OnStack(*returnScreen)) {
    UIManager::TurnBackScene(*returnScreen);
    return;
  }
  if (returnScreen) Log::i("battle: " + *returnScreen + " is not open; back to the main hall");
  if (OnStack(EndScreenRules::kMainHall)) UIManager::TurnBackScene(EndScreenRules::kMainHall);
}

bool BattleLeave::CanTurnBack(const std::optional<std::string>& returnScreen) {
  return (returnScreen && OnStack(*returnScreen)) || OnStack(EndScreenRules::kMainHall);
}

void BattleLeave::NormalSpeed() {
  Time::SetTimeScale(1);
  AudioPlay::GetInstance().ResetAudioSpeed();
}

void BattleLeave::ToHall() {
  // The return screen comes from the current fight's type, the same lookup ClickCloseLoad repeats
  // once its delay has run.
  if (!CanTurnBack(EndScreenRules::VictoryReturnScreen(BattleInstance::instance().TypeValue())))
    if (Ptr<BaseController> hall = Screens::Create(EndScreenRules::kMainHall))
      UIManager::TurnNextMoudleWithLoading(hall, {}, 0, 1, {});
  BattleVictoryView::ClickCloseLoad();
}
