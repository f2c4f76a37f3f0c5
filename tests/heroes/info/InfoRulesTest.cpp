// The information pop-up's rules: equipment frames by slot, which bonds count by their members' grades, and the
// league beast's bonus text.
#include <gtest/gtest.h>

#include "heroes/info/SingleRoleInfo.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"

namespace {
// Checks RoleInfoRules on plain values, without a scene: an equipment map, bonds built by hand
// with a grade lookup, and bonus fractions. Bond pads its list with zeros to four members, and
// Members drops the zeros again, so {0, 4, 0, 7} reads back as {4, 7}.
RelationConf Bond(int32_t id, std::vector<int32_t> members) {
  RelationConf r;
  r.id = id;
  members.resize(4, 0);
  r.role1 = members[0], r.role2 = members[1], r.role3 = members[2], r.role4 = members[3];
  return r;
}
}  // namespace

TEST(InfoEquipment, FramesByTheSlotsLevelAndTheFirstWithoutOne) {
  std::map<int, Ptr<RoleEquipConf>> data;
  auto row = MakePtr<RoleEquipConf>();
  row->level = 159;
  data[3] = row;
  EXPECT_EQ(RoleInfoRules::GetEquipFrameOrBgLv(data, 3), 7);
  EXPECT_EQ(RoleInfoRules::GetEquipFrameOrBgLv(data, 4), 1);
  // The map shares this row, so changing it here moves slot 3 from frame 7 to 8.
  row->level = 160;
  EXPECT_EQ(RoleInfoRules::GetEquipFrameOrBgLv(data, 3), 8);
}

TEST(InfoRelations, BondsFromTenOhOneNeedEveryMemberAboveGradeTwenty) {
  std::map<int32_t, int32_t> grades = {{1, 3}, {2, 21}, {5, 21}};
  auto gradeOf = [&](int32_t id) {
    auto it = grades.find(id);
    // A hero who is not held grades -1, which fails even bond 3, where grade 3 is enough.
    return it == grades.end() ? -1 : it->second;
  };
  EXPECT_TRUE(RoleInfoRules::IsHaveRelation(Bond(1000, {1, 2}), gradeOf));
  EXPECT_FALSE(RoleInfoRules::IsHaveRelation(Bond(1001, {1, 2}), gradeOf));
  EXPECT_TRUE(RoleInfoRules::IsHaveRelation(Bond(1001, {2, 5}), gradeOf));
  EXPECT_FALSE(RoleInfoRules::IsHaveRelation(Bond(3, {1, 9}), gradeOf));
  EXPECT_EQ(RoleInfoRules::Members(Bond(3, {0, 4, 0, 7})), (std::vector<int32_t>{4, 7}));
}

TEST(InfoLeague, TheBonusReadsItsPercentWithoutTrailingZeros) {
  EXPECT_EQ(RoleInfoRules::MagicalInfo(0.05, 1), "[2f2117]提升成员战斗中队伍上阵角色[f21126]5%[2f2117]的攻击");
  EXPECT_EQ(RoleInfoRules::MagicalInfo(0.125, 4), "[2f2117]提升成员战斗中队伍上阵角色[f21126]12.5%[2f2117]的速度");
  // In double arithmetic 0.07 * 100 is slightly above 7, so the text has to round it.
  EXPECT_EQ(RoleInfoRules::MagicalInfo(0.07, 3), "[2f2117]提升成员战斗中队伍上阵角色[f21126]7%[2f2117]的血量");
}
