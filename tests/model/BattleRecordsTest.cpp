// Battle and skill records against hand-written bytes: the packed flag words, the field that travels only from
// version 2510, absent nested records, and the values held wider than they travel.
#include <gtest/gtest.h>

#include "RecordCase.h"
#include "model/BattleRecords.h"
#include "model/SkillRecords.h"
#include "net/codec/WireError.h"

namespace {

const RecordCase kBattleCases[] = {
    // roleId, hp, hpMax, enmity, flag word 0xE064, pos, no buffs, no hero description.
    {"Attacker", 2510, "05 00  E8 03 00 00 00 00 00 00  D0 07 00 00 00 00 00 00  07 00 00 00  64 E0  02  00  00",
     R"({"roleId": 5, "hp": 1000, "hpMax": 2000, "enmity": 7, "isAlive": true, "isActive": true, "isLeft": true,
         "anger": 100, "pos": 2, "buff": [], "roleInfo": null})"},
    // A clear flag word; enmity is sign-extended, pos is unsigned.
    {"Attacker", 2510, "05 00  E8 03 00 00 00 00 00 00  D0 07 00 00 00 00 00 00  FF FF FF FF  00 00  C8  00  00",
     R"({"enmity": -1, "isAlive": false, "isActive": false, "isLeft": false, "anger": 0, "pos": 200})"},
    // Below 2510 the snapshot ends after skillId.
    {"AttackerSnap", 2509, "03 00  64 00 00 00 00 00 00 00  0A A0  01 01 0B 00 02 03  15 00",
     R"({"roleId": 3, "hp": 100, "isAlive": true, "isLeft": false, "isHurt": true, "anger": 10,
         "buff": [{"effectType": 11, "ups": 2, "downs": 3}], "skillId": 21})"},
    // From 2510 eight bytes of maxhp follow.
    {"AttackerSnap", 2510, "03 00  64 00 00 00 00 00 00 00  0A A0  00  15 00  10 27 00 00 00 00 00 00",
     R"({"isHurt": true, "anger": 10, "skillId": 21, "maxhp": 10000})"},
    // Attack type 5001 with the attacker on the left packs to 0x9389.
    {"AttackEffect", 2510, "01 00  02 00  89 93  04 00  02 FB FF FF FF 0A 00 00 00  01 01 07 00",
     R"({"attackerRoleId": 1, "defenceRoleId": 2, "attackLeft": true, "defencerLeft": false, "attackType": 5001,
         "magicId": 4, "hp": [-5, 10], "buff": [{"effectType": 7}]})"},
    // A line that only settles buffs has no acting combatant and still carries its three lists.
    {"BattleLine", 2510, "03  00  00  00  00",
     R"({"round": 3, "attacker": null, "subAttacker": [], "defencers": [], "list": []})"},
    // A wave without a result: the absent result is the last byte.
    {"BattleField", 2510, "00 00 00  02  01  2A 00 00 00 00 00 00 00  01  00",
     R"({"left": null, "record": null, "wave": 2, "revive": true, "progressId": 42, "terminal": true,
         "result": null})"},
    // The result sits fourth in the other wave layout.
    {"CareerBattleField", 2510, "00 00 00  00  FF  00  01 00 00 00 00 00 00 00  00",
     R"({"result": null, "wave": 255, "revive": false, "progressId": 1, "terminal": false})"},
    {"BattleTeam", 2510, "00  03 00 00 00  00  10 00 00 00  04 00 00 00",
     R"({"pet": null, "tmpEffect": 3, "attackerSnap": [], "fighting": 16, "faceLevel": 4})"},
    {"AttackOrder", 2510, "02 00 00 00  05 00 00 00  01", R"({"round": 2, "pos": 5, "isLeft": true})"},
    // Skill level, then the monster's experience after it.
    {"MonsterSkillInfo", 2510, "0B 00 00 00  03 00 00 00  64 00 00 00", R"({"skillId": 11, "level": 3, "exp": 100})"},
    // The ring passive's value travels as the decimal text of a double.
    {"RingPassiveSkill", 2510, "01 7D 00 00  03 30 2E 35", R"({"effectId": 32001, "val": 0.5})"},
    {"RingPassiveSkillFreshing", 2510, "0E 7D 00 00  04 30 2E 32 35", R"({"effectId": 32014, "val": 0.25})"},
    {"Coord", 2510, "07 00 00 00 00 00 00 00  01 00 00 00  FE FF FF FF  03 00 00 00  01 41  00  09 00 00 00",
     R"({"playerId": 7, "x": 1, "y": -2, "z": 3, "name": "A", "title": "", "model": 9})"},
    {"Buff", 2510, "04 00 00 00  00 10 00 00 00 00 00 00  02 00 00 00",
     R"({"buffId": 4, "endTime": 4096, "level": 2})"},
};

