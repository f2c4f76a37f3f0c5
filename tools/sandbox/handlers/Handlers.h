// The handler files of the stand-in game server, one a feature; AddAllHandlers (AllHandlers.cpp) calls each. One
// registration a line: this file merges line by line. The rules the files share are in PlayerRules.h.
#pragma once
class GameCalls;
struct SandboxCall;
class RedPointInfo;

void AddStartHandlers(GameCalls& calls);
void AddSocialHandlers(GameCalls& calls);
void AddMailHandlers(GameCalls& calls);
void AddFriendHandlers(GameCalls& calls);
// The friend flags of the hall's red points, as the caller's friends, applications and gifts stand.
void SetFriendRedPoints(SandboxCall& c, RedPointInfo& r);
void AddRankHandlers(GameCalls& calls);
void AddOrderHandlers(GameCalls& calls);
void AddBattleHandlers(GameCalls& calls);
void AddGuideHandlers(GameCalls& calls);
void AddMinorHandlers(GameCalls& calls);
void AddStageHandlers(GameCalls& calls);
void AddHeroesHandlers(GameCalls& calls);
void AddLineUpHandlers(GameCalls& calls);
void AddItemHandlers(GameCalls& calls);
void AddGrowthHandlers(GameCalls& calls);
void AddGrowthTabHandlers(GameCalls& calls);
void AddGrowthAdvanceHandlers(GameCalls& calls);
void AddRadarHandlers(GameCalls& calls);
void AddShareHandlers(GameCalls& calls);
void AddDollHouseHandlers(GameCalls& calls);
void AddHouseLifeHandlers(GameCalls& calls);
void AddFurnitureHandlers(GameCalls& calls);
void AddActivityHandlers(GameCalls& calls);
void AddShopHandlers(GameCalls& calls);
void AddArenaHandlers(GameCalls& calls);
void AddRobHandlers(GameCalls& calls);
void AddTrialHandlers(GameCalls& calls);
void AddSuperPvpHandlers(GameCalls& calls);
void AddLeagueHandlers(GameCalls& calls);
void AddLeagueBeastHandlers(GameCalls& calls);
void AddLeagueBossHandlers(GameCalls& calls);
void AddLeagueMineHandlers(GameCalls& calls);
void AddLeagueHallHandlers(GameCalls& calls);
// The league hall's flag of the hall's red points: applicants wait for an officer of the caller's league.
void SetLeagueHallRedPoints(SandboxCall& c, RedPointInfo& r);
void AddLeagueTaskHandlers(GameCalls& calls);
void AddTaskHandlers(GameCalls& calls);
void AddQuizHandlers(GameCalls& calls);
void AddPermitHandlers(GameCalls& calls);
void AddAdvertHandlers(GameCalls& calls);
void AddSignInHandlers(GameCalls& calls);
