// The earlier intensify preview's sums: gold and materials over the levels looked ahead, in a list of their own.
#include <gtest/gtest.h>

#include "RulesTables.h"
#include "heroes/growth/intensify/EuipmentIntensify.h"

namespace {

Ptr<RoleEquipConf> EquipRow(int32_t type, int32_t level, int32_t gold, std::vector<std::pair<int32_t, int32_t>> mats) {
  return Row<RoleEquipConf>([&](RoleEquipConf& r) {
    r.id = type * 1000 + level;
    r.type = type;
    r.level = level;
    r.gold = gold;
    r.attack = 10 * level;
    for (auto [id, n] : mats) r.upgrade.push_back(MakeAward(0, id, n));
  });
}

class IntensifySums : public RulesTest {};

}  // namespace

TEST_F(IntensifySums, GoldAndMaterialsAddUpOverTheLevelsAheadWithoutTouchingTheRows) {
  PutTable<RoleEquipConf>({EquipRow(1, 1, 200, {{117, 1}, {118, 1}}), EquipRow(1, 2, 400, {{117, 2}, {102, 1}}),
                           EquipRow(1, 3, 600, {{117, 3}, {118, 2}})});
  const auto cost = IntensifyRules::Sum(1, 1, 3);
  EXPECT_EQ(cost.gold, 1200);
  EXPECT_EQ(cost.materials, (std::vector<std::pair<int32_t, int32_t>>{{117, 6}, {118, 3}, {102, 1}}));
  EXPECT_EQ(IntensifyRules::CostLine(cost), "强化费用：1200");
  EXPECT_EQ(IntensifyRules::MaterialLine(cost), "强化道具：117X6 , 118X3 , 102X1 , ");
  // The table's own rows keep their counts.
  EXPECT_EQ(XmlSysConfig::RoleEquip(1, 1)->upgrade.at(0)->num, 1);
  // Levels past the table cost nothing more.
  EXPECT_EQ(IntensifyRules::Sum(1, 3, 5).gold, 600);
  EXPECT_EQ(IntensifyRules::LevelText(1, 2), "LV：2\n攻击：20\n\n");
  EXPECT_EQ(IntensifyRules::LevelText(1, 9), "LV：9\n");
}
