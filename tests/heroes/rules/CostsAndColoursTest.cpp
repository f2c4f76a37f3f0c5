// Growth costs, hero red points, name and quality colours and model names, against hand-made tables.
#include "RulesTables.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "heroes/rules/CostHelper.h"
#include "heroes/rules/FashionModels.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "model/ShopRecords.h"

namespace {

// Skill rows carry their cost in price. Grade rows carry theirs in extra, as four comma-separated
// numbers: cards, fragments, gold and a grade material.
Ptr<FuncMall> Mall(const std::string& name, int32_t price, const std::string& extra = "") {
  return Row<FuncMall>([&](FuncMall& m) {
    m.name = name;
    m.price = price;
    m.extra = extra;
  });
}

// Shared cost tables for the growth tests. The number after the dash in a key is the current skill
// level or grade, so SKILL_UP-1 prices the step up from level 1. Level 2 has no row and level 4
// costs 0, which gives the tests one missing price and one zero price.
class Costs : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    PutTable<FuncMall>({Mall("SKILL_UP-1", 600), Mall("SKILL_UP-3", 100), Mall("SKILL_UP-4", 0),
                        Mall("JINJIE-2", 0, "2,3,500,1"), Mall("JINJIE-3", 0, "0,0,0,0"), Mall("JINJIE-4", 0, "1,0"),
                        Mall("JINJIE-5", 0, "1,x,5,1")});
    auto equip = [](int32_t type, int32_t level, int32_t gold, std::vector<Ptr<Award>> materials) {
      return Row<RoleEquipConf>([&](RoleEquipConf& e) {
        e.type = type;
        e.level = level;
        e.gold = gold;
        e.upgrade = materials;
      });
    };
    // Types 1 and 2 differ only in needing 2 or 3 of item 501, so a bag holding 2 separates them.
    // Type 3 sits at level 10 to meet the hero's own level, and type 4 lists a single material.
    PutTable<RoleEquipConf>({equip(1, 5, 100, {MakeAward(0, 501, 2), MakeAward(0, 502, 1)}),
                             equip(2, 5, 100, {MakeAward(0, 501, 3), MakeAward(0, 502, 1)}),
                             equip(3, 10, 100, {MakeAward(0, 501, 1), MakeAward(0, 502, 1)}),
                             equip(4, 5, 100, {MakeAward(0, 501, 1)})});
  }
  // Role id 4 and star type 2 are fixed because the grade-advance test puts the matching card and
  // fragment, items 3040 and 7010, in the bag.
  static Ptr<PlayerRole> Hero(int32_t level, int32_t rebirth, std::array<int32_t, 4> skills) {
    return Row<PlayerRole>([&](PlayerRole& r) {
      r.roleId = 4;
      r.starType = 2;
      r.level = level;
      r.rebirth = rebirth;
      r.skill1Level = skills[0];
      r.skill2Level = skills[1];
      r.skill3Level = skills[2];
      r.skill4Level = skills[3];
    });
  }
};

