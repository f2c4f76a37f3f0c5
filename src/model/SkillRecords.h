// Skill, attack and battle-setting records: skill and attack definitions, per-level skill texts, gate combatants, skill
// levels, ring passives and buffs.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

class ScoreInfo;

// Definition of a skill. The codes at the top are for its numeric fields, and the art and sound
// members are mostly strings.
class SkillConst : public Complex {
 public:
  MB_RECORD(SkillConst)
  static constexpr int32_t TYPE_PERPETUAL = 3;
  static constexpr int32_t TYPE_BATTLE = 4;
  static constexpr int32_t TYPE_BEFORE_BATTLE = 5;
  static constexpr int32_t ART_PLAY_TYPE_NOT_HAVE = 1;
  static constexpr int32_t ART_PLAY_TYPE_HAVE = 2;
  static constexpr int32_t ART_PLAY_TYPE_CUSTOM = 3;
  // This value is also the initial activeType, so a skill that was never filled in looks the same
  // as one of this type.
  static constexpr int32_t ACTIVE_TYPE_I = 0;
  static constexpr int32_t ACTIVE_TYPE_P = 1;
  // Targets start at 1, so the initial 0 in target stands for none of them.
  static constexpr int32_t TARGET_OWN = 1;
  static constexpr int32_t TARGET_ENEMY = 2;
  static constexpr int32_t TARGET_SELF = 3;
  // Positions start at 0, so an unset position field has the same value as the foot.
  static constexpr int32_t EFFECT_POS_FOOT = 0;
  static constexpr int32_t EFFECT_POS_BODY = 1;
  static constexpr int32_t EFFECT_POS_HEAD = 2;
  int32_t id = 0;
  std::string name;
  int32_t activeType = 0;
  std::string info;
  int32_t target = 0;
  std::string effect;
  int32_t targetCount = 0;
  std::string probbuff;
  // A string, while ART_PLAY_TYPE_NOT_HAVE and its neighbours are integers; comparing them needs a
  // conversion first.
  std::string artPlayType;
  std::string artEffectA;
  std::string artEffectB;
  std::string artEffectC;
  int32_t element = 0;
  int32_t artEffectAPos = 0;
  std::string artEffectABone;
  int32_t artBuffPos = 0;
  int32_t artEffectCPos = 0;
  std::string artEffectBBone;
  int32_t featureType = 0;
  int32_t attackNumber = 0;
  int32_t speedLineA = 0;
  int32_t speedLineC = 0;
  int32_t hideBuff = 0;
  int32_t artTime = 0;
  int32_t cShowTime = 0;
  std::string soundEffect;
};

class AttackConst : public Complex {
 public:
  MB_RECORD(AttackConst)
  int32_t id = 0;
  std::string name;
  int32_t shift = 0;
  int32_t target = 0;
  int32_t targetCount = 0;
  std::string artPlayType;
  std::string artEffectA;
  int32_t artEffectAPos = 0;
  std::string artEffectABone;
  std::string artEffectB;
  int32_t artBuffPos = 0;
  std::string artEffectC;
  int32_t artEffectCPos = 0;
  int32_t element = 0;
  int32_t boosFeatureTime = 0;
  std::string soundEffect;
};

// Text for a skill at a level. GetKey multiplies the skill by 1000 and adds the level: skill 12 at
// level 7 gives 12007. The result is unique only for levels 0 to 999, because level 1000 of skill
// 12 gives 13000, the same as level 0 of skill 13. The skill number must also stay at or below
// 2147482, so that with any such level the int32_t does not overflow.
class SingleSkillLevel : public Complex {
 public:
  MB_RECORD(SingleSkillLevel)
  int32_t k = 0;
  std::string v;
  // The key under which the text of a skill at a level is stored.
  static int32_t GetKey(int32_t skillId, int32_t level) { return level + skillId * 1000; }
};

// A combatant placed in a gate, at a given mode, wave and position. The members are all 32 bits
// wide, but many are walked as Byte or Int16, so assigning a large number compiles without a
// warning about the smaller field.
class NpcRole : public Complex {
 public:
  MB_RECORD(NpcRole)
  int32_t gateId = 0;
  int32_t mode = 0;
  int32_t wave = 0;
  int32_t roleId = 0;
  int32_t roleClass = 0;
  int32_t modelId = 0;
  std::string name;
  int32_t pos = 0;
  int32_t skillId = 0;
  int32_t starId = 0;
  int32_t angerMax = 0;
  int32_t level = 0;
  int32_t rebirth = 0;
  int32_t npcType = 0;
  int32_t element = 0;
};

class NpcRoleConfig : public Complex {
 public:
  MB_RECORD(NpcRoleConfig)
  int32_t modelId = 0;
  std::string name;
  std::string description;
};

