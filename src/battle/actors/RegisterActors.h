// Plugs the battle actors into the game: the choreographers then attach the real actor states.
#pragma once

void RegisterBattleActors();
