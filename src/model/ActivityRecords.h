// Activity records: timed activities, the activity center, sign-in, adverts, return rewards, the daily quiz, and the
// player's daily and lasting counters.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ItemRecords.h"
#include "net/codec/Complex.h"

// Forward declarations suffice for types held only through Ptr. PlayerFund and SignInAward are
// defined further down in this header but used before that point. Code that looks inside one of
// the other records must include the header that defines it.
class Award;
class AwardConfig;
class DailyArenaInfo;
class DailyLeagueTrialInfo;
class GameITN;
class GateTry;
class ItemGiven;
class MallRmbConfig;
class PlayerFund;
class RedPointInfo;
class SignInAward;
class Vip;

// One timed activity with its active flag and its time span. The constants number the kinds of
// activity; isActive is a stored value and is not worked out here from startTime and endTime.
class ActivityControl : public Complex {
 public:
  // MB_RECORD stands in every record of this header. It must supply the declaration of Fields,
  // since the class body shows none and the source file defines it.
  MB_RECORD(ActivityControl)
  static constexpr int32_t DAILY_SIGN_IN = 1;
  static constexpr int32_t LEVEL_AWARD = 2;
  static constexpr int32_t SEVEN_DAYS = 3;
  static constexpr int32_t HIGH_RANK_AWARDS = 4;
  static constexpr int32_t FESTIVAL_GIFT = 5;
  static constexpr int32_t WORLD_LOOT = 6;
  static constexpr int32_t VIP_BONUS = 7;
  static constexpr int32_t FIRST_CHARGE = 8;
  // From here on the identifiers contain Chinese characters, so the file has to keep an encoding
  // the compiler accepts in names, and a search for a constant needs the exact characters.
  static constexpr int32_t TYPE_开服基金 = 9;
  static constexpr int32_t TYPE_全民福利 = 10;
  static constexpr int32_t TYPE_充值有礼 = 11;
  static constexpr int32_t TYPE_消费返利 = 12;
  static constexpr int32_t TYPE_充值福利 = 13;
  static constexpr int32_t TYPE_VIP福利 = 14;
  static constexpr int32_t TYPE_橙色角色 = 15;
  static constexpr int32_t TYPE_纱缇娅热度 = 16;
  static constexpr int32_t TYPE_掉落翻倍 = 17;
  static constexpr int32_t TYPE_节日活动 = 18;
  static constexpr int32_t TYPE_邀请奖励 = 19;
  static constexpr int32_t TYPE_充值回馈 = 20;
  static constexpr int32_t TYPE_充值登陆 = 21;
  static constexpr int32_t TYPE_仙境礼包 = 22;
  static constexpr int32_t TYPE_人间礼包 = 23;
  static constexpr int32_t TYPE_闯关活动 = 24;
  static constexpr int32_t TYPE_直购角色 = 25;
  static constexpr int32_t TYPE_新手引导 = 26;
  static constexpr int32_t TYPE_直冲礼包 = 27;
  static constexpr int32_t TYPE_回归奖励 = 28;
  static constexpr int32_t TYPE_节日福利 = 29;
  static constexpr int32_t TYPE_通行证活动 = 30;
  static constexpr int32_t TYPE_广告福利 = 31;
  static constexpr int32_t TYPE_宣传公告 = 32;
  static constexpr int32_t TYPE_合服奖励 = 33;
  // The numbering jumps from 33 to 96 here. The values are written out one by one, so a new
  // constant must be checked against both runs to avoid a duplicate.
  static constexpr int32_t TYPE_话费充值开关 = 96;
  static constexpr int32_t TYPE_显示充值引导 = 97;
  static constexpr int32_t TYPE_显示活动列表 = 98;
  static constexpr int32_t TYPE_显示激活码兑换 = 99;
  static constexpr int32_t TYPE_充值推送开关 = 100;
  static constexpr int32_t TYPE_任务补领 = 101;
  // The sub-types count from 1 again and overlap the types above: 1 is also DAILY_SIGN_IN and 2 is
  // also LEVEL_AWARD. The two families must not be compared with each other.
  static constexpr int32_t SUB_TYPE_数量翻倍 = 1;
  static constexpr int32_t SUB_TYPE_机率翻倍 = 2;
  int32_t id = 0;
  bool isActive = false;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string name;
  std::string description;
  int32_t vorder = 0;
  int32_t vtype = 0;
};

