/*
 * Lays out the battle records field by field and adds them to the registry. Each Fields method
 * hands its members to the walker one after another, and the same list serves reading and writing,
 * so the order of the calls is the order on the wire. Records nest: a battle field holds two
 * BattleTeams, a BattleRecord and a BattleResult, and the BattleRecord holds BattleLines made of
 * AttackerSnaps and AttackEffects. Some records pack flags and a small number into one int16, and
 * AttackerSnap also depends on the protocol version.
 */
#include "model/BattleRecords.h"

#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/StageRecords.h"

// The result goes last here, after terminal, while BattleFieldR sends it right after record. The
// members are otherwise the same, so bytes written by one class cannot be read by the other.
void BattleField::Fields(FieldWalker& f) {
  f.Record("left", left);
  f.Record("right", right);
  f.Record("record", record);
  f.Byte("wave", wave);
  f.Bool("revive", revive);
  f.Int64("progressId", progressId);
  f.Bool("terminal", terminal);
  f.Record("result", result);
}

// The six Pve, Pvp, Career, Star, Arena and Rob classes all end up in this method, so a field
// added or moved here changes their layout too.
void BattleFieldR::Fields(FieldWalker& f) {
  f.Record("left", left);
  f.Record("right", right);
  f.Record("record", record);
  f.Record("result", result);
  f.Byte("wave", wave);
  f.Bool("revive", revive);
  f.Int64("progressId", progressId);
  f.Bool("terminal", terminal);
}

// Adds nothing of its own; the base call is needed because this override replaces the inherited
// method, and without it the record would carry no fields.
void PveBattleField::Fields(FieldWalker& f) { BattleFieldR::Fields(f); }

void PvpBattleField::Fields(FieldWalker& f) { BattleFieldR::Fields(f); }

// Reaches BattleFieldR::Fields in two steps, through PveBattleField.
void CareerBattleField::Fields(FieldWalker& f) { PveBattleField::Fields(f); }

void StarBattleField::Fields(FieldWalker& f) { PveBattleField::Fields(f); }

void ArenaBattleField::Fields(FieldWalker& f) { PvpBattleField::Fields(f); }

void RobBattleField::Fields(FieldWalker& f) { PvpBattleField::Fields(f); }

// The first four fields of BattleFieldR in the same order, without wave, revive, progressId and
// terminal.
void BattleSnap::Fields(FieldWalker& f) {
  f.Record("left", left);
  f.Record("right", right);
  f.Record("record", record);
  f.Record("result", result);
}

void BattleTeam::Fields(FieldWalker& f) {
  f.Record("pet", pet);
  f.Int32("tmpEffect", tmpEffect);
  f.List("attackerSnap", attackerSnap);
  f.Int32("fighting", fighting);
  f.Int32("faceLevel", faceLevel);
}

// Example for the packed value: alive, not active, left, anger 100 gives 0x8000 + 0x2000 + 0x0064
// = 0xA064. The masks must not overlap, and together they fill all 16 bits, so there is no room
// for another flag.
void Attacker::Fields(FieldWalker& f) {
  f.Int16("roleId", roleId);
  f.Int64("hp", hp);
  f.Int64("hpMax", hpMax);
  // Travels as an int32: read sign-extended, written as its low 32 bits.
  f.Int32("enmity", enmity);
  // isAlive (bit 15), isActive (14), isLeft (13) and anger (bits 0 to 12) share one int16 on the wire.
  f.PackedInt16({PackedFlag("isAlive", isAlive, 0x8000), PackedFlag("isActive", isActive, 0x4000),
                 PackedFlag("isLeft", isLeft, 0x2000), PackedBits("anger", anger, 0x1FFF)});
  f.Byte("pos", pos);
  f.List("buff", buff);
  f.Record("roleInfo", roleInfo);
}

void RoleBuffEffect::Fields(FieldWalker& f) { f.Int16("effectType", effectType); }

void BattleRecord::Fields(FieldWalker& f) {
  f.Bool("leftWin", leftWin);
  f.List("list", list);
  f.List("attackOrder", attackOrder);
}

void AttackOrder::Fields(FieldWalker& f) {
  f.Int32("round", round);
  f.Int32("pos", pos);
  f.Bool("isLeft", isLeft);
}

void BattleLine::Fields(FieldWalker& f) {
  f.Byte("round", round);
  f.Record("attacker", attacker);
  f.List("subAttacker", subAttacker);
  f.List("defencers", defencers);
  f.List("list", list);
}

// Bits 14 and 13 mean something else than in Attacker: 0xA064 is alive, hurt and not on the left
// here, but alive and on the left there. At version 2509 the record ends with skillId; at 2510
// maxhp follows.
void AttackerSnap::Fields(FieldWalker& f) {
  f.Int16("roleId", roleId);
  f.Int64("hp", hp);
  // isAlive (bit 15), isLeft (14), isHurt (13) and anger (bits 0 to 12) share one int16 on the wire.
  f.PackedInt16({PackedFlag("isAlive", isAlive, 0x8000), PackedFlag("isLeft", isLeft, 0x4000),
                 PackedFlag("isHurt", isHurt, 0x2000), PackedBits("anger", anger, 0x1FFF)});
  f.List("buff", buff);
  f.Int16("skillId", skillId);
  // Travels only from protocol version 2510 on; below it the field keeps its value.
  if (f.Version() > 2509) f.Int64("maxhp", maxhp);
}

