// Shop, mall and lottery records: mall goods and their codes, prices, goods exchanges and the lottery pools.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// A declaration is enough, because Mall holds this type only through a Ptr. Code that looks inside
// it needs the full definition, which is why the .cpp file includes more than this header.
class TinyAwardConfig;

// GoodsExchange and MagicShopNew name these two types in their vectors before the classes are
// defined further down.
class GoodsStrFormat;
class PickPool;

// One article on sale. The member initialisers give a new object defined values: 0 for numbers,
// false for the flag and empty strings.
class Mall : public Complex {
 public:
  // The class body shows no declaration of Fields, yet the .cpp file defines Mall::Fields, so the
  // declaration has to come from this macro. The same holds for the other records, and the macro's
  // argument must be the name of the class it stands in.
  MB_RECORD(Mall)
  int32_t mallId = 0;
  std::string name;
  int32_t cost = 0;
  // Starts at 0, which is none of the COST_TYPE codes, since they begin at 1. An unset cost type
  // can therefore be told from a chosen one.
  int32_t costType = 0;
  int32_t discount = 0;
  int32_t buyType = 0;
  int32_t goodsId = 0;
  int32_t num = 0;
  std::string giftContent;
  Ptr<TinyAwardConfig> tinyAwardConfig;
  int32_t labelType = 0;
  int32_t limitType = 0;
  int32_t limitNum = 0;
  int32_t goodType = 0;
  int32_t goodRank = 0;
  int32_t buyNum = 0;
  // Nothing in the class ties this flag to the two times below, so code that changes one has to
  // keep the others in step.
  bool hasLimitTime = false;
  int64_t limitStartTime = 0;
  int64_t limitEndTime = 0;
  int32_t limitVIP = 0;
  int32_t display = 0;
};

