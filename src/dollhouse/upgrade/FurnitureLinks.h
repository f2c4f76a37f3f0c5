// Plugs the furniture screens in: the upgrade screen under the furniture key, with the controller a caller gives
// (one that names a piece) or a new one, and the furniture icon for templates.
#pragma once

void RegisterFurnitureScreens();
