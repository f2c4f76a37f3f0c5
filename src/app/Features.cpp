// One include and one call a feature. The file merges line by line (see .gitattributes), so keep one entry a line.
#include "app/Features.h"

#include "app/DriveHooks.h"
#include "app/LineUpLinks.h"
#include "battle/engine/BattleTest.h"
#include "battle/engine/RegisterBattle.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "battle/screens/lineup/RegisterLineUp.h"
#include "hall/RegisterHall.h"
#include "heroes/RegisterHeroes.h"
#include "items/RegisterItems.h"
#include "login/RegisterLogin.h"
#include "login/RegisterLoginPlatforms.h"

void RegisterFeatures() {
  RegisterLogin();
  RegisterLoginPlatforms();
  RegisterHeroes();
  RegisterItems();
  RegisterHall();
  RegisterBattle();
  RegisterBattleScreens();
  RegisterLineUp();
  RegisterLineUpLinks();
  DriveHooks::Get().openers[BattleTest::kName] = BattleTest::Start;
}