// Holds only compile-time codes. They are static, so they take no room in an object, and its
// Fields method visits none of them. Changing a number means rebuilding whatever includes this
// header.
class MallConst : public Complex {
 public:
  MB_RECORD(MallConst)
  static constexpr int32_t COST_TYPE_RMB = 1;
  static constexpr int32_t COST_TYPE_DIAMOND = 2;
  static constexpr int32_t COST_TYPE_GOLD = 3;
  static constexpr int32_t COST_TYPE_SCORE = 4;
  static constexpr int32_t COST_TYPE_BIND_DIAMOND = 5;
  static constexpr int32_t COST_TYPE_APPLE = 6;
  static constexpr int32_t COST_TYPE_LINGPAI = 7;
  static constexpr int32_t COST_TYPE_FRIENDSHIP = 8;
  // The numbering is not continuous: it goes from 8 to 14 and later from 17 to 111. Code must not
  // loop over the range or use a code as a dense array index.
  static constexpr int32_t COST_TYPE_LEAGUE = 14;
  static constexpr int32_t COST_TYPE_PERSON_LEAGUE = 15;
  static constexpr int32_t COST_TYPE__SUPER_SCORE = 16;
  static constexpr int32_t COST_TYPE__PERMIT = 17;
  static constexpr int32_t COST_TYPE_RMB_FOR_MONTH_CARDS = 111;
  static constexpr int32_t COST_TYPE_DONATE = 112;
  // Equals the initial value of Mall::buyType, so an article whose type was never set looks like
  // an item.
  static constexpr int32_t BUY_TYPE_ITEM = 0;
  static constexpr int32_t BUY_TYPE_DIAMOND = 2;
  static constexpr int32_t BUY_TYPE_GOLD = 3;
  static constexpr int32_t BUY_TYPE_ENERGY = 4;
  static constexpr int32_t BUY_TYPE_SERVICE = 5;
  static constexpr int32_t BUY_TYPE_GIFT = 6;
  static constexpr int32_t BUY_TYPE_LOCK = 7;
  static constexpr int32_t BUY_TYPE_GARMENT = 8;
  static constexpr int32_t BUY_TYPE_KEY = 9;
  static constexpr int32_t BUY_TYPE_FAVORABLE = 10;
  static constexpr int32_t BUY_TYPE_BIND_DIAMOND = 14;
  static constexpr int32_t BUY_TYPE_ROLE = 15;
  // Has the same value as BUY_TYPE_BIND_DIAMOND, and the next constant the same as BUY_TYPE_ROLE.
  // The numbers 14 and 15 alone do not tell the two uses apart, and one switch cannot have both
  // names of a pair as case labels.
  static constexpr int32_t BUY_TYPE_ARENA = 14;
  static constexpr int32_t BUY_TYPE_DREAM_PAGODA = 15;
  static constexpr int32_t BUY_TYPE_PVP_MATCH_MALL = 16;
  static constexpr int32_t BUY_TYPE_LEAGUE_MALL = 17;
  static constexpr int32_t BUY_TYPE_SUPER_ARENA = 18;
  static constexpr int32_t BUY_TYPE_PERMIT = 19;
  static constexpr int32_t ID_MONTH_CARD = 1;
  static constexpr int32_t ID_EXTREME_CARD = 2;
  // The number at the end of the name is not the value: suffixes 1, 3, 6, 9 and 12 map to the
  // consecutive ids 70 to 74, so an id cannot be calculated from the suffix by adding a fixed
  // offset.
  static constexpr int32_t ID_MONTH_CARD_1 = 70;
  static constexpr int32_t ID_MONTH_CARD_3 = 71;
  static constexpr int32_t ID_MONTH_CARD_6 = 72;
  static constexpr int32_t ID_MONTH_CARD_9 = 73;
  static constexpr int32_t ID_MONTH_CARD_12 = 74;
  static constexpr int32_t ID_DONATE = 80;
  // These names contain Chinese characters, so the header must stay in an encoding that the
  // compiler reads correctly; otherwise the identifiers no longer match where they are used.
  static constexpr int32_t MALL_ITEM_补领卡 = 50;
  static constexpr int32_t MALL_ITEM_红钻 = 51;
  static constexpr int32_t MALL_ITEM_绿钻 = 52;
  static constexpr int32_t MALL_ITEM_蓝钻 = 53;
  static constexpr int32_t MALL_ITEM_AD卡 = 66;
  static constexpr int32_t GROUP_ITEM = 1;
  static constexpr int32_t GROUP_MATERIAL = 2;
  static constexpr int32_t GROUP_GEM = 3;
  static constexpr int32_t GROUP_GIFT = 4;
  static constexpr int32_t GROUP_BOX = 5;
  static constexpr int32_t GROUP_HOUSE_ITEM = 6;
  static constexpr int32_t GROUP_HOUSE_FRIEND = 7;
  static constexpr int32_t GROUP_PERMIT = 9;
  // Fills the value 8 that the GROUP codes skip between 7 and 9, so a new group must not take it
  // if both sets are compared with the same field.
  static constexpr int32_t RECHARGE_DOUBLE_ITEM = 8;
  static constexpr int32_t RECOMMEND_ITEM = 16;
  static constexpr int32_t LABEL_HOT = 1;
  static constexpr int32_t LABEL_NEW = 2;
  static constexpr int32_t LABEL_DISCOUNT = 3;
  static constexpr int32_t LABEL_VIP = 4;
  // Zero means no limit and is also where Mall::limitType starts.
  static constexpr int32_t LIMIT_NIL = 0;
  static constexpr int32_t LIMIT_PLAYER = 1;
  static constexpr int32_t LIMIT_SERVER = 2;
  // Numbered apart from the buy codes even where the names agree: the arena is 1 here and 14 as
  // BUY_TYPE_ARENA. The values 6 to 8 are not assigned.
  static constexpr int32_t MALL_TYPE_NORMAL = 0;
  static constexpr int32_t MALL_TYPE_ARENA = 1;
  static constexpr int32_t MALL_TYPE_DREAM_PAGODA = 2;
  static constexpr int32_t MALL_TYPE_PVP_MATCH = 3;
  static constexpr int32_t MALL_TYPE_LEAGUE = 4;
  static constexpr int32_t MALL_TYPE_SUPER_ARENA = 5;
  static constexpr int32_t MALL_TYPE_PERMIT_EXCHANGE = 9;
  static constexpr int32_t MALL_TYPE_PERMIT_DISCOUNT = 10;
  static constexpr int32_t MALL_TYPE_BUT_SENIOR_MAGIC_CARD = 11;
  // The sense is the reverse of a boolean: 0 shows the article and 1 hides it. Testing a display
  // value as if it were true or false gives the opposite result.
  static constexpr int32_t DISPLAY_GOOD = 0;
  static constexpr int32_t NOT_DISPLAY_GOOD = 1;
};

