// The slots of the base and the road into the game that built features fill: the interface sounds, the fighting
// power change text, the login red points (the invitation ones among them), the landing loading screen, the reward
// pop-up of pushed awards, the battle's clean-up, the star fight's helping pets and the new-pet red point.
#pragma once

void LinkBuiltFeatures();
