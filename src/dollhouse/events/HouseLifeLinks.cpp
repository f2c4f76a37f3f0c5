/*
 * Fills the static hooks that let the home screen, the SweepManager, the reveal screen and the
 * tree's pop-up call each other without holding pointers. Calls from the home go to the
 * SweepManager or the friend panel, and the manager's questions about the shown house are answered
 * from the home. The lambdas look up the current instance when called, so registration can come
 * before those screens exist. RegisterDollHouseEditor has to run first, because its openEditor
 * hook is captured and wrapped here.
 */
#include "dollhouse/events/HouseLifeLinks.h"

#include "core/UserInstance.h"
#include "dollhouse/events/SweepManager.h"
#include "dollhouse/friends/FriendHousePanel.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/tree/CoinTree.h"
#include "engine/scene/Template.h"
#include "heroes/reveal/GetSingleRole.h"
#include "items/shop/GoodsAttribute.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

// Null when the home screen is not there, so callers need a fallback.
MainDollHouseController* HomeController() {
  MainDollHouseView* home = MainDollHouseView::Instance();
  return home ? home->GetController() : nullptr;
}

}  // namespace

void RegisterHouseLife() {
  Templates::RegisterComponent<CoinTreeView>("CoinTreeView");
  Templates::RegisterComponent<FriendHousePanel>("FriendHousePanel");
  Templates::RegisterComponent<FriendHouseInfo>("FriendHouseInfo");
  MainDollHouseView::eventsArrived = [](std::vector<Ptr<DollHouseEventInfo>> events, Ptr<DollHouseInviteInfo> invite,
                                        Ptr<DollHouseRedPointInfo> redPoint) {
    if (SweepManager* s = SweepManager::Ins()) s->GetEventCallBack(std::move(events), std::move(invite), redPoint);
  };
  MainDollHouseView::treeArrived = [](Ptr<DollHouseTreeInfo> tree, std::vector<Ptr<TinyDollHouseTreeInfo>> trees) {
    if (SweepManager* s = SweepManager::Ins()) s->RequestTreeCallBack(std::move(tree), std::move(trees));
  };
  MainDollHouseView::openFriendPanel = [] {
    if (FriendHousePanel* p = FriendHousePanel::Instance()) p->OnClickFriendButton();
  };
  SweepManager::inviteFriends = [](int64_t eventId) {
    if (FriendHousePanel* p = FriendHousePanel::Instance()) p->InitInviateFriendInfo(eventId);
  };
  MainDollHouseView::skipTreeWait = [] {
    if (SweepManager* s = SweepManager::Ins()) s->SkipHarvestWait();
  };
  MainDollHouseView::sceneTap = [](Node& hit) {
    SweepManager* s = SweepManager::Ins();
    // False without a manager, which leaves the tap unhandled.
    return s && s->OnSceneTap(hit);
  };
  MainDollHouseView::sceneBusy = [] {
    SweepManager* s = SweepManager::Ins();
    return s && s->isCleaning;
  };
  SweepManager::shownPlayer = [] {
    MainDollHouseController* c = HomeController();
    // 0 stands for no shown player.
    return c ? c->playerId : int64_t(0);
  };
  SweepManager::ownHouse = [] {
    MainDollHouseController* c = HomeController();
    // With no home controller the house counts as the player's own.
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
  // The tree's new model grows in on the reveal screen, with its level and harvest gold before and after.
  SweepManager::treeReveal = [](Ptr<DollHouseTreeInfo> before, Ptr<DollHouseTreeInfo> after) {
    // The two records only have to be present here; the figures for the reveal are read by
    // treeGrowth from the manager, which must therefore already hold both.
    if (!before || !after) return;
    auto c = MakePtr<GetSingleRoleConroller>();
    // Only a pop-up that is showing is hidden and given a callback, so one that was closed before
    // the reveal does not open after it.
    c->type = GetSingleType::Tree;
    // The tree's pop-up stands aside while the reveal is on, and is back when it closes.
    if (Ref<CoinTreeView> popUp = CoinTreeController::Get().goView; popUp && popUp->node().activeSelf()) {
      popUp->node().SetActive(false);
      c->callBack = [popUp] {
        // Checked again because the pop-up may have been destroyed during the reveal.
        if (popUp) popUp->node().SetActive(true);
      };
    }
    UIManager::NextMoudleForNewWin(c);
  };
  GetSingleRoleView::treeGrowth = []() -> std::optional<GetSingleRoleView::TreeGrowth> {
    SweepManager* s = SweepManager::Ins();
    // The older record is filled by a watering, so before the first one there is no growth to
    // report.
    if (!s || !s->old_dhTreeInfo || !s->dhTreeInfo) return std::nullopt;
    return GetSingleRoleView::TreeGrowth{s->old_dhTreeInfo->level, s->dhTreeInfo->level, s->old_dhTreeInfo->gold,
                                         s->dhTreeInfo->gold, s->dhTreeInfo->modelId};
  };
  // The decorating editor works on a bare house: the markers, the tree and the mailbox hide while it is open.
  MainDollHouseView::openEditor = [inner = MainDollHouseView::openEditor](Ptr<BaseController> editor,
                                                                          Ref<DollHouseInfo> house) {
    // Hidden before the editor opens; shownAgain below is the counterpart that brings the same
    // objects back.
    if (SweepManager* s = SweepManager::Ins()) s->SetSweepObjListVisible(false);
    if (inner) inner(std::move(editor), std::move(house));
  };
  MainDollHouseView::shownAgain = [] {
    if (SweepManager* s = SweepManager::Ins()) s->SetSweepObjListVisible(true);
  };
  CoinTreeController::buyGoods = [](int32_t goodsId, Ref<Node> over, std::function<void()> done) {
    const auto& extra = UserInstance::instance().playerExtra;
    Ptr<Mall> entry;
    if (extra)
      for (const auto& m : extra->mallInfo)
        if (m && m->goodsId == goodsId) entry = m;
    // `done` is not called on this path, nor when the player's extra record is absent.
    if (!entry) {
      MsgToastController::Show("肥料暂未上架");
      return;
    }
    // The top bar comes with its friendship slot while the pop-up is open; the pop-up puts it back when it closes.
    StaticModelController::ShowStaticMoudle();
    // A bar that already exists is switched directly; otherwise the type is left for the next view
    // to pick up.
    if (StaticModelView* bar = StaticModelView::Instance())
      bar->SetLabelState(StaticModelView::ViewType::FRIENDSHIP);
    else
      StaticModelView::SetNextViewType(StaticModelView::ViewType::FRIENDSHIP);
    auto& c = GoodsAttributeController::Get();
    c.isTopFlag = true;
    // Set before Show, so the pop-up has its node to stand over when it opens.
    c.standOver = std::move(over);
    c.Show(entry, 0, std::move(done), true);
  };
}
