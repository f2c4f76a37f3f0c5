#include "league/RegisterLeagueBeast.h"

#include "league/beast/LeagueMonsterShow.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "ui/Screens.h"

void RegisterLeagueBeast() {
  Screens::Register<LeagueMonsterShowController, LeagueMonsterShowView>(LeagueMonsterShowController::kName,
                                                                        "LeagueMonsterShowView");
  Screens::Register<ChangeMonsterNameController, ChangeMonsterNameView>(ChangeMonsterNameController::kName,
                                                                        "ChangeMonsterNameView");
  Templates::RegisterComponent<LeagueMonsterProperty>("LeagueMonsterProperty");
  Templates::RegisterComponent<LeagueMonsterEquipment>("LeagueMonsterEquipment");
}
