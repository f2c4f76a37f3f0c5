// League records: the league and its members, tasks, boss, mines, beast, rankings and trial counters.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "net/codec/Complex.h"

class League;
class LeagueMonsterRing;
class MonsterSkillInfo;
class PlayerRoleAttr;

class League : public Complex {
 public:
  MB_RECORD(League)
  static constexpr int32_t LEAGUE_NORAL_STATUS = 1;
  static constexpr int32_t LEAGUE_DISBAND_STATUS = 2;
  static constexpr int32_t LEAGUE_CHANGE_STATUS = 3;
  static constexpr int32_t LEAGUE_DISBANDED_STATUS = 4;
  static constexpr int32_t LEAGUE_MAX_LEVEL = 10;
  int64_t id = 0;
  std::string name;
  int32_t leagueMonsterId = 0;
  int64_t gmId = 0;
  std::string gmName;
  int32_t playerCount = 0;
  int64_t fighting = 0;
  int32_t level = 0;
  int32_t petType = 0;
  int64_t exp = 0;
  std::string slogan;
  int32_t staus = 0;
  int64_t cdTime = 0;
  int64_t createTime = 0;
};

class TinyLeague : public Complex {
 public:
  MB_RECORD(TinyLeague)
  int64_t id = 0;
  std::string name;
  int32_t leagueMonsterId = 0;
  int64_t gmId = 0;
  std::string gmName;
  int32_t playerCount = 0;
  int64_t fighting = 0;
  int32_t level = 0;
  int32_t petType = 0;
  int64_t exp = 0;
  std::string slogan;
  int32_t staus = 0;
  int64_t cdTime = 0;
  int64_t createTime = 0;
};

class LeagueApply : public Complex {
 public:
  MB_RECORD(LeagueApply)
  static constexpr int32_t STATUS_IDLE = 0;
  static constexpr int32_t STATUS_ING = 1;
  Ptr<League> league;
  int32_t status = 0;
};

class LeaguePlayer : public Complex {
 public:
  MB_RECORD(LeaguePlayer)
  static constexpr int32_t NONE_LEAGUE_MEMBER = 0;
  static constexpr int32_t LEAGUE_MASTER = 1;
  static constexpr int32_t LEAGUE_DEPUTY_OWNER = 2;
  static constexpr int32_t LEAGUE_PRESBYTER = 3;
  static constexpr int32_t LEAGUE_OWNER = 4;
  static constexpr int32_t LEAGUE_MEMBER = 5;
  static constexpr int32_t MAX_LEAGUE_DEPUTY_OWNER = 1;
  static constexpr int32_t MAX_LEAGUE_PRESBYTER = 8;
  static constexpr int32_t MAX_LEAGUE_OWNER = 24;
  int64_t playerId = 0;
  int64_t leagueId = 0;
  int32_t position = 0;
  int32_t level = 0;
  int32_t weekContribution = 0;
  int32_t contribution = 0;
  int64_t joinTime = 0;
  std::string name;
  int64_t loginTime = 0;
  int32_t trialIntegral = 0;
};

class LeagueInvite : public Complex {
 public:
  MB_RECORD(LeagueInvite)
  static constexpr int32_t PLAYER_WAITING = 0;
  static constexpr int32_t PLAYER_AGREE = 1;
  static constexpr int32_t PLAYER_REGECT = 2;
  static constexpr int32_t PLAYER_INVITED = 3;
  int64_t leagueId = 0;
  int64_t playerIdA = 0;
  int64_t playerIdB = 0;
  int32_t staus = 0;
  int64_t createTime = 0;
};

class LeagueNotice : public Complex {
 public:
  MB_RECORD(LeagueNotice)
  std::string content;
  int64_t editPlayerId = 0;
};

class LeagueEvent : public Complex {
 public:
  MB_RECORD(LeagueEvent)
  static constexpr int32_t LEAGUE_EVENT_UPGRADE_LEVEL = 1;
  static constexpr int32_t LEAGUE_EVENT_KICKOUT = 2;
  static constexpr int32_t LEAGUE_EVENT_ACHIEVE_TASK = 3;
  static constexpr int32_t LEAGUE_EVENT_JOIN = 4;
  static constexpr int32_t LEAGUE_EVENT_APPOINT = 5;
  int64_t id = 0;
  int64_t leagueId = 0;
  std::string content;
  int64_t creatTime = 0;
};

