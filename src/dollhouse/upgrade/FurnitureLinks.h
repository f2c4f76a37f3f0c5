// Plugs the home's further screens in: the furniture upgrade under the furniture key (with the controller a caller
// gives, one that names a piece, or a new one), the furniture info pop-up, the beauty screen, the house purchase,
// the help log and the rules,
// and the furniture icons for templates; and fills the slots through which the home, the editor and the handbook
// open them.
#pragma once

void RegisterFurnitureScreens();
