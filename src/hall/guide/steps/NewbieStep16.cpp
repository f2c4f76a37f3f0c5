// Big steps 16 to 19: the pet radar with the first pet battle, the pet line-up and the first summon; the first
// fights at gates 4 and 10, which wait for the guide's tap to begin; the chapter's star box.
#include "battle/screens/BattleView.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "items/radar/PetRadarView.h"
#include "stages/gates/GateSelect.h"
#include "ui/MessageItem.h"

namespace {

constexpr int32_t kTenthGate = 10;

PetRadarView* Radar() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  return overlay ? dynamic_cast<PetRadarView*>(overlay->screens.petRadar.get()) : nullptr;
}

PetPreFightView* PetLineUp() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  return overlay ? dynamic_cast<PetPreFightView*>(overlay->screens.petPreFight.get()) : nullptr;
}

void RadarSearch() {
  if (PetRadarView* radar = Radar()) radar->OnClickSearch();
}

void RadarFoundPet() {
  if (PetRadarView* radar = Radar()) radar->OnClickPetItem();
}

void GatePetHead() {
  if (GateSlectView* gate = NewbieSteps::Gate()) gate->OnClickPetItemHead();
}

void FirstPetBattle() {
  Ref<GateSlectView> gate(NewbieSteps::Gate());
  NewbieSteps::Close();
  if (gate) gate->FristPetBattle();
}

// Blocks the pet line-up's other controls while the finger shows the drag; this also closes the overlay.
void PetLineUpBlocker() {
  if (PetPreFightView* lineUp = PetLineUp()) lineUp->SetGuiderBoxCollider(true);
}

void PetLineUpSave() {
  Ref<PetPreFightView> lineUp(PetLineUp());
  NewbieSteps::Close();
  if (lineUp) lineUp->GuideOnClickSave();
}

// The battle's summon: the first pet is chosen for the player.
void FirstSummon() {
  if (Ref<BattleView> battle = BattleView::ins) battle->OutTime();
}

void ChapterBox() {
  NewbieSteps::RegisterGate();
  if (GateSlectView* gate = NewbieSteps::Gate()) gate->OnClickChapterBox();
}

void RewardOk() {
  if (MessageItemView* shown = MessageItemController::Get().view()) shown->GuiderCallBack();
}

}  // namespace

NewbieStep16::NewbieStep16() {
  AddScript("Step_16_1_0", RadarSearch);
  AddScript("Step_16_2_0", RadarFoundPet);
  AddScript("Step_16_3_0", GatePetHead);
  AddScript("Step_16_4_0", FirstPetBattle);
  AddScript("Step_16_5_0", NewbieSteps::CloseAndBattle);
  AddScript("Step_16_11_0", PetLineUpBlocker);
  AddScript("Step_16_13_0", PetLineUpSave);
  AddScript("Step_16_21_0", [] {
    FirstSummon();
    NewbieSteps::Close();
    PlayerGuiderInstance::Session().AfterNext = nullptr;
  });
}

NewbieStep17::NewbieStep17() {
  AddScript("Step_17_1_0", NewbieSteps::CloseAndBattle);
  AddScript("Step_17_2_0", NewbieSteps::VictoryContinue);
  AddScript("Step_17_2_2", [] {
    FirstSummon();
    NewbieSteps::Close();
  });
}

NewbieStep18::NewbieStep18() {
  AddScript("Step_18_0_0", NewbieSteps::CloseAndBattle);
  AddScript("Step_18_1_0", NewbieSteps::Campaign);
  AddScript("Step_18_2_0", ChapterBox);
}

NewbieStep19::NewbieStep19() {
  AddScript("Step_19_0_0", NewbieSteps::CloseAndBattle);
  AddScript("Step_19_0_1", RewardOk);
  AddScript("Step_19_1_0", NewbieSteps::Campaign);
  AddScript("Step_19_1_1", [] {
    NewbieSteps::RegisterGate();
    NewbieSteps::SelectGate(kTenthGate);
  });
  AddScript("Step_19_1_2", NewbieSteps::Fight);
  AddScript("Step_19_2_0", NewbieSteps::HelperFight);
}
