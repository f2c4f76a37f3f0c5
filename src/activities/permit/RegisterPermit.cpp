/*
 * Makes the pass reachable: it binds the row component and the view to the names their templates
 * use, and the hall's key to an action that opens the screen.
 */
#include "activities/permit/RegisterPermit.h"

#include "activities/permit/Permit.h"
#include "engine/scene/Template.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterPermit() {
  // The name must match the one the row templates refer to, or their rows come up without the
  // component.
  Templates::RegisterComponent<PermitItem>("PermitItem");
  Screens::Register<PermitController, PermitView>(PermitController::kName, "PermitView");
  // The hall opens the pass as a window over itself.
  Navigator::Register(PermitController::kKey, {.run = [](GotoHelper& helper, const std::any&) {
                        helper.NextModuleForWin(MakePtr<PermitController>());
                      }});
}
