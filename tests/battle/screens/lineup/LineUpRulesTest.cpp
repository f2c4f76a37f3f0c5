#include <gtest/gtest.h>

#include <algorithm>

#include "TableRows.h"
#include "battle/screens/lineup/LineUpRules.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "engine/base/Sort.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"

namespace {

Ptr<PlayerRole> Hero(int32_t id, int32_t rebirth) {
  auto r = MakePtr<PlayerRole>();
  r->roleId = id;
  r->rebirth = rebirth;
  return r;
}

std::vector<int32_t> Ids(const std::vector<Ptr<PlayerRole>>& roles) {
  std::vector<int32_t> out;
  for (const auto& r : roles) out.push_back(r->roleId);
  return out;
}

TEST(LineUpOrder, HeroesOffTheLineUpAscendByGradeAndThoseOnItFollow) {
  // Heroes 1..4 off the line-up with grades 5, 2, 5, 0; heroes 8 and 9 on it keep their order at the end.
  const std::vector<Ptr<PlayerRole>> all = {Hero(9, 7), Hero(1, 5), Hero(2, 2), Hero(8, 1), Hero(3, 5), Hero(4, 0)};
  const auto sorted = LineUpRules::SortFighterData(all, {8, 0, 0, 9, 0, 0});
  // The selection sort swaps 1 behind 3 on its first pass; among the equal grades the one met last (1) then
  // moves forward. The list's cells come from the end: grades 5, 5, 2, 0.
  EXPECT_EQ(Ids(sorted), (std::vector<int32_t>{4, 2, 1, 3, 9, 8}));
  EXPECT_EQ(Ids(all), (std::vector<int32_t>{9, 1, 2, 8, 3, 4}));  // the snapshot's list keeps its order
}

TEST(LineUpChanges, PaddingAndChangedSlots) {
  EXPECT_EQ(LineUpRules::Padded({5}, 4), (std::vector<int32_t>{5, 0, 0, 0}));
  EXPECT_EQ(LineUpRules::Padded({1, 2, 3, 4, 5, 6, 7}, 6), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(LineUpRules::Padded({}, 6), (std::vector<int32_t>(6, 0)));
  EXPECT_FALSE(LineUpRules::Changed({5, 0, 0, 0}, {5}));
  EXPECT_TRUE(LineUpRules::Changed({5, 0, 7, 0}, {5}));
  EXPECT_TRUE(LineUpRules::Changed({0, 5, 0, 0}, {5, 0, 0, 0}));
  EXPECT_FALSE(LineUpRules::Contains({0, 3}, 0));
}

class ClassCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    std::vector<Ptr<RoleConfig>> rows;
    for (auto [id, cls] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 2}, {6, 4}}) {
      auto r = MakePtr<RoleConfig>();
      r->id = id;
      r->roleClass = cls;
      rows.push_back(r);
    }
    PutTable<RoleConfig>(rows);
  }
  void TearDown() override {
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
  }
};

TEST_F(ClassCheckTest, TheQuestionFollowsTheMissingClass) {
  struct Case {
    std::vector<int32_t> lineUp;
    std::string question;
  };
  const std::vector<Case> cases = {
      {{5, 0, 6, 0, 0, 0}, LineUpRules::kNoDamageText},  // a tank and a healer only
      {{5, 3, 6, 0, 0, 0}, ""},                          // a helper counts as damage
      {{1, 2, 4, 0, 0, 0}, ""},
      {{1, 3, 0, 0, 0, 0}, LineUpRules::kNoTankText},  // no tank and no healer: only the tank is asked for
      {{1, 2, 0, 0, 0, 0}, LineUpRules::kNoHealerText},
      {{2, 4, 99, 0, 0, 0}, LineUpRules::kNoDamageText},  // an id without a row is skipped
  };
  for (const Case& c : cases) EXPECT_EQ(LineUpRules::checkPreFight(c.lineUp), c.question);
}

TEST(PetLineUp, OrderCountsNamesAndTheStoredText) {
  using LineUpRules::PetEntry;
  std::vector<PetEntry> pets = {{9, 3, 2, 1}, {4, 5, 1, 3}, {2, 3, 4, 3}, {1, 3, 2, 2}};
  StableSort(pets, LineUpRules::PetBefore);
  std::vector<int32_t> ids;
  for (const auto& p : pets) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 2, 1, 9}));
  EXPECT_EQ(LineUpRules::PetTabCount(pets, {4, 0, 0, 0}, 0), 3);
  EXPECT_EQ(LineUpRules::PetTabCount(pets, {4, 0, 0, 0}, 3), 1);
  EXPECT_EQ(LineUpRules::PetTabCount(pets, {4, 0, 0, 0}, 4), 0);
  EXPECT_EQ(LineUpRules::PetTabName(2) + "(" + std::to_string(LineUpRules::PetTabCount(pets, {}, 2)) + ")", "水(1)");
  EXPECT_EQ(LineUpRules::PetTabName(5), "");
  EXPECT_EQ(LineUpRules::AutoOnStageText({12, 0, 7, 0}, true), "12;7;");
  EXPECT_EQ(LineUpRules::AutoOnStageText({12, 0, 7, 0}, false), "");
  EXPECT_EQ(LineUpRules::AutoOnStageText({0, 0, 0, 0}, true), "");
  EXPECT_STREQ(LineUpRules::AutoSpriteName(true), "auto");
  EXPECT_STREQ(LineUpRules::AutoSpriteName(false), "select");
}

}  // namespace
