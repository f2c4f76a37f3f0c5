// Player and account records: the player's own account state, other players' cards, accounts, servers
// and paging.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

class ActivityControl;
class Buff;
class DailyInfo;
class DollHouse;
class DollHouseItem;
class FriendHelpInfo;
class FullActivityInfo;
class GameWorldConfig;
class LastingInfo;
class Mall;
class Pack;
class PetPlace;
class PlayerCareer;
class PlayerDecoration;
class PlayerDefaultRole;
class PlayerDefendRole;
class PlayerGuide;
class PlayerRole;
class RoleEquip;
class RoleGarment;
class SevenDays;
class Vip;
class PlayerPet;
class TinyPlayerRole;

class Player : public Complex {
 public:
  MB_RECORD(Player)
  static constexpr int32_t ITEM_LOCK_STATE_OFF = 0;
  static constexpr int32_t ITEM_LOCK_STATE_ON = 1;
  static constexpr int32_t SEX_WOMAN = 0;
  static constexpr int32_t SEX_MAN = 1;
  static constexpr int32_t MAX_LEVEL = 350;

  int64_t playerId = 0;
  int64_t leagueId = 0;
  int64_t serverId = 0;
  std::string name;
  int32_t sex = 0;
  std::string leagueName;
  int32_t title = 0;
  int32_t energy = 0;
  int32_t engeryRecover = 0;
  int64_t lastEnergyRecoverTime = 0;
  int32_t head = 0;
  int32_t headFrame = 0;
  int32_t headPlus = 0;  // travels from version 2510 on
  int32_t bg = 0;
  int32_t exp = 0;
  int32_t level = 0;
  int32_t diamond = 0;
  int32_t bindDiamond = 0;
  int32_t gold = 0;
  int32_t score = 0;
  int32_t superScore = 0;
  int32_t apple = 0;
  int32_t leagueContribution = 0;
  int32_t personContribution = 0;
  int32_t friendshipMedal = 0;
  int32_t power = 0;
  int32_t pvpMatchToken = 0;
  int32_t itemLockState = 0;
  int32_t vipLevel = 0;
  int32_t face = 0;
  int32_t faceLevel = 0;
  int32_t levelFace = 0;
  int32_t levelMaxFace = 0;
  int32_t friendCountMax = 0;
  int32_t sumCharge = 0;
  int32_t levelMaxExp = 0;
  int64_t serverTime = 0;
};

class PlayerExtend : public Complex {
 public:
  MB_RECORD(PlayerExtend)
};

class PlayerInfo : public Complex {
 public:
  MB_RECORD(PlayerInfo)
};

class PlayerTempData : public PlayerInfo {
 public:
  MB_RECORD(PlayerTempData)
};

class PlayerServerInfo : public Complex {
 public:
  MB_RECORD(PlayerServerInfo)
  int64_t shutUp = 0;
};

class MyInfo : public Complex {
 public:
  MB_RECORD(MyInfo)
  int32_t maxChapter = 0;
  int32_t maxSection = 0;
  int32_t maxConWin = 0;
  int32_t pvpRank = 0;
};

class PlayerBase : public Complex {
 public:
  MB_RECORD(PlayerBase)
  int64_t playerId = 0;
  std::string name;
};

class OtherPlayer : public Complex {
 public:
  MB_RECORD(OtherPlayer)
  int64_t playerId = 0;
  std::string name;
  int32_t sex = 0;
  int32_t vipLevel = 0;
  int32_t fighting = 0;
  int32_t level = 0;
  std::string leagueName;
  int32_t rank = 0;
  int32_t faceTotal = 0;
  int32_t faceLevel = 0;
  int32_t head = 0;
  int32_t headFrame = 0;
  int32_t bg = 0;
  int32_t title = 0;
  int64_t leagueId = 0;
  std::vector<Ptr<TinyPlayerRole>> list;
  std::vector<Ptr<PlayerPet>> petList;
  std::vector<bool> cardList;
};

class TinyPlayer : public Complex {
 public:
  MB_RECORD(TinyPlayer)
  static constexpr int32_t STATUS_SHUTUP = 4;

  int64_t playerId = 0;
  int64_t leagueId = 0;
  std::string name;
  int64_t accountID = 0;
  std::string userName;
  std::string publishChannel;
  std::string leagueName;
  int32_t energy = 0;
  int32_t exp = 0;
  int32_t diamond = 0;
  int32_t gold = 0;
  int32_t vipLevel = 0;
  int64_t playerUnlockedTime = 0;
  int64_t totalOnlineTime = 0;
  int64_t lastLoginTime = 0;
  int64_t lastOfflineTime = 0;
  int32_t sumCharge = 0;
  int32_t status = 0;
  std::string ip;
  int64_t createTime = 0;
  std::string imei;
  std::string lastLoginServer;
  int32_t apple = 0;
  int32_t leagueContribution = 0;
  int32_t personContribution = 0;
  int32_t pvpMatchToken = 0;
  int32_t friendshipMedal = 0;
  int32_t title = 0;
  int32_t level = 0;
};

class TinyPlayerV2 : public Complex {
 public:
  MB_RECORD(TinyPlayerV2)
  static constexpr int32_t STATUS_SHUTUP = 4;

