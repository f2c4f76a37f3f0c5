// Guide records: newbie-guide steps and progress, red-point flags, module switches and the levels at which features
// open.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

class GuiderInfo : public Complex {
 public:
  // The macro is what declares Fields in the class; the definitions in GuideRecords.cpp depend on
  // it.
  MB_RECORD(GuiderInfo)
  int32_t bigid = 0;
  int32_t smallid = 0;
  int32_t tinyId = 0;
  int32_t clickX = 0;
  int32_t clickY = 0;
  std::string clickRotation;
  int32_t guiderX = 0;
  int32_t guiderY = 0;
  std::string guiderText;
  // Three independent flags follow, all false by default. They are walked as Bool, unlike
  // decorate, which is a number.
  bool arbitrary = false;
  bool isKey = false;
  bool isInversion = false;
  int32_t gravity = 0;
  std::string nextStep;
  int32_t waitTime = 0;
  int32_t decorate = 0;
};

// Progress through the guide. Each BIG_ constant shares its name with one of the nine fields after
// smallStep, for example BIG_RADAR with radar. The constants are sorted by value and the fields
// are not, so match them by name and not by position.
class PlayerGuide : public Complex {
 public:
  MB_RECORD(PlayerGuide)
  static constexpr int32_t BIG_DOLLHOUSE = 10;
  static constexpr int32_t BIG_HOUSEITEM = 14;
  static constexpr int32_t BIG_RADAR = 16;
  static constexpr int32_t BIG_GOLDFB = 23;
  static constexpr int32_t BIG_EXPFB = 24;
  static constexpr int32_t BIG_STARFB = 25;
  static constexpr int32_t BIG_ARENA = 26;
  static constexpr int32_t BIG_COMBINE = 28;
  static constexpr int32_t BIG_RELATION = 34;
  int32_t bigStep = 0;
  int32_t smallStep = 0;
  int32_t radar = 0;
  int32_t combine = 0;
  int32_t arena = 0;
  int32_t dollhouse = 0;
  int32_t houseItem = 0;
  int32_t expFb = 0;
  int32_t goldFb = 0;
  int32_t starFb = 0;
  int32_t relation = 0;
};

// Red-point states for one player. A field can be any of three states and not just on or off,
// which is why the members are integers. A fresh record has every point at 0, equal to POINT_HIDE.
class RedPointInfo : public Complex {
 public:
  MB_RECORD(RedPointInfo)
  static constexpr int32_t POINT_HIDE = 0;
  static constexpr int32_t POINT_SHOW = 1;
  // As HOLD is 2 and so nonzero, a plain truth test treats it like SHOW; compare with POINT_SHOW
  // when only that state is meant.
  static constexpr int32_t POINT_HOLD = 2;
  int32_t hasNewFriendAccost = 0;
  int32_t hasFriendEnergy = 0;
  int32_t hasNewArenaRecord = 0;
  int32_t hasNewRobRecord = 0;
  int32_t hasNewMail = 0;
  int32_t hasQuestDailyAward = 0;
  int32_t hasQuestAward = 0;
  int32_t hasSevenDaysAward = 0;
  int32_t hasSignIn = 0;
  int32_t hasLevelAward = 0;
  int32_t hasFestivalAward = 0;
  int32_t hasFirstChargeAward = 0;
  int32_t hasFeedbackNormal = 0;
  int32_t hasFeedbackBug = 0;
  int32_t hasChargeFeedback = 0;
  int32_t hasChargeLogin = 0;
  int32_t hasSOSFriend = 0;
  // The fields from here to the end are walked as Int32 in Fields, the earlier ones as Byte.
  int32_t hasLeagueTask = 0;
  int32_t hasLeagueMemberCheck = 0;
  int32_t hasTeacherRedPoint = 0;
  int32_t hasSecondAwardRedPoint = 0;
  int32_t haseReturnBackRedPoint = 0;
  int32_t haseGraduationRedPoint = 0;
  int32_t hasOnLine = 0;
  int32_t hasAdLottery = 0;
  int32_t hasAdSign = 0;
  int32_t hasDailyGift = 0;
};

