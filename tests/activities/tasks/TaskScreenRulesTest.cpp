// The task screen's own rules: the claim-all preview, the rows that the build's switches list, the level gate of
// the challenge jumps and the award icon names.
#include <gtest/gtest.h>

#include "TableRows.h"
#include "activities/tasks/TaskAchievement.h"
#include "model/ItemRecords.h"
#include "model/StageRecords.h"

namespace {

// The jump target defaults to a plain module, so only the cases about switches have to name one.
Ptr<BaseTaskAchieveData> Task(int32_t id, int32_t state, bool shown, Ptr<Award> award, std::string jump = "PVE") {
  auto e = MakePtr<BaseTaskAchieveData>();
  e->id = id, e->state = state, e->IsDisplay = shown, e->FirstAward = std::move(award), e->JumpModule = jump;
  return e;
}

// The arguments run type, item, count. The helper of the same name in the task model's tests takes
// the count second, so calls can't be copied between the two.
Ptr<Award> Gift(int32_t type, int32_t item, int32_t num) {
  return Row<Award>([&](Award& a) { a.type = type, a.itemId = item, a.num = num; });
}

// Rows 1 and 2 share type 2 and item 0 and become one entry of 20 + 30 = 50. Rows 3 and 4 share
// type 0 but differ in item, so they stay apart. Row 102 adds the fourth entry, and the result
// keeps the order of first appearance.
TEST(TaskScreenRules, ClaimAllPreviewSumsClaimableRowsByTypeAndItem) {
  const std::vector<Ptr<BaseTaskAchieveData>> list = {
      Task(1, 1, true, Gift(2, 0, 20)),    Task(2, 1, true, Gift(2, 0, 30)), Task(3, 1, true, Gift(0, 101, 1)),
      Task(4, 1, true, Gift(0, 114, 2)),   Task(5, 0, true, Gift(2, 0, 99)),  // in progress
      Task(100, 2, true, Gift(4, 0, 50)),                                     // a timed task already claimed
      Task(101, 1, false, Gift(4, 0, 50)),                                    // out of its hours
      Task(102, 1, true, Gift(4, 0, 50)),
  };
  const auto preview = TaskAchievementView::AllTaskPreview(list);
  // Stops the test here on a wrong size, since the lines below index up to 3.
  ASSERT_EQ(preview.size(), 4u);
  EXPECT_EQ(preview[0]->type, 2);
  EXPECT_EQ(preview[0]->num, 50);
  EXPECT_EQ(preview[1]->itemId, 101);
  EXPECT_EQ(preview[2]->itemId, 114);
  EXPECT_EQ(preview[3]->num, 50);
  // The rows keep their own awards.
  EXPECT_EQ(list[0]->FirstAward->num, 20);
  EXPECT_EQ(list[1]->FirstAward->num, 30);
}

// A claimed or undisplayed row is dropped whatever the switches say. Beyond that, CHARGE rows need
// the charge switch, INVITE rows the share switch and row 1001 the channel 0001.
TEST(TaskScreenRules, RowsListedUnderTheSwitches) {
  struct Case {
    int32_t id;
    int32_t state;
    bool shown;
    const char* jump;
    bool charge;
    const char* channel;
    bool share;
    bool listed;
  } cases[] = {
      {1, 0, true, "PVE", false, "8888", false, true},      {1, 2, true, "PVE", true, "8888", false, false},
      {1, 0, false, "PVE", true, "8888", false, false},     {8, 0, true, "CHARGE", false, "8888", false, false},
      {29, 1, true, "CHARGE", false, "8888", false, false}, {55, 0, true, "CHARGE", true, "8888", false, true},
      {1001, 0, true, "0", true, "8888", false, false},     {1001, 0, true, "0", true, "0001", false, true},
      {13, 0, true, "INVITE", true, "8888", false, false},  {13, 0, true, "INVITE", true, "8888", true, true},
  };
  // The award is null in each case, so the decision must not read it.
  for (const Case& c : cases)
    EXPECT_EQ(
        TaskAchievementView::ListsTask(*Task(c.id, c.state, c.shown, nullptr, c.jump), c.charge, c.channel, c.share),
        c.listed)
        << c.id << " " << c.jump;
}

TEST(TaskScreenRules, ChallengeJumpsWaitForTheEntryLevel) {
  // Two rows share the module, and the one with limit 30 decides: level 30 passes although the
  // other row asks for 50.
  PutTable<ChallengeDefine>({Row<ChallengeDefine>([](ChallengeDefine& r) { r.module = "Pk", r.enterLimit = 30; }),
                             Row<ChallengeDefine>([](ChallengeDefine& r) { r.module = "Pk", r.enterLimit = 50; })});
  EXPECT_EQ(TaskAchievementView::LockedLevel("Pk", 29), std::optional<int32_t>(30));
  // Reaching the limit exactly is enough.
  EXPECT_EQ(TaskAchievementView::LockedLevel("Pk", 30), std::nullopt);
  // A module without a row has no gate, even at level 1.
  EXPECT_EQ(TaskAchievementView::LockedLevel("Gold", 1), std::nullopt);
  // The tables are global and this test has no fixture to clear them, so the rows would otherwise
  // stay for later tests.
  XmlSysConfig::Reset();
}

TEST(TaskScreenRules, AwardIconNames) {
  // Types 2 and 7 are named by the negated type, type 0 by its item id. Type 11 gives an empty
  // name even though it carries an item id, and so does a missing award.
  EXPECT_EQ(TaskAchievementItem::GetAwardTextureId(Gift(2, 0, 1).get()), "-2");
  EXPECT_EQ(TaskAchievementItem::GetAwardTextureId(Gift(7, 0, 1).get()), "-7");
  EXPECT_EQ(TaskAchievementItem::GetAwardTextureId(Gift(0, 101, 1).get()), "101");
  EXPECT_EQ(TaskAchievementItem::GetAwardTextureId(Gift(11, 3, 1).get()), "");
  EXPECT_EQ(TaskAchievementItem::GetAwardTextureId(nullptr), "");
}

}  // namespace
