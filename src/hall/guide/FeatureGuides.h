// The feature lessons: each starts once, the first time its feature is open and the player meets it with nothing
// else being taught, at the step its own field of the saved guide holds; a lesson saved as over never starts again.
// The hall starts those that begin in the hall, in the order of the open-level table; the others begin on their
// own screens.
#pragma once
#include <cstdint>

namespace FeatureGuides {

// The open-level table's key of a feature lesson's feature, or none for a big step that is no such lesson.
const char* FeatureKey(int32_t module);
// The feature's row of the open-level table is reached at the player's level (a feature without a row is open).
bool Opened(int32_t module);
// The main guide is saved as finished: the session's copy of the saved guide says so from now on, and the feature
// lessons may start.
void MainGuideSavedOver();
// The lesson of this big step is running, or starts now: nothing else is taught, its feature is open and its saved
// step is not over. A screen calls it before it opens the overlay; false leaves the guide as it was.
bool Begin(int32_t module);
// The hall, with nothing taught: the first lesson that begins in the hall and is due, by the open-level table's
// order, starts and its overlay opens; a main guide saved at its second visit to the arena shows its first row
// there. True when an overlay opened.
bool StartFromHall();

}  // namespace FeatureGuides