// Gathers the player's standing across many activities in one record: fund, charges, costs, VIP
// data and what has been received. The received marks come in two forms, strings for some
// activities and lists of numbers for others.
class FullActivityInfo : public Complex {
 public:
  MB_RECORD(FullActivityInfo)
  bool baughtFund = false;
  // Empty until a record is filled in, as is vipInfo below, so test the pointer before reading
  // through it.
  Ptr<PlayerFund> pf;
  int32_t serverBaughtFundCount = 0;
  int32_t totalCharge = 0;
  int32_t totalCost = 0;
  int32_t roleId = 0;
  Ptr<Vip> vipInfo;
  bool canReceiveVipDaily = false;
  std::vector<Ptr<AwardConfig>> list;
  std::string receiveExchange;
  int32_t heatValue = 0;
  std::string receiveHeat;
  std::string canReceiveInviteAward;
  bool canReceiveChargeFeedback = false;
  bool canReceiveChargeLogin = false;
  std::vector<int32_t> receiveChargeLevels;
  std::vector<int32_t> receiveCostLevels;
  std::string receiveFestivalAward;
};

// A smaller record whose members all appear in FullActivityInfo too. The types are unrelated, so a
// change to one copy does not show in the other.
class PlayerActivity : public Complex {
 public:
  MB_RECORD(PlayerActivity)
  int32_t totalCharge = 0;
  int32_t totalCost = 0;
  std::string receiveExchange;
  int32_t roleId = 0;
  std::vector<int32_t> receiveChargeLevels;
  std::vector<int32_t> receiveCostLevels;
  std::string receiveFestivalAward;
};

// Two separate lists of levels, both empty by default; FullActivityInfo holds this record through
// pf.
class PlayerFund : public Complex {
 public:
  MB_RECORD(PlayerFund)
  std::vector<int32_t> receiveSelfLevels;
  std::vector<int32_t> receiveServerLevels;
};

// A draw: the pool of possible awards, one award, two prices and a count. The award pointer starts
// empty and canDraw starts false, so a fresh record offers nothing.
class ActivityInfo : public Complex {
 public:
  MB_RECORD(ActivityInfo)
  std::vector<Ptr<Award>> pool;
  Ptr<Award> award;
  int32_t price = 0;
  int32_t vipPrice = 0;
  int32_t count = 0;
  bool canDraw = false;
};

// A group of mall entries with a price range and a sort number. The class stores the bounds as
// given and does not check that startPrice lies below endPrice.
class GiftConfigType : public Complex {
 public:
  MB_RECORD(GiftConfigType)
  int32_t id = 0;
  int32_t startPrice = 0;
  int32_t endPrice = 0;
  int32_t sort = 0;
  std::string presentation;
  int32_t display = 0;
  std::vector<Ptr<MallRmbConfig>> mallRmbConfigs;
};

// The id is 64 bits wide here, unlike the int32_t ids of the configuration records around it, and
// the end time is a string.
class CountDownTimes : public Complex {
 public:
  MB_RECORD(CountDownTimes)
  int64_t id = 0;
  int32_t type = 0;
  std::string endTime;
};

class Festival : public Complex {
 public:
  MB_RECORD(Festival)
  int32_t id = 0;
  std::string name;
  std::string description;
  // Tells which calendar month and date belong to. With true they are a lunar date, so they must
  // be converted before being compared with an ordinary calendar date.
  bool isLunar = false;
  int32_t month = 0;
  int32_t date = 0;
};

// A result record: a code and a message next to what was gained. All numbers default to 0, so a
// default record cannot be told from one whose code really is 0.
class GiftVo : public Complex {
 public:
  MB_RECORD(GiftVo)
  int32_t resultCode = 0;
  std::string message;
  int32_t gold = 0;
  int32_t diamond = 0;
  std::string itemInfo;
  int32_t giftId = 0;
};

