// Quest records: daily tasks, achievements and their point chests, task progress, missions and the season pass.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// Ptr members need only the names of these types here. PermitProgress, QuestProgress and
// SingleMission are defined later in this header; Award and Mall come from elsewhere, and the
// source file includes the item and shop headers for them.
class Award;
class Mall;
class PermitProgress;
class QuestProgress;
class SingleMission;

// A quest is identified here by questId and phase, and QuestProgress carries an id and a phase of
// its own. disable defaults to false, so a definition is active unless it says otherwise.
class QuestDefine : public Complex {
 public:
  MB_RECORD(QuestDefine)
  int32_t questId = 0;
  int32_t phase = 0;
  std::string name;
  std::string description;
  int32_t target = 0;
  std::vector<Ptr<Award>> award;
  std::string jumpModule;
  std::string icon;
  bool disable = false;
};

class DailyQuestDefine : public Complex {
 public:
  MB_RECORD(DailyQuestDefine)
  int32_t id = 0;
  int32_t level = 0;
  std::string name;
  std::string description;
  int32_t target = 0;
  int32_t awardPoint1 = 0;
  int32_t awardPoint2 = 0;
  std::vector<Ptr<Award>> award1;
  std::vector<Ptr<Award>> award2;
  std::string jumpModule;
  std::string icon;
  bool disable = false;
};

class AchievementAward : public Complex {
 public:
  MB_RECORD(AchievementAward)
  int32_t id = 0;
  int32_t type = 0;
  std::string description;
  int32_t point = 0;
  std::vector<Ptr<Award>> award;
};

// The constants come in two sets that share numbers: 1 is both DAILY_QUEST and PERMIT_DAILY_QUEST,
// and 2 is both QUEST and PERMIT_WEEK_QUEST. type alone therefore cannot tell the sets apart; the
// reader has to know which one applies. A fresh record has type 0, which is in neither.
class QuestDetail : public Complex {
 public:
  MB_RECORD(QuestDetail)
  static constexpr int32_t DAILY_QUEST = 1;
  static constexpr int32_t QUEST = 2;
  static constexpr int32_t PERMIT_DAILY_QUEST = 1;
  static constexpr int32_t PERMIT_WEEK_QUEST = 2;
  int32_t type = 0;
  int32_t point = 0;
  std::vector<Ptr<QuestProgress>> questProgress;
  std::vector<int32_t> achievements;
};

// progress and targetProgress are independent numbers and status is stored beside them, so raising
// progress to its target does not change status by itself.
class QuestProgress : public Complex {
 public:
  MB_RECORD(QuestProgress)
  int32_t id = 0;
  int32_t phase = 0;
  int32_t progress = 0;
  int32_t targetProgress = 0;
  int32_t status = 0;
};

class Mission : public Complex {
 public:
  MB_RECORD(Mission)
  int32_t bonus = 0;
  std::vector<Ptr<SingleMission>> missionList;
};

// goal, now and status are separate members with no check between them; now may pass goal unless
// the code that counts it stops.
class SingleMission : public Complex {
 public:
  MB_RECORD(SingleMission)
  int32_t defineId = 0;
  int32_t goal = 0;
  int32_t now = 0;
  int32_t status = 0;
  int32_t gold = 0;
};

class Ach : public Complex {
 public:
  MB_RECORD(Ach)
  int32_t achId = 0;
  int32_t goal = 0;
  int32_t now = 0;
  int32_t status = 0;
};

// MAX_LEVEL is a bare constant: level is an ordinary int32_t starting at 0, and nothing in the
// class stops it at 80. The default of buySeniorMagicCard equals BUY_未购买. Some constant names use
// non-ASCII letters, so the compiler and tools must accept them in identifiers.
class PlayerPermit : public Complex {
 public:
  MB_RECORD(PlayerPermit)
  static constexpr int32_t STATUS_不能领 = 0;
  static constexpr int32_t STATUS_可领 = 1;
  static constexpr int32_t STATUS_已领 = 2;
  static constexpr int32_t MAX_LEVEL = 80;
  static constexpr int32_t BUY_未购买 = 0;
  static constexpr int32_t BUY_已购买 = 1;
  int64_t playerId = 0;
  int32_t level = 0;
  int32_t totalPetal = 0;
  int32_t exp = 0;
  std::string ordinaryMagicCard;
  std::string seniorMagicCard;
  int32_t buySeniorMagicCard = 0;
  std::string weekAssignment;
  std::string dailyAssignment;
  int32_t weekId = 0;
  int64_t createTime = 0;
  int64_t dailyUpdateTime = 0;
  int64_t otherUpdateTime = 0;
  std::string exchangeInfo;
  // Kept beside exp as a second counter; adding to one does not touch the other.
  int32_t totalExp = 0;
  Ptr<Mall> mall;
};

class PermitAwardInfo : public Complex {
 public:
  MB_RECORD(PermitAwardInfo)
  int32_t type = 0;
  int32_t itemId = 0;
  int32_t lv = 0;
  int32_t count = 0;
  int32_t isBigAward = 0;
  int32_t status = 0;
};

// type selects between ORDINARY_PERMIT (1) and SENIOR_PERMIT (2). The default 0 is neither, so it
// has to be set before the record means anything.
class PermitDetail : public Complex {
 public:
  MB_RECORD(PermitDetail)
  static constexpr int32_t ORDINARY_PERMIT = 1;
  static constexpr int32_t SENIOR_PERMIT = 2;
  int32_t type = 0;
  std::vector<Ptr<PermitProgress>> questProgress;
};

class PermitProgress : public Complex {
 public:
  MB_RECORD(PermitProgress)
  int32_t lv = 0;
  int32_t status = 0;
};

class PermitQuestDefine : public Complex {
 public:
  MB_RECORD(PermitQuestDefine)
  int32_t id = 0;
  int32_t level = 0;
  std::string name;
  std::string description;
  int32_t target = 0;
  int32_t addExperience = 0;
  std::string jumpModule;
  std::string icon;
  int32_t disable = 0;
};

// Has no members, so two instances carry the same content: none.
class PermitLvConf : public Complex {
 public:
  MB_RECORD(PermitLvConf)
};

// Adds every record of this family to the registry under its name.
void RegisterQuestRecords(RecordRegistry& registry);
