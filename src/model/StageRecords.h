// Stage records: gates, chapters, star boxes and dialogues, the campaign progress with its packed stars, the challenge
// and tower modes, and the helpers offered before a fight.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/SocialRecords.h"
#include "net/codec/Complex.h"

// Used below only as the element types of Ptr handles, so declarations are enough. Several are
// defined further down in this header, and declaring them first lets a record refer to a later
// one, as GateDefine does with GateLoot.
class Award;
class DreamPagodaRoleInfo;
class FriendHelpInfo;
class GateLoot;
class GateTalkModel;
class GateTalkOne;
class SectionBoxInfo;
class SectionInfo;
class StarCard;
class TinyPlayerRole;
class WeightAward;

// The widest use of a gate id: 32 bits here, against sixteen in GateTry and twelve in SectionInfo
// as walked. The narrowest one sets the limit for ids that players record progress on.
class GateDefine : public Complex {
 public:
  MB_RECORD(GateDefine)
  int32_t gateId = 0;
  int32_t chapterId = 0;
  int32_t sectionId = 0;
  int32_t innerId = 0;
  int32_t doorType = 0;
  int32_t level = 0;
  int32_t normalPrefix = 0;
  int32_t elitePrefix = 0;
  std::string sectionName;
  std::string name;
  std::string description;
  // Points to the loot of the normal mode, with elite as its counterpart. They are separate
  // handles, so setting one does not fill the other.
  Ptr<GateLoot> normal;
  Ptr<GateLoot> elite;
  int32_t sectionMaxGateId = 0;
  int32_t rebirth = 0;
  int32_t normalAdRoleId = 0;
  std::string normalAdContent;
  std::string normalAdBonusInfo;
  int32_t eliteAdRoleId = 0;
  std::string eliteAdContent;
  std::string eliteAdBonusInfo;
  int32_t posX = 0;
  int32_t posY = 0;
  std::string fightScence;
  std::string scenceSound;
  std::vector<int32_t> canDropPet;
};

class GateLoot : public Complex {
 public:
  MB_RECORD(GateLoot)
  int32_t exp = 0;
  int32_t gold = 0;
  int32_t roleExp = 0;
  std::vector<Ptr<WeightAward>> itemList;
};

class GateStarAward : public Complex {
 public:
  MB_RECORD(GateStarAward)
  int32_t sectionId = 0;
  std::vector<Ptr<Award>> awards1;
  std::vector<Ptr<Award>> awards2;
  std::vector<Ptr<Award>> awards3;
  std::vector<Ptr<Award>> eliteAwards1;
  std::vector<Ptr<Award>> eliteAwards2;
  std::vector<Ptr<Award>> eliteAwards3;
};

class SectionDefine : public Complex {
 public:
  MB_RECORD(SectionDefine)
  int32_t chapterId = 0;
  int32_t sectionId = 0;
  std::string name;
  std::string description;
};

// Ties one gate, chapter and wave to two independent lists, the models and the lines of talk. The
// lists may differ in length, since nothing in the class pairs their entries.
class GateTalkInfo : public Complex {
 public:
  MB_RECORD(GateTalkInfo)
  int32_t gateId = 0;
  int32_t chapterId = 0;
  int32_t waveId = 0;
  std::vector<Ptr<GateTalkModel>> gateModels;
  std::vector<Ptr<GateTalkOne>> gateTalks;
};

class GateTalkModel : public Complex {
 public:
  MB_RECORD(GateTalkModel)
  int32_t modelId = 0;
  int32_t zoom = 0;
};

class GateTalkOne : public Complex {
 public:
  MB_RECORD(GateTalkOne)
  int32_t modeId = 0;
  std::string name;
  std::string talkInfo;
};

