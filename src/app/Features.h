// The one list of the game's features: each registers its screens, templates and seams here, after the base.
#pragma once

void RegisterFeatures();
