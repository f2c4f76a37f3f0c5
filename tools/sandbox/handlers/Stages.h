// What the campaign's stand-in keeps beyond its own calls: the world rules and helpers a new player starts with,
// the record of a won gate fight (stars, progress, energy, elite tries) and a helper used for a fight.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"
#include "sandbox/ServedItems.h"

class Award;
class PlayerExtra;
struct SandboxCall;

void FillStageWorld(PlayerExtra& extra);
void RecordCampaignWin(SandboxCall& c, int32_t gateId, int32_t mode, int32_t stars);
// What a gate's row of the served table gives for a win in `mode` (1 elite): what the gate panel shows. A gate
// without a row pays nothing, and the log says so.
GateAward GateRowAward(const SandboxCall& c, int32_t gateId, int32_t mode);
// The items of a won or swept gate's award, put in the bag.
std::vector<Ptr<Award>> GiveGateItems(SandboxCall& c, const GateAward& award);
void MarkHelperUsed(SandboxCall& c, int64_t helperId);
// The side stages: a try is left today (refused otherwise), and a won level's stars, the try it took and its loot,
// its gold and items given to the player and all of it returned for the result to list (its experience is for the
// heroes who fought).
void CheckChallengeTry(SandboxCall& c, int32_t gateId);
std::vector<Ptr<Award>> RecordChallengeWin(SandboxCall& c, int32_t gateId, int32_t mode, int32_t stars);
// The constellation board: a battle card's fight may start (refused otherwise; the card's stars when it may), and
// its end turns the card won or lost; the board as it stands then.
class PlayerStar;
int32_t CheckStarFight(SandboxCall& c, int32_t cardIndex, int64_t helpPlayerId, bool isDouble);
// A won card's awards go to the bag and, when `given` is set, onto that list.
Ptr<PlayerStar> EndStarFight(SandboxCall& c, int32_t cardIndex, bool won, std::vector<Ptr<Award>>* given = nullptr);
