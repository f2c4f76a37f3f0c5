#include "league/RegisterLeagueManage.h"

#include "engine/scene/Template.h"
#include "league/mall/LeagueMall.h"
#include "league/widgets/LeagueMonsterMaterial.h"

void RegisterLeagueManage() {
  Templates::RegisterComponent<LeagueMonsterMaterial>("LeagueMonsterMaterial");
  Templates::RegisterComponent<LeagueMallView>("LeagueMallView");
  Templates::RegisterComponent<LeagueGoodsItem>("LeagueGoodsItem");
}
