// The season pass's rules: the first claimable level and where the award list scrolls to, the big-award preview's
// target, the task lists made from the pass task table, the limit and order texts, the count-down, and what a
// purchase changes in its entry.
#include <gtest/gtest.h>

#include "TableRows.h"
#include "activities/permit/Permit.h"
#include "model/QuestRecords.h"
#include "model/ShopRecords.h"

namespace {

using Task = PermitView::BaseTaskData;

Ptr<PermitAwardInfo> Level(int32_t lv, int32_t status) {
  return Row<PermitAwardInfo>([&](PermitAwardInfo& a) { a.lv = lv, a.status = status, a.type = 3, a.count = 100; });
}

// A track of `n` levels, the levels in `claimable` claimable and those below `claimedBelow` claimed.
std::vector<Ptr<PermitAwardInfo>> Track(int n, std::vector<int> claimable, int claimedBelow = 0) {
  std::vector<Ptr<PermitAwardInfo>> out;
  for (int lv = 1; lv <= n; ++lv) {
    int32_t status = lv < claimedBelow ? PlayerPermit::STATUS_已领 : PlayerPermit::STATUS_不能领;
    for (int c : claimable)
      if (c == lv) status = PlayerPermit::STATUS_可领;
    out.push_back(Level(lv, status));
  }
  return out;
}

Ptr<PermitQuestDefine> QuestRow(int32_t id, int32_t target, const char* key = "PVE") {
  return Row<PermitQuestDefine>([&](PermitQuestDefine& r) {
    r.id = id, r.name = "任务" + std::to_string(id), r.description = "说明" + std::to_string(id), r.target = target;
    r.addExperience = 10 * id, r.jumpModule = key;
  });
}

Ptr<QuestProgress> Done(int32_t id, int32_t progress, int32_t status) {
  return Row<QuestProgress>([&](QuestProgress& p) { p.id = id, p.progress = progress, p.status = status; });
}

Ptr<QuestDetail> Detail(int32_t type, std::vector<Ptr<QuestProgress>> progress) {
  return Row<QuestDetail>([&](QuestDetail& d) { d.type = type, d.questProgress = std::move(progress); });
}

std::vector<int32_t> Ids(const std::vector<Task>& list) {
  std::vector<int32_t> out;
  for (const Task& t : list) out.push_back(t.id);
  return out;
}

Mall Entry(int32_t limitNum, int32_t buyNum, int32_t num = 1) {
  Mall m;
  m.limitType = 1, m.limitNum = limitNum, m.buyNum = buyNum, m.num = num;
  return m;
}

class PermitRulesTest : public ::testing::Test {
 protected:
  void TearDown() override { XmlSysConfig::Reset(); }
};

TEST_F(PermitRulesTest, FirstClaimableCountsSeniorAwardsOnlyWithTheSeniorPass) {
  struct Case {
    std::vector<int> top, bottom;
    bool senior;
    std::optional<int32_t> first;
  } cases[] = {
      {{30, 31}, {}, false, 29}, {{}, {5}, false, std::nullopt},  // a senior award without the pass counts for nothing
      {{}, {5}, true, 4},        {{40}, {7}, true, 6},           {{40}, {7}, false, 39}, {{}, {}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto first = PermitView::FirstClaimable(Track(80, c.top), Track(80, c.bottom), c.senior);
    EXPECT_EQ(first, c.first) << "top " << c.top.size() << " bottom " << c.bottom.size() << " senior " << c.senior;
  }
  // A shorter senior list is read as far as it goes.
  EXPECT_EQ(PermitView::FirstClaimable(Track(80, {}), Track(3, {2}), true), 1);
}

TEST_F(PermitRulesTest, TheListGoesToItsStartItsEndOrTheRowBeforeTheTarget) {
  using P = PermitView::ScrollPlan;
  struct Case {
    int rows, index;
    P plan;
  } cases[] = {{80, 30, P::Row}, {80, 2, P::Start}, {80, 3, P::Start}, {80, 4, P::Row},
               {80, 13, P::Row}, {80, 76, P::Row},  {80, 77, P::End},  {80, 78, P::End},
               {80, 81, P::End}, {5, 1, P::Start},  {3, 1, P::End}};
  for (const Case& c : cases)
    EXPECT_EQ(PermitView::PlanScroll(c.rows, c.index), c.plan) << c.rows << " rows, index " << c.index;
}

TEST_F(PermitRulesTest, ThePreviewShowsTheNextBigAwardAndHidesPastTheLast) {
  const std::vector<int32_t> levels{10, 20, 30, 40, 50, 60, 70, 80};
  std::vector<float> offsets;
  for (int32_t lv : levels) offsets.push_back(PermitView::BigAwardOffset(100, lv, 560, 80));
  // The tenth level's cell reaches the right edge of a 560-wide view when (1000 - 560) / (8000 - 560) is scrolled.
  EXPECT_FLOAT_EQ(offsets[0], 440.f / 7440.f);
  EXPECT_FLOAT_EQ(offsets[7], 1.f);
  EXPECT_EQ(PermitView::BigAwardTarget(levels, offsets, 0), 10);
  EXPECT_EQ(PermitView::BigAwardTarget(levels, offsets, offsets[0]), std::nullopt);
  EXPECT_EQ(PermitView::BigAwardTarget(levels, offsets, offsets[0] + 0.01f), 20);
  EXPECT_EQ(PermitView::BigAwardTarget(levels, offsets, (offsets[3] + offsets[4]) / 2), 50);
  EXPECT_EQ(PermitView::BigAwardTarget(levels, offsets, offsets[7] - 0.001f), 80);
  EXPECT_EQ(PermitView::BigAwardTarget(levels, offsets, 1), 0);  // past the last: hidden
  EXPECT_EQ(PermitView::BigAwardTarget({}, {}, 0.5f), std::nullopt);
  // A list no wider than its view has nothing to scroll.
  EXPECT_FLOAT_EQ(PermitView::BigAwardOffset(100, 3, 560, 5), 0);
}

TEST_F(PermitRulesTest, TaskListsTakeEveryTableRowWithItsProgressAndSplitByIdRange) {
  PutTable<PermitQuestDefine>({QuestRow(1001, 3), QuestRow(5, 3, "0"), QuestRow(1000, 1), QuestRow(1002, 2)});
  const PermitView::PermitTask tasks({Detail(QuestDetail::PERMIT_DAILY_QUEST, {Done(1001, 3, 1), Done(1002, 1, 0)}),
                                      Detail(QuestDetail::PERMIT_WEEK_QUEST, {Done(5, 1, 0)})});
  // Both lists hold the whole table, in table order, each with its own kind's progress.
  ASSERT_EQ(Ids(tasks.TaskList), (std::vector<int32_t>{1001, 5, 1000, 1002}));
  ASSERT_EQ(Ids(tasks.TaskWeekList), (std::vector<int32_t>{1001, 5, 1000, 1002}));
  EXPECT_EQ(tasks.TaskList[0].CurProgess, 3);
  EXPECT_EQ(tasks.TaskList[0].state, 1);
  EXPECT_EQ(tasks.TaskList[0].TotalProgess, 3);
  EXPECT_EQ(tasks.TaskList[0].awardEX, 10010);
  EXPECT_EQ(tasks.TaskList[0].Describe, "说明1001");
  EXPECT_EQ(tasks.TaskList[1].CurProgess, 0);  // no daily progress of task 5
  EXPECT_EQ(tasks.TaskWeekList[1].CurProgess, 1);
  EXPECT_EQ(tasks.TaskWeekList[1].JumpModule, "0");
  EXPECT_EQ(tasks.TaskWeekList[0].state, 0);  // no weekly progress of task 1001
  // The daily grid lists ids above 1000, unfinished first; the weekly grid ids up to 999; 1000 shows nowhere.
  EXPECT_EQ(Ids(PermitView::DailyRows(tasks)), (std::vector<int32_t>{1002, 1001}));
  EXPECT_EQ(Ids(PermitView::WeekRows(tasks)), (std::vector<int32_t>{5}));
}

TEST_F(PermitRulesTest, AReplyOfOneKindLeavesTheOtherListEmpty) {
  PutTable<PermitQuestDefine>({QuestRow(1001, 3), QuestRow(5, 3)});
  const PermitView::PermitTask daily({Detail(QuestDetail::PERMIT_DAILY_QUEST, {}), nullptr});
  EXPECT_EQ(daily.TaskList.size(), 2u);
  EXPECT_TRUE(daily.TaskWeekList.empty());
  EXPECT_TRUE(PermitView::WeekRows(daily).empty());
}

TEST_F(PermitRulesTest, LimitAndOrderTexts) {
  EXPECT_EQ(PermitItem::LimitText(Entry(5, 4)), "限购 1/5");
  EXPECT_EQ(PermitItem::LimitText(Entry(5, 0)), "限购 5/5");
  Mall m = Entry(0, 0, 60);
  m.buyType = 19, m.goodsId = 50001;
  EXPECT_EQ(PermitItem::OrderExtra(m), "19,60,50001");
}

TEST_F(PermitRulesTest, APurchaseRaisesTheBoughtCountAlone) {
  Mall m = Entry(3, 0, 10);
  PermitItem::AddBought(m, 2);
  EXPECT_EQ(m.buyNum, 2);
  EXPECT_EQ(m.num, 10);  // what one purchase brings stays
  EXPECT_EQ(PermitItem::LimitText(m), "限购 1/3");
}

TEST_F(PermitRulesTest, CountdownShowsDaysHoursMinutesSeconds) {
  EXPECT_EQ(PermitView::CountdownText(TimeSpan::Of(1, 2, 3, 4)), "01天02时03分04秒");
  EXPECT_EQ(PermitView::CountdownText(TimeSpan::Of(123, 23, 59, 59)), "123天23时59分59秒");
  EXPECT_EQ(PermitView::CountdownText(TimeSpan(999)), "00天00时00分00秒");
}

}  // namespace