class SkillEffect : public Complex {
 public:
  MB_RECORD(SkillEffect)
  static constexpr int32_t SKILL_TYPE_TREAT = 1;
  int32_t id = 0;
  int32_t targetType = 0;
  int32_t effectType = 0;
  int32_t useType = 0;
  // Kept as a string, like buffInfo and damageBouns, so it must be parsed before any calculation;
  // the class offers no parser.
  std::string effectValue;
  int32_t effectRound = 0;
  int32_t enablePassiveBuff = 0;
  std::string buffInfo;
  int32_t effectProb = 0;
  int32_t hitBouns = 0;
  int32_t critBouns = 0;
  std::string damageBouns;
  int32_t attackerAnger = 0;
  int32_t defenceAnger = 0;
};

class SkillEffectConst : public Complex {
 public:
  MB_RECORD(SkillEffectConst)
};

class SkillInfo : public Complex {
 public:
  MB_RECORD(SkillInfo)
  int32_t skillId = 0;
  int32_t level = 0;
};

// Adds experience to a skill and its level. It can be used wherever a SkillInfo reference is
// expected, but copying it into a plain SkillInfo drops exp.
class MonsterSkillInfo : public SkillInfo {
 public:
  MB_RECORD(MonsterSkillInfo)
  int32_t exp = 0;
};

class RingPassiveSkill : public Complex {
 public:
  MB_RECORD(RingPassiveSkill)
  static constexpr int32_t SKILL_LOCK = 0;
  // The constants are not listed in numeric order. Sorted, they run from 32000 to 32014 with 32009
  // unassigned, so check the whole list before choosing a new number.
  static constexpr int32_t SKILL_HITRES = 32006;
  static constexpr int32_t SKILL_NONE = 32000;
  static constexpr int32_t SKILL_CRIT = 32007;
  static constexpr int32_t SKILL_ATTACK = 32001;
  static constexpr int32_t SKILL_CRITRES = 32008;
  static constexpr int32_t SKILL_DEFENCE = 32002;
  static constexpr int32_t SKILL_HIT_FREEZE = 32010;
  static constexpr int32_t SKILL_HP = 32003;
  static constexpr int32_t SKILL_HIT_POISON = 32011;
  static constexpr int32_t SKILL_SPEED = 32004;
  static constexpr int32_t SKILL_HIT_NUMB = 32012;
  static constexpr int32_t SKILL_HIT = 32005;
  static constexpr int32_t SKILL_HIT_CHAOS = 32013;
  static constexpr int32_t SKILL_HIT_BURN = 32014;
  int32_t effectId = 0;
  // The only floating-point member in these records, so avoid exact comparison after arithmetic.
  double val = 0;
};

// A separate type with the members of its base, which lets overloads and the registry tell the two
// apart.
class RingPassiveSkillFreshing : public RingPassiveSkill {
 public:
  MB_RECORD(RingPassiveSkillFreshing)
};

class Buff : public Complex {
 public:
  MB_RECORD(Buff)
  int32_t buffId = 0;
  int64_t endTime = 0;
  int32_t level = 0;
};

class BattleSetting : public Complex {
 public:
  MB_RECORD(BattleSetting)
  static constexpr int32_t ATTACK_TYPE_RANDOM = 1;
  static constexpr int32_t ATTACK_TYPE_WEAK = 2;
  static constexpr int32_t ATTACK_TYPE_STRONG = 3;
  static constexpr int32_t ATTACK_TYPE_TREAT = 4;
  int32_t attackType = 0;
  bool combineFirst = false;
  bool autoRecover = false;
  bool guardPartner = false;
};

class PlayerBattleUnit : public Complex {
 public:
  MB_RECORD(PlayerBattleUnit)
  int64_t id = 0;
  int32_t unitId = 0;
  int32_t position = 0;
  int32_t humanLevel = 0;
  int32_t dollLevel = 0;
  int64_t createTime = 0;
};

// Position of a player, without the display data that Coord adds. Code that needs only the
// location can work with this base.
class CoordBase : public Complex {
 public:
  MB_RECORD(CoordBase)
  int64_t playerId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
};

class Coord : public CoordBase {
 public:
  MB_RECORD(Coord)
  std::string name;
  std::string title;
  int32_t model = 0;
};

class CoordGroup : public Complex {
 public:
  MB_RECORD(CoordGroup)
};

class ScoreInfo : public Complex {
 public:
  MB_RECORD(ScoreInfo)
  std::string name;
  int32_t score = 0;
  std::vector<std::string> list;
  // Held through a Ptr because a class cannot contain an object of its own type by value.
  Ptr<ScoreInfo> si;
  // Only ever received: writing sends nothing after the presence byte.
  void Write(Message&) override {}
};

// Adds every record of this family to the registry under its name.
void RegisterSkillRecords(RecordRegistry& registry);
