// Item, award and equipment records: rewards, the bag, item definitions, recipes, equipment, garments, rings and
// suits.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// Naming the class is enough for UseEffect to declare its Ptr<PetAward> member. The source file
// includes model/HeroRecords.h before it walks that member.
class PetAward;

class Award;

// One reward: a kind, an id and an amount. The class has two families of constants whose values
// overlap, for example 0 is both TYPE_ITEM and CANNOT_GET. All are plain int32_t, so the compiler
// will not notice when one family is used in place of the other.
class Award : public Complex {
 public:
  // The class body declares no Fields method itself, yet the source file defines one, so the
  // declaration has to come from this macro. The same holds for the other records here.
  MB_RECORD(Award)
  static constexpr int32_t TYPE_ITEM = 0;
  static constexpr int32_t TYPE_APPLE = 1;
  static constexpr int32_t TYPE_DIAMOND = 2;
  static constexpr int32_t TYPE_GOLD = 3;
  static constexpr int32_t TYPE_PLAYER_ENERGY = 4;
  static constexpr int32_t TYPE_SCORE = 5;
  static constexpr int32_t TYPE_ROLE_EXP = 6;
  static constexpr int32_t TYPE_PLAYER_EXP = 7;
  static constexpr int32_t TYPE_ROLE = 8;
  static constexpr int32_t TYPE_DOLLHOUSEITEM = 9;
  static constexpr int32_t TYPE_BIND_DIAMOND = 10;
  static constexpr int32_t TYPE_PET = 11;
  static constexpr int32_t TYPE_FRIENDSHIP_MEDAL = 12;
  static constexpr int32_t TYPE_PVP_MATCH_TOKEN = 13;
  static constexpr int32_t TYPE_LEAGUE_CONTRIBUTION = 14;
  static constexpr int32_t TYPE_LEAGUE_PERSON_CONTRIBUTION = 15;
  static constexpr int32_t TYPE_SUPER_SCORE = 16;
  static constexpr int32_t TYPE_POWER = 17;
  // The numbering goes from 17 to 19; no constant here has the value 18.
  static constexpr int32_t TYPE_PERMIT_PERTAL = 19;
  static constexpr int32_t TYPE_PERMIT_EXP = 20;
  // A second numbering begins here and restarts at 0. These four are not values for the type
  // member.
  static constexpr int32_t CANNOT_GET = 0;
  static constexpr int32_t CAN_GET = 1;
  static constexpr int32_t ALEADY_GET = 2;
  static constexpr int32_t ADCAN_GET = 3;

  // A fresh Award has type 0, which equals TYPE_ITEM, so an untouched record looks like an item
  // award with id 0 and amount 0 and not like an award of no type.
  int32_t type = 0;
  int32_t itemId = 0;
  int32_t num = 0;
};

// An award in a gate's loot list: the same fields and the same wire form as Award.
class WeightAward : public Award {
 public:
  MB_RECORD(WeightAward)
};

class AwardPack : public Complex {
 public:
  MB_RECORD(AwardPack)
  int32_t id = 0;
  std::string name;
  // Elements are held through Ptr<Award>, so the static type in the list is the base class even if
  // a WeightAward is stored.
  std::vector<Ptr<Award>> awards;
  int32_t status = 0;
  std::string extra;
};

// The TYPE_ numbers are private to each class: type 1 is TYPE_RANDOM here, TYPE_APPLE in Award and
// TYPE_CHEST in AwardConfig. Compare a type only with constants of its own class.
class TinyAwardConfig : public Complex {
 public:
  MB_RECORD(TinyAwardConfig)
  static constexpr int32_t TYPE_FIXATION = 0;
  static constexpr int32_t TYPE_RANDOM = 1;

  // Starts as 0, which is TYPE_FIXATION.
  int32_t type = 0;
  std::string awardInfo;
};

