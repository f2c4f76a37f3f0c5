// Registers the components of this layer that templates name: the settings panel, the sound holders, the
// surviving game object, the camera manager, the graphics adapter and the small delay and scene behaviours.
#pragma once

void RegisterCore();
