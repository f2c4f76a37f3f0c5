// Stage and doll-house records against hand-written bytes: the packed star word and box byte of the campaign
// progress, the gate try counters, and furniture whose byte fields must read unsigned.
#include <gtest/gtest.h>

#include "RecordCase.h"
#include "model/DollHouseRecords.h"
#include "model/StageRecords.h"

namespace {

const RecordCase kStageCases[] = {
    // Bits 15, 14 and 12 with 11 below: three normal stars, one elite star, gate 11.
    {"SectionInfo", 2510, "0B D0", R"({"gateId": 11, "star": 3, "eliteStar": 1})"},
    {"SectionInfo", 2510, "FF 0F", R"({"gateId": 4095, "star": 0, "eliteStar": 0})"},
    {"SectionInfo", 2510, "00 60", R"({"gateId": 0, "star": 1, "eliteStar": 2})"},
    // Chapter in the low half, season in the high half; award 12 is normal state 2, elite state 1.
    {"SectionBoxInfo", 2510, "21 0C", R"({"chapterId": 1, "sectionId": 2, "award": 12})"},
    {"SectionBoxInfo", 2510, "FF FF", R"({"chapterId": 15, "sectionId": 15, "award": 255})"},
    {"GateTry", 2510, "0F 00 02 01", R"({"gateId": 15, "tryTime": 2, "eliteResetCount": 1})"},
    {"PlayerCareer", 2510, "00  00  0A 00 00 00  05 00 00 00  00  00",
     R"({"careerInfo": [], "boxInfo": [], "maxGateId": 10, "maxEliteGateId": 5, "normalAdRecord": ""})"},
    // Each element of the two lists has its presence byte before its packed word.
    {"PlayerCareer", 2510, "02 01 0B D0 00  01 01 21 0C  0B 00 00 00  00 00 00 00  01 31  00",
     R"({"careerInfo": [{"gateId": 11, "star": 3}, null], "boxInfo": [{"sectionId": 2, "award": 12}],
         "maxGateId": 11, "normalAdRecord": "1"})"},
    // A trial helper: negative id, unsigned byte levels, no lent hero.
    {"FriendHelpInfo", 2510, "FF FF FF FF FF FF FF FF  01 41  C8  FA  FE FF  00  01  00  3C 00 00 00",
     R"({"playerId": -1, "name": "A", "vipLevel": 200, "level": 250, "head": -2, "role": null, "isFriend": true,
         "isHelp": false, "lastTime": 60})"},
    // Furniture 15000 at cell (12, 3) in room 2 facing left, nothing stacked on it.
    {"DollHouseItem", 2510, "98 3A  01  0C  03  02  04  00  00  00  01  05 00 00 00",
     R"({"itemId": 15000, "num": 1, "x": 12, "y": 3, "z": 2, "direction": 4, "pose": 0, "slotInfo": [],
         "slotPose": [], "level": 1, "exp": 5})"},
    {"DollHouseItem", 2510, "10 27  FF  C8  00  00  01  02  01 2F 23 00 00  01 01 00 00 00  28  00 00 00 00",
     R"({"itemId": 10000, "num": 255, "x": 200, "pose": 2, "slotInfo": [9007], "slotPose": [1], "level": 40})"},
    {"DollHouse", 2510, "03 00 00 00 00 00 00 00  01 00 00 00  02 00 00 00  00  00",
     R"({"playerId": 3, "addressId": 1, "houseId": 2, "active": false, "items": []})"},
    {"HouseDecorateInfo", 2510, "01 00 00 00  02 00 00 00  00", R"({"addressId": 1, "houseId": 2, "items": []})"},
    // The field `friend` keeps its wire name.
    {"DollHouseRedPointInfo", 2510, "01 00 01 00 01",
     R"({"log": true, "log1": false, "log2": true, "friend": false, "watering": true})"},
};

class StageRecordBytes : public ::testing::TestWithParam<RecordCase> {};
TEST_P(StageRecordBytes, ReadAndWriteTheSameBytes) { CheckRecordCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Layouts, StageRecordBytes, ::testing::ValuesIn(kStageCases));

TEST(StageRecords, APackedWordIsWrittenFromTheFieldsAsHeld) {
  SectionInfo info;
  info.gateId = 11;
  info.star = 3;
  info.eliteStar = 1;
  EXPECT_EQ(EncodeRecord(info, 2510), HexBytes("0B D0"));
  EXPECT_EQ(info.star, 3);

  SectionBoxInfo box;
  box.chapterId = 1;
  box.sectionId = 2;
  box.award = 300;  // narrowed to its low 8 bits on the wire
  EXPECT_EQ(EncodeRecord(box, 2510), HexBytes("21 2C"));
  EXPECT_EQ(box.award, 300);
}

}  // namespace
