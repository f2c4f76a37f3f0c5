/*
 * Gives the hero screens their ways to refresh the hall, each doing nothing while the hall view or
 * its team is absent.
 */
#include "app/HeroSeams.h"

#include "hall/MainGame.h"
#include "hall/MainGameTeam.h"
#include "heroes/profile/ArmyInformation.h"
#include "heroes/reveal/GetSingleRole.h"
#include "heroes/roster/RoleRoster.h"

namespace {

void ReloadHallModels() {
  if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ReloadTeamResources();
}

void HallTeamData() {
  if (UIMainGameTeam* team = UIMainGameTeam::Instance()) team->InitTeamData();
}

}  // namespace

void ConnectHeroesToHall() {
  // The roster's slot reloads the team's data, while the reveal's slot of the same name reloads
  // the models and has a separate one for data.
  RoleRoster::reloadHallTeam = HallTeamData;
  GetSingleRoleView::reloadHallTeam = ReloadHallModels;
  GetSingleRoleView::hallTeamData = HallTeamData;
  ArmyInformationView::reloadHallHeadFrame = [](int32_t frame) {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ReloadHeadBackground(frame);
  };
  ArmyInformationView::reloadHallTitle = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->UpdateInfo();
  };
}
