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

// The red-point flags of the session that this layer sets; the hall keeps the rest of its flags beside them.
class RedPoint {
 public:
  bool hasNormalOneFreeTime = false;
  bool hasPremiumOneFreeTime = false;
  bool hasBattleArenaCan = false;
};
