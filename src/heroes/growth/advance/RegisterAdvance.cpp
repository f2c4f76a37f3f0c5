/*
 * Ties the classes of this folder to the names and keys by which templates, screens, the navigator
 * and the detail screen's tabs look them up. It creates no window or tab itself; the lambdas do so
 * when called.
 */
#include "heroes/growth/advance/RegisterAdvance.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "heroes/growth/advance/ChangeLife.h"
#include "heroes/growth/advance/GainLingxiPower.h"
#include "heroes/growth/advance/IntensifyView.h"
#include "heroes/growth/advance/Reborn.h"
#include "heroes/growth/advance/Reincarnation.h"
#include "heroes/show/RoleTab.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"

void RegisterAdvance() {
  Templates::RegisterComponent<RoleCardItem>("RoleCardItem");
  Templates::RegisterComponent<Reborn>("Reborn");
  Screens::Register<GainLingxiPowerController, GainLingxiPowerView>("GainLingxiPowerController", "GainLingxiPowerView");
  Screens::Register<ReincarnationController, ReincarnationView>("ReincarnationController", "ReincarnationView");
  // The argument passed by the navigator is ignored, so the controller starts with roleId 0.
  Navigator::Register(StaticModelController::kGainLingxiPower, {.make = [](const std::any&) {
                        return Ptr<BaseController>(MakePtr<GainLingxiPowerController>());
                      }});
  // GetOrAddComponent reuses the component already on the tab node, so asking again does not stack
  // a second one.
  RoleTabs::Register(RoleTabs::kGrade, [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<ChangeLife>(); });
  RoleTabs::Register(RoleTabs::kStrengthen,
                     [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<IntensifyView>(); });
}
