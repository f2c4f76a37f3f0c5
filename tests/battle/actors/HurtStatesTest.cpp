/*
 * Attaches the hurt, death and healing states to single combatants and steps frames to check when
 * each state ends and what it leaves behind. A state is attached, given its fields and the
 * fixture's runner, and then driven by Frames or Run. The runner collects the reports as role id
 * and state name, such as "2:Die", while the stage holds the battle's settings and records calls
 * for close-ups, bars and icon shakes. Fields must be set before the first frame, since a state
 * may already finish in its start step.
 */
#include "battle/actors/ActorFixture.h"
#include "battle/actors/states/HurtStates.h"

namespace {

// Only isAlive is set. As the aks of a hurt, true lets a knocked-down combatant get up and false
// hands it over to death.
Ptr<AttackerSnap> Snap(bool alive) {
  auto s = MakePtr<AttackerSnap>();
  s->isAlive = alive;
  return s;
}

class HurtStatesTest : public ActorTest {
 protected:
  // Without a snapshot the hurt can lead neither to standing up nor to death. The returned
  // reference is good only while the state exists, and a killing hit destroys it.
  CharactorState_Protect& Hurt(Charactor& c, AnimState how, Ptr<AttackerSnap> aks = {}) {
    auto& st = CharactorState::Attach<CharactorState_Protect>(c.node());
    st.protectState = how;
    st.aks = std::move(aks);
    st.runner = runner;
    return st;
  }
  CharactorState_Die& Die(Charactor& c) {
    auto& st = CharactorState::Attach<CharactorState_Die>(c.node());
    st.runner = runner;
    return st;
  }
  // The states take npcType 1 as a boss, so this has to come before the state's first frame.
  void MakeBoss(Charactor& c) { c.roleInfo->npcType = 1; }
};

}  // namespace

TEST_F(HurtStatesTest, NoReactionEndsAndReportsInTheStartStep) {
  Charactor& c = MakeChara(2, false, {});
  Hurt(c, AnimState::none);
  Frames(1);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"2:Protect"}));
}

TEST_F(HurtStatesTest, ADodgePunchesTheModelWithoutAnAnimationAndEndsWithThePunch) {
  Charactor& c = MakeChara(2, false, {});
  Hurt(c, AnimState::miss);
  Frames(1);
  // The start step and 0.2 s land in the middle of the punch, where the model is off its place. No
  // clip plays that could raise an over event, so the end comes from the punch itself, within the
  // further 0.35 s.
  Run(0.2f);
  EXPECT_EQ(AnimOf(c).currentState(), "f_Idle");
  EXPECT_NE(c.model->localPosition(), Vec3::Zero());
  EXPECT_TRUE(runner->reports.empty());
  Run(0.35f);
  EXPECT_EQ(runner->reports.size(), 1u);
  EXPECT_TRUE(Near(c.model->localPosition(), Vec3::Zero()));
}

TEST_F(HurtStatesTest, HurtsEndOnTheirOverEventAndKnockDownsGetUpFirst) {
  struct Case {
    AnimState how;
    bool boss, snapshot;
    float endsBy;  // seconds after the start
    const char* last;
  };
  // The air hurt gets 0.85 s because two clips play in turn; the other rows have time for one
  // only.
  const Case cases[] = {
      {AnimState::f_HurtNormal, false, true, 0.45f, "f_Idle"},
      {AnimState::f_HurtAir, false, true, 0.85f, "f_Idle"},       // hurt, then stand-up
      {AnimState::f_HurtOutFall, false, false, 0.45f, "f_Idle"},  // no snapshot: no getting up
      {AnimState::f_HurtAir, true, true, 0.45f, "f_Idle"},        // a boss never stands up
  };
  for (const Case& k : cases) {
    Charactor& c = MakeChara(2, false, {});
    if (k.boss) MakeBoss(c);
    // The runner is shared by all cases, and a report left from the last one would end the loop
    // below before it began.
    runner->reports.clear();
    Hurt(c, k.how, k.snapshot ? Snap(true) : nullptr);
    Frames(1);
    std::vector<std::string> seen;
    for (float t = 0; t < k.endsBy && runner->reports.empty(); t += 1.0f / 60) {
      // Only changes are stored, so a knock-down leaves f_HurtAir followed by f_StandUp rather
      // than one entry per frame.
      if (seen.empty() || seen.back() != AnimOf(c).currentState()) seen.push_back(AnimOf(c).currentState());
      Frames(1);
    }
    EXPECT_EQ(runner->reports.size(), 1u) << AnimStateName(k.how) << k.boss;
    bool stoodUp = std::find(seen.begin(), seen.end(), "f_StandUp") != seen.end();
    EXPECT_EQ(stoodUp, k.how == AnimState::f_HurtAir && !k.boss) << AnimStateName(k.how) << k.boss;
    Run(0.1f);
    EXPECT_EQ(AnimOf(c).currentState(), k.last);
  }
}

