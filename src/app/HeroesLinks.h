// The hero screens' slots: the hall's 3D team and head frame after the roster, the reveal and the profile change
// them, the guide overlay over the roster, the reveal and the detail screen, the pet information from the book, the
// growth tabs' payment and guide, and the line-up editors' road to the bonds pop-up.
#pragma once

void LinkHeroes();
