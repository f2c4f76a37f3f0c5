// The territory hub's rules: unlocks by league level, the fight hours that light the counterpart and mine buttons,
// the beast's materials, the sweeping light and which tasks a monster stands for.
#include <gtest/gtest.h>

#include "league/territory/LeagueTerritory.h"
#include "model/GuideRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"

namespace {

TEST(TerritoryRules, UnlocksByTheLeagueLevelOfTheRow) {
  OpenLevelDefine row;
  row.level = 350;  // 350 / 100: league level 3
  EXPECT_EQ(TerritoryRules::OpenRefusal(&row, 2), std::optional<std::string>("家族3级开放该功能"));
  EXPECT_EQ(TerritoryRules::OpenRefusal(&row, 3), std::nullopt);
  EXPECT_EQ(TerritoryRules::OpenRefusal(nullptr, 1), std::nullopt);  // no row: open
}

TEST(TerritoryRules, FightHoursAtTheirEdges) {
  struct Case {
    int hour, minute;
    bool boss, mine;
  } cases[] = {{12, 59, false, false}, {13, 0, true, false},  {13, 30, true, false}, {13, 31, false, false},
               {19, 29, false, false}, {19, 30, true, false}, {19, 59, true, false}, {20, 0, false, true},
               {20, 50, false, true},  {20, 51, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(TerritoryRules::BossTime(c.hour, c.minute), c.boss) << c.hour << ":" << c.minute;
    EXPECT_EQ(TerritoryRules::MineTime(c.hour, c.minute), c.mine) << c.hour << ":" << c.minute;
  }
}

Ptr<Pack> P(int32_t id, int32_t count) {
  auto p = MakePtr<Pack>();
  p->goodsId = id;
  p->goodsCount = count;
  return p;
}

TEST(TerritoryRules, BeastMaterialsAreItems76To80Held) {
  EXPECT_FALSE(TerritoryRules::HasBeastMaterial({}));
  EXPECT_FALSE(TerritoryRules::HasBeastMaterial({P(75, 3), P(81, 3), P(78, 0), nullptr}));
  EXPECT_TRUE(TerritoryRules::HasBeastMaterial({P(75, 3), P(76, 1)}));
  EXPECT_TRUE(TerritoryRules::HasBeastMaterial({P(80, 2)}));
}

TEST(TerritoryRules, LightSweepsOverTwoHoursAndTasksSplitAtTen) {
  EXPECT_FLOAT_EQ(TerritoryRules::HolyLightAngle(0), -40);
  EXPECT_FLOAT_EQ(TerritoryRules::HolyLightAngle(60), 0);
  EXPECT_FLOAT_EQ(TerritoryRules::HolyLightAngle(119), 119 / 1.5f - 40);
  EXPECT_FLOAT_EQ(TerritoryRules::HolyLightAngle(120), -40);
  EXPECT_TRUE(TerritoryRules::IsPatrol(9));
  EXPECT_FALSE(TerritoryRules::IsPatrol(10));
  LeagueTaskProgress p;
  LeagueTaskDefine d;
  d.target = 2;
  p.times = 1;
  EXPECT_TRUE(TerritoryRules::Unfinished(p, &d));
  p.times = 2;
  EXPECT_FALSE(TerritoryRules::Unfinished(p, &d));
  EXPECT_FALSE(TerritoryRules::Unfinished(p, nullptr));  // no definition: nothing needed
}

// A task monster's plate keeps clear of the league's name card: it moves straight down under the card only when
// it would cover some of it or come nearer under it than the gap.
TEST(TerritoryRules, ANamePlateStandsClearOfTheLeaguesCard) {
  const Rect card{-460, 104, 300, 70};  // 104 to 174 high
  const Vec2 plate{130, 36};
  struct Case {
    Vec2 at, want;
  } cases[] = {
      {{-190, 200}, {-190, 200}},  // above the card's top: clear
      {{-190, 130}, {-190, 78}},   // over its middle: under it, 8 below
      {{-190, 185}, {-190, 78}},   // over its top edge
      {{-190, 90}, {-190, 78}},    // its top 4 units into the card's bottom
      {{-190, 84}, {-190, 78}},    // its top under the card, but nearer than 8
      {{-190, 60}, {-190, 60}},    // under it already
      {{-60, 130}, {-60, 130}},    // beside it, right
      {{-520, 130}, {-520, 78}},   // a sliver over its left end
      {{-530, 130}, {-530, 130}},  // just beside its left end
  };
  for (const Case& c : cases) {
    const Vec2 got = TerritoryRules::PlateClearOf(c.at, plate, card, 8);
    EXPECT_FLOAT_EQ(got.x, c.want.x) << c.at.x << "," << c.at.y;
    EXPECT_FLOAT_EQ(got.y, c.want.y) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
