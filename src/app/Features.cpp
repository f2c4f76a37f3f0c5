// One include and one call a feature. The file merges line by line (see .gitattributes), so keep one entry a line.
#include "app/Features.h"

#include "app/DriveHooks.h"
#include "battle/engine/BattleTest.h"
#include "battle/engine/RegisterBattle.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "hall/RegisterHall.h"
#include "heroes/RegisterHeroes.h"
#include "items/RegisterItems.h"
#include "login/RegisterLogin.h"
#include "login/RegisterLoginPlatforms.h"
#include "ui/GotoHelper.h"

void RegisterFeatures() {
  RegisterLogin();
  RegisterLoginPlatforms();
  RegisterHeroes();
  RegisterItems();
  RegisterHall();
  RegisterBattle();
  RegisterBattleScreens();
  DriveHooks::Get().openers[BattleTest::kName] = BattleTest::Start;
  DriveHooks::Get().openers[GotoHelper::kPack] = [] { GotoHelper::OpenAtOnce(GotoHelper::kPack); };
  DriveHooks::Get().openers[GotoHelper::kCompound] = [] { GotoHelper::OpenAtOnce(GotoHelper::kCompound); };
  DriveHooks::Get().openers[GotoHelper::kRadar] = [] { GotoHelper::OpenAtOnce(GotoHelper::kRadar); };
}
