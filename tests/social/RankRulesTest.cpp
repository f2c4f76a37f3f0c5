// The rank lists' rules: how many rows each drag to the end adds, the medals and place numbers, and the texts of
// each tab's rows.
#include <gtest/gtest.h>

#include "model/LeagueRecords.h"
#include "model/PvpRecords.h"
#include "social/rank/RankListView.h"

namespace {

// Fifty records show ten rows at first and ten more a drag; nothing past the fiftieth, or past the rows there are.
TEST(RankRows, TenAtATimeUpToFifty) {
  struct Case {
    int drawn, available, more;
  } cases[] = {{0, 50, 10}, {10, 50, 10}, {40, 50, 10}, {50, 50, 0}, {0, 7, 7},
               {7, 7, 0},   {0, 0, 0},    {45, 60, 5},  {50, 60, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(RankRules::NextCount(c.drawn, c.available), c.more) << c.drawn << " of " << c.available;
}

TEST(RankRows, MedalsForTheFirstThreeNumbersToTheFortyNinth) {
  struct Case {
    int32_t rank;
    const char* medal;
    const char* number;
  } cases[] = {{1, "rank1", ""}, {3, "rank3", ""}, {4, "", "4"}, {49, "", "49"},
               {50, "", ""},     {0, "", ""},      {-2, "", ""}, {9999, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(RankRules::Medal(c.rank), c.medal) << c.rank;
    EXPECT_EQ(RankRules::PlaceNumber(c.rank), c.number) << c.rank;
  }
}

TEST(RankRows, EachTabShowsItsOwnTexts) {
  SuperArenaRank s;
  s.name = "星河小铃", s.leagueName = "晨星之家", s.totalAttackFighting = 52000, s.totalDefendFighting = 800;
  s.uid = 900001, s.rank = 2, s.head = 7;
  RankListItem a = RankRules::ItemOf(RankRules::SUPERPVP, s);
  EXPECT_EQ(a.paramList, (std::vector<std::string>{"星河小铃", "5.2万", "800", "晨星之家"}));
  EXPECT_EQ(a.uId, 900001);
  EXPECT_EQ(a.headIcon, "7");

  PlayerRoleRank r;
  r.roleName = "金穗", r.name = "月光小兔", r.level = 71, r.rebirth = 4, r.head = 3;
  RankListItem b = RankRules::ItemOf(RankRules::ROLE, r);
  EXPECT_EQ(b.paramList, (std::vector<std::string>{"金穗", "月光小兔", "71"}));
  EXPECT_EQ(b.rebirth, 4);

  FaceRank f;
  f.name = "晚风糖", f.face = 2600, f.leagueName = "";
  EXPECT_EQ(RankRules::ItemOf(RankRules::FACE, f).paramList, (std::vector<std::string>{"晚风糖", "", "2600", ""}));

  LeagueRank l;
  l.leagueName = "月影花园", l.name = "月光小兔", l.level = 5, l.playerCount = 24, l.fighting = 1'420'000;
  EXPECT_EQ(RankRules::ItemOf(RankRules::LEAGUE, l).paramList,
            (std::vector<std::string>{"月影花园", "月光小兔", "5", "24", "142万"}));
  EXPECT_STREQ(RankRules::Title(RankRules::PVP), "竞技榜");
  EXPECT_STREQ(RankRules::Title(6), "");
}

}  // namespace
