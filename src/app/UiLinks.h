// The screen framework's slots: which views belong to the login road, the update prompt's text and download page,
// the interface sounds, the fighting power change text, and what the network dialogs ask of the feature screens.
#pragma once

void LinkUi();
