// The newbie guide's part of a role's state: where a new role starts, and how a saved step is filed.
#pragma once
#include <cstdint>

class PlayerExtra;

// A role made a moment ago: the guide at its very start and the first hero alone in the line-up.
void StartNewRoleGuide(PlayerExtra& extra);
// Files a saved step: a feature guide's big step in its own field, the main guide's otherwise; a finished guide
// (big step 40) is never lowered. Finishing brings the heroes of the guide's line-up that the player lacks.
void SaveGuideStep(PlayerExtra& extra, int32_t bigStep, int32_t smallStep);

// The hero that one of the guide's scripted helpers (the strangers offered at the guide's gates) brings to a
// fight: false for any other helper.
struct GuideHelperHero {
  int32_t roleId = 0, level = 0, rebirth = 0;
};
bool GuideHelper(int64_t helperId, GuideHelperHero& out);

// The guide's fashion lesson: while the saved guide stands in it, the garment that the lesson buys is its gift.
bool GuideGivesGarment(const PlayerExtra& extra);
