// Plugs the doll house into the game: its screens, its scenes, the road into a house and the house's seams.
#pragma once

void RegisterDollHouse();
