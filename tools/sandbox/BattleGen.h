// A small seeded battle generator for the stand-in server: given the line-ups of both sides it fights each wave
// out and writes it as the battle records of the wire model, so that hit points, energy, buffs, deaths, revivals,
// pets and results agree from line to line and from wave to wave. The stronger side usually wins; any kind of
// record line can be asked for, and then appears in the first wave that can hold it.
//
//   BattleGen gen(left, {wave1, wave2}, {.seed = 7, .require = {LineKind::Heal, LineKind::Protect}});
//   Ptr<BattlePosInfo> sides = gen.PosInfo();
//   Ptr<BattleField> first = gen.Fight(1, petId);   // then 2, ... while the left side wins
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class Attacker;
class BattleField;
class BattlePosInfo;
class PlayerRoleAttr;

// One combatant of a line-up.
struct GenFighter {
  int32_t roleId = 0;
  int32_t modelId = 0;
  int32_t level = 1;
  int32_t pos = 0;
  int32_t suit = 0;
  int32_t roleClass = 1;
  int32_t element = 0;
  int32_t npcType = 0;  // 1: a boss
  int32_t skillId = 0;  // the skill it casts at full energy
  bool canShift = false;
  bool healer = false;
  bool volleys = false;  // its skill's hits are volleys of two kinds in turn, not hits of the skill's own id
  int64_t hpMax = 0;     // 0: from the level
  int32_t attack = 0;    // 0: from the level
  // The rest of its attributes; 0 leaves each out: no defence, the side's slot order, the usual odds of a critical
  // hit and of a miss.
  int32_t defence = 0;
  int32_t speed = 0;
  int32_t hit = 0, hitRes = 0;
  int32_t crit = 0, critRes = 0;
  std::string name;
};

struct GenSide {
  std::vector<GenFighter> fighters;
  std::optional<GenFighter> pet;
  int32_t fighting = 0;  // the side's fighting power, as the battle's start and each wave show it
};

// The kinds of record line.
enum class LineKind {
  Attack,        // a normal attack that hits
  Crit,          // a normal attack that hits critically
  Dodge,         // a normal attack that misses
  Protect,       // a normal attack that an ally steps in to take
  Heal,          // an ordinary heal
  Skill,         // a skill at full energy
  Shift,         // a transformation
  ShiftBack,     // a transformed combatant takes its own form again
  SettleAtOnce,  // a line that plays no action
  Settlement,    // the buffs' settlement at the end of a round, with no acting combatant
  Pet,           // the pet's entry
  Revive,        // a fallen ally stands up again
  Death,         // a line after which someone lies dead
};

struct GenOptions {
  uint64_t seed = 1;
  std::vector<LineKind> require;
  int32_t maxRounds = 30;
  int64_t progressId = 1;
};

class BattleGen {
 public:
  static constexpr int32_t kPetRoleId = 9999;
  static constexpr int32_t kSkillAttack = 1, kSkillHeal = 2, kSkillNone = 3, kSkillShift = 900, kSkillShiftBack = 901;
  static constexpr int32_t kVolleyA = 9011, kVolleyB = 9012;

  BattleGen(GenSide left, std::vector<GenSide> rightWaves, GenOptions options);
  ~BattleGen();
  BattleGen(BattleGen&&) noexcept;
  BattleGen& operator=(BattleGen&&) noexcept;

  // Both sides as the start reply gives them: the left line-up and one right line-up a wave.
  Ptr<BattlePosInfo> PosInfo() const;
  // Fights wave `wave` (1-based) from where the last one left the left side; the pet `petId` (0: none) enters
  // first. A wave that was already fought is answered again as it was.
  Ptr<BattleField> Fight(int32_t wave, int32_t petId);
  // The left side's pet for the waves still to come (none: the side fights without one).
  void SendPet(std::optional<GenFighter> pet);
  // After a lost wave: the left side stands up at full strength and fights that wave again.
  Ptr<BattleField> Revive();
  int32_t Waves() const;
  bool Over() const;
  bool LeftWon() const;
  // The line kinds that were asked for and have not appeared yet.
  std::vector<LineKind> Missing() const;

  // The line kind of a record line, as the client would tell it.
  static std::vector<LineKind> KindsOf(const class BattleLine& line);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The fighter's numbers when it names none: they grow with the level.
int64_t GenHpOf(const GenFighter& f);
int32_t GenAttackOf(const GenFighter& f);
// Gives the fighter the numbers of an attribute record: hit points, attack, defence, speed, hit and crit.
void GenTakeAttr(GenFighter& f, const PlayerRoleAttr& a);
// The odds that `by`'s normal attack on `on` misses, and that it hits critically.
double GenDodgeOdds(const GenFighter& by, const GenFighter& on);
double GenCritOdds(const GenFighter& by, const GenFighter& on);
// The share of a blow that `on`'s defence lets through, against an attack of `attack`.
double GenDefenceShare(int32_t attack, const GenFighter& on);
