// Fills the battle end screens' links to the hall's level-up pop-up and newbie guide.
#pragma once

void AddBattleScreenLinks();