class MallTimeLimit : public Complex {
 public:
  MB_RECORD(MallTimeLimit)
  int32_t id = 0;
  int32_t cost = 0;
  int32_t costType = 0;
  // A string, unlike the int32_t of the same name in Mall, so the two cannot be compared or
  // assigned without a conversion.
  std::string goodsId;
  int64_t startTime = 0;
  int64_t endTime = 0;
};

class MallRole : public Complex {
 public:
  MB_RECORD(MallRole)
  int32_t roleId = 0;
  int32_t mallId = 0;
  int32_t price = 0;
  int32_t sort = 0;
  int32_t display = 0;
};

class RoleGarmentMallConf : public Complex {
 public:
  MB_RECORD(RoleGarmentMallConf)
  int32_t garmentId = 0;
  int32_t mallId = 0;
  int32_t rmb = 0;
  int32_t diamond = 0;
  int32_t display = 0;
};

// The refresh state of one player. The playerId is 64 bits wide and must not be narrowed to the
// int32_t used for mall ids.
class MallRefresh : public Complex {
 public:
  MB_RECORD(MallRefresh)
  int64_t playerId = 0;
  int64_t refreshTime = 0;
  // Several ids share one string; neither this class nor its Fields method splits it, so the
  // separator is a matter for the code that fills and reads it.
  std::string mallIds;
};

class MallRefreshConfig : public Complex {
 public:
  MB_RECORD(MallRefreshConfig)
  int32_t mallId = 0;
  int32_t mallType = 0;
  int32_t freeRate = 0;
  int32_t diamondRate = 0;
};

// Has no members of its own and serves as the common base of MallSale and PlayerMallSale.
class MallH5 : public Complex {
 public:
  MB_RECORD(MallH5)
};

class MallSale : public MallH5 {
 public:
  MB_RECORD(MallSale)
};

class PlayerMallSale : public MallH5 {
 public:
  MB_RECORD(PlayerMallSale)
};

