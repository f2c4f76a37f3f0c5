// The task and achievement model from small tables: display windows, states, counts, the experience rate, both
// sort orders, the achievement chains' phases, pushed progress and the activeness boxes.
#include <gtest/gtest.h>

#include "TableRows.h"
#include "activities/tasks/TaskData.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/QuestRecords.h"

namespace {

Ptr<Award> Gift(int32_t type, int32_t num, int32_t item = 0) {
  return Row<Award>([&](Award& a) { a.type = type, a.itemId = item, a.num = num; });
}

Ptr<DailyQuestDefine> Daily(int32_t id, int32_t level = 1, int32_t target = 1, Ptr<Award> award = Gift(3, 100)) {
  return Row<DailyQuestDefine>([&](DailyQuestDefine& r) {
    r.id = id, r.level = level, r.name = "任务" + std::to_string(id), r.description = "说明", r.target = target;
    r.awardPoint1 = 10, r.award1 = {award}, r.jumpModule = "PVE", r.icon = "PVE";
  });
}

Ptr<QuestDefine> Achieve(int32_t questId, int32_t phase, int32_t target, int awards = 1) {
  return Row<QuestDefine>([&](QuestDefine& r) {
    r.questId = questId, r.phase = phase, r.name = "成就" + std::to_string(questId) + "-" + std::to_string(phase);
    r.target = target, r.jumpModule = "0", r.icon = "PVE";
    for (int i = 0; i < awards; ++i) r.award.push_back(Gift(2, 10 * (i + 1)));
  });
}

Ptr<AchievementAward> Box(int32_t id, int32_t type, int32_t point) {
  return Row<AchievementAward>(
      [&](AchievementAward& r) { r.id = id, r.type = type, r.point = point, r.award = {Gift(2, point)}; });
}

Ptr<QuestProgress> Progress(int32_t id, int32_t progress, int32_t status, int32_t phase = 1) {
  return Row<QuestProgress>([&](QuestProgress& p) {
    p.id = id, p.progress = progress, p.status = status, p.phase = phase, p.targetProgress = 0;
  });
}

Ptr<QuestDetail> Detail(int32_t type, int32_t point, std::vector<Ptr<QuestProgress>> progress,
                        std::vector<int32_t> boxes = {}) {
  return Row<QuestDetail>([&](QuestDetail& d) {
    d.type = type, d.point = point, d.questProgress = std::move(progress), d.achievements = std::move(boxes);
  });
}

std::vector<int32_t> Ids(const std::vector<Ptr<BaseTaskAchieveData>>& list) {
  std::vector<int32_t> out;
  for (const auto& e : list) out.push_back(e->id);
  return out;
}

const BaseTaskAchieveData& Entry(const std::vector<Ptr<BaseTaskAchieveData>>& list, int32_t id) {
  for (const auto& e : list)
    if (e->id == id) return *e;
  throw std::out_of_range("no entry " + std::to_string(id));
}

TaskContext At(int hour, int32_t level = 30, std::string channel = "8888") { return {level, hour, channel}; }

class TaskDataTest : public ::testing::Test {
 protected:
  void TearDown() override { XmlSysConfig::Reset(); }
};

TEST_F(TaskDataTest, DisplayWindowsByIdHourAndChannel) {
  struct Case {
    int32_t id;
    int hour;
    const char* channel;
    bool shown;
  } cases[] = {
      {100, 10, "8888", false}, {100, 11, "8888", true},  {100, 12, "8888", true},   {100, 13, "8888", false},
      {101, 17, "8888", true},  {101, 19, "8888", false}, {102, 21, "8888", true},   {102, 22, "8888", false},
      {103, 13, "8888", true},  {104, 19, "8888", true},  {105, 22, "8888", true},   {105, 23, "8888", false},
      {250, 12, "8888", false}, {999, 12, "8888", false}, {1001, 12, "8888", false}, {1001, 12, "0001", true},
      {7, 3, "8888", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TaskData::GeIsDisplay(c.id, 30, c.hour, c.channel), c.shown) << c.id << " at " << c.hour;
}

TEST_F(TaskDataTest, StatesCountsLevelsAndTheExperienceRate) {
  PutTable<DailyQuestDefine>(
      {Daily(1), Daily(2, 1, 3), Daily(103), Daily(5, 31), Daily(6, 1, 1, Gift(7, 333)), Daily(1001)});
  PutTable<LvConst>({Row<LvConst>([](LvConst& r) { r.lv = 30, r.missionBonusMulti = 1500; })});
  PutTable<AchievementAward>({Box(1, 1, 20), Box(2, 1, 40), Box(3, 2, 1)});
  TaskData data({Detail(QuestDetail::DAILY_QUEST, 25, {Progress(1, 1, 1), Progress(2, 1, 0), Progress(6, 1, 2)}, {1})},
                At(13));
  // The task above the player's level is not listed; the channel task is listed but not displayed.
  EXPECT_EQ(data.TaskList.size(), 5u);
  EXPECT_THROW(Entry(data.TaskList, 5), std::out_of_range);
  EXPECT_FALSE(Entry(data.TaskList, 1001).IsDisplay);
  // A meal task without a record is claimable and counts in the total while shown, never as finished.
  EXPECT_EQ(Entry(data.TaskList, 103).state, 1);
  EXPECT_TRUE(Entry(data.TaskList, 103).IsDisplay);
  EXPECT_EQ(data.curFineshCout, 2);  // 1 (claimable) and 6 (claimed)
  EXPECT_EQ(data.totalCount, 4);     // 1, 2, 103, 6
  EXPECT_EQ(Entry(data.TaskList, 6).FirstAward->num, 499);
  EXPECT_EQ(Entry(data.TaskList, 1).FirstAward->num, 100);
  // The row's own award is a copy: the table keeps its 333.
  EXPECT_EQ(XmlSysConfig::TaskDefineList().at(4)->award1.at(0)->num, 333);
  EXPECT_EQ(data.pointCount, 25);
  EXPECT_EQ(data.totalPoint, 50);  // every listed task, displayed or not
  ASSERT_EQ(data.TaskActiveList.size(), 2u);
  EXPECT_TRUE(data.TaskActiveList[0]->isGet);
  EXPECT_TRUE(data.TaskActiveList[0]->IsComplete);
  EXPECT_FALSE(data.TaskActiveList[1]->isGet);
  EXPECT_FALSE(data.TaskActiveList[1]->IsComplete);
}

TEST_F(TaskDataTest, AShareTaskCountsOnlyWhileTheShareSwitchIsOn) {
  Ptr<DailyQuestDefine> share = Daily(13);
  share->jumpModule = "INVITE";
  PutTable<DailyQuestDefine>({Daily(1), share});
  const auto detail = Detail(QuestDetail::DAILY_QUEST, 0, {Progress(1, 1, 1)});
  TaskData off({detail}, At(9));
  EXPECT_FALSE(Entry(off.TaskList, 13).IsDisplay);
  EXPECT_EQ(off.totalCount, 1);  // the one task the player can finish: all done once it is
  EXPECT_EQ(off.curFineshCout, 1);
  TaskContext on = At(9);
  on.share = true;
  TaskData shared({detail}, on);
  EXPECT_TRUE(Entry(shared.TaskList, 13).IsDisplay);
  EXPECT_EQ(shared.totalCount, 2);
}

TEST_F(TaskDataTest, TaskOrderByStateThenRatio) {
  auto entry = [](int32_t id, int32_t state, int32_t cur, int32_t total) {
    auto e = MakePtr<BaseTaskAchieveData>();
    e->id = id, e->state = state, e->CurProgess = cur, e->TotalProgess = total;
    return e;
  };
  // A greater state moves forward; a lower state passes its predecessor on a greater ratio; equal entries stay.
  std::vector<Ptr<BaseTaskAchieveData>> list = {entry(1, 0, 1, 4), entry(2, 1, 0, 4), entry(3, 0, 3, 4),
                                                entry(4, 0, 3, 4)};
  TaskData::SortTaskList(list);
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{3, 4, 2, 1}));
  // A target of 0 with progress is an infinite ratio; 0 of 0 gives none, so nothing passes it and it passes nothing.
  list = {entry(1, 0, 1, 2), entry(3, 0, 1, 0)};
  TaskData::SortTaskList(list);
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{3, 1}));
  list = {entry(1, 0, 1, 2), entry(2, 0, 0, 0), entry(3, 0, 1, 0)};
  TaskData::SortTaskList(list);
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{1, 2, 3}));
  list = {entry(1, 0, 1, 2), entry(2, 0, 0, 0)};
  AchievementData::SortAchieList(list);
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{1, 2}));
  // The achievement order reads the ratio alone.
  list = {entry(1, 0, 2, 4), entry(2, 1, 1, 4)};
  AchievementData::SortAchieList(list);
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{1, 2}));
}

