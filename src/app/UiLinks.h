// The screen framework's slots: which views belong to the login road, the update prompt's text and download page,
// the interface sounds, the fighting power change text, what the network dialogs ask of the feature screens, the
// adverts, the battle's clean-up from the screen stack and the guided line-up that holds the player.
#pragma once

void LinkUi();
