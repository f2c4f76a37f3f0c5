// The logged-in player's flat base values that screens show, and the per-login answers to one-time confirmations.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Ptr.h"

class Player;

class UserData {
 public:
  static constexpr const char* kNoLeague = "暂未加入家族";

  UserData() = default;
  // From the account login's player: a negative energy is kept as 0 and an empty league name shows kNoLeague.
  explicit UserData(const Ptr<Player>& p);

  int64_t playerId = 0;
  int32_t diamond = 0;
  int32_t energy = 0;
  int32_t engeryRecover = 0;
  int32_t exp = 0;
  int32_t gold = 0;
  int32_t head = 0;
  int64_t id = 0;
  int32_t integral = 0;
  int32_t level = 0;
  int32_t levelMaxExp = 0;
  std::string name;
  int64_t nextRecoverEnegryTime = 0;
  int32_t itemLockState = 0;
  int64_t servertime = 0;
  int32_t vipLevel = 0;
  int32_t faceLevel = 0;
  int32_t face = 0;
  int32_t arenaScore = 0;
  int32_t levelFace = 0;
  int32_t levelMaxFace = 0;
  int32_t sex = 0;
  int32_t pvpMatchToken = 0;
  int32_t friendShip = 0;
  int32_t maxFriendCount = 0;
  int32_t leagueContribution = 0;
  int32_t personContribution = 0;
  std::string leagueName;
  int32_t title = 0;
  int64_t leagueId = 0;
  int32_t power = 0;
  Ptr<Player> player;
};

class UserConfig {
 public:
  bool hasFirstSpendSearchPetRadar = false;
  bool hasFirstEquipAllUpLevel = false;
  bool hasFirstSkillAllUpLevel = false;
  bool hasFirstStrongAllUpLevel = false;
  bool hasFirstPlayAd = false;
};

// The session's red-point flags: the markers on buttons that say something waits there. The int flags are 0
// (hide) or 1 (show); the hall's red-point rules fill them from server records and activity data.
class RedPoint {
 public:
  bool hasNormalOneFreeTime = false;
  bool hasPremiumOneFreeTime = false;
  bool hasNewPrivateTalk = false, hasNewServiceTalk = false, hasNewGlobalTalk = false, hasNewLeagueTalk = false;
  bool hasBattleArenaCan = false;
  int32_t hasTaskAwardReceive = 0, hasAchieAwardReceive = 0, hasNewMail = 0, hasNewRobRcord = 0;
  int32_t hasFriendEnergy = 0, hasFriendApplied = 0, hasNewArenaRecord = 0, hasSevenDaysAward = 0;
  int32_t hasSignIn = 0, hasLevelAward = 0;
  int32_t hasEntryAward = 0, hasSuperAward = 0, hasAssistanceAward = 0, hasTogetherAward = 0, hasFamilyAward = 0;
  int32_t hasFestivalAward = 0, hasFirstChargeAward = 0, hasFundAward = 0, hasTotalChargeAward = 0;
  int32_t hasTotalCostAward = 0, hasVipDaliyAward = 0, hasHotValueAward = 0, hasExchangeAward = 0;
  int32_t hasNewRoleAward = 0, newDropActivity = 0, hasInvitationAward = 0, hasTeacherRedPoint = 0;
  int32_t haseGraduationRedPoint = 0, hasChargeGet = 0, hasChargeSign = 0, hasFairlyBag = 0, hasPeopleBag = 0;
  int32_t hasSOSFriend = 0, hasLeagueTask = 0, hasLeagueMemberCheck = 0, haseReturnBackRedPoint = 0;
  int32_t hasSecondAwardRedPoint = 0, hasOnLineRedPoint = 0, hasAdLottery = 0, hasAdSign = 0, hasDailyGift = 0;
  int32_t hasPassportAward = 0, hasExchange = 0;
};
