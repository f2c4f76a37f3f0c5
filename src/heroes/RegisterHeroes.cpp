#include "heroes/RegisterHeroes.h"

#include "core/UserInstance.h"
#include "heroes/rules/CostHelper.h"
#include "heroes/rules/FightPower.h"

void RegisterHeroes() {
  HeroRedPoints::Install();
  UserInstance::hooks.lineUpFighting = PlayerRoleInfo::FindAllFighting;
}
