/*
 * Lays out the configuration records and registers them. Each Fields method passes its members to
 * the walker in wire order, for reading and writing alike. Some records have no fields at all:
 * they hold constants or serve as a base class.
 */
#include "model/ConfigRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"

// The numeric settings take one byte each, so they must fit eight bits although the members are
// int32.
void GameWorldConfig::Fields(FieldWalker& f) {
  f.Byte("vitNormal", vitNormal);
  f.Byte("vitElite", vitElite);
  f.Byte("eliteDaily", eliteDaily);
  f.List("worldLootAward", worldLootAward);
  f.Byte("iosControl", iosControl);
  f.String("dailyQuestionStart", dailyQuestionStart);
  f.String("dailyQuestionEnd", dailyQuestionEnd);
}

void FuncConfig::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("xtype", xtype);
  f.Int32("xkey", xkey);
  f.Int32("xvalue", xvalue);
  f.String("extraKey", extraKey);
  f.String("extraValue", extraValue);
}

void ExceptionEntity::Fields(FieldWalker& f) {
  f.Int32("code", code);
  f.String("info", info);
}

// Nothing to walk: the class holds only static constants.
void CommontConst::Fields(FieldWalker&) {}

void ResEntryInfo::Fields(FieldWalker& f) {
  f.String("version", version);
  f.String("tinyVersion", tinyVersion);
  f.List("resEntrieList", resEntrieList);
}

void ResEntry::Fields(FieldWalker& f) {
  f.Bool("done", done);
  f.Int64("fileBytes", fileBytes);
  f.String("key", key);
  f.String("url", url);
}

void BaseEntity::Fields(FieldWalker&) {}

// Carries no data now, as BaseEntity is empty, but a field added to the base would reach this
// record through the call.
void ScoreEntity::Fields(FieldWalker& f) { BaseEntity::Fields(f); }

void ParseableResponse::Fields(FieldWalker& f) { BaseEntity::Fields(f); }

void GameTable::Fields(FieldWalker& f) {
  f.Int64("tableId", tableId);
  f.Record("home", home);
  f.Record("away", away);
}

void XEntry::Fields(FieldWalker& f) {
  f.String("key", key);
  f.String("value", value);
}

void SysConfig::Fields(FieldWalker& f) {
  f.Int32("index", index);
  f.String("ver", ver);
  f.Int32("maxChapter", maxChapter);
  f.List("gateDefine", gateDefine);
  f.String("sectionDefineVersion", sectionDefineVersion);
  f.List("userHeads", userHeads);
}

// ConfigFile is not added, since it is a template and not a single type; the other record classes
// of the header are.
void RegisterConfigRecords(RecordRegistry& registry) {
  registry.Add<SysConfig>();
  registry.Add<GameWorldConfig>();
  registry.Add<FuncConfig>();
  registry.Add<ExceptionEntity>();
  registry.Add<CommontConst>();
  registry.Add<ResEntryInfo>();
  registry.Add<ResEntry>();
  registry.Add<BaseEntity>();
  registry.Add<ScoreEntity>();
  registry.Add<ParseableResponse>();
  registry.Add<GameTable>();
  registry.Add<XEntry>();
}
