// Big step 14: a first furniture upgrade. On the upgrade screen the sofas open with the first one chosen, cards go
// in at one tap, the guide's own upgrade request is sent, the beauty level-up pop-up closes, and the player's
// beauty details open.
#include <string_view>

#include "dollhouse/rules/FurnitureRules.h"
#include "dollhouse/upgrade/UpgradeFurniture.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/steps/NewbieHouseSteps.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "heroes/growth/fashion/Fashion.h"

namespace {

// The sofas open under their own kind button.
void OpenLessonSofas() {
  UpgradeFurnitureView* view = NewbieHouseSteps::Upgrade();
  if (!view) return;
  for (size_t i = 0; i < FurnitureRules::kKinds.size(); ++i)
    if (std::string_view(FurnitureRules::kKinds[i].key) == NewbieStep14::kLessonKind) {
      view->InitDetailTypeData({NewbieStep14::kLessonKind, int(i)}, 0);
      return;
    }
}

void QuickPutCards() {
  if (UpgradeFurnitureView* view = NewbieHouseSteps::Upgrade()) view->OnClickQuickPutCardsMiddleButton();
}

void FirstFurnitureUpgrade() {
  if (UpgradeFurnitureView* view = NewbieHouseSteps::Upgrade()) view->OnFirstUpgradeFurniture();
}

void FaceChangeBack() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  auto* shown = overlay ? dynamic_cast<FaceChangeView*>(overlay->screens.faceChange.get()) : nullptr;
  if (!shown) shown = FaceChangeView::instance;
  if (shown) shown->ClickBack();
}

void CheckUpgradeBeauty() {
  if (UpgradeFurnitureView* view = NewbieHouseSteps::Upgrade()) view->OnClickCheckButton();
}

}  // namespace

UpgradeFurnitureView* NewbieHouseSteps::Upgrade() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  auto* view = overlay ? dynamic_cast<UpgradeFurnitureView*>(overlay->screens.upgradeView.get()) : nullptr;
  return view ? view : UpgradeFurnitureView::Instance();
}

NewbieStep14::NewbieStep14() {
  AddScript("Step_14_1_0", OpenLessonSofas);
  AddScript("Step_14_3_0", QuickPutCards);
  AddScript("Step_14_4_0", FirstFurnitureUpgrade);
  AddScript("Step_14_10_0", FaceChangeBack);
  AddScript("Step_14_20_0", CheckUpgradeBeauty);
}
