// The hero screens' slots: the hall's 3D team and head frame after the roster, the reveal and the profile change
// them, the guide overlay over the roster, the reveal and the detail screen, the pet information from the book, the
// growth tabs' payment and guide, the offer after an upgrade's reveal, and the roads to and from the pet line-up.
#pragma once

void LinkHeroes();
