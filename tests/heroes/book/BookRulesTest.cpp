// The collection book's order: heroes by the bucket of their grade (or configured quality when not owned), kept
// in table order inside a bucket, and the book's own hero kinds.
#include "RulesTables.h"
#include "heroes/book/HandBook.h"

TEST(BookBuckets, GradesFallIntoTheirBuckets) {
  const std::pair<int32_t, int> cases[] = {{-1, 4}, {0, 1},  {2, 3},  {3, 4},  {4, 4},  {5, 5},  {7, 5},
                                           {8, 6},  {11, 6}, {12, 7}, {15, 7}, {16, 8}, {21, 8}, {22, 0}};
  for (const auto& [phase, bucket] : cases) EXPECT_EQ(HandBookRules::GetQualityByPhase(phase), bucket) << phase;
}

class BookRoles : public RulesTest {};

TEST_F(BookRoles, OwnedHeroesSortByGradeOthersByQualityAndKindsAreTheBooksOwn) {
  auto conf = [](int32_t id, int32_t quality, bool master, bool display = true) {
    return Row<RoleConfig>([&](RoleConfig& r) {
      r.id = id;
      r.quality = quality;
      r.isMaster = master;
      r.display = display;
    });
  };
  UserInstance::instance().playerExtra->fighters = {Row<PlayerRole>([](PlayerRole& r) {
    r.roleId = 2;
    r.rebirth = 3;
  })};
  const TempRoleList list =
      HandBookRules::BuildRoles({conf(1, 5, true), conf(2, 0, false), conf(3, 1, false), conf(4, 2, false, false)});
  std::vector<int32_t> ids;
  for (const auto& e : list) ids.push_back(e->roleId);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(list[2]->roleType, 0);
  EXPECT_EQ(list[0]->roleType, 1);
  EXPECT_EQ(list[1]->isHave, 1);
  EXPECT_EQ(HandBookRules::Count(4, 12), "4/12");
}
