// Big step 28, compounding with a robbery for the missing fragment; 31, the team level-up and the pet line-up;
// 34, the team bonds; 35 and 36, rows that only show their text.
#include "battle/screens/BattleVictory.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "battle/screens/lineup/PreFight.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "hall/MainGame.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "items/compound/CompoundView.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "model/GuideRecords.h"
#include "pvp/rob/RobPlayer.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

// The settings flag that tells the victory screen the compound lesson's robbery was won.
constexpr const char* kCompoundFlag = "compound";

// Prefers the screen registered with the overlay and falls back to the static instance, so these
// rows still work when the slot is empty or there is no overlay. The result is null when neither
// exists.
CompoundView* Compound() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  auto* view = overlay ? dynamic_cast<CompoundView*>(overlay->screens.compound.get()) : nullptr;
  return view ? view : CompoundView::Instance.get();
}

void CompoundCategory() {
  if (CompoundView* view = Compound()) view->OnClickFaeryButton();
}

void CompoundEntry() {
  if (CompoundView* view = Compound()) view->GuiderOnclickOrvel();
}

void MissingFragment() {
  if (CompoundView* view = Compound()) view->GuiderClickDebirs();
}

// The item detail pop-up has no overlay slot in use here; it is reached through its controller's
// static instance.
void WhereToGetRob() {
  if (Ref<GoodsDetailsGotView> shown = GoodsDetailsGotController::Instance) shown->GuiderGoToRob();
}

// The robbery screen comes from its own static instance, so the overlay can close first. The
// flag's key is the player's id followed by "compound", for example "1001compound" for player
// 1001.
void RobFirstTarget() {
  NewbieSteps::Close();
  if (Ref<RobPlayerView> rob = RobPlayerView::Instance) rob->GuiderStartRob();
  if (auto user = UserInstance::UserData())
    Settings::SetString(std::to_string(user->playerId) + kCompoundFlag, kCompoundFlag);
}

// The compound screen is handed to UIManager before the scene change is asked for. If it cannot be
// created, the hall's scene is still loaded, just without that screen.
void BackToCompound() {
  NewbieSteps::Close();
  if (Ptr<BaseController> compound = Screens::Create("CompoundController")) UIManager::TurnNextMoudleLater(compound);
  UIManager::ReleaseBattleRes();
  UIManager::LoadLevel(UIManager::S_Main);
}

// Uses the static instance directly instead of Compound(), because the overlay that Compound()
// asks first has just closed.
void GuidedCompound() {
  NewbieSteps::Close();
  if (Ref<CompoundView> view = CompoundView::Instance) view->GuiderCompound();
}

// After the compounded reveal: the hall, whose guide hook then places the guide at the lesson's last row.
void CompoundToHall() {
  NewbieSteps::RevealBack();
  Ptr<BaseController> hall = Screens::Create(GotoHelper::kMainGameController);
  // The hook has to be attached before the hall is passed to UIManager. It captures nothing and
  // builds its own PlayerGuide when it runs, so it does not depend on this function still being
  // active.
  if (auto* c = dynamic_cast<MainGameController*>(hall.get()))
    c->action = [] {
      auto step = MakePtr<PlayerGuide>();
      step->bigStep = 28;
      step->smallStep = 12;
      PlayerGuiderInstance::Session().Init(step);
    };
  if (hall) UIManager::TurnNextMoudle(hall);
  UIManager::ReleaseBattleRes();
  UIManager::LoadLevel(UIManager::S_Main);
}

// The reveal goes back first, so that the team level-up is not shown beneath it.
void RevealThenLevelUp() {
  NewbieSteps::RevealBack();
  BattleVictoryView::ShowTeamLevel(nullptr);
}

PetPreFightView* GuidedPetLineUp() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  return overlay ? dynamic_cast<PetPreFightView*>(overlay->screens.petPreFight.get()) : nullptr;
}

void OpenPetLineUp() { UIManager::NextMoudle(MakePtr<PetPreFightController>()); }

// Does the same as step 20's bond button. That helper sits in another file's unnamed namespace and
// cannot be called from here, so a change to one needs the same change in the other.
void BondsOfLineUp() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  if (auto* lineUp = overlay ? dynamic_cast<PreFightView*>(overlay->screens.preFightView.get()) : nullptr)
    lineUp->OnClickLuckyButton();
}

}  // namespace

// Rows 1 to 5 go from the compound screen to the robbery, row 6 returns from it, and rows 10 and
// 11 finish the compounding. Small step 12, where CompoundToHall places the guide, has no script.
NewbieStep28::NewbieStep28() {
  AddScript("Step_28_1_0", CompoundCategory);
  AddScript("Step_28_2_0", CompoundEntry);
  AddScript("Step_28_3_0", MissingFragment);
  AddScript("Step_28_4_0", WhereToGetRob);
  AddScript("Step_28_5_0", RobFirstTarget);
  AddScript("Step_28_6_0", BackToCompound);
  AddScript("Step_28_10_0", GuidedCompound);
  AddScript("Step_28_11_0", CompoundToHall);
}

// Small step 0 clears the screens left by the battle from front to back: reveal, level-up,
// victory, then home to the hall. Small step 1 opens the pet line-up, turns on its guide collider
// and then saves, so row 1_0 must have registered that screen before the other two can act.
NewbieStep31::NewbieStep31() {
  AddScript("Step_31_0_0", RevealThenLevelUp);
  AddScript("Step_31_0_1", NewbieSteps::LevelUpClose);
  AddScript("Step_31_0_2", NewbieSteps::VictoryClose);
  AddScript("Step_31_0_3", NewbieSteps::BackHome);
  AddScript("Step_31_1_0", OpenPetLineUp);
  AddScript("Step_31_1_1", [] {
    if (PetPreFightView* lineUp = GuidedPetLineUp()) lineUp->SetGuiderBoxCollider(true);
  });
  AddScript("Step_31_1_2", [] {
    if (PetPreFightView* lineUp = GuidedPetLineUp()) lineUp->GuideOnClickSave();
  });
}

NewbieStep34::NewbieStep34() { AddScript("Step_34_1_0", BondsOfLineUp); }

// No scripts are added, so a tap on these rows has nothing of its own to run.
NewbieStep35::NewbieStep35() {}

NewbieStep36::NewbieStep36() {}
