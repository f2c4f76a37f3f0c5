// Hero and pet records: owned heroes with their attributes, hero cards and line-ups, the hero and pet
// configuration rows, owned pets and where pets are found.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// A forward declaration is enough because Award appears only inside Ptr; code that looks into an
// award needs its definition.
class Award;

// PlayerRole and PetPlace use PlayerRoleAttr and PlaceInfo before this header defines them, so
// these names must come first.
class PlaceInfo;
class PlayerPet;
class PlayerRoleAttr;
class SimpleRoleAttr;
class TinyRole;

// A hero owned by a player, with its progress, skill levels and two attribute sets. The limits are
// plain constants that the class does not enforce: its members are public and can be set to any
// value.
class PlayerRole : public Complex {
 public:
  MB_RECORD(PlayerRole)
  static constexpr int32_t ROLE_TYPE_MASTER = 1;
  // The initial roleType of 0 equals this constant, so a record that is never filled in looks like
  // ROLE_TYPE_PEVRA and not ROLE_TYPE_MASTER.
  static constexpr int32_t ROLE_TYPE_PEVRA = 0;
  static constexpr int32_t MAX_LEVEL = 350;
  static constexpr int32_t MAX_STRENGTH = 350;
  // MAX_REBIRTH, REBIRTH_COLOR_FIVE and RoleConfig::REBIRTH_升阶彩五 are all 21 but are written out
  // separately. Raising one does not move the others.
  static constexpr int32_t MAX_REBIRTH = 21;
  static constexpr int32_t REBIRTH_COLOR_FIVE = 21;
  static constexpr int32_t MAX_ANGER = 100;
  static constexpr int32_t BASE_ANGER_SS = 50;
  static constexpr int32_t SHAPE_SHIFTING_LEVEL = 12;
  static constexpr int32_t MARK_NOT = 0;
  static constexpr int32_t MARK_PVP_DEFEND = 1;
  // The thresholds rise by ten per skill from 0. If they are compared with a hero's level using
  // >=, level 25 passes the first three (0, 10, 20) and fails the fourth (30).
  static constexpr int32_t SKILL_OPEN_LEVEL_1 = 0;
  static constexpr int32_t SKILL_OPEN_LEVEL_2 = 10;
  static constexpr int32_t SKILL_OPEN_LEVEL_3 = 20;
  static constexpr int32_t SKILL_OPEN_LEVEL_4 = 30;
  static constexpr int32_t ROLE_STRENGTH_OPEN_LEVEL = 100;

  int32_t roleId = 0;
  int32_t level = 0;
  int32_t exp = 0;
  int32_t levelMaxExp = 0;
  int32_t angerMax = 0;
  int32_t starType = 0;
  int32_t element = 0;
  int32_t suit = 0;
  int32_t rebirth = 0;
  int32_t strengthen = 0;
  int32_t roleType = 0;
  bool shapeShifting = false;
  // basicAttr and attr are separate objects of one type, and nothing in this class recomputes
  // either when level or rebirth changes.
  Ptr<PlayerRoleAttr> basicAttr;
  Ptr<PlayerRoleAttr> attr;
  int32_t skill1Level = 0;
  int32_t skill2Level = 0;
  int32_t skill3Level = 0;
  int32_t skill4Level = 0;
  int32_t gemId = 0;
};

class PlayerRoleAttr : public Complex {
 public:
  MB_RECORD(PlayerRoleAttr)
  int32_t fighting = 0;
  int32_t attack = 0;
  int32_t defence = 0;
  // The only 64-bit member of this class; copying it into RoleBase::maxhp or
  // SimpleRoleAttr::maxhp, both int32_t, could cut it off.
  int64_t maxhp = 0;
  int32_t speed = 0;
  int32_t hit = 0;
  int32_t hitRes = 0;
  int32_t crit = 0;
  int32_t critRes = 0;
};

// A smaller relative of PlayerRoleAttr without fighting, hit, crit or the resistances. The two
// classes are unrelated in C++, so a Ptr to one cannot stand in for the other.
class SimpleRoleAttr : public Complex {
 public:
  MB_RECORD(SimpleRoleAttr)
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t maxhp = 0;
  int32_t speed = 0;
};

