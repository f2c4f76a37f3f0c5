// The roster's entries: built from the display rows, split into the owned and the not-owned grid by class, and the
// owned grid's order with the guide's swap.
#include "RulesTables.h"
#include "heroes/roster/TempRole.h"

namespace {

// Every row has display set, so the cases here vary only by id, class and the master flag.
Ptr<RoleConfig> Conf(int32_t id, int32_t roleClass, bool master = false) {
  return Row<RoleConfig>([&](RoleConfig& r) {
    r.id = id;
    r.roleClass = roleClass;
    r.isMaster = master;
    r.display = true;
  });
}

Ptr<PlayerRole> Hero(int32_t id, int32_t level, int32_t rebirth) {
  return Row<PlayerRole>([&](PlayerRole& r) {
    r.roleId = id;
    r.level = level;
    r.rebirth = rebirth;
  });
}

std::vector<int32_t> Ids(const TempRoleList& list) {
  std::vector<int32_t> out;
  for (const auto& e : list) out.push_back(e->roleId);
  return out;
}

}  // namespace

// Entries come back in row order, each joined to the owned hero with the same id. Row 1 has no
// such hero, so it gets level 1 and a null role, and callers must check isHave or role before
// reading hero data. Its roleType of 1 comes from the row's master flag, not from ownership.
TEST(RosterEntries, OwnershipLevelGradeAndKindComeFromTheOwnedHero) {
  const auto rows = std::vector<Ptr<RoleConfig>>{Conf(1, 3, true), Conf(2, 2)};
  const TempRoleList e = TempRoles::Build(rows, {Hero(2, 40, 5)});
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]->isHave, 0);
  EXPECT_EQ(e[0]->level, 1);
  EXPECT_EQ(e[0]->roleType, 1);
  EXPECT_EQ(e[0]->role, nullptr);
  EXPECT_EQ(e[1]->isHave, 1);
  EXPECT_EQ(e[1]->level, 40);
  EXPECT_EQ(e[1]->rebirth, 5);
  EXPECT_EQ(e[1]->roleType, 0);
}

// The index is a position in the filter, not a class number. 0 takes every class, 1 and 2 match
// classes 1 and 2, but 3 selects class 4 (heroes 4 and 5) and 4 selects class 3 (hero 3).
TEST(RosterFilter, EachIndexTakesItsClassAndNullHeroesLeaveBothEmpty) {
  const auto rows = std::vector<Ptr<RoleConfig>>{Conf(1, 1), Conf(2, 2), Conf(3, 3), Conf(4, 4), Conf(5, 4)};
  const std::vector<Ptr<PlayerRole>> owned = {Hero(4, 10, 0), Hero(2, 10, 0)};
  const TempRoleList e = TempRoles::Build(rows, owned);
  struct Case {
    int index;
    std::vector<int32_t> mine, notMine;
  } cases[] = {{0, {2, 4}, {1, 3, 5}}, {1, {}, {1}}, {2, {2}, {}}, {3, {4}, {5}}, {4, {}, {3}}};
  for (const Case& c : cases) {
    const TempRoles::Split s = TempRoles::Filter(e, c.index, &owned, {});
    EXPECT_EQ(Ids(s.mine), c.mine) << "filter " << c.index;
    EXPECT_EQ(Ids(s.notMine), c.notMine) << "filter " << c.index;
  }
  // A null hero list differs from an empty one: the five entries do not move to the not-owned
  // grid, both grids stay empty.
  EXPECT_TRUE(TempRoles::Filter(e, 0, nullptr, {}).mine.empty());
  EXPECT_TRUE(TempRoles::Filter(e, 0, nullptr, {}).notMine.empty());
  EXPECT_EQ(TempRoles::FilterClass(5), -1);
}

// Filter writes isInBattle into the entries themselves, which the caller's list shares. The second
// call has an empty line-up and still finds hero 2 marked, so only freshly built entries start
// unmarked.
TEST(RosterFilter, TheLineUpMarkIsSetAndNeverCleared) {
  const auto rows = std::vector<Ptr<RoleConfig>>{Conf(1, 1), Conf(2, 1)};
  const std::vector<Ptr<PlayerRole>> owned = {Hero(1, 1, 0), Hero(2, 1, 0)};
  const TempRoleList e = TempRoles::Build(rows, owned);
  TempRoles::Filter(e, 0, &owned, {0, 2, 0, 0, 0, 0});
  EXPECT_FALSE(e[0]->isInBattle);
  EXPECT_TRUE(e[1]->isInBattle);
  TempRoles::Filter(e, 0, &owned, {});
  EXPECT_TRUE(e[1]->isInBattle);
}

// Hero 5 leads through the line-up despite grade 0 and level 1, and hero 3 follows with grade 3
// despite level 10. The rest share grade 1: 2 and 4 tie at level 60, so the lower id goes first,
// and 1 is last at level 50.
TEST(RosterOrder, LineUpThenGradeThenLevelThenLowerId) {
  const auto rows = std::vector<Ptr<RoleConfig>>{Conf(1, 1), Conf(2, 1), Conf(3, 1), Conf(4, 1), Conf(5, 1)};
  const std::vector<Ptr<PlayerRole>> owned = {Hero(1, 50, 1), Hero(2, 60, 1), Hero(3, 10, 3), Hero(4, 60, 1),
                                              Hero(5, 1, 0)};
  const TempRoleList e = TempRoles::Build(rows, owned);
  TempRoleList mine = TempRoles::Filter(e, 0, &owned, {5}).mine;
  TempRoles::SortOwned(mine, 0);
  EXPECT_EQ(Ids(mine), (std::vector<int32_t>{5, 3, 2, 4, 1}));
}

TEST(RosterOrder, GuideStepTwentyOneBringsHeroFourSecondOnlyWithThreeOrMore) {
  const auto rows = std::vector<Ptr<RoleConfig>>{Conf(1, 1), Conf(2, 1), Conf(4, 1)};
  std::vector<Ptr<PlayerRole>> owned = {Hero(1, 30, 0), Hero(2, 20, 0), Hero(4, 10, 0)};
  TempRoleList mine = TempRoles::Filter(TempRoles::Build(rows, owned), 0, &owned, {}).mine;
  // Levels 30, 20 and 10 give 1, 2, 4, then the guide step moves hero 4 into second place. Sorting
  // the same list again with step 0 restores the plain order.
  TempRoles::SortOwned(mine, TempRoles::kGuideSwapStep);
  EXPECT_EQ(Ids(mine), (std::vector<int32_t>{1, 4, 2}));
  TempRoles::SortOwned(mine, 0);
  EXPECT_EQ(Ids(mine), (std::vector<int32_t>{1, 2, 4}));
  owned.pop_back();
  TempRoleList two = TempRoles::Filter(TempRoles::Build(rows, owned), 0, &owned, {}).mine;
  TempRoles::SortOwned(two, TempRoles::kGuideSwapStep);
  EXPECT_EQ(Ids(two), (std::vector<int32_t>{1, 2}));
}

// The grid is two wide, so five entries need three rows and none need no row.
TEST(RosterLayout, RowsCountAHalfFilledRowAndElementColoursFallBackToBlack) {
  EXPECT_EQ(TempRoles::Rows(5), 3);
  EXPECT_EQ(TempRoles::Rows(4), 2);
  EXPECT_EQ(TempRoles::Rows(0), 0);
  EXPECT_EQ(TempRoles::ElementColor(1), Color::Rgb(0x06708F));
  EXPECT_EQ(TempRoles::ElementColor(7), Color::Black());
}
