/*
 * Builds line-ups through the real Team code and checks what comes out: models, templates, energy,
 * head bars, animators, and the team states for entry, run and idle. Member describes one fighter
 * as battle data, and MakeTeam feeds those to CreatChara and ticks frames until the combatants
 * exist. The tests then add a team state or call a Team method and tick further frames, since most
 * effects show only after a frame. Model loading goes through the replaceable BattleFx source,
 * which some tests override before they build the team.
 */
#include "battle/actors/ActorFixture.h"
#include "battle/actors/states/HurtStates.h"
#include "battle/actors/states/MoveStates.h"

namespace {

// hpMax is fixed at 100, and isAlive follows from hp, so passing hp 0 is how a test gets a dead
// member. The suit is stored as the role's modelExtra. Anger is given in points and turned into a
// fraction by the team: 50 becomes 0.5, and 150 is capped at 1.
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
  // The six stands lie at x = 0 to 5, so a member's place can be read from its position: pos 1
  // ends at (1, 0, 0).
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
    // CreatChara is a routine that needs frames to run, so charactors may be incomplete until
    // Frames(20) has passed. Callers check the size before they index into it.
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
  // One load per member, in line-up order, plus one for a transformed form. Role 12 has model 12,
  // suit 3 and anger 150, which gives "M12S3" and then "M12R"; role 13 has the same model without
  // suit or anger and loads just "M12".
  EXPECT_EQ(loadedModels, (std::vector<std::string>{"M1001", "M12S3", "M12R", "M12", "M1000"}));
  Charactor& a = *team.charactors[0];
  EXPECT_FALSE(a.node().Find("hpBarPosition")) << "the model's own template carries no base anchors";
  // A template named for model 1000 was registered above, yet this member has the anchor of the
  // base template, which shows that the registered one was passed over.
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

// The shared template's head point stands at a hero's height; a small monster on it gets its bar and look-at points
// at its own height, a hero keeps them about where they were, and a model with a template of its own keeps that
// template's points.
TEST_F(TeamTest, HeadBarsOfTheSharedTemplateFollowTheModelsHeight) {
  const Vec3 bar{0, 1.52f, 0}, look{0, 0.965f, 0.2f};
  baseTemplate->Find("hpBarPosition")->SetLocalPosition(bar);
  Node::Create("closeLookPos", baseTemplate.get())->SetLocalPosition(look);
  Node* own = AddFx("CharactorBase1001");
  own->AddComponent<Charactor>();
  Node::Create("hpBarPosition", own)->SetLocalPosition({0, 0.9f, 0});
  const std::map<std::string, float> heights{{"M101", 0.7f}, {"M1", 1.42f}, {"M1001", 0.7f}};
  // This loader must be in place before MakeTeam, which triggers the loading. It calls done at
  // once, and heights.at throws for a model name missing from the table, so an unexpected load
  // cannot pass unnoticed.
  BattleFx::source().loadRoleModel = [&](const std::string& name, std::function<void(Node*)> done) {
    const float h = heights.at(name);
    Ref<Node> m = BoxModel({-0.4f, 0, -0.4f}, {0.4f, h, 0.4f});
    m->AddComponent<Animator>().SetClips(clips);
    m->AddComponent<CharactorEventListener>();
    done(m.get());
  };
  Team& team = MakeTeam({Member(11, 0, 101), Member(12, 1, 1), Member(13, 2, 1001)});
  ASSERT_EQ(team.charactors.size(), 3u);
  Charactor& monster = *team.charactors[0];
  EXPECT_NEAR(monster.ModelHeight(), 0.7f, 1e-5f);
  const float monsterBar = monster.hpBarPosition->localPosition().y;
  EXPECT_GT(monsterBar, 0.7f);
  // The upper bound is 0.7 * 1.25 = 0.875, far below the template's 1.52, so a bar left at the
  // template's height fails here.
  EXPECT_LT(monsterBar, 0.7f * 1.25f);
  EXPECT_LT(monster.closeLookPos->localPosition().y, 0.7f);
  EXPECT_LT(monster.closeLookPos->localPosition().z, look.z);
  EXPECT_EQ(monster.hpBarState->node().position(), monster.hpBarPosition->position()) << "the bar moves along";
  Charactor& hero = *team.charactors[1];
  EXPECT_NEAR(hero.hpBarPosition->localPosition().y, bar.y, 0.15f);
  // Together with the line above, this keeps the hero's bar between 1.42, the top of the model,
  // and 1.67, which is 1.52 + 0.15.
  EXPECT_GT(hero.hpBarPosition->localPosition().y, 1.42f);
  EXPECT_EQ(team.charactors[2]->hpBarPosition->localPosition().y, 0.9f);
  ExpectNoFaults();
}

TEST_F(TeamTest, AMemberWithEnergyButNoTransformedFormLoadsOnlyItsModel) {
  BattleFx::source().hasRoleModel = [](const std::string& name) { return name != "M102R"; };
  Team& team = MakeTeam({Member(11, 0, 102, 0, 150), Member(12, 1, 12, 0, 150)});
  ASSERT_EQ(team.charactors.size(), 2u);
  // Both members have anger 150, but the source denies "M102R". The first therefore loads one
  // model and the second two, which shows that the question is asked per model.
  EXPECT_EQ(loadedModels, (std::vector<std::string>{"M102", "M12", "M12R"}));
  ExpectNoFaults();
}

// Energy fills during the fight: a member that starts with any of it may transform before the bar is full.
TEST_F(TeamTest, AnyStartingEnergyBringsTheTransformedForm) {
  const struct {
    int anger;
    bool canShift;
    float energy;
  } cases[] = {{0, false, 0}, {1, true, 0.01f}, {50, true, 0.5f}, {100, true, 1}};
  for (const auto& k : cases) {
    Team& team = MakeTeam({Member(11, 0, 12, 0, k.anger)});
    ASSERT_EQ(team.charactors.size(), 1u) << k.anger;
    EXPECT_EQ(team.charactors[0]->IsCanShift(), k.canShift) << k.anger;
    EXPECT_FLOAT_EQ(team.charactors[0]->anger, k.energy) << k.anger;
  }
  ExpectNoFaults();
}

TEST_F(TeamTest, BattleAnimatorNames) {
  EXPECT_EQ(Team::BattleAnimatorName(12), "Animator/M12base");
  EXPECT_EQ(Team::BattleAnimatorName(35), "Animator/M2base");
  EXPECT_EQ(Team::BattleAnimatorName(100), "Animator/M100base");
  // No battle animator name exists for this id. BindBattleAnimator accepts that and leaves the
  // animator without clips, as the check with model 101 further down shows.
  EXPECT_EQ(Team::BattleAnimatorName(101), "");
  Ref<Node> bare = Node::Create("M5");
  auto& anim = bare->AddComponent<Animator>();
  // The clips are registered under the very name BattleAnimatorName gives for 5, because binding
  // finds them by that name.
  animators["Animator/M5base"] = clips;
  Team::BindBattleAnimator(*bare, 5);
  EXPECT_EQ(anim.clips(), clips);
}

// Every figure of a line-up, its transformed form too, poses its idle loop at most 30 times a second, all on the
// same frames; an action poses every frame until the figure stands in its idle loop again.
TEST_F(TeamTest, FiguresPoseTheirIdleLoopAtHalfTheFrameRate) {
  AddFx("ready_shift");
  Team& team = MakeTeam({Member(11, 0, 12, 0, 150), Member(12, 1, 13)});
  ASSERT_EQ(team.charactors.size(), 2u);
  std::vector<Animator*> anims;
  for (auto& c : team.charactors)
    for (Node* m : {c->model.get(), c->modelShift.get()})
      if (m) anims.push_back(m->GetComponent<Animator>());
  // Role 11 brings two animators, its model's and its transformed form's, and role 12 brings one;
  // modelShift is null there and is skipped.
  ASSERT_EQ(anims.size(), 3u);
  for (Animator* a : anims) {
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->posesIdleOnly());
    EXPECT_FLOAT_EQ(a->poseInterval(), 1.f / 30);
  }
  team.charactors[0]->model->SetActive(true);  // shown, as the entry does
  Animator& acting = *team.charactors[0]->animator;
  EXPECT_TRUE(acting.poseIntervalApplies());
  acting.Play("f_Hit");
  EXPECT_FALSE(acting.poseIntervalApplies());
  // The two waits straddle the end of the blend: after 0.65 the animator is still blending out of
  // the hit, and after 0.85 in total it stands in idle. Changing the clip's length or the blend
  // time means choosing new values.
  Run(0.65f);
  EXPECT_FALSE(acting.poseIntervalApplies()) << "blending back into idle";
  Run(0.2f);
  EXPECT_TRUE(acting.IsPlaying("f_Idle"));
  EXPECT_TRUE(acting.poseIntervalApplies());