class LeagueLevel : public Complex {
 public:
  MB_RECORD(LeagueLevel)
  int32_t id = 0;
  int32_t level = 0;
  int32_t maxPlayer = 0;
  int64_t maxExp = 0;
};

class LeagueDyamicInfo : public Complex {
 public:
  MB_RECORD(LeagueDyamicInfo)
  int32_t joinLeagueLv = 0;
  int32_t armyWinTimes = 0;
  int32_t signleAttackTimes = 0;
  int32_t consumeDiamon = 0;
  int32_t consumeGold = 0;
  int32_t createLeagueLv = 0;
  int32_t attackBossTimes = 0;
};

class ChatLeague : public Complex {
 public:
  MB_RECORD(ChatLeague)
};

class LeagueTaskDefine : public Complex {
 public:
  MB_RECORD(LeagueTaskDefine)
  static constexpr int32_t QUEST_TYPE_PERSON = 1;
  static constexpr int32_t QUEST_TYPE_ALL = 2;
  static constexpr int32_t QUEST_TYPE_PROTECT = 3;
  int32_t id = 0;
  int32_t openLevel = 0;
  std::string name;
  std::string description;
  int32_t target = 0;
  std::string award;
  std::string jumpModule;
  std::string icon;
  int32_t disable = 0;
  int32_t type = 0;
  int32_t subType = 0;
};

class LeagueTaskProgress : public Complex {
 public:
  MB_RECORD(LeagueTaskProgress)
  static constexpr int32_t CAN_NOT_RECEIVE = 0;
  static constexpr int32_t CAN_RECEIVE = 1;
  static constexpr int32_t ALREADY_RECEIVED = 2;
  int32_t taskId = 0;
  int32_t type = 0;
  int32_t times = 0;
  int32_t staus = 0;
  int32_t monsterId = 0;
  int32_t extralId = 0;
};

class LeagueTask : public Complex {
 public:
  MB_RECORD(LeagueTask)
  int64_t leagueId = 0;
  int32_t leagueLevel = 0;
  std::string taskContent;
  int64_t updateTime = 0;
};

class LeaguePersonTask : public Complex {
 public:
  MB_RECORD(LeaguePersonTask)
  int64_t playerId = 0;
  int32_t leagueLevel = 0;
  std::string taskContent;
  int64_t updateTime = 0;
};

class LeagueCopyDefine : public Complex {
 public:
  MB_RECORD(LeagueCopyDefine)
  static constexpr int32_t C_BOSS挑战 = 10001;
  int32_t gateId = 0;
  std::string name;
  std::string subTitle;
  std::string description;
  int32_t type = 0;
  int32_t openLv = 0;
  int32_t timesLimit = 0;
  std::string reward;
  std::string module;
  std::string icon1;
  std::string openTimes;
};

class LeagueGatedConfig : public Complex {
 public:
  MB_RECORD(LeagueGatedConfig)
  int32_t gateId = 0;
  std::string award;
  std::string fightScence;
};

class LeagueBoss : public Complex {
 public:
  MB_RECORD(LeagueBoss)
  int64_t leagueId = 0;
  int32_t gateId = 0;
  int64_t hp = 0;
  int64_t hpMax = 0;
  int32_t defeatToday = 0;
  int64_t updateTime = 0;
};

class LeagueBossConfig : public Complex {
 public:
  MB_RECORD(LeagueBossConfig)
  int32_t angerMax = 0;
};

class LeagueChallengeBossRank : public Complex {
 public:
  MB_RECORD(LeagueChallengeBossRank)
  int64_t leagueId = 0;
  int64_t playerId = 0;
  int64_t blood = 0;
  std::string name;
};

class LeagueMineConf : public Complex {
 public:
  MB_RECORD(LeagueMineConf)
  int32_t id = 0;
  int64_t leagueId = 0;
  std::string name;
  int32_t type = 0;
  int32_t awardType = 0;
  std::string extra;
  std::string snatcTime;
  int32_t teamCount = 0;
};