TEST_F(TaskDataTest, PushedProgressMergesByIdAndRebuilds) {
  PutTable<DailyQuestDefine>({Daily(1, 1, 3), Daily(2, 1, 3)});
  PutTable<AchievementAward>({Box(1, 1, 20)});
  TaskData data({Detail(QuestDetail::DAILY_QUEST, 5, {Progress(1, 1, 0)})}, At(9));
  EXPECT_EQ(data.curFineshCout, 0);
  data.RefreshTask({Progress(1, 3, 1), Progress(2, 2, 0)});
  EXPECT_EQ(data.taskProgress.size(), 2u);
  EXPECT_EQ(Entry(data.TaskList, 1).state, 1);
  EXPECT_EQ(Entry(data.TaskList, 1).CurProgess, 3);
  EXPECT_EQ(Entry(data.TaskList, 2).CurProgess, 2);
  EXPECT_EQ(data.TaskList.front()->id, 1);
  EXPECT_EQ(data.curFineshCout, 1);
  EXPECT_EQ(data.pointCount, 5);
  // A claimed box reported twice is recorded once.
  data.SetTaskActiveProgress(1);
  data.SetTaskActiveProgress(1);
  EXPECT_EQ(data.activeProgress, std::vector<int32_t>{1});
  EXPECT_TRUE(data.TaskActiveList.at(0)->isGet);
}

