// The battle's slots: its clean-up and the star fight's helping pets, and the end screens' links to the hall's
// level-up pop-up, the newbie guide and the reveal of a won hero or pet.
#pragma once

void LinkBattle();
