/*
 * Lays out the doll house records, from placed furniture and house tables to events, the tree and
 * their logs, and registers them. Each Fields method lists its members once, and the walker
 * follows that list both to read and to write, so a changed order or width breaks data already
 * stored or sent by the other side. Most numbers travel as int32, but placed items use narrow
 * types and ids of players use int64.
 */
#include "model/DollHouseRecords.h"

#include "model/ItemRecords.h"

void DollHouse::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("addressId", addressId);
  f.Int32("houseId", houseId);
  f.Bool("active", active);
  f.List("items", items);
}

// The item id has 16 bits; the count, coordinates, direction, pose and level have 8 bits each. A
// coordinate of 300 would not fit, so the grid has to stay within a byte. Only exp gets a full
// int32.
void DollHouseItem::Fields(FieldWalker& f) {
  f.Int16("itemId", itemId);
  f.Byte("num", num);
  f.Byte("x", x);
  f.Byte("y", y);
  f.Byte("z", z);
  f.Byte("direction", direction);
  f.Byte("pose", pose);
  f.List("slotInfo", slotInfo);
  f.List("slotPose", slotPose);
  f.Byte("level", level);
  f.Int32("exp", exp);
}

// The layout of DollHouse without playerId and active, so addressId, houseId and items keep their
// relative order.
void HouseDecorateInfo::Fields(FieldWalker& f) {
  f.Int32("addressId", addressId);
  f.Int32("houseId", houseId);
  f.List("items", items);
}

// The three sources go as pairs, from1 with fromModule1 and so on, not as two groups. isShow
// travels as a byte and not as a Bool, so it can hold more than two values.
void HouseItem::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  f.Int32("category", category);
  f.Int32("type", type);
  f.String("typeDesc", typeDesc);
  f.String("suit", suit);
  f.String("description", description);
  f.Int32("face", face);
  f.Int32("length", length);
  f.Int32("width", width);
  f.Int32("slot", slot);
  f.String("pointsInfo", pointsInfo);
  f.String("modelId", modelId);
  f.String("texture", texture);
  f.String("showPos", showPos);
  f.Int32("showZoom", showZoom);
  f.String("from1", from1);
  f.String("fromModule1", fromModule1);
  f.String("from2", from2);
  f.String("fromModule2", fromModule2);
  f.String("from3", from3);
  f.String("fromModule3", fromModule3);
  f.Int32("materialType", materialType);
  f.Byte("isShow", isShow);
}

void HouseAddressConfig::Fields(FieldWalker& f) {
  f.Int32("addressId", addressId);
  f.String("name", name);
  f.String("description", description);
  f.Int32("price", price);
  f.Int32("face", face);
  f.Int32("roleNumber", roleNumber);
  f.Int32("itemNumber", itemNumber);
}

// addressId comes before houseId, as in DollHouse. Both are int32, so swapping them on one side
// would raise no read error but exchange the two ids.
void HouseConfig::Fields(FieldWalker& f) {
  f.Int32("addressId", addressId);
  f.Int32("houseId", houseId);
  f.String("name", name);
  f.String("description", description);
  f.Int32("layer", layer);
  f.Int32("length", length);
  f.Int32("width", width);
  f.Int32("defaultFloor", defaultFloor);
  f.Int32("defaultWallpaper", defaultWallpaper);
  f.Int32("face", face);
  f.Int32("vip", vip);
  f.Int32("costType", costType);
  f.Int32("cost", cost);
}

// Here x and y are strings, unlike the byte coordinates of DollHouseItem, so they cannot be
// compared without conversion.
void HouseSet::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  f.String("x", x);
  f.String("y", y);
  f.Int32("groupId", groupId);
  f.String("groupName", groupName);
  f.String("awards", awards);
  f.Int32("levels", levels);
  f.String("points", points);
}

// canEnable and display are int32 values, not Bools, so each takes four bytes on the wire where a
// Bool call would change the layout.
void DecorationConf::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  f.String("description", description);
  f.Int32("faceAdd", faceAdd);
  f.Int32("faceLvAdd", faceLvAdd);
  f.Int32("xtype", xtype);
  f.Int32("diamond", diamond);
  f.Int32("rmb", rmb);
  f.Int32("canEnable", canEnable);
  f.Int32("sortRank", sortRank);
  f.Int32("display", display);
}

// The three awards are plain strings here, while LogDollHouseEventInfo carries its awards as
// lists.
void DollHouseEvent::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("type", type);
  f.Int32("iconId", iconId);
  f.String("selfAward", selfAward);
  f.String("helpAward", helpAward);
  f.String("helpedAward", helpedAward);
}

void CashCowConfig::Fields(FieldWalker& f) {
  f.Int32("times", times);
  f.Int32("freeRate", freeRate);
  f.Int32("diamondRate", diamondRate);
}