TEST_F(HurtStatesTest, AKillingHitHandsOverToDeathAtOnceWhichReportsToTheSameChoreographer) {
  stage.view = true;
  Charactor& c = MakeChara(2, true, {});
  // The Ref turns null when the state is destroyed, which lets the test see the handover without
  // touching a dead object.
  Ref<CharactorState_Protect> hurt = &Hurt(c, AnimState::f_HurtNormal, Snap(false));
  Frames(1);
  EXPECT_FALSE(hurt);
  auto* die = c.node().GetComponent<CharactorState_Die>();
  ASSERT_TRUE(die);
  // The hurt passes its runner on and does not report itself, so the choreographer gets the single
  // report "2:Die".
  EXPECT_EQ(die->runner.get(), runner);
  Frames(1);
  EXPECT_EQ(AnimOf(c).currentState(), "f_Die");
  Run(0.7f);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"2:Die"}));
  EXPECT_EQ(stage.shakenHeads, 2) << "the hurt and the death each shake the head icon";
}

TEST_F(HurtStatesTest, ADeathPlaysItsEffectAndVoiceAtTheDieEventAndReportsAtTheOverEvent) {
  AddFx("fb_battle_monster_broken");
  Charactor& c = MakeChara(2, true, {});
  // Starting above zero makes the final check meaningful: the death must have cleared the anger.
  c.SetAnger(0.8f);
  Die(c);
  Frames(1);
  EXPECT_FALSE(c.hpBarState->IsShown());
  EXPECT_EQ(c.hpBarState->CurrHp, 0);
  Run(0.3f);
  EXPECT_EQ(CountCopies("fb_battle_monster_broken"), 1);
  EXPECT_TRUE(runner->reports.empty());
  Run(0.4f);
  EXPECT_EQ(runner->reports.size(), 1u);
  EXPECT_EQ(c.anger, 0);
}

TEST_F(HurtStatesTest, TheFallenStayDownUntilSomethingElsePlays) {
  Charactor& c = MakeChara(2, true, {});
  Die(c);
  Run(2);
  // The first death has reported by now, so the second brings the count to 2.
  EXPECT_EQ(AnimOf(c).currentState(), "f_Die") << "no return to idle after the fall";
  Die(c);
  Frames(2);
  EXPECT_EQ(runner->reports.size(), 2u) << "a second death of one lying dead reports at once";
}

TEST_F(HurtStatesTest, ADeathWithoutItsEffectStillReports) {
  // The effect is available here too, so the count of 0 is due to showDieFx and not to a missing
  // effect.
  AddFx("fb_battle_monster_broken");
  Charactor& c = MakeChara(2, true, {});
  Die(c).showDieFx = false;
  Run(0.8f);
  EXPECT_EQ(CountCopies("fb_battle_monster_broken"), 0);
  EXPECT_EQ(runner->reports.size(), 1u);
}

TEST_F(HurtStatesTest, ACombatantAlreadyLyingDeadReportsAtOnce) {
  Charactor& c = MakeChara(2, true, {});
  // The animator is already in f_Die when the state starts, so it reports in its first frame
  // instead of waiting for the over event.
  AnimOf(c).Play("f_Die", 0.9f);
  Die(c);
  Frames(1);
  EXPECT_EQ(runner->reports.size(), 1u);
}

