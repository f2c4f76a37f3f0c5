// Registers the components of this layer that templates name (the settings panel, the sound holders, the
// surviving game object).
#pragma once

void RegisterCore();
