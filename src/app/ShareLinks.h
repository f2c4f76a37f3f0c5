// Where the share to the host platform meets the screens that reward it: the lottery, gold and energy, the radar,
// the battle's revive and victory, the activities' share claims and the invitation rows, and the hall, which
// fetches the day's share allowances.
#pragma once

void LinkShare();
