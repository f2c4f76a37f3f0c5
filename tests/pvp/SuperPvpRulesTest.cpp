// Super PVP's rules: team texts read and written, the saved test, the drop rules of the legion editor, the award
// band of a rank and the dealing of teams to the card's rows.
#include <gtest/gtest.h>

#include "pvp/rules/ArenaRules.h"
#include "pvp/rules/SuperPvpRules.h"

namespace {

using SuperPvpRules::Legion;

TEST(SuperPvpTeamText, ReadsPadsAndWritesEveryPosition) {
  struct Case {
    const char* text;
    int32_t positions;
    const char* written;
    int32_t count;
  } cases[] = {
      {"3,0,7", 3, "3,0,7", 2}, {"", 3, "0,0,0", 0}, {"5", 3, "5,0,0", 1},
      {"x,4", 3, "0,4,0", 1},   {"2", 1, "2", 1},    {"1,2,3,4", 3, "1,2,3,4", 4},
  };
  for (const Case& c : cases) {
    SuperPvpTeam t = SuperPvpRules::ReadTeam(c.text, c.positions);
    EXPECT_EQ(t.getTeamInString(), c.written) << c.text;
    EXPECT_EQ(t.getRoleCount(), c.count) << c.text;
  }
  EXPECT_TRUE(SuperPvpTeam::Instacne().getLegionList("").empty());
  EXPECT_EQ(SuperPvpTeam::Instacne().getLegionList("1,,2"), (std::vector<int32_t>{1, 0, 2}));
}

TEST(SuperPvpTeamText, AHeroDroppedOnAShortTeamsLastPositionIsSaved) {
  SuperPvpTeam t = SuperPvpRules::ReadTeam("4", SuperPvpRules::kHeroPositions);
  t.insertRoleId(2, 9);
  EXPECT_EQ(t.getTeamInString(), "4,0,9");
  EXPECT_EQ(t.getRoleId(1), 0);
  EXPECT_TRUE(t.isRoleJoinTeam(9));
  EXPECT_EQ(t.NonZero(), (std::vector<int32_t>{4, 9}));
}

TEST(SuperPvpSaved, ComparesWhatTheFramesWouldSend) {
  EXPECT_TRUE(SuperPvpRules::Saved({"1,0,0", "2,0,0", "0,0,0"}, {"1", "2,0", ""}, 3));
  EXPECT_FALSE(SuperPvpRules::Saved({"1,0,0", "0,2,0", "0,0,0"}, {"1", "2,0", ""}, 3));
  EXPECT_TRUE(SuperPvpRules::Saved({"0", "5", "0"}, {"", "5", "0"}, 1));
}

struct Teams {
  SuperPvpTeam a = SuperPvpRules::ReadTeam("1,0,0", 3), b = SuperPvpRules::ReadTeam("2,3,0", 3),
               c = SuperPvpRules::ReadTeam("0,0,0", 3);
  Legion l{&a, &b, &c};
};

TEST(SuperPvpHeroDrops, ATeamKeepsItsLastHero) {
  Teams t;
  EXPECT_FALSE(SuperPvpRules::HeroToList(t.l, 1, 0));            // the only hero of A, back to the list
  EXPECT_FALSE(SuperPvpRules::HeroToEmpty(t.l, 1, 0, 1, 2, 2));  // or onto B's empty position
  EXPECT_EQ(t.a.getTeamInString(), "1,0,0");
  EXPECT_TRUE(SuperPvpRules::HeroToEmpty(t.l, 1, 0, 1, 1, 2));  // moving inside its own team is allowed
  EXPECT_EQ(t.a.getTeamInString(), "0,0,1");
  EXPECT_EQ(SuperPvpRules::HeroOnHero(t.l, 1, 2, 1, 2, 0), 0);  // onto a hero of B: the two change places
  EXPECT_EQ(t.a.getTeamInString(), "0,0,2");
  EXPECT_EQ(t.b.getTeamInString(), "1,3,0");
  EXPECT_TRUE(SuperPvpRules::HeroToList(t.l, 2, 1));  // B holds two: one may leave
  EXPECT_EQ(t.b.getTeamInString(), "1,0,0");
}

TEST(SuperPvpHeroDrops, FromTheListIntoAnEmptyTeamOrOntoAHero) {
  Teams t;
  EXPECT_TRUE(SuperPvpRules::HeroToEmpty(t.l, 0, -1, 7, 3, 1));
  EXPECT_EQ(t.c.getTeamInString(), "0,7,0");
  EXPECT_EQ(SuperPvpRules::HeroOnHero(t.l, 0, -1, 8, 2, 1), 3);  // 3 goes back to the list
  EXPECT_EQ(t.b.getTeamInString(), "2,8,0");
  EXPECT_TRUE(SuperPvpRules::HeroToList(t.l, 0, -1));  // a list head let go outside: nothing moves
}

TEST(SuperPvpHeroDrops, AHeadLetGoOnItsOwnPlaceStaysThere) {
  Teams t;
  // Lifted, the head leaves its place looking empty; let go there, the place takes it back and the team's only
  // hero stays in the team.
  ASSERT_TRUE(SuperPvpRules::PlaceFree(t.l, 1, 0, 1, 0));
  EXPECT_TRUE(SuperPvpRules::HeroToEmpty(t.l, 1, 0, 1, 1, 0));
  EXPECT_EQ(t.a.getTeamInString(), "1,0,0");
  // Another hero's place is taken, whoever comes; an empty one is free for all.
  EXPECT_FALSE(SuperPvpRules::PlaceFree(t.l, 2, 1, 2, 0));
  EXPECT_FALSE(SuperPvpRules::PlaceFree(t.l, 2, 0, 0, -1));
  EXPECT_TRUE(SuperPvpRules::PlaceFree(t.l, 2, 2, 0, -1));
  EXPECT_TRUE(SuperPvpRules::PlaceFree(t.l, 3, 1, 2, 0));
  // A pet's own team: the same.
  SuperPvpTeam a = SuperPvpRules::ReadTeam("4", 1), b = SuperPvpRules::ReadTeam("0", 1),
               c = SuperPvpRules::ReadTeam("6", 1);
  Legion pets{&a, &b, &c};
  EXPECT_TRUE(SuperPvpRules::PlaceFree(pets, 1, 0, 1, 0));
  EXPECT_FALSE(SuperPvpRules::PlaceFree(pets, 3, 0, 1, 0));
  SuperPvpRules::PetToEmpty(pets, 1, 4, 1);
  EXPECT_EQ(a.getTeamInString(), "4");
}

TEST(SuperPvpPetDrops, APetTeamMayBeLeftEmpty) {
  SuperPvpTeam a = SuperPvpRules::ReadTeam("4", 1), b = SuperPvpRules::ReadTeam("0", 1),
               c = SuperPvpRules::ReadTeam("", 1);
  Legion l{&a, &b, &c};
  SuperPvpRules::PetToEmpty(l, 1, 4, 2);
  EXPECT_EQ(a.getTeamInString() + "|" + b.getTeamInString(), "0|4");
  SuperPvpRules::PetToEmpty(l, 0, 6, 1);
  EXPECT_EQ(SuperPvpRules::PetOnPet(l, 0, 5, 1), 6);
  EXPECT_EQ(a.getTeamInString(), "5");
  EXPECT_EQ(SuperPvpRules::PetOnPet(l, 1, 5, 2), 0);
  EXPECT_EQ(a.getTeamInString() + "|" + b.getTeamInString(), "4|5");
  SuperPvpRules::PetToList(l, 2);
  EXPECT_EQ(b.getTeamInString(), "0");
  EXPECT_EQ(SuperPvpRules::FightingText(SuperPvpRules::PetFighting(0, 7)), "战力:0");
  EXPECT_EQ(SuperPvpRules::PetFighting(12, 7), 84);
}

TEST(SuperPvpAwards, BandsFromTheTableOrderAndTheCurrentAward) {
  auto key = [](int n) { return std::string(SuperPvpRules::kRankAwardKey) + std::to_string(n); };
  const std::vector<std::pair<std::string, std::string>> rows = {
      {key(1), "2,0,500;0,116,20"},  {key(2), "2,0,420;0,116,16"}, {key(3), "2,0,360;0,116,14"},
      {key(10), "2,0,260;0,116,10"}, {key(50), "2,0,180;0,116,8"}, {key(70), "2,0,150"},
      {key(100), "2,0,120;0,116,6"},
  };
  std::vector<std::string> texts;
  for (const auto& b : ArenaRules::AwardBands(rows, SuperPvpRules::kRankAwardKey)) texts.push_back(b.rankText);
  EXPECT_EQ(texts, (std::vector<std::string>{"第1名", "第2名", "第3名", "第10名", "第11-50名", "第51-100名"}));
  const auto at37 = SuperPvpRules::CurrentAward(rows, 37);
  ASSERT_TRUE(at37);
  EXPECT_EQ(at37->gem, 180);
  EXPECT_EQ(at37->clover, 8);
  EXPECT_EQ(SuperPvpRules::CurrentAward(rows, 70)->gem, 120);  // the single-award row starts no band
  EXPECT_FALSE(SuperPvpRules::CurrentAward(rows, 101));
  EXPECT_FALSE(SuperPvpRules::CurrentAward(rows, 0));
}

TEST(SuperPvpCard, DealsTheThreeTeamsToDifferentRows) {
  for (int first = 0; first < 3; ++first)
    for (int second = 0; second < 2; ++second) {
      int calls = 0;
      const auto rows = SuperPvpRules::DealRows([&](int n) {
        return calls++ == 0 ? first : calls == 2 ? second : n - 1;
      });
      std::array<int32_t, 3> sorted = rows;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, (std::array<int32_t, 3>{0, 1, 2}));
      EXPECT_EQ(rows[0], first);
    }
}

}  // namespace