// Carries no data; the type exists only as a registered record name.
class FestivalGift : public Complex {
 public:
  MB_RECORD(FestivalGift)
};

class SignInConfig : public Complex {
 public:
  MB_RECORD(SignInConfig)
  int32_t monthId = 0;
  std::string name;
  // The elements are SignInAward, not plain Award, so each entry of the list brings its own
  // vipLevel.
  std::vector<Ptr<SignInAward>> award;
};

// Shaped like SignInConfig but not derived from it; code written for one does not accept the
// other.
class AdSignInConfig : public Complex {
 public:
  MB_RECORD(AdSignInConfig)
  int32_t monthId = 0;
  std::string name;
  std::vector<Ptr<SignInAward>> award;
};

// Deriving from Award needs its full definition, which the forward declaration above cannot give,
// so the include of the item records must stay. A pointer to this type can be used wherever an
// Award is expected.
class SignInAward : public Award {
 public:
  MB_RECORD(SignInAward)
  int32_t vipLevel = 0;
};

class SevenDays : public Complex {
 public:
  MB_RECORD(SevenDays)
  int32_t dayMax = 0;
  int32_t status = 0;
};

// Keeps two states side by side, status and adStatus, so a change to one leaves the other as it
// was.
class ThirtyMinutes : public Complex {
 public:
  MB_RECORD(ThirtyMinutes)
  int64_t playerId = 0;
  int32_t minuteMax = 0;
  int32_t status = 0;
  int32_t adStatus = 0;
  int64_t lastTime = 0;
};

// One advert placement with its identifiers and award text. The constants form two families:
// AD_TYPE_ and the placement numbers that start at 3.
class AdConfig : public Complex {
 public:
  MB_RECORD(AdConfig)
  static constexpr int32_t AD_TYPE_YLH = 1;
  static constexpr int32_t AD_TYPE_CSJ = 2;
  static constexpr int32_t AD_TYPE_GOOGLE = 3;
  // The same number as AD_TYPE_GOOGLE, so a bare 3 does not tell which family it belongs to.
  // Compare a value only with constants of its own family.
  static constexpr int32_t TYPE_EVERY_TASK = 3;
  static constexpr int32_t TYPE_EVERY_LOGIN = 4;
  static constexpr int32_t TYPE_FIRST_LOGIN = 5;
  static constexpr int32_t TYPE_ARENA_AD = 6;
  static constexpr int32_t TYPE_SUPER_ARENA_AD = 7;
  static constexpr int32_t TYPE_MOPPING_AD = 8;
  static constexpr int32_t TYPE_EVERY_LOGIN_AD = 9;
  static constexpr int32_t TYPE_ON_LINE_AD = 10;
  static constexpr int32_t TYPE_RETURN_REWARD_AD = 11;
  static constexpr int32_t TYPE_GATE_STARTS_AD = 12;
  static constexpr int32_t TYPE_TASK_ACTIVE_AD = 13;
  static constexpr int32_t TYPE_REPLENISHMENT_AD = 14;
  static constexpr int32_t TYPE_SPEND_AWARD_AD = 15;
  static constexpr int32_t TYPE_OPEN_FUNDS_AD = 16;
  static constexpr int32_t TYPE_ALL_WELFARE_AD = 17;
  static constexpr int32_t TYPE_TEACHER_AWARD_AD = 18;
  static constexpr int32_t TYPE_INVITATION_AWARD_AD = 19;
  static constexpr int32_t TYPE_GAME_HOT_AD = 20;
  static constexpr int32_t TYPE_VIP_DOUBLE_AD = 21;
  static constexpr int32_t TYPE_SING_IN_AD = 22;
  static constexpr int32_t TYPE_LEVEL_AWARD_AD = 23;
  static constexpr int32_t TYPE_LOGIN_AWARD_AD = 24;
  static constexpr int32_t TYPE_HOLIDAY_AD = 25;
  static constexpr int32_t TYPE_REBACK_AD = 26;
  static constexpr int32_t TYPE_GATA_BOSS_AD = 27;
  static constexpr int32_t TYPE_TASK_DOUBLE_AD = 28;
  static constexpr int32_t TYPE_TASK_ALL_DOUBLE_AD = 29;
  // Continues the run after 29 although its name lacks the TYPE_ prefix; the next free number of
  // this run is 31.
  static constexpr int32_t LEAGUE_TRIAL_ASSIST_AD = 30;
  // The fail numbers and the win numbers below run in parallel, 100 apart: TYPE_GOLD_COPY_FAIL is
  // 102 and TYPE_GOLD_COPY_WIN is 202. A new pair should keep that distance.
  static constexpr int32_t TYPE_NORMAL_COPY_FAIL = 101;
  static constexpr int32_t TYPE_GOLD_COPY_FAIL = 102;
  static constexpr int32_t TYPE_EXP_COPY_FAIL = 103;
  static constexpr int32_t TYPE_START_COPY_FAIL = 104;
  static constexpr int32_t TYPE_LEAGUE_FAIL = 105;
  static constexpr int32_t TYPE_GATE_FAIL = 106;
  static constexpr int32_t TYPE_NORMAL_COPY_WIN = 201;
  static constexpr int32_t TYPE_GOLD_COPY_WIN = 202;
  static constexpr int32_t TYPE_EXP_COPY_WIN = 203;
  static constexpr int32_t TYPE_START_COPY_WIN = 204;
  static constexpr int32_t TYPE_LEAGUE_WIN = 205;
  static constexpr int32_t TYPE_GATE_WIN = 206;
  std::string channelId;
  std::string name;
  std::string appId;
  std::string adId;
  std::string adName;
  int32_t type = 0;
  std::string award;
};