// eventId is an int64 while DollHouseEvent::id is an int32, so narrowing it can lose bits. The
// name "iconid" has a small i, unlike "iconId" in DollHouseEvent; a lookup by name must use the
// exact spelling.
void DollHouseEventInfo::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int64("eventId", eventId);
  f.Int32("iconid", iconid);
  f.Int32("eventType", eventType);
  f.Int32("eventHouseId", eventHouseId);
}

// Both counts are int64, unlike the int32 help counts of the tree record.
void DollHouseInviteInfo::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int64("maxCount", maxCount);
  f.Int64("nowCount", nowCount);
}

// The member is friend_ because friend is a C++ keyword; the walker still gets the name without
// the underscore.
void DollHouseRedPointInfo::Fields(FieldWalker& f) {
  f.Bool("log", log);
  f.Bool("log1", log1);
  f.Bool("log2", log2);
  // "friend" on the wire.
  f.Bool("friend", friend_);
  f.Bool("watering", watering);
}

// After ownerId come fifteen int32 fields in a row, so a wrong order is not noticed while reading.
// If one side swapped helpCount 3 and maxHelpCount 5, the other would see 5 helps of at most 3.
// helpCount and helpedCount are also separate counters, each with its own maximum.
void DollHouseTreeInfo::Fields(FieldWalker& f) {
  f.Int64("ownerId", ownerId);
  f.Int32("level", level);
  f.Int32("maxLevel", maxLevel);
  f.Int32("exp", exp);
  f.Int32("levelExp", levelExp);
  f.Int32("gold", gold);
  f.Int32("nextLevelGold", nextLevelGold);
  f.Int32("state", state);
  f.Int32("farmLastTime", farmLastTime);
  f.Int32("helpCount", helpCount);
  f.Int32("maxHelpCount", maxHelpCount);
  f.Int32("helpedCount", helpedCount);
  f.Int32("maxHelpedCount", maxHelpedCount);
  f.Int32("muckNum", muckNum);
  f.Int32("muckExp", muckExp);
  f.Int32("modelId", modelId);
}

// Has level, gold and modelId from the full tree record, but these are not neighbours there, so it
// cannot be read from the start of a DollHouseTreeInfo.
void TinyDollHouseTreeInfo::Fields(FieldWalker& f) {
  f.Int32("level", level);
  f.Int32("gold", gold);
  f.Int32("modelId", modelId);
}

// The helper's id and name come before those of the helped player, and the award lists follow in
// the same order. With equal types on both sides, a swap would credit the wrong player without an
// error.
void LogDollHouseEventInfo::Fields(FieldWalker& f) {
  f.Int64("helpPlayerId", helpPlayerId);
  f.String("helpPlayerName", helpPlayerName);
  f.Int64("helpedPlayerId", helpedPlayerId);
  f.String("helpedPlayerName", helpedPlayerName);
  f.List("helpAward", helpAward);
  f.List("helpedAward", helpedAward);
  f.Int32("eventType", eventType);
  f.Int64("logTime", logTime);
  f.String("info", info);
}

void PlayerDecoration::Fields(FieldWalker& f) {
  f.Int32("decorationId", decorationId);
  f.Int32("xtype", xtype);
  f.Int32("lv", lv);
}

// The end is an int64 and the remaining time an int32 of seconds; both are sent, and nothing here
// derives one from the other.
void Farm::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  f.Int32("mode", mode);
  f.Int64("endTime", endTime);
  f.Int32("restSeconds", restSeconds);
}

// Row comes before column, and the rest of the cell is one string that the walker passes on
// unparsed.
void SingleGrid::Fields(FieldWalker& f) {
  f.Int32("row", row);
  f.Int32("column", column);
  f.String("gridInfo", gridInfo);
}

// A record of this family that is left out here still has its layout, but this function does not
// make it known to the registry by name.
void RegisterDollHouseRecords(RecordRegistry& registry) {
  registry.Add<DollHouse>();
  registry.Add<DollHouseItem>();
  registry.Add<HouseDecorateInfo>();
  registry.Add<HouseItem>();
  registry.Add<HouseAddressConfig>();
  registry.Add<HouseConfig>();
  registry.Add<HouseSet>();
  registry.Add<DecorationConf>();
  registry.Add<DollHouseEvent>();
  registry.Add<CashCowConfig>();
  registry.Add<DollHouseEventInfo>();
  registry.Add<DollHouseInviteInfo>();
  registry.Add<DollHouseRedPointInfo>();
  registry.Add<DollHouseTreeInfo>();
  registry.Add<TinyDollHouseTreeInfo>();
  registry.Add<LogDollHouseEventInfo>();
  registry.Add<PlayerDecoration>();
  registry.Add<Farm>();
  registry.Add<SingleGrid>();
}
