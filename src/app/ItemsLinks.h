// The item screens' slots: the where-to-get pop-up over the hero detail and its roads to the side stages, the
// triggered offer that waits for the compounding screen, the pet radar's share and lesson, the compounding lesson,
// and the pet information's road back to the hall.
#pragma once

void LinkItems();
