// Every way out of a battle: the screen to come back to in the hall's scene, and normal speed for the hall.
#pragma once
#include <optional>
#include <string>

namespace BattleLeave {

// Names the screen that the hall's scene shows after the load: `returnScreen` when the screen stack still holds
// it, else the main hall. The stack keeps the screens of the battle otherwise, and the hall would come up under a
// battle screen that has lost its view.
void TurnBack(const std::optional<std::string>& returnScreen);
// Whether TurnBack finds a screen to come back to: `returnScreen` or the main hall on the stack.
bool CanTurnBack(const std::optional<std::string>& returnScreen);
// The game clock and the sounds back at normal speed.
void NormalSpeed();
// Leaves the fight for the hall's scene as the end screens do: back to the screen that started it, or to the hall
// on the stack; a fight that began before the hall was ever open (the guide's first) gets a new hall behind a
// loading screen.
void ToHall();

}  // namespace BattleLeave
