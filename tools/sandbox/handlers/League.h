// What the league handlers tell the login: the league's numbers of the day (join and founding levels, costs).
#pragma once
#include "engine/base/Ptr.h"

class LeagueDyamicInfo;
struct SandboxCall;

Ptr<LeagueDyamicInfo> LeagueLoginInfo(SandboxCall& c);
