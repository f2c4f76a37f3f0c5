/*
 * Makes the league hall's windows, tabs and list rows known to the screen and template registries,
 * and ties two outside events to the hall. An invitation sent from a player's card is shown on the
 * matching row of the invitations tab, and a teardown makes UserInstance forget the league notice.
 * The card handler searches for its row when it runs, so it does not matter whether the hall is
 * open.
 */
#include "league/RegisterLeagueManage.h"

#include "core/UserInstance.h"
#include "engine/scene/Template.h"
#include "league/invite/LeagueInviteMgr.h"
#include "league/mall/LeagueMall.h"
#include "league/manage/MyLeagueMgr.h"
#include "league/members/LeagueMemberMgr.h"
#include "league/texts/LeagueTexts.h"
#include "league/widgets/LeagueMonsterMaterial.h"
#include "social/OtherPlayerInfo.h"
#include "ui/Screens.h"
#include "ui/UiHooks.h"

void RegisterLeagueManage() {
  Screens::Register<MyLeagueMgrController, MyLeagueMgrView>(MyLeagueMgrController::kName, "MyLeagueMgrView");
  Screens::Register<AppointLeaguePositionController, AppointLeaguePositionView>(AppointLeaguePositionController::kName,
                                                                                "AppointLeaguePositionView");
  Screens::Register<ChangeLeagueNameController, ChangeLeagueNameView>(ChangeLeagueNameController::kName,
                                                                      "ChangeLeagueNameView");
  Screens::Register<ChangeLeagueSloganController, ChangeLeagueSloganView>(ChangeLeagueSloganController::kName,
                                                                          "ChangeLeagueSloganView");
  Screens::Register<LeagueNoticeController, LeagueNoticeView>(LeagueNoticeController::kName, "LeagueNoticeView");
  // The controller and the view differ in more than their suffix here, and the registered string
  // follows the view's name, not the controller's.
  Screens::Register<UpgradeLeagueController, UpgradeLeagueLevelView>(UpgradeLeagueController::kName,
                                                                     "UpgradeLeagueLevelView");
  Templates::RegisterComponent<LeagueInfoMgrView>("LeagueInfoMgrView");
  Templates::RegisterComponent<LeagueRuleMgrView>("LeagueRuleMgrView");
  Templates::RegisterComponent<LeagueWelfareMgrView>("LeagueWelfareMgrView");
  Templates::RegisterComponent<LeagueWelfareItem>("LeagueWelfareItem");
  Templates::RegisterComponent<LeagueMemberMgrView>("LeagueMemberMgrView");
  Templates::RegisterComponent<MemberInfoItem>("MemberInfoItem");
  Templates::RegisterComponent<LeagueCheckMgrView>("LeagueCheckMgrView");
  Templates::RegisterComponent<LeagueInviteMgrView>("LeagueInviteMgrView");
  Templates::RegisterComponent<CheckItem>("CheckItem");
  Templates::RegisterComponent<InviteItem>("InviteItem");
  Templates::RegisterComponent<LeagueMonsterMaterial>("LeagueMonsterMaterial");
  Templates::RegisterComponent<LeagueMallView>("LeagueMallView");
  Templates::RegisterComponent<LeagueGoodsItem>("LeagueGoodsItem");
  // A card that invited a player marks his row of the invitations tab.
  OtherPlayerInfoView::invitedFromCard = [](int64_t playerId) {
    // The card can be used while the hall is closed, so the screen is looked up at the time of the
    // call and may be null.
    MyLeagueMgrView* screen = MyLeagueMgrView::ins.get();
    // The tab is asked for by its index and its type together; a missing screen gives a null tab.
    LeagueInviteMgrView* tab = screen ? screen->Panel<LeagueInviteMgrView>(LeagueMgrRules::kInvite) : nullptr;
    // Each missing link, be it screen, tab or row, ends the chain quietly. A player who has no row
    // in the tab therefore changes nothing here.
    if (CheckItem* row = tab ? tab->RowOf(playerId) : nullptr) row->setInviteBtn(true);
  };
  // The notice read by one account is not the next one's.
  UiHooks::onTearDown.Add(Callback<>([] { UserInstance::instance().ForgetLeagueNotice(); }));
}
