/*
 * Puts the property and skills tabs under their positions with factories that give the tab node
 * its component, and registers three component types by the names templates use; RegisterAdvance
 * then adds its own entries.
 */
#include "heroes/growth/RegisterGrowth.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "heroes/growth/PlayerProperty.h"
#include "heroes/growth/SkillShow.h"
#include "heroes/growth/advance/RegisterAdvance.h"
#include "heroes/show/RoleTab.h"

void RegisterGrowth() {
  Templates::RegisterComponent<FaeryProperty>("FaeryProperty");
  Templates::RegisterComponent<SingleSkillInfo>("SingleSkillInfo");
  Templates::RegisterComponent<SkillExplain>("SkillExplain");
  RoleTabs::Register(RoleTabs::kProperty,
                     [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<PlayerProperty>(); });
  RoleTabs::Register(RoleTabs::kSkills, [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<SkillShow>(); });
  RegisterAdvance();
}
