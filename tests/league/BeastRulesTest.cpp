// The league beast's shared rules: equipment frames by level, the power bonus texts, the rename checks, the cost
// rows' numbers, the equipment's attributes and the beast state's equipment replacement.
#include <gtest/gtest.h>

#include "TableRows.h"
#include "league/beast/LeagueMonsterInfoMgr.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/ShopRecords.h"

namespace {

// Calls the beast's rules directly, without a screen, mostly through tables of cases placed at the
// edges of each rule. Two tests go through state shared by the whole process: the cost rows are
// installed in XmlSysConfig, and the equipment list lives in the LeagueMonsterInfoMgr singleton.
// Each of them empties what it filled at its end, so that later tests don't find its rows or
// pieces.
TEST(BeastRules, EquipmentFramesFollowTheLevelBands) {
  // The levels sit on both sides of the band edges: 19 and 20, 99 and 100, 159 and 160. The bands
  // are not all equally wide: level / 20 + 1 fits up to 100, but would give 8 for level 159, where
  // the frame is still 07. From 160 on the frame stays at 08.
  struct Case {
    int32_t level;
    const char *frame, *bg;
  } cases[] = {{1, "headframe_01", "headframe_bg_01"},   {19, "headframe_01", "headframe_bg_01"},
               {20, "headframe_02", "headframe_bg_02"},  {39, "headframe_02", "headframe_bg_02"},
               {99, "headframe_05", "headframe_bg_05"},  {100, "headframe_06", "headframe_bg_06"},
               {159, "headframe_07", "headframe_bg_07"}, {160, "headframe_08", "headframe_bg_08"},
               {400, "headframe_08", "headframe_bg_08"}};
  for (const Case& c : cases) {
    const BeastRules::EquipFrame f = BeastRules::FrameOf(c.level);
    EXPECT_EQ(f.frame, c.frame) << c.level;
    EXPECT_EQ(f.bg, c.bg) << c.level;
  }
}

TEST(BeastRules, BonusTextsShowThePercentInTheGeneralForm) {
  LeagueMonsterMagicalConf row;
  row.type = 3;
  // A fraction, shown times 100 without trailing zeros: 0.125 reads 12.5 and 0.08 further down
  // reads 8, not 8.0.
  row.rateAttribute = 0.125;
  EXPECT_EQ(BeastRules::BonusText(row), "[2f2117]提升成员战斗中队伍上阵角色[f21126]12.5%[2f2117]的血量");
  // The property panel's text is the shared one with a line about levels in front, joined by a
  // line break.
  EXPECT_EQ(LeagueMonsterProperty::BonusText(row),
            "[2f2117]（等级可提升力量加成）\n提升成员战斗中队伍上阵角色[f21126]12.5%[2f2117]的血量");
  // The type picks only the last word of the sentence: 3 ends in 血量, 2 in 防御. A type without a
  // name, such as 5, gives an empty word.
  row.type = 2;
  row.rateAttribute = 0.08;
  EXPECT_EQ(BeastRules::BonusText(row), "[2f2117]提升成员战斗中队伍上阵角色[f21126]8%[2f2117]的防御");
  EXPECT_EQ(BeastRules::Percent(0.05), "5");
  EXPECT_EQ(BeastRules::PowerName(5), "");
}

TEST(BeastRules, RenameChecksInTheirOrder) {
  struct Case {
    const char* name;
    // No value means that the name is accepted. The check for an empty name comes first and treats
    // blanks alone as empty. The length is counted in characters, not bytes: eight Chinese
    // characters pass although they take 24 bytes in UTF-8.
    std::optional<std::string> refusal;
  } cases[] = {
      {"", "神兽名称输入不能为空,请输入要修改的昵称!"},
      {"   ", "神兽名称输入不能为空,请输入要修改的昵称!"},
      {"八个字的神兽名字", std::nullopt},
      {"九个字的神兽的名字", "神兽名称不能超过8个字"},
      // Blanks count towards the length.
      {" 八个字的神兽名字", "神兽名称不能超过8个字"},
      {"abcdefgh", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(BeastRules::RenameRefusal(c.name), c.refusal) << c.name;
}

TEST(BeastRules, GradeNamesCoverGradesZeroToTwenty) {
  EXPECT_EQ(BeastRules::GradeName(0), "[82969c]白");
  EXPECT_EQ(BeastRules::GradeName(19), "[FF00FF]彩+3");
  EXPECT_EQ(BeastRules::GradeName(20), "[FF00FF]彩+4");
  // One step past either end gives an empty text, so the grade needn't be checked before the call.
  EXPECT_EQ(BeastRules::GradeName(21), "");
  EXPECT_EQ(BeastRules::GradeName(-1), "");
}

TEST(BeastRules, CostRowsGiveTheirItemAndCount) {
  OrderedMap<std::string, Ptr<FuncMall>> rows;
  const auto put = [&](const std::string& name, const std::string& extra) {
    auto r = MakePtr<FuncMall>();
    r->name = name;
    r->extra = extra;
    rows.Set(name, r);
  };
  // The second number is the item and the third the count: item 78, 20 of them. The other two rows
  // each break one condition, and a row that can't be read in full gives no cost at all, not a
  // partial one.
  put("LEAGUE_MONSTER_JINJIE-3", "1,78,20");
  put("LEAGUE_MONSTER_JINJIE-4", "1,78");
  put("LEAGUE_MONSTER_JINJIE-5", "1,x,20");
  XmlSysConfig::SetFuncMall(rows);
  const auto cost = BeastRules::CostOf("LEAGUE_MONSTER_JINJIE-3");
  // Ends the test if there is no cost, because the lines after it dereference the optional.
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->itemId, 78);
  EXPECT_EQ(cost->count, 20);
  EXPECT_FALSE(BeastRules::CostOf("LEAGUE_MONSTER_JINJIE-4"));  // two numbers only
  EXPECT_FALSE(BeastRules::CostOf("LEAGUE_MONSTER_JINJIE-5"));  // not a number
  EXPECT_FALSE(BeastRules::CostOf("LEAGUE_MONSTER_JINJIE-6"));  // no row
  // The table is global, so it is put back for the tests that follow.
  XmlSysConfig::Reset();
}

TEST(BeastRules, EachPieceRaisesItsTwoAttributes) {
  RoleEquipConf r;
  // Every attribute has its own value from 1 to 8, so a number that comes back names its field.
  // The helmet's 3 and 6 are hp and hitRes, and its icons 32003 and 32006 end in the same digits.
  // Two equal values here would hide a mix-up.
  r.attack = 1, r.defence = 2, r.hp = 3, r.speed = 4, r.hit = 5, r.hitRes = 6, r.crit = 7, r.critRes = 8;
  struct Case {
    int32_t type;
    const char* name;
    int64_t first, second;
    const char *firstIcon, *secondIcon;
  } cases[] = {{7, "头盔", 3, 6, "32003", "32006"},
               {8, "项链", 4, 5, "32004", "32005"},
               {9, "胸甲", 2, 8, "32002", "32008"},
               {10, "爪套", 1, 7, "32001", "32007"}};
  for (const Case& c : cases) {
    const auto p = LeagueMonsterEquipment::AttributesOf(c.type, r);
    EXPECT_EQ(LeagueMonsterEquipment::EquipName(c.type), c.name);
    EXPECT_EQ(p.first, c.first) << c.type;
    EXPECT_EQ(p.second, c.second) << c.type;
    // Compares the characters; a plain comparison of these pointers would only compare addresses.
    EXPECT_STREQ(p.firstIcon, c.firstIcon);
    EXPECT_STREQ(p.secondIcon, c.secondIcon);
  }
}

Ptr<LeagueMonsterEquip> Equip(int32_t type, int32_t level) {
  auto e = MakePtr<LeagueMonsterEquip>();
  e->type = type;
  e->level = level;
  return e;
}

TEST(BeastState, AnEquipmentReplyReplacesThePieceOfItsTypeOnly) {
  LeagueMonsterInfoMgr& mgr = LeagueMonsterInfoMgr::instance();
  // One piece of each type, with levels that tell them apart. The update looks for the type and
  // keeps the position: the new piece of type 9 lands at index 2, and its neighbour keeps level 2.
  mgr.monsterEquips = {Equip(7, 1), Equip(8, 2), Equip(9, 3), Equip(10, 4)};
  mgr.updateSingleEquip(Equip(9, 5));
  ASSERT_EQ(mgr.monsterEquips.size(), 4u);
  EXPECT_EQ(mgr.monsterEquips[2]->level, 5);
  EXPECT_EQ(mgr.monsterEquips[1]->level, 2);
  mgr.updateSingleEquip(Equip(11, 9));  // no such piece: nothing changes
  // Level 9 occurs only in the piece of the unknown type 11, so its absence shows that it was
  // neither added nor put in another's place.
  for (const auto& e : mgr.monsterEquips) EXPECT_NE(e->level, 9);
  auto beast = MakePtr<LeagueMonster>();
  beast->leagueId = 7001;
  // Storing the beast also copies its league's id into the manager, which is what the next line
  // reads.
  mgr.setLeagueMonster(beast);
  EXPECT_EQ(mgr.leagueId, 7001);
  mgr.monsterEquips.clear();
}

}  // namespace