class PlayerBook : public Complex {
 public:
  MB_RECORD(PlayerBook)
  int32_t bookId = 0;
  int32_t level = 0;
  int32_t skill = 0;
  // Three sets of the same type that differ only in name, so check the name when filling them.
  Ptr<SimpleRoleAttr> prePoint;
  Ptr<SimpleRoleAttr> preAttr;
  Ptr<SimpleRoleAttr> attr;
};

class LevelAndExp : public Complex {
 public:
  MB_RECORD(LevelAndExp)
  int32_t roleId = 0;
  int32_t oldLevel = 0;
  int32_t oldExp = 0;
  int32_t oldFullExp = 0;
  int32_t newLevel = 0;
  int32_t newExp = 0;
  int32_t newFullExp = 0;
  int32_t rebirth = 0;
};

// Points spread over four attributes, with pointPool as a separate number. The members ending in 2
// repeat the same four, and nothing here adds the two sets together.
class RolePoint : public Complex {
 public:
  MB_RECORD(RolePoint)
  int32_t roleId = 0;
  int32_t strength = 0;
  int32_t endurance = 0;
  int32_t physical = 0;
  int32_t agility = 0;
  int32_t pointPool = 0;
  int32_t strength2 = 0;
  int32_t endurance2 = 0;
  int32_t physical2 = 0;
  int32_t agility2 = 0;
};

class ResetReturn : public Complex {
 public:
  MB_RECORD(ResetReturn)
  std::vector<Ptr<Award>> expReturn;
  std::vector<Ptr<Award>> equipReturn;
  std::vector<Ptr<Award>> skillReturn;
  std::vector<Ptr<Award>> rebirthReturn;
  std::vector<Ptr<Award>> shapeShiftingReturn;
};

// A cut-down PlayerRole: no attribute objects, only the single fighting figure.
class TinyPlayerRole : public Complex {
 public:
  MB_RECORD(TinyPlayerRole)
  int32_t roleId = 0;
  int32_t level = 0;
  int32_t rebirth = 0;
  int32_t fighting = 0;
  int32_t starType = 0;
};

class TinyRole : public Complex {
 public:
  MB_RECORD(TinyRole)
  int32_t level = 0;
  int32_t rebirth = 0;
  int32_t skillId = 0;
  int32_t modelId = 0;
  int32_t modelExtra = 0;
  int32_t npcType = 0;
  int32_t roleClass = 0;
  int32_t element = 0;
  std::string name;
};

// Pairs a position number with one TinyRole; the position is stored here because TinyRole has no
// field for it.
class RolePosInfo : public Complex {
 public:
  MB_RECORD(RolePosInfo)
  int32_t pos = 0;
  Ptr<TinyRole> tinyRole;
};

class Role : public Complex {
 public:
  MB_RECORD(Role)
  int32_t roleId = 0;
  int32_t level = 0;
  int32_t rebirth = 0;
  std::string name;
  int64_t maxhp = 0;
  int32_t roleClass = 0;
  int32_t magicId = 0;
  int32_t modelId = 0;
  int32_t npcType = 0;
  int32_t modelExtra = 0;  // the high four bits of the packed byte, kept in place (0, 16 .. 240)
  int32_t element = 0;     // its low four bits
};

// Three separate id lists. Nothing here ties their lengths together, so check each size before
// indexing.
class PlayerDefaultRole : public Complex {
 public:
  MB_RECORD(PlayerDefaultRole)
  static constexpr std::string_view TYPE_GEM_ATK = "ATK";
  static constexpr std::string_view TYPE_GEM_DEF = "DEF";
  static constexpr std::string_view TYPE_GEM_HEAL = "HEAL";
  static constexpr std::string_view TYPE_GEM_SPD = "SPD";

  std::vector<int32_t> rIds;
  std::vector<int32_t> gIds;
  std::vector<int32_t> pIds;
};

class PlayerDefendRole : public Complex {
 public:
  MB_RECORD(PlayerDefendRole)
  std::vector<int32_t> rIds;
  std::vector<int32_t> pIds;
};

