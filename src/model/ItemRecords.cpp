/*
 * Gives each item, award and equipment record its wire layout by walking its members in a fixed
 * order. A record's Fields method hands the walker a name and a member reference, and the call
 * chosen (Byte, Int16, Int32 and so on) sets the width on the wire, whatever the member's width in
 * memory. The order of the calls is the order on the wire, so moving, adding or dropping one
 * changes the format for that record. Lists and nested records go through the same walker, and
 * RegisterItemRecords makes the types known to a registry supplied by the caller.
 */
#include "model/ItemRecords.h"
#include "model/HeroRecords.h"

void Award::Fields(FieldWalker& f) {
  // The member is an int32, but the wire gives it one byte. The TYPE_ constants end at 20, so they
  // fit; a new one has to fit in a byte too.
  f.Byte("type", type);
  f.Int32("itemId", itemId);
  f.Int32("num", num);
}

// The Award:: qualifier is needed: a plain Fields(f) would find this same method and recurse
// without end.
void WeightAward::Fields(FieldWalker& f) { Award::Fields(f); }

void AwardPack::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  // Each element is an Award, so a change to Award::Fields also changes the layout of this list,
  // and of the lists in UseEffect, Combine and RoleEquipConf.
  f.List("awards", awards);
  f.Int32("status", status);
  f.String("extra", extra);
}

void TinyAwardConfig::Fields(FieldWalker& f) {
  f.Int32("type", type);
  f.String("awardInfo", awardInfo);
}

void AwardConfig::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("type", type);
  f.Int32("subType", subType);
  f.String("name", name);
  f.String("lootInfo", lootInfo);
  f.String("numInfo", numInfo);
  f.String("randomLootInfo", randomLootInfo);
  f.String("extra", extra);
}

void UseEffect::Fields(FieldWalker& f) {
  f.Int32("type", type);
  f.List("awards", awards);
  f.Record("petAward", petAward);
}

void ItemBase::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  f.String("info", info);
  // itemType, canSell, quality and display take one byte each, while the prices, limits and icon
  // between them take an int32. Making them uniform would shift what follows.
  f.Byte("itemType", itemType);
  f.Byte("canSell", canSell);
  f.Int32("sellGold", sellGold);
  f.Byte("quality", quality);
  f.String("gotInfo", gotInfo);
  f.String("gotName1", gotName1);
  f.String("gotModule1", gotModule1);
  f.String("gotName2", gotName2);
  f.String("gotModule2", gotModule2);
  f.String("gotName3", gotName3);
  f.String("gotModule3", gotModule3);
  f.String("gotName4", gotName4);
  f.String("gotModule4", gotModule4);
  f.String("useName1", useName1);
  f.String("useModule1", useModule1);
  f.String("useName2", useName2);
  f.String("useModule2", useModule2);
  f.Int32("useLimit", useLimit);
  f.Byte("display", display);
  f.Int32("icon", icon);
}

// No members to walk: the class holds only constants, so the record adds no fields to the wire.
void ItemConst::Fields(FieldWalker&) {}

// The walker's version must be settled before this runs, because it picks the layout. At 2509 the
// count takes two bytes and at 2510 four, so a wrong version misplaces goodsType and packLock as
// well. In the int16 form the largest count is 32767.
void Pack::Fields(FieldWalker& f) {
  f.Int32("goodsId", goodsId);
  // The count widened to int32 at version 2510; before that it travels as int16, sign-extended.
  if (f.Version() > 2509)
    f.Int32("goodsCount", goodsCount);
  else
    f.Int16("goodsCount", goodsCount);
  f.Byte("goodsType", goodsType);
  f.Bool("packLock", packLock);
}

void ItemGiven::Fields(FieldWalker& f) {
  // Two bytes here, although Award carries its itemId as an int32: an id of 40000 fits there but
  // is out of range for a signed int16.
  f.Int16("itemId", itemId);
  f.Byte("givenToday", givenToday);
}

