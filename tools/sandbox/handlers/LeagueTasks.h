// What the league's task handlers tell the territory: the task monsters that wait there for the caller.
#pragma once
#include <vector>

#include "engine/base/Ptr.h"

class LeagueTaskProgress;
struct SandboxCall;

// The patrols and protect tasks of the territory, with the gates whose monsters stand for them.
std::vector<Ptr<LeagueTaskProgress>> TerritoryTasks(SandboxCall& c);
