// One include and one call a feature: its registration (screens, templates, seams) and its links (app/<Feature>Links,
// the slots of that feature that the others fill), in the order they must run. The scripted player's hooks are not
// here (app/DriveHooks.cpp). The file merges line by line (see .gitattributes), so keep one entry a line.
#include "app/Features.h"

// clang-format off
#include "activities/RegisterActivities.h"
#include "activities/tasks/RegisterTasks.h"
#include "activities/quiz/RegisterQuiz.h"
#include "activities/advert/RegisterAdverts.h"
#include "activities/permit/RegisterPermit.h"
#include "app/ActivitiesLinks.h"
#include "app/BattleLinks.h"
#include "app/HallLinks.h"
#include "app/HeroesLinks.h"
#include "app/ItemsLinks.h"
#include "app/LoginLinks.h"
#include "app/StageLinks.h"
#include "app/UiLinks.h"
#include "app/LineUpLinks.h"
#include "app/ShopLinks.h"
#include "battle/engine/RegisterBattle.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "battle/screens/lineup/RegisterLineUp.h"
#include "dollhouse/RegisterDollHouse.h"
#include "hall/RegisterHall.h"
#include "heroes/RegisterHeroes.h"
#include "items/RegisterItems.h"
#include "league/RegisterLeague.h"
#include "league/RegisterLeagueBeast.h"
#include "league/tasks/RegisterLeagueTasks.h"
#include "league/RegisterLeagueManage.h"
#include "login/RegisterLogin.h"
#include "login/RegisterLoginPlatforms.h"
#include "pvp/RegisterPvp.h"
#include "shop/RegisterShop.h"
#include "social/RegisterSocial.h"
#include "social/friends/RegisterFriends.h"
#include "social/rank/RegisterRank.h"
#include "stages/RegisterStages.h"
// clang-format on
#include "ui/GotoHelper.h"

void RegisterFeatures() {
  RegisterLogin();
  RegisterLoginPlatforms();
  RegisterHeroes();
  RegisterItems();
  RegisterHall();
  RegisterSocial();
  RegisterFriends();
  RegisterRank();
  RegisterLeague();
  RegisterLeagueBeast();
  RegisterLeagueTasks();
  RegisterLeagueManage();
  RegisterBattle();
  RegisterBattleScreens();
  LinkUi();
  RegisterStages();
  LinkStages();
  LinkHeroes();
  RegisterLineUp();
  LinkLineUp();
  RegisterDollHouse();
  RegisterShop();
  LinkShop();
  LinkItems();
  Navigator::AnswerFromSession();
  LinkBattle();
  LinkLogin();
  LinkHall();
  RegisterActivities();
  RegisterTasks();
  RegisterQuiz();
  RegisterAdverts();
  RegisterPermit();
  LinkActivities();
  RegisterPvp();
}
