#include "battle/screens/RegisterBattleScreens.h"

#include "battle/engine/BattleHud.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "battle/screens/BattleConfig.h"
#include "battle/screens/BattleDialogue.h"
#include "battle/screens/BattleView.h"
#include "ui/Screens.h"

void RegisterBattleScreens() {
  Screens::Register<BattleBeforeLoadingController, BattleBeforeLoadingView>("BattleBeforeLoadingController",
                                                                            "BattleBeforeLoadingView");
  Screens::Register<BattleController, BattleView>("BattleController", "BattleView");
  Templates::RegisterComponent<HeadHpBar>("HeadHpBar");
  Templates::RegisterComponent<BattleConfig>("BattleConfig");
  Templates::RegisterComponent<BattlePetItem>("BattlePetItem");
  Screens::Register<BattleDialogueController, BattleDialogueView>("BattleDialogueController", "BattleDialogueView");
  BattleScreens::slots.openHud = BattleViewScreens::OpenHud;
  BattleScreens::slots.openDialogue = BattleDialogueScreens::Open;
}