// A general table row whose type says which setting or reward it belongs to, with the payload kept
// as text. The types run from 1 to 42 and then from 102 to 114, so a range check over the whole
// span would also accept numbers that have no constant.
class AwardConfig : public Complex {
 public:
  MB_RECORD(AwardConfig)
  static constexpr int32_t TYPE_CHEST = 1;
  static constexpr int32_t TYPE_SEVEN_DAYS = 2;
  static constexpr int32_t TYPE_CD_KEY = 3;
  static constexpr int32_t TYPE_LEVEL_AWARDS = 4;
  static constexpr int32_t TYPE_HIGH_RANK_AWARDS = 5;
  static constexpr int32_t TYPE_FESTIVAL_GIFT = 6;
  static constexpr int32_t TYPE_WORLD_LOOT = 7;
  static constexpr int32_t TYPE_FIRST_CHARGE = 8;
  // Some of the names use Chinese characters. They are real identifiers, so the file must be saved
  // in an encoding that the compiler reads correctly, and code that uses them must spell them the
  // same way.
  static constexpr int32_t TYPE_个人基金 = 9;
  static constexpr int32_t TYPE_全服基金 = 10;
  static constexpr int32_t TYPE_累计充值 = 11;
  static constexpr int32_t TYPE_累计消费 = 12;
  static constexpr int32_t TYPE_本期橙色 = 13;
  static constexpr int32_t TYPE_纱缇娅热度奖励 = 14;
  static constexpr int32_t TYPE_全民兑换规则 = 15;
  static constexpr int32_t TYPE_掉落翻倍模式 = 16;
  static constexpr int32_t TYPE_某钻奖励 = 17;
  static constexpr int32_t TYPE_邀请奖励 = 18;
  static constexpr int32_t TYPE_绑定邀请人奖励 = 19;
  static constexpr int32_t TYPE_每日答题排名奖励 = 20;
  static constexpr int32_t TYPE_每日答题答对题目数奖励 = 21;
  static constexpr int32_t TYPE_每日答题每题奖励 = 22;
  static constexpr int32_t TYPE_充值回馈 = 23;
  static constexpr int32_t TYPE_充值登陆 = 24;
  static constexpr int32_t TYPE_观看AD次数奖励 = 25;
  static constexpr int32_t TYPE_AD排行奖励 = 26;
  static constexpr int32_t TYPE_AD转盘奖励 = 27;
  static constexpr int32_t TYPE_毕业奖励 = 28;
  static constexpr int32_t TYPE_游戏时常 = 29;
  static constexpr int32_t TYPE_未成年P限制 = 30;
  static constexpr int32_t TYPE_回归奖励 = 31;
  static constexpr int32_t TYPE_SUPER_HIGH_RANK_AWARDS = 32;
  static constexpr int32_t TYPE_LEAGUE_WEEK_CONTRIBUTION = 33;
  static constexpr int32_t TYPE_AD在线时长奖励 = 34;
  static constexpr int32_t TYPE_家族试炼排名奖励 = 35;
  static constexpr int32_t TYPE_家族试炼积分 = 36;
  static constexpr int32_t TYPE_家族试炼BUFF = 37;
  static constexpr int32_t TYPE_小程序邀请分享 = 38;
  static constexpr int32_t TYPE_节日活动 = 39;
  static constexpr int32_t TYPE_IOS_开关 = 40;
  static constexpr int32_t TYPE_通行证活动 = 41;
  static constexpr int32_t TYPE_MERGE_AWARDS = 42;
  // The second band starts here. Within it, 110 has no constant: the values go from 109 to 111.
  static constexpr int32_t TYPE_官网折扣 = 102;
  static constexpr int32_t TYPE_观看广告间隔时间 = 103;
  static constexpr int32_t TYPE_WIN_ARMY_TIMES = 104;
  static constexpr int32_t TYPE_CREATE_LEAGUE_CONDITON = 105;
  static constexpr int32_t TYPE_JOIN_LEAGUE_LEVEL = 106;
  static constexpr int32_t TYPE_ROBE_MINE_PLAYER_COUNT = 107;
  static constexpr int32_t TYPE_ATTACK_MINE_ARMY_TIMES = 108;
  static constexpr int32_t TYPE_ATTACK_MINE_MONSTER_TIMES = 109;
  static constexpr int32_t TYPE_REBACK_MINE_BY_ATTACK_MONSTER = 111;
  static constexpr int32_t TYPE_REBACK_MINE_BY_FAILT_TO_MONSTER = 112;
  static constexpr int32_t TYPE_REBACK_MINE_BY_FAIL_TO_ARMY = 113;
  static constexpr int32_t TYPE_ATTACK_LEAGUE_BOOS_TIMES = 114;
  // A value and not a type, as its prefix shows. No TYPE_ constant equals 50, so comparing the
  // type member with it matches no named type.
  static constexpr int32_t VAL_邀请奖励等级需求 = 50;