// A skill is listed when its level is below the hero's, the grade has opened it, and its own price
// is above 0 and within the gold. Prices are not added up: four skills at 600 all pass with 1000
// gold. The result holds skill numbers from 1 to 4, not array indexes.
TEST_F(Costs, SkillsAreEachTestedAloneAgainstLevelGradeAndGold) {
  user().gold = 1000;
  EXPECT_EQ(CostHelper::SkillCostByLevel(1), 600);
  EXPECT_EQ(CostHelper::SkillCostByLevel(2), -1) << "no row";
  const struct {
    int32_t level, rebirth;
    std::array<int32_t, 4> skills;
    std::vector<int32_t> want;
    const char* why;
  } cases[] = {
      {10, 5, {1, 1, 1, 1}, {1, 2, 3, 4}, "600 each against 1000 gold, each alone"},
      {1, 5, {1, 1, 1, 1}, {}, "a skill at the hero's level never"},
      {10, 1, {1, 1, 1, 1}, {1}, "grade 1 stops after skill 1"},
      {10, 2, {1, 1, 1, 1}, {1, 2}, "grade 2 stops after skill 2"},
      {10, 4, {1, 1, 1, 1}, {1, 2, 3}, "grade 4 never lists skill 4"},
      {10, 5, {2, 2, 2, 3}, {4}, "skill 4 priced by its own level; level 2 has no row"},
      {10, 5, {4, 4, 4, 4}, {}, "a cost of 0 is no cost"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CostHelper::SkillCanUpgrade(*Hero(c.level, c.rebirth, c.skills)), c.want) << c.why;
  // One gold short of 600 drops the three skills at level 1, while skill 4 at level 3 costs 100
  // and stays.
  user().gold = 599;
  EXPECT_EQ(CostHelper::SkillCanUpgrade(*Hero(10, 5, {1, 1, 1, 3})), (std::vector<int32_t>{4}));
}

// The bag and the gold hold exactly what type 1 asks for, 2 of item 501, 1 of item 502 and 100
// gold, so having just enough must pass. The result lists piece types, not positions in the
// equipment list.
TEST_F(Costs, EquipmentNeedsBothMaterialsTheGoldAndALevelBelowTheHero) {
  user().gold = 100;
  Bag(501, 2);
  Bag(502, 1);
  auto piece = [](int32_t type, int32_t level) {
    return Row<RoleEquip>([=](RoleEquip& e) {
      e.roleId = 4;
      e.type = type;
      e.level = level;
    });
  };
  extra().roleEquipList = {
      piece(2, 5), piece(1, 5), piece(3, 10), piece(4, 5), piece(5, 5), Row<RoleEquip>([](RoleEquip& e) {
        e.roleId = 8;
        e.type = 1;
        e.level = 5;
      })};
  EXPECT_EQ(CostHelper::EquipCanUpgrade(*Hero(10, 0, {})), (std::vector<int32_t>{1}))
      << "2 lacks a material, 3 is at the hero's level, 4 has one material, 5 has no row, the last is another hero's";
  // With 99 gold even type 1 fails, although its materials are still there.
  user().gold = 99;
  EXPECT_TRUE(CostHelper::EquipCanUpgrade(*Hero(10, 0, {})).empty());
}

TEST_F(Costs, TransformationAndGradeAdvancePoints) {
  HeroRedPoints::Install();
  // Each call builds a new point object and runs both updates, so no flag carries over from an
  // earlier case.
  auto point = [](Ptr<PlayerRole> r) {
    RoleRedPoint p(std::move(r));
    p.UpdateHenshinRedPoint();
    p.UpdateChangelifeRedPoint();
    return p;
  };
  // Level 12 and 1000 gold are both inclusive limits: level 11 or 999 gold turns the point off,
  // and so does a hero already transformed.
  user().gold = 1000;
  EXPECT_TRUE(point(Hero(12, 0, {})).isShowHenshinRedPoint);
  EXPECT_FALSE(point(Hero(11, 0, {})).isShowHenshinRedPoint);
  auto shifted = Hero(12, 0, {});
  shifted->shapeShifting = true;
  EXPECT_FALSE(point(shifted).isShowHenshinRedPoint);
  user().gold = 999;
  EXPECT_FALSE(point(Hero(12, 0, {})).isShowHenshinRedPoint);

  // Grade 2 asks for 2 cards, 3 fragments and 500 gold, and each is met exactly. The fourth
  // number, 1, has nothing in the bag to match it, and the point still shows.
  user().gold = 500;
  Bag(3040, 2);  // the card of hero 4
  Bag(7010, 3);  // the fragment of star 2
  EXPECT_TRUE(point(Hero(1, 2, {})).isShowChangelifeRedPoint) << "the grade material is not tested here";
  EXPECT_FALSE(point(Hero(1, 3, {})).isShowChangelifeRedPoint) << "four zeros";
  EXPECT_FALSE(point(Hero(1, 4, {})).isShowChangelifeRedPoint) << "too few values";
  EXPECT_FALSE(point(Hero(1, 5, {})).isShowChangelifeRedPoint) << "malformed";
  EXPECT_FALSE(point(Hero(1, 6, {})).isShowChangelifeRedPoint) << "no row";
  // This row asks for just 1 gold, which the user has, so it is the grade that refuses the advance
  // and not the cost.
  PutTable<FuncMall>({Mall("JINJIE-20", 0, "0,0,1,0")});
  EXPECT_FALSE(point(Hero(1, 20, {})).isShowChangelifeRedPoint) << "grade 20 never";
  user().gold = 499;
  // The grade 2 row is put in again so that the lookup succeeds and the missing gold, 499 against
  // 500, decides the result.
  PutTable<FuncMall>({Mall("JINJIE-2", 0, "2,3,500,1")});
  EXPECT_FALSE(point(Hero(1, 2, {})).isShowChangelifeRedPoint);
}

TEST_F(Costs, TheSessionBuildsEveryHerosPointsThroughTheInstalledRules) {
  HeroRedPoints::Install();
  user().gold = 1000;
  // Skills 2 to 4 are at the hero's own level 12, so only skill 1 can rise, at 600 of the 1000
  // gold.
  extra().fighters = {Hero(12, 5, {1, 12, 12, 12})};
  UserInstance::instance().ReloadRedPoint(true);
  RoleRedPoint* p = UserInstance::instance().GetRoleRedPoint(4);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isShowHenshinRedPoint);
  EXPECT_EQ(p->skillRedPoint, (std::vector<int32_t>{1}));
  EXPECT_TRUE(p->isShowSkillRedPoint());
  EXPECT_TRUE(p->isShowPoint());
  // No update runs on this object. Setting the fashion flag by hand shows that isShowPoint needs
  // only one kind of point to be on.
  RoleRedPoint quiet(Hero(1, 0, {}));
  EXPECT_FALSE(quiet.isShowPoint());
  quiet.isShowFashionRedPoint = true;
  EXPECT_TRUE(quiet.isShowPoint());
}

