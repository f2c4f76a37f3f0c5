// Plugs the item features into the base: the award-picture rule of the core services and the item icon
// components that templates name. Call once at start, after the UI frame.
#pragma once

void RegisterItems();
