/*
 * Lays out the league records for the wire: leagues and members, tasks, bosses, mines, armies,
 * monsters and ranks. Each Fields method passes its members to the walker one by one, and that
 * sequence, with the width each call names, is the record's format. Records that extend another
 * walk the base part first and append their own fields, while League and TinyLeague share one
 * template helper. Keys for leagues and players are int64, whereas configuration ids such as
 * gates, mines and monsters are int32. RegisterLeagueRecords then enters the types in the caller's
 * registry.
 */
#include "model/LeagueRecords.h"

#include "model/HeroRecords.h"
#include "model/SkillRecords.h"

namespace {
// A league's own fields, which the full and the short record carry alike.
template <class L>
void LeagueFields(FieldWalker& f, L& l) {
  // The helper is a template and relies only on member names, so League and TinyLeague need no
  // common base for it. Both must have members with exactly these names, or the instantiation
  // fails to compile.
  f.Int64("id", l.id);
  f.String("name", l.name);
  f.Int32("leagueMonsterId", l.leagueMonsterId);
  f.Int64("gmId", l.gmId);
  f.String("gmName", l.gmName);
  f.Int32("playerCount", l.playerCount);
  f.Int64("fighting", l.fighting);
  f.Int32("level", l.level);
  f.Int32("petType", l.petType);
  f.Int64("exp", l.exp);
  f.String("slogan", l.slogan);
  // The odd spelling is both the member's name and the name given to the walker. LeagueApply and
  // the mine records use status instead, so the two spellings are not interchangeable.
  f.Int32("staus", l.staus);
  f.Int64("cdTime", l.cdTime);
  f.Int64("createTime", l.createTime);
}
}  // namespace

// Adds nothing after the shared fields, so League and TinyLeague have the same layout. A field
// meant for one of them alone belongs in its own Fields method after this call, not in the helper.
void League::Fields(FieldWalker& f) { LeagueFields(f, *this); }

void TinyLeague::Fields(FieldWalker& f) { LeagueFields(f, *this); }

void LeagueApply::Fields(FieldWalker& f) {
  // The league travels as a nested record, so its whole layout sits in front of status.
  f.Record("league", league);
  f.Int32("status", status);
}

void LeaguePlayer::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int64("leagueId", leagueId);
  f.Int32("position", position);
  f.Int32("level", level);
  f.Int32("weekContribution", weekContribution);
  f.Int32("contribution", contribution);
  f.Int64("joinTime", joinTime);
  f.String("name", name);
  f.Int64("loginTime", loginTime);
  f.Int32("trialIntegral", trialIntegral);
}

void LeagueInvite::Fields(FieldWalker& f) {
  f.Int64("leagueId", leagueId);
  // Two player ids of the same width stand side by side. Swapping the lines would still compile
  // and would silently exchange the two players.
  f.Int64("playerIdA", playerIdA);
  f.Int64("playerIdB", playerIdB);
  f.Int32("staus", staus);
  f.Int64("createTime", createTime);
}

void LeagueNotice::Fields(FieldWalker& f) {
  f.String("content", content);
  f.Int64("editPlayerId", editPlayerId);
}

void LeagueEvent::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.Int64("leagueId", leagueId);
  f.String("content", content);
  // Spelled creatTime here, but createTime in LeagueInvite and in the shared league fields.
  f.Int64("creatTime", creatTime);
}

void LeagueLevel::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("level", level);
  f.Int32("maxPlayer", maxPlayer);
  // Experience is an int64, matching exp in the shared league fields, so a threshold may exceed
  // the int32 limit of 2147483647.
  f.Int64("maxExp", maxExp);
}

void LeagueDyamicInfo::Fields(FieldWalker& f) {
  f.Int32("joinLeagueLv", joinLeagueLv);
  f.Int32("armyWinTimes", armyWinTimes);
  f.Int32("signleAttackTimes", signleAttackTimes);
  f.Int32("consumeDiamon", consumeDiamon);
  f.Int32("consumeGold", consumeGold);
  f.Int32("createLeagueLv", createLeagueLv);
  f.Int32("attackBossTimes", attackBossTimes);
}

// An empty walk: the record contributes no fields of its own, but the type is still registered
// below.
void ChatLeague::Fields(FieldWalker& f) {}

void LeagueTaskDefine::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("openLevel", openLevel);
  f.String("name", name);
  f.String("description", description);
  f.Int32("target", target);
  // The award is sent as text, not as a list of Award records, so the walk does not look inside
  // it.
  f.String("award", award);
  f.String("jumpModule", jumpModule);
  f.String("icon", icon);
  f.Int32("disable", disable);
  f.Int32("type", type);
  f.Int32("subType", subType);
}