TEST_F(HurtStatesTest, ABossDeathSlowsTheBattleUntilItsOverEventThenGivesBackThePlayersSpeedAndBars) {
  stage.hudSpeed = 2;
  stage.hudBars = true;
  // The bars start hidden against the player's setting, so finding them shown at the end proves
  // that they were given back.
  stage.barsShown = false;
  Charactor& c = MakeChara(9, false, {});
  MakeBoss(c);
  Die(c);
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 0.1f);
  EXPECT_EQ(stage.deathCloseups, 1);
  EXPECT_TRUE(stage.speedLine);
  Frames(60 * 3);  // 0.3 s of game time at a tenth
  EXPECT_TRUE(runner->reports.empty());
  // These 240 frames add 0.4 s of game time, 0.7 s in all, which takes the clip past its over
  // event.
  Frames(60 * 4);
  EXPECT_EQ(runner->reports.size(), 1u);
  EXPECT_EQ(stage.closeupsEnded, 1);
  EXPECT_EQ(Time::timeScale(), 2) << "the fight may go on at the player's speed";
  EXPECT_TRUE(stage.barsShown) << "and with the player's bars";
  EXPECT_FALSE(stage.speedLine);
}

TEST_F(HurtStatesTest, DeadEnemiesOfPveBattlesAreRemovedWithTheirBarAndMarker) {
  struct Case {
    bool pve, left, removed;
  };
  for (const Case k : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    stage.pve = k.pve;
    Charactor& c = MakeChara(3, k.left, {});
    // The Refs are taken before the death because it may destroy the combatant; afterwards c must
    // not be used, and a null Ref tells that its node is gone.
    Ref<Node> go = c.GetNode();
    Ref<Node> bar = c.hpBarState->GetNode();
    c.readyAttackGo = Node::Create("ready");
    Ref<Node> marker = c.readyAttackGo;
    Die(c);
    Run(0.8f);
    EXPECT_EQ(!go, k.removed) << k.pve << k.left;
    EXPECT_EQ(!bar, k.removed) << k.pve << k.left;
    EXPECT_EQ(!marker, k.removed) << k.pve << k.left;
  }
}

TEST_F(HurtStatesTest, TheTopBarPassesToTheFirstLivingTeammateOfTheOtherRole) {
  stage.view = true;
  Ref<Node> teamGo = Node::Create("teamleft");
  Team& team = teamGo->AddComponent<Team>();
  Charactor& dying = MakeChara(1, true, {});
  Charactor& fallen = MakeChara(2, true, {}, 0);
  Charactor& standing = MakeChara(3, true, {});
  Charactor& enemyTwin = MakeChara(1, false, {});  // the same role on the other side is no candidate
  // The order decides the heir: the dying one is passed over, role 2 has fallen, and so role 3
  // gets the bar.
  team.charactors = {&dying, &fallen, &standing};
  stage.teams[true] = &team;
  Die(dying);
  Run(0.8f);
  EXPECT_EQ(stage.topBars, (std::vector<std::pair<bool, int>>{{true, 3}}));
  (void)enemyTwin;
}

TEST_F(HurtStatesTest, AHealerStrikesTurnsAndReportsAfterTurningBack) {
  Charactor& healer = MakeChara(1, true, {0, 0, 0});
  Charactor& friend_ = MakeChara(2, true, {3, 0, 0});
  healer.lookAtTarget = Node::Create("look");
  // The look target lies along z and the friend along x, so the two directions the healer faces
  // can be told apart.
  healer.lookAtTarget->SetPosition({0, 0, 5});
  auto& st = CharactorState::Attach<CharactorState_OrdinaryTreat>(healer.node());
  st.target = friend_;
  st.runner = runner;
  Run(0.15f);
  EXPECT_GT(healer.node().forward().x, 0.5f) << "turned towards the healed one";
  // At 0.25 s the strike has healed, at 0.63 s the healer is still turning back, and by 0.78 s it
  // has reported.
  Run(0.1f);
  EXPECT_EQ(runner->heals, 1);
  Run(0.38f);  // the over event has come
  EXPECT_TRUE(runner->reports.empty()) << "the turn back takes 0.1 s";
  Run(0.15f);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"1:OrdinaryTreat"}));
  EXPECT_TRUE(Near(healer.node().forward(), {0, 0, 1}));
}

TEST_F(HurtStatesTest, AHealerHealingItselfDoesNotTurn) {
  Charactor& healer = MakeChara(1, true, {0, 0, 0});
  auto& st = CharactorState::Attach<CharactorState_OrdinaryTreat>(healer.node());
  st.target = healer;
  st.runner = runner;
  Run(0.25f);
  // By this time a healer with another target would face it; here the heal still counts once
  // though the direction stays the same.
  EXPECT_TRUE(Near(healer.node().forward(), {0, 0, 1}));
  EXPECT_EQ(runner->heals, 1);
}
