/*
 * Describes the fields of the super PvP, arena and match records to a FieldWalker, one Fields
 * method per type. A call names the label, the member and the width, and the walker meets the
 * fields in the order written. Match data nests: a PvpMatchRoom passes on two groups, and each
 * group passes on three players, so walking one room can reach six player records. The methods
 * apply no checks to ids, ranks or hit points. RegisterSuperPvpRecords then adds the types to the
 * registry it is given.
 */
#include "model/SuperPvpRecords.h"

#include "model/HeroRecords.h"

// Twelve strings: hero or pet, attack or defend, and slots 1 to 3, so 2 * 2 * 3. The strings are
// passed whole, and their inner layout is not read here.
void PlayerSuperPvpTeams::Fields(FieldWalker& f) {
  f.String("heroAttackTeams1", heroAttackTeams1);
  f.String("heroAttackTeams2", heroAttackTeams2);
  f.String("heroAttackTeams3", heroAttackTeams3);
  f.String("heroDefendTeams1", heroDefendTeams1);
  f.String("heroDefendTeams2", heroDefendTeams2);
  f.String("heroDefendTeams3", heroDefendTeams3);
  f.String("petAttackTeams1", petAttackTeams1);
  f.String("petAttackTeams2", petAttackTeams2);
  f.String("petAttackTeams3", petAttackTeams3);
  f.String("petDefendTeams1", petDefendTeams1);
  f.String("petDefendTeams2", petDefendTeams2);
  f.String("petDefendTeams3", petDefendTeams3);
}

// Each slot is spread over three fields with the same digit: slot 2 is heroTeams2, petTeams2 and
// fighting2. Keep the digits together when moving a team to another slot.
void SuperPvpTeamInfo::Fields(FieldWalker& f) {
  f.String("name", name);
  f.String("heroTeams1", heroTeams1);
  f.String("heroTeams2", heroTeams2);
  f.String("heroTeams3", heroTeams3);
  f.String("petTeams1", petTeams1);
  f.String("petTeams2", petTeams2);
  f.String("petTeams3", petTeams3);
  f.Int64("fighting1", fighting1);
  f.Int64("fighting2", fighting2);
  f.Int64("fighting3", fighting3);
  // The role and pet lists cover the record as a whole and are not split by slot, unlike the
  // strings and fighting values above.
  f.List("superTinyRoles", superTinyRoles);
  f.List("playerPets", playerPets);
}

// roleId and level have 32 bits here, but SuperPvpNpcRole walks both as bytes. A value that fits
// here may not fit there.
void SuperTinyRole::Fields(FieldWalker& f) {
  f.Int32("roleId", roleId);
  f.Int32("level", level);
  f.Byte("rebirth", rebirth);
}

void SuperPvpBattleInfo::Fields(FieldWalker& f) {
  f.Int64("enemyPlayerId", enemyPlayerId);
  f.Int32("winTimes", winTimes);
  f.Int32("failTimes", failTimes);
  f.Int64("progressIdA", progressIdA);
  f.String("enemyName", enemyName);
  f.String("extral", extral);
  f.String("mult_extral", mult_extral);
}

// Also the element type of the superPlayerInfos list in PlayerMentorInfo, so a field added here
// becomes part of the mentor data too.
void SuperPlayerInfo::Fields(FieldWalker& f) {
  f.String("name", name);
  f.Int32("level", level);
  f.String("extral", extral);
}

// Mixes widths to suit each value: hp is Int64, attack and defence are Int32, modelId and skillId
// are Int16, and small values such as wave and pos are bytes. A byte has only 256 distinct values,
// so a roleId of 300 cannot be carried.
void SuperPvpNpcRole::Fields(FieldWalker& f) {
  f.Byte("level", level);
  f.Byte("roleId", roleId);
  f.Byte("wave", wave);
  f.Byte("roleClass", roleClass);
  f.Int16("modelId", modelId);
  f.String("name", name);
  f.Int32("attack", attack);
  f.Int32("defence", defence);
  f.Int64("hp", hp);
  f.Int32("speed", speed);
  f.Byte("pos", pos);
  f.Int16("skillId", skillId);
  f.Int32("skillLevel", skillLevel);
  f.Byte("starId", starId);
  f.Int32("mellee", mellee);
  f.Int32("roleType", roleType);
  f.Byte("angerMax", angerMax);
  f.Int32("hit", hit);
  f.Int32("hitRes", hitRes);
  f.Int32("crit", crit);
  f.Int32("crit3", crit3);
  f.Int32("critRes", critRes);
  f.Byte("rebirth", rebirth);
  f.Byte("npcType", npcType);
  f.Byte("element", element);
}

// Slots are lettered A to C here, where SuperPvpTeamInfo numbers them 1 to 3. This record has
// defending heroes and fighting values but no pet or attack fields.
void SuperPvpNpcTeamConf::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("level", level);
  f.Int32("faceLevel", faceLevel);
  f.Int32("vipLevel", vipLevel);
  f.String("name", name);
  f.String("heroDefendA", heroDefendA);
  f.String("heroDefendB", heroDefendB);
  f.String("heroDefendC", heroDefendC);
  f.Int64("fightingA", fightingA);
  f.Int64("fightingB", fightingB);
  f.Int64("fightingC", fightingC);
}