  int64_t playerId = 0;
  int64_t leagueId = 0;
  std::string name;
  int64_t accountID = 0;
  std::string userName;
  std::string publishChannel;
  std::string leagueName;
  int32_t energy = 0;
  int64_t exp = 0;
  int32_t diamond = 0;
  int64_t gold = 0;
  int64_t cardExp = 0;
  int32_t vipLevel = 0;
  int64_t playerUnlockedTime = 0;
  int64_t totalOnlineTime = 0;
  int64_t lastLoginTime = 0;
  int64_t lastOfflineTime = 0;
  int32_t sumCharge = 0;
  int32_t status = 0;
  std::string ip;
  int64_t createTime = 0;
  std::string imei;
  std::string lastLoginServer;
  int32_t apple = 0;
  int32_t leagueContribution = 0;
  int32_t personContribution = 0;
  int32_t pvpMatchToken = 0;
  int32_t friendshipMedal = 0;
  int32_t title = 0;
  int32_t level = 0;
};

class TinyAccount : public Complex {
 public:
  MB_RECORD(TinyAccount)
  int64_t id = 0;
  uint8_t type = 0;  // held as the one unsigned byte it travels as
  std::string username;
  std::string publishChannel;
  std::string token;
};

class TAccount : public Complex {
 public:
  MB_RECORD(TAccount)
  static constexpr int32_t BIND_SUCCESSS = 1;
  static constexpr int32_t BIND_FAIL = 0;

  int64_t id = 0;
  std::string username;
  int64_t roleID = 0;
  uint8_t type = 0;  // held as the one unsigned byte it travels as
  std::string publishChannel;
  std::string publishChannelUsername;
  int64_t unlockedTime = 0;
  int32_t isBindMsisdn = 0;
};

class PartitionInfo : public Complex {
 public:
  MB_RECORD(PartitionInfo)
  int32_t id = 0;
  std::string name;
  std::string channel;
  int32_t loginServerId = 0;
  std::string serverGroup;
  std::string namePrefix;
  std::string nameSuffix;
  int32_t startIndex = 0;
  int32_t endIndex = 0;
  int32_t status = 0;
  int64_t versionStart = 0;
  int64_t versionEnd = 0;
};

class Server : public Complex {
 public:
  MB_RECORD(Server)
};

class ServerConsts : public Complex {
 public:
  MB_RECORD(ServerConsts)
  int32_t buyFundCount = 0;
};

class ServerKey : public Complex {
 public:
  MB_RECORD(ServerKey)
  std::string xvalue;
};

class ChannelConf : public Complex {
 public:
  MB_RECORD(ChannelConf)
  int32_t csjOpen = 0;
  int32_t ylhOpen = 0;
  int32_t googleOpen = 0;
  int32_t rebateOpen = 0;
  int32_t sevenOpen = 0;
};

class PageInfo : public Complex {
 public:
  MB_RECORD(PageInfo)
  int32_t pageIndex = 0;
  int32_t pageSize = 0;
  int32_t totalPage = 0;
  int32_t totalCount = 0;
};

class UserHead : public Complex {
 public:
  MB_RECORD(UserHead)
  int32_t id = 0;
  int32_t type = 0;
  int32_t num = 0;
};

class PlayerExtra : public Complex {
 public:
  MB_RECORD(PlayerExtra)
  std::vector<Ptr<Pack>> packList;
  Ptr<DailyInfo> dailyInfo;
  Ptr<PlayerCareer> career;
  Ptr<GameWorldConfig> gameWorldConfig;
  std::vector<Ptr<PlayerRole>> fighters;
  std::vector<Ptr<RoleEquip>> roleEquipList;
  std::vector<Ptr<RoleGarment>> roleGarmentList;
  std::vector<Ptr<DollHouseItem>> houseItemList;
  std::vector<Ptr<DollHouse>> dollHouseList;
  std::vector<Ptr<Buff>> buffs;
  Ptr<PlayerDefaultRole> playerDefaultRole;
  Ptr<PlayerDefendRole> playerDefendRole;
  std::vector<Ptr<Mall>> mallInfo;
  Ptr<LastingInfo> lastingInfo;
  std::vector<Ptr<ActivityControl>> activityList;
  Ptr<PlayerGuide> playerGuide;
  Ptr<Vip> vip;
  std::vector<Ptr<FriendHelpInfo>> helpList;
  Ptr<SevenDays> sevenDays;
  std::vector<Ptr<PlayerPet>> petList;
  Ptr<PetPlace> petPlace;
  Ptr<FullActivityInfo> fullActivityInfo;
  std::vector<Ptr<PlayerDecoration>> playerDecorationList;
  bool canAns = false;
  std::string pvpMatchApplyStart;
  std::string pvpMatchApplyEnd;
  std::string pvpMatchStartTime;
  std::string pvpMatchEndTime;
  std::string pvpMatchSendRewardTime;
  bool isApply = false;
  bool isOpenAd = false;
  bool isOpenLotteryAd = false;
  bool isOpenChildProtect = false;
  int32_t returnBackType = 0;
  bool csjOpen = false;
  bool ylhOpen = false;
  bool googleOpen = false;
  bool rebateOpen = false;
  bool sevenOpen = false;
  int32_t adWatchInterval = 0;
};

void RegisterPlayerRecords(RecordRegistry& registry);