  int32_t id = 0;
  // The default 0 matches none of the TYPE_ constants, which start at 1, so a row that was never
  // filled can be told from a typed one.
  int32_t type = 0;
  int32_t subType = 0;
  std::string name;
  // This and the three strings after it are carried as raw text. The walk does not parse them, so
  // any structure inside is up to the code that reads them.
  std::string lootInfo;
  std::string numInfo;
  std::string randomLootInfo;
  std::string extra;
};

// Pairs an effect kind with what it yields: a list of awards and one pet award. Both are walked
// for each type, so the wire form does not depend on the kind of effect.
class UseEffect : public Complex {
 public:
  MB_RECORD(UseEffect)
  static constexpr int32_t UNLOCK_PLAYER_ROLE = 1;
  static constexpr int32_t GET_HOUSE_ITEM = 2;
  static constexpr int32_t GET_GARMENT = 3;
  static constexpr int32_t GET_AWARD = 4;
  static constexpr int32_t GET_EXP = 5;
  static constexpr int32_t GET_ENERGY = 6;
  static constexpr int32_t UNLOCK_PLAYER_PET = 7;
  static constexpr int32_t GET_DECORATION = 8;

  // 0 is no named effect, as the constants run from 1 to 8.
  int32_t type = 0;
  std::vector<Ptr<Award>> awards;
  Ptr<PetAward> petAward;
};

class ItemBase : public Complex {
 public:
  MB_RECORD(ItemBase)
  static constexpr int32_t ITEM_TYPE_CONSUME = 1;
  static constexpr int32_t ITEM_TYPE_GEM = 2;
  static constexpr int32_t ITEM_TYPE_STUFF = 3;
  static constexpr int32_t ITEM_TYPE_DEBRIS = 4;
  static constexpr int32_t ITEM_TYPE_CHEST = 5;
  // Stands apart from the ITEM_TYPE_ values 1 to 5 above and must not be used as an itemType.
  static constexpr int32_t LOCK_ITEM_ID = 20;

  int32_t id = 0;
  std::string name;
  std::string info;
  int32_t itemType = 0;
  // An int32 sent as a byte, not a bool, so values other than 0 and 1 can be held.
  int32_t canSell = 0;
  int32_t sellGold = 0;
  int32_t quality = 0;
  std::string gotInfo;
  // Four name and module pairs for gotten items follow, then two pairs for use. The number in the
  // member names ties a pair together, and the walk keeps the two halves next to each other, name
  // first. An unfilled slot stays an empty string.
  std::string gotName1;
  std::string gotModule1;
  std::string gotName2;
  std::string gotModule2;
  std::string gotName3;
  std::string gotModule3;
  std::string gotName4;
  std::string gotModule4;
  std::string useName1;
  std::string useModule1;
  std::string useName2;
  std::string useModule2;
  int32_t useLimit = 0;
  int32_t display = 0;
  int32_t icon = 0;
};

// A holder for the RARE_ constants, with no data members. They begin at 1, which leaves 0 free of
// meaning among them.
class ItemConst : public Complex {
 public:
  MB_RECORD(ItemConst)
  static constexpr int32_t RARE_WHITE = 1;
  static constexpr int32_t RARE_GREEN = 2;
  static constexpr int32_t RARE_BLUE = 3;
  static constexpr int32_t RARE_PURPLE = 4;
  static constexpr int32_t RARE_ORANGE = 5;
  static constexpr int32_t RARE_GOLD = 6;
};

// One stack in the bag. The count is an int32 in memory for both wire versions, so code that uses
// the record need not look at the version; only Fields does.
class Pack : public Complex {
 public:
  MB_RECORD(Pack)
  int32_t goodsId = 0;
  int32_t goodsCount = 0;  // int16 on the wire below version 2510, int32 from it on
  int32_t goodsType = 0;
  bool packLock = false;
};

class ItemGiven : public Complex {
 public:
  MB_RECORD(ItemGiven)
  int32_t itemId = 0;
  int32_t givenToday = 0;
};

class GoodsAndCount : public Complex {
 public:
  MB_RECORD(GoodsAndCount)
  int32_t goodsId = 0;
  int32_t count = 0;
};

class Combine : public Complex {
 public:
  MB_RECORD(Combine)
  static constexpr int32_t CATEGORY_ITEM = 1;
  static constexpr int32_t CATEGORY_BOOK = 2;
  static constexpr int32_t CATEGORY_STAR = 3;
  static constexpr int32_t CATEGORY_ROLE = 4;
  static constexpr int32_t CATEGORY_MASTER = 5;
  // The numbering jumps from 5 to 8, so the categories are not a gapless range to loop over or to
  // index an array with.
  static constexpr int32_t CATEGORY_ORNAMENT = 8;

