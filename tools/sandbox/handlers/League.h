// What the league handlers tell the login: the league's numbers of the day (join and founding levels, costs).
#pragma once
#include "engine/base/Ptr.h"

class LeagueDyamicInfo;
struct SandboxCall;

Ptr<LeagueDyamicInfo> LeagueLoginInfo(SandboxCall& c);

// The beast kind of a league (0 for an unknown league), and the switch to another kind.
int32_t LeagueBeastKind(int64_t leagueId);
void SetLeagueBeastKind(int64_t leagueId, int32_t monsterId);
