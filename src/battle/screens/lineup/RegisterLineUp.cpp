#include "battle/screens/lineup/RegisterLineUp.h"

#include "battle/screens/lineup/PetPreFight.h"
#include "battle/screens/lineup/PreFight.h"
#include "core/UserInstance.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterLineUp() {
  Screens::Register<PreFightController, PreFightView>("PreFightController", "PreFightView");
  Templates::RegisterComponent<MangPrefight>("MangPrefight");
  Templates::RegisterComponent<PrefightRoleItem>("PrefightRoleItem");
  Templates::RegisterComponent<PreFightGuider>("PreFightGuider");
  Screens::Register<PetPreFightController, PetPreFightView>("PetPreFightController", "PetPreFightView");
  Templates::RegisterComponent<PetPreFight3D>("PetPreFight3D");
  Navigator::Register(GotoHelper::kPet,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<PetPreFightController>()); }});
  Navigator::Register(GotoHelper::kLineUp,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<PreFightController>()); }});
  // While the editor is open, other screens see its copy of the attack line-up.
  UserInstance::hooks.editedLineUp = []() -> Ptr<PlayerDefaultRole> {
    PreFightView* v = PreFightView::Instance();
    return v ? v->joinRoles : nullptr;
  };
}
