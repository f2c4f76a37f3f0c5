/*
 * Lists the fields of the stage records for a FieldWalker, one Fields method per record type. Each
 * call gives the walker a text label, a member and, through the method chosen, a width, and the
 * order of the calls is the order in which the walker meets the fields. The methods do no checking
 * or conversion of their own, so a value has to fit the width named here, even though many members
 * are 32-bit integers. Nested records and lists are passed on with Record and List.
 * RegisterStageRecords at the end adds the same types to a registry.
 */
#include "model/StageRecords.h"

#include "model/HeroRecords.h"
#include "model/ItemRecords.h"

// Many members are int32_t in the class but are walked as Byte or Int16. A chapterId of 300, for
// example, fits the member but not a byte, so check the width used here before widening the range
// of a value.
void GateDefine::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  f.Byte("chapterId", chapterId);
  f.Int16("sectionId", sectionId);
  f.Byte("innerId", innerId);
  f.Int32("doorType", doorType);
  f.Int32("level", level);
  f.Int32("normalPrefix", normalPrefix);
  f.Int32("elitePrefix", elitePrefix);
  f.String("sectionName", sectionName);
  f.String("name", name);
  f.String("description", description);
  // Both loots have the same type, so only the label and the position tell the normal one from the
  // elite one.
  f.Record("normal", normal);
  f.Record("elite", elite);
  f.Int16("sectionMaxGateId", sectionMaxGateId);
  f.Byte("rebirth", rebirth);
  f.Int32("normalAdRoleId", normalAdRoleId);
  f.String("normalAdContent", normalAdContent);
  f.String("normalAdBonusInfo", normalAdBonusInfo);
  f.Int32("eliteAdRoleId", eliteAdRoleId);
  f.String("eliteAdContent", eliteAdContent);
  f.String("eliteAdBonusInfo", eliteAdBonusInfo);
  f.Int16("posX", posX);
  f.Int16("posY", posY);
  f.String("fightScence", fightScence);
  f.String("scenceSound", scenceSound);
  f.List("canDropPet", canDropPet);
}

// itemList holds WeightAward records, not the Award records used by GateStarAward.
void GateLoot::Fields(FieldWalker& f) {
  f.Int32("exp", exp);
  f.Int32("gold", gold);
  f.Int32("roleExp", roleExp);
  f.List("itemList", itemList);
}

// Six separate lists, three normal and three elite, instead of one nested list. A further tier
// would need a new member and a new call here.
void GateStarAward::Fields(FieldWalker& f) {
  f.Int32("sectionId", sectionId);
  f.List("awards1", awards1);
  f.List("awards2", awards2);
  f.List("awards3", awards3);
  f.List("eliteAwards1", eliteAwards1);
  f.List("eliteAwards2", eliteAwards2);
  f.List("eliteAwards3", eliteAwards3);
}

void SectionDefine::Fields(FieldWalker& f) {
  f.Int32("chapterId", chapterId);
  f.Int32("sectionId", sectionId);
  f.String("name", name);
  f.String("description", description);
}

void GateTalkInfo::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  f.Int32("chapterId", chapterId);
  f.Int32("waveId", waveId);
  f.List("gateModels", gateModels);
  f.List("gateTalks", gateTalks);
}

void GateTalkModel::Fields(FieldWalker& f) {
  f.Int32("modelId", modelId);
  f.Int32("zoom", zoom);
}

// The label is modeId, as is the member, while GateTalkModel uses modelId. Label and member are
// separate arguments, so renaming a member does not change its label.
void GateTalkOne::Fields(FieldWalker& f) {
  f.Int32("modeId", modeId);
  f.String("name", name);
  f.String("talkInfo", talkInfo);
}

void ChallengeDefine::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  f.String("name", name);
  f.String("subTitle", subTitle);
  f.String("description", description);
  f.String("advice", advice);
  f.String("roleAdvice", roleAdvice);
  f.Int32("type", type);
  f.Int32("enterLimit", enterLimit);
  f.Int32("timesLimit", timesLimit);
  f.Int32("maxRound", maxRound);
  f.Int32("maxWave", maxWave);
  f.List("levelLimits", levelLimits);
  f.List("starConditions", starConditions);
  f.String("module", module);
  f.String("icon1", icon1);
  f.String("icon2", icon2);
  f.String("fightScence", fightScence);
}

void DreamPagodaDefine::Fields(FieldWalker& f) {
  f.Int32("floor", floor);
  f.String("name", name);
  f.Int32("apple", apple);
  f.Int32("gold", gold);
  f.List("awardList", awardList);
  f.List("suggestRoleList", suggestRoleList);
  f.Int32("effectType", effectType);
  f.Int32("effectVal", effectVal);
  f.String("info", info);
}

// Nothing to walk, since the constants belong to the class and not to a record. The body must
// still exist because the type has its own Fields and is registered below.
void DreamPagodaConst::Fields(FieldWalker& f) {}

// Both lists hold bit-packed records: careerInfo takes one 16-bit value per gate entry, and
// boxInfo takes two bytes per entry.
void PlayerCareer::Fields(FieldWalker& f) {
  f.List("careerInfo", careerInfo);
  f.List("boxInfo", boxInfo);
  f.Int32("maxGateId", maxGateId);
  f.Int32("maxEliteGateId", maxEliteGateId);
  f.String("normalAdRecord", normalAdRecord);
  f.String("elitelAdRecord", elitelAdRecord);
}

