#include "app/GrowthTabLinks.h"

#include <vector>

#include "app/DriveHooks.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "hall/MainGame.h"
#include "hall/guide/NewbieGuideView.h"
#include "heroes/growth/advance/Reincarnation.h"
#include "heroes/growth/fashion/Fashion.h"
#include "heroes/growth/intensify/EuipmentIntensify.h"
#include "heroes/growth/relations/RelationShip.h"
#include "login/ZqSDKController.h"
#include "model/HeroRecords.h"
#include "model/ShopRecords.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"

void ConnectGrowthTabs() {
  Fashion::reloadHallTeam = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ReloadTeamResources();
  };
  Fashion::createOrder = [](int32_t mallId, int32_t rmb, const std::string& goods) {
    auto mall = MakePtr<Mall>();
    mall->mallId = mallId;
    ZqSDKController::RequestCreateOrder(mall, mallId, rmb, goods, {});
  };
  FaceChangeView::guideTakes = [](FaceChangeView* view) {
    if (!NewbieGuideView::Instance()) NewbieGuideView::Open();
    // The pop-up opens over the overlay that drives it: the overlay comes back on top, so that its row is seen and
    // its tap reaches it.
    if (NewbieGuideView* guide = NewbieGuideView::Instance()) {
      guide->screens.faceChange = Ref<Component>(view);
      guide->node().SetAsLastSibling();
    }
  };
  // The line-up editors hand over the line-up being edited.
  Navigator::Register(LineUpLinks::kBonds, {.run = [](GotoHelper& helper, const std::any& arg) {
                        auto c = MakePtr<LuakyChanceController>();
                        if (const auto* ids = std::any_cast<std::vector<int32_t>>(&arg)) {
                          c->joinRoles = MakePtr<PlayerDefaultRole>();
                          c->joinRoles->rIds = *ids;
                        }
                        helper.NextModuleForWin(c);
                      }});
  // The earlier intensify preview, which no button opens.
  DriveHooks::Get().openers["EuipmentIntensifyController"] = [] {
    UIManager::NextMoudle(MakePtr<EuipmentIntensifyController>());
  };
  // The reincarnation preview, which no button opens either.
  DriveHooks::Get().openers["ReincarnationController"] = [] {
    UIManager::NextMoudleForNewWin(MakePtr<ReincarnationController>());
  };
}
