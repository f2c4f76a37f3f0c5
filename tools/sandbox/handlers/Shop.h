// What a role's state holds of the shop from its start: the gold and energy offers among its mall entries.
#pragma once

class PlayerExtra;

// Puts the day's gold offers (ids 101 on) and energy offers (ids 201 on) among the mall entries when they lack them.
void FillShopWorld(PlayerExtra& extra);