  int32_t id = 0;
  int32_t num = 0;
  int32_t category = 0;
  int32_t gold = 0;
  // Kept as an int32, while canRob below is a bool; the walk uses a different call for each, so
  // changing the type here means changing Fields too.
  int32_t repeatable = 0;
  int32_t display = 0;
  // baseInfo and toInfo have the same element type, so nothing but the order tells the two lists
  // apart on the wire: baseInfo comes first.
  std::vector<Ptr<Award>> baseInfo;
  std::vector<Ptr<Award>> toInfo;
  bool canRob = false;
};

class RoleEquip : public Complex {
 public:
  MB_RECORD(RoleEquip)
  int32_t roleId = 0;
  int32_t type = 0;
  int32_t level = 0;
};

// Equipment without its roleId, so the owner has to be known from where the record is held.
class TinyRoleEquip : public Complex {
 public:
  MB_RECORD(TinyRoleEquip)
  int32_t type = 0;
  int32_t level = 0;
};

class EquipHole : public Complex {
 public:
  MB_RECORD(EquipHole)
  int32_t pos = 0;
  int32_t gemId = 0;
};

class RoleEquipConf : public Complex {
 public:
  MB_RECORD(RoleEquipConf)
  static constexpr int32_t TYPE_WEAPON = 1;
  static constexpr int32_t TYPE_GARMENT = 2;
  static constexpr int32_t TYPE_BELT = 3;
  static constexpr int32_t TYPE_HAND = 4;
  static constexpr int32_t TYPE_LACE = 5;
  static constexpr int32_t TYPE_SHOE = 6;
  static constexpr int32_t TYPE_HELMET = 7;
  static constexpr int32_t TYPE_NECKLACE = 8;
  static constexpr int32_t TYPE_BREAST_PLATE = 9;
  static constexpr int32_t TYPE_CLAW_COVER = 10;

  int32_t id = 0;
  // The named types run from 1 to 10, and the default 0 is none of them.
  int32_t type = 0;
  int32_t level = 0;
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t hp = 0;
  int32_t speed = 0;
  // hit, hitRes, crit and critRes are int16 on the wire. A larger number fits the member but not
  // the format.
  int32_t hit = 0;
  int32_t hitRes = 0;
  int32_t crit = 0;
  int32_t critRes = 0;
  int32_t gold = 0;
  std::vector<Ptr<Award>> upgrade;
};

class RoleGarment : public Complex {
 public:
  MB_RECORD(RoleGarment)
  int32_t garmentId = 0;
  int32_t roleId = 0;
};

class PlayerRoleGarment : public Complex {
 public:
  MB_RECORD(PlayerRoleGarment)
  int32_t roleId = 0;
  // One byte on the wire here, but a full int32 for the member of the same name in
  // RoleGarmentConf.
  int32_t suit = 0;
};

class RoleGarmentConf : public Complex {
 public:
  MB_RECORD(RoleGarmentConf)
  static constexpr int32_t HIDDEN = 0;
  static constexpr int32_t VISIBLE = 1;

  int32_t garmentId = 0;
  std::string name;
  std::string brief;
  std::string info;
  int32_t roleId = 0;
  // Starts as 0, the value of HIDDEN, so a default row reads as hidden until it is set to VISIBLE.
  int32_t display = 0;
  int32_t face = 0;
  int32_t collect = 0;
  int32_t suit = 0;
  int32_t diamond = 0;
};

class RoleRing : public Complex {
 public:
  MB_RECORD(RoleRing)
};

class RoleRingConfData : public Complex {
 public:
  MB_RECORD(RoleRingConfData)
  int32_t id = 0;
  int32_t vtype = 0;
  // Floating point, unlike the numeric members of the other records in this header, and walked
  // with Double.
  double min = 0;
  double max = 0;
};

class SuitConf : public Complex {
 public:
  MB_RECORD(SuitConf)
  int32_t id = 0;
  std::string name;
  std::string description;
  // Each slot starts as 0. Using more than six items would take a new member and a new line in
  // Fields.
  int32_t itemId1 = 0;
  int32_t itemId2 = 0;
  int32_t itemId3 = 0;
  int32_t itemId4 = 0;
  int32_t itemId5 = 0;
  int32_t itemId6 = 0;
  int32_t face = 0;
};

// Fills the registry passed in by reference, so the caller owns it and decides when the types
// become available.
void RegisterItemRecords(RecordRegistry& registry);
