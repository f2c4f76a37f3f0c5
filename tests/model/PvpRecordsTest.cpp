// PVP, super PVP and league records against hand-written bytes: records that extend a base record read and write
// the base's fields first, two of them declaring a field of the same name as one of the base's.
#include <gtest/gtest.h>

#include <string>

#include "RecordCase.h"
#include "model/LeagueRecords.h"
#include "model/PvpRecords.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"
#include "net/codec/WireError.h"

namespace {

// The other-player card: id 1, "P", sex 1, VIP 2, fighting 100, level 10, league "L", rank 3, six zero int32
// values, league 5, no heroes, no pets, and the card flags true, false.
#define OTHER_PLAYER                                                                                        \
  "01 00 00 00 00 00 00 00  01 50  01 00 00 00  02 00 00 00  64 00 00 00  0A 00 00 00  01 4C  03 00 00 00 " \
  "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  05 00 00 00 00 00 00 00 "  \
  "00  00  02 01 00 "
#define OTHER_PLAYER_FIELDS R"("playerId": 1, "name": "P", "vipLevel": 2, "fighting": 100, "rank": 3, "leagueId": 5)"

// A league's fourteen fields, which the full and the short league record both carry: id 7, "A", monster 3, chief 9
// "B", 20 members, fighting 1000, level 2, pet 1, experience 50, "C", state 0, cool-down 5, founded 6.
#define LEAGUE                                                                                                    \
  "07 00 00 00 00 00 00 00  01 41  03 00 00 00  09 00 00 00 00 00 00 00  01 42  14 00 00 00  E8 03 00 00 00 00 "  \
  "00 00  02 00 00 00  01 00 00 00  32 00 00 00 00 00 00 00  01 43  00 00 00 00  05 00 00 00 00 00 00 00  06 00 " \
  "00 00 00 00 00 00"
#define LEAGUE_FIELDS                                                                                              \
  R"({"id": 7, "name": "A", "leagueMonsterId": 3, "gmId": 9, "gmName": "B", "playerCount": 20, "fighting": 1000,)" \
  R"( "level": 2, "petType": 1, "exp": 50, "slogan": "C", "staus": 0, "cdTime": 5, "createTime": 6})"

// rank 3, "AB", head 7, uid 9: the four fields every rank entry starts with.
#define BASE_RANK "03 00 00 00  02 41 42  07 00 00 00  09 00 00 00 00 00 00 00 "
#define BASE_RANK_FIELDS R"("rank": 3, "name": "AB", "head": 7, "uid": 9)"

// A past fight's seventeen fields: id 1, attacker 2, defender 3, head 4, "N", level 5, type 100, won, can be
// revenged, buff 2, battle record 6, no awards, time 7, read by the attacker only, "e", "".
#define PVP_RECORD                                                                                  \
  "01 00 00 00  02 00 00 00 00 00 00 00  03 00 00 00 00 00 00 00  04 00 00 00  01 4E  05 00 00 00 " \
  "64 00 00 00  01  01  02  06 00 00 00 00 00 00 00  00  07 00 00 00 00 00 00 00  01  00  01 65  00 "

const RecordCase kPvpCases[] = {
    {"ArenaRank", 2510, BASE_RANK "01 4C  E8 03 00 00  1E 00 00 00",
     "{" BASE_RANK_FIELDS R"(, "leagueName": "L", "fighting": 1000, "level": 30})"},
    // Here the league name comes last.
    {"LevelRank", 2510, BASE_RANK "1E 00 00 00  10 27 00 00  01 4C",
     "{" BASE_RANK_FIELDS R"(, "level": 30, "exp": 10000, "leagueName": "L"})"},
    {"AdRank", 2510, BASE_RANK "04 00 00 00  05 30 2C 31 2C 32",
     "{" BASE_RANK_FIELDS R"(, "times": 4, "award": "0,1,2"})"},
    {"FaceRank", 2510, BASE_RANK "00  10 00 00 00  02 00 00 00  FF",
     "{" BASE_RANK_FIELDS R"(, "leagueName": "", "face": 16, "faceLevel": 2, "sex": 255})"},
    {"SuperArenaRank", 2510, BASE_RANK "00  01 00 00 00  02 00 00 00  03 00 00 00 00 00 00 00  04 00 00 00 00 00 00 00",
     "{" BASE_RANK_FIELDS R"(, "fighting": 1, "level": 2, "totalDefendFighting": 3, "totalAttackFighting": 4})"},
    {"LeagueRank", 2510, BASE_RANK "02 00 00 00  14 00 00 00  00 E4 0B 54 02 00 00 00  01 64  01 4C",
     "{" BASE_RANK_FIELDS R"(, "level": 2, "playerCount": 20, "fighting": 10000000000, "desc": "d",
         "leagueName": "L"})"},
    {"LeagueTrialArenaRank", 2510, BASE_RANK "05 00 00 00 00 00 00 00  01 4C  63 00 00 00",
     "{" BASE_RANK_FIELDS R"(, "leagueId": 5, "leagueName": "L", "totalIntegral": 99})"},
    {"PvpRecord", 2510, PVP_RECORD,
     R"({"id": 1, "attackId": 2, "defendId": 3, "name": "N", "type": 100, "result": 1, "revenge": 1, "buff": 2,
         "battleRecordId": 6, "awardlist": [], "createTime": 7, "isAttackerRead": true, "isDefenderRead": false,
         "extra": "e", "secondExtra": ""})"},
    {"PvpArenaRecord", 2510, PVP_RECORD "00", R"({"id": 1, "secondExtra": "", "atc": null})"},
    {"PvpArenaRecord", 2510, PVP_RECORD "01  0A 00 00 00  04 00 00 00  32 00 00 00",
     R"({"extra": "e", "atc": {"oldRank": 10, "nowRank": 4, "awardNum": 50}})"},
    {"PvpFightInfo", 2510, OTHER_PLAYER "01 00 00 00", "{" OTHER_PLAYER_FIELDS R"(, "pvpStatus": 1})"},
    {"OtherPlayerAndFriend", 2510, OTHER_PLAYER "28 00 00 00", "{" OTHER_PLAYER_FIELDS R"(, "state": 40})"},
    {"TopTeam", 2510, "C8  01 00 00 00 00 00 00 00  01 54  FF  0F  01  10 00 00 00",
     R"({"rank": 200, "playerId": 1, "teamName": "T", "level": 255, "vipLevel": 15, "monthCard": 1,
         "fighting": 16})"},
    {"DailyArenaInfo", 2510, "03 05 FA  00 E1 F5 05",
     R"({"count": 3, "countMax": 5, "vipCount": 250, "waitTime": 100000000})"},
    // A defender of a mine: the default army's six fields, then its own two.
    {"LeagueDefendInfor", 2510,
     "01 00 00 00 00 00 00 00  02 00 00 00 00 00 00 00  01 44  03 00 00 00  04 00 00 00  05 00 00 00 "
     " 06 00 00 00  07 00 00 00",
     R"({"playerId": 1, "leagueId": 2, "name": "D", "headIcon": 3, "level": 4, "gateId": 5, "defendTimes": 6,
         "defendWinTimes": 7})"},
    {"League", 2510, LEAGUE, LEAGUE_FIELDS},
    {"TinyLeague", 2510, LEAGUE, LEAGUE_FIELDS},
    {"LeagueApply", 2510, "00  01 00 00 00", R"({"league": null, "status": 1})"},
    {"LeagueMonsterBase", 2510,
     "C8  15  01 00 00 00  02 00 00 00  03 00 00 00  04 00 00 00 00 00 00 00  FF FF  00 80  FF 7F  01 00",
     R"({"level": 200, "rebirth": 21, "maxhp": 4, "hit": -1, "hitRes": -32768, "crit": 32767, "critRes": 1})"},
    {"LeagueMonsterMagicalConf", 2510,
     "01 00 00 00  02 00 00 00  03 00 00 00  04 00 00 00  04 30 2E 32 35  05 00 00 00  06 00 00 00",
     R"({"id": 1, "level": 2, "type": 3, "fixAttribute": 4, "rateAttribute": 0.25, "itemId": 5, "count": 6})"},
    {"DailyLeagueTrialInfo", 2510, "03 02  01 00 00 00  05 31 32 2C 2D 39  03 30 2C 31",
     R"({"countMax": 3, "count": 2, "weekCount": 1, "enemyIds": "12,-9", "addGain": "0,1"})"},
    // Three-team fights: a room whose second group is absent goes on with the fight id.
    {"PvpMatchRoom", 2510, "01 00 00 00  00  07 00 00 00 00 00 00 00  02 00 00 00  01 61",
     R"({"groupOne": {"firstPlayer": null, "secondPlayer": null, "thirdPlayer": null}, "groupSecond": null,
         "fightProgressId": 7, "roomState": 2, "fightState": "a"})"},
    {"PvpOppbuff", 2510, "01 00 00 00  03 31 2E 35  01 32  04 30 2E 32 35",
     R"({"level": 1, "generalBuff": 1.5, "superBuff": 2, "bloodBuff": 0.25})"},
    {"PlayerSuperPvpTeams", 2510, "06 31 32 2C 30 2C 37  00 00 00 00 00  01 30  00 00 00 00 00",
     R"({"heroAttackTeams1": "12,0,7", "heroAttackTeams2": "", "petAttackTeams1": "0"})"},
};

