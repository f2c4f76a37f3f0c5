// Big steps 6 to 9: the skill tab after gate 2, a skill upgrade and gate 3 with a helper, the fashion tab after
// gate 3, then back to the hall and the newbie tasks, where phase one of the guide ends.
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "core/LoginStrategy.h"
#include "core/Strategies.h"
#include "hall/MainGame.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "heroes/growth/fashion/Fashion.h"
#include "heroes/roster/RoleRoster.h"
#include "heroes/show/RoleShow.h"
#include "stages/gates/GateSelect.h"
#include "stages/widgets/HelpBattle.h"

namespace {

constexpr int32_t kThirdGate = 3;
// The time is handed to the hero detail with the upgrade request; step 21 passes a constant of its
// own for the same call.
constexpr float kSkillUpgradeSeconds = 2;

void FashionTab() {
  if (RoleShowView* detail = NewbieSteps::HeroDetail()) detail->TouchFashion();
}

// Buying and dressing are separate rows, with the removal of the beauty pop-up between them, so
// that it does not cover the dress button.
void BuyFashion() {
  if (RoleShowView* detail = NewbieSteps::HeroDetail()) detail->BuyFashion();
}

void DressFashion() {
  if (RoleShowView* detail = NewbieSteps::HeroDetail()) detail->DressFashion();
}

// The beauty pop-up that a first fashion brings is not part of this lesson.
void DropFaceChange() {
  // Destroys the whole node rather than just the view component, so everything under the pop-up
  // goes with it.
  if (FaceChangeView* shown = FaceChangeView::instance) Destroy(&shown->node());
}

void HeroListHome() {
  if (RoleView* list = NewbieSteps::HeroList()) list->ClickHome();
}

// The csjQuest call on the login strategy is made even when the hall is not up.
void NewbieTasks() {
  if (UIMainGameView* hall = UIMainGameView::Instance()) hall->OnClick_NewbieTask();
  Global::loginStrategy().csjQuest();
}

}  // namespace

void NewbieSteps::SkillTab() {
  if (RoleShowView* detail = HeroDetail()) detail->ToucSkillTab();
}

void NewbieSteps::UpgradeFirstSkill() {
  if (RoleShowView* detail = HeroDetail()) detail->UpgradeSkill(kSkillUpgradeSeconds);
}

// The chooser is found through its shared controller, not the overlay. With no chooser or no
// helper in it no fight starts, but the overlay still closes.
void NewbieSteps::HelperFight() {
  if (Ref<HelpBattleView> chooser = HelpBattleConroller::Get().goView)
    if (auto* cell = chooser->node().GetComponentInChildren<HelpBattleItem>()) cell->ClickFight();
  Close();
}

// The gate screen is taken before the overlay that holds it closes.
void NewbieSteps::FightAndClose() {
  Ref<GateSlectView> gate(Gate());
  Close();
  // The reference taken above is used here because Gate() looks through the overlay, which has now
  // been closed.
  if (gate) gate->MakeWar();
}

// The overlay goes first so that it does not cover the start of the battle. Both the scene and its
// member l must exist; otherwise just the overlay closes.
void NewbieSteps::CloseAndBattle() {
  Close();
  if (ScenceInit* scene = ScenceInit::instance; scene && scene->l) scene->l->BeginBattle();
}

// Leads from gate 2's victory to the skill tab of the first hero in the list, index 0; step 7 then
// spends the upgrade there.
NewbieStep6::NewbieStep6() {
  AddScript("Step_6_0_0", NewbieSteps::VictoryContinue);
  AddScript("Step_6_1_0", NewbieSteps::GateHeroes);
  AddScript("Step_6_3_0", NewbieSteps::Campaign);
  AddScript("Step_6_4_0", [] { NewbieSteps::TouchHero(0); });
  AddScript("Step_6_5_0", NewbieSteps::SkillTab);
}

NewbieStep7::NewbieStep7() {
  AddScript("Step_7_0_0", NewbieSteps::UpgradeFirstSkill);
  AddScript("Step_7_1_1", NewbieSteps::HeroDetailBack);
  AddScript("Step_7_1_2", NewbieSteps::HeroListBack);
  AddScript("Step_7_2_0", NewbieSteps::Campaign);
  // The player comes from the hall here, so the gate screen is registered before gate 3 is
  // selected. Row 4_0 starts the fight with the overlay open, 4_1 closes it, and row 6_0 picks the
  // helper.
  AddScript("Step_7_3_0", [] {
    NewbieSteps::RegisterGate();
    NewbieSteps::SelectGate(kThirdGate);
  });
  AddScript("Step_7_4_0", NewbieSteps::Fight);
  AddScript("Step_7_4_1", NewbieSteps::Close);
  AddScript("Step_7_6_0", NewbieSteps::HelperFight);
}

NewbieStep8::NewbieStep8() {
  AddScript("Step_8_0_2", NewbieSteps::VictoryContinue);
  AddScript("Step_8_1_0", NewbieSteps::Campaign);
  AddScript("Step_8_2_0", NewbieSteps::GateHeroes);
  // Index 1 is the second cell of the hero list, where steps 4 and 6 take the first.
  AddScript("Step_8_3_0", [] { NewbieSteps::TouchHero(1); });
  AddScript("Step_8_4_0", FashionTab);
  AddScript("Step_8_5_0", BuyFashion);
  AddScript("Step_8_6_0", DropFaceChange);
  AddScript("Step_8_7_0", DressFashion);
}

// FightAndClose starts from the gate screen, and CloseAndBattle later releases the battle that is
// waiting for the guide, so the two rows must keep this order.
NewbieStep9::NewbieStep9() {
  AddScript("Step_9_0_1", HeroListHome);
  AddScript("Step_9_2_0", NewbieTasks);
  AddScript("Step_9_3_0", NewbieSteps::FightAndClose);
  AddScript("Step_9_5_0", NewbieSteps::CloseAndBattle);
  AddScript("Step_9_6_0", NewbieSteps::VictoryContinue);
}