// Price entry for a paid function, found by name instead of by number. The string constants supply
// the fixed part of such names.
class FuncMall : public Complex {
 public:
  MB_RECORD(FuncMall)
  static constexpr int32_t BUY_TYPE_SCORE = 5;
  static constexpr int32_t BUY_TYPE_SUPER_SCORE = 16;
  // Constants ending in a hyphen are prefixes, to be tested at the start of a name and not
  // anywhere in it: "LEAGUE_MONSTER_SKILL_UP-" also contains "SKILL_UP-", and
  // "SUPER_ARENA_RANK_AWARD-" contains "ARENA_RANK_AWARD-". They are string_views, so build a
  // std::string or use append to add a suffix.
  static constexpr std::string_view SKILL_UP = "SKILL_UP-";
  static constexpr std::string_view RING_FRESH = "RING_FRESH-";
  static constexpr std::string_view RING_DOCK = "RING_DOCK-";
  // The text has a hyphen where the constant's name has an underscore, as SHAPE_SHIFTING does
  // below. Use the constant and do not retype its name as a string.
  static constexpr std::string_view RING_SELECT = "RING-SELECT-";
  static constexpr std::string_view JINJIE = "JINJIE-";
  static constexpr std::string_view BOOK = "BOOK-";
  static constexpr std::string_view GEM_ATTR = "GEM_ATTR-";
  static constexpr std::string_view SHAPE_SHIFTING = "SHAPE-SHIFTING-";
  static constexpr std::string_view REVENGE = "REVENGE-";
  static constexpr std::string_view ARENA_RANK_AWARD = "ARENA_RANK_AWARD-";
  static constexpr std::string_view RESET_PVE = "RESET_PVE-";
  static constexpr std::string_view FURNITURE_EXP = "FURNITURE_EXP-";
  static constexpr std::string_view RARE_START_FACE = "RARE_START_FACE-";
  static constexpr std::string_view RARE_INCREASE_FACE = "RARE_INCREASE_FACE-";
  static constexpr std::string_view RARE_EXP = "RARE_EXP-";
  static constexpr std::string_view RARE_COST = "RARE_COST-";
  static constexpr std::string_view PVP_MATCH_AWARD = "PVP_MATCH_AWARD-";
  static constexpr std::string_view LEAGUE_BOSS_WIN_AWARD = "LEAGUE_BOSS_WIN_AWARD-";
  static constexpr std::string_view LEAGUE_BOSS_FAIL_AWARD = "LEAGUE_BOSS_FAIL_AWARD-";
  static constexpr std::string_view LEAGUE_MONSTER_SKILL_UP = "LEAGUE_MONSTER_SKILL_UP-";
  static constexpr std::string_view LEAGUE_MONSTER_JINJIE = "LEAGUE_MONSTER_JINJIE-";
  static constexpr std::string_view SUPER_ARENA_RANK_AWARD = "SUPER_ARENA_RANK_AWARD-";
  // The text is spelled differently from the constant, and the text is what gets compared.
  static constexpr std::string_view STRENGHTN = "STRENGTH-";
  // From here on the names have no closing hyphen and are complete, so they are matched as a
  // whole.
  static constexpr std::string_view SAMSARA = "SAMSARA";
  static constexpr std::string_view REFRESH_PET = "REFRESH_PET";
  static constexpr std::string_view PVP_MATCH_TIME = "PVP_MATCH_TIME";
  static constexpr std::string_view PVP_MATCH_APPLY_NOTIC = "PVP_MATCH_APPLY_NOTIC";
  static constexpr std::string_view PVP_MATCH_START_NOTIC = "PVP_MATCH_START_NOTIC";
  static constexpr std::string_view LEAGUE_UPGRADE_LEVEL = "LEAGUE_UPGRADE_LEVEL";
  static constexpr std::string_view LEAGUE_TRIAL_BUFF = "LEAGUE_TRIAL_BUFF";

  std::string name;
  int32_t buyType = 0;
  int32_t price = 0;
  std::string extra;
};

// Fixed prices as compile-time numbers. No object or walker carries them, so they cannot vary at
// run time as FuncMall::price can.
class PriceConst : public Complex {
 public:
  MB_RECORD(PriceConst)
  static constexpr int32_t PVE_REVIVE = 50;
  // An amount, not to be confused with FuncMall::SHAPE_SHIFTING, which is a name prefix; the class
  // qualifier tells them apart.
  static constexpr int32_t SHAPE_SHIFTING = 50;
  static constexpr int32_t CLEAR_WAIT_TIME = 50;
  static constexpr int32_t BUY_ARENA_BATTLE_COUNT = 10;
  static constexpr int32_t REF_ARENA_MALL = 50;
  static constexpr int32_t REF_PVP_MATCH_MALL = 50;
  static constexpr int32_t ROB_BUY_COUNT = 5;
  static constexpr int32_t NAME_CHANGE_PRICE = 300;
  static constexpr int32_t CHANGE_LEAGUE_NAME_DIAMON_PRICE = 1000;
  static constexpr int32_t UNLOCK_LEAGUE_MONSTER__MAGICAL_DIAMON_PRICE = 1000;
  static constexpr int32_t RESET_GIFT_PACKAGE_DIAMON_PRICE = 100;
};

class GoodsExchange : public Complex {
 public:
  MB_RECORD(GoodsExchange)
  int32_t id = 0;
  int32_t goodsId = 0;
  int32_t number = 0;
  std::string content;
  // A parsed form beside the text in content. The class does not derive one from the other, so a
  // change to one leaves the other as it was.
  std::vector<Ptr<GoodsStrFormat>> geList;
};