class PvpRecordBytes : public ::testing::TestWithParam<RecordCase> {};
TEST_P(PvpRecordBytes, ReadAndWriteTheSameBytes) { CheckRecordCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Layouts, PvpRecordBytes, ::testing::ValuesIn(kPvpCases));

// Two fields of one name cannot both show in JSON, so these are checked on the records themselves.
TEST(PvpRecords, PvpPlayerCarriesTheBaseNameAndItsOwn) {
  std::vector<uint8_t> bytes = HexBytes(
      "09 00 00 00 00 00 00 00  04 62 61 73 65  03 6F 77 6E  01 00 00 00  02 00 00 00  03 00 00 00  04 00 00 00");
  auto player = PtrCast<PvpPlayer>(DecodeRecord("PvpPlayer", bytes, 2510));
  ASSERT_TRUE(player);
  EXPECT_EQ(player->playerId, 9);
  EXPECT_EQ(player->PlayerBase::name, "base");
  EXPECT_EQ(player->name, "own");
  EXPECT_EQ(player->head, 1);
  EXPECT_EQ(player->level, 4);

  PvpPlayer made;
  made.playerId = 9;
  made.PlayerBase::name = "base";
  made.name = "own";
  made.head = 1;
  made.face = 2;
  made.faceLevel = 3;
  made.level = 4;
  EXPECT_EQ(EncodeRecord(made, 2510), bytes);
}

