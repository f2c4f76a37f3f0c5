/*
 * Checks how battle types are classified, what a new BattleInstance holds, how line-ups are copied
 * from a record, and which animations and texts battle effects get. The type tests set a type on
 * the shared BattleInstance and then read its static predicates, so a type stays in force until
 * the next SET_BATTLE_TYPE. BattleGuide::slots and the XmlSysConfig mall table are shared in the
 * same way. These are plain TEST cases with no fixture, so those that fill a shared table or hook
 * empty it themselves at the end.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/engine/ConfigClass.h"
#include "config/XmlSysConfig.h"
#include "model/ShopRecords.h"

namespace {

struct TypeCase {
  int32_t type;
  bool pve, pvp, replay, ad;
};

TEST(BattleTypes, ClassesAsTheTableSays) {
  // In no row are pve and pvp both true, and ad is true only for 2, 7 and 8, which are also pve
  // and replay. Type 5 shows that pve alone does not bring replay.
  const TypeCase cases[] = {
      {0, false, false, false, false}, {1, false, false, false, false}, {2, true, false, true, true},
      {3, false, true, false, false},  {4, false, false, false, false}, {5, true, false, false, false},
      {7, true, false, true, true},    {8, true, false, true, true},    {9, false, false, false, false},
      {12, false, true, true, false},  {16, false, true, true, false},  {18, true, false, true, false},
      {21, true, false, true, false},  {23, false, true, false, false}, {24, false, true, false, false},
      {25, false, true, false, false}, {26, false, true, true, false},  {37, false, true, true, false},
  };
  // Type 16 asks the guide before it answers IsRePlay, so a hook left set by another test could
  // turn its expected true into false.
  BattleGuide::slots = {};
  for (const auto& c : cases) {
    BattleInstance::instance().SET_BATTLE_TYPE(static_cast<RoleExecuteType>(c.type));
    EXPECT_EQ(BattleInstance::IsPVE(), c.pve) << c.type;
    EXPECT_EQ(BattleInstance::IsPVP(), c.pvp) << c.type;
    EXPECT_EQ(BattleInstance::IsRePlay(), c.replay) << c.type;
    EXPECT_EQ(BattleInstance::IsPlayAD(), c.ad) << c.type;
  }
}

TEST(BattleTypes, RobbingIsNotSkippableAtTheGuidesRobbingStep) {
  // Answers yes only to the pair 28 and 6, so the expectation below also pins the arguments that
  // IsRePlay passes.
  BattleGuide::slots.isStep = [](int32_t big, int32_t small) { return big == 28 && small == 6; };
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVP_ROB);
  EXPECT_FALSE(BattleInstance::IsRePlay());
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVP_REV);
  EXPECT_TRUE(BattleInstance::IsRePlay()) << "only type 16 consults the guide";
  BattleGuide::slots = {};
}

TEST(BattleTypes, FreshInstanceDefaults) {
  // A local object, because the shared instance still carries the type set by whichever test ran
  // last.
  BattleInstance fresh;
  EXPECT_EQ(fresh.TypeValue(), 0);
  EXPECT_EQ(fresh.CURR_BATTLE_GATEID, -1);
  EXPECT_EQ(fresh.CURR_BATTLE_MODEL, 0);
  EXPECT_EQ(fresh.BATTLE_SCENE_ID, "1");
  EXPECT_EQ(fresh.BATTLE_SCENE_BGM, "");
}

TEST(BattleTypes, ReplayLineUpsAreNewListsOfOneTeamEachSide) {
  BattleField bf;
  bf.left = MakePtr<BattleTeam>();
  bf.right = MakePtr<BattleTeam>();
  auto a = MakePtr<Attacker>();
  a->roleId = 5;
  bf.left->attackerSnap.push_back(a);
  auto info = BattleInstance::CreatBattlePosInfo(bf);
  ASSERT_EQ(info->left.size(), 1u);
  ASSERT_EQ(info->right.size(), 1u);
  EXPECT_EQ(info->progressId, 0);
  EXPECT_EQ(info->left[0]->attackers.size(), 1u);
  EXPECT_TRUE(info->right[0]->attackers.empty());
  // Emptying the source list tells a copied list from a shared one. It says nothing about whether
  // the Attacker objects in it are shared.
  bf.left->attackerSnap.clear();
  EXPECT_EQ(info->left[0]->attackers.size(), 1u) << "later changes to the record do not reach the line-ups";
}

TEST(BattleTexts, HurtAnimationByElement) {
  EXPECT_EQ(ConfigClass::GetHurtAnim(1), AnimState::f_HurtAir);
  EXPECT_EQ(ConfigClass::GetHurtAnim(2), AnimState::f_HurtOutFall);
  EXPECT_EQ(ConfigClass::GetHurtAnim(3), AnimState::f_Buff);
  EXPECT_EQ(ConfigClass::GetHurtAnim(0), AnimState::f_HurtNormal);
  EXPECT_EQ(ConfigClass::GetHurtAnim(4), AnimState::f_HurtNormal);
}

TEST(BattleTexts, AttributeTextsInBitOrder) {
  EXPECT_TRUE(ConfigClass::GetAttrText(0, true).empty());
  // 255 | 256 is 511, nine bits set, yet eight texts come back: all[0] belongs to bit 1 and all[7]
  // to bit 128.
  auto all = ConfigClass::GetAttrText(255 | 256, false);
  ASSERT_EQ(all.size(), 8u) << "bits above 128 are ignored";
  EXPECT_EQ(all[0], (TextType{"攻击1", FlyType::DOWN}));
  EXPECT_EQ(all[7], (TextType{"免爆", FlyType::DOWN}));
  RoleBuffEffectSnap both;
  both.ups = 2;
  both.downs = 4;
  auto texts = ConfigClass::GetBuffText(both);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], (TextType{"防御", FlyType::UP})) << "rises first";
  EXPECT_EQ(texts[1], (TextType{"血量", FlyType::DOWN}));
  RoleBuffEffect stun;
  stun.effectType = 2;
  EXPECT_EQ(ConfigClass::GetBuffText(stun)->text, "眩晕");
  // A type without a text gives an empty result, so a caller must test it before reading its text.
  stun.effectType = 6;
  EXPECT_FALSE(ConfigClass::GetBuffText(stun));
}

TEST(BattleTexts, ElementRelationFromTheMallTable) {
  OrderedMap<std::string, Ptr<FuncMall>> mall;
  auto row = [](int32_t price) {
    auto r = MakePtr<FuncMall>();
    r->price = price;
    return r;
  };
  mall.Set("FIGHTSTAR-1-2", row(0));
  mall.Set("FIGHTSTAR-2-1", row(2));
  mall.Set("FIGHTSTAR-1-1", row(1));
  // The key is the attacker's element, then the defender's. An attacker found in neither team
  // leaves its part empty, hence the two dashes.
  mall.Set("FIGHTSTAR--2", row(0));
  XmlSysConfig::SetFuncMall(mall);
  BattleField bf;
  bf.left = MakePtr<BattleTeam>();
  bf.right = MakePtr<BattleTeam>();
  auto member = [](int32_t id, bool left, int32_t element) {
    auto a = MakePtr<Attacker>();
    a->roleId = id;
    a->isLeft = left;
    a->roleInfo = MakePtr<TinyRole>();
    a->roleInfo->element = element;
    return a;
  };
  // The snaps below carry only a role id and a side; the elements come from these lists. Attacker
  // 1 against 2 reads FIGHTSTAR-1-2 with price 0, and the reverse reads FIGHTSTAR-2-1 with price
  // 2.
  bf.left->attackerSnap = {member(1, true, 1), member(3, true, 1)};
  bf.right->attackerSnap = {member(2, false, 2)};
  BattleLine line;
  AttackerSnap me, foe, ally, ghost;
  me.roleId = 1, me.isLeft = true;
  foe.roleId = 2, foe.isLeft = false;
  ally.roleId = 3, ally.isLeft = true;
  ghost.roleId = 9, ghost.isLeft = false;
  line.attacker = MakePtr<AttackerSnap>(me);
  EXPECT_EQ(ConfigClass::GetAttckText(line, &bf, foe), "克1制1");
  EXPECT_EQ(ConfigClass::GetAttckText(line, &bf, ally), "") << "price 1 gives nothing";
  line.attacker = MakePtr<AttackerSnap>(foe);
  EXPECT_EQ(ConfigClass::GetAttckText(line, &bf, me), "被克2制2");
  line.attacker = MakePtr<AttackerSnap>(ghost);
  EXPECT_EQ(ConfigClass::GetAttckText(line, &bf, foe), "克1制1") << "a missing combatant gives an empty element";
  XmlSysConfig::SetFuncMall({});
}

}  // namespace
