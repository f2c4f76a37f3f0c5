// One call a feature's handler file. The file merges line by line (see .gitattributes), so keep one entry a line.
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"

// clang-format off
void AddAllHandlers(GameCalls& calls) {
  AddStartHandlers(calls);
  AddSocialHandlers(calls);
  AddMailHandlers(calls);
  AddFriendHandlers(calls);
  AddRankHandlers(calls);
  AddOrderHandlers(calls);
  AddBattleHandlers(calls);
  AddMinorHandlers(calls);
  AddStageHandlers(calls);
  AddHeroesHandlers(calls);
  AddLineUpHandlers(calls);
  AddItemHandlers(calls);
  AddGrowthHandlers(calls);
  AddGrowthTabHandlers(calls);
  AddGrowthAdvanceHandlers(calls);
  AddRadarHandlers(calls);
  AddShareHandlers(calls);
  AddDollHouseHandlers(calls);
  AddHouseLifeHandlers(calls);
  AddFurnitureHandlers(calls);
  AddActivityHandlers(calls);
  AddShopHandlers(calls);
  AddGuideHandlers(calls);
  AddArenaHandlers(calls);
  AddRobHandlers(calls);
  AddTrialHandlers(calls);
  AddSuperPvpHandlers(calls);
  AddLeagueHandlers(calls);
  AddLeagueBeastHandlers(calls);
  AddLeagueBossHandlers(calls);
  AddLeagueMineHandlers(calls);
  AddLeagueHallHandlers(calls);
  AddLeagueTaskHandlers(calls);
  AddTaskHandlers(calls);
  AddQuizHandlers(calls);
  AddPermitHandlers(calls);
  AddAdvertHandlers(calls);
  AddSignInHandlers(calls);
}
// clang-format on
