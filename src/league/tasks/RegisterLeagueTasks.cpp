#include "league/tasks/RegisterLeagueTasks.h"

#include "engine/scene/Template.h"
#include "league/rules/LeagueLinks.h"
#include "league/tasks/LeagueTask.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterLeagueTasks() {
  Screens::Register<LeagueTaskController, LeagueTaskView>(LeagueTaskController::kName, "LeagueTaskView");
  Templates::RegisterComponent<LeagueTaskItem>("LeagueTaskItem");
  // The beast's and the mines' screens, by the names the territory hub opens them by; "敬请期待" until they exist.
  Navigator::Register(LeagueLinks::kBeast,
                      {.make = [](const std::any&) { return Screens::Create("LeagueMonsterShowController"); }});
  Navigator::Register(LeagueLinks::kMine,
                      {.make = [](const std::any&) { return Screens::Create("LeagueMineMainController"); }});
}