class BattleRecordBytes : public ::testing::TestWithParam<RecordCase> {};
TEST_P(BattleRecordBytes, ReadAndWriteTheSameBytes) { CheckRecordCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Layouts, BattleRecordBytes, ::testing::ValuesIn(kBattleCases));

TEST(BattleRecords, WritingAFlagWordLeavesItsFieldsAsHeld) {
  AttackEffect effect;
  effect.attackType = AttackEffect::TYPE_SHAPE_SHIFTING;
  effect.attackLeft = true;
  std::vector<uint8_t> bytes = EncodeRecord(effect, 2510);
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(bytes[4], 0x89);
  EXPECT_EQ(bytes[5], 0x93);
  EXPECT_EQ(effect.attackType, 5001);
  EXPECT_TRUE(effect.attackLeft);
  EXPECT_FALSE(effect.defencerLeft);
}

TEST(BattleRecords, EnmityTravelsAsItsLow32Bits) {
  Attacker attacker;
  attacker.enmity = 5000000000;
  std::vector<uint8_t> bytes = EncodeRecord(attacker, 2510);
  std::vector<uint8_t> enmity(bytes.begin() + 18, bytes.begin() + 22);
  EXPECT_EQ(enmity, HexBytes("00 F2 05 2A"));
  auto back = PtrCast<Attacker>(DecodeRecord("Attacker", bytes, 2510));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->enmity, 705032704);
}

TEST(BattleRecords, TheVersionDecidesWhereTheNextSnapshotStarts) {
  // Two snapshots in a line's list of defenders: read at the wrong version the second one is misread.
  std::string one = "01 03 00 64 00 00 00 00 00 00 00 0A A0 00 15 00";
  std::vector<uint8_t> at2509 = HexBytes("02 " + one + one);
  ReceiveMsg rm(at2509);
  rm.version = 2509;
  auto list = rm.ReceiveList<Ptr<AttackerSnap>>();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]->skillId, 21);
  EXPECT_EQ(rm.Remaining(), 0u);

  // At 2510 the first snapshot swallows the start of the second as its maxhp.
  ReceiveMsg wrong(at2509);
  wrong.version = 2510;
  auto misread = wrong.ReceiveList<Ptr<AttackerSnap>>();
  ASSERT_EQ(misread.size(), 2u);
  EXPECT_EQ(misread[0]->maxhp, 0x64000301);
  EXPECT_FALSE(misread[1]);
  EXPECT_GT(wrong.Remaining(), 0u);
}

TEST(SkillRecords, ScoreInfoNestsItselfAndWritesNothing) {
  // name "A", score 5, list ["x"], then a nested ScoreInfo "B" whose own si is absent.
  auto info = PtrCast<ScoreInfo>(
      DecodeRecord("ScoreInfo", HexBytes("01 41 05 00 00 00 01 01 78  01 01 42 06 00 00 00 00 00"), 2510));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->list, std::vector<std::string>{"x"});
  ASSERT_TRUE(info->si);
  EXPECT_EQ(info->si->name, "B");
  EXPECT_EQ(info->si->score, 6);
  EXPECT_FALSE(info->si->si);

  Message msg;
  msg.SendObj(info);
  EXPECT_EQ(msg.FormatLocal(), HexBytes("01"));

  // The peer's side writes the whole chain, which reads back.
  Message peer;
  info->WriteFields(peer);
  EXPECT_EQ(peer.FormatLocal(), HexBytes("01 41 05 00 00 00 01 01 78  01 01 42 06 00 00 00 00 00"));
}

TEST(SkillRecords, KeysOfPerLevelSkillTexts) {
  struct {
    int skill, level, key;
  } cases[] = {{2, 15, 2015}, {0, 7, 7}, {1, 1000, 2000}, {2, 0, 2000}};
  for (auto& c : cases) EXPECT_EQ(SingleSkillLevel::GetKey(c.skill, c.level), c.key) << c.skill << "," << c.level;
}

}  // namespace
