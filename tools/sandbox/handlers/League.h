// What the league handlers tell the login (the league's numbers of the day: join and founding levels, costs), and
// what they tell the league's other handler files.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"

class League;
class LeagueDyamicInfo;
class LeaguePlayer;
struct SandboxCall;

Ptr<LeagueDyamicInfo> LeagueLoginInfo(SandboxCall& c);

// The caller's league once the officers have answered his applications (none when he has none), every league
// that is not disbanded, and a league's members with their positions: for the league's other handler files.
Ptr<League> LeagueOfCaller(SandboxCall& c);
std::vector<Ptr<League>> AllLeagues(SandboxCall& c);
std::vector<Ptr<LeaguePlayer>> LeagueMembers(int64_t leagueId);
