// The sweep results on the real pop-up template: a row a fight with the figures closed up, the kept entries
// only, the summary under the last row shown, the failure toast, and a close that stops the rows.
#include "RulesTables.h"
#include "api/ApiDoubles.h"
#include "items/widgets/PropItem.h"
#include "model/BattleRecords.h"
#include "sandbox/GameCalls.h"
#include "stages/widgets/Sweep.h"
#include "ui/UiFrameFixture.h"

namespace {

// Checks the sweep from both ends of its shared controller. SweepList hands made-up fights to
// ShowData and lets time pass while the pop-up adds its rows, then reads the nodes. SweepRequests
// calls Req and RepeatForAdvert with a recording sender in place of the network and reads the last
// call sent. The controller keeps its gate, round count and closing action between tests, so both
// fixtures set them first and drop the closing action at the end.
Ptr<BattleField> Fight(int32_t gold, int32_t exp, std::vector<Ptr<Award>> list) {
  auto bf = MakePtr<BattleField>();
  bf->result = MakePtr<BattleResult>();
  bf->result->gold = gold;
  bf->result->exp = exp;
  bf->result->list = std::move(list);
  return bf;
}

struct SweepList : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    Templates::RegisterComponent<SweepView>("SweepView");
    Templates::RegisterComponent<SweepItem>("SweepItem");
    Templates::RegisterComponent<PropItem>("PropItem");
    UserInstance::Reset();
    UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
    auto user = MakePtr<UserData>();
    // The summary shows these two as "12/1000".
    user->exp = 12;
    user->levelMaxExp = 1000;
    UserInstance::SetUserData(user);
    SweepController& c = SweepController::Get();
    c.goView = {};
    c.back = [this] { ++closed; };
    c.gateId = 12;
    c.round = 3;
    c.strTitle = "关卡扫荡";
  }
  void TearDown() override {
    // The closing action captures this fixture and would point at a dead object in the next test.
    SweepController::Get().back = nullptr;
    UserInstance::Reset();
    UiFrameTest::TearDown();
  }
  // The rows shown, in the order they were added.
  std::vector<Node*> Rows(const char* name = "wipeItem") {
    std::vector<Node*> out;
    Node* view = SweepController::Get().goView->node().FindDeep("view");
    // Copies made from a template node carry "(Clone)" after its name, which tells them from the
    // template itself; `name` picks the fight rows or the summary.
    for (const auto& child : view->children())
      if (child->name == std::string(name) + "(Clone)" && child->activeSelf()) out.push_back(child.get());
    return out;
  }
  static std::string Text(Node& row, const char* name) { return row.FindDeep(name)->GetComponent<Label>()->text(); }
  int closed = 0;
};

TEST_F(SweepList, RowsCloseUpTheirFiguresAndTheSummaryFollowsTheLastRowShown) {
  // The first fight mixes every case: gold is 20 + 100 + 100 = 220, hero experience 30 and then 50
  // leaves 50, and item 101 needs one icon. The second has nothing to show.
  SweepController::Get().ShowData({Fight(20, 0,
                                         {MakeAward(3, 0, 100), MakeAward(3, 0, 100), MakeAward(6, 0, 30),
                                          MakeAward(6, 0, 50), MakeAward(0, 101, 2)}),
                                   Fight(0, 0, {}), Fight(40, 6, {})});
  ASSERT_TRUE(SweepController::Get().goView);
  Wait(0.1);
  ASSERT_EQ(Rows().size(), 1u) << "one row at once, the next 0.8 s later";
  // With 0.8 s between rows the third comes at about 1.6 s, so 2.6 s in all leaves time for the
  // summary too.
  Wait(2.5);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  Node* second = rows[1];
  Node& first = *rows[0];
  EXPECT_EQ(Text(first, "itemTimes"), "第 1 场");
  EXPECT_EQ(Text(first, "lbGold"), "220") << "the result's gold and both gold awards";
  EXPECT_EQ(Text(first, "lbRoleExp"), "50") << "the last hero experience counts, no sum";
  EXPECT_FALSE(first.FindDeep("lbDiamond")->activeSelf());
  EXPECT_FALSE(first.FindDeep("lbTeamExp")->activeSelf());
  // The hidden figures give up their places, so the two shown take the first two positions.
  EXPECT_EQ(first.FindDeep("lbGold")->localPosition(), first.FindDeep("pos1")->localPosition()) << "closed up";
  EXPECT_EQ(first.FindDeep("lbRoleExp")->localPosition(), first.FindDeep("pos2")->localPosition());
  ASSERT_TRUE(first.FindDeep("101")) << "the icon is named after its item";
  EXPECT_TRUE(first.FindDeep("101")->activeSelf());
  EXPECT_FALSE(first.FindDeep("prop2")->activeSelf()) << "one item, one icon";
  EXPECT_FALSE(first.FindDeep("lbNoDrop")->activeSelf());
  EXPECT_TRUE(second->FindDeep("lbNoDrop")->activeSelf()) << "a fight with nothing";
  // Row n stands at 280 - 180n, which puts the third at -260.
  EXPECT_FLOAT_EQ(rows[2]->localPosition().y, 280 - 180 * 3.0f);
  const auto summary = Rows("finish");
  ASSERT_EQ(summary.size(), 1u);
  // At -360, 100 below the last row.
  EXPECT_FLOAT_EQ(summary[0]->localPosition().y, 180 - 180 * 3.0f);
  EXPECT_EQ(Text(*summary[0], "expLabel"), "12/1000");
  // The true share is 12 / 1000 = 0.012, which the bar raises to 0.1.
  EXPECT_FLOAT_EQ(summary[0]->FindDeep("expBar")->GetComponent<ProgressBar>()->value(), 0.1f) << "never below 0.1";
}

