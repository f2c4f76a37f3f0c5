// Every record of the battle, skill, stage, PVP, doll-house, super PVP, league, social, activity, guide and quest
// families: registered under its name, and walkable by the wire and JSON walkers at both layouts of the protocol.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "RecordCase.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/LeagueRecords.h"
#include "model/PvpRecords.h"
#include "model/QuestRecords.h"
#include "model/SkillRecords.h"
#include "model/SocialRecords.h"
#include "model/StageRecords.h"
#include "model/SuperPvpRecords.h"

namespace {

// Fills one registry with the eleven families on the first call and hands the same one to later
// calls. `filled` is set before the registering starts, so a repeated call never registers a name
// twice. It is separate from RecordRegistry::Global(), which lets the tests loop over these
// families alone.
RecordRegistry& Families() {
  static RecordRegistry registry;
  static bool filled = false;
  if (!filled) {
    filled = true;
    RegisterBattleRecords(registry);
    RegisterSkillRecords(registry);
    RegisterStageRecords(registry);
    RegisterPvpRecords(registry);
    RegisterDollHouseRecords(registry);
    RegisterSuperPvpRecords(registry);
    RegisterLeagueRecords(registry);
    RegisterSocialRecords(registry);
    RegisterActivityRecords(registry);
    RegisterGuideRecords(registry);
    RegisterQuestRecords(registry);
  }
  return registry;
}

TEST(RecordFamilies, EachRecordIsRegisteredUnderItsOwnName) {
  auto names = Families().Names();
  // An exact total over all the families: adding or removing a record in one of them means
  // changing this number too.
  EXPECT_EQ(names.size(), 249u);
  // Has() below asks the global registry, so that one has to be filled before the loop.
  RegisterAllRecords();
  for (auto& name : names) {
    auto record = Families().Make(name);
    ASSERT_TRUE(record) << name;
    EXPECT_EQ(record->RecordName(), name);
    EXPECT_TRUE(RecordRegistry::Global().Has(name)) << name << " is missing from the global registry";
  }
}

// The two versions sit on either side of the layout change. The bytes come from a record of the
// family registry, while DecodeRecord makes its copy through the global one, so the name has to
// lead to the same layout in both.
TEST(RecordFamilies, AnEmptyRecordReadsBackFromWhatItWrites) {
  for (int version : {2509, 2510}) {
    for (auto& name : Families().Names()) {
      auto record = Families().Make(name);
      std::vector<uint8_t> bytes = EncodeRecord(*record, version);
      if (name != "ScoreInfo") {  // received only: it writes nothing
        auto back = DecodeRecord(name, bytes, version);
        ASSERT_TRUE(back) << name;
        EXPECT_EQ(EncodeRecord(*back, version), bytes) << name << " at " << version;
      }

      // The JSON round trip also runs for ScoreInfo, as it needs no wire bytes. Both sides are
      // compared as JSON text at the same version.
      auto fromJson = Families().Make(name);
      RecordFromJson(*fromJson, RecordToJson(record.get(), version), version);
      EXPECT_EQ(RecordToJson(fromJson.get(), version), RecordToJson(record.get(), version)) << name;
    }
  }
}

// Holds in both directions: a listed record that starts to write a byte fails, and so does an
// unlisted one that writes none. A record whose one field is an empty list is not empty in this
// sense, since the list's count still takes a byte.
TEST(RecordFamilies, RecordsWithoutFieldsTakeNoBytes) {
  const std::set<std::string> empty = {"ChatLeague",
                                       "ChatPrivate",
                                       "ChatShield",
                                       "ChatWorld",
                                       "CoordGroup",
                                       "DreamPagodaConst",
                                       "FestivalGift",
                                       "Notify",
                                       "PermitLvConf",
                                       "PlayerChallenge",
                                       "PlayerFriendConst",
                                       "PlayerMentor",
                                       "PlayerMentorContact",
                                       "PvpMatchMall",
                                       "PvpMatchPlayerLiteral",
                                       "PvpMatchPlayerStat",
                                       "PvpMatchRecord",
                                       "RedPointConst",
                                       "SkillEffectConst",
                                       "StudentCount",
                                       "ScoreInfo"};
  for (auto& name : Families().Names()) {
    auto record = Families().Make(name);
    bool none = EncodeRecord(*record, 2510).empty();
    EXPECT_EQ(none, empty.count(name) == 1) << name;
  }
}

}  // namespace