// Ties a type number to its awards, which are kept as one string.
class AdAwardConf : public Complex {
 public:
  MB_RECORD(AdAwardConf)
  int32_t type = 0;
  std::string awards;
};

// The player's advert count, the times already received and the items as GameITN records. Both
// lists start empty.
class PlayerAdActivity : public Complex {
 public:
  MB_RECORD(PlayerAdActivity)
  int32_t times = 0;
  std::vector<int32_t> receiveTimes;
  std::vector<Ptr<GameITN>> gameITNs;
};

class PlayerRebackAwards : public Complex {
 public:
  MB_RECORD(PlayerRebackAwards)
  static constexpr int32_t OPEN_LEVEL = 30;
  // The four values behave like two bits: free is 1, pay is 2, and all is 1 + 2 = 3. Changing a
  // single number would break that relation.
  static constexpr int32_t TYPE_AWARD_NONE = 0;
  static constexpr int32_t TYPE_AWARD_FREE = 1;
  static constexpr int32_t TYPE_AWARD_PAY = 2;
  static constexpr int32_t TYPE_AWARD_ALL = 3;
  // Here 0 is a real choice, not the absence of one, so an unset number cannot be told from
  // GET_TYPE_70.
  static constexpr int32_t GET_TYPE_70 = 0;
  static constexpr int32_t GET_TYPE_30 = 1;
  int32_t freeDays = 0;
  int32_t vipDays = 0;
  int32_t status = 0;
  std::string moreAwards;
  std::string lessAwards;
};

// Holds two award sets in parallel, normal and copy, each with a base string, an extra string and
// a type. The member spellings normaAward and normalExtralAward are also the field keys, so
// renaming them here means deciding about the keys as well.
class PlayerSecondAward : public Complex {
 public:
  MB_RECORD(PlayerSecondAward)
  static constexpr int32_t OPENG_LEVEL = 10;
  static constexpr int32_t OPENG_COPY_LEVEL = 25;
  // Lies outside both number families below, which start at 0, so it cannot be mistaken for a type
  // or a choice.
  static constexpr int32_t NO_DATA = -1;
  static constexpr int32_t TYPE_AWARD_NONE = 0;
  static constexpr int32_t TYPE_AWARD_FREE = 1;
  static constexpr int32_t TYPE_AWARD_PAY = 2;
  static constexpr int32_t TYPE_AWARD_ALL = 3;
  // The copy choices are the normal ones plus 2: 0 and 1 become 2 and 3. One number thus names
  // both the award set and the share.
  static constexpr int32_t GET_TYPE_NORMAL_70 = 0;
  static constexpr int32_t GET_TYPE_NORMAL_30 = 1;
  static constexpr int32_t GET_TYPE_COPY_70 = 2;
  static constexpr int32_t GET_TYPE_COPY_30 = 3;
  std::string normaAward;
  std::string normalExtralAward;
  std::string copyAward;
  std::string copyExtralAward;
  int32_t normalType = 0;
  int32_t copyType = 0;
};

