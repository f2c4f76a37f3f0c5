/*
 * Checks how the kinds of strike move, when they hit and when they report their end, by attaching
 * a state to one combatant and ticking the world in frames of 1/60 s. The clip events of the model
 * drive the state, and the state tells the recording runner, whose hits and reports the tests read
 * between runs. The times of the checks are laid around the f_Hit clip, with OnHit at 0.2 s and
 * OnOver at 0.6 s, so a change to that clip moves them too.
 */
#include "battle/actors/ActorFixture.h"
#include "battle/actors/states/AttackStates.h"
#include "engine/render/3d/Effects.h"

namespace {

class AttackStatesTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    attacker = &MakeChara(1, true, {0, 0, 0});
    target = &MakeChara(2, false, {0, 0, 5});
    target->node().SetLocalEulerAngles({0, 180, 0});  // facing the attacker: its marker at z 4
  }

  // The fields are filled in after Attach, and a test may still change st.ac before it runs the
  // next frame. The returned reference is good only while the strike lasts, since the state is
  // removed after its report.
  template <class T>
  T& Strike(const std::string& playType) {
    auto& st = CharactorState::Attach<T>(attacker->node());
    st.target = target;
    st.ac = Attack(playType);
    st.runner = runner;
    ac = st.ac;
    return st;
  }

  // Role id and side together name the defender, as both sides can field the same id. An empty hp
  // list makes an effect without damage, for which no projectile flies.
  Ptr<AttackEffect> Effect(const Charactor& on, int magicId, std::vector<int32_t> hp) {
    auto e = MakePtr<AttackEffect>();
    e->defenceRoleId = on.roleId;
    e->defencerLeft = on.isLeft;
    e->magicId = magicId;
    e->hp = std::move(hp);
    return e;
  }

  Charactor* attacker = nullptr;
  Charactor* target = nullptr;
  Ptr<AttackConst> ac;
};

}  // namespace

// The run ends between 0.2 and 0.35 s and the clip starts there. The hit therefore falls at 0.55 s
// at the latest, before the check at 0.6 s, and the over event between 0.8 and 0.95 s, before the
// check at 1.05 s.
TEST_F(AttackStatesTest, AMeleeStrikeRunsHitsOnItsHitEventAndReportsOnItsOverEvent) {
  Strike<CharactorState_Attack>("1");
  Run(0.2f);
  EXPECT_EQ(AnimOf(*attacker).currentState(), "f_Run");
  Run(0.15f);
  EXPECT_TRUE(Near(attacker->Position(), {0, 0, 4}));
  EXPECT_EQ(AnimOf(*attacker).currentState(), "f_Hit");
  EXPECT_EQ(runner->hits, 0);
  Run(0.25f);
  EXPECT_EQ(runner->hits, 1);
  EXPECT_TRUE(runner->reports.empty());
  Run(0.45f);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"1:Attack"}));
  Frames(1);
  EXPECT_FALSE(attacker->node().GetComponent<CharactorState>());
  EXPECT_FALSE(attacker->node().GetComponent<BaseAttackConst>());
  ExpectNoFaults();
}

TEST_F(AttackStatesTest, ALongerReachStrikesFromItsOwnReachInFrontOfTheTarget) {
  attacker->attackPosition->SetLocalPosition({0, 0, 2});
  Strike<CharactorState_Attack>("1");
  Run(0.4f);
  // The target stands at z 5 and the reach is 2, so the strike stops at 5 - 2 = 3 and not at the
  // target's marker at z 4.
  EXPECT_TRUE(Near(attacker->Position(), {0, 0, 3}));
}

TEST_F(AttackStatesTest, OnlyTheQuickRunOpensItsEffectsWithTheRun) {
  for (const char* type : {"1", "2"}) {
    AddFx("atk9");
    auto& st = Strike<CharactorState_Attack>(type);
    st.ac->artEffectA = "atk9";
    Frames(2);
    EXPECT_EQ(CountCopies("atk9"), std::string(type) == "2" ? 1 : 0) << type;
    Run(0.4f);
    EXPECT_EQ(CountCopies("atk9"), 1) << type;
    // Lets the strike end. The leftover copies are then destroyed and the attacker put back at the
    // origin, so the second type starts from a count of 0 with the whole way to run.
    Run(1);
    for (auto& root : World::Get().roots())
      root->Walk([](Node& n) {
        if (n.name == "atk9(Clone)") Destroy(&n);
      });
    attacker->node().SetPosition({});
    Frames(1);
  }
}

