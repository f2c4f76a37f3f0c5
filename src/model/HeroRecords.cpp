/*
 * Describes hero and pet records to a FieldWalker, one Fields method per class, and adds the types
 * to a RecordRegistry. Nested data goes through Record for a single object and List for a vector,
 * so larger records such as PlayerRole are built from smaller ones such as PlayerRoleAttr. Most
 * members are int32_t, yet the walker call often picks a narrower width, and the same quantity can
 * have different widths in different records. The layout therefore has to be read from the calls
 * here and not from the member types.
 */
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"

void PlayerRole::Fields(FieldWalker& f) {
  // A byte here, but roleId is an Int16 in LevelAndExp, TinyPlayerRole and Role and an Int32 in
  // RolePoint, so the width cannot be copied from one record to another.
  f.Byte("roleId", roleId);
  // Level and strengthen need more than a byte: their limits in this class are both 350, above the
  // 255 a byte can hold.
  f.Int32("level", level);
  f.Int32("exp", exp);
  f.Int32("levelMaxExp", levelMaxExp);
  f.Byte("angerMax", angerMax);
  f.Byte("starType", starType);
  f.Byte("element", element);
  f.Byte("suit", suit);
  f.Byte("rebirth", rebirth);
  f.Int32("strengthen", strengthen);
  f.Byte("roleType", roleType);
  f.Bool("shapeShifting", shapeShifting);
  // Both attribute sets have the same type, so swapping these two calls or their members would
  // compile without complaint.
  f.Record("basicAttr", basicAttr);
  f.Record("attr", attr);
  f.Int16("skill1Level", skill1Level);
  f.Int16("skill2Level", skill2Level);
  f.Int16("skill3Level", skill3Level);
  f.Int16("skill4Level", skill4Level);
  f.Int16("gemId", gemId);
}

void PlayerRoleAttr::Fields(FieldWalker& f) {
  f.Int32("fighting", fighting);
  f.Int32("attack", attack);
  f.Int32("defence", defence);
  // Hit points are the one 64-bit value here; the member is int64_t to match, so sums of them
  // should be kept in 64 bits too.
  f.Int64("maxhp", maxhp);
  f.Int32("speed", speed);
  f.Int16("hit", hit);
  f.Int16("hitRes", hitRes);
  f.Int16("crit", crit);
  f.Int16("critRes", critRes);
}

// The compact attribute set: its four values, maxhp included, are walked as Int16, so they must
// stay within 16 bits. PlayerRoleAttr uses Int32 or Int64 for the same names.
void SimpleRoleAttr::Fields(FieldWalker& f) {
  f.Int16("attack", attack);
  f.Int16("defence", defence);
  f.Int16("maxhp", maxhp);
  f.Int16("speed", speed);
}

void PlayerBook::Fields(FieldWalker& f) {
  f.Byte("bookId", bookId);
  f.Byte("level", level);
  f.Byte("skill", skill);
  // Three records of the same type follow one another, so only the names and the order tell them
  // apart.
  f.Record("prePoint", prePoint);
  f.Record("preAttr", preAttr);
  f.Record("attr", attr);
}

// Carries the state before and after a gain, with full-exp values for both levels, so a level
// change can be seen by comparing oldLevel with newLevel. There is only one rebirth value, not an
// old and a new one.
void LevelAndExp::Fields(FieldWalker& f) {
  f.Int16("roleId", roleId);
  f.Int32("oldLevel", oldLevel);
  f.Int32("oldExp", oldExp);
  f.Int32("oldFullExp", oldFullExp);
  f.Int32("newLevel", newLevel);
  f.Int32("newExp", newExp);
  f.Int32("newFullExp", newFullExp);
  f.Byte("rebirth", rebirth);
}

void RolePoint::Fields(FieldWalker& f) {
  f.Int32("roleId", roleId);
  f.Int32("strength", strength);
  f.Int32("endurance", endurance);
  f.Int32("physical", physical);
  f.Int32("agility", agility);
  f.Int32("pointPool", pointPool);
  // A second set of the same four points, kept apart from the first; pointPool has no second
  // counterpart.
  f.Int32("strength2", strength2);
  f.Int32("endurance2", endurance2);
  f.Int32("physical2", physical2);
  f.Int32("agility2", agility2);
}

// Five award lists that are kept separate and not merged, so a total has to be added up across all
// of them.
void ResetReturn::Fields(FieldWalker& f) {
  f.List("expReturn", expReturn);
  f.List("equipReturn", equipReturn);
  f.List("skillReturn", skillReturn);
  f.List("rebirthReturn", rebirthReturn);
  f.List("shapeShiftingReturn", shapeShiftingReturn);
}

