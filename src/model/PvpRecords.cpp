/*
 * Walks the fields of the PVP records in wire order: a Fields method passes the walker one name
 * and one member per call, and the sequence of calls is the layout. Derived records run their
 * base's Fields first, so inherited fields lead and their own follow. The walker method picked for
 * a field, not the member's C++ type, sets how it is carried, which is why several int32_t members
 * go through Byte. RegisterPvpRecords then adds the types to a registry, so a new record needs
 * both its own walk and an Add line.
 */
#include "model/PvpRecords.h"

#include "model/HeroRecords.h"
#include "model/ItemRecords.h"

// These four fields are the common start of nine derived rank rows, so a line added or moved here
// shifts the layout of all nine at once.
void BaseRank::Fields(FieldWalker& f) {
  f.Int32("rank", rank);
  f.String("name", name);
  f.Int32("head", head);
  f.Int64("uid", uid);
}

void AdRank::Fields(FieldWalker& f) {
  // The base name has to be spelled out: a plain Fields(f) would find this class's own method and
  // recurse without end.
  BaseRank::Fields(f);
  f.Int32("times", times);
  f.String("award", award);
}

void ArenaRank::Fields(FieldWalker& f) {
  BaseRank::Fields(f);
  f.String("leagueName", leagueName);
  f.Int32("fighting", fighting);
  f.Int32("level", level);
}

void DiamondRank::Fields(FieldWalker& f) {
  BaseRank::Fields(f);
  f.String("leagueName", leagueName);
  f.Int32("level", level);
  f.Int32("diamond", diamond);
}

void FaceRank::Fields(FieldWalker& f) {
  BaseRank::Fields(f);
  f.String("leagueName", leagueName);
  f.Int32("face", face);
  f.Int32("faceLevel", faceLevel);
  // Carried as Byte although the member is an int32_t, so a value has to fit in one byte to come
  // through unchanged.
  f.Byte("sex", sex);
}

void FightingRank::Fields(FieldWalker& f) {
  BaseRank::Fields(f);
  f.String("leagueName", leagueName);
  f.Int32("fighting", fighting);
}

// leagueName comes last in this row, after level and exp, while the other rank rows that have it
// place it straight after the base fields. Reordering it for uniformity would change the wire
// layout.
void LevelRank::Fields(FieldWalker& f) {
  BaseRank::Fields(f);
  f.Int32("level", level);
  f.Int32("exp", exp);
  f.String("leagueName", leagueName);
}

void PVERank::Fields(FieldWalker& f) {
  BaseRank::Fields(f);
  f.String("leagueName", leagueName);
  f.Int32("star", star);
}

void PlayerRoleRank::Fields(FieldWalker& f) {
  BaseRank::Fields(f);
  f.String("roleName", roleName);
  f.Int32("rebirth", rebirth);
  f.Int32("level", level);
}

// Starts with the same seven fields as ArenaRank (four from the base, then leagueName, fighting
// and level) and adds two Int64 totals. The two classes are siblings, so a change to ArenaRank is
// not picked up here.
void SuperArenaRank::Fields(FieldWalker& f) {
  BaseRank::Fields(f);
  f.String("leagueName", leagueName);
  f.Int32("fighting", fighting);
  f.Int32("level", level);
  f.Int64("totalDefendFighting", totalDefendFighting);
  f.Int64("totalAttackFighting", totalAttackFighting);
}

void ArenaTopInfo::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.Int32("score", score);
  f.Int32("level", level);
  f.Int32("vipLevel", vipLevel);
  f.Int32("rank", rank);
  f.Int32("rankMax", rankMax);
  f.Int32("head", head);
  f.Int32("suit", suit);
  f.Int32("totalFighting", totalFighting);
  f.Int64("totalDefendFighting", totalDefendFighting);
  f.Int64("totalAttackFighting", totalAttackFighting);
  f.List("roles", roles);
  f.String("exral", exral);
}

void ArenaTopChange::Fields(FieldWalker& f) {
  f.Int32("oldRank", oldRank);
  f.Int32("nowRank", nowRank);
  f.Int32("awardNum", awardNum);
}

void DailyArenaInfo::Fields(FieldWalker& f) {
  f.Byte("count", count);
  f.Byte("countMax", countMax);
  f.Byte("vipCount", vipCount);
  f.Int32("waitTime", waitTime);
}

// Not a prefix of ArenaTopInfo: there, name, score, level and vipLevel sit between playerId and
// rank, so one layout cannot be read as the other.
void ArenaTop::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("rank", rank);
  f.Int32("rankMax", rankMax);
}

void ArenaMall::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("mallId", mallId);
  f.Int64("refreshTime", refreshTime);
  f.String("excludeId", excludeId);
}