TEST_F(AttackStatesTest, BoneEffectsHangOnTheNamedBones) {
  AddFx("atk9");
  AddFx("atk9_l");
  auto& st = Strike<CharactorState_Attack>("1");
  st.ac->artEffectA = "atk9";
  // Semicolons part the entries, and each pairs a suffix with a bone: "l,hand_l" hangs atk9_l on
  // hand_l. The model has no hand_r and "bad" has no bone, yet the first entry still works.
  st.ac->artEffectABone = "l,hand_l;r,hand_r;bad";
  Run(0.4f);
  Node* hand = attacker->FindBone("hand_l");
  ASSERT_TRUE(hand);
  ASSERT_EQ(hand->childCount(), 1);
  EXPECT_EQ(hand->GetChild(0).name, "atk9_l(Clone)");
}

TEST_F(AttackStatesTest, TheHitEffectNeedsTheCommonHurtEffect) {
  AddFx("spark");
  auto& st = Strike<CharactorState_Attack>("1");
  st.ac->artEffectC = "spark";
  Run(0.6f);
  EXPECT_FALSE(target->node().Find("debug")) << "without hurt2 not even the attack's own hit effect shows";

  AddFx("hurt2");
  attacker->node().SetPosition({});
  auto& again = Strike<CharactorState_Attack>("1");
  again.ac->artEffectC = "spark";
  again.ac->artEffectCPos = 2;
  Run(0.6f);
  Node* hit = target->node().Find("debug");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->position(), target->skillPos3->position());
  Run(3.1f);
  EXPECT_FALSE(target->node().Find("debug"));
}

// No hit has landed at 0.3 s and one has by 0.45 s. The report is in by then too, ahead of the
// clip's OnOver at 0.6 s, so the landing ends this strike and not the clip.
TEST_F(AttackStatesTest, ABallisticStrikeWithoutAProjectileLandsItsHitAfterTheFlightTime) {
  Strike<CharactorState_AttackBillistic>("3");
  Run(0.15f);
  EXPECT_EQ(attacker->Position(), Vec3::Zero()) << "in place";
  EXPECT_EQ(runner->hits, 0);
  Run(0.15f);  // the hit event at 0.2 s launched
  EXPECT_EQ(runner->hits, 0);
  Run(0.15f);
  EXPECT_EQ(runner->hits, 1);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"1:AttackBillistic"}));
}

TEST_F(AttackStatesTest, AProjectileFliesToTheTargetBodyAndLandsOnArrival) {
  AddFx("arrow");
  auto& st = Strike<CharactorState_AttackBillistic>("3");
  st.ac->artEffectB = "arrow,ignored";
  Run(0.25f);
  EXPECT_EQ(CountCopies("arrow"), 1);
  EXPECT_EQ(runner->hits, 0);
  Run(0.25f);
  EXPECT_EQ(runner->hits, 1);
  EXPECT_EQ(runner->reports.size(), 1u);
  Run(0.3f);
  EXPECT_EQ(CountCopies("arrow"), 0);
}

TEST_F(AttackStatesTest, CustomHitsFlyOnePerDamagingEffectOfEachDefenderAndReportOnce) {
  AddFx("arrow");
  AddFx("arrow_2");
  Charactor& second = MakeChara(3, false, {2, 0, 5});
  Charactor& sameIdOtherSide = MakeChara(2, true, {-2, 0, 0});
  auto line = MakePtr<BattleLine>();
  // Five effects give four hits, as the one with an empty hp list sends nothing. Magic 1 flies
  // "arrow" for -10, -7 and -3 and magic 2 flies "arrow_2" for -5, hence the counts of 3 and 1.
  line->list = {Effect(*target, 1, {-10}), Effect(*target, 2, {-5}), Effect(second, 1, {-7}), Effect(second, 1, {}),
                Effect(sameIdOtherSide, 1, {-3})};
  line->list[4]->defencerLeft = false;  // same role id, but not this side's: it belongs to the target
  auto& st = Strike<CharactorState_AttackBillistic>("6");
  st.ac->artEffectB = "arrow";
  st.UseCustomHit(line, {target, &second});
  Run(0.25f);
  EXPECT_EQ(CountCopies("arrow"), 3);
  EXPECT_EQ(CountCopies("arrow_2"), 1);
  Run(0.25f);
  EXPECT_EQ(runner->hits, 4);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"1:AttackBillistic"}));
  ExpectNoFaults();
}