// Gate 101 with eliteStar 2 and star 3 packs as 101 + 2 * 4096 + 3 * 16384 = 57445, or 0xE065.
// Read as a signed int16 that is -8091, so the mask matters: & 0xC000 followed by a shift of 14
// still gives 3. gateId has room for 0 to 4095 and each star count for 0 to 3.
void SectionInfo::Fields(FieldWalker& f) {
  // gateId (bits 0 to 11), eliteStar (bits 12, 13) and star (bits 14, 15) share one int16 on the wire.
  f.PackedInt16({PackedBits("gateId", gateId, 0xFFF), PackedShifted("eliteStar", eliteStar, 0x3000, 12),
                 PackedShifted("star", star, 0xC000, 14)});
}

// Chapter 3 with section 5 packs as 5 * 16 + 3 = 83, or 0x53. Each number has room for 0 to 15
// only, although GateDefine walks sectionId as an Int16 and SectionDefine walks both as Int32.
void SectionBoxInfo::Fields(FieldWalker& f) {
  // chapterId (the low four bits) and sectionId (the high four) share one byte on the wire.
  f.PackedByte({PackedBits("chapterId", chapterId, 0xF), PackedShifted("sectionId", sectionId, 0xF0, 4)});
  f.Byte("award", award);
}

// gateId is an Int16 here, an Int32 in GateDefine and twelve bits in SectionInfo. A gate id used
// in all three must stay within 0 to 4095.
void GateTry::Fields(FieldWalker& f) {
  f.Int16("gateId", gateId);
  f.Byte("tryTime", tryTime);
  f.Byte("eliteResetCount", eliteResetCount);
}

void GateSimple::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  f.String("name", name);
  f.Int32("star", star);
  f.Int32("power", power);
  f.Int32("mode", mode);
  f.Bool("isOpen", isOpen);
}

void ChallengeInfo::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  f.List("stars", stars);
  f.Int32("times", times);
  f.List("loots1", loots1);
  f.List("loots2", loots2);
  f.List("loots3", loots3);
  f.List("loots4", loots4);
  f.List("loots5", loots5);
  f.List("loots6", loots6);
  f.List("loots7", loots7);
  f.List("loots8", loots8);
  f.List("loots9", loots9);
  f.List("loots10", loots10);
}

// The class declares no members, so there is nothing to hand over.
void PlayerChallenge::Fields(FieldWalker& f) {}

void DreamPagoda::Fields(FieldWalker& f) {
  f.Int32("progress", progress);
  f.List("gateIdList", gateIdList);
  f.List("roleInfoList", roleInfoList);
  f.List("battleRoleList", battleRoleList);
}

// hp is walked as Int64, so it can pass the 32-bit limit that applies to roleId and type.
void DreamPagodaRoleInfo::Fields(FieldWalker& f) {
  f.Int32("roleId", roleId);
  f.Int32("type", type);
  f.Int64("hp", hp);
}

void PlayerStar::Fields(FieldWalker& f) {
  f.Int32("stuntState", stuntState);
  f.List("cardList", cardList);
  f.Int32("resetCount", resetCount);
}

void StarCard::Fields(FieldWalker& f) {
  f.Int32("goodsId", goodsId);
  f.String("name", name);
  f.Int32("starNum", starNum);
  f.Int32("type", type);
  f.Int32("state", state);
}

// level and vipLevel go as bytes and head as an Int16, narrower than the int32_t members that hold
// them.
void FriendHelpInfo::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.Byte("vipLevel", vipLevel);
  f.Byte("level", level);
  f.Int16("head", head);
  f.Record("role", role);
  f.Bool("isFriend", isFriend);
  f.Bool("isHelp", isHelp);
  f.Int32("lastTime", lastTime);
}

void HelpInfo::Fields(FieldWalker& f) { f.List("list", list); }

// The qualified call runs the base version first, so anything it walks comes before the three
// fields here. Without the qualifier the method would call itself without end.
void PlayerFriendHelper::Fields(FieldWalker& f) {
  PlayerFriendConst::Fields(f);
  f.Int32("state", state);
  f.Int32("receiveState", receiveState);
  f.Int32("giveState", giveState);
}

// Covers each record class declared in StageRecords.h, including ones that appear nested, such as
// GateLoot and StarCard. A class added to the header needs its own line here, or this function
// will not register it.
void RegisterStageRecords(RecordRegistry& registry) {
  registry.Add<GateDefine>();
  registry.Add<GateLoot>();
  registry.Add<GateStarAward>();
  registry.Add<SectionDefine>();
  registry.Add<GateTalkInfo>();
  registry.Add<GateTalkModel>();
  registry.Add<GateTalkOne>();
  registry.Add<ChallengeDefine>();
  registry.Add<DreamPagodaDefine>();
  registry.Add<DreamPagodaConst>();
  registry.Add<PlayerCareer>();
  registry.Add<SectionInfo>();
  registry.Add<SectionBoxInfo>();
  registry.Add<GateTry>();
  registry.Add<GateSimple>();
  registry.Add<ChallengeInfo>();
  registry.Add<PlayerChallenge>();
  registry.Add<DreamPagoda>();
  registry.Add<DreamPagodaRoleInfo>();
  registry.Add<PlayerStar>();
  registry.Add<StarCard>();
  registry.Add<FriendHelpInfo>();
  registry.Add<HelpInfo>();
  registry.Add<PlayerFriendHelper>();
}
