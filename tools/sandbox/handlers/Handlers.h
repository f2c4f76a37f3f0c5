// The handler files of the stand-in game server, one a feature; AddAllHandlers (AllHandlers.cpp) calls each.
#pragma once

class GameCalls;

void AddStartHandlers(GameCalls& calls);
void AddSocialHandlers(GameCalls& calls);
void AddOrderHandlers(GameCalls& calls);
void AddBattleHandlers(GameCalls& calls);
void AddHallHandlers(GameCalls& calls);
void AddMinorHandlers(GameCalls& calls);
void AddStageHandlers(GameCalls& calls);
void AddHeroesHandlers(GameCalls& calls);
void AddLineUpHandlers(GameCalls& calls);
void AddItemHandlers(GameCalls& calls);
void AddGrowthHandlers(GameCalls& calls);
// Heroes' attributes and fighting power from their level, grade, equipment and skills.
class PlayerExtra;
void RecomputeHeroes(PlayerExtra& extra);
// The experience a hero needs to rise from `level` to the next, by the sample level table.
int32_t HeroLevelExp(int32_t level);
