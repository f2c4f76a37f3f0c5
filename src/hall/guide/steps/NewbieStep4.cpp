// Big steps 4 and 5: the hero list and the equipment tab after gate 1, one equipment upgrade, and gate 2, whose
// first skill waits for the player's tap.
#include "battle/screens/BattleVictory.h"
#include "hall/TeamLevelUp.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "heroes/roster/RoleRoster.h"
#include "heroes/rules/RoleLinks.h"
#include "heroes/show/RoleShow.h"
#include "stages/gates/GateSelect.h"

namespace {

constexpr int32_t kSecondGate = 2;
constexpr float kEquipmentUpgradeSeconds = 3;

// The upgrade and its timing belong to the detail view; this passes on the 3 seconds and does
// nothing when no detail is registered.
void UpgradeEquipmentOnce() {
  if (RoleShowView* detail = NewbieSteps::HeroDetail()) detail->UpgradeEquopment(kEquipmentUpgradeSeconds);
}

}  // namespace

void NewbieSteps::EquipmentTab() {
  if (RoleShowView* detail = HeroDetail()) detail->ToucEquipment();
}

// Overwrites the slot with whatever the static instance holds, so with no gate screen alive the
// slot becomes empty and Gate() then returns null.
void NewbieSteps::RegisterGate() {
  if (NewbieGuideView* overlay = Overlay()) overlay->screens.gateView = Ref<Component>(GateSlectView::Instacne.get());
}

// Leaves the overlay open, unlike FightAndClose. Step 7 relies on this and closes it in a row of
// its own.
void NewbieSteps::Fight() {
  if (GateSlectView* gate = Gate()) gate->MakeWar();
}

void NewbieSteps::GateHeroes() {
  if (GateSlectView* gate = Gate()) gate->OnClickRoleButton();
}

// The pop-up is found through its shared controller, so this also works without an overlay and is
// harmless to call when no level-up is showing, as RevealNewHero does.
void NewbieSteps::LevelUpClose() {
  if (Ref<TeamLevelUpView> shown = TeamLevelUpController::Get().goView) shown->Close();
}

void NewbieSteps::VictoryContinue() {
  NewbieGuideView* overlay = Overlay();
  if (auto* victory = overlay ? dynamic_cast<BattleVictoryView*>(overlay->screens.battleVictoryView.get()) : nullptr)
    victory->OnClickDataButton();
}

RoleView* NewbieSteps::HeroList() {
  NewbieGuideView* overlay = Overlay();
  return overlay ? dynamic_cast<RoleView*>(overlay->screens.roleView.get()) : nullptr;
}

// The index counts the grid's children from 0 and must not be negative. With three cells, 0 to 2
// open a hero, while 3 returns without touching anything. A child without a RoleItem is ignored.
void NewbieSteps::TouchHero(int index) {
  RoleView* list = HeroList();
  Node* grid = list ? list->grid() : nullptr;
  if (!grid || index >= static_cast<int>(grid->children().size())) return;
  if (auto* cell = grid->children()[size_t(index)]->GetComponent<RoleItem>()) cell->OnTouchRole(RoleGotoType::NON);
}

// The equipment, skill and fashion lessons all reach the detail through this lookup, so it has to
// be registered with the overlay before their rows run.
RoleShowView* NewbieSteps::HeroDetail() {
  NewbieGuideView* overlay = Overlay();
  return overlay ? dynamic_cast<RoleShowView*>(overlay->screens.roleShowView.get()) : nullptr;
}

void NewbieSteps::HeroDetailBack() {
  if (RoleShowView* detail = HeroDetail()) detail->ClickBack();
}

void NewbieSteps::HeroListBack() {
  if (RoleView* list = HeroList()) list->ClickBack();
}

// Closes the level-up before continuing from the victory screen, then goes by way of the gate's
// hero button to the first hero's equipment tab.
NewbieStep4::NewbieStep4() {
  AddScript("Step_4_0_0", NewbieSteps::LevelUpClose);
  AddScript("Step_4_1_0", NewbieSteps::VictoryContinue);
  AddScript("Step_4_2_0", NewbieSteps::GateHeroes);
  AddScript("Step_4_10_0", NewbieSteps::Campaign);
  AddScript("Step_4_14_0", [] { NewbieSteps::TouchHero(0); });
  AddScript("Step_4_15_0", NewbieSteps::EquipmentTab);
}

NewbieStep5::NewbieStep5() {
  AddScript("Step_5_0_0", UpgradeEquipmentOnce);
  AddScript("Step_5_2_0", NewbieSteps::HeroDetailBack);
  AddScript("Step_5_2_1", NewbieSteps::HeroListBack);
  AddScript("Step_5_3_0", NewbieSteps::Campaign);
  AddScript("Step_5_4_0", [] {
    // Registration must come first: SelectGate reads the overlay's slot and would otherwise find
    // no gate screen.
    NewbieSteps::RegisterGate();
    NewbieSteps::SelectGate(kSecondGate);
  });
  AddScript("Step_5_4_1", NewbieSteps::Close);
  // The gate screen is taken before the overlay that holds it closes.
  AddScript("Step_5_5_0", [] {
    Ref<GateSlectView> gate(NewbieSteps::Gate());
    NewbieSteps::Close();
    // Tested after Close because the lookup may have found nothing; the overlay then still closes,
    // but no fight starts.
    if (gate) gate->MakeWar();
  });
  AddScript("Step_5_6_0", NewbieSteps::Close);
  AddScript("Step_5_7_0", NewbieSteps::LevelUpClose);
}