// Channels are divided by 256, not 255, so 255 becomes 0.99609375 and never reaches 1. A division
// by a power of two is exact in a float, which lets the tests compare colours with plain equality.
Color B(int r, int g, int b, float a = 1) { return {r / 256.f, g / 256.f, b / 256.f, a}; }

TEST(Colours, GradeAndQualityTablesWithTheirFallbacks) {
  using namespace RoleNameRebirthColor;
  EXPECT_EQ(GetColorByRebirth(0), B(130, 150, 156));
  EXPECT_EQ(GetDarkColorByRebirth(12), B(255, 0, 0));
  EXPECT_EQ(GetColorByRebirth(12), B(255, 72, 72));
  EXPECT_EQ(GetWrapperColorByRebirth(8), B(150, 107, 27)) << "the wrapper groups 5 to 8";
  EXPECT_EQ(GetWrapperColorByRebirth(9), B(82, 57, 38));
  EXPECT_EQ(GetRoleNameColorByRebirth(1), B(59, 255, 174));
  EXPECT_EQ(GetRoleNameColorByRebirth(21), B(255, 0, 180));
  // Grades run from 0 to 21. Just outside, on either side, each colour table has its own fallback,
  // and the overload that takes a name returns an empty string rather than the bare name.
  for (int grade : {22, -1}) {
    EXPECT_EQ(GetColorByRebirth(grade), B(135, 104, 66));
    EXPECT_EQ(GetDarkColorByRebirth(grade), B(135, 104, 66));
    EXPECT_EQ(GetWrapperColorByRebirth(grade), B(51, 51, 102));
    EXPECT_EQ(GetRoleNameColorByRebirth(grade), B(255, 255, 255));
    EXPECT_EQ(GetColorByRebirth(grade, "蓝铃"), "");
  }
  // The suffix is not the grade: it counts within a colour group and starts again in the next.
  // Grades 6, 9 and 13 all give +1, 11 gives +3, 21 gives +5, and grade 0 adds nothing.
  EXPECT_EQ(GetColorByRebirth(6, "蓝铃"), "蓝铃+1");
  EXPECT_EQ(GetColorByRebirth(0, "蓝铃"), "蓝铃");
  EXPECT_EQ(GetColorByRebirth(21, "蓝铃"), "蓝铃+5");
  EXPECT_EQ(B(255, 0, 0).r, 0.99609375f);
  EXPECT_EQ(GetColorByQuality(5), B(248, 242, 84));
  EXPECT_EQ(GetRoleRingRarityByQuality(3), B(34, 34, 34));
  EXPECT_EQ(GetRoleRingRarityWrapperByQuality(0), B(0, 0, 0, 0));
  EXPECT_EQ(GetRoleRingRarityWrapperByQuality(7), B(32, 47, 63, 0.5f));
  // Qualities run from 0 to 7, and white is the fallback in all three quality tables.
  for (int quality : {8, -1}) {
    EXPECT_EQ(GetColorByQuality(quality), B(255, 255, 255));
    EXPECT_EQ(GetRoleRingRarityByQuality(quality), B(255, 255, 255));
    EXPECT_EQ(GetRoleRingRarityWrapperByQuality(quality), B(255, 255, 255));
  }
  EXPECT_EQ(RebirthColor()[7], B(206, 148, 90));
  EXPECT_EQ(WrapperColor()[8], B(150, 107, 27));
  EXPECT_EQ(RoleNameColor()[16], B(255, 0, 180));
  EXPECT_EQ(RebirthDarkColor()[15], B(255, 0, 0));
  EXPECT_EQ(QualityColor()[6], B(255, 0, 0));
  EXPECT_EQ(RarityColor()[7], B(255, 0, 180));
  EXPECT_EQ(RarityWrapperColor()[1], B(0, 0, 0, 0));
  EXPECT_EQ(RebirthInfo(11), "+3");
  // The red, green and blue bytes are split from the hex value and scaled by 256 as in B: 0x10,
  // 0x20 and 0x30 become 16, 32 and 48. Alpha is a separate argument that defaults to 1.
  EXPECT_EQ(ShowColor(0x102030), B(16, 32, 48));
  EXPECT_EQ(ShowColor(0xFE0000, 0.5f), B(254, 0, 0, 0.5f));
}

