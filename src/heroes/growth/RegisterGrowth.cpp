#include "heroes/growth/RegisterGrowth.h"

#include "engine/scene/Node.h"
#include "heroes/growth/PlayerProperty.h"
#include "heroes/growth/SkillShow.h"
#include "heroes/show/RoleTab.h"

void RegisterGrowth() {
  RoleTabs::Register(RoleTabs::kProperty,
                     [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<PlayerProperty>(); });
  RoleTabs::Register(RoleTabs::kSkills, [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<SkillShow>(); });
}
