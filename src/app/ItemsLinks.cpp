#include "app/ItemsLinks.h"

#include <any>

#include "activities/rules/ActivityMgr.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "core/UserInstance.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/show/RoleShow.h"
#include "items/compound/CompoundView.h"
#include "items/pets/SinglePetInfo.h"
#include "items/radar/PetRadarView.h"
#include "items/rules/ItemLinks.h"
#include "social/share/WXShare.h"
#include "stages/challenge/Challenge.h"
#include "stages/starpve/Starpve.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"

namespace {

bool Playing() { return UserInstance::HasInstance(); }
// The radar's lesson moves the session's guide, which in the middle of the first phase is that phase's.
bool RadarLessonMayRun() { return Playing() && !PlayerGuiderInstance::Session().TeachingFirstPhase(); }

RoleShowController* CurrentHeroDetail() {
  return dynamic_cast<RoleShowController*>(UIManager::getCurrUIController().get());
}

}  // namespace

void LinkItems() {
  // The where-to-get pop-up over the hero detail screen: its top bar on closing, its activity row's way back.
  ItemLinks::heroShowcaseOpen = [] { return RoleShowView::Instance() != nullptr; };
  ItemLinks::heroDetailIsCurrent = [] { return CurrentHeroDetail() != nullptr; };
  ItemLinks::reopenHeroGradeTab = [] {
    if (RoleShowController* c = CurrentHeroDetail()) c->reClickRebirthToggle();
  };
  // The side stages that the where-to-get pop-up leads to: the experience battle on its challenge row, and the
  // constellation stage.
  Navigator::Register(ItemLinks::kExperienceBattle, {.make = [](const std::any& arg) {
                        const auto* row = std::any_cast<Ptr<ChallengeDefine>>(&arg);
                        if (!row || !*row) return Ptr<BaseController>();
                        auto c = MakePtr<GoldBattleController>();
                        c->challengeDefine = *row;
                        return Ptr<BaseController>(c);
                      }});
  Navigator::Register(ItemLinks::kStarPve,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<StarpveController>()); }});
  // A triggered offer waits for the compounding screen or the reveal to present it.
  ItemLinks::limitOfferWaiting = [] { return ActivityMgr::instance().isTriggeerLimit; };
  // The radar's share, which grants a search.
  PetRadarView::doShare = WXShare::DoShare;
  PetRadarView::shareSearchesLeft = [] { return WXShare::spiritPetShareCount; };
  PetRadarView::spendShareSearch = [] {
    if (WXShare::spiritPetShareCount > 0) --WXShare::spiritPetShareCount;
    WXShare::Finish();
  };
  // The radar and the compounding screen take the overlay of their feature lessons.
  PetRadarView::guideSmallStep = [] { return RadarLessonMayRun() ? PlayerGuiderInstance::Session().SmallStep() : -1; };
  PetRadarView::guideReset = [] {
    if (RadarLessonMayRun()) PlayerGuiderInstance::Session().Reset();
  };
  PetRadarView::guideResetSmallStep = [] {
    if (RadarLessonMayRun()) PlayerGuiderInstance::Session().ResetSmallStep();
  };
  PetRadarView::openGuide = [](PetRadarView& radar) {
    return Playing() && NewbieGuideView::OpenForFeatureOver(&GuideScreens::petRadar, radar);
  };
  CompoundView::openGuide = [](CompoundView& compound) {
    return Playing() && NewbieGuideView::OpenForFeatureOver(&GuideScreens::compound, compound);
  };
  CompoundView::isGuideStep = [](int32_t big, int32_t small) {
    return Playing() && PlayerGuiderInstance::Session().IsStep(big, small);
  };
  // The pet information leaves for the hall from over the pet editor: the editor's 3D stage goes first.
  SinglePetInfoView::releasePetLineUpStage = [] {
    if (PetPreFightView* v = PetPreFightView::Instance()) v->Clear3DScene();
  };
}
