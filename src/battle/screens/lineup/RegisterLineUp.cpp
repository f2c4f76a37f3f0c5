#include "battle/screens/lineup/RegisterLineUp.h"

#include "battle/screens/lineup/ChooseRole.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "battle/screens/lineup/PreFight.h"
#include "core/UserInstance.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

namespace {

// The chooser's opener: its argument names the fight as {"executeType", "gateId", "common", "pvpRecordId"}.
Ptr<BaseController> MakeChooser(const std::any& arg) {
  auto c = MakePtr<ChooseRoleController>();
  if (const auto* m = std::any_cast<ChooseRoleController::Model>(&arg)) {
    auto get = [m]<class T>(const char* key, T& out) {
      if (auto it = m->find(key); it != m->end())
        if (const T* v = std::any_cast<T>(&it->second)) out = *v;
    };
    int32_t type = 0;
    get("executeType", type);
    c->executeType = static_cast<RoleExecuteType>(type);
    get("gateId", c->gateId);
    get("common", c->common);
    get("pvpRecordId", c->pvpRecordId);
  }
  return c;
}

}  // namespace

void RegisterLineUp() {
  Screens::Register<PreFightController, PreFightView>("PreFightController", "PreFightView");
  Templates::RegisterComponent<MangPrefight>("MangPrefight");
  Templates::RegisterComponent<PrefightRoleItem>("PrefightRoleItem");
  Templates::RegisterComponent<PreFightGuider>("PreFightGuider");
  Screens::Register<PetPreFightController, PetPreFightView>("PetPreFightController", "PetPreFightView");
  Templates::RegisterComponent<PetPreFight3D>("PetPreFight3D");
  Screens::Register<ChooseRoleController, ChooseRoleView>("ChooseRoleController", "ChooseRoleView");
  Navigator::Register(LineUpLinks::kChooseRole, {.make = MakeChooser});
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
