/*
 * These tests drive a Charactor and then read its public fields, its callbacks and the state of
 * its head bar. The TEST_F cases take their combatant from MakeChara, or instantiate baseTemplate
 * by hand where fields must be set before the bar or the start uses them. Calls that rely on
 * animation, start-up or deferred removal are followed by Frames or Run, so the checks come after
 * time has passed. The last test needs no fixture: it gives HeadBarLayout::Lifts plain positions
 * and compares the lifts.
 */
#include "battle/actors/ActorFixture.h"

namespace {

// Each call returns a separate object, so two buffs of one type can still be told apart by
// pointer.
Ptr<RoleBuffEffectSnap> BuffOf(int type) {
  auto b = MakePtr<RoleBuffEffectSnap>();
  b->effectType = type;
  return b;
}

class CharactorTest : public ActorTest {};

}  // namespace

TEST_F(CharactorTest, HitPointsStayWithinZeroAndTheMaximumAndDeathEmptiesTheEnergy) {
  struct Case {
    const char* what;
    bool snapshot;  // SetHp, else ChangeHp
    // For SetHp the value is the new total, for ChangeHp a difference from the 60 points at the
    // start: 60 + 80 = 140 stops at 100, and 60 - 130 = -70 stops at 0.
    float value, hp, hpMax;
    // False also marks the cases that end in death, for which the energy is expected to drop to 0.
    bool barShown;
  };
  const Case cases[] = {
      {"a snapshot above the maximum raises it", true, 150, 150, 150, true},
      {"a negative snapshot gives 0", true, -5, 0, 100, false},
      {"healing past the maximum stops there", false, 80, 100, 100, true},
      {"a blow past 0 stops at 0", false, -130, 0, 100, false},
  };
  for (const Case& k : cases) {
    Charactor& c = MakeChara(1, true, {}, 60, 100);
    c.SetAnger(0.5f);
    int changes = 0;
    // Attached after the set-up, so it counts just the change under test, which must report once
    // even when the value is clamped.
    c.OnChangeHp = [&] { ++changes; };
    if (k.snapshot)
      c.SetHp(static_cast<long>(k.value));
    else
      c.ChangeHp(k.value, true);
    EXPECT_EQ(c.hp, k.hp) << k.what;
    EXPECT_EQ(c.hpMax, k.hpMax) << k.what;
    EXPECT_EQ(c.hpBarState->IsShown(), k.barShown) << k.what;
    // The bar follows a change unclamped (its own fill stays within 0 and 1); a snapshot sets it.
    EXPECT_EQ(c.hpBarState->CurrHp, k.snapshot ? k.hp : 60 + k.value) << k.what;
    EXPECT_EQ(c.anger, k.barShown ? 0.5f : 0.0f) << k.what;
    EXPECT_EQ(changes, 1) << k.what;
  }
}

TEST_F(CharactorTest, FullEnergyShowsOneReadyShiftEffect) {
  AddFx("ready_shift");
  Charactor& c = MakeChara(1, true, {});
  c.SetAnger(1.7f);
  EXPECT_EQ(c.anger, 1);
  ASSERT_TRUE(c.readyShiftGo);
  EXPECT_EQ(c.readyShiftGo->parent(), &c.node());
  // Setting full energy again must reuse the effect already shown, not add a second copy.
  c.SetAnger(1);
  EXPECT_EQ(CountCopies("ready_shift"), 1);
  c.SetAnger(-0.2f);
  EXPECT_EQ(c.anger, 0);
  EXPECT_TRUE(c.readyShiftGo) << "lowering the energy keeps the effect";
}

