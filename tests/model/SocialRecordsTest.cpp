// Social, activity, guide and quest records against hand-written bytes: mail that starts with its awards,
// speakers that may be absent, the daily counters with their one two-byte field, the red-point block, the
// sign-in award that extends an award, and the two definition records whose `disable` differ in width.
#include <gtest/gtest.h>

#include "RecordCase.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"
#include "model/QuestRecords.h"
#include "model/SocialRecords.h"

namespace {

// type 3, item 100, count 5: an award's fields.
#define AWARD "03  64 00 00 00  05 00 00 00 "

const RecordCase kSocialCases[] = {
    // The award list comes before the id.
    {"Mail", 2510,
     "00  01 00 00 00 00 00 00 00  01 54  00  00  00 00 00 00  00 00 00 00  01 00 00 00 "
     " 02 00 00 00 00 00 00 00  01 53  00",
     R"({"awardlist": [], "id": 1, "title": "T", "mailType": 0, "isRead": 0, "isReceive": 1, "sendTime": 2,
         "senderName": "S", "extraInfo": ""})"},
    {"Mail", 2510,
     "01 01 " AWARD " 05 00 00 00 00 00 00 00  00  00  00  0A 00 00 00  00 00 00 00  00 00 00 00 "
     " 00 00 00 00 00 00 00 00  00  00",
     R"({"awardlist": [{"type": 3, "itemId": 100, "num": 5}], "id": 5, "mailType": 10})"},
    // A horn message without a speaker goes straight on with its text.
    {"TalkMessage", 2510, "00  02 68 69  01 30  10 00 00 00  01",
     R"({"playerTalkInfo": null, "msg": "hi", "channel": "0", "createTime": 16, "msgType": 1})"},
    {"TalkMessage", 2510,
     "01  02 00 00 00 00 00 00 00  01 51  03 00 00 00 00 00 00 00  FF  05  06  40 9C  01  00 00 00 00 "
     " 02 68 69  01 30  10 00 00 00  01",
     R"({"playerTalkInfo": {"playerId": 2, "name": "Q", "accountID": 3, "level": 255, "vipLevel": 5,
         "faceLevel": 6, "headIco": -25536, "sex": 1, "status": 0}, "msg": "hi"})"},
    // The support answer carries the player's id as eight bytes ...
    {"PlayerFeedbackInfo", 2510,
     "01 31  2A 00 00 00 00 00 00 00  00  00  00  01 00 00 00  00 00 00 00 00 00 00 00 "
     " 00 00 00 00 00 00 00 00  00  00  00",
     R"({"serverID": "1", "playerID": 42, "status": 1})"},
    // ... the stored feedback as a text.
    {"PlayerFeedback", 2510,
     "07 00 00 00 00 00 00 00  01 31  02 34 32  00  00  00  00 00 00 00  00 00 00 00 00 00 00 00 "
     " 00 00 00 00 00 00 00 00  00",
     R"({"id": 7, "serverID": "1", "playerID": "42"})"},
    {"PlayerMentorInfo", 2510, "01 54  01  00  01 01 01 41 02 00 00 00 00  0A 00 00 00  14 00 00 00  1E 00 00 00",
     R"({"teacherName": "T", "isLeaveSchool": true, "code": "",
         "superPlayerInfos": [{"name": "A", "level": 2, "extral": ""}], "bindLevel": 10, "finishLevel": 20,
         "conditonLevel": 30})"},

    // Nothing nested: the three absent daily records are three zero bytes after the empty try list, and
    // searchPetCount is the one int16 among the byte counters.
    {"DailyInfo", 2510, "00  00 00 00  01 02 03 04 05 06  00 10 00 00 00 00 00 00  07  FE FF  08  09  00  0A  0B",
     R"({"careerTry": [], "dailyArenaInfo": null, "dailySuperArenaInfo": null, "dailyLeagueTrialInfo": null,
         "buyGoldTimes": 1, "buyEnergyTimes": 2, "friendEnergyCount": 3, "robCount": 4, "robBuyCount": 5,
         "dreamPagodaResetCount": 6, "normalOneFreeTime": 4096, "normalOneNum": 7, "searchPetCount": -2,
         "turnCardCount": 8, "hasAns": 9, "dailyPresentGiven": [], "hasSupport": 10, "turnTableTimes": 11})"},
    {"DailyInfo", 2510,
     "01 01 0F 00 02 01  01 03 05 00 00 00 00 00  00  01 03 02 00 00 00 00 00 00  FF 00 00 00 00 00 "
     " 00 00 00 00 00 00 00 00  00  00 00  00  00  01 01 2E 00 01  00  00",
     R"({"careerTry": [{"gateId": 15, "tryTime": 2, "eliteResetCount": 1}],
         "dailyArenaInfo": {"count": 3, "countMax": 5, "waitTime": 0}, "dailySuperArenaInfo": null,
         "dailyLeagueTrialInfo": {"countMax": 3, "count": 2, "enemyIds": ""}, "buyGoldTimes": 255,
         "dailyPresentGiven": [{"itemId": 46, "givenToday": 1}]})"},
    {"LastingInfo", 2510,
     "01 00 00 00  00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00 "
     " 00 00 00 00 00 00 00 00  00  03 00 00 00  C8  00  01 00 00 00  00 00 00 00  00 00 00 00 00 00 00 00  01",
     R"({"onLineMinuteTime": 1, "redPointInfo": null, "drawTimes": 3, "houseCollectReceive": 200, "is648User": 1,
         "hasGmLimitPush": true})"},
    // A sign-in award is an award followed by its VIP level; in a list each carries its presence byte.
    {"SignInAward", 2510, AWARD "02 00 00 00", R"({"type": 3, "itemId": 100, "num": 5, "vipLevel": 2})"},
    {"SignInConfig", 2510, "01 00 00 00  01 4A  01 01 " AWARD "02 00 00 00",
     R"({"monthId": 1, "name": "J", "award": [{"type": 3, "num": 5, "vipLevel": 2}]})"},
    {"FullActivityInfo", 2510,
     "01  00  02 00 00 00  03 00 00 00  04 00 00 00  05 00 00 00  00  01  00  03 31 2C 32  06 00 00 00  00 "
     " 00  00  01  02 0A 00 00 00 14 00 00 00  00  00",
     R"({"baughtFund": true, "pf": null, "serverBaughtFundCount": 2, "roleId": 5, "vipInfo": null,
         "canReceiveVipDaily": true, "list": [], "receiveExchange": "1,2", "heatValue": 6,
         "canReceiveChargeFeedback": false, "canReceiveChargeLogin": true, "receiveChargeLevels": [10, 20],
         "receiveCostLevels": []})"},
    {"PlayerSecondAward", 2510, "00 00 00 00  FF FF FF FF  FF FF FF FF",
     R"({"normaAward": "", "normalExtralAward": "", "normalType": -1, "copyType": -1})"},

    // Seventeen one-byte flags, then ten int32 flags: 57 bytes.
    {"RedPointInfo", 2510,
     "00 01 02 00 01 02 00 01 02 00 01 02 00 01 02 00 FF  02 00 00 00  01 00 00 00  00 00 00 00  00 00 00 00 "
     " 00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  07 00 00 00",
     R"({"hasNewFriendAccost": 0, "hasFriendEnergy": 1, "hasNewArenaRecord": 2, "hasSOSFriend": 255,
         "hasLeagueTask": 2, "hasLeagueMemberCheck": 1, "hasDailyGift": 7})"},
    {"GuiderInfo", 2510,
     "01 00 00 00  02 00 00 00  03 00 00 00  48 F4 FF FF  48 F4 FF FF  05 30 2C 30 2C 39  00 00 00 00 "
     " 00 00 00 00  00  01  00  00  03 00 00 00  05 31 2C 32 2C 34  E8 03 00 00  01",
     R"({"bigid": 1, "smallid": 2, "tinyId": 3, "clickX": -3000, "clickY": -3000, "clickRotation": "0,0,9",
         "arbitrary": true, "gravity": 3, "nextStep": "1,2,4", "waitTime": 1000, "decorate": 1})"},

    // `disable` is a bool here ...
    {"QuestDefine", 2510, "01 00 00 00  02 00 00 00  00  00  0A 00 00 00  01 01 " AWARD " 03 50 56 45  00  01",
     R"({"questId": 1, "phase": 2, "target": 10, "award": [{"itemId": 100}], "jumpModule": "PVE",
         "disable": true})"},
    // ... and an int32 here.
    {"PermitQuestDefine", 2510, "01 00 00 00  02 00 00 00  00  00  0A 00 00 00  05 00 00 00  00  00  01 00 00 00",
     R"({"id": 1, "level": 2, "target": 10, "addExperience": 5, "disable": 1})"},
    // Progress elements carry presence bytes, the received chest ids are plain int32 values.
    {"QuestDetail", 2510,
     "02  0A 00 00 00  01 01 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 01 00 00 00 "
     " 02 07 00 00 00 08 00 00 00",
     R"({"type": 2, "point": 10, "questProgress": [{"id": 1, "phase": 2, "progress": 3, "targetProgress": 4,
         "status": 1}], "achievements": [7, 8]})"},
    {"PermitDetail", 2510, "02  01 01 05 00 00 00 02 00 00 00",
     R"({"type": 2, "questProgress": [{"lv": 5, "status": 2}]})"},
    // The pass ends with its mall offer; an absent one is the last byte.
    {"PlayerPermit", 2510,
     "01 00 00 00 00 00 00 00  02 00 00 00  03 00 00 00  04 00 00 00  00  00  01 00 00 00  00  00 "
     " 05 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 "
     " 06 00 00 00  00",
     R"({"playerId": 1, "level": 2, "buySeniorMagicCard": 1, "weekId": 5, "totalExp": 6, "mall": null})"},
    {"PermitAwardInfo", 2510, "00 00 00 00  14 00 00 00  03 00 00 00  01 00 00 00  01 00 00 00  01 00 00 00",
     R"({"itemId": 20, "lv": 3, "isBigAward": 1, "status": 1})"},
};

class SocialRecordBytes : public ::testing::TestWithParam<RecordCase> {};
TEST_P(SocialRecordBytes, ReadAndWriteTheSameBytes) { CheckRecordCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Layouts, SocialRecordBytes, ::testing::ValuesIn(kSocialCases));

TEST(SocialRecords, AMailWithoutAwardsIsWrittenWithACountOfZero) {
  Mail mail;
  std::vector<uint8_t> bytes = EncodeRecord(mail, 2510);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], 0x00);
}

}  // namespace

#undef AWARD
