// What the screen framework asks of the features: which views belong to the login road, and the hall's flag for
// sliding its button bars in.
#pragma once

void LinkUi();
void LinkUiToHall();
