// Battle records: the line-ups of a fight and each wave's course as the server computed it, which the playback replays.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// Award, GateTry, LevelAndExp, Pack, PetAward and TinyRole are not defined in this header, so code
// that looks inside them must include their own headers. The other names are defined further down.
class AttackEffect;
class AttackOrder;
class Attacker;
class AttackerSnap;
class Award;
class BattleLine;
class BattleRecord;
class BattleResult;
class BattleTeam;
class GateTry;
class LevelAndExp;
class Pack;
class PetAward;
class RoleBuffEffect;
class RoleBuffEffectSnap;
class TeamPosInfo;
class TinyRole;

// Both sides, the course and the outcome are nested records, so each Ptr can be null and must be
// tested before use. The scalar members start at zero or false.
class BattleField : public Complex {
 public:
  MB_RECORD(BattleField)
  Ptr<BattleTeam> left;
  Ptr<BattleTeam> right;
  Ptr<BattleRecord> record;
  // An int32 in memory but a single byte on the wire: a value such as 300, which needs nine bits,
  // does not survive the trip.
  int32_t wave = 0;
  bool revive = false;
  int64_t progressId = 0;
  bool terminal = false;
  Ptr<BattleResult> result;
};

// Holds the same members as BattleField without being related to it by inheritance, so a pointer
// to one cannot stand for the other. The order of members follows this class's own wire order,
// with the result before wave.
class BattleFieldR : public Complex {
 public:
  MB_RECORD(BattleFieldR)
  Ptr<BattleTeam> left;
  Ptr<BattleTeam> right;
  Ptr<BattleRecord> record;
  Ptr<BattleResult> result;
  int32_t wave = 0;
  bool revive = false;
  int64_t progressId = 0;
  bool terminal = false;
};

// Adds no members. The class exists as a separate record name over the BattleFieldR layout, so the
// kind of fight is told by the type, not by a field.
class PveBattleField : public BattleFieldR {
 public:
  MB_RECORD(PveBattleField)
};

class PvpBattleField : public BattleFieldR {
 public:
  MB_RECORD(PvpBattleField)
};

// Two levels below BattleFieldR: it can be handled as a PveBattleField or as a BattleFieldR.
class CareerBattleField : public PveBattleField {
 public:
  MB_RECORD(CareerBattleField)
};

class StarBattleField : public PveBattleField {
 public:
  MB_RECORD(StarBattleField)
};

class ArenaBattleField : public PvpBattleField {
 public:
  MB_RECORD(ArenaBattleField)
};

class RobBattleField : public PvpBattleField {
 public:
  MB_RECORD(RobBattleField)
};

// Only the four nested records: code that needs the wave number or progressId has to take them
// from a battle field record.
class BattleSnap : public Complex {
 public:
  MB_RECORD(BattleSnap)
  Ptr<BattleTeam> left;
  Ptr<BattleTeam> right;
  Ptr<BattleRecord> record;
  Ptr<BattleResult> result;
};

// One side of a fight: a single pet and a list of fighters, both made of Attacker records.
class BattleTeam : public Complex {
 public:
  MB_RECORD(BattleTeam)
  static constexpr int32_t TMP_EFFECT_ATTACK = 1;
  static constexpr int32_t TMP_EFFECT_DEFEND = 2;
  static constexpr int32_t TMP_EFFECT_HP = 3;
  static constexpr int32_t TMP_EFFECT_SPEED = 4;
  static constexpr int32_t TMP_EFFECT_PRICE = 20;
  Ptr<Attacker> pet;
  int32_t tmpEffect = 0;
  // Despite its name this holds Attacker records, not AttackerSnap ones, so hpMax, enmity and
  // roleInfo are available here.
  std::vector<Ptr<Attacker>> attackerSnap;
  int32_t fighting = 0;
  int32_t faceLevel = 0;
};

