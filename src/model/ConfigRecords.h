// Configuration and settings records: the configuration file, world settings, settings rows, failure texts and
// the resource download list.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// These four are defined in other headers; here they appear only inside Ptr members.
class GateDefine;
class UserHead;
class Award;
class PlayerBase;

// Needed because ResEntryInfo refers to ResEntry before its definition below.
class ResEntry;

// A configuration table or the local resource list: a version text and rows of one record type. A file holds one,
// written as a nested record (presence byte 1, the version, the list); a file whose presence byte is 0 holds none.
template <class T>
class ConfigFile : public Complex {
 public:
  // The name is the same for every T, so it does not tell which row type a file holds. The caller
  // must choose the right T, as a wrong one would read the rows with another layout.
  static constexpr std::string_view kRecordName = "ConfigFile";
  std::string_view RecordName() const override { return kRecordName; }
  void Fields(FieldWalker& f) override {
    // The version comes before the rows, so it is read even when the list is empty.
    f.String("version", version);
    f.List("list", list);
  }

  std::string version;
  // Test each row for null before use; the list keeps absent rows as entries, so its size can
  // exceed the number of usable rows.
  std::vector<Ptr<T>> list;  // a row whose presence byte is 0 is null
};

// vitNormal, vitElite, eliteDaily and iosControl are int32 here but one byte on the wire. The
// start and end of the daily question are plain strings, so code that compares them as times must
// parse them first.
class GameWorldConfig : public Complex {
 public:
  MB_RECORD(GameWorldConfig)
  int32_t vitNormal = 0;
  int32_t vitElite = 0;
  int32_t eliteDaily = 0;
  std::vector<Ptr<Award>> worldLootAward;
  int32_t iosControl = 0;
  std::string dailyQuestionStart;
  std::string dailyQuestionEnd;
};

// The key and value come twice: as integers in xkey and xvalue, and as text in extraKey and
// extraValue.
class FuncConfig : public Complex {
 public:
  MB_RECORD(FuncConfig)
  static constexpr int32_t TYPE_PRESENT = 1;
  static constexpr int32_t TYPE_MAIL = 2;

  int32_t id = 0;
  int32_t xtype = 0;
  int32_t xkey = 0;
  int32_t xvalue = 0;
  std::string extraKey;
  std::string extraValue;
};

class ExceptionEntity : public Complex {
 public:
  MB_RECORD(ExceptionEntity)
  int32_t code = 0;
  std::string info;
};

// An instance carries no data; use the constants through the class. The pet's role id 9999 fits
// the int16 of Attacker::roleId, and its position 99 fits the byte of Attacker::pos; new values
// must keep within those widths.
class CommontConst : public Complex {
 public:
  MB_RECORD(CommontConst)
  static constexpr int32_t ARENA_DAILY_COUNT = 5;
  static constexpr int32_t LEAGUETRIAL_DAILY_COUNT = 3;
  static constexpr int32_t HELP_COUNT = 20;
  static constexpr int32_t PET_BATTLE_ROLE_ID = 9999;
  static constexpr int32_t PET_BATTLE_ROLE_POS = 99;
};

// Carries two version strings, so a comparison has to say which of them it means.
class ResEntryInfo : public Complex {
 public:
  MB_RECORD(ResEntryInfo)
  std::string version;
  std::string tinyVersion;
  std::vector<Ptr<ResEntry>> resEntrieList;
};

class ResEntry : public Complex {
 public:
  MB_RECORD(ResEntry)
  bool done = false;
  // An int64, so a size above 2147483647 bytes fits.
  int64_t fileBytes = 0;
  std::string key;
  std::string url;
};

// An empty base: fields added here would change the layout of ScoreEntity and ParseableResponse
// too, as both call this class's Fields.
class BaseEntity : public Complex {
 public:
  MB_RECORD(BaseEntity)
};

class ScoreEntity : public BaseEntity {
 public:
  MB_RECORD(ScoreEntity)
};

class ParseableResponse : public BaseEntity {
 public:
  MB_RECORD(ParseableResponse)
};

// Either seat can be null, so test home and away before use.
class GameTable : public Complex {
 public:
  MB_RECORD(GameTable)
  int64_t tableId = 0;
  Ptr<PlayerBase> home;
  Ptr<PlayerBase> away;
};

class XEntry : public Complex {
 public:
  MB_RECORD(XEntry)
  std::string key;
  std::string value;
};

// The constants are names as text, while index is a number; nothing in this class converts one to
// the other. The names of the constants do not always match their text: IDX_6_EXCEPTION_ENTRY
// holds "ExceptionEntity" and IDX_13_FACE_CONS holds "FaceConst".
class SysConfig : public Complex {
 public:
  MB_RECORD(SysConfig)
  static constexpr std::string_view IDX_ALL = "All";
  static constexpr std::string_view IDX_1_GATE_DEFINE = "GateDefine";
  static constexpr std::string_view IDX_2_SKILL_CONST = "SkillConst";
  static constexpr std::string_view IDX_3_SINGLE_SKILL_LEVEL = "SingleSkillLevel";
  static constexpr std::string_view IDX_4_ROLE_EQUIP_CONF = "RoleEquipConf";
  static constexpr std::string_view IDX_5_FUNC_MALL = "FuncMall";
  static constexpr std::string_view IDX_6_EXCEPTION_ENTRY = "ExceptionEntity";
  static constexpr std::string_view IDX_7_ITEM_BASE = "ItemBase";
  static constexpr std::string_view IDX_8_COMBINE = "Combine";
  static constexpr std::string_view IDX_9_RES_ENTRY = "ResEntry";
  static constexpr std::string_view IDX_10_HOUSE_ITEM = "HouseItem";
  static constexpr std::string_view IDX_11_ROLE_GARMENT_CONF = "RoleGarmentConf";
  static constexpr std::string_view IDX_12_GATE_STAR_AWARD = "GateStarAward";
  static constexpr std::string_view IDX_13_FACE_CONS = "FaceConst";
  static constexpr std::string_view IDX_14_CHALLENGE_DEFINE = "ChallengeDefine";
  static constexpr std::string_view IDX_15_HOUSE_CONFIG = "HouseConfig";
  static constexpr std::string_view IDX_16_HOUSE_ADDRESS_CONFIG = "HouseAddressConfig";
  static constexpr std::string_view IDX_17_GATE_TALK_CONFIG = "GateTalkConfig";
  static constexpr std::string_view IDX_18_FESTIVAL = "Festival";
  static constexpr std::string_view IDX_19_VIP_CONST = "VipConst";
  static constexpr std::string_view IDX_20_SUIT_CONF = "SuitConf";
  static constexpr std::string_view IDX_21_LEAGUE_LEVEL = "LeagueLevel";

  int32_t index = 0;
  std::string ver;
  int32_t maxChapter = 0;
  std::vector<Ptr<GateDefine>> gateDefine;
  // A version for the section definitions, separate from ver.
  std::string sectionDefineVersion;
  std::vector<Ptr<UserHead>> userHeads;
};

void RegisterConfigRecords(RecordRegistry& registry);
