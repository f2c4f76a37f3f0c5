// Plugs the battle screens into the game: the HUD opens for each battle scene through the battle's screen slot.
#pragma once

void RegisterBattleScreens();
