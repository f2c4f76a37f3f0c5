// The league mines' shared state and rules: merging a pushed mine, the status cycle, the count-down texts, the
// award and score texts and the producing estimate.
#include <gtest/gtest.h>

#include "league/mines/LeagueMineGuard.h"
#include "league/mines/LeagueMineInfoMgr.h"
#include "model/LeagueRecords.h"

namespace {

Ptr<LeagueMine> Mine(int32_t id, int32_t status, const char* holder = "") {
  auto m = MakePtr<LeagueMine>();
  m->mineId = id;
  m->status = status;
  m->leagueName = holder;
  return m;
}

TEST(MineState, APushReplacesItsMineAndTheSelectionOnly) {
  LeagueMineInfoMgr& mgr = LeagueMineInfoMgr::leagueMineInfoMgr();
  mgr.LeagueMines.reset();
  mgr.LeagueMine_ = {};
  mgr.refresLeagueMines(Mine(1002, 3));  // before the first list: nothing
  EXPECT_FALSE(mgr.LeagueMines);
  mgr.LeagueMines = std::vector<Ptr<LeagueMine>>{Mine(1001, 1), Mine(1002, 2)};
  mgr.LeagueMine_ = (*mgr.LeagueMines)[1];
  mgr.refresLeagueMines(Mine(1002, 3, "晨星之家"));
  EXPECT_EQ((*mgr.LeagueMines)[1]->status, 3);
  EXPECT_EQ(mgr.LeagueMine_->leagueName, "晨星之家");
  mgr.refresLeagueMines(Mine(1009, 4));  // not in the list: not added
  EXPECT_EQ(mgr.LeagueMines->size(), 2u);
  EXPECT_EQ((*mgr.LeagueMines)[0]->status, 1);
  mgr.resetLeagueMinesStatus(1);  // producing ends: every mine waits
  EXPECT_EQ((*mgr.LeagueMines)[0]->status, 2);
  EXPECT_EQ((*mgr.LeagueMines)[1]->status, 2);
  mgr.LeagueMines.reset();
  mgr.LeagueMine_ = {};
}

TEST(MineRules, TheCycleOfStatuses) {
  struct Case {
    int32_t from, to;
  } cases[] = {{0, 0}, {1, 2}, {2, 4}, {3, 4}, {4, 1}, {7, 7}};
  for (const Case& c : cases) EXPECT_EQ(MineRules::NextStatus(c.from), c.to) << c.from;
  EXPECT_EQ(MineRules::ItemTip(4), "结算中");
  EXPECT_EQ(MineRules::DetailTip(4), "奖励结算中");
  EXPECT_EQ(MineRules::ItemTip(5), "");
}

TEST(MineRules, CountdownTexts) {
  EXPECT_EQ(MineRules::MapCountdown(3723), "01:02:03");
  EXPECT_EQ(MineRules::MapCountdown(86399), "23:59:59");
  EXPECT_EQ(MineRules::MapCountdown(2 * 86400 + 3 * 3600 + 15 * 60 + 9), "2天3小时15分");
  EXPECT_EQ(MineRules::Clock(-4), "00:00:00");
}

TEST(MineRules, AwardsScoresAndTheProducingEstimate) {
  const auto award = MineRules::AwardOf("0,102,60");
  ASSERT_TRUE(award);
  EXPECT_EQ(award->itemId, 102);
  EXPECT_EQ(award->count, 60);
  EXPECT_FALSE(MineRules::AwardOf("0,102"));
  EXPECT_DOUBLE_EQ(MineRules::ScoreMultiplier("积分:1200(1.5倍)"), 1.5);
  EXPECT_DOUBLE_EQ(MineRules::ScoreMultiplier("积分:1200(x倍)"), 0);
  EXPECT_DOUBLE_EQ(MineRules::ScoreMultiplier("积分:1200"), 1);
  // Producing until 20:00: at 10:00 half the day's count, at midnight none, past the end the hours to tomorrow's.
  MineRules::Progress p = MineRules::Producing(100, 20, 10);
  EXPECT_EQ(p.shown, 50);
  EXPECT_FLOAT_EQ(p.fill, 0.5f);
  EXPECT_EQ(MineRules::Producing(100, 20, 0).shown, 0);
  EXPECT_EQ(MineRules::Producing(100, 20, 22).shown, 100);
}

}  // namespace

namespace {

TEST(MineGuards, TheArmyIsListedByLevelHighestFirst) {
  std::vector<Ptr<LeagueDefendInfor>> list;
  for (auto [id, level] : {std::pair{1, 20}, {2, 45}, {3, 45}, {4, 30}}) {
    auto d = MakePtr<LeagueDefendInfor>();
    d->playerId = id;
    d->level = level;
    list.push_back(d);
  }
  LeagueMineGuardArmyView::SortByLevel(list);
  std::vector<int64_t> ids;
  for (const auto& d : list) ids.push_back(d->playerId);
  EXPECT_EQ(ids, (std::vector<int64_t>{2, 3, 4, 1}));  // equal levels keep their order
}

}  // namespace