void LeagueTaskProgress::Fields(FieldWalker& f) {
  f.Int32("taskId", taskId);
  f.Int32("type", type);
  f.Int32("times", times);
  f.Int32("staus", staus);
  f.Int32("monsterId", monsterId);
  f.Int32("extralId", extralId);
}

void LeagueTask::Fields(FieldWalker& f) {
  // LeagueTask and LeaguePersonTask differ only in this first key, leagueId here and playerId
  // there. Both are int64, so the two layouts match in width and one could be read as the other
  // without any sign of it.
  f.Int64("leagueId", leagueId);
  f.Int32("leagueLevel", leagueLevel);
  // Task state travels as a single string. A change inside that text does not alter the record's
  // layout.
  f.String("taskContent", taskContent);
  f.Int64("updateTime", updateTime);
}

void LeaguePersonTask::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("leagueLevel", leagueLevel);
  f.String("taskContent", taskContent);
  f.Int64("updateTime", updateTime);
}

void LeagueCopyDefine::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  f.String("name", name);
  f.String("subTitle", subTitle);
  f.String("description", description);
  f.Int32("type", type);
  f.Int32("openLv", openLv);
  f.Int32("timesLimit", timesLimit);
  f.String("reward", reward);
  f.String("module", module);
  f.String("icon1", icon1);
  // The opening times are a string here, while openLv and timesLimit are numbers.
  f.String("openTimes", openTimes);
}

void LeagueGatedConfig::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  f.String("award", award);
  f.String("fightScence", fightScence);
}

void LeagueBoss::Fields(FieldWalker& f) {
  f.Int64("leagueId", leagueId);
  f.Int32("gateId", gateId);
  // Hit points are int64 for both the current and the maximum value, and LeagueMineBossRecord does
  // the same. Narrowing one of the pair would limit the two differently.
  f.Int64("hp", hp);
  f.Int64("hpMax", hpMax);
  f.Int32("defeatToday", defeatToday);
  f.Int64("updateTime", updateTime);
}

// This record is a single byte, so the limit it carries must fit in one.
void LeagueBossConfig::Fields(FieldWalker& f) { f.Byte("angerMax", angerMax); }

void LeagueChallengeBossRank::Fields(FieldWalker& f) {
  f.Int64("leagueId", leagueId);
  f.Int64("playerId", playerId);
  f.Int64("blood", blood);
  f.String("name", name);
}

void LeagueMineConf::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int64("leagueId", leagueId);
  f.String("name", name);
  f.Int32("type", type);
  f.Int32("awardType", awardType);
  f.String("extra", extra);
  f.String("snatcTime", snatcTime);
  f.Int32("teamCount", teamCount);
}

void LeagueMine::Fields(FieldWalker& f) {
  f.Int64("leagueId", leagueId);
  f.String("leagueName", leagueName);
  f.Int32("mineId", mineId);
  f.Int32("status", status);
  f.Int64("attackLeagueId", attackLeagueId);
  f.Int32("attackType", attackType);
  f.Int32("defendWinTimes", defendWinTimes);
  f.Int32("defendFailTimes", defendFailTimes);
  f.Int32("playerCount", playerCount);
  // The one field that TinyLeagueMine lacks. As it comes last, the nine fields before it form the
  // same sequence as the short record.
  f.Int64("remainMinutes", remainMinutes);
}

// Repeats the first nine fields of LeagueMine by hand and not through a helper. A change to a
// field they share has to be made in both places to keep them in step.
void TinyLeagueMine::Fields(FieldWalker& f) {
  f.Int64("leagueId", leagueId);
  f.String("leagueName", leagueName);
  f.Int32("mineId", mineId);
  f.Int32("status", status);
  f.Int64("attackLeagueId", attackLeagueId);
  f.Int32("attackType", attackType);
  f.Int32("defendWinTimes", defendWinTimes);
  f.Int32("defendFailTimes", defendFailTimes);
  f.Int32("playerCount", playerCount);
}

void LeagueMineUiInfo::Fields(FieldWalker& f) {
  // All three are int64, although the counts in the mine records are int32.
  f.Int64("minutes", minutes);
  f.Int64("attackTimes", attackTimes);
  f.Int64("maxTimes", maxTimes);
}

void LeagueMineBattleRecord::Fields(FieldWalker& f) {
  f.Int32("mineId", mineId);
  f.Int64("playerId", playerId);
  f.String("extral", extral);
}

void LeagueMineBossRecord::Fields(FieldWalker& f) {
  f.Int32("mineId", mineId);
  f.Int64("attackLeagueId", attackLeagueId);
  f.Int64("hp", hp);
  f.Int64("maxHp", maxHp);
}

