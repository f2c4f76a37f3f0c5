// The scripted player's ways straight into a battle, past the screens that lead to it: a campaign fight (the gate
// that the setting "drive_gate" names, or the first; or the first boss gate) and the two three-team series against
// one opponent, asked of the game server and started as every fight is.
#pragma once

void AddDriveBattleOpeners();