class LeagueMine : public Complex {
 public:
  MB_RECORD(LeagueMine)
  static constexpr int32_t LEAGUE_MINE_STAUS_IDLE = 0;
  static constexpr int32_t LEAGUE_MINE_STAUS_IN_PRODUCTION = 1;
  static constexpr int32_t LEAGUE_MINE_STAUS_WAITING_SNATCING = 2;
  static constexpr int32_t LEAGUE_MINE_STAUS_SNATCING = 3;
  static constexpr int32_t LEAGUE_MINE_STAUS_FINISH = 4;
  static constexpr int32_t LEAGUE_MINE_DEFAULT_MONSTER_IDLE = 0;
  static constexpr int32_t LEAGUE_MINE_DEFAULT_MONSTER_FAIL = 1;
  static constexpr int32_t LEAGUE_MINE_DEFAULT_ARMY_FAIL = 2;
  static constexpr int32_t LEAGUE_MINE_DEFENED_TIMES = 3;
  int64_t leagueId = 0;
  std::string leagueName;
  int32_t mineId = 0;
  int32_t status = 0;
  int64_t attackLeagueId = 0;
  int32_t attackType = 0;
  int32_t defendWinTimes = 0;
  int32_t defendFailTimes = 0;
  int32_t playerCount = 0;
  int64_t remainMinutes = 0;
};

class TinyLeagueMine : public Complex {
 public:
  MB_RECORD(TinyLeagueMine)
  int64_t leagueId = 0;
  std::string leagueName;
  int32_t mineId = 0;
  int32_t status = 0;
  int64_t attackLeagueId = 0;
  int32_t attackType = 0;
  int32_t defendWinTimes = 0;
  int32_t defendFailTimes = 0;
  int32_t playerCount = 0;
};

class LeagueMineUiInfo : public Complex {
 public:
  MB_RECORD(LeagueMineUiInfo)
  int64_t minutes = 0;
  int64_t attackTimes = 0;
  int64_t maxTimes = 0;
};

class LeagueMineBattleRecord : public Complex {
 public:
  MB_RECORD(LeagueMineBattleRecord)
  int32_t mineId = 0;
  int64_t playerId = 0;
  std::string extral;
};

class LeagueMineBossRecord : public Complex {
 public:
  MB_RECORD(LeagueMineBossRecord)
  int32_t mineId = 0;
  int64_t attackLeagueId = 0;
  int64_t hp = 0;
  int64_t maxHp = 0;
};

class LeagueArmy : public Complex {
 public:
  MB_RECORD(LeagueArmy)
  int64_t playerId = 0;
  int64_t defendLeagueId = 0;
  int64_t attackLeagueId = 0;
  int32_t defendMineId = 0;
  int32_t attackMineId = 0;
  int32_t attackTimes = 0;
  int32_t defendTimes = 0;
  int32_t defendWinTimes = 0;
};

class LeagueDefaultArmy : public Complex {
 public:
  MB_RECORD(LeagueDefaultArmy)
  int64_t playerId = 0;
  int64_t leagueId = 0;
  std::string name;
  int32_t headIcon = 0;
  int32_t level = 0;
  int32_t gateId = 0;
};

class LeagueDefendInfor : public LeagueDefaultArmy {
 public:
  MB_RECORD(LeagueDefendInfor)
  int32_t defendTimes = 0;
  int32_t defendWinTimes = 0;
};

