/*
 * Lists the fields of the quest, achievement, mission and permit records for a walker, in the
 * order they travel. Definition records hold texts, targets and awards, while progress records
 * hold ids and counters; the two kinds do not point at each other, so code that needs both has to
 * match them by id. Container records such as QuestDetail and Mission nest the smaller records as
 * lists. RegisterQuestRecords adds the types to the registry, including one that has no fields.
 */
#include "model/QuestRecords.h"

#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

void QuestDefine::Fields(FieldWalker& f) {
  f.Int32("questId", questId);
  f.Int32("phase", phase);
  f.String("name", name);
  f.String("description", description);
  f.Int32("target", target);
  f.List("award", award);
  f.String("jumpModule", jumpModule);
  f.String("icon", icon);
  f.Bool("disable", disable);
}

// The two reward steps are not walked as pairs: both point values come first, then both award
// lists, so awardPoint1 is separated from award1 by awardPoint2.
void DailyQuestDefine::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("level", level);
  f.String("name", name);
  f.String("description", description);
  f.Int32("target", target);
  f.Int32("awardPoint1", awardPoint1);
  f.Int32("awardPoint2", awardPoint2);
  f.List("award1", award1);
  f.List("award2", award2);
  f.String("jumpModule", jumpModule);
  f.String("icon", icon);
  f.Bool("disable", disable);
}

void AchievementAward::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("type", type);
  f.String("description", description);
  f.Int32("point", point);
  f.List("award", award);
}

void QuestDetail::Fields(FieldWalker& f) {
  f.Byte("type", type);
  f.Int32("point", point);
  f.List("questProgress", questProgress);
  // A list of bare integers, unlike questProgress above, whose elements are records with fields of
  // their own.
  f.List("achievements", achievements);
}

void QuestProgress::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("phase", phase);
  f.Int32("progress", progress);
  f.Int32("targetProgress", targetProgress);
  f.Int32("status", status);
}

void Mission::Fields(FieldWalker& f) {
  f.Int32("bonus", bonus);
  f.List("missionList", missionList);
}

void SingleMission::Fields(FieldWalker& f) {
  f.Int32("defineId", defineId);
  f.Int32("goal", goal);
  f.Int32("now", now);
  f.Int32("status", status);
  f.Int32("gold", gold);
}

// Follows the same order as SingleMission after the leading id (goal, now, status) but stops
// there, without gold.
void Ach::Fields(FieldWalker& f) {
  f.Int32("achId", achId);
  f.Int32("goal", goal);
  f.Int32("now", now);
  f.Int32("status", status);
}

void PlayerPermit::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("level", level);
  f.Int32("totalPetal", totalPetal);
  f.Int32("exp", exp);
  f.String("ordinaryMagicCard", ordinaryMagicCard);
  f.String("seniorMagicCard", seniorMagicCard);
  f.Int32("buySeniorMagicCard", buySeniorMagicCard);
  f.String("weekAssignment", weekAssignment);
  f.String("dailyAssignment", dailyAssignment);
  f.Int32("weekId", weekId);
  f.Int64("createTime", createTime);
  f.Int64("dailyUpdateTime", dailyUpdateTime);
  f.Int64("otherUpdateTime", otherUpdateTime);
  f.String("exchangeInfo", exchangeInfo);
  f.Int32("totalExp", totalExp);
  // The one nested record in this walk. It comes last, so the flat fields before it keep their
  // places when the layout of Mall changes.
  f.Record("mall", mall);
}

void PermitAwardInfo::Fields(FieldWalker& f) {
  f.Int32("type", type);
  f.Int32("itemId", itemId);
  f.Int32("lv", lv);
  f.Int32("count", count);
  // Carried as Int32 despite reading like a yes/no value, so it takes four bytes' worth of range
  // and must not be switched to Bool on one side alone.
  f.Int32("isBigAward", isBigAward);
  f.Int32("status", status);
}

// Shaped like QuestDetail but without point and achievements, and its questProgress list holds
// PermitProgress elements, not QuestProgress ones.
void PermitDetail::Fields(FieldWalker& f) {
  f.Byte("type", type);
  f.List("questProgress", questProgress);
}

void PermitProgress::Fields(FieldWalker& f) {
  f.Int32("lv", lv);
  f.Int32("status", status);
}

void PermitQuestDefine::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("level", level);
  f.String("name", name);
  f.String("description", description);
  f.Int32("target", target);
  f.Int32("addExperience", addExperience);
  f.String("jumpModule", jumpModule);
  f.String("icon", icon);
  // An Int32 here, while QuestDefine and DailyQuestDefine walk their disable as Bool; the three
  // definitions cannot share one piece of reading code for it.
  f.Int32("disable", disable);
}

// An empty walk: the record adds no fields of its own, but the method still has to exist for the
// type to be registered below.
void PermitLvConf::Fields(FieldWalker& f) {}

void RegisterQuestRecords(RecordRegistry& registry) {
  registry.Add<QuestDefine>();
  registry.Add<DailyQuestDefine>();
  registry.Add<AchievementAward>();
  registry.Add<QuestDetail>();
  registry.Add<QuestProgress>();
  registry.Add<Mission>();
  registry.Add<SingleMission>();
  registry.Add<Ach>();
  registry.Add<PlayerPermit>();
  registry.Add<PermitAwardInfo>();
  registry.Add<PermitDetail>();
  registry.Add<PermitProgress>();
  registry.Add<PermitQuestDefine>();
  registry.Add<PermitLvConf>();
}