void LeagueArmy::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  // Each army has a defending and an attacking side: first the two league ids as int64, then the
  // two mine ids as int32. The defending one comes first in both pairs.
  f.Int64("defendLeagueId", defendLeagueId);
  f.Int64("attackLeagueId", attackLeagueId);
  f.Int32("defendMineId", defendMineId);
  f.Int32("attackMineId", attackMineId);
  f.Int32("attackTimes", attackTimes);
  f.Int32("defendTimes", defendTimes);
  f.Int32("defendWinTimes", defendWinTimes);
}

void LeagueDefaultArmy::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int64("leagueId", leagueId);
  f.String("name", name);
  f.Int32("headIcon", headIcon);
  f.Int32("level", level);
  f.Int32("gateId", gateId);
}

void LeagueDefendInfor::Fields(FieldWalker& f) {
  // Writes the six fields of the base, then the two counters. The qualifier matters, because an
  // unqualified Fields(f) would call this method again. Any field added to LeagueDefaultArmy moves
  // the counters along.
  LeagueDefaultArmy::Fields(f);
  f.Int32("defendTimes", defendTimes);
  f.Int32("defendWinTimes", defendWinTimes);
}

void LeagueMonsterConfig::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("modelId", modelId);
  f.String("name", name);
  f.Int32("type", type);
  f.Int32("diamond", diamond);
  f.String("description", description);
  f.Byte("starId", starId);
  f.String("star", star);
  f.Byte("roleClass", roleClass);
  f.Byte("normalAttack", normalAttack);
  // Skills 1 to 8 are int16, but skill9 is an int32. A loop or a common width for all nine would
  // misplace display and what comes after it.
  f.Int16("skill1", skill1);
  f.Int16("skill2", skill2);
  f.Int16("skill3", skill3);
  f.Int16("skill4", skill4);
  f.Int16("skill5", skill5);
  f.Int16("skill6", skill6);
  f.Int16("skill7", skill7);
  f.Int16("skill8", skill8);
  f.Int32("skill9", skill9);
  f.Bool("display", display);
  f.String("attribute", attribute);
  // The nested attr record follows the attribute string; they are separate fields and both are
  // walked.
  f.Record("attr", attr);
  f.Byte("quality", quality);
  f.Int32("attackRate", attackRate);
  f.Int32("defenceRate", defenceRate);
  f.Int32("maxHpRate", maxHpRate);
  f.Int32("speedRate", speedRate);
  f.Int32("hitRate", hitRate);
  f.Int32("hitResRate", hitResRate);
  f.Int32("critRate", critRate);
  f.Int32("critResRate", critResRate);
  f.Int32("element", element);
}

void LeagueMonsterBase::Fields(FieldWalker& f) {
  f.Byte("level", level);
  f.Byte("rebirth", rebirth);
  f.Int32("attack", attack);
  f.Int32("defence", defence);
  f.Int32("speed", speed);
  // An int64 between int32 and int16 stats, so maximum health can go beyond what attack, defence
  // and speed can hold.
  f.Int64("maxhp", maxhp);
  f.Int16("hit", hit);
  f.Int16("hitRes", hitRes);
  f.Int16("crit", crit);
  f.Int16("critRes", critRes);
}

void LeagueMonsterLevel::Fields(FieldWalker& f) {
  f.Int32("lv", lv);
  f.Int32("itemId", itemId);
  f.Int32("itemCount", itemCount);
}

void LeagueMonsterMagicalConf::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("level", level);
  f.Int32("type", type);
  f.Int32("fixAttribute", fixAttribute);
  // The rate is a double and can hold a fraction such as 0.25, whereas fixAttribute before it is a
  // whole number.
  f.Double("rateAttribute", rateAttribute);
  f.Int32("itemId", itemId);
  f.Int32("count", count);
}

void LeagueMonster::Fields(FieldWalker& f) {
  f.Int64("leagueId", leagueId);
  f.Int32("monsterId", monsterId);
  f.String("name", name);
  // One byte, while the level of a ring or a piece of equipment further down is an int32.
  f.Byte("level", level);
  f.Int32("exp", exp);
  f.Int32("levelMaxExp", levelMaxExp);
  f.Byte("type", type);
  f.Byte("rebirth", rebirth);
  f.Int32("rebirthExp", rebirthExp);
  f.Int32("skillId", skillId);
  f.Int32("buffId", buffId);
  f.Int32("fighting", fighting);
  // Six attribute records follow in a row. basicAttr and baseAttr are two different fields despite
  // their similar names, and attr stands between them, so take care to keep this order.
  f.Record("basicAttr", basicAttr);
  f.Record("attr", attr);
  f.Record("baseAttr", baseAttr);
  f.Record("equipAttr", equipAttr);
  f.Record("skillAttr", skillAttr);
  // Kept apart from skillAttr, so the two sets of skill attributes reach the other side separately
  // and are not merged by the walk.
  f.Record("skillPercentAttr", skillPercentAttr);
  // The two lists close the record, after the fixed fields and the nested attributes.
  f.List("leagueMonsterRings", leagueMonsterRings);
  f.List("monsterSkillInfos", monsterSkillInfos);
}