// The SUPER_MODE_ values continue where the MODE_ values end, and each is its plain counterpart
// plus five: MODE_HARD is 2 and SUPER_MODE_HARD is 7. Adding a plain mode in between would break
// that step.
class ChallengeDefine : public Complex {
 public:
  MB_RECORD(ChallengeDefine)
  static constexpr int32_t TYPE_NORMAL = 0;
  static constexpr int32_t TYPE_ROUND_LIMIT = 1;
  static constexpr int32_t MODE_EASY = 0;
  // PlayerCareer also has a MODE_NORMAL, and there it is 0. Name the class when using either,
  // because 0 here is MODE_EASY.
  static constexpr int32_t MODE_NORMAL = 1;
  static constexpr int32_t MODE_HARD = 2;
  static constexpr int32_t MODE_NIGHTMARE = 3;
  static constexpr int32_t MODE_DIRE = 4;
  static constexpr int32_t SUPER_MODE_EASY = 5;
  static constexpr int32_t SUPER_MODE_NORMAL = 6;
  static constexpr int32_t SUPER_MODE_HARD = 7;
  static constexpr int32_t SUPER_MODE_NIGHTMARE = 8;
  static constexpr int32_t SUPER_MODE_DIRE = 9;
  int32_t gateId = 0;
  std::string name;
  std::string subTitle;
  std::string description;
  std::string advice;
  std::string roleAdvice;
  // The default 0 equals TYPE_NORMAL, so a challenge has no round-limit type unless one is set.
  int32_t type = 0;
  int32_t enterLimit = 0;
  int32_t timesLimit = 0;
  int32_t maxRound = 0;
  int32_t maxWave = 0;
  std::vector<int32_t> levelLimits;
  std::vector<int32_t> starConditions;
  std::string module;
  std::string icon1;
  std::string icon2;
  std::string fightScence;
};

class DreamPagodaDefine : public Complex {
 public:
  MB_RECORD(DreamPagodaDefine)
  int32_t floor = 0;
  std::string name;
  int32_t apple = 0;
  int32_t gold = 0;
  std::vector<Ptr<Award>> awardList;
  std::vector<int32_t> suggestRoleList;
  int32_t effectType = 0;
  int32_t effectVal = 0;
  std::string info;
};

// Constants only, with no data in a record.
class DreamPagodaConst : public Complex {
 public:
  MB_RECORD(DreamPagodaConst)
  static constexpr int32_t PROGRESS_MAX = 15;
  // TYPE_PLAYER and TYPE_NPC start at 1, so the default type 0 in DreamPagodaRoleInfo matches
  // neither.
  static constexpr int32_t TYPE_PLAYER = 1;
  static constexpr int32_t TYPE_NPC = 2;
};

// maxGateId and maxEliteGateId are stored apart from careerInfo. Adding an entry to the list does
// not move them, so code that records progress has to update them itself.
class PlayerCareer : public Complex {
 public:
  MB_RECORD(PlayerCareer)
  static constexpr int32_t MODE_NORMAL = 0;
  static constexpr int32_t MODE_ELITE = 1;
  std::vector<Ptr<SectionInfo>> careerInfo;
  std::vector<Ptr<SectionBoxInfo>> boxInfo;
  int32_t maxGateId = 0;
  int32_t maxEliteGateId = 0;
  std::string normalAdRecord;
  std::string elitelAdRecord;
};

// The members are full integers, and the packing happens only in Fields. Code may assign any
// int32_t here, but only gate ids up to 4095 and star counts up to 3 fit the packed form.
class SectionInfo : public Complex {
 public:
  MB_RECORD(SectionInfo)
  // gateId (bits 0 to 11), eliteStar (bits 12, 13) and star (bits 14, 15) share one int16 on the wire.
  int32_t gateId = 0;
  int32_t eliteStar = 0;
  int32_t star = 0;
};

class SectionBoxInfo : public Complex {
 public:
  MB_RECORD(SectionBoxInfo)
  static constexpr int32_t AWARD_READY = 0;
  static constexpr int32_t AWARD_NORMAL = 1;
  // AWARD_NORMAL is 1, AWARD_ELITE is 2 and AWARD_ALL is 3, which equals 1 | 2. Storing 2 over an
  // existing 1 would therefore drop the normal mark, whereas 1 | 2 gives AWARD_ALL.
  static constexpr int32_t AWARD_ELITE = 2;
  static constexpr int32_t AWARD_ALL = 3;
  // chapterId (the low four bits) and sectionId (the high four) share one byte on the wire.
  int32_t chapterId = 0;
  int32_t sectionId = 0;
  // Walked as a byte of its own, after the byte shared by the two ids. The default 0 is
  // AWARD_READY.
  int32_t award = 0;
};

class GateTry : public Complex {
 public:
  MB_RECORD(GateTry)
  int32_t gateId = 0;
  int32_t tryTime = 0;
  int32_t eliteResetCount = 0;
};

class GateSimple : public Complex {
 public:
  MB_RECORD(GateSimple)
  int32_t gateId = 0;
  std::string name;
  int32_t star = 0;
  int32_t power = 0;
  int32_t mode = 0;
  bool isOpen = false;
};

