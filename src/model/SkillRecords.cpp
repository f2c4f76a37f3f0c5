/*
 * Lays out the skill, combat and position records for a FieldWalker and adds their types to a
 * RecordRegistry. Fields methods pass a key and a member at a time, in a fixed order, through a
 * call that states the width or kind. Records that extend another one run the base's Fields first
 * and then add their own members, while the empty ones exist only as types. RegisterSkillRecords
 * then makes the whole family known to the registry, with one Add line for every record defined
 * here.
 */
#include "model/SkillRecords.h"

void SkillConst::Fields(FieldWalker& f) {
  // Walked as 16 bits although the member has 32. A skill number above 32767 does not fit a signed
  // 16-bit field, while SkillInfo::skillId has the full 32 bits.
  f.Int16("id", id);
  f.String("name", name);
  f.Byte("activeType", activeType);
  f.String("info", info);
  f.Byte("target", target);
  f.String("effect", effect);
  f.Byte("targetCount", targetCount);
  f.String("probbuff", probbuff);
  // Passed as text, although the ART_PLAY_TYPE constants are integers.
  f.String("artPlayType", artPlayType);
  f.String("artEffectA", artEffectA);
  f.String("artEffectB", artEffectB);
  f.String("artEffectC", artEffectC);
  f.Byte("element", element);
  f.Byte("artEffectAPos", artEffectAPos);
  f.String("artEffectABone", artEffectABone);
  f.Byte("artBuffPos", artBuffPos);
  f.Byte("artEffectCPos", artEffectCPos);
  f.String("artEffectBBone", artEffectBBone);
  f.Byte("featureType", featureType);
  f.Byte("attackNumber", attackNumber);
  f.Byte("speedLineA", speedLineA);
  f.Byte("speedLineC", speedLineC);
  f.Byte("hideBuff", hideBuff);
  f.Int32("artTime", artTime);
  f.Int32("cShowTime", cShowTime);
  f.String("soundEffect", soundEffect);
}

// Shares many keys with SkillConst but not their widths: target, targetCount, element and the
// position fields are Int32 here and Byte there. Copying lines between the two methods would
// change the layout.
void AttackConst::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  f.Int32("shift", shift);
  f.Int32("target", target);
  f.Int32("targetCount", targetCount);
  f.String("artPlayType", artPlayType);
  f.String("artEffectA", artEffectA);
  f.Int32("artEffectAPos", artEffectAPos);
  f.String("artEffectABone", artEffectABone);
  f.String("artEffectB", artEffectB);
  f.Int32("artBuffPos", artBuffPos);
  f.String("artEffectC", artEffectC);
  f.Int32("artEffectCPos", artEffectCPos);
  f.Int32("element", element);
  f.Int32("boosFeatureTime", boosFeatureTime);
  f.String("soundEffect", soundEffect);
}

void SingleSkillLevel::Fields(FieldWalker& f) {
  // The key made by GetKey needs the full 32 bits: skill 40 at level 3 gives 40003, which is
  // already beyond a signed 16-bit number.
  f.Int32("k", k);
  f.String("v", v);
}

// Mostly narrow fields. roleId, wave and starId go through Byte, and skillId and modelId through
// Int16, whereas gateId and level keep 32 bits.
void NpcRole::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  f.Byte("mode", mode);
  f.Byte("wave", wave);
  f.Byte("roleId", roleId);
  f.Byte("roleClass", roleClass);
  f.Int16("modelId", modelId);
  f.String("name", name);
  f.Byte("pos", pos);
  f.Int16("skillId", skillId);
  f.Byte("starId", starId);
  f.Byte("angerMax", angerMax);
  f.Int32("level", level);
  f.Byte("rebirth", rebirth);
  f.Byte("npcType", npcType);
  f.Byte("element", element);
}

void NpcRoleConfig::Fields(FieldWalker& f) {
  // 32 bits here, against 16 in NpcRole, so a model that a gate combatant refers to has to stay
  // within the smaller range.
  f.Int32("modelId", modelId);
  f.String("name", name);
  f.String("description", description);
}