TEST_F(CharactorTest, BuffsKeepOneEntryAndEffectPerTypeAndRemovalTakesTheRightOne) {
  AddFx("buff_7");
  Charactor& c = MakeChara(1, true, {});
  std::vector<int> added, removed;
  c.OnAddBuff = [&](Ptr<RoleBuffEffectSnap> b) { added.push_back(b->effectType); };
  c.OnRemoveBuff = [&](int t) { removed.push_back(t); };
  c.AddBuff(BuffOf(7));
  c.AddBuff(BuffOf(9));  // no template: the entry without an effect
  auto again = BuffOf(7);
  c.AddBuff(again);
  c.AddBuff(nullptr);
  // Replacing the buff of type 7 raises no second OnAddBuff, and the null buff is ignored.
  EXPECT_EQ(added, (std::vector<int>{7, 9}));
  ASSERT_EQ(c.roleBuffList.size(), 2u);
  EXPECT_EQ(c.roleBuffList[1], again) << "the newer buff of a type replaces the older, at the end";
  ASSERT_EQ(c.buffGoList.size(), 1u);
  EXPECT_EQ(c.buffGoList[0]->name, "7");
  EXPECT_EQ(c.buffGoList[0]->localPosition(), c.skillPos1->localPosition());

  // The list now reads 9, 7, while the single effect belongs to type 7. The two lists do not share
  // indices, so an effect removed by the buff's position would be the wrong one.
  c.RemoveBuff(c.roleBuffList[0]);  // type 9, which never had an effect
  EXPECT_EQ(removed, (std::vector<int>{9}));
  ASSERT_EQ(c.roleBuffList.size(), 1u);
  EXPECT_EQ(c.buffGoList.size(), 1u);
  c.ClearAllBuff();
  EXPECT_EQ(removed, (std::vector<int>{9, 7}));
  EXPECT_TRUE(c.roleBuffList.empty());
  EXPECT_TRUE(c.buffGoList.empty());
  Frames(1);
  EXPECT_EQ(CountCopies("7"), 0);
}

TEST_F(CharactorTest, OnlyTheFourSpecialBuffTypesAreCounted) {
  Charactor& c = MakeChara(1, true, {});
  // 7043 and 7048 lie just outside the counted types and, like the null, must leave no entry.
  c.CheckSpecialBuff({BuffOf(7043), BuffOf(7044), BuffOf(7044), BuffOf(7047), BuffOf(7048), nullptr});
  EXPECT_EQ(c.hpBarState->lastDict, (std::map<int, int>{{7044, 2}, {7047, 1}}));
  c.ClearAllSpecialBuff();
  EXPECT_TRUE(c.hpBarState->lastDict.empty());
}

TEST_F(CharactorTest, BonesComeFromTheModelShownAndAreCached) {
  Charactor& c = MakeChara(1, true, {});
  Ref<Node> shifted = MakeModel("M1R");
  c.SetModel(c.model.get(), shifted.get());
  Node* normalHand = c.model->FindDeep("hand_l");
  Node* shiftHand = shifted->FindDeep("hand_l");
  EXPECT_EQ(c.FindBone("hand_l"), normalHand);
  // The normal model's hand is already cached here, so the next lookup fails if the cache answers
  // for the wrong model.
  c.ChangeModel(true);
  EXPECT_TRUE(c.IsShift());
  EXPECT_EQ(c.FindBone("hand_l"), shiftHand);
  EXPECT_EQ(c.eventListener.get(), shifted->GetComponent<CharactorEventListener>());
  EXPECT_EQ(c.FindBone("no_such_bone"), nullptr);
  // Renamed, the bone still answers from the cache.
  shiftHand->name = "renamed";
  EXPECT_EQ(c.FindBone("hand_l"), shiftHand);
  c.ChangeModel(false);
  EXPECT_FALSE(c.IsShift());
}

TEST_F(CharactorTest, AModelWithoutATransformedFormKeepsItsModel) {
  Charactor& c = MakeChara(1, true, {});
  Node* before = c.eventListener->nodePtr();
  c.ChangeModel(true);
  EXPECT_FALSE(c.IsShift());
  EXPECT_EQ(c.eventListener->nodePtr(), before);
}

TEST_F(CharactorTest, ABossBarNeverShows) {
  Ref<Node> go = Node::Instantiate(*baseTemplate, nullptr);
  auto& c = *go->GetComponent<Charactor>();
  c.roleInfo = MakePtr<TinyRole>();
  c.roleInfo->npcType = 1;
  c.roleInfo->roleClass = 3;
  c.hpMax = c.hp = 100;
  c.MakeHpBar(100, 100, false, 1);
  EXPECT_EQ(c.hpBarState->classSprite, "class_3");
  EXPECT_FALSE(c.hpBarState->energyShown);
  c.SetHp(90);
  c.SetHpBarShow();
  EXPECT_FALSE(c.hpBarState->IsShown());
}

