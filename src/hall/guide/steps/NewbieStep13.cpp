// Big steps 13 and 15: gates 6 and 7 after the doll house, with the level-up and the win after gate 7.
#include "battle/screens/BattleVictory.h"
#include "dollhouse/home/MainDollHouse.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "stages/gates/GateSelect.h"

namespace {

constexpr int32_t kSixthGate = 6, kSeventhGate = 7;

// Back from the doll house, whose gestures the house's guide had switched off.
void GesturesOnToCampaign() {
  MainDollHouseView::GuiderMove = MainDollHouseView::GuiderScale = MainDollHouseView::GuiderRotate = true;
  NewbieSteps::Close();
  NewbieSteps::Campaign();
}

}  // namespace

void NewbieSteps::VictoryClose() {
  NewbieGuideView* overlay = Overlay();
  if (auto* victory = overlay ? dynamic_cast<BattleVictoryView*>(overlay->screens.battleVictoryView.get()) : nullptr)
    victory->CloseCurPanel();
}

NewbieStep13::NewbieStep13() {
  AddScript("Step_13_2_0", GesturesOnToCampaign);
  AddScript("Step_13_3_0", [] {
    NewbieSteps::RegisterGate();
    NewbieSteps::SelectGate(kSixthGate);
  });
  AddScript("Step_13_4_0", [] {
    Ref<GateSlectView> gate(NewbieSteps::Gate());
    NewbieSteps::Close();
    if (gate) gate->MakeWar();
  });
}

NewbieStep15::NewbieStep15() {
  AddScript("Step_15_0_0", NewbieSteps::Campaign);
  AddScript("Step_15_0_1", NewbieSteps::Campaign);
  AddScript("Step_15_0_2", [] {
    NewbieSteps::RegisterGate();
    NewbieSteps::SelectGate(kSeventhGate);
  });
  AddScript("Step_15_1_0", NewbieSteps::FightAndClose);
  AddScript("Step_15_1_1", NewbieSteps::LevelUpClose);
  AddScript("Step_15_1_2", NewbieSteps::VictoryClose);
}