void PvpRecord::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int64("attackId", attackId);
  f.Int64("defendId", defendId);
  f.Int32("head", head);
  f.String("name", name);
  f.Int32("level", level);
  // Needs Int32, unlike result, revenge and buff below: the TYPE_ constants run up to 700, and one
  // byte stops at 255.
  f.Int32("type", type);
  f.Byte("result", result);
  f.Byte("revenge", revenge);
  f.Byte("buff", buff);
  f.Int64("battleRecordId", battleRecordId);
  f.List("awardlist", awardlist);
  f.Int64("createTime", createTime);
  f.Bool("isAttackerRead", isAttackerRead);
  f.Bool("isDefenderRead", isDefenderRead);
  f.String("extra", extra);
  f.String("secondExtra", secondExtra);
}

// The 17 fields of PvpRecord come first, and atc is the 18th. A field appended to PvpRecord
// therefore lands in front of atc, not at the end of this record.
void PvpArenaRecord::Fields(FieldWalker& f) {
  PvpRecord::Fields(f);
  f.Record("atc", atc);
}

void PvpSearch::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.List("fightInfo", fightInfo);
  f.Int32("goodsId", goodsId);
  f.Int64("waitTime", waitTime);
  f.Int32("count", count);
}

void PvpFightInfo::Fields(FieldWalker& f) {
  OtherPlayer::Fields(f);
  f.Int32("pvpStatus", pvpStatus);
}

// Inside this method a bare name means PvpPlayer's own member, which hides the inherited one; the
// base's copy is reached through PlayerBase::Fields alone.
void PvpPlayer::Fields(FieldWalker& f) {
  PlayerBase::Fields(f);
  // A second name beside PlayerBase::name; the wire carries both, the base's first.
  f.String("name", name);
  f.Int32("head", head);
  f.Int32("face", face);
  f.Int32("faceLevel", faceLevel);
  f.Int32("level", level);
}

void OppPlayer::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.Int32("head", head);
  f.Int32("rank", rank);
  f.Int32("gold", gold);
}

void OppFighter::Fields(FieldWalker& f) {
  f.Bool("canFight", canFight);
  f.Int32("fighterId", fighterId);
  f.Int32("level", level);
  f.List("skills", skills);
}

void PVPBattleAward::Fields(FieldWalker& f) {
  f.Int32("exp", exp);
  f.Int32("gold", gold);
  f.Int32("newRank", newRank);
  f.Int32("oppNewRank", oppNewRank);
  f.Bool("rankChanged", rankChanged);
  f.Bool("win", win);
}

void TinyPvpLog::Fields(FieldWalker& f) {
  f.Int64("oppPlayerId", oppPlayerId);
  f.Int32("oppHead", oppHead);
  f.String("oppName", oppName);
  f.Int64("createTime", createTime);
  f.Int32("rank", rank);
  f.Bool("upon", upon);
}

void TopPlayerRole::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("teamName", teamName);
  f.Int32("roleId", roleId);
  f.Int32("fighting", fighting);
}

// rank leads here, before playerId, and is a Byte, whereas the rows built on BaseRank carry rank
// as Int32.
void TopTeam::Fields(FieldWalker& f) {
  f.Byte("rank", rank);
  f.Int64("playerId", playerId);
  f.String("teamName", teamName);
  f.Byte("level", level);
  f.Byte("vipLevel", vipLevel);
  f.Byte("monthCard", monthCard);
  f.Int32("fighting", fighting);
}

void RankSnapshot::Fields(FieldWalker& f) {
  f.String("info", info);
  f.Int64("createTime", createTime);
}

// Each type gets its own Add, derived ones included, because adding BaseRank says nothing about
// ArenaRank. A record left out here still compiles but stays unknown to the registry.
void RegisterPvpRecords(RecordRegistry& registry) {
  registry.Add<BaseRank>();
  registry.Add<AdRank>();
  registry.Add<ArenaRank>();
  registry.Add<DiamondRank>();
  registry.Add<FaceRank>();
  registry.Add<FightingRank>();
  registry.Add<LevelRank>();
  registry.Add<PVERank>();
  registry.Add<PlayerRoleRank>();
  registry.Add<SuperArenaRank>();
  registry.Add<ArenaTopInfo>();
  registry.Add<ArenaTopChange>();
  registry.Add<DailyArenaInfo>();
  registry.Add<ArenaTop>();
  registry.Add<ArenaMall>();
  registry.Add<PvpRecord>();
  registry.Add<PvpArenaRecord>();
  registry.Add<PvpSearch>();
  registry.Add<PvpFightInfo>();
  registry.Add<PvpPlayer>();
  registry.Add<OppPlayer>();
  registry.Add<OppFighter>();
  registry.Add<PVPBattleAward>();
  registry.Add<TinyPvpLog>();
  registry.Add<TopPlayerRole>();
  registry.Add<TopTeam>();
  registry.Add<RankSnapshot>();
}