TEST(Colours, BrightNamesWidenTheOutlineFromGradeEightAndKeepIt) {
  World::Reset();
  Ref<Node> n = Node::Create("name");
  Label& label = n->AddComponent<Label>();
  // The starting width of 2 differs from 0.35, so an untouched outline can be told from a written
  // one.
  label.SetOutline(2, Color::Black());
  RoleNameRebirthColor::SetBrightColor(label, 3, "蓝铃");
  EXPECT_EQ(label.outlineWidth(), 2) << "grade 7 or below leaves the outline";
  EXPECT_EQ(label.color(), B(202, 107, 152));
  RoleNameRebirthColor::SetBrightColor(label, 9, "蓝铃");
  EXPECT_EQ(label.outlineWidth(), 0.35f);
  EXPECT_EQ(label.text(), "蓝铃+1");
  RoleNameRebirthColor::SetBrightColor(label, 3, "蓝铃");
  EXPECT_EQ(label.outlineWidth(), 0.35f) << "a later low grade does not narrow it again";
  // The dark variant writes both the colour and the suffixed name.
  RoleNameRebirthColor::SetDarkColor(label, 13, "蓝铃");
  EXPECT_EQ(label.color(), B(255, 0, 0));
  EXPECT_EQ(label.text(), "蓝铃+1");
  World::Reset();
}

// The three overloads must agree on one form, M, the role id, then S and the suit. A suit left at
// 0 adds no S part. For a fighter the same two values come from modelId and modelExtra.
TEST(ModelNames, SuitsAppendSAndTheTransformedFormR) {
  PlayerRole pr;
  pr.roleId = 7;
  EXPECT_EQ(FashionModels::GetGarmentModleName(pr), "M7");
  pr.suit = 3;
  EXPECT_EQ(FashionModels::GetGarmentModleName(pr), "M7S3");
  TinyRole fighter;
  fighter.modelId = 7;
  fighter.modelExtra = 3;
  EXPECT_EQ(FashionModels::GetGarmentModleName(fighter), "M7S3");
  RoleGarmentConf garment;
  garment.roleId = 12;
  garment.suit = 2;
  EXPECT_EQ(FashionModels::GetGarmentModleName(garment), "M12S2");
  EXPECT_EQ(FashionModels::TransformedModelName(7), "M7R");
  EXPECT_EQ(FashionModels::ModelPath("M7S3"), "Assets/RoleModel/M7S3.prefab");
}

}  // namespace
