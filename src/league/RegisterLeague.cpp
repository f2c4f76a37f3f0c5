#include "league/RegisterLeague.h"

#include "core/UserInstance.h"
#include "league/beast/ChooseMonsterItem.h"
#include "league/entry/LeagueList.h"
#include "league/entry/LeagueMain.h"
#include "league/rules/LeagueInfoMgr.h"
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
  Templates::RegisterComponent<LeagueListItem>("LeagueListItem");
  Templates::RegisterComponent<ChooseMonsterItem>("ChooseMonsterItem");
  // The join-level test has run by then (the key's own unlock test).
  Navigator::Register(GotoHelper::kLeague, {.run = [](GotoHelper&, const std::any&) { LeagueEntry::OnClickLeague(); }});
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
  UiHooks::onTearDown.Add(Callback<>([] { LeagueInfoMgr::Instacne().Clear(); }));
}