class LeagueMonsterConfig : public Complex {
 public:
  MB_RECORD(LeagueMonsterConfig)
  static constexpr int32_t TYPE_ATTACK = 1;
  static constexpr int32_t TYPE_DEFEND = 2;
  static constexpr int32_t TYPE_BLOOD = 3;
  static constexpr int32_t TYPE_SPEED = 4;
  int32_t id = 0;
  int32_t modelId = 0;
  std::string name;
  int32_t type = 0;
  int32_t diamond = 0;
  std::string description;
  int32_t starId = 0;
  std::string star;
  int32_t roleClass = 0;
  int32_t normalAttack = 0;
  int32_t skill1 = 0;
  int32_t skill2 = 0;
  int32_t skill3 = 0;
  int32_t skill4 = 0;
  int32_t skill5 = 0;
  int32_t skill6 = 0;
  int32_t skill7 = 0;
  int32_t skill8 = 0;
  int32_t skill9 = 0;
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

class LeagueMonsterBase : public Complex {
 public:
  MB_RECORD(LeagueMonsterBase)
  int32_t level = 0;
  int32_t rebirth = 0;
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t speed = 0;
  int64_t maxhp = 0;
  int32_t hit = 0;
  int32_t hitRes = 0;
  int32_t crit = 0;
  int32_t critRes = 0;
};

class LeagueMonsterLevel : public Complex {
 public:
  MB_RECORD(LeagueMonsterLevel)
  int32_t lv = 0;
  int32_t itemId = 0;
  int32_t itemCount = 0;
};

class LeagueMonsterMagicalConf : public Complex {
 public:
  MB_RECORD(LeagueMonsterMagicalConf)
  int32_t id = 0;
  int32_t level = 0;
  int32_t type = 0;
  int32_t fixAttribute = 0;
  double rateAttribute = 0;
  int32_t itemId = 0;
  int32_t count = 0;
};

class LeagueMonster : public Complex {
 public:
  MB_RECORD(LeagueMonster)
  int64_t leagueId = 0;
  int32_t monsterId = 0;
  std::string name;
  int32_t level = 0;
  int32_t exp = 0;
  int32_t levelMaxExp = 0;
  int32_t type = 0;
  int32_t rebirth = 0;
  int32_t rebirthExp = 0;
  int32_t skillId = 0;
  int32_t buffId = 0;
  int32_t fighting = 0;
  Ptr<PlayerRoleAttr> basicAttr;
  Ptr<PlayerRoleAttr> attr;
  Ptr<PlayerRoleAttr> baseAttr;
  Ptr<PlayerRoleAttr> equipAttr;
  Ptr<PlayerRoleAttr> skillAttr;
  Ptr<PlayerRoleAttr> skillPercentAttr;
  std::vector<Ptr<LeagueMonsterRing>> leagueMonsterRings;
  std::vector<Ptr<MonsterSkillInfo>> monsterSkillInfos;
};

class LeagueMonsterRing : public Complex {
 public:
  MB_RECORD(LeagueMonsterRing)
  int32_t type = 0;
  int32_t level = 0;
  int32_t fixAttribute = 0;
  int32_t exp = 0;
};

class LeagueMonsterEquip : public Complex {
 public:
  MB_RECORD(LeagueMonsterEquip)
  int32_t type = 0;
  int32_t level = 0;
  int32_t exp = 0;
};

class LeagueMonsterSuits : public Complex {
 public:
  MB_RECORD(LeagueMonsterSuits)
  int32_t monsterId = 0;
  int32_t type = 0;
};

class LeaguePet : public Complex {
 public:
  MB_RECORD(LeaguePet)
  int32_t id = 0;
  int32_t type = 0;
};

class LeagueRank : public BaseRank {
 public:
  MB_RECORD(LeagueRank)
  int32_t level = 0;
  int32_t playerCount = 0;
  int64_t fighting = 0;
  std::string desc;
  std::string leagueName;
};

class LeagueTrialArenaRank : public BaseRank {
 public:
  MB_RECORD(LeagueTrialArenaRank)
  int64_t leagueId = 0;
  std::string leagueName;
  int32_t totalIntegral = 0;
};

class LeaguePvpFightInfo : public OtherPlayer {
 public:
  MB_RECORD(LeaguePvpFightInfo)
  // A second league name beside OtherPlayer::leagueName; the wire carries both, the base's first.
  std::string leagueName;
};

class DailyLeagueTrialInfo : public Complex {
 public:
  MB_RECORD(DailyLeagueTrialInfo)
  static constexpr int32_t KITS_TYPE_ATTACK = 1;
  static constexpr int32_t KITS_TYPE_DEFENCE = 2;
  static constexpr int32_t KITS_TYPE_HP = 3;
  static constexpr int32_t KITS_TYPE_SPEED = 4;
  int32_t countMax = 0;
  int32_t count = 0;
  int32_t weekCount = 0;
  std::string enemyIds;
  std::string addGain;
};

// Adds every record of this family to the registry under its name.
void RegisterLeagueRecords(RecordRegistry& registry);