TEST(PvpRecords, LeaguePvpFightInfoCarriesTheLeagueNameTwice) {
  std::vector<uint8_t> bytes = HexBytes(OTHER_PLAYER "01 4D");
  auto info = PtrCast<LeaguePvpFightInfo>(DecodeRecord("LeaguePvpFightInfo", bytes, 2510));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->OtherPlayer::leagueName, "L");
  EXPECT_EQ(info->leagueName, "M");
  EXPECT_EQ(info->leagueId, 5);
  EXPECT_EQ(EncodeRecord(*info, 2510), bytes);
}

TEST(PvpRecords, BothNamesSurviveJson) {
  PvpPlayer player;
  player.PlayerBase::name = "base";
  player.name = "own";
  auto json = nlohmann::json::parse(RecordToJson(&player, 2510));
  EXPECT_EQ(json["name"], "base");
  EXPECT_EQ(json["name#2"], "own");

  PvpPlayer back;
  RecordFromJson(back, R"({"name": "a", "name#2": "b"})", 2510);
  EXPECT_EQ(back.PlayerBase::name, "a");
  EXPECT_EQ(back.name, "b");

  LeaguePvpFightInfo info;
  RecordFromJson(info, R"({"leagueName#2": "M"})", 2510);
  EXPECT_EQ(info.OtherPlayer::leagueName, "");
  EXPECT_EQ(info.leagueName, "M");
}

TEST(PvpRecords, ABuffThatIsNoNumberFailsToRead) {
  ReceiveMsg rm(HexBytes("01 00 00 00  03 61 62 63  01 32  01 32"));
  PvpOppbuff buff;
  EXPECT_THROW(buff.Read(rm), WireError);
}

TEST(PvpRecords, RecordsWithoutFieldsAreTheirPresenceBytesAlone) {
  ReceiveMsg rm(HexBytes("03 01 01 01"));
  auto list = rm.ReceiveList<Ptr<ChatLeague>>();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0] && list[1] && list[2]);
  EXPECT_EQ(rm.Remaining(), 0u);
}

}  // namespace

#undef OTHER_PLAYER
#undef OTHER_PLAYER_FIELDS
#undef BASE_RANK
#undef BASE_RANK_FIELDS
#undef PVP_RECORD