void TinyPlayerRole::Fields(FieldWalker& f) {
  f.Int16("roleId", roleId);
  f.Int32("level", level);
  f.Byte("rebirth", rebirth);
  f.Int32("fighting", fighting);
  f.Byte("starType", starType);
}

void TinyRole::Fields(FieldWalker& f) {
  f.Byte("level", level);
  f.Byte("rebirth", rebirth);
  f.Int16("skillId", skillId);
  f.Int16("modelId", modelId);
  // Here modelExtra and element each take a byte of their own; Role packs the same two into one.
  f.Byte("modelExtra", modelExtra);
  f.Byte("npcType", npcType);
  f.Byte("roleClass", roleClass);
  f.Byte("element", element);
  f.String("name", name);
}

void RolePosInfo::Fields(FieldWalker& f) {
  f.Int32("pos", pos);
  f.Record("tinyRole", tinyRole);
}

void Role::Fields(FieldWalker& f) {
  f.Int16("roleId", roleId);
  f.Int32("level", level);
  f.Byte("rebirth", rebirth);
  f.String("name", name);
  f.Int64("maxhp", maxhp);
  f.Int32("roleClass", roleClass);
  f.Int16("magicId", magicId);
  f.Int16("modelId", modelId);
  f.Byte("npcType", npcType);
  // Two values share one byte through masks that do not overlap. The high part is kept in place
  // and not shifted down, so modelExtra 32 with element 3 gives 32 | 3 = 35 (0x23), and masking 35
  // gives back 32 and 3. An element above 15, or a modelExtra that is not a multiple of 16, does
  // not fit its mask.
  f.PackedByte({PackedBits("modelExtra", modelExtra, 0xF0), PackedBits("element", element, 0x0F)});
}

void PlayerDefaultRole::Fields(FieldWalker& f) {
  f.List("rIds", rIds);
  f.List("gIds", gIds);
  f.List("pIds", pIds);
}

// Like PlayerDefaultRole but without a gIds list, so the two layouts are not interchangeable.
void PlayerDefendRole::Fields(FieldWalker& f) {
  f.List("rIds", rIds);
  f.List("pIds", pIds);
}

void RoleConfig::Fields(FieldWalker& f) {
  f.Byte("id", id);
  f.Bool("isMaster", isMaster);
  f.String("name", name);
  f.Int32("sex", sex);
  f.String("weaponName", weaponName);
  f.String("description", description);
  f.Byte("starId", starId);
  f.String("star", star);
  f.Byte("roleClass", roleClass);
  f.Byte("normalAttack", normalAttack);
  f.Int16("skill1", skill1);
  f.Int16("skill2", skill2);
  f.Int16("skill3", skill3);
  f.Int16("skill4", skill4);
  f.Bool("display", display);
  f.String("attribute", attribute);
  f.Record("attr", attr);
  f.Byte("quality", quality);
  f.Int16("attackRate", attackRate);
  f.Int16("defenceRate", defenceRate);
  // Wider than the other rates in this record, which are all Int16.
  f.Int32("maxHpRate", maxHpRate);
  f.Int16("speedRate", speedRate);
  f.Int16("hitRate", hitRate);
  f.Int16("hitResRate", hitResRate);
  f.Int16("critRate", critRate);
  f.Int16("critResRate", critResRate);
  // Walked as Int32, while PlayerRole and TinyRole use a byte for element.
  f.Int32("element", element);
}

void RoleBase::Fields(FieldWalker& f) {
  f.Int32("level", level);
  f.Byte("rebirth", rebirth);
  f.Int32("attack", attack);
  f.Int32("defence", defence);
  f.Int32("speed", speed);
  // An Int32 here, although PlayerRoleAttr uses Int64 for maxhp; narrowing in the other direction
  // could lose data.
  f.Int32("maxhp", maxhp);
  f.Int16("hit", hit);
  f.Int16("hitRes", hitRes);
  f.Int16("crit", crit);
  f.Int16("critRes", critRes);
}

// The class has no fields to describe. Leaving the parameter unnamed avoids an unused-parameter
// warning.
void RoleBaseAttr::Fields(FieldWalker&) {}

void RoleStrengthenConf::Fields(FieldWalker& f) {
  f.Int32("level", level);
  f.Int32("attack", attack);
  f.Int32("defend", defend);
  f.Int32("hp", hp);
  f.Int32("speed", speed);
}

