// Where the guide's later lessons meet the feature screens that host them: the pet radar and the compound screen
// take the overlay of their feature guides, and the hero detail's upgrades ask nothing while the guide presses them.
#pragma once

void LinkGuide();
