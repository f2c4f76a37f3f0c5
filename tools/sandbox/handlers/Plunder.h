// The plunder records of an account, kept with its mail (Mail.cpp): the robs it made and suffered, the newest first,
// and the fights they replay.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"

class BattleField;
class PvpRecord;
struct SandboxCall;

std::vector<Ptr<PvpRecord>>& PlunderRecords(SandboxCall& c);
Ptr<PvpRecord> PlunderRecord(SandboxCall& c, int32_t id);
// A new record at the top of the list, with the fight it replays; its id.
int32_t AddPlunderRecord(SandboxCall& c, Ptr<PvpRecord> record, Ptr<BattleField> fight);
// The fight of a record made by a rob here; the sample records replay their two line-ups fought again.
Ptr<BattleField> PlunderPlayback(SandboxCall& c, int32_t id);