// Numbers that identify red points, as opposed to RedPointInfo, which holds their states. The
// class has no data members and its Fields method is empty.
class RedPointConst : public Complex {
 public:
  MB_RECORD(RedPointConst)
  static constexpr int32_t MAGIC_SHOP_NORMAL = 100;
  static constexpr int32_t MAGIC_SHOP_PREMIUM = 110;
  static constexpr int32_t PVE_STAR_AWARD = 120;
  static constexpr int32_t PVE_ELITE_OPEN = 130;
  static constexpr int32_t FRIEND_ENERGY_RECEIVE = 140;
  static constexpr int32_t FRIEND_ACCOST = 160;
  static constexpr int32_t ROLE_SHAPE_SHIFTING = 170;
  static constexpr int32_t ROLE_REBIRTH = 180;
  static constexpr int32_t ROLE_NEW_GARMENT = 190;
  static constexpr int32_t TALK_PRIVATE = 200;
  static constexpr int32_t TALK_SERVICE = 210;
  static constexpr int32_t QUEST_DAILY_AWARD_RECEIVE = 220;
  static constexpr int32_t QUEST_AWARD_RECEIVE = 225;
  static constexpr int32_t MAIL_NEW_NORMAL = 230;
  static constexpr int32_t MAIL_NEW_ROB = 240;
  static constexpr int32_t BATTLE_ARENA_CAN = 260;
  static constexpr int32_t ARENA_RECORD = 300;
  static constexpr int32_t WELFARE_SIGN_IN = 320;
  static constexpr int32_t WELFARE_LEVEL = 330;
  static constexpr int32_t WELFARE_GIFT = 340;
  static constexpr int32_t FIRST_CHARGE_AWARD = 350;
  static constexpr int32_t ACTIVITY_SEVEN_DAYS = 360;
  static constexpr int32_t ACTIVITY_TEAM_RANK_AWARD = 370;
  static constexpr int32_t ACTIVITY_RECHARGE_FEEDBACK = 380;
  static constexpr int32_t ACTIVITY_RECHARGE_LOGIN = 390;
  static constexpr int32_t SOS_FRIEND = 400;
  static constexpr int32_t LEAGUE_TASK = 401;
  static constexpr int32_t LEAGUE_MEMBER_CHECK = 402;
};

// A switch entry with its own id and type. Since both ranges start at 1, SWITCH_TYPE_MALL equals
// SWITCH_微信闯关_ID; compare the former with type and the _ID constants with id.
class MoudleSwitch : public Complex {
 public:
  MB_RECORD(MoudleSwitch)
  static constexpr int32_t SWITCH_TYPE_MALL = 1;
  static constexpr int32_t SWITCH_微信闯关_ID = 1;
  static constexpr int32_t SWITCH_特惠商城_ID = 2;
  static constexpr int32_t SWITCH_娃娃商城_ID = 3;
  static constexpr int32_t SWITCH_官方商城_ID = 4;
  static constexpr int32_t SWITCH_ANDROID_转官网_ID = 5;
  static constexpr int32_t SWITCH_APPLE_转官网_ID = 6;
  static constexpr int32_t SWITCH_我要变强_ID = 7;
  static constexpr int32_t SWITCH_联系客服_ID = 8;
  static constexpr int32_t SWITCH_IOS充值开关_ID = 9;
  int32_t id = 0;
  int32_t type = 0;
  std::string name;
  std::string url;
  std::string content;
  // The spelling matches the name string passed in Fields; the member can be renamed freely, but
  // that string cannot without changing the layout.
  std::string extral;
  int32_t display = 0;
};

class OpenLevelDefine : public Complex {
 public:
  MB_RECORD(OpenLevelDefine)
  static constexpr int32_t LEAGUE_BOSS_ID = 221;
  static constexpr int32_t LEAGUE_MINE_ID = 222;
  static constexpr int32_t LEAGUE_COPY_ID = 223;
  int32_t id = 0;
  std::string name;
  std::string ico;
  int32_t level = 0;
  std::string description;
};

class WantStrong : public Complex {
 public:
  MB_RECORD(WantStrong)
  int32_t id = 0;
  // A second integer beside id, starting at 0; no constants for its values are declared in this
  // class.
  int32_t xtype = 0;
  std::string name;
  std::string description;
  std::string module;
  std::string icon;
};

// Adds every record of this family to the registry under its name.
void RegisterGuideRecords(RecordRegistry& registry);
