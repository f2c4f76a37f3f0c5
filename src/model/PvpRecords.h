// PVP records: rank lists, arena contestants and counters, past fights, the robbing search and the rows of the older
// PVP mode.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/PlayerRecords.h"
#include "net/codec/Complex.h"

// Declared ahead so that the records below can name these types inside Ptr. PvpFightInfo is
// defined further down than PvpSearch, which already refers to it, while Award and TinyPlayerRole
// are not defined in this header at all; code that looks inside those two needs their own headers.
class ArenaTopChange;
class Award;
class PvpFightInfo;
class TinyPlayerRole;

// Common part of the rank rows. A fresh row has rank 0, not RANK_OUT_OF_RANK, so 9999 appears only
// when something sets it; a test for an unranked row must not treat the default as that marker.
class BaseRank : public Complex {
 public:
  MB_RECORD(BaseRank)
  static constexpr int32_t RANK_OUT_OF_RANK = 9999;
  int32_t rank = 0;
  std::string name;
  int32_t head = 0;
  int64_t uid = 0;
};

class AdRank : public BaseRank {
 public:
  MB_RECORD(AdRank)
  int32_t times = 0;
  std::string award;
};

class ArenaRank : public BaseRank {
 public:
  MB_RECORD(ArenaRank)
  std::string leagueName;
  int32_t fighting = 0;
  int32_t level = 0;
};

class DiamondRank : public BaseRank {
 public:
  MB_RECORD(DiamondRank)
  std::string leagueName;
  int32_t level = 0;
  int32_t diamond = 0;
};

// The three numeric members are all int32_t in memory, but face and faceLevel are walked as Int32
// and sex as Byte.
class FaceRank : public BaseRank {
 public:
  MB_RECORD(FaceRank)
  std::string leagueName;
  int32_t face = 0;
  int32_t faceLevel = 0;
  int32_t sex = 0;
};

class FightingRank : public BaseRank {
 public:
  MB_RECORD(FightingRank)
  std::string leagueName;
  int32_t fighting = 0;
};

class LevelRank : public BaseRank {
 public:
  MB_RECORD(LevelRank)
  int32_t level = 0;
  int32_t exp = 0;
  std::string leagueName;
};

class PVERank : public BaseRank {
 public:
  MB_RECORD(PVERank)
  std::string leagueName;
  int32_t star = 0;
};

class PlayerRoleRank : public BaseRank {
 public:
  MB_RECORD(PlayerRoleRank)
  std::string roleName;
  int32_t rebirth = 0;
  int32_t level = 0;
};

// The two totals are 64-bit while fighting stays 32-bit, so copying a total into fighting can lose
// its upper half.
class SuperArenaRank : public BaseRank {
 public:
  MB_RECORD(SuperArenaRank)
  std::string leagueName;
  int32_t fighting = 0;
  int32_t level = 0;
  int64_t totalDefendFighting = 0;
  int64_t totalAttackFighting = 0;
};

// totalFighting is 32-bit beside two 64-bit totals. Nothing in this class ties the three together,
// so code that changes one has to update the others itself.
class ArenaTopInfo : public Complex {
 public:
  MB_RECORD(ArenaTopInfo)
  int64_t playerId = 0;
  std::string name;
  int32_t score = 0;
  int32_t level = 0;
  int32_t vipLevel = 0;
  int32_t rank = 0;
  int32_t rankMax = 0;
  int32_t head = 0;
  int32_t suit = 0;
  int32_t totalFighting = 0;
  int64_t totalDefendFighting = 0;
  int64_t totalAttackFighting = 0;
  std::vector<Ptr<TinyPlayerRole>> roles;
  std::string exral;
};

class ArenaTopChange : public Complex {
 public:
  MB_RECORD(ArenaTopChange)
  int32_t oldRank = 0;
  int32_t nowRank = 0;
  int32_t awardNum = 0;
};

// count, countMax and vipCount are int32_t here but travel as Byte; waitTime keeps its full 32
// bits. Nothing in the record holds count below countMax.
class DailyArenaInfo : public Complex {
 public:
  MB_RECORD(DailyArenaInfo)
  int32_t count = 0;
  int32_t countMax = 0;
  int32_t vipCount = 0;
  int32_t waitTime = 0;
};

class ArenaTop : public Complex {
 public:
  MB_RECORD(ArenaTop)
  int64_t playerId = 0;
  int32_t rank = 0;
  int32_t rankMax = 0;
};

// The TYPE_ constants have no matching member: a record carries playerId, mallId, refreshTime and
// excludeId, so which kind of mall it belongs to has to be known from elsewhere. mallId is text
// here, not a number.
class ArenaMall : public Complex {
 public:
  MB_RECORD(ArenaMall)
  static constexpr int32_t TYPE_ARENA = 0;
  static constexpr int32_t TYPE_DREAM_PAGODA = 1;
  int64_t playerId = 0;
  std::string mallId;
  int64_t refreshTime = 0;
  std::string excludeId;
};

