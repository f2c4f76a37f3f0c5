#include "league/RegisterLeague.h"

#include "core/UserInstance.h"
#include "items/rules/ItemLinks.h"
#include "league/beast/ChooseMonsterItem.h"
#include "league/entry/LeagueList.h"
#include "league/entry/LeagueMain.h"
#include "league/rules/LeagueInfoMgr.h"
#include "league/territory/LeagueTerritory.h"
#include "league/widgets/TimeInfoMgr.h"
#include "social/rules/SocialLinks.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

void RegisterLeague() {
  Screens::Register<LeagueMainController, LeagueMainView>(LeagueMainController::kName, "LeagueMainView");
  Screens::Register<LeagueListController, LeagueListView>(LeagueListController::kName, "LeagueListView");
  Screens::Register<CreateLeagueController, CreateLeagueView>(CreateLeagueController::kName, "CreateLeagueView");
  Screens::Register<JoinLeagueInfoController, JoinLeagueInfoView>(JoinLeagueInfoController::kName,
                                                                  "JoinLeagueInfoView");
  Screens::Register<LeagueTerritoryController, LeagueTerritoryView>(LeagueTerritoryController::kName,
                                                                    "LeagueTerritoryView");
  Templates::RegisterComponent<LeagueMonstersMgr>("LeagueMonstersMgr");
  Templates::RegisterComponent<LeagueListItem>("LeagueListItem");
  Templates::RegisterComponent<ChooseMonsterItem>("ChooseMonsterItem");
  Templates::RegisterComponent<TimeInfoMgr>("TimeInfoMgr");
  // The join-level test has run by then (the key's own unlock test).
  Navigator::Register(GotoHelper::kLeague, {.run = [](GotoHelper&, const std::any&) { LeagueEntry::OnClickLeague(); }});
  // The where-to-get link to the territory goes through the league entry: its join level and the membership query.
  Navigator::Register(ItemLinks::kLeagueTerritory,
                      {.run = [](GotoHelper& helper, const std::any&) { helper.Go(GotoHelper::kLeague); }});
  // The invitation card of a league, from a chat invitation or an invitation mail.
  Navigator::Register(SocialLinks::kJoinLeagueInfo, {.run = [](GotoHelper&, const std::any& arg) {
                        const auto* info = std::any_cast<SocialLinks::JoinLeagueInfo>(&arg);
                        if (!info || !info->league) return;
                        auto c = MakePtr<JoinLeagueInfoController>();
                        c->league = info->league;
                        c->emailId = info->emailId;
                        UIManager::NextMoudleForNewWin(c);
                      }});
  // Nothing of one account's league reaches the next one.
  UiHooks::onTearDown.Add(Callback<>([] {
    LeagueInfoMgr::Instacne().Clear();
    if (LeagueMonstersMgr* scene = LeagueMonstersMgr::instance.get()) Destroy(scene->node());
    LeagueMonstersMgr::instance = {};
  }));
}
