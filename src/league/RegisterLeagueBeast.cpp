#include "league/RegisterLeagueBeast.h"

#include "battle/screens/lineup/LineUpLinks.h"
#include "league/beast/LeagueMagicalPower.h"
#include "league/beast/LeagueMonsterShow.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "league/widgets/MagicalPowerItem.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

void RegisterLeagueBeast() {
  Screens::Register<LeagueMonsterShowController, LeagueMonsterShowView>(LeagueMonsterShowController::kName,
                                                                        "LeagueMonsterShowView");
  Screens::Register<ChangeMonsterNameController, ChangeMonsterNameView>(ChangeMonsterNameController::kName,
                                                                        "ChangeMonsterNameView");
  Templates::RegisterComponent<LeagueMonsterProperty>("LeagueMonsterProperty");
  Templates::RegisterComponent<LeagueMonsterEquipment>("LeagueMonsterEquipment");
  Templates::RegisterComponent<LeagueMonsterSkill>("LeagueMonsterSkill");
  Templates::RegisterComponent<MonsterSkillItem>("MonsterSkillItem");
  Templates::RegisterComponent<MonsterSkillInfoView>("MonsterSkillInfoView");
  Templates::RegisterComponent<UpgradeMonsterSkillLevelView>("UpgradeMonsterSkillLevelView");
  Templates::RegisterComponent<LeagueMonsterChangeLife>("LeagueMonsterChangeLife");
  Templates::RegisterComponent<MonsterBaseInfo>("MonsterBaseInfo");
  Templates::RegisterComponent<LeagueMonsterShape>("LeagueMonsterShape");
  Templates::RegisterComponent<MonsterSuitInfoItem>("MonsterSuitInfoItem");
  Templates::RegisterComponent<LeagueMonsterMagical>("LeagueMonsterMagical");
  Templates::RegisterComponent<MonsterMagicalItem>("MonsterMagicalItem");
  Templates::RegisterComponent<LeagueMonsterUpgrade>("LeagueMonsterUpgrade");
  Templates::RegisterComponent<MagicalPowerItem>("MagicalPowerItem");
  Screens::Register<LeagueMagicalPowerController, LeagueMagicalPowerView>(LeagueMagicalPowerController::kName,
                                                                          "LeagueMagicalPowerView");
  // The line-up's way to the beast's bonuses, once it has checked that the player belongs to a league.
  Navigator::Register(LineUpLinks::kLeagueMagical, {.run = [](GotoHelper&, const std::any&) {
                        UIManager::NextMoudleForNewWin(MakePtr<LeagueMagicalPowerController>());
                      }});
}
