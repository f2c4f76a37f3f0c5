#include "heroes/RegisterHeroes.h"

#include "core/UserInstance.h"
#include "engine/scene/Template.h"
#include "heroes/rules/CostHelper.h"
#include "heroes/rules/FightPower.h"
#include "heroes/widgets/HeadIconItem.h"

void RegisterHeroes() {
  Templates::RegisterComponent<HeadIconItem>("HeadIconItem");
  Templates::RegisterComponent<HeadInfo>("HeadInfo");
  Templates::RegisterComponent<PlayerBaseInfo>("PlayerBaseInfo");
  HeroRedPoints::Install();
  UserInstance::hooks.lineUpFighting = PlayerRoleInfo::FindAllFighting;
}