// The configuration row for a hero, in contrast to PlayerRole, which describes an owned one. It
// names its role classes and sexes from 1 upwards, so the initial 0 in roleClass or sex matches
// none of them.
class RoleConfig : public Complex {
 public:
  MB_RECORD(RoleConfig)
  static constexpr int32_t ROLE_CLASS_DPS = 1;
  static constexpr int32_t ROLE_CLASS_T = 2;
  static constexpr int32_t ROLE_CLASS_HELP = 3;
  static constexpr int32_t ROLE_CLASS_HEAL = 4;
  static constexpr int32_t SEX_MAN = 1;
  static constexpr int32_t SEX_WOMAN = 2;
  static constexpr int32_t REBIRTH_升阶彩五 = 21;
  static constexpr int32_t REBIRTH_彩五颜值 = 1500;

  int32_t id = 0;
  bool isMaster = false;
  std::string name;
  int32_t sex = 0;
  std::string weaponName;
  std::string description;
  int32_t starId = 0;
  std::string star;
  int32_t roleClass = 0;
  int32_t normalAttack = 0;
  // Four numbered skill ids in this row; PlayerRole stores the matching levels as skill1Level to
  // skill4Level, so the numbering must stay aligned.
  int32_t skill1 = 0;
  int32_t skill2 = 0;
  int32_t skill3 = 0;
  int32_t skill4 = 0;
  bool display = false;
  std::string attribute;
  Ptr<PlayerRoleAttr> attr;
  int32_t quality = 0;
  int32_t attackRate = 0;
  int32_t defenceRate = 0;
  int32_t maxHpRate = 0;
  int32_t speedRate = 0;
  int32_t hitRate = 0;
  int32_t hitResRate = 0;
  int32_t critRate = 0;
  int32_t critResRate = 0;
  int32_t element = 0;
};

// A flat row that holds level, rebirth and the attributes directly, without a nested
// PlayerRoleAttr. It has no fighting value.
class RoleBase : public Complex {
 public:
  MB_RECORD(RoleBase)
  int32_t level = 0;
  int32_t rebirth = 0;
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t speed = 0;
  int32_t maxhp = 0;
  int32_t hit = 0;
  int32_t hitRes = 0;
  int32_t crit = 0;
  int32_t critRes = 0;
};

class RoleBaseAttr : public Complex {
 public:
  MB_RECORD(RoleBaseAttr)
};

// The names defend and hp differ from defence and maxhp in the other attribute classes, so code
// that copies by name must map them.
class RoleStrengthenConf : public Complex {
 public:
  MB_RECORD(RoleStrengthenConf)
  int32_t level = 0;
  int32_t attack = 0;
  int32_t defend = 0;
  int32_t hp = 0;
  int32_t speed = 0;
};

class LvConst : public Complex {
 public:
  MB_RECORD(LvConst)
  int32_t lv = 0;
  int32_t exp = 0;
  int32_t missionBonusMulti = 0;
  int32_t roleExp = 0;
};

// Its lv is a separate scale from the one in LvConst: this row pairs it with face, the other with
// exp.
class FaceConst : public Complex {
 public:
  MB_RECORD(FaceConst)
  int32_t lv = 0;
  int32_t face = 0;
  float missionBonusMulti = 0;
  std::vector<Ptr<Award>> awardList;
};

class ExRoleCardConfig : public Complex {
 public:
  MB_RECORD(ExRoleCardConfig)
  int32_t itemId = 0;
  int32_t roleId = 0;
  int32_t quality1 = 0;
  int32_t lastTime1 = 0;
  int32_t quality2 = 0;
  int32_t lastTime2 = 0;
  int32_t quality3 = 0;
  int32_t lastTime3 = 0;
};

class ExchangeRoleCardConf : public Complex {
 public:
  MB_RECORD(ExchangeRoleCardConf)
  int32_t id = 0;
  std::string info;
  int32_t power = 0;
  int32_t consumGold = 0;
};