class GoodsStrFormat : public Complex {
 public:
  MB_RECORD(GoodsStrFormat)
  static constexpr int32_t MAIL_TYPE_ITEM = 0;
  static constexpr int32_t MAIL_TYPE_DIAMOND = 2;
  static constexpr int32_t MAIL_TYPE_GOLD = 3;

  int32_t type = 0;
  int32_t itemId = 0;
  int32_t num = 0;
};

// State of the lottery for its normal and premium draws, together with the fixed prices and the
// codes for kinds of draw and ways to pay.
class MagicShop : public Complex {
 public:
  MB_RECORD(MagicShop)
  static constexpr int32_t NORMAL_ONE_PRICE = 100;
  // Ten single draws at 100 would cost 1000, so the bundle saves 200. The premium bundle saves the
  // same amount: 10 times 270 is 2700, against 2500.
  static constexpr int32_t NORMAL_TEN_PRICE = 800;
  static constexpr int32_t PREMIUM_ONE_PRICE = 270;
  static constexpr int32_t PREMIUM_TEN_PRICE = 2500;
  // Codes 1 to 4 name the draw, and the next three constants, 1 to 3, name how it is paid for. The
  // sets overlap, so 3 can mean PREMIUM_ONE or EXCHANGE_BUY depending on the field or parameter.
  static constexpr int32_t NORMAL_ONE = 1;
  static constexpr int32_t NORMAL_TEN = 2;
  static constexpr int32_t PREMIUM_ONE = 3;
  static constexpr int32_t PREMIUM_TEN = 4;
  static constexpr int32_t NORMAL_BUY = 1;
  static constexpr int32_t FREE_BUY = 2;
  static constexpr int32_t EXCHANGE_BUY = 3;
  static constexpr int32_t NORMAL_ONE_MAX_TIMES = 5;

  int64_t normalCountdown = 0;
  // An int32_t in memory, but walked as a Byte like normalTotal. The limit of 5 in
  // NORMAL_ONE_MAX_TIMES is well within that width.
  int32_t normalTimes = 0;
  int32_t normalTotal = 0;
  int64_t premiumCountdown = 0;
  int32_t normalExchange = 0;
  int32_t premiumExchange = 0;
};

// Extends the older lottery state with a list of pools, so code that handles a MagicShop can also
// take this type.
class MagicShopNew : public MagicShop {
 public:
  MB_RECORD(MagicShopNew)
  std::vector<Ptr<PickPool>> pools;
};

class PickPool : public Complex {
 public:
  MB_RECORD(PickPool)
  int32_t id = 0;
  int32_t poolField = 0;
  int32_t poolType = 0;
  std::string poolName;
  // Prices are data of the pool here, whereas MagicShop fixes them as constants; code that draws
  // from a pool should not mix the two sources.
  int32_t priceOne = 0;
  int32_t priceTen = 0;
  int32_t ticket = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string info;
};

class MagicShopConfig : public Complex {
 public:
  MB_RECORD(MagicShopConfig)
  int32_t id = 0;
  int32_t goodId = 0;
  int32_t goodNum = 0;
  int32_t type = 0;
  int32_t normalOne = 0;
  int32_t normalTen = 0;
  int32_t premiumOne = 0;
  int32_t premiumTen = 0;
  bool isRule = false;
  int32_t rarity = 0;
};

// A separate layout and not a subclass of MagicShopConfig: it has one weight where that class has
// four numbers for normal and premium draws, and it adds a shopId and a period.
class MagicShopConfigNew : public Complex {
 public:
  MB_RECORD(MagicShopConfigNew)
  int32_t id = 0;
  int32_t shopId = 0;
  int32_t goodId = 0;
  std::string goodName;
  int32_t goodNum = 0;
  int32_t type = 0;
  int32_t weight = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string info;
};

// Takes the registry by non-const reference because it adds entries to it. The registry type, like
// Complex, Ptr and MB_RECORD, comes in through the codec header.
void RegisterShopRecords(RecordRegistry& registry);
