// Plugs the rank lists in: the screen and its rows, and the navigator's rank key (its argument the tab to open).
// Call once at start, after the UI frame.
#pragma once

void RegisterRank();
