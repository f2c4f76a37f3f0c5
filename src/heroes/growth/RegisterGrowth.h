// The growth tabs of the hero detail screen, registered under their tab positions.
#pragma once

void RegisterGrowth();