TEST_F(CharactorTest, StartNamesThePlaceHidesTheModelAndStandsAtTheStagePoint) {
  Ref<Node> teamGo = Node::Create("teamleft");
  Team& team = teamGo->AddComponent<Team>();
  Ref<Node> stand = Node::Create("stand2");
  stand->SetPosition({3, 0, -2});
  Ref<Node> go = Node::Instantiate(*baseTemplate, nullptr);
  // Kept inactive until the team, index, stage point and model are set, because the start reads
  // them.
  go->SetActive(false);
  go->name = "12";
  auto& c = *go->GetComponent<Charactor>();
  c.team = team;
  c.index = 2;
  c.stagePosition = stand;
  c.roleInfo = MakePtr<TinyRole>();
  c.roleInfo->modelId = 7;
  c.SetModel(MakeModel("M7").get(), nullptr);
  go->SetActive(true);
  Frames(1);
  // The node's own name comes first, then the team, then the index 2.
  EXPECT_EQ(go->name, "12_team0_2");
  EXPECT_EQ(c.ModelId, 7);
  EXPECT_FALSE(c.model->activeSelf());
  EXPECT_EQ(go->position(), stand->position());
  EXPECT_TRUE(c.animator);
}

TEST_F(CharactorTest, TheBarFollowsItsAnchorOrFallsBackWhenTheAnchorIsGone) {
  Charactor& c = MakeChara(1, true, {2, 0, 0});
  c.UpdateTk2dUiPosition();
  EXPECT_EQ(c.hpBarState->node().position(), c.hpBarPosition->position());
  // Destroyed at once, so HpUiPos meets the missing anchor without a frame in between.
  DestroyImmediate(c.hpBarPosition);
  EXPECT_EQ(c.HpUiPos(), Charactor::HpUiDestroyedPos);
}

TEST_F(CharactorTest, TheVictoryPoseRepeatsOnceAndRests) {
  Charactor& c = MakeChara(1, true, {});
  AnimOf(c).Play("f_Buff");
  // PlayWin runs when the first pose ends: it plays the pose again and leaves the listener list
  // empty, so the second ending goes to idle.
  c.eventListener->onOver.Add({&c, &Charactor::PlayWin});
  Run(0.55f);
  EXPECT_EQ(AnimOf(c).currentState(), "f_Buff") << "played again from its start";
  EXPECT_TRUE(c.eventListener->onOver.Empty());
  Run(0.6f);
  EXPECT_EQ(AnimOf(c).currentState(), "f_Idle");
}

// A side's head bars keep clear of each other: a bar just above and to the right of another (where its class
// badge would lie on that bar) rises until it clears; bars well apart stay at their heads; the clearance grows
// with how far the bars meet side by side, so a passing bar rises smoothly.
TEST(HeadBarLayout, ABarStandingOnAnotherRisesClearOfIt) {
  using HeadBarLayout::kClear;
  struct Case {
    const char* what;
    std::vector<Vec2> heads;
    std::vector<float> lifts;
  };
  // In the stair, the second bar rises by kClear - 10 to height kClear. The third must clear that
  // raised bar, so it ends at 2 * kClear, a lift of 2 * kClear - 20 from its head at 20.
  const Case cases[] = {
      {"a lone bar", {{0, 0}}, {0}},
      {"up and to the right, close", {{0, 0}, {56, 13}}, {0, kClear - 13}},
      {"the same, listed the other way", {{56, 13}, {0, 0}}, {kClear - 13, 0}},
      {"high enough already", {{0, 0}, {56, 30}}, {0, 0}},
      {"far apart side by side", {{0, 0}, {120, 5}}, {0, 0}},
      {"meeting by half the ramp", {{0, 0}, {HeadBarLayout::kReach - HeadBarLayout::kRamp / 2, 0}}, {0, kClear / 2}},
      {"a stair of three, each on the one below", {{0, 0}, {60, 10}, {120, 20}}, {0, kClear - 10, 2 * kClear - 20}},
  };
  for (const auto& c : cases) {
    const auto lifts = HeadBarLayout::Lifts(c.heads);
    // Stops the test on a size mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(lifts.size(), c.lifts.size()) << c.what;
    for (size_t i = 0; i < lifts.size(); ++i) EXPECT_NEAR(lifts[i], c.lifts[i], 1e-4) << c.what << " #" << i;
  }
}
