// The player-against-player fights of the stand-in server: the player's attack line-up against another player's
// heroes, fought out by the battle generator and answered wave by wave like any other fight.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"

class ArenaTopChange;
class BattleField;
class BattlePosInfo;
class TinyPlayerRole;
struct SandboxCall;

// Starts a fight against `opponent` (heroes by id, level and grade, in their slot order); its progress id.
// Refuses with 30013 when the player's line-up is empty.
int64_t BeginPvpFight(SandboxCall& c, const std::vector<Ptr<TinyPlayerRole>>& opponent, int32_t opponentPet = 0);
Ptr<BattlePosInfo> PvpPosInfo(SandboxCall& c, int64_t progressId);
// The fight's one wave, with the pet the player summons; refuses with 30003 for a fight that is not the player's.
Ptr<BattleField> PvpWave(SandboxCall& c, int64_t progressId, int32_t petId);
// The replay of a mail's fight record (a rob suffered or a defence): the record's two line-ups fought again.
Ptr<BattleField> MailPlayback(SandboxCall& c, int32_t recordId);
// Whether the account's three-team series has fought its last team: against whom, and whether it won more than it lost.
bool SeriesOver(SandboxCall& c, int64_t& enemyId, bool& won);

// Super PVP's three-team series (SuperPvp.cpp). A team of the player's attack legion: hero ids by position (0 where
// none stands or the player lacks the hero) and its pet (0 for none).
struct SeriesTeam {
  std::vector<int32_t> heroes;
  int32_t pet = 0;
};
SeriesTeam OwnSeriesTeam(SandboxCall& c, int32_t team);
// An opponent's defence team `team` (0 to 2) in a three-team fight: a cast member's or one of the server's teams.
std::vector<Ptr<TinyPlayerRole>> RivalSeriesTeam(SandboxCall& c, int64_t enemyId, int32_t team);
// Refuses a challenge while the wait runs, with none left today or against nobody; else notes the opponent.
void SuperArenaCheck(SandboxCall& c, int64_t enemyId);
// The challenge's end: the new place, the score, the day's count and wait, and the record, whose replay starts at
// `firstRecord` and goes on with `secondRecord`.
Ptr<ArenaTopChange> SuperArenaSettle(SandboxCall& c, bool won, int64_t firstRecord, int64_t secondRecord);