void LvConst::Fields(FieldWalker& f) {
  f.Int32("lv", lv);
  f.Int32("exp", exp);
  // An integer here, whereas the field of the same name in FaceConst is a Float; the two cannot
  // share a layout.
  f.Int32("missionBonusMulti", missionBonusMulti);
  f.Int32("roleExp", roleExp);
}

void FaceConst::Fields(FieldWalker& f) {
  f.Int32("lv", lv);
  f.Int32("face", face);
  f.Float("missionBonusMulti", missionBonusMulti);
  f.List("awardList", awardList);
}

void ExRoleCardConfig::Fields(FieldWalker& f) {
  f.Int32("itemId", itemId);
  f.Int32("roleId", roleId);
  // Quality and last time alternate in three numbered pairs, so the order is quality1, lastTime1,
  // quality2 and so on, not all the qualities first.
  f.Int32("quality1", quality1);
  f.Int32("lastTime1", lastTime1);
  f.Int32("quality2", quality2);
  f.Int32("lastTime2", lastTime2);
  f.Int32("quality3", quality3);
  f.Int32("lastTime3", lastTime3);
}

void ExchangeRoleCardConf::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("info", info);
  f.Int32("power", power);
  f.Int32("consumGold", consumGold);
}

void RelationConf::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("role1", role1);
  f.Int32("role2", role2);
  f.Int32("role3", role3);
  f.Int32("role4", role4);
  f.String("name", name);
  f.String("description", description);
  f.Record("attr", attr);
}

void RoleConst::Fields(FieldWalker&) {}

void PlayerAttrConst::Fields(FieldWalker&) {}

void PlayerPet::Fields(FieldWalker& f) {
  f.Int16("petId", petId);
  f.Int16("growth", growth);
  f.Byte("quality", quality);
}

void PetAward::Fields(FieldWalker& f) {
  f.Int32("petId", petId);
  f.Record("old", old);
  f.Record("newgot", newgot);
  // The result of the comparison travels as its own value; nothing here works it out from old and
  // newgot, so it must be set by whoever fills the record.
  f.Bool("isBetter", isBetter);
  f.Int32("money", money);
}

void PetPlace::Fields(FieldWalker& f) {
  f.Int64("refreshTime", refreshTime);
  f.List("petInfoList", petInfoList);
}

void PlaceInfo::Fields(FieldWalker& f) {
  f.Int32("gateId", gateId);
  // An Int32 here, but the pet ids in PlayerPet and PetConfig are Int16, so only values that fit
  // 16 bits can match.
  f.Int32("petId", petId);
  f.Int16("x", x);
  f.Int16("y", y);
  f.Byte("quality", quality);
}

void PetConfig::Fields(FieldWalker& f) {
  f.Int16("id", id);
  f.String("name", name);
  f.String("description", description);
  f.String("skillDesc", skillDesc);
  f.Int32("skillId", skillId);
  f.Int16("modelId", modelId);
  f.Byte("element", element);
  f.Int16("areaId", areaId);
  f.Int16("cameraType", cameraType);
  // Sent as a byte and stored as an int32_t, not as a Bool like isMaster in RoleConfig.
  f.Byte("isBoss", isBoss);
  f.Int16("zoomRate", zoomRate);
  f.Int16("fullScreenZoomRate", fullScreenZoomRate);
  f.String("rotatePos", rotatePos);
}

// Each class defined above has one Add line here. A new class needs both its Fields method and an
// entry in this list.
void RegisterHeroRecords(RecordRegistry& registry) {
  registry.Add<PlayerRole>();
  registry.Add<PlayerRoleAttr>();
  registry.Add<SimpleRoleAttr>();
  registry.Add<PlayerBook>();
  registry.Add<LevelAndExp>();
  registry.Add<RolePoint>();
  registry.Add<ResetReturn>();
  registry.Add<TinyPlayerRole>();
  registry.Add<TinyRole>();
  registry.Add<RolePosInfo>();
  registry.Add<Role>();
  registry.Add<PlayerDefaultRole>();
  registry.Add<PlayerDefendRole>();
  registry.Add<RoleConfig>();
  registry.Add<RoleBase>();
  registry.Add<RoleBaseAttr>();
  registry.Add<RoleStrengthenConf>();
  registry.Add<LvConst>();
  registry.Add<FaceConst>();
  registry.Add<ExRoleCardConfig>();
  registry.Add<ExchangeRoleCardConf>();
  registry.Add<RelationConf>();
  registry.Add<RoleConst>();
  registry.Add<PlayerAttrConst>();
  registry.Add<PlayerPet>();
  registry.Add<PetAward>();
  registry.Add<PetPlace>();
  registry.Add<PlaceInfo>();
  registry.Add<PetConfig>();
}
