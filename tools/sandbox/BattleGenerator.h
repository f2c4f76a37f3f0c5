// A small seeded battle generator for the stand-in server: given the line-ups of both sides it writes waves that
// agree with themselves (hit points, anger, buffs, deaths, revival, pets and results), in which the stronger side
// usually wins. Each kind of record line can be asked for, so that tests and journeys reach every choreographer.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"

class Attacker;
class BattleField;
class BattlePosInfo;

namespace BattleGenerator {

enum LineKind : uint32_t {
  kAttacks = 1 << 0,        // normal attacks (skill 1)
  kHeals = 1 << 1,          // ordinary heals (skill 2)
  kSkills = 1 << 2,         // skills of the casters' own skill ids, several targets
  kSettlements = 1 << 3,    // poison and burn settled between rounds
  kDodges = 1 << 4,         // dodged and parried attacks
  kProtection = 1 << 5,     // an ally steps in front of the target
  kShifts = 1 << 6,         // transformations at full anger
  kPets = 1 << 7,           // a pet line at the start of a wave
  kSettledAtOnce = 1 << 8,  // lines of skill 3
  kAll = 0x1FF,
};

struct Options {
  uint64_t seed = 1;
  uint32_t kinds = kAttacks;
  int32_t maxRounds = 12;
  int32_t petId = 0;  // with kPets: the pet the left side sends (0: none)
  int64_t progressId = 1;
};

// The line-ups of a battle: the left team and one right team per wave.
Ptr<BattlePosInfo> LineUps(std::vector<Ptr<Attacker>> left, std::vector<std::vector<Ptr<Attacker>>> waves,
                           int64_t progressId);

// Every wave of the battle, played in order from full hit points; the battle ends at the first wave the left side
// loses. Wave numbers start at 1; the last one played is terminal.
std::vector<Ptr<BattleField>> Waves(const BattlePosInfo& info, const Options& options);

// A combatant of a line-up: role id, side, slot, model and hit points; anger 0.
Ptr<Attacker> Member(int32_t roleId, bool left, int32_t pos, int32_t modelId, int64_t hp, int32_t skillId = 0);

}  // namespace BattleGenerator
