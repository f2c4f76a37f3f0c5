// Plugs the battle into the game: the activation of battle scenes, the battle's view of the newbie guide, and the
// actors' view of the guide. Call once at boot.
#pragma once

void RegisterBattle();