void GoodsAndCount::Fields(FieldWalker& f) {
  f.Int32("goodsId", goodsId);
  f.Int32("count", count);
}

void Combine::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("num", num);
  f.Int32("category", category);
  f.Int32("gold", gold);
  f.Int32("repeatable", repeatable);
  f.Int32("display", display);
  f.List("baseInfo", baseInfo);
  f.List("toInfo", toInfo);
  f.Bool("canRob", canRob);
}

void RoleEquip::Fields(FieldWalker& f) {
  f.Int16("roleId", roleId);
  f.Byte("type", type);
  f.Int32("level", level);
}

void TinyRoleEquip::Fields(FieldWalker& f) {
  f.Byte("type", type);
  // RoleEquip sends its level as an int32, while this short form has one byte for it, so a level
  // of 300 fits only the longer record.
  f.Byte("level", level);
}

void EquipHole::Fields(FieldWalker& f) {
  f.Int32("pos", pos);
  f.Int32("gemId", gemId);
}

void RoleEquipConf::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Byte("type", type);
  f.Int32("level", level);
  f.Int32("attack", attack);
  f.Int32("defence", defence);
  f.Int32("hp", hp);
  f.Int32("speed", speed);
  // The four hit and crit values are int16, unlike the int32 stats before them and the gold after
  // them.
  f.Int16("hit", hit);
  f.Int16("hitRes", hitRes);
  f.Int16("crit", crit);
  f.Int16("critRes", critRes);
  f.Int32("gold", gold);
  f.List("upgrade", upgrade);
}

void RoleGarment::Fields(FieldWalker& f) {
  f.Int16("garmentId", garmentId);
  f.Int16("roleId", roleId);
}

void PlayerRoleGarment::Fields(FieldWalker& f) {
  f.Int16("roleId", roleId);
  f.Byte("suit", suit);
}

void RoleGarmentConf::Fields(FieldWalker& f) {
  f.Int32("garmentId", garmentId);
  f.String("name", name);
  f.String("brief", brief);
  f.String("info", info);
  f.Int32("roleId", roleId);
  f.Int32("display", display);
  f.Int32("face", face);
  f.Int32("collect", collect);
  f.Int32("suit", suit);
  f.Int32("diamond", diamond);
}

void RoleRing::Fields(FieldWalker&) {}

void RoleRingConfData::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("vtype", vtype);
  f.Double("min", min);
  f.Double("max", max);
}

void SuitConf::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  f.String("description", description);
  // The six slots are separate fields and not a list, so each one is visited whether or not it is
  // filled, and there is no count in front.
  f.Int32("itemId1", itemId1);
  f.Int32("itemId2", itemId2);
  f.Int32("itemId3", itemId3);
  f.Int32("itemId4", itemId4);
  f.Int32("itemId5", itemId5);
  f.Int32("itemId6", itemId6);
  f.Int32("face", face);
}

// Adds each record type defined above, including ItemConst and RoleRing, whose Fields are empty.
// WeightAward needs its own entry although it shares Award's layout, since it is a distinct type.
// A new record has to be added here as well as given a Fields method.
void RegisterItemRecords(RecordRegistry& registry) {
  registry.Add<Award>();
  registry.Add<WeightAward>();
  registry.Add<AwardPack>();
  registry.Add<TinyAwardConfig>();
  registry.Add<AwardConfig>();
  registry.Add<UseEffect>();
  registry.Add<ItemBase>();
  registry.Add<ItemConst>();
  registry.Add<Pack>();
  registry.Add<ItemGiven>();
  registry.Add<GoodsAndCount>();
  registry.Add<Combine>();
  registry.Add<RoleEquip>();
  registry.Add<TinyRoleEquip>();
  registry.Add<EquipHole>();
  registry.Add<RoleEquipConf>();
  registry.Add<RoleGarment>();
  registry.Add<PlayerRoleGarment>();
  registry.Add<RoleGarmentConf>();
  registry.Add<RoleRing>();
  registry.Add<RoleRingConfData>();
  registry.Add<SuitConf>();
}
