// The battle's slots: its clean-up and the star fight's helping pets, the end screens' links to the hall's level-up
// pop-up, the newbie guide, the reveal of a won hero or pet, the campaign's helping friend and a gate's stars, and
// the advert and share of the end screens.
#pragma once

void LinkBattle();