// Names four roles and one attribute set. The roles are separate members and not a vector, so code
// has to visit all four by name.
class RelationConf : public Complex {
 public:
  MB_RECORD(RelationConf)
  int32_t id = 0;
  int32_t role1 = 0;
  int32_t role2 = 0;
  int32_t role3 = 0;
  int32_t role4 = 0;
  std::string name;
  std::string description;
  Ptr<PlayerRoleAttr> attr;
};

class RoleConst : public Complex {
 public:
  MB_RECORD(RoleConst)
  static constexpr int32_t QUALITY_WHITE = 0;
  static constexpr int32_t QUALITY_GREEN = 1;
  static constexpr int32_t QUALITY_BLUE = 2;
  static constexpr int32_t QUALITY_PURPLE = 3;
  static constexpr int32_t QUALITY_PURPLE_1 = 4;
  static constexpr int32_t QUALITY_ORANGE = 5;
  static constexpr int32_t QUALITY_ORANGE_1 = 6;
  static constexpr int32_t QUALITY_ORANGE_2 = 7;
  static constexpr int32_t QUALITY_GOLD = 8;
  static constexpr int32_t QUALITY_GOLD_1 = 9;
  static constexpr int32_t QUALITY_GOLD_2 = 10;
  static constexpr int32_t QUALITY_GOLD_3 = 11;
  static constexpr int32_t QUALITY_RED = 12;
  static constexpr int32_t QUALITY_RED_1 = 13;
  static constexpr int32_t QUALITY_RED_2 = 14;
  static constexpr int32_t QUALITY_RED_3 = 15;
  static constexpr int32_t QUALITY_COLOR = 16;
  static constexpr int32_t QUALITY_COLOR_1 = 17;
  static constexpr int32_t QUALITY_COLOR_2 = 18;
  static constexpr int32_t QUALITY_COLOR_3 = 19;
  static constexpr int32_t QUALITY_COLOR_4 = 20;
};

class PlayerAttrConst : public Complex {
 public:
  MB_RECORD(PlayerAttrConst)
  static constexpr int32_t ATTACK = 1;
  static constexpr int32_t DEFENCE = 2;
  static constexpr int32_t HP = 4;
  static constexpr int32_t SPEED = 8;
  static constexpr int32_t HIT = 16;
  static constexpr int32_t HITRES = 32;
  static constexpr int32_t CRIT = 64;
  static constexpr int32_t CRITRES = 128;
};

class PlayerPet : public Complex {
 public:
  MB_RECORD(PlayerPet)
  int32_t petId = 0;
  int32_t growth = 0;
  int32_t quality = 0;
};

// Holds the earlier and the new pet side by side, with isBetter and money as separate results.
class PetAward : public Complex {
 public:
  MB_RECORD(PetAward)
  int32_t petId = 0;
  Ptr<PlayerPet> old;
  Ptr<PlayerPet> newgot;
  bool isBetter = false;
  int32_t money = 0;
};

class PetPlace : public Complex {
 public:
  MB_RECORD(PetPlace)
  int64_t refreshTime = 0;
  // Each entry carries its own gateId, petId, position and quality, while refreshTime applies to
  // the list as a whole.
  std::vector<Ptr<PlaceInfo>> petInfoList;
};

class PlaceInfo : public Complex {
 public:
  MB_RECORD(PlaceInfo)
  int32_t gateId = 0;
  int32_t petId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t quality = 0;
};

// The configuration row for a pet. REFRESH_TIME has the same int64_t type as
// PetPlace::refreshTime, so adding the two stays in 64 bits. It is a class constant and is not
// part of the walked data.
class PetConfig : public Complex {
 public:
  MB_RECORD(PetConfig)
  static constexpr int64_t REFRESH_TIME = 10800000;

  int32_t id = 0;
  std::string name;
  std::string description;
  std::string skillDesc;
  int32_t skillId = 0;
  int32_t modelId = 0;
  int32_t element = 0;
  int32_t areaId = 0;
  int32_t cameraType = 0;
  int32_t isBoss = 0;
  int32_t zoomRate = 0;
  int32_t fullScreenZoomRate = 0;
  std::string rotatePos;
};

// Adds the hero and pet record types to the given registry, which it takes by reference and
// changes in place.
void RegisterHeroRecords(RecordRegistry& registry);