// The full state of one fighter. roleId and pos are int32 in memory but take 16 and 8 bits on the
// wire, so their values must fit those widths, while hp and hpMax keep all 64 bits.
class Attacker : public Complex {
 public:
  MB_RECORD(Attacker)
  int32_t roleId = 0;
  int64_t hp = 0;
  int64_t hpMax = 0;
  // Travels as an int32: read sign-extended, written as its low 32 bits.
  int64_t enmity = 0;
  // isAlive (bit 15), isActive (14), isLeft (13) and anger (bits 0 to 12) share one int16 on the wire.
  bool isAlive = false;
  bool isActive = false;
  bool isLeft = false;
  // Has 13 bits on the wire, so its range is 0 to 8191. The next value, 8192, is 0x2000, the bit
  // that belongs to isLeft.
  int32_t anger = 0;
  int32_t pos = 0;
  std::vector<Ptr<RoleBuffEffect>> buff;
  Ptr<TinyRole> roleInfo;
};

class RoleBuffEffect : public Complex {
 public:
  MB_RECORD(RoleBuffEffect)
  int32_t effectType = 0;
};

// Keeps two separate lists: the lines with what happened, and the order of the attacks. No index
// ties an entry of one to an entry of the other; both kinds carry a round number.
class BattleRecord : public Complex {
 public:
  MB_RECORD(BattleRecord)
  bool leftWin = false;
  std::vector<Ptr<BattleLine>> list;
  std::vector<Ptr<AttackOrder>> attackOrder;
};

// Its round and pos travel as full int32 values, while BattleLine::round and Attacker::pos take a
// byte.
class AttackOrder : public Complex {
 public:
  MB_RECORD(AttackOrder)
  int32_t round = 0;
  int32_t pos = 0;
  bool isLeft = false;
};

// One action: a main attacker, further attackers and the defenders, each as an AttackerSnap, then
// the effects in list. The effects point to fighters by role id and side flag, not by pointer.
class BattleLine : public Complex {
 public:
  MB_RECORD(BattleLine)
  int32_t round = 0;
  Ptr<AttackerSnap> attacker;
  std::vector<Ptr<AttackerSnap>> subAttacker;
  std::vector<Ptr<AttackerSnap>> defencers;
  std::vector<Ptr<AttackEffect>> list;
};

// A shorter state than Attacker, with hp, flags, anger and buffs, plus the skill id. Its isLeft
// flag sits in another bit than the one in Attacker, so the packed values must not be copied from
// one to the other.
class AttackerSnap : public Complex {
 public:
  MB_RECORD(AttackerSnap)
  int32_t roleId = 0;
  int64_t hp = 0;
  // isAlive (bit 15), isLeft (14), isHurt (13) and anger (bits 0 to 12) share one int16 on the wire.
  bool isAlive = false;
  bool isLeft = false;
  bool isHurt = false;
  // Limited to 0 to 8191 by its 13 bits; 8192 would land on the bit of isHurt.
  int32_t anger = 0;
  std::vector<Ptr<RoleBuffEffectSnap>> buff;
  int32_t skillId = 0;
  // Travels only from protocol version 2510 on; below it the field keeps its value.
  int64_t maxhp = 0;
};

// Repeats effectType from RoleBuffEffect and adds two byte-wide counts, but does not derive from
// it, so the two buff lists hold unrelated types.
class RoleBuffEffectSnap : public Complex {
 public:
  MB_RECORD(RoleBuffEffectSnap)
  int32_t effectType = 0;
  int32_t ups = 0;
  int32_t downs = 0;
};