// The player's quiz state: the present question and result, the running totals, and the last
// answer kept apart in lastTime, lastResult and lastChoose. Default false results look the same as
// wrong answers.
class DailyQuestionInfo : public Complex {
 public:
  MB_RECORD(DailyQuestionInfo)
  int64_t playerId = 0;
  std::string name;
  int32_t status = 0;
  int64_t questionIndex = 0;
  int64_t questionId = 0;
  int32_t award = 0;
  int32_t correctSum = 0;
  int32_t score = 0;
  bool result = false;
  bool isToday = false;
  int32_t lastTime = 0;
  bool lastResult = false;
  int32_t lastChoose = 0;
  int32_t totalQuestion = 0;
};

// A question with four numbered slots, each with an icon number and a text. They are separate
// members, not a list, so code that walks the slots has to name each one.
class Question : public Complex {
 public:
  MB_RECORD(Question)
  int32_t id = 0;
  std::string title;
  int32_t type = 0;
  int32_t score = 0;
  int32_t icon1 = 0;
  int32_t icon2 = 0;
  int32_t icon3 = 0;
  int32_t icon4 = 0;
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
};

// The player's daily counters together with the nested daily records. The class only stores them:
// nothing in it resets a counter or holds robCount to ROB_COUNT_MAX.
class DailyInfo : public Complex {
 public:
  MB_RECORD(DailyInfo)
  static constexpr int32_t ROB_COUNT_MAX = 10;
  std::vector<Ptr<GateTry>> careerTry;
  Ptr<DailyArenaInfo> dailyArenaInfo;
  // The same type as dailyArenaInfo for a second arena, so the compiler does not catch one being
  // passed for the other.
  Ptr<DailyArenaInfo> dailySuperArenaInfo;
  Ptr<DailyLeagueTrialInfo> dailyLeagueTrialInfo;
  // Wider in memory than the Byte kind the source file gives most of these counters; a value has
  // to fit the narrower one.
  int32_t buyGoldTimes = 0;
  int32_t buyEnergyTimes = 0;
  int32_t friendEnergyCount = 0;
  int32_t robCount = 0;
  int32_t robBuyCount = 0;
  int32_t dreamPagodaResetCount = 0;
  int64_t normalOneFreeTime = 0;
  int32_t normalOneNum = 0;
  int32_t searchPetCount = 0;
  int32_t turnCardCount = 0;
  int32_t hasAns = 0;
  std::vector<Ptr<ItemGiven>> dailyPresentGiven;
  int32_t hasSupport = 0;
  int32_t turnTableTimes = 0;
};

// Counters, times and flags of the player that are not part of DailyInfo. Several yes-or-no
// members are int32_t, so compare them by value and do not assume they hold only 0 and 1.
class LastingInfo : public Complex {
 public:
  MB_RECORD(LastingInfo)
  int32_t onLineMinuteTime = 0;
  int32_t hasChangeName = 0;
  int64_t itemRobTime = 0;
  int64_t premiumOneFreeTime = 0;
  int64_t lastSignIn = 0;
  int64_t adLastSignIn = 0;
  // Starts empty like the other nested records, so a fresh LastingInfo has no red point data to
  // read.
  Ptr<RedPointInfo> redPointInfo;
  int32_t drawTimes = 0;
  int32_t houseCollectReceive = 0;
  std::string inviteAwards;
  int32_t is648User = 0;
  int32_t isBuyAllRole = 0;
  int64_t limitTimes = 0;
  bool hasGmLimitPush = false;
};

// Adds every record of this family to the registry under its name.
void RegisterActivityRecords(RecordRegistry& registry);