// One past fight with its outcome and read marks. The TYPE_ values are plain codes to compare
// whole, not flags: 100 plus 200 gives 300, which names a different type. A fresh record has type
// 0, which matches none of them, yet its result, revenge and buff of 0 already equal RESULT_LOSE,
// CANNOT_REVENGE and BUFF_NIL, so an unfilled record looks like a lost fight.
class PvpRecord : public Complex {
 public:
  MB_RECORD(PvpRecord)
  static constexpr int32_t TYPE_ATTACK = 10;
  static constexpr int32_t TYPE_DEFEND = 20;
  static constexpr int32_t TYPE_ARENA_ATTACK = 100;
  static constexpr int32_t TYPE_ARENA_DEFEND = 200;
  static constexpr int32_t TYPE_SUPER_ARENA_ATTACK = 300;
  static constexpr int32_t TYPE_SUPER_ARENA_DEFEND = 400;
  static constexpr int32_t TYPE_SUPER_ARENA_ATTACKING = 500;
  static constexpr int32_t TYPE_SUPER_ARENA_DEFENDING = 600;
  static constexpr int32_t TYPE_SUPER_ARENA_HIDE = 700;
  static constexpr int32_t CANNOT_REVENGE = 0;
  static constexpr int32_t CAN_REVENGE = 1;
  static constexpr int32_t ALEADY_REVENGE = 2;
  static constexpr int32_t RESULT_LOSE = 0;
  static constexpr int32_t RESULT_WIN = 1;
  static constexpr int32_t RESULT_GUARD = 2;
  static constexpr int32_t BUFF_NIL = 0;
  static constexpr int32_t BUFF_1 = 1;
  static constexpr int32_t BUFF_2 = 2;
  int32_t id = 0;
  int64_t attackId = 0;
  int64_t defendId = 0;
  int32_t head = 0;
  std::string name;
  int32_t level = 0;
  int32_t type = 0;
  int32_t result = 0;
  int32_t revenge = 0;
  int32_t buff = 0;
  int64_t battleRecordId = 0;
  std::vector<Ptr<Award>> awardlist;
  int64_t createTime = 0;
  // The two sides have separate read marks, so marking the record read for the attacker leaves it
  // unread for the defender.
  bool isAttackerRead = false;
  bool isDefenderRead = false;
  std::string extra;
  std::string secondExtra;
};

class PvpArenaRecord : public PvpRecord {
 public:
  MB_RECORD(PvpArenaRecord)
  Ptr<ArenaTopChange> atc;
};

// fightInfo is a plain vector, and SEARCH_NUM_MAX is not enforced by it: code that fills the list
// has to stop at 3 itself. waitTime is 64-bit here, while DailyArenaInfo has a 32-bit member of
// the same name.
class PvpSearch : public Complex {
 public:
  MB_RECORD(PvpSearch)
  static constexpr int32_t PVP_WAIT_TIME_CLEAR_PRICE = 50;
  static constexpr int32_t SEARCH_NUM_MAX = 3;
  int64_t playerId = 0;
  std::string name;
  std::vector<Ptr<PvpFightInfo>> fightInfo;
  int32_t goodsId = 0;
  int64_t waitTime = 0;
  int32_t count = 0;
};

// Extends OtherPlayer with one status. The default 0 equals PVP_STATUS_NOT, so a new entry starts
// in that state without being set.
class PvpFightInfo : public OtherPlayer {
 public:
  MB_RECORD(PvpFightInfo)
  static constexpr int32_t PVP_STATUS_NOT = 0;
  static constexpr int32_t PVP_STATUS_YET = 1;
  int32_t pvpStatus = 0;
};

// Code holding a PlayerBase reference sees the base's name and code holding a PvpPlayer sees this
// one; setting either leaves the other as it was.
class PvpPlayer : public PlayerBase {
 public:
  MB_RECORD(PvpPlayer)
  // A second name beside PlayerBase::name; the wire carries both, the base's first.
  std::string name;
  int32_t head = 0;
  int32_t face = 0;
  int32_t faceLevel = 0;
  int32_t level = 0;
};

class OppPlayer : public Complex {
 public:
  MB_RECORD(OppPlayer)
  int64_t playerId = 0;
  std::string name;
  int32_t head = 0;
  int32_t rank = 0;
  int32_t gold = 0;
};

class OppFighter : public Complex {
 public:
  MB_RECORD(OppFighter)
  bool canFight = false;
  int32_t fighterId = 0;
  int32_t level = 0;
  std::vector<int32_t> skills;
};

// rankChanged is stored on its own, not worked out from newRank, so whoever fills the record must
// keep the two in step.
class PVPBattleAward : public Complex {
 public:
  MB_RECORD(PVPBattleAward)
  int32_t exp = 0;
  int32_t gold = 0;
  int32_t newRank = 0;
  int32_t oppNewRank = 0;
  bool rankChanged = false;
  bool win = false;
};

class TinyPvpLog : public Complex {
 public:
  MB_RECORD(TinyPvpLog)
  int64_t oppPlayerId = 0;
  int32_t oppHead = 0;
  std::string oppName;
  int64_t createTime = 0;
  int32_t rank = 0;
  bool upon = false;
};

class TopPlayerRole : public Complex {
 public:
  MB_RECORD(TopPlayerRole)
  int64_t playerId = 0;
  std::string teamName;
  int32_t roleId = 0;
  int32_t fighting = 0;
};

// Not part of the BaseRank family, so it cannot be handled through a BaseRank pointer. rank,
// level, vipLevel and monthCard are int32_t in memory but walked as Byte; fighting is walked as
// Int32.
class TopTeam : public Complex {
 public:
  MB_RECORD(TopTeam)
  int32_t rank = 0;
  int64_t playerId = 0;
  std::string teamName;
  int32_t level = 0;
  int32_t vipLevel = 0;
  int32_t monthCard = 0;
  int32_t fighting = 0;
};

class RankSnapshot : public Complex {
 public:
  MB_RECORD(RankSnapshot)
  std::string info;
  int64_t createTime = 0;
};

// Adds every record of this family to the registry under its name.
void RegisterPvpRecords(RecordRegistry& registry);
