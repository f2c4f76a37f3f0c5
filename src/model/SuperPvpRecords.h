// Super PVP records: the three-team layouts of the super arena and the league trial, built-in opponents, and the
// records of the matched-room mode.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// PvpMatchGroup, PvpMatchPlayer and SuperTinyRole are defined further down, after the records that
// point to them. PlayerPet is only declared here, so code that reads a pet's fields needs its
// definition as well.
class PlayerPet;
class PvpMatchGroup;
class PvpMatchPlayer;
class SuperTinyRole;

// The twelve strings are a grid of hero or pet, attack or defend, and team 1 to 3. Each TEAM_TYPE
// value stands for one row of three: TEAM_TYPE_PET_ATTACK, for example, covers petAttackTeams1 to
// petAttackTeams3.
class PlayerSuperPvpTeams : public Complex {
 public:
  MB_RECORD(PlayerSuperPvpTeams)
  static constexpr int32_t TEAM_TYPE_HERO_ATTACK = 1;
  static constexpr int32_t TEAM_TYPE_HERO_DEFEND = 2;
  static constexpr int32_t TEAM_TYPE_PET_ATTACK = 3;
  static constexpr int32_t TEAM_TYPE_PET_DEFEND = 4;
  std::string heroAttackTeams1;
  std::string heroAttackTeams2;
  std::string heroAttackTeams3;
  std::string heroDefendTeams1;
  std::string heroDefendTeams2;
  std::string heroDefendTeams3;
  std::string petAttackTeams1;
  std::string petAttackTeams2;
  std::string petAttackTeams3;
  std::string petDefendTeams1;
  std::string petDefendTeams2;
  std::string petDefendTeams3;
};

// The digit ties the fields together: heroTeams2, petTeams2 and fighting2 belong to the second
// team. The two vectors at the end carry no team number, so each is one list for the whole record.
class SuperPvpTeamInfo : public Complex {
 public:
  MB_RECORD(SuperPvpTeamInfo)
  std::string name;
  std::string heroTeams1;
  std::string heroTeams2;
  std::string heroTeams3;
  std::string petTeams1;
  std::string petTeams2;
  std::string petTeams3;
  int64_t fighting1 = 0;
  int64_t fighting2 = 0;
  int64_t fighting3 = 0;
  std::vector<Ptr<SuperTinyRole>> superTinyRoles;
  std::vector<Ptr<PlayerPet>> playerPets;
};

// Holds just the id, level and rebirth of a role, with no battle values; SuperPvpNpcRole is the
// record that spells those out.
class SuperTinyRole : public Complex {
 public:
  MB_RECORD(SuperTinyRole)
  int32_t roleId = 0;
  int32_t level = 0;
  int32_t rebirth = 0;
};

// Wins and failures are counted apart, both from zero. The player and progress ids are 64-bit and
// must not be narrowed to the 32-bit type used for role ids.
class SuperPvpBattleInfo : public Complex {
 public:
  MB_RECORD(SuperPvpBattleInfo)
  int64_t enemyPlayerId = 0;
  int32_t winTimes = 0;
  int32_t failTimes = 0;
  int64_t progressIdA = 0;
  std::string enemyName;
  std::string extral;
  std::string mult_extral;
};

class SuperPlayerInfo : public Complex {
 public:
  MB_RECORD(SuperPlayerInfo)
  std::string name;
  int32_t level = 0;
  std::string extral;
};

// A flat record with the role's values written out in full. Only hp is 64-bit; attack, defence and
// the rest of the numbers are 32-bit, so sums that mix them with hp should be done in 64 bits.
class SuperPvpNpcRole : public Complex {
 public:
  MB_RECORD(SuperPvpNpcRole)
  int32_t level = 0;
  int32_t roleId = 0;
  int32_t wave = 0;
  int32_t roleClass = 0;
  int32_t modelId = 0;
  std::string name;
  int32_t attack = 0;
  int32_t defence = 0;
  int64_t hp = 0;
  int32_t speed = 0;
  int32_t pos = 0;
  int32_t skillId = 0;
  int32_t skillLevel = 0;
  int32_t starId = 0;
  int32_t mellee = 0;
  int32_t roleType = 0;
  int32_t angerMax = 0;
  int32_t hit = 0;
  int32_t hitRes = 0;
  int32_t crit = 0;
  int32_t crit3 = 0;
  int32_t critRes = 0;
  int32_t rebirth = 0;
  int32_t npcType = 0;
  int32_t element = 0;
};

// Letters take the place of the digits used in SuperPvpTeamInfo: fightingA goes with heroDefendA,
// and so on. It has defending hero layouts only, with no attack or pet strings.
class SuperPvpNpcTeamConf : public Complex {
 public:
  MB_RECORD(SuperPvpNpcTeamConf)
  int64_t playerId = 0;
  int32_t level = 0;
  int32_t faceLevel = 0;
  int32_t vipLevel = 0;
  std::string name;
  std::string heroDefendA;
  std::string heroDefendB;
  std::string heroDefendC;
  int64_t fightingA = 0;
  int64_t fightingB = 0;
  int64_t fightingC = 0;
};