void SuperArenaTop::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("rank", rank);
  f.Int32("rankMax", rankMax);
  f.Int32("supportTimes", supportTimes);
}

// mallId and excludeId are strings despite their names, so they cannot be compared with integer
// ids directly.
void SuperArenaMall::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("mallId", mallId);
  f.Int64("refreshTime", refreshTime);
  f.String("excludeId", excludeId);
}

// The two sides are walked as separate records, groupOne first. fightState is text while roomState
// is a number, so the two are not interchangeable.
void PvpMatchRoom::Fields(FieldWalker& f) {
  f.Record("groupOne", groupOne);
  f.Record("groupSecond", groupSecond);
  f.Int64("fightProgressId", fightProgressId);
  f.Int32("roomState", roomState);
  f.String("fightState", fightState);
}

// Three fixed positions instead of a list, so a group has no length to read, and a fourth player
// would need a new member and a new call.
void PvpMatchGroup::Fields(FieldWalker& f) {
  f.Record("firstPlayer", firstPlayer);
  f.Record("secondPlayer", secondPlayer);
  f.Record("thirdPlayer", thirdPlayer);
}

// Hit points travel as two strings, current and maximum, whereas PvpMatchInfo uses lists for them.
// Code that moves values between the two has to convert.
void PvpMatchPlayer::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("head", head);
  f.String("name", name);
  f.Int32("combatPower", combatPower);
  f.Int32("score", score);
  f.Int32("vipLevel", vipLevel);
  f.Int32("faceLevel", faceLevel);
  f.Int32("sex", sex);
  f.Bool("dead", dead);
  f.String("rolesHpStr", rolesHpStr);
  f.String("rolesMaxHpStr", rolesMaxHpStr);
}

// Each side splits its roles over three lists, for ids, hit points and maximum hit points. The
// lists are walked one after another, and this method does not compare their lengths.
void PvpMatchInfo::Fields(FieldWalker& f) {
  f.Bool("isLeftWin", isLeftWin);
  f.List("leftRolesId", leftRolesId);
  f.List("leftRolesHp", leftRolesHp);
  f.List("leftRolesMaxHp", leftRolesMaxHp);
  f.Int32("leftPetId", leftPetId);
  f.List("rightRolesId", rightRolesId);
  f.List("rightRolesHp", rightRolesHp);
  f.List("rightRolesMaxHp", rightRolesMaxHp);
  f.Int32("rightPetId", rightPetId);
  f.Int64("battleProgressId", battleProgressId);
  f.String("fightStat", fightStat);
}

void PvpMatchPlayerScoreRank::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("rank", rank);
  f.Int32("head", head);
  f.String("playerName", playerName);
  f.Int32("score", score);
  f.Int32("level", level);
  f.Int32("sex", sex);
  f.Int32("faceLevel", faceLevel);
}

// Unlike DreamPagodaConst, whose Fields is empty, this type has seven player fields to walk.
void PvpMatchPlayerConst::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.Int32("head", head);
  f.Int32("level", level);
  f.Int32("vipLevel", vipLevel);
  f.Int32("faceLevel", faceLevel);
  f.Int32("sex", sex);
}

// Hit points are 32 bits here and 64 bits in SuperPvpNpcRole, so a large value from there may not
// fit.
void PvpMatchRole::Fields(FieldWalker& f) { f.Int32("hp", hp); }

// The three buffs are the only floating-point fields in this file. A fraction such as 0.1 has no
// exact binary form, so compare them with a tolerance and not with ==.
void PvpOppbuff::Fields(FieldWalker& f) {
  f.Int32("level", level);
  f.Float("generalBuff", generalBuff);
  f.Float("superBuff", superBuff);
  f.Float("bloodBuff", bloodBuff);
}

// Hands nothing to the walker, as do the three records below. An instance therefore adds no
// fields, but the type can still be registered.
void PvpMatchMall::Fields(FieldWalker& f) {}

void PvpMatchPlayerLiteral::Fields(FieldWalker& f) {}

void PvpMatchPlayerStat::Fields(FieldWalker& f) {}

void PvpMatchRecord::Fields(FieldWalker& f) {}

// Includes the four types with an empty Fields, so they are registered like the rest. Add takes
// the type as a template argument, which means that a new record needs its own line here.
void RegisterSuperPvpRecords(RecordRegistry& registry) {
  registry.Add<PlayerSuperPvpTeams>();
  registry.Add<SuperPvpTeamInfo>();
  registry.Add<SuperTinyRole>();
  registry.Add<SuperPvpBattleInfo>();
  registry.Add<SuperPlayerInfo>();
  registry.Add<SuperPvpNpcRole>();
  registry.Add<SuperPvpNpcTeamConf>();
  registry.Add<SuperArenaTop>();
  registry.Add<SuperArenaMall>();
  registry.Add<PvpMatchRoom>();
  registry.Add<PvpMatchGroup>();
  registry.Add<PvpMatchPlayer>();
  registry.Add<PvpMatchInfo>();
  registry.Add<PvpMatchPlayerScoreRank>();
  registry.Add<PvpMatchPlayerConst>();
  registry.Add<PvpMatchRole>();
  registry.Add<PvpOppbuff>();
  registry.Add<PvpMatchMall>();
  registry.Add<PvpMatchPlayerLiteral>();
  registry.Add<PvpMatchPlayerStat>();
  registry.Add<PvpMatchRecord>();
}