TEST_F(SweepList, EntriesWithoutAResultAreSkippedAndTheSummaryLeavesNoGap) {
  auto empty = MakePtr<BattleField>();
  SweepController::Get().ShowData({Fight(10, 0, {}), empty, nullptr});
  Wait(3);
  ASSERT_EQ(Rows().size(), 1u);
  const auto summary = Rows("finish");
  ASSERT_EQ(summary.size(), 1u);
  // One row puts the summary at 0; counting the three rounds asked for would put it at -360.
  EXPECT_FLOAT_EQ(summary[0]->localPosition().y, 180 - 180 * 1.0f) << "three asked for, one shown";
}

TEST_F(SweepList, NoUsableResultOpensNothing) {
  SweepController::Get().ShowData({});
  // A null in front keeps the pop-up shut though a usable fight follows it; behind a usable fight,
  // as in the test above, it is only skipped.
  SweepController::Get().ShowData({nullptr, Fight(1, 0, {})});
  Frames(2);
  EXPECT_FALSE(SweepController::Get().goView);
}

TEST_F(SweepList, ClosingStopsTheRowsAndRunsTheCallerOnce) {
  SweepController::Get().ShowData({Fight(1, 0, {}), Fight(2, 0, {}), Fight(3, 0, {})});
  // Between the second row at 0.8 s and the third at 1.6 s, so the close comes while a row is
  // still due.
  Wait(0.9);
  ASSERT_EQ(Rows().size(), 2u);
  SweepController::Get().goView->DoHide();
  EXPECT_EQ(closed, 1);
  // Runs well past the time of the third row, so that a row or a second closing call left over
  // would show.
  Wait(3);
  EXPECT_FALSE(SweepController::Get().goView) << "the results go with their pop-up";
  EXPECT_EQ(closed, 1);
}

// The calls a sweep sends, as "function arguments".
struct SweepRequests : ::testing::Test, WithDefaultPolicy {
  void SetUp() override {
    AbsRequest::fullyTestSender = sender;
    SweepController& c = SweepController::Get();
    // Gate 0 and round 0 stand for "nothing swept yet", the state in which RepeatForAdvert
    // refuses.
    c.gateId = 0;
    c.round = 0;
    c.back = nullptr;
  }
  void TearDown() override {
    sender->calls.clear();
    AbsRequest::fullyTestSender = nullptr;
    SweepController::Get().back = nullptr;
  }
  std::string Sent() const {
    // With nothing sent the index wraps round to a huge number and at() throws, so the test fails
    // instead of reading a stale call.
    const SentCall& call = sender->calls.at(sender->calls.size() - 1);
    return call.function + " " + GameCalls::ArgumentsJson(call.function, ReceiveMsg(call.arguments));
  }
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
};

TEST_F(SweepRequests, OneRoundGoesAloneAndMoreGoTogetherWithTheAdvertsRecord) {
  // wipe carries only the gate and the mode, so it serves for one round or fewer without a record.
  // More rounds, or any record, need multiWipe, whose arguments are gate, mode as 0 or 1, rounds
  // and record.
  const struct {
    int32_t gate;
    bool elite;
    int32_t rounds, record;
    const char* sent;
  } cases[] = {
      {4, false, 1, 0, "G:BattleCareerHandler.wipe [4,0]"},
      {4, false, 0, 0, "G:BattleCareerHandler.wipe [4,0]"},
      {11, true, 3, 0, "G:BattleCareerHandler.multiWipe [11,1,3,0]"},
      {12, false, 10000, 0, "G:BattleCareerHandler.multiWipe [12,0,10000,0]"},
      {4, false, 1, 7, "G:BattleCareerHandler.multiWipe [4,0,1,7]"},
  };
  for (const auto& c : cases) {
    SweepController::Get().Req(nullptr, c.gate, c.elite, c.rounds, c.record);
    EXPECT_EQ(Sent(), c.sent) << c.rounds << " rounds, record " << c.record;
  }
}

TEST_F(SweepRequests, AnAdvertRepeatsTheRefusedSweepWithItsRecord) {
  SweepController& c = SweepController::Get();
  EXPECT_FALSE(c.RepeatForAdvert(7)) << "nothing was swept yet";
  EXPECT_TRUE(sender->calls.empty());
  int closed = 0;
  c.Req([&closed] { ++closed; }, 11, true, 3, 0);
  ASSERT_TRUE(c.RepeatForAdvert(7));
  EXPECT_EQ(Sent(), "G:BattleCareerHandler.multiWipe [11,1,3,7]")
      << "the same gate, mode and count, paid by the advert";
  // The new request replaces the remembered gate 11, so the repeat below must name gate 5.
  c.Req(nullptr, 5, false, 1, 0);
  ASSERT_TRUE(c.RepeatForAdvert(8));
  EXPECT_EQ(Sent(), "G:BattleCareerHandler.multiWipe [5,0,1,8]") << "one round keeps its record too";
  c.Req([&closed] { ++closed; }, 6, false, 2, 0);
  c.RepeatForAdvert(9);
  ASSERT_TRUE(c.back);
  // Run by hand, as no pop-up opens here. The count is 1 because the action given with gate 11 was
  // replaced before it ever ran.
  c.back();
  EXPECT_EQ(closed, 1) << "the repeat keeps the caller's closing action";
}

}  // namespace
