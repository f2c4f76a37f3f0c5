#include "battle/screens/lineup/RegisterLineUp.h"

#include "battle/screens/lineup/ChooseRole.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "battle/screens/lineup/PreFight.h"
#include "core/UserInstance.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

namespace {

// The chooser's opener: its argument is a bag naming the fight by the ints "executeType", "gateId" and
// "pvpRecordId" and the flag "common"; what the bag does not hold keeps the controller's default.
Ptr<BaseController> MakeChooser(const std::any& arg) {
  auto c = MakePtr<ChooseRoleController>();
  if (const auto* fight = std::any_cast<BaseModel>(&arg)) {
    c->executeType = static_cast<RoleExecuteType>(fight->GetInt("executeType"));
    if (const int* gate = fight->intDic.Find("gateId")) c->gateId = *gate;
    if (const bool* common = fight->boolDic.Find("common")) c->common = *common;
    if (const int* record = fight->intDic.Find("pvpRecordId")) c->pvpRecordId = *record;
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
