// The arena and player-against-player features: their screens, components and the keys that open them.
#pragma once

void RegisterPvp();
