#include "battle/actors/ActorFixture.h"
#include "battle/actors/states/HurtStates.h"
#include "battle/actors/states/MoveStates.h"

namespace {

Ptr<Attacker> Member(int roleId, int pos, int modelId, int suit = 0, int anger = 0, int64_t hp = 100) {
  auto a = MakePtr<Attacker>();
  a->roleId = roleId;
  a->pos = pos;
  a->hp = hp;
  a->hpMax = 100;
  a->anger = anger;
  a->isLeft = true;
  a->isAlive = hp > 0;
  a->roleInfo = MakePtr<TinyRole>();
  a->roleInfo->modelId = modelId;
  a->roleInfo->modelExtra = suit;
  return a;
}

class TeamTest : public ActorTest {
 protected:
  Team& MakeTeam(std::vector<Ptr<Attacker>> members) {
    Ref<Node> go = Node::Create("teamleft");
    Team& team = go->AddComponent<Team>();
    team.isLeft = true;
    auto tpi = MakePtr<TeamPosInfo>();
    tpi->attackers = std::move(members);
    std::vector<Ref<Node>> stands;
    for (int i = 0; i < 6; ++i) {
      Ref<Node> s = Node::Create("stand" + std::to_string(i));
      s->SetPosition({static_cast<float>(i), 0, 0});
      stands.push_back(s);
    }
    team.StartRoutine(team.CreatChara(tpi, stands));
    Frames(20);
    return team;
  }
};

}  // namespace

TEST_F(TeamTest, MembersTakeTheirTemplateModelsAndEnergyFromTheLineUp) {
  Node* own = AddFx("CharactorBase1001");
  own->AddComponent<Charactor>();
  Node* plain = AddFx("CharactorBase1000");  // ids up to 1000 always use the base template
  plain->AddComponent<Charactor>();
  AddFx("ready_shift");
  Team& team = MakeTeam({Member(11, 0, 1001), Member(12, 1, 12, 3, 150), Member(13, 2, 12), Member(14, 3, 1000)});
  ASSERT_EQ(team.charactors.size(), 4u);
  EXPECT_EQ(loadedModels, (std::vector<std::string>{"M1001", "M12S3", "M12R", "M12", "M1000"}));
  Charactor& a = *team.charactors[0];
  EXPECT_FALSE(a.node().Find("hpBarPosition")) << "the model's own template carries no base anchors";
  EXPECT_TRUE(team.charactors[3]->node().Find("hpBarPosition"));
  Charactor& shifter = *team.charactors[1];
  EXPECT_TRUE(shifter.IsCanShift());
  EXPECT_EQ(shifter.anger, 1);
  EXPECT_TRUE(shifter.readyShiftGo);
  EXPECT_FALSE(team.charactors[2]->IsCanShift());
  EXPECT_EQ(shifter.index, 1);
  EXPECT_EQ(shifter.node().name, "12_team0_1");
  EXPECT_EQ(shifter.node().position(), (Vec3{1, 0, 0}));
  EXPECT_EQ(team.hpBars.size(), 4u);
  ExpectNoFaults();
}

TEST_F(TeamTest, AMemberWithEnergyButNoTransformedFormLoadsOnlyItsModel) {
  BattleFx::source().hasRoleModel = [](const std::string& name) { return name != "M102R"; };
  Team& team = MakeTeam({Member(11, 0, 102, 0, 150), Member(12, 1, 12, 0, 150)});
  ASSERT_EQ(team.charactors.size(), 2u);
  EXPECT_EQ(loadedModels, (std::vector<std::string>{"M102", "M12", "M12R"}));
  ExpectNoFaults();
}

TEST_F(TeamTest, BattleAnimatorNames) {
  EXPECT_EQ(Team::BattleAnimatorName(12), "Animator/M12base");
  EXPECT_EQ(Team::BattleAnimatorName(35), "Animator/M2base");
  EXPECT_EQ(Team::BattleAnimatorName(100), "Animator/M100base");
  EXPECT_EQ(Team::BattleAnimatorName(101), "");
  Ref<Node> bare = Node::Create("M5");
  auto& anim = bare->AddComponent<Animator>();
  animators["Animator/M5base"] = clips;
  Team::BindBattleAnimator(*bare, 5);
  EXPECT_EQ(anim.clips(), clips);
}