TEST_F(TaskDataTest, AchievementChainsFollowTheirPhase) {
  PutTable<QuestDefine>({Achieve(1, 1, 10), Achieve(1, 2, 20, 2), Achieve(2, 1, 5), Achieve(3, 1, 4)});
  PutTable<AchievementAward>({Box(7, 2, 1), Box(8, 1, 20)});
  AchievementData data({Detail(QuestDetail::QUEST, 3, {Progress(1, 12, 0, 2), Progress(2, 1, 1, 3)}, {7})});
  EXPECT_EQ(data.totalCount, 4);  // every row, all phases
  EXPECT_EQ(data.pointCount, 3);
  const BaseTaskAchieveData& chain = Entry(data.AchieveList, 1);
  EXPECT_EQ(chain.Name, "成就1-2");
  EXPECT_EQ(chain.TotalProgess, 20);
  EXPECT_TRUE(chain.IsDisplay);
  ASSERT_TRUE(chain.SconedAward);
  EXPECT_EQ(chain.SconedAward->num, 20);
  // A phase without a row keeps the first phase's texts and hides the entry; the other chains are not touched.
  const BaseTaskAchieveData& lost = Entry(data.AchieveList, 2);
  EXPECT_EQ(lost.Name, "成就2-1");
  EXPECT_FALSE(lost.IsDisplay);
  EXPECT_TRUE(Entry(data.AchieveList, 3).IsDisplay);
  EXPECT_FALSE(Entry(data.AchieveList, 3).SconedAward);
  EXPECT_EQ(Ids(data.AchieveList), (std::vector<int32_t>{1, 2, 3}));
  ASSERT_EQ(data.AchieveActiveList.size(), 1u);
  EXPECT_TRUE(data.AchieveActiveList[0]->isGet);
  data.RefreshAchie({Progress(3, 4, 1)});
  EXPECT_EQ(Ids(data.AchieveList), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(data.pointCount, 3);
}

TEST_F(TaskDataTest, TheLastDetailOfAKindWins) {
  PutTable<DailyQuestDefine>({Daily(1)});
  TaskData data({Detail(QuestDetail::DAILY_QUEST, 5, {Progress(1, 1, 1)}), Detail(QuestDetail::QUEST, 9, {}),
                 Detail(QuestDetail::DAILY_QUEST, 7, {})},
                At(9));
  EXPECT_EQ(data.pointCount, 7);
  EXPECT_EQ(Entry(data.TaskList, 1).state, 0);
}

TEST_F(TaskDataTest, HourOfTheServerClock) {
  // 2026-12-30 03:30 UTC is 11:30 on the game's clock.
  EXPECT_EQ(TaskData::GetCurHourTime(1798601400000), 11);
}

}  // namespace