void SkillEffect::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("targetType", targetType);
  f.Int32("effectType", effectType);
  f.Int32("useType", useType);
  f.String("effectValue", effectValue);
  f.Int32("effectRound", effectRound);
  f.Int32("enablePassiveBuff", enablePassiveBuff);
  f.String("buffInfo", buffInfo);
  f.Int32("effectProb", effectProb);
  f.Int32("hitBouns", hitBouns);
  f.Int32("critBouns", critBouns);
  f.String("damageBouns", damageBouns);
  f.Int32("attackerAnger", attackerAnger);
  f.Int32("defenceAnger", defenceAnger);
}

// Nothing to visit, since the class has no data members; it is still registered below.
void SkillEffectConst::Fields(FieldWalker& f) {}

void SkillInfo::Fields(FieldWalker& f) {
  f.Int32("skillId", skillId);
  f.Int32("level", level);
}

void MonsterSkillInfo::Fields(FieldWalker& f) {
  // The inherited skillId and level come before exp. Putting exp first would alter the order for a
  // walker that works by position.
  SkillInfo::Fields(f);
  f.Int32("exp", exp);
}

void RingPassiveSkill::Fields(FieldWalker& f) {
  f.Int32("effectId", effectId);
  f.Double("val", val);
}

// Adds nothing to the base, so both ring types have the same layout of effectId and val and only
// the type tells them apart.
void RingPassiveSkillFreshing::Fields(FieldWalker& f) { RingPassiveSkill::Fields(f); }

void Buff::Fields(FieldWalker& f) {
  f.Int32("buffId", buffId);
  f.Int64("endTime", endTime);
  f.Int32("level", level);
}

void BattleSetting::Fields(FieldWalker& f) {
  f.Int32("attackType", attackType);
  f.Bool("combineFirst", combineFirst);
  f.Bool("autoRecover", autoRecover);
  f.Bool("guardPartner", guardPartner);
}

void PlayerBattleUnit::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.Int32("unitId", unitId);
  f.Int32("position", position);
  f.Int32("humanLevel", humanLevel);
  f.Int32("dollLevel", dollLevel);
  f.Int64("createTime", createTime);
}

void CoordBase::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("x", x);
  f.Int32("y", y);
  f.Int32("z", z);
}

void Coord::Fields(FieldWalker& f) {
  // Gives the walker the player and the three coordinates first, then name, title and model.
  CoordBase::Fields(f);
  f.String("name", name);
  f.String("title", title);
  f.Int32("model", model);
}

void CoordGroup::Fields(FieldWalker& f) {}

void ScoreInfo::Fields(FieldWalker& f) {
  f.String("name", name);
  f.Int32("score", score);
  f.List("list", list);
  // The nested record has the same type as its owner, so a walker that follows it calls this
  // method again, one level deeper. The chain must end somewhere; a record that contained itself
  // would never finish.
  f.Record("si", si);
}

// The Add lines cover base and derived types alike, because registering MonsterSkillInfo says
// nothing about SkillInfo. A new record needs its own line.
void RegisterSkillRecords(RecordRegistry& registry) {
  registry.Add<SkillConst>();
  registry.Add<AttackConst>();
  registry.Add<SingleSkillLevel>();
  registry.Add<NpcRole>();
  registry.Add<NpcRoleConfig>();
  registry.Add<SkillEffect>();
  registry.Add<SkillEffectConst>();
  registry.Add<SkillInfo>();
  registry.Add<MonsterSkillInfo>();
  registry.Add<RingPassiveSkill>();
  registry.Add<RingPassiveSkillFreshing>();
  registry.Add<Buff>();
  registry.Add<BattleSetting>();
  registry.Add<PlayerBattleUnit>();
  registry.Add<CoordBase>();
  registry.Add<Coord>();
  registry.Add<CoordGroup>();
  registry.Add<ScoreInfo>();
}