TEST_F(TeamTest, EntryWaitsForTheLivingWhileTheDeadLieAtTheirPoints) {
  Team& team = MakeTeam({Member(1, 0, 1), Member(2, 1, 2, 0, 0, 0), Member(3, 2, 3)});
  int over = 0;
  auto& entry = team.node().AddComponent<TeamState_GoInStage>();
  entry.TeamOver = [&](Team*) { ++over; };
  Frames(1);
  Charactor& dead = *team.charactors[1];
  EXPECT_TRUE(dead.node().GetComponent<CharactorState_Die>());
  EXPECT_EQ(dead.node().position(), dead.stagePosition->position());
  EXPECT_FALSE(team.charactors[0]->model->activeSelf()) << "hidden until the entry shows it";
  Run(0.2f);
  EXPECT_EQ(over, 0);
  Run(0.2f);
  EXPECT_EQ(over, 1);
  EXPECT_TRUE(team.charactors[0]->model->activeSelf());
  EXPECT_TRUE(team.charactors[0]->hpBarState->IsShown());
  ExpectNoFaults();
}

TEST_F(TeamTest, AnAllDeadTeamIsInAtOnce) {
  Team& team = MakeTeam({Member(1, 0, 1, 0, 0, 0)});
  int over = 0;
  auto& entry = team.node().AddComponent<TeamState_GoInStage>();
  entry.TeamOver = [&](Team*) { ++over; };
  Frames(1);
  EXPECT_EQ(over, 1);
}

TEST_F(TeamTest, ARunWaitsForEveryMemberThenTheLivingStandIdle) {
  Team& team = MakeTeam({Member(1, 0, 1), Member(2, 1, 2, 0, 0, 0)});
  for (auto& c : team.charactors) c->node().SetPosition({0, 0, -5});
  team.charactors[1]->hp = 0;
  team.node().AddComponent<TeamState_Run>();
  Frames(1);
  EXPECT_TRUE(team.charactors[1]->node().GetComponent<CharactorState_Run>());
  Run(1.4f);
  EXPECT_FALSE(team.node().GetComponent<TeamState_Idle>());
  Run(0.2f);
  EXPECT_EQ(team.charactors[0]->node().position(), team.charactors[0]->stagePosition->position());
  EXPECT_EQ(team.charactors[1]->node().position(), team.charactors[1]->stagePosition->position());
  Frames(1);
  EXPECT_TRUE(team.charactors[0]->node().GetComponent<CharactorState_Idle>());
  EXPECT_FALSE(team.charactors[1]->node().GetComponent<CharactorState_Idle>());
  ExpectNoFaults();
}

TEST_F(TeamTest, BetweenWavesBuffsTransformationsAndBarsGo) {
  AddFx("ready_shift");
  Team& team = MakeTeam({Member(1, 0, 1, 0, 100)});
  Charactor& c = *team.charactors[0];
  auto buff = MakePtr<RoleBuffEffectSnap>();
  buff->effectType = 3;
  c.AddBuff(buff);
  c.ChangeModel(true);
  team.ClearBuff();
  team.ClearShift();
  team.ClearHpBars();
  Frames(1);
  EXPECT_TRUE(c.roleBuffList.empty());
  EXPECT_FALSE(c.IsShift());
  EXPECT_FALSE(c.readyShiftGo);
  EXPECT_FALSE(c.hpBarState);
  EXPECT_EQ(team.hpBars.size(), 1u) << "the list keeps its entries";
}

TEST_F(TeamTest, AnEffectWithTheReHomingMarkGoesToItsSideSkillPoint) {
  stage.positions = true;
  stage.leftSkill = Node::Create("leftSkill");
  stage.rightSkill = Node::Create("rightSkill");
  stage.rightSkill->SetPosition({0, 0, 9});
  Charactor& enemy = MakeChara(5, false, {4, 0, 4});
  Ref<Node> effect = Node::Create("fx", &enemy.node());
  effect->AddComponent<MoveToTeamCenter>();
  Frames(1);
  EXPECT_EQ(effect->parent(), stage.rightSkill.get());
  EXPECT_EQ(effect->position(), (Vec3{0, 0, 9}));
}
