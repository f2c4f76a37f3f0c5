/*
 * Connects the pet radar and the compound screen to the session's guide and its overlay. Each slot
 * checks for a user first and answers with a neutral value when there is none, so the screens can
 * ask at any time.
 */
#include "app/GuideLinks.h"

#include "core/UserInstance.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/growth/PlayerProperty.h"
#include "items/compound/CompoundView.h"
#include "items/radar/PetRadarView.h"

namespace {

bool Playing() { return UserInstance::HasInstance(); }
// The radar's lesson moves the session's guide, which in the middle of the first phase is that phase's.
bool RadarLessonMayRun() { return Playing() && !PlayerGuiderInstance::Session().TeachingFirstPhase(); }

}  // namespace

void LinkGuide() {
  // The hero detail's upgrades ask nothing while the guide presses them.
  GrowthSeams::inGuide = [] { return Playing() && !PlayerGuiderInstance::Session().IsNotInGuide(); };
  // While the first phase is being taught, the radar sees -1 instead of that phase's small step,
  // and the two resets below do nothing, so the radar can't move the guide's progress.
  PetRadarView::guideSmallStep = [] { return RadarLessonMayRun() ? PlayerGuiderInstance::Session().SmallStep() : -1; };
  PetRadarView::guideReset = [] {
    if (RadarLessonMayRun()) PlayerGuiderInstance::Session().Reset();
  };
  PetRadarView::guideResetSmallStep = [] {
    if (RadarLessonMayRun()) PlayerGuiderInstance::Session().ResetSmallStep();
  };
  PetRadarView::openGuide = [](PetRadarView& radar) {
    // The user check comes first, so no overlay is opened without a session; false tells the radar
    // that no guide took it.
    if (!Playing() || !NewbieGuideView::OpenForFeature()) return false;
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->screens.petRadar = Ref<Component>(&radar);
    return true;
  };
  CompoundView::openGuide = [](CompoundView& compound) {
    if (!Playing() || !NewbieGuideView::OpenForFeature()) return false;
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->screens.compound = Ref<Component>(&compound);
    return true;
  };
  CompoundView::isGuideStep = [](int32_t big, int32_t small) {
    return Playing() && PlayerGuiderInstance::Session().IsStep(big, small);
  };
}