TEST_F(AttackStatesTest, ACustomHitWithNothingToHitEndsByTheTimeoutWithoutAHit) {
  AddFx("arrow");
  auto line = MakePtr<BattleLine>();
  line->list = {Effect(*target, 1, {})};
  auto& st = Strike<CharactorState_AttackBillistic>("6");
  st.ac->artEffectB = "arrow";
  st.UseCustomHit(line, {target});
  // The timeout falls between 3.9 and 4.1 s. hitCount is read before it, while the state is still
  // there.
  Run(3.9f);
  EXPECT_TRUE(runner->reports.empty());
  EXPECT_EQ(CountCopies("arrow"), 0);
  EXPECT_EQ(st.hitCount, 0) << "the choreographer can tell that no hit landed";
  Run(0.2f);
  EXPECT_EQ(runner->reports.size(), 1u);
  EXPECT_EQ(runner->hits, 0);
}

TEST_F(AttackStatesTest, ALinkWithoutALineStillHitsAndEndsAfterItsMoveTime) {
  Strike<CharactorState_AttackLink>("5");
  Run(0.25f);
  EXPECT_EQ(runner->hits, 1);
  EXPECT_TRUE(runner->reports.empty());
  // This makes 0.55 s, short of the clip's OnOver at 0.6 s, so the report cannot come from that
  // event.
  Run(0.3f);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"1:AttackLink"}));
}

TEST_F(AttackStatesTest, ALinkDrawsItsLineFromBodyToBody) {
  Node* beam = AddFx("beam");
  // The template needs its renderer before the strike copies it, since the test reads the points
  // from the copy in st.lineGo.
  beam->AddComponent<LineRenderer>();
  auto& st = Strike<CharactorState_AttackLink>("5");
  st.ac->artEffectB = "beam";
  Run(0.25f);
  ASSERT_TRUE(st.lineGo);
  auto* line = st.lineGo->GetComponent<LineRenderer>();
  ASSERT_EQ(line->points.size(), 2u);
  EXPECT_EQ(line->points[0], attacker->skillPos2->position());
  EXPECT_EQ(line->points[1], target->skillPos2->position());
  Run(0.4f);
  EXPECT_EQ(CountCopies("beam"), 0);
}

TEST_F(AttackStatesTest, AStrikeInPlaceEndsOnItsOverEvent) {
  Strike<CharactorState_AttackNoBillistic>("4");
  Run(0.25f);
  EXPECT_EQ(runner->hits, 1);
  Run(0.4f);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"1:AttackNoBillistic"}));
}

TEST_F(AttackStatesTest, AModelThatRaisesNoEventsEndsByTheTimeout) {
  // Cleared before the strike is attached, so neither OnHit nor OnOver reaches it.
  attacker->eventListener = Ref<CharactorEventListener>();
  Strike<CharactorState_Attack>("1");
  Run(3.9f);
  EXPECT_TRUE(runner->reports.empty());
  Run(0.2f);
  EXPECT_EQ(runner->reports.size(), 1u);
  Run(1);
  EXPECT_EQ(runner->reports.size(), 1u) << "once";
}

