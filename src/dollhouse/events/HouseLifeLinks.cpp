#include "dollhouse/events/HouseLifeLinks.h"

#include <fmt/format.h>

#include "core/UserInstance.h"
#include "dollhouse/events/SweepManager.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/tree/CoinTree.h"
#include "items/shop/GoodsAttribute.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"

namespace {

MainDollHouseController* HomeController() {
  MainDollHouseView* home = MainDollHouseView::Instance();
  return home ? home->GetController() : nullptr;
}

}  // namespace

void RegisterHouseLife() {
  MainDollHouseView::eventsArrived = [](std::vector<Ptr<DollHouseEventInfo>> events, Ptr<DollHouseInviteInfo> invite,
                                        Ptr<DollHouseRedPointInfo> redPoint) {
    if (SweepManager* s = SweepManager::Ins()) s->GetEventCallBack(std::move(events), std::move(invite), redPoint);
  };
  MainDollHouseView::treeArrived = [](Ptr<DollHouseTreeInfo> tree, std::vector<Ptr<TinyDollHouseTreeInfo>> trees) {
    if (SweepManager* s = SweepManager::Ins()) s->RequestTreeCallBack(std::move(tree), std::move(trees));
  };
  MainDollHouseView::skipTreeWait = [] {
    if (SweepManager* s = SweepManager::Ins()) s->SkipHarvestWait();
  };
  MainDollHouseView::sceneTap = [](Node& hit) {
    SweepManager* s = SweepManager::Ins();
    return s && s->OnSceneTap(hit);
  };
  MainDollHouseView::sceneBusy = [] {
    SweepManager* s = SweepManager::Ins();
    return s && s->isCleaning;
  };
  SweepManager::shownPlayer = [] {
    MainDollHouseController* c = HomeController();
    return c ? c->playerId : int64_t(0);
  };
  SweepManager::ownHouse = [] {
    MainDollHouseController* c = HomeController();
    return !c || c->isMyself;
  };
  SweepManager::guideRunning = [] {
    MainDollHouseView* home = MainDollHouseView::Instance();
    return home && home->isGuider;
  };
  SweepManager::helpCounter = [](const std::string& text) {
    if (MainDollHouseView* home = MainDollHouseView::Instance()) home->SetHelpCount(text);
  };
  SweepManager::redrawRedPoints = [] {
    if (MainDollHouseView* home = MainDollHouseView::Instance()) home->SetAllRedPointState();
  };
  // The tree's new model: its level and harvest gold, before and after.
  SweepManager::treeReveal = [](Ptr<DollHouseTreeInfo> before, Ptr<DollHouseTreeInfo> after) {
    if (!before || !after) return;
    MessageController::Get().Show("摇钱树",
                                  fmt::format("{}{} → {}\n{}{} → {}", SweepManager::kLevelCaption, before->level,
                                              after->level, SweepManager::kGoldCaption, before->gold, after->gold),
                                  Callback<>{});
  };
  // The decorating editor works on a bare house: the markers, the tree and the mailbox hide while it is open.
  MainDollHouseView::openEditor = [inner = MainDollHouseView::openEditor](Ptr<BaseController> editor,
                                                                          Ref<DollHouseInfo> house) {
    if (SweepManager* s = SweepManager::Ins()) s->SetSweepObjListVisible(false);
    if (inner) inner(std::move(editor), std::move(house));
  };
  MainDollHouseView::shownAgain = [] {
    if (SweepManager* s = SweepManager::Ins()) s->SetSweepObjListVisible(true);
  };
  CoinTreeController::buyGoods = [](int32_t goodsId, std::function<void()> done) {
    const auto& extra = UserInstance::instance().playerExtra;
    Ptr<Mall> entry;
    if (extra)
      for (const auto& m : extra->mallInfo)
        if (m && m->goodsId == goodsId) entry = m;
    if (!entry) {
      MsgToastController::Show("肥料暂未上架");
      return;
    }
    auto& c = GoodsAttributeController::Get();
    c.isTopFlag = true;
    c.Show(entry, 0, std::move(done), true);
  };
}
