// The line-up editors' slots: their roads to the hall, the guide overlay, the hero and pet information, the bonds,
// the collection book and the profile's line-up beauty panel.
#pragma once

void LinkLineUp();
