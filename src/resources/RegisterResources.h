// Plugs the resource layer into the start of the game: the asset system's start-up, the hot update behind the
// server list, the loading bar behind the landing steps, and the configuration archive behind the scene loader's
// lists. Call once at boot, after the UI frame (again after a restart of the client in the same process).
#pragma once

void RegisterResources();
