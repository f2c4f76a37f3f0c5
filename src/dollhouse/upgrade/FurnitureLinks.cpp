#include "dollhouse/upgrade/FurnitureLinks.h"

#include <any>

#include "dollhouse/upgrade/UpgradeFurniture.h"
#include "dollhouse/widgets/FurnitureItem.h"
#include "engine/scene/Template.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterFurnitureScreens() {
  Screens::Register<UpgradeFurnitureController, UpgradeFurnitureView>("UpgradeFurnitureController",
                                                                      "UpgradeFurnitureView");
  Templates::RegisterComponent<FurnitureItem>("FurnitureItem");
  Navigator::Register(GotoHelper::kHouseItem, {.make = [](const std::any& arg) {
                        if (const auto* given = std::any_cast<Ptr<UpgradeFurnitureController>>(&arg); given && *given)
                          return Ptr<BaseController>(*given);
                        return Ptr<BaseController>(MakePtr<UpgradeFurnitureController>());
                      }});
}
