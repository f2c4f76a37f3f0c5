/*
 * Fills the registries and slots through which the furniture screens are reached. Screens and
 * template components are registered by name, and two navigation keys get functions that make a
 * controller. Static slots of other views get lambdas that fill a controller or open a shared one,
 * so that those views need not know the screen they open. The slots set here have no effect before
 * RegisterFurnitureScreens has run.
 */
#include "dollhouse/upgrade/FurnitureLinks.h"

#include <any>

#include "core/DataLookups.h"
#include "core/UserInstance.h"
#include "dollhouse/buy/BuyDollHouse.h"
#include "dollhouse/collection/CollFurnCards.h"
#include "dollhouse/editor/DollHouseView.h"
#include "dollhouse/events/SweepManager.h"
#include "dollhouse/face/FurnitureFace.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/info/SingleFurnitureInfo.h"
#include "dollhouse/log/SweepLog.h"
#include "dollhouse/upgrade/UpgradeFurniture.h"
#include "dollhouse/widgets/FurnitureFaceItem.h"
#include "dollhouse/widgets/FurnitureItem.h"
#include "dollhouse/widgets/RePlayAnimation.h"
#include "engine/scene/Template.h"
#include "heroes/book/HandBook.h"
#include "items/rules/ItemLinks.h"
#include "model/PlayerRecords.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

// The list is returned by value: a pop-up that holds it does not see pieces added to the session's
// list later. Without player data it is empty.
std::vector<Ptr<DollHouseItem>> OwnPieces() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra ? extra->houseItemList : std::vector<Ptr<DollHouseItem>>{};
}

}  // namespace

void RegisterFurnitureScreens() {
  Screens::Register<UpgradeFurnitureController, UpgradeFurnitureView>("UpgradeFurnitureController",
                                                                      "UpgradeFurnitureView");
  Screens::Register<SingleFurnitureInfoController, SingleFurnitureInfoView>("SingleFurnitureInfoController",
                                                                            "SingleFurnitureInfoView");
  Screens::Register<FurnitureFaceController, FurnitureFaceView>("FurnitureFaceController", "FurnitureFaceView");
  Screens::Register<BuyDollHouseController, BuyDollHouseView>("BuyDollHouseController", "BuyDollHouseView");
  Navigator::Register(ItemLinks::kBuyDollHouse, {.make = [](const std::any& arg) {
                        auto c = MakePtr<BuyDollHouseController>();
                        // The pointer form of any_cast gives null on another type instead of
                        // throwing, so a caller that passes no bool leaves isUseCards at the
                        // controller's own default.
                        if (const bool* cards = std::any_cast<bool>(&arg)) c->isUseCards = *cards;
                        return Ptr<BaseController>(c);
                      }});
  Templates::RegisterComponent<SweepLogView>("SweepLogView");
  Templates::RegisterComponent<LogItem>("LogItem");
  Templates::RegisterComponent<DollhouseRuleView>("DollhouseRuleView");
  Screens::Register<CollFurnCardsController, CollFurnCardsView>("CollFurnCardsController", "CollFurnCardsView");
  // Each opening makes a new controller, and its sets are handed over before NextMoudle receives
  // it.
  MainDollHouseView::openCollection = [](const std::map<int, std::vector<Ptr<HouseSet>>>& sets) {
    auto c = MakePtr<CollFurnCardsController>();
    c->tHouseSet = sets;
    UIManager::NextMoudle(c);
  };
  // The log and the rules go through the controller that Get() returns, so no new one is made for
  // each opening.
  SweepManager::openLog = [] { SweepLogController::Get().Show(); };
  MainDollHouseView::openRules = [] { DollhouseRuleController::Get().Show(); };
  Templates::RegisterComponent<RePlayAnimation>("RePlayAnimation");
  Templates::RegisterComponent<FurnitureItem>("FurnitureItem");
  Templates::RegisterComponent<FurnitureFaceItem>("FurnitureFaceItem");
  Navigator::Register(GotoHelper::kHouseItem, {.make = [](const std::any& arg) {
                        // A caller can prepare the controller, for example with the piece to open.
                        // The cast matches the exact pointer type: an upgrade controller passed as
                        // Ptr<BaseController> is not recognised, and like a null pointer it leads
                        // to a new, plain one.
                        if (const auto* given = std::any_cast<Ptr<UpgradeFurnitureController>>(&arg); given && *given)
                          return Ptr<BaseController>(*given);
                        return Ptr<BaseController>(MakePtr<UpgradeFurnitureController>());
                      }});
  // The info pop-up from the upgrade screen's centre icon, the beauty list's rows, the editor's store and the
  // handbook's furniture.
  UpgradeFurnitureView::openFurnitureInfo = [](Ptr<ItemBase> item, int32_t level,
                                               std::vector<Ptr<DollHouseItem>> pieces) {
    SingleFurnitureInfoController::Open(std::move(item), level, std::move(pieces), false);
  };
  FurnitureFaceItem::openInfo = [](Ptr<ItemBase> item, int32_t level, std::vector<Ptr<DollHouseItem>> pieces) {
    SingleFurnitureInfoController::Open(std::move(item), level, std::move(pieces), true);
  };
  DollHouseView::openFurnitureInfo = [](int32_t itemId) {
    // These callers know just an item id, so the pop-up opens at level 0 with the session's
    // pieces. An id without an item record opens nothing.
    if (Ptr<ItemBase> item = Global::GetItemBaseById(itemId))
      SingleFurnitureInfoController::Open(item, 0, OwnPieces(), false);
  };
  HandBookView::openFurnitureInfo = [](int32_t itemId) {
    if (Ptr<ItemBase> item = Global::GetItemBaseById(itemId))
      SingleFurnitureInfoController::Open(item, 0, OwnPieces(), true);
  };
  MainDollHouseView::openBeauty = [](std::vector<Ptr<DollHouse>> rooms, std::vector<Ptr<DollHouseItem>> houseList,
                                     int64_t playerId, Ptr<PlayerFriendInfo> friend_, bool suitPage) {
    auto c = MakePtr<FurnitureFaceController>();
    c->dollhouseList = std::move(rooms);
    c->houseList = std::move(houseList);
    c->playerId = playerId;
    c->friend_ = std::move(friend_);
    // The page is handed over as an index: 1 for the suit page, 0 otherwise.
    c->selectType = suitPage ? 1 : 0;
    UIManager::NextMoudleForNewWin(c);
  };
  ItemLinks::belowIsFurnitureInfo = [] {
    // True only when the previous controller is the furniture info and no MangeDollHouse instance
    // exists. The comparison is by text, so it depends on the controller's name staying equal to
    // the one registered above.
    Ptr<BaseController> below = UIManager::GetPrevCont();
    return below && below->name == "SingleFurnitureInfoController" && !MangeDollHouse::Instance();
  };
}
