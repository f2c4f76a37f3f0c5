// The hall's slots and what it hears from the session: the new-pet red point, the day's share allowances, the reward
// pop-up of pushed awards, and the session's new pets forgotten when the screens are torn down.
#pragma once

void LinkHall();
