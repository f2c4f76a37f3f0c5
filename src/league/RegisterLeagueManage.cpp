#include "league/RegisterLeagueManage.h"

#include "engine/scene/Template.h"
#include "league/widgets/LeagueMonsterMaterial.h"

void RegisterLeagueManage() { Templates::RegisterComponent<LeagueMonsterMaterial>("LeagueMonsterMaterial"); }