void RoleBuffEffectSnap::Fields(FieldWalker& f) {
  f.Int16("effectType", effectType);
  f.Byte("ups", ups);
  f.Byte("downs", downs);
}

// Example: attackLeft set, defencerLeft clear and attackType 5001 (0x1389) gives 0x8000 + 0x1389 =
// 0x9389.
void AttackEffect::Fields(FieldWalker& f) {
  f.Int16("attackerRoleId", attackerRoleId);
  f.Int16("defenceRoleId", defenceRoleId);
  // attackLeft (bit 15), defencerLeft (14) and attackType (bits 0 to 13) share one int16 on the wire.
  f.PackedInt16({PackedFlag("attackLeft", attackLeft, 0x8000), PackedFlag("defencerLeft", defencerLeft, 0x4000),
                 PackedBits("attackType", attackType, 0x3FFF)});
  f.Int16("magicId", magicId);
  f.List("hp", hp);
  f.List("buff", buff);
}

// The three star values and roleDead take one byte each, gold and exp a full int32.
void BattleResult::Fields(FieldWalker& f) {
  f.Bool("leftWin", leftWin);
  f.Int32("gold", gold);
  f.Int32("exp", exp);
  f.Byte("star", star);
  f.Byte("oldStar", oldStar);
  f.Byte("newStar", newStar);
  f.Byte("roleDead", roleDead);
  f.Record("player", player);
  f.List("roles", roles);
  f.List("list", list);
  f.Int16("mvpRoleId", mvpRoleId);
  f.Record("gateTry", gateTry);
  f.Record("petAward", petAward);
}

void BattlePosInfo::Fields(FieldWalker& f) {
  f.Int64("progressId", progressId);
  f.List("left", left);
  f.List("right", right);
  f.Int32("enemyPetId", enemyPetId);
}

// Shares tmpEffect, fighting and faceLevel with BattleTeam, but has no pet and sends its list
// last, so the two layouts are not interchangeable.
void TeamPosInfo::Fields(FieldWalker& f) {
  f.Int32("tmpEffect", tmpEffect);
  f.Int32("fighting", fighting);
  f.Int32("faceLevel", faceLevel);
  f.List("attackers", attackers);
}

void BattleStartInfo::Fields(FieldWalker& f) {
  f.Int64("battleId", battleId);
  f.String("salt", salt);
  f.List("leftList", leftList);
  f.List("rightList", rightList);
  f.Int32("enemyPetId", enemyPetId);
}

void BattleEndInfo::Fields(FieldWalker& f) {
  f.Int64("battleId", battleId);
  f.Int64("victoryPlayerId", victoryPlayerId);
}

void BattleAward::Fields(FieldWalker& f) {
  f.Int32("exp", exp);
  f.Int32("gold", gold);
  f.List("goods", goods);
  f.Int32("afterLevel", afterLevel);
  f.Int32("afterExp", afterExp);
  f.Int32("afterMaxChapter", afterMaxChapter);
  f.Int32("afterMaxSection", afterMaxSection);
  f.Int32("afterMaxFloor", afterMaxFloor);
  f.Int32("star", star);
}

void LogBattleRecord::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.Int64("playerId", playerId);
  f.String("mark", mark);
  f.String("content", content);
  f.Int64("createTime", createTime);
}

// A new record class needs a line here as well as its Fields method. Base classes such as
// BattleFieldR are added next to their subclasses, because each class is registered under its own
// name.
void RegisterBattleRecords(RecordRegistry& registry) {
  registry.Add<BattleField>();
  registry.Add<BattleFieldR>();
  registry.Add<PveBattleField>();
  registry.Add<PvpBattleField>();
  registry.Add<CareerBattleField>();
  registry.Add<StarBattleField>();
  registry.Add<ArenaBattleField>();
  registry.Add<RobBattleField>();
  registry.Add<BattleSnap>();
  registry.Add<BattleTeam>();
  registry.Add<Attacker>();
  registry.Add<RoleBuffEffect>();
  registry.Add<BattleRecord>();
  registry.Add<AttackOrder>();
  registry.Add<BattleLine>();
  registry.Add<AttackerSnap>();
  registry.Add<RoleBuffEffectSnap>();
  registry.Add<AttackEffect>();
  registry.Add<BattleResult>();
  registry.Add<BattlePosInfo>();
  registry.Add<TeamPosInfo>();
  registry.Add<BattleStartInfo>();
  registry.Add<BattleEndInfo>();
  registry.Add<BattleAward>();
  registry.Add<LogBattleRecord>();
}
