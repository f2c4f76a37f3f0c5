/*
 * Fills three registries for four of the hero tabs: Templates with components by name, Screens
 * with pairs of controller and view, and RoleTabs with a factory for each tab position. The
 * factories add the tab's component to the node they are handed and return it as an IRoleTab.
 */
#include "heroes/growth/RegisterGrowthTabs.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "heroes/growth/fashion/Fashion.h"
#include "heroes/growth/intensify/EuipmentIntensify.h"
#include "heroes/growth/relations/RelationShip.h"
#include "heroes/growth/rings/Sophistication.h"
#include "heroes/growth/transform/HenshinShow.h"
#include "heroes/show/RoleTab.h"
#include "heroes/widgets/RelationShipItem.h"
#include "heroes/widgets/RingAttribute.h"
#include "ui/Screens.h"

void RegisterGrowthTabs() {
  Templates::RegisterComponent<RefreshAttrubute>("RefreshAttrubute");
  Templates::RegisterComponent<AttributeItem>("AttributeItem");
  Templates::RegisterComponent<RelationShipItem>("RelationShipItem");
  Templates::RegisterComponent<ControlModelQuad>("ControlModelQuad");
  Templates::RegisterComponent<FashionItem>("FashionItem");
  // Fishion and Fashion are two different types: this one is a template component, the other is
  // the tab component added below.
  Templates::RegisterComponent<Fishion>("Fishion");
  // The controller comes before the view, in the type arguments and in the names alike.
  Screens::Register<FaceChangeController, FaceChangeView>("FaceChangeController", "FaceChangeView");
  Screens::Register<LuakyChanceController, LuckyChanceView>("LuakyChanceController", "LuckyChanceView");
  Screens::Register<EuipmentIntensifyController, EuipmentIntensify>("EuipmentIntensifyController", "EuipmentIntensify");
  RoleTabs::Register(RoleTabs::kFashion, [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<Fashion>(); });
  RoleTabs::Register(RoleTabs::kRelations,
                     [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<RelationShip>(); });
  RoleTabs::Register(RoleTabs::kTransformation,
                     [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<HenshinShow>(); });
  RoleTabs::Register(RoleTabs::kRings, [](Node& tab) -> IRoleTab* { return &tab.GetOrAddComponent<Sophistication>(); });
}
