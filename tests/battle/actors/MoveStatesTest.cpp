/*
 * Attaches one movement or entry state at a time to a combatant, advances the clock with Run or
 * Frames, and reads back what the state did to the position, the model, the bar and the look
 * target. The fixture lays out a small stage of three facing places per side, and the shared
 * runner collects a "role:state" line for each state that reports its end. Timed tests usually
 * check just before and just after a deadline, so a state that ends too early fails as surely as
 * one that never ends.
 */
#include "battle/actors/ActorFixture.h"
#include "battle/actors/states/MoveStates.h"

namespace {

class MoveStatesTest : public ActorTest {
 protected:
  void SetUp() override {
    // The base goes first; the places then face each other in pairs, left 1 at (1, 0, -3) and
    // right 1 at (1, 0, 3).
    ActorTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      stage.left.push_back(Node::Create("L" + std::to_string(i)));
      stage.right.push_back(Node::Create("R" + std::to_string(i)));
      stage.left.back()->SetPosition({static_cast<float>(i), 0, -3});
      stage.right.back()->SetPosition({static_cast<float>(i), 0, 3});
    }
    stage.leftSkill = Node::Create("leftSkill");
    stage.rightSkill = Node::Create("rightSkill");
    stage.rightSkill->SetPosition({0, 0, 6});
    teamGo = Node::Create("teamleft");
    team = &teamGo->AddComponent<Team>();
    team->isLeft = true;
  }
  // Stands a left-side combatant on its own place. The index is not checked and must be 0 to 2, as
  // three places exist.
  Charactor& Member(int roleId, int index) {
    Charactor& c = MakeChara(roleId, true, stage.left[index]->position());
    c.team = team;
    c.index = index;
    c.stagePosition = stage.left[index];
    return c;
  }
  Ref<Node> teamGo;
  Team* team = nullptr;
};

}  // namespace

TEST_F(MoveStatesTest, MoveBackReturnsAtOnceAndReports) {
  Charactor& c = Member(1, 1);
  c.lookAtTarget = stage.right[1];
  // Starts away from its place, so the return to (1, 0, -3) is a visible change; from there right
  // place 1 lies straight along +z.
  c.node().SetPosition({1, 0, 2});
  CharactorState::Attach<CharactorState_MoveBack>(c.node()).runner = runner;
  Frames(1);
  EXPECT_EQ(c.Position(), stage.left[1]->position());
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"1:MoveBack"}));
  EXPECT_TRUE(Near(c.node().forward(), {0, 0, 1}));
}

TEST_F(MoveStatesTest, IdleRemovesItselfAfterASecondWithoutReporting) {
  Charactor& c = Member(1, 0);
  CharactorState::Attach<CharactorState_Idle>(c.node()).runner = runner;
  Run(0.9f);
  EXPECT_TRUE(c.node().GetComponent<CharactorState_Idle>());
  Run(0.2f);
  EXPECT_FALSE(c.node().GetComponent<CharactorState_Idle>());
  EXPECT_TRUE(runner->reports.empty());
}

TEST_F(MoveStatesTest, MoveToEndsOnTheIdleOverEventInTheBuffPose) {
  Charactor& c = Member(1, 0);
  c.lookAtTarget = stage.right[0];
  auto& st = CharactorState::Attach<CharactorState_MoveTo>(c.node());
  st.toPos = {2, 0, 0};
  st.runner = runner;
  // The run is over by 0.35 s and idles, yet nothing is reported until the idle clip's over event,
  // within the next 0.5 s.
  Run(0.35f);
  EXPECT_TRUE(Near(c.Position(), {2, 0, 0}));
  EXPECT_EQ(AnimOf(c).currentState(), "f_Idle");
  EXPECT_TRUE(runner->reports.empty());
  Run(0.5f);
  EXPECT_EQ(runner->interveneSteps, 1);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"1:MoveTo"}));
  EXPECT_EQ(AnimOf(c).currentState(), "f_Buff");
}

TEST_F(MoveStatesTest, TheUsualEntryShowsTheModelAfterAPauseAndCallsBackBeforeShowingTheBar) {
  AddFx("ready_attack");
  Charactor& c = Member(1, 2);
  c.model->SetActive(false);
  c.hpBarState->SetShow(false);
  // Starts as true, so a callback that never runs also fails the check below.
  bool barAtCallback = true;
  int calls = 0;
  auto& st = CharactorState::Attach<CharactorState_GoInStage>(c.node());
  st.Over = [&](Charactor* who) {
    ++calls;
    barAtCallback = who->hpBarState->IsShown();
  };
  Run(0.25f);
  EXPECT_FALSE(c.model->activeSelf());
  EXPECT_EQ(c.lookAtTarget.get(), stage.right[2].get());
  ASSERT_TRUE(c.readyAttackGo);
  EXPECT_FALSE(c.readyAttackGo->activeSelf());
  Run(0.1f);
  EXPECT_TRUE(c.model->activeSelf());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(barAtCallback);
  EXPECT_TRUE(c.hpBarState->IsShown());
}

TEST_F(MoveStatesTest, TheArenaEntryRunsInFromBehindWithTheModelShown) {
  Charactor& c = Member(1, 0);
  c.model->SetActive(false);
  // Taken before the state is attached, because the state moves the node: from (0, 0, -3) the run
  // starts at (0, 0, -5).
  const Vec3 place = c.Position();
  int calls = 0;
  auto& st = CharactorState::Attach<CharactorState_GoInStageOfPVP>(c.node());
  st.Over = [&](Charactor*) { ++calls; };
  Frames(1);
  EXPECT_TRUE(c.model->activeSelf());
  EXPECT_TRUE(Near(c.Position(), place + Vec3{0, 0, -2}));
  Run(1.4f);
  EXPECT_EQ(calls, 0);
  Run(0.15f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Near(c.Position(), place));
}

TEST_F(MoveStatesTest, ASummonAppearsFacingTheOtherSideWithNoBarAndNoCall) {
  Charactor& c = Member(1, 0);
  c.model->SetActive(false);
  c.hpBarState->SetShow(false);
  CharactorState::Attach<CharactorState_GoInStageOfSummon>(c.node()).runner = runner;
  Run(0.35f);
  EXPECT_TRUE(c.model->activeSelf());
  EXPECT_EQ(c.lookAtTarget.get(), stage.rightSkill.get());
  EXPECT_FALSE(c.hpBarState->IsShown());
  EXPECT_TRUE(runner->reports.empty());
  EXPECT_FALSE(c.node().GetComponent<CharactorState>());
}

TEST_F(MoveStatesTest, AMoveDisplacedOnItsWayLeavesTheNewStatesAnimationAlone) {
  Charactor& c = Member(1, 0);
  auto& st = CharactorState::Attach<CharactorState_MoveTo>(c.node());
  st.toPos = {2, 0, 0};
  Run(0.1f);
  CharactorState::Attach<CharactorState_MoveBack>(c.node());  // a revived combatant called on before it arrives
  Frames(1);
  AnimOf(c).Play("f_Hit");
  // Passes the moment the first run would have arrived: 0.1 + 0.3 s and a frame, against the 0.35
  // s that suffices for the same run above.
  Run(0.3f);
  EXPECT_EQ(AnimOf(c).currentState(), "f_Hit") << "the old run's end plays no idle over the strike";
  ExpectNoFaults();
}
