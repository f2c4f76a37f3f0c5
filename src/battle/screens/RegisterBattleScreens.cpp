/*
 * Connects names and slots to the battle's screens and components. Controllers with their views go
 * to Screens and template components to Templates, each under a text name. After that the slots in
 * BattleScreens are pointed at the opening functions, so code that fires a slot needs no knowledge
 * of the screen classes. All of it happens in one call, which has to come before the first battle
 * opens a screen through a slot.
 */
#include "battle/screens/RegisterBattleScreens.h"

#include "battle/engine/BattleHud.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "battle/screens/BattleConfig.h"
#include "battle/screens/BattleDialogue.h"
#include "battle/screens/BattleEndData.h"
#include "battle/screens/BattleFail.h"
#include "battle/screens/BattleHeadItems.h"
#include "battle/screens/BattleVictory.h"
#include "battle/screens/BattleView.h"
#include "battle/screens/BossAppear.h"
#include "battle/screens/SuperPvPEnd.h"
#include "core/UserInstance.h"
#include "ui/Screens.h"

void RegisterBattleScreens() {
  Screens::Register<BattleBeforeLoadingController, BattleBeforeLoadingView>("BattleBeforeLoadingController",
                                                                            "BattleBeforeLoadingView");
  Screens::Register<BattleController, BattleView>("BattleController", "BattleView");
  Templates::RegisterComponent<HeadHpBar>("HeadHpBar");
  Templates::RegisterComponent<BattleConfig>("BattleConfig");
  Templates::RegisterComponent<BattlePetItem>("BattlePetItem");
  Screens::Register<BattleDialogueController, BattleDialogueView>("BattleDialogueController", "BattleDialogueView");
  Screens::Register<BattleVictoryController, BattleVictoryView>("BattleVictoryController", "BattleVictoryView");
  Templates::RegisterComponent<AutoClickController>("AutoClickController");
  Screens::Register<BattleFailController, BattleFailView>("BattleFailController", "BattleFailView");
  Screens::Register<SuperPvPEndController, SuperPvPEndView>("SuperPvPEndController", "SuperPvPEndView");
  Screens::Register<PVPEndController, PVPEndView>("PVPEndController", "PVPEndView");
  Templates::RegisterComponent<GoodsOnClick>("GoodsOnClick");
  // The registered name is not always the class name: this view goes by "BattleHeadItem", so
  // renaming a class must leave the text alone.
  Templates::RegisterComponent<BattleHeadItemView>("BattleHeadItem");
  Templates::RegisterComponent<HeadExpBar>("HeadExpBar");
  Templates::RegisterComponent<TeamInfo>("TeamInfo");
  Templates::RegisterComponent<BattleHelpWindow>("BattleHelpWindow");
  // The battle-data screens do their own registration, so additions to that group belong there.
  BattleEndDataScreens::Register();
  Screens::Register<BossApperaController, BossAppearView>("BossApperaController", "BossAppearView");
  Templates::RegisterComponent<DealVictoryAnimation>("DealVictoryAnimation");
  Templates::RegisterComponent<GuideModelLoader>("GuideModelLoader");
  // A battle screen is open while the HUD lives: the session keeps its pop-ups until the fight is over.
  UserInstance::hooks.battleShown = [] { return static_cast<bool>(BattleView::ins); };
  BattleScreens::slots.openHud = BattleViewScreens::OpenHud;
  BattleScreens::slots.openDialogue = BattleDialogueScreens::Open;
  BattleScreens::slots.openVictory = BattleVictoryScreens::Open;
  BattleScreens::slots.openFail = BattleFailScreens::Open;
  BattleScreens::slots.openSuperPvpEnd = SuperPvPEndScreens::Open;
  // The boss-appearance overlay that the boss entrance's close-up opens and closes again.
  static Ptr<BossApperaController> bossShown;
  // The opened controller is kept in the function's static, which the closing slot reads; a static
  // needs no capture and outlives this call.
  BattleScreens::slots.openBossAppear = [](const std::string& name, Ref<Node> boss) {
    bossShown = BossAppearScreens::Open(name, boss.get());
  };
  BattleScreens::slots.closeBossAppear = [] {
    if (bossShown) BossAppearScreens::Close(bossShown);
    // Cleared after closing, so a second close does nothing and the controller is not held on to.
    bossShown = {};
  };
}
