// The scripted player's ways into a battle while the screens that start fights are still to come: a campaign fight
// at the first gate and the two three-team series against one opponent, asked of the game server and started as
// every fight is.
#pragma once

void AddDriveBattleOpeners();