  // A summoned figure's model is bound the same way, with or without battle clips of its own.
  Ref<Node> bare = Node::Create("M101");
  auto& anim = bare->AddComponent<Animator>();
  Team::BindBattleAnimator(*bare, 101);
  EXPECT_FALSE(anim.hasClips());
  EXPECT_TRUE(anim.posesIdleOnly());
  ExpectNoFaults();
}

TEST_F(TeamTest, EntryWaitsForTheLivingWhileTheDeadLieAtTheirPoints) {
  Team& team = MakeTeam({Member(1, 0, 1), Member(2, 1, 2, 0, 0, 0), Member(3, 2, 3)});
  int over = 0;
  auto& entry = team.node().AddComponent<TeamState_GoInStage>();
  // The callback is set before the first frame ticks the state. With a team of only dead members
  // it fires within that first frame, so setting it later would miss it.
  entry.TeamOver = [&](Team*) { ++over; };
  Frames(1);
  Charactor& dead = *team.charactors[1];
  EXPECT_TRUE(dead.node().GetComponent<CharactorState_Die>());
  EXPECT_EQ(dead.node().position(), dead.stagePosition->position());
  EXPECT_FALSE(team.charactors[0]->model->activeSelf()) << "hidden until the entry shows it";
  // The end of the entry is bracketed: not yet after 0.2, done after 0.4, and counted exactly
  // once.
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
  // Both start behind their stands, at z = -5, so arriving there has to come from the run and not
  // from where they were created.
  for (auto& c : team.charactors) c->node().SetPosition({0, 0, -5});
  team.charactors[1]->hp = 0;
  team.node().AddComponent<TeamState_Run>();
  Frames(1);
  // The dead member runs too and is waited for; its death matters only afterwards, when it gets no
  // idle state.
  EXPECT_TRUE(team.charactors[1]->node().GetComponent<CharactorState_Run>());
  Run(1.4f);
  EXPECT_FALSE(team.node().GetComponent<TeamState_Idle>());
  Run(0.2f);
  EXPECT_EQ(team.charactors[0]->node().position(), team.charactors[0]->stagePosition->position());
  EXPECT_EQ(team.charactors[1]->node().position(), team.charactors[1]->stagePosition->position());
  // Members are checked for their idle state one frame after arrival, as attaching it takes a
  // further step of the team's.
  Frames(1);
  EXPECT_TRUE(team.charactors[0]->node().GetComponent<CharactorState_Idle>());
  EXPECT_FALSE(team.charactors[1]->node().GetComponent<CharactorState_Idle>());
  ExpectNoFaults();
}

TEST_F(TeamTest, BetweenWavesBuffsTransformationsAndBarsGo) {
  AddFx("ready_shift");
  // Anger 100 gives the member a transformed form, without which ChangeModel(true) would have
  // nothing to switch to and ClearShift nothing to undo.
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
  // The combatant's bar is gone while the list still has its entry, so the size of hpBars does not
  // tell how many bars exist.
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
  // The enemy is on the right, hence the right point. The effect is taken off its combatant and
  // lands exactly on the new parent, keeping nothing of the enemy's offset (4, 0, 4).
  EXPECT_EQ(effect->parent(), stage.rightSkill.get());
  EXPECT_EQ(effect->position(), (Vec3{0, 0, 9}));
}
