/*
 * Makes the league's screens and row components known by name, so that other code can open or
 * instantiate them by string. Screens are entered as controller and view pairs under the
 * controller's kName, and components under the name passed beside them. It also adds a teardown
 * hook that resets the trial counters and two navigator entries, whose screens are created when
 * the entry is followed.
 */
#include "league/tasks/RegisterLeagueTasks.h"

#include "engine/scene/Template.h"
#include "league/counterpart/LeagueCounterPart.h"
#include "league/diplomacy/LeaguePvp.h"
#include "league/rules/LeagueLinks.h"
#include "league/tasks/LeagueTask.h"
#include "pvp/trial/LeagueTrial.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UiHooks.h"

void RegisterLeagueTasks() {
  // The key must stay equal to the string a caller passes to Screens::Create; the territory hub,
  // for one, asks for "LeagueTaskController".
  Screens::Register<LeagueTaskController, LeagueTaskView>(LeagueTaskController::kName, "LeagueTaskView");
  Templates::RegisterComponent<LeagueTaskItem>("LeagueTaskItem");
  Screens::Register<LeaguePvpController, LeaguePvpView>(LeaguePvpController::kName, "LeaguePvpView");
  Templates::RegisterComponent<LeaguePvpItem>("LeaguePvpItem");
  Screens::Register<LeagueDiplomacyController, LeagueDiplomacyView>(LeagueDiplomacyController::kName,
                                                                    "LeagueDiplomacyView");
  Templates::RegisterComponent<DiplomacyRoleItem>("DiplomacyRoleItem");
  Screens::Register<LeagueCounterPartController, LeagueCounterPartView>(LeagueCounterPartController::kName,
                                                                        "LeagueCounterPartView");
  Templates::RegisterComponent<LeagueCounterPartItem>("LeagueCounterPartItem");
  Templates::RegisterComponent<LeagueDeclaration>("LeagueDeclaration");
  // The trial's counters of one account do not reach the next.
  UiHooks::onTearDown.Add(Callback<>([] { LeagueTrialDataMgr::Ins() = LeagueTrialDataMgr(); }));
  // The beast's and the mines' screens, by the names the territory hub opens them by; "敬请期待" until they exist.
  Navigator::Register(LeagueLinks::kBeast,
                      {.make = [](const std::any&) { return Screens::Create("LeagueMonsterShowController"); }});
  // The argument is ignored, so this link always opens the same screen.
  Navigator::Register(LeagueLinks::kMine,
                      {.make = [](const std::any&) { return Screens::Create("LeagueMineMainController"); }});
}