void LeagueMonsterRing::Fields(FieldWalker& f) {
  f.Int32("type", type);
  f.Int32("level", level);
  // Sits between level and exp. LeagueMonsterEquip has the same other three fields without it, so
  // the two records cannot share a layout.
  f.Int32("fixAttribute", fixAttribute);
  f.Int32("exp", exp);
}

void LeagueMonsterEquip::Fields(FieldWalker& f) {
  f.Int32("type", type);
  f.Int32("level", level);
  f.Int32("exp", exp);
}

void LeagueMonsterSuits::Fields(FieldWalker& f) {
  f.Int32("monsterId", monsterId);
  f.Int32("type", type);
}

void LeaguePet::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("type", type);
}

void LeagueRank::Fields(FieldWalker& f) {
  // The base fields must go first, since the wire order is the call order. LeagueTrialArenaRank
  // starts the same way, so the two ranks agree up to the end of BaseRank and differ after it.
  BaseRank::Fields(f);
  f.Int32("level", level);
  f.Int32("playerCount", playerCount);
  // An int64 for a league as a whole; LeagueMonster sends its own fighting as an int32.
  f.Int64("fighting", fighting);
  f.String("desc", desc);
  f.String("leagueName", leagueName);
}

void LeagueTrialArenaRank::Fields(FieldWalker& f) {
  BaseRank::Fields(f);
  f.Int64("leagueId", leagueId);
  f.String("leagueName", leagueName);
  f.Int32("totalIntegral", totalIntegral);
}

void LeaguePvpFightInfo::Fields(FieldWalker& f) {
  // The qualified call walks the base record's fields, including its own leagueName. The plain
  // name further down refers to the member of this class, which hides the base's, so the two calls
  // pass different strings.
  OtherPlayer::Fields(f);
  // A second league name beside OtherPlayer::leagueName; the wire carries both, the base's first.
  f.String("leagueName", leagueName);
}

void DailyLeagueTrialInfo::Fields(FieldWalker& f) {
  // Both daily counters are single bytes, with the maximum before the current value, while
  // weekCount is an int32.
  f.Byte("countMax", countMax);
  f.Byte("count", count);
  f.Int32("weekCount", weekCount);
  // The ids are packed in one string, not sent as a list of numbers.
  f.String("enemyIds", enemyIds);
  f.String("addGain", addGain);
}

// Each record with a Fields method above has one line here, including ChatLeague, which has no
// fields. The two league forms and the derived ranks are separate entries, because registration
// goes by type and not by layout. LeagueFields is only a helper and is not registered.
void RegisterLeagueRecords(RecordRegistry& registry) {
  registry.Add<League>();
  registry.Add<TinyLeague>();
  registry.Add<LeagueApply>();
  registry.Add<LeaguePlayer>();
  registry.Add<LeagueInvite>();
  registry.Add<LeagueNotice>();
  registry.Add<LeagueEvent>();
  registry.Add<LeagueLevel>();
  registry.Add<LeagueDyamicInfo>();
  registry.Add<ChatLeague>();
  registry.Add<LeagueTaskDefine>();
  registry.Add<LeagueTaskProgress>();
  registry.Add<LeagueTask>();
  registry.Add<LeaguePersonTask>();
  registry.Add<LeagueCopyDefine>();
  registry.Add<LeagueGatedConfig>();
  registry.Add<LeagueBoss>();
  registry.Add<LeagueBossConfig>();
  registry.Add<LeagueChallengeBossRank>();
  registry.Add<LeagueMineConf>();
  registry.Add<LeagueMine>();
  registry.Add<TinyLeagueMine>();
  registry.Add<LeagueMineUiInfo>();
  registry.Add<LeagueMineBattleRecord>();
  registry.Add<LeagueMineBossRecord>();
  registry.Add<LeagueArmy>();
  registry.Add<LeagueDefaultArmy>();
  registry.Add<LeagueDefendInfor>();
  registry.Add<LeagueMonsterConfig>();
  registry.Add<LeagueMonsterBase>();
  registry.Add<LeagueMonsterLevel>();
  registry.Add<LeagueMonsterMagicalConf>();
  registry.Add<LeagueMonster>();
  registry.Add<LeagueMonsterRing>();
  registry.Add<LeagueMonsterEquip>();
  registry.Add<LeagueMonsterSuits>();
  registry.Add<LeaguePet>();
  registry.Add<LeagueRank>();
  registry.Add<LeagueTrialArenaRank>();
  registry.Add<LeaguePvpFightInfo>();
  registry.Add<DailyLeagueTrialInfo>();
}