// The type constants are not listed in numeric order, so look through the whole list before giving
// out a new number. The largest, 5001, fits the 14 bits of attackType, whose limit is 16383.
class AttackEffect : public Complex {
 public:
  MB_RECORD(AttackEffect)
  static constexpr int32_t TYPE_AUTO = 0;
  static constexpr int32_t TYPE_CRAZY = 50;
  static constexpr int32_t TYPE_HIT = 1;
  static constexpr int32_t TYPE_BLACK_MAGIC = 100;
  static constexpr int32_t TYPE_DODGE = 2;
  static constexpr int32_t TYPE_WHITE_MAGIC = 101;
  static constexpr int32_t TYPE_CRIT = 3;
  static constexpr int32_t TYPE_TIMEUP_CHECK = 111;
  static constexpr int32_t TYPE_CRIT_3 = 4;
  static constexpr int32_t TYPE_BUFF_CLEAR = 112;
  static constexpr int32_t TYPE_ANGER = 5;
  static constexpr int32_t TYPE_SPEED = 121;
  static constexpr int32_t TYPE_HITBACK = 6;
  static constexpr int32_t TYPE_BRUN = 131;
  static constexpr int32_t TYPE_SHIELD = 7;
  static constexpr int32_t TYPE_BUFF_HEAL = 141;
  static constexpr int32_t TYPE_CREATE_SHIELD = 8;
  static constexpr int32_t TYPE_POISON = 151;
  static constexpr int32_t TYPE_PARRY = 11;
  static constexpr int32_t TYPE_BE_PROTECT = 200;
  static constexpr int32_t TYPE_REVENGE = 12;
  static constexpr int32_t TYPE_PROTECT = 201;
  static constexpr int32_t TYPE_IMMU = 13;
  static constexpr int32_t TYPE_SHAPE_SHIFTING = 5001;
  int32_t attackerRoleId = 0;
  int32_t defenceRoleId = 0;
  // attackLeft (bit 15), defencerLeft (14) and attackType (bits 0 to 13) share one int16 on the wire.
  bool attackLeft = false;
  bool defencerLeft = false;
  int32_t attackType = 0;
  int32_t magicId = 0;
  // A list of int32 values, so one entry cannot hold the full int64 range of a fighter's hp.
  std::vector<int32_t> hp;
  std::vector<Ptr<RoleBuffEffect>> buff;
};

// One LevelAndExp stands for the player and a list of them for the roles. The nested player,
// gateTry and petAward can be null.
class BattleResult : public Complex {
 public:
  MB_RECORD(BattleResult)
  bool leftWin = false;
  int32_t gold = 0;
  int32_t exp = 0;
  int32_t star = 0;
  int32_t oldStar = 0;
  int32_t newStar = 0;
  int32_t roleDead = 0;
  Ptr<LevelAndExp> player;
  std::vector<Ptr<LevelAndExp>> roles;
  std::vector<Ptr<Award>> list;
  int32_t mvpRoleId = 0;
  Ptr<GateTry> gateTry;
  Ptr<PetAward> petAward;
};

// Each side is a list of teams, unlike BattleField with its one team per side, and there is one
// enemyPetId for the whole record.
class BattlePosInfo : public Complex {
 public:
  MB_RECORD(BattlePosInfo)
  int64_t progressId = 0;
  std::vector<Ptr<TeamPosInfo>> left;
  std::vector<Ptr<TeamPosInfo>> right;
  int32_t enemyPetId = 0;
};

class TeamPosInfo : public Complex {
 public:
  MB_RECORD(TeamPosInfo)
  int32_t tmpEffect = 0;
  int32_t fighting = 0;
  int32_t faceLevel = 0;
  std::vector<Ptr<Attacker>> attackers;
};

class BattleStartInfo : public Complex {
 public:
  MB_RECORD(BattleStartInfo)
  int64_t battleId = 0;
  std::string salt;
  std::vector<Ptr<TeamPosInfo>> leftList;
  std::vector<Ptr<TeamPosInfo>> rightList;
  int32_t enemyPetId = 0;
};

class BattleEndInfo : public Complex {
 public:
  MB_RECORD(BattleEndInfo)
  int64_t battleId = 0;
  int64_t victoryPlayerId = 0;
};

// Its goods are Pack records, while the list in BattleResult holds Award records, so the two
// cannot share code that reads the entries.
class BattleAward : public Complex {
 public:
  MB_RECORD(BattleAward)
  int32_t exp = 0;
  int32_t gold = 0;
  std::vector<Ptr<Pack>> goods;
  int32_t afterLevel = 0;
  int32_t afterExp = 0;
  int32_t afterMaxChapter = 0;
  int32_t afterMaxSection = 0;
  int32_t afterMaxFloor = 0;
  int32_t star = 0;
};

// The content is kept as one string and not as a nested BattleRecord, so the walker does not look
// inside it.
class LogBattleRecord : public Complex {
 public:
  MB_RECORD(LogBattleRecord)
  int64_t id = 0;
  int64_t playerId = 0;
  std::string mark;
  std::string content;
  int64_t createTime = 0;
};

// Adds every record of this family to the registry under its name.
void RegisterBattleRecords(RecordRegistry& registry);