TEST_F(AttackStatesTest, TheGuidedFirstStrikeWaitsForTheTapWithoutTimingOut) {
  stage.view = true;
  guide.big = 3, guide.small = 7;
  Strike<CharactorState_Attack>("1");
  // Six seconds are well past the timeout of about 4 s, so an empty report list shows that the
  // wait does not count towards it.
  Run(6);
  EXPECT_EQ(guide.opened, 1);
  EXPECT_TRUE(runner->reports.empty()) << "a slow player still gets the strike";
  EXPECT_EQ(attacker->Position(), Vec3::Zero());
  ASSERT_TRUE(guide.onClick);
  guide.onClick();
  EXPECT_EQ(stage.calls,
            (std::vector<std::string>{"GuiderFristAttack", "ClearGuidreGOs", "GuiderAttackInfo", "ClearGuidreGOs"}));
  Run(1.2f);
  EXPECT_EQ(runner->hits, 1);
  EXPECT_EQ(runner->reports.size(), 1u);
}

TEST_F(AttackStatesTest, AGuideStepThatDoesNotReachTheStrikeStartsNone) {
  guide.big = 3, guide.small = 7;
  // Step 3/9 is neither the 4/0 that releases the strike nor the 3/8 that holds it. The runs add
  // up to about 4.2 s, just past the timeout that brings the report.
  guide.nextBig = 3, guide.nextSmall = 9;
  Strike<CharactorState_Attack>("1");
  Frames(1);
  guide.onClick();
  Run(1.2f);
  EXPECT_EQ(runner->hits, 0);
  EXPECT_EQ(attacker->Position(), Vec3::Zero());
  Run(3);
  EXPECT_EQ(runner->reports, (std::vector<std::string>{"1:Attack"})) << "the line still ends";
  EXPECT_EQ(runner->hits, 0);
}

// The first tap moves the guide to the row over the attack's arrows; the strike waits for that row's tap however
// long the player reads it, and falls with it. A guide taken off that row some other way lets the line end.
TEST_F(AttackStatesTest, TheArrowsRowHoldsTheStrikeUntilItsOwnTap) {
  stage.view = true;
  guide.big = 3, guide.small = 7;
  guide.nextBig = 3, guide.nextSmall = 8;
  Strike<CharactorState_Attack>("1");
  Frames(1);
  ASSERT_TRUE(guide.onClick);
  guide.onClick();
  Run(6);
  EXPECT_TRUE(runner->reports.empty()) << "the line went on under the arrows' row";
  EXPECT_EQ(runner->hits, 0);
  guide.nextBig = 4, guide.nextSmall = 0;
  guide.onClick();
  Run(1.2f);
  EXPECT_EQ(runner->hits, 1);
  EXPECT_EQ(runner->reports.size(), 1u);

  guide.big = 3, guide.small = 7;
  guide.nextBig = 3, guide.nextSmall = 8;
  Strike<CharactorState_Attack>("1");
  Frames(1);
  guide.onClick();
  Run(1);
  // The guide leaves 3/8 without a tap, so the second strike reports but never hits: hits stay at
  // the 1 of the first strike.
  guide.big = 5, guide.small = 0;
  Run(5);
  EXPECT_EQ(runner->reports.size(), 2u) << "a guide gone elsewhere still lets the line end";
  EXPECT_EQ(runner->hits, 1);
}

TEST_F(AttackStatesTest, AGuideOverlayThatDoesNotOpenLetsTheStrikePlayAtOnce) {
  stage.view = true;
  guide.big = 3, guide.small = 7;
  guide.opens = false;
  Strike<CharactorState_Attack>("1");
  Run(1.2f);
  EXPECT_EQ(guide.opened, 1);
  EXPECT_EQ(runner->reports.size(), 1u);
  EXPECT_EQ(stage.calls, (std::vector<std::string>{"GuiderFristAttack", "ClearGuidreGOs"})) << "no arrow is left up";
}

TEST_F(AttackStatesTest, TheFirstDialogueHoldsTheStrikeAndMarksTheBattle) {
  // At step 0/7 a dialogue holds the strike, again past the timeout, and its callback marks the
  // battle at once, before another frame runs.
  guide.big = 0, guide.small = 7;
  Strike<CharactorState_Attack>("1");
  Run(5);
  EXPECT_TRUE(runner->reports.empty());
  ASSERT_TRUE(stage.dialogueOver);
  stage.dialogueOver();
  EXPECT_EQ(runner->liveOver, 1);
  Run(1.2f);
  EXPECT_EQ(runner->reports.size(), 1u);
}