class SuperArenaTop : public Complex {
 public:
  MB_RECORD(SuperArenaTop)
  int64_t playerId = 0;
  int32_t rank = 0;
  int32_t rankMax = 0;
  int32_t supportTimes = 0;
};

// mallId and excludeId are text while playerId is a number, so they can't be compared with numeric
// ids without conversion.
class SuperArenaMall : public Complex {
 public:
  MB_RECORD(SuperArenaMall)
  int64_t playerId = 0;
  std::string mallId;
  int64_t refreshTime = 0;
  std::string excludeId;
};

// Top of a small tree: a room points to two groups and each group to three players, six places in
// all.
class PvpMatchRoom : public Complex {
 public:
  MB_RECORD(PvpMatchRoom)
  Ptr<PvpMatchGroup> groupOne;
  Ptr<PvpMatchGroup> groupSecond;
  int64_t fightProgressId = 0;
  int32_t roomState = 0;
  std::string fightState;
};

class PvpMatchGroup : public Complex {
 public:
  MB_RECORD(PvpMatchGroup)
  Ptr<PvpMatchPlayer> firstPlayer;
  Ptr<PvpMatchPlayer> secondPlayer;
  Ptr<PvpMatchPlayer> thirdPlayer;
};

// Health is kept as text here, whereas PvpMatchInfo keeps it as 64-bit numbers. combatPower is
// 32-bit, unlike the fighting values of SuperPvpTeamInfo, so a value above 2147483647 does not
// fit.
class PvpMatchPlayer : public Complex {
 public:
  MB_RECORD(PvpMatchPlayer)
  int64_t playerId = 0;
  int32_t head = 0;
  std::string name;
  int32_t combatPower = 0;
  int32_t score = 0;
  int32_t vipLevel = 0;
  int32_t faceLevel = 0;
  int32_t sex = 0;
  bool dead = false;
  std::string rolesHpStr;
  std::string rolesMaxHpStr;
};

// Each side has separate vectors for ids, health and maximum health, and nothing here keeps their
// lengths equal; check the sizes before using one index across them. isLeftWin starts false, so an
// unfilled record looks the same as one the left side did not win.
class PvpMatchInfo : public Complex {
 public:
  MB_RECORD(PvpMatchInfo)
  bool isLeftWin = false;
  std::vector<int32_t> leftRolesId;
  std::vector<int64_t> leftRolesHp;
  std::vector<int64_t> leftRolesMaxHp;
  int32_t leftPetId = 0;
  std::vector<int32_t> rightRolesId;
  std::vector<int64_t> rightRolesHp;
  std::vector<int64_t> rightRolesMaxHp;
  int32_t rightPetId = 0;
  int64_t battleProgressId = 0;
  std::string fightStat;
};

// rank starts at 0, not at RANK_OUT_OF_RANK, so a fresh record is not marked as unranked until
// something sets it.
class PvpMatchPlayerScoreRank : public Complex {
 public:
  MB_RECORD(PvpMatchPlayerScoreRank)
  static constexpr int32_t RANK_OUT_OF_RANK = 9999;
  int64_t playerId = 0;
  int32_t rank = 0;
  int32_t head = 0;
  std::string playerName;
  int32_t score = 0;
  int32_t level = 0;
  int32_t sex = 0;
  int32_t faceLevel = 0;
};

// Shares the identity fields of PvpMatchPlayer and adds level, but leaves out score, combat power,
// health and the dead flag.
class PvpMatchPlayerConst : public Complex {
 public:
  MB_RECORD(PvpMatchPlayerConst)
  int64_t playerId = 0;
  std::string name;
  int32_t head = 0;
  int32_t level = 0;
  int32_t vipLevel = 0;
  int32_t faceLevel = 0;
  int32_t sex = 0;
};

class PvpMatchRole : public Complex {
 public:
  MB_RECORD(PvpMatchRole)
  int32_t hp = 0;
};

class PvpOppbuff : public Complex {
 public:
  MB_RECORD(PvpOppbuff)
  int32_t level = 0;
  float generalBuff = 0;
  float superBuff = 0;
  float bloodBuff = 0;
};

// Carries no fields of its own, like the three records after it.
class PvpMatchMall : public Complex {
 public:
  MB_RECORD(PvpMatchMall)
};

class PvpMatchPlayerLiteral : public Complex {
 public:
  MB_RECORD(PvpMatchPlayerLiteral)
};

class PvpMatchPlayerStat : public Complex {
 public:
  MB_RECORD(PvpMatchPlayerStat)
};

class PvpMatchRecord : public Complex {
 public:
  MB_RECORD(PvpMatchRecord)
};

// Adds every record of this family to the registry under its name.
void RegisterSuperPvpRecords(RecordRegistry& registry);