// The loots are ten separate members and not a list of lists, so code that picks one by number
// needs a mapping from the number to the member.
class ChallengeInfo : public Complex {
 public:
  MB_RECORD(ChallengeInfo)
  int32_t gateId = 0;
  std::vector<int32_t> stars;
  int32_t times = 0;
  std::vector<Ptr<Award>> loots1;
  std::vector<Ptr<Award>> loots2;
  std::vector<Ptr<Award>> loots3;
  std::vector<Ptr<Award>> loots4;
  std::vector<Ptr<Award>> loots5;
  std::vector<Ptr<Award>> loots6;
  std::vector<Ptr<Award>> loots7;
  std::vector<Ptr<Award>> loots8;
  std::vector<Ptr<Award>> loots9;
  std::vector<Ptr<Award>> loots10;
};

// No members of its own. It exists as a record type that can be registered.
class PlayerChallenge : public Complex {
 public:
  MB_RECORD(PlayerChallenge)
};

// roleInfoList holds records with hit points, while battleRoleList holds plain integers. The two
// are independent, so a change to one must be carried over to the other where both should agree.
class DreamPagoda : public Complex {
 public:
  MB_RECORD(DreamPagoda)
  int32_t progress = 0;
  std::vector<int32_t> gateIdList;
  std::vector<Ptr<DreamPagodaRoleInfo>> roleInfoList;
  std::vector<int32_t> battleRoleList;
};

class DreamPagodaRoleInfo : public Complex {
 public:
  MB_RECORD(DreamPagodaRoleInfo)
  int32_t roleId = 0;
  int32_t type = 0;
  int64_t hp = 0;
};

// The STUNT_ values are single bits, so one stuntState can hold several: STUNT_DOUBLE with
// STUNT_HELP is 1 | 4 = 5. Test with & and not ==, and give a new stunt the next free bit, 16.
class PlayerStar : public Complex {
 public:
  MB_RECORD(PlayerStar)
  static constexpr int32_t STUNT_DOUBLE = 1;
  static constexpr int32_t STUNT_CLEAR = 2;
  static constexpr int32_t STUNT_HELP = 4;
  static constexpr int32_t STUNT_RESET = 8;
  int32_t stuntState = 0;
  std::vector<Ptr<StarCard>> cardList;
  int32_t resetCount = 0;
};

// A new card starts with type 0 and state 0, which are TYPE_PASS and STATE_OFF. The states are
// single values in steps of ten, not bits, so they must not be combined with |.
class StarCard : public Complex {
 public:
  MB_RECORD(StarCard)
  static constexpr int32_t TYPE_PASS = 0;
  static constexpr int32_t TYPE_BATTLE = 1;
  static constexpr int32_t TYPE_BOMB = 2;
  static constexpr int32_t STATE_OFF = 0;
  static constexpr int32_t STATE_CLOSE = 10;
  static constexpr int32_t STATE_OPEN = 20;
  static constexpr int32_t STATE_LOSE = 30;
  static constexpr int32_t STATE_WIN = 40;
  static constexpr int32_t STATE_CLEAN = 50;
  int32_t goodsId = 0;
  std::string name;
  int32_t starNum = 0;
  int32_t type = 0;
  int32_t state = 0;
};

// role points to a TinyPlayerRole, which this header only declares. Reading into it needs the full
// definition.
class FriendHelpInfo : public Complex {
 public:
  MB_RECORD(FriendHelpInfo)
  int64_t playerId = 0;
  std::string name;
  int32_t vipLevel = 0;
  int32_t level = 0;
  int32_t head = 0;
  Ptr<TinyPlayerRole> role;
  bool isFriend = false;
  bool isHelp = false;
  int32_t lastTime = 0;
};

class HelpInfo : public Complex {
 public:
  MB_RECORD(HelpInfo)
  std::vector<Ptr<FriendHelpInfo>> list;
};

// Deriving from PlayerFriendConst makes the friend constants usable by bare name inside the class.
// It is also why this header includes SocialRecords.h, since a base must be a complete type.
class PlayerFriendHelper : public PlayerFriendConst {
 public:
  MB_RECORD(PlayerFriendHelper)
  int32_t state = 0;
  int32_t receiveState = 0;
  int32_t giveState = 0;
};

// Adds every record of this family to the registry under its name.
void RegisterStageRecords(RecordRegistry& registry);
