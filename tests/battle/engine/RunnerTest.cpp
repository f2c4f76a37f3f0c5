/*
 * Exercises how one battle line is played: the texts it shows, who is struck, when it ends and
 * what it leaves on the actors. Most tests build a line with Hit, Snap and Effect, hand it to the
 * live driver through PlayLine, then compare actor state and recorded texts. The others attach a
 * runner component by hand and call its methods directly, to see state in mid-line. The actor
 * states, text sink, skill list and mall are global settings shared by the tests, so what a test
 * installs must be put back before the next one runs.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/skills/BaseSkillCost.h"
#include "battle/engine/BattleTexts.h"
#include "battle/engine/SkillPlayers.h"
#include "battle/engine/runners/Runner_Attack.h"
#include "battle/engine/runners/Runner_Shift.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "config/XmlSysConfig.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"

namespace {

// A strike that reports its end at once, as the attack state does when its time-out passes without a hit.
class TimedOutStrike : public CharactorState {
 protected:
  // Reports the switch but no hit, so the runner has to finish the reactions by itself.
  void Start() override {
    CallRunnerSwitch();
    ::Destroy(this);
  }
};

// A transformation that reports at its begin event, before its delayed hits land.
class QuickShift : public CharactorState {
 protected:
  void Start() override {
    // The hit event comes before the switch, so the runner hears of its end while the hits it has
    // just been told of are still delayed. The cast gives null for another kind of runner, which
    // then gets the switch alone.
    if (auto* r = dynamic_cast<Runner_Shift*>(runner.get())) r->OnHitEnemy();
    CallRunnerSwitch();
    ::Destroy(this);
  }
};

class QuickShiftStates : public InstantStates {
 public:
  CharactorState& Shift(Charactor& c, bool, Runner& runner) override {
    auto& s = CharactorState::Attach<QuickShift>(c.node());
    // The runner is assigned after Attach returns, which relies on Start running later, since
    // Start reads it.
    s.runner = runner;
    return s;
  }
};

class TimingOutStates : public InstantStates {
 public:
  CharactorState& Attack(Charactor& attacker, Runner& runner, const AttackArgs&) override {
    auto& s = CharactorState::Attach<TimedOutStrike>(attacker.node());
    s.runner = runner;
    return s;
  }
};

class Runners : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Records each text as role id, colon, text, such as "11:-400"; the fly type is dropped. The
    // lambda holds this fixture, so it must not outlive the test.
    BattleTexts::show = [this](Charactor& c, const std::vector<TextType>& t) {
      for (auto& x : t) shown.push_back(std::to_string(c.roleId) + ":" + x.text);
    };
  }
  void TearDown() override {
    BattleTexts::show = nullptr;
    XmlSysConfig::SetSkillList({});
    BattleTest::TearDown();
  }
  // Plays one line as the driver does and waits until the driver has moved past it.
  bool PlayLine(Live& live, Ptr<BattleLine> line) {
    // The battle type and the connection flag are set before the field is handed over, because
    // handing it over is what starts play. A line that never ends makes this return false at the
    // limit instead of hanging the test.
    BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::NONE);
    live.isConnectionBack = true;
    live.SetBattleField(Wave(1, {std::move(line)}));
    return RunUntil([&] { return live.roundIndex >= 1; }, 600);
  }
  void AddSkill(int32_t id, std::string playType, int32_t target, int32_t hits) {
    auto s = MakePtr<SkillConst>();
    s->id = id;
    s->artPlayType = std::move(playType);
    s->target = target;
    s->attackNumber = hits;
    skills.push_back(s);
    // The whole list gathered so far is published again, so a second call in one test keeps the
    // skills added earlier.
    XmlSysConfig::SetSkillList(skills);
  }
  std::vector<std::string> shown;
  Rows<SkillConst> skills;
};

TEST_F(Runners, TextsOfASnapshotShareEachHitAndSkipZeros) {
  Live& live = MakeLive({1}, {11});
  auto& r = live.node().AddComponent<Runner>();
  r.live = live;
  // In Hit, 900 is what the defender has left and 100 is the loss; an optional seventh argument is
  // the skill id.
  r.battleLine = Hit(1, 1, true, 11, 900, 100);
  // Split over three hits with integer division, -100 gives -33 and 2 gives 0, so a single text
  // remains.
  r.battleLine->list[0]->hp = {-100, 2};
  auto texts = r.GetCharaList(*r.battleLine->defencers[0], 3);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], (TextType{"-33", FlyType::BLOOD}));
}

TEST_F(Runners, AbsorbShowsOnlyItsNonZeroValues) {
  Live& live = MakeLive({1}, {11});
  auto& r = live.node().AddComponent<Runner>();
  r.live = live;
  r.battleLine = Hit(1, 1, true, 11, 900, 0);
  auto& e = r.battleLine->list[0];
  e->attackType = 7;
  e->hp = {0, 50};
  // This buff must add nothing: the one text expected holds just the 50 and the label.
  auto poison = MakePtr<RoleBuffEffect>();
  poison->effectType = 1;
  e->buff.push_back(poison);
  auto texts = r.GetCharaList(*r.battleLine->defencers[0], 1);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], (TextType{"50,吸伤3", FlyType::PARALLEL}));
}

TEST_F(Runners, TextsOfAnEffectMatchTheSideToo) {
  Live& live = MakeLive({7}, {7});
  auto& r = live.node().AddComponent<Runner>();
  r.live = live;
  // Both actors have role id 7, so a match on id alone would also give the attacker a text.
  r.battleLine = Hit(1, 7, true, 7, 900, 100);
  EXPECT_TRUE(r.GetCharaList(*r.battleLine->attacker, 1).empty()) << "the left 7 was not struck";
  EXPECT_EQ(r.GetCharaList(*r.battleLine->defencers[0], 1).size(), 1u);
}

TEST_F(Runners, TheSameHeroOnTheOtherSideStillShowsTheElementRelation) {
  OrderedMap<std::string, Ptr<FuncMall>> mall;
  // The key carries the attacker's element first and the defender's second, here 1 and 2. If the
  // defender were looked up by id alone, the left 7 could be found instead, giving 1 and 1, which
  // has no entry.
  mall.Set("FIGHTSTAR-1-2", MakePtr<FuncMall>());  // price 0: the attacker's element prevails
  XmlSysConfig::SetFuncMall(mall);
  Live& live = MakeLive({7}, {7});
  auto member = [](bool left, int32_t element) {
    auto a = MakePtr<Attacker>();
    a->roleId = 7;
    a->isLeft = left;
    a->roleInfo = MakePtr<TinyRole>();
    a->roleInfo->element = element;
    return a;
  };
  live.bf = Wave(1, {});
  live.bf->left = MakePtr<BattleTeam>();
  live.bf->left->attackerSnap = {member(true, 1)};
  live.bf->right = MakePtr<BattleTeam>();
  live.bf->right->attackerSnap = {member(false, 2)};
  auto& r = live.node().AddComponent<Runner>();
  r.live = live;
  r.battleLine = Hit(1, 7, true, 7, 900, 100);
  const auto texts = r.GetCharaList(*r.battleLine->defencers[0], 1);
  // Cleared ahead of the assertions because a failing ASSERT leaves the test at once, and TearDown
  // does not reset the mall.
  XmlSysConfig::SetFuncMall({});
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], (TextType{"-100,克1制1", FlyType::PARALLEL}));
}

TEST_F(Runners, ADodgedAttackShowsItsLabelAndEnds) {
  Live& live = MakeLive({1}, {11});
  auto line = Hit(1, 1, true, 11, 1000, 0);
  line->list[0]->attackType = 2;
  // With no amounts left in the effect, the label is the whole text.
  line->list[0]->hp.clear();
  ASSERT_TRUE(PlayLine(live, line));
  EXPECT_EQ(shown, (std::vector<std::string>{"11:闪避"}));
  ExpectNoFaults();
}

TEST_F(Runners, AnAngerOrShieldFirstEffectEndsTheLineWithoutAnimation) {
  for (int32_t type : {5, 7}) {
    // Each type gets a stage of its own, destroyed at the end of the pass so that two stages never
    // stand side by side.
    Live& live = MakeLive({1}, {11});
    auto line = Hit(1, 1, true, 11, 1000, 0);
    line->list[0]->attackType = type;
    ASSERT_TRUE(PlayLine(live, line)) << type;
    EXPECT_TRUE(shown.empty()) << type;
    ::DestroyImmediate(liveNode.get());
  }
}

TEST_F(Runners, AStrikeThatTimesOutWithoutAHitStillEndsTheLine) {
  ActorStates::installed = std::make_shared<TimingOutStates>();
  Live& live = MakeLive({1}, {11});
  ASSERT_TRUE(PlayLine(live, Hit(1, 1, true, 11, 400, 600))) << "the defender and protector count as done";
  EXPECT_EQ(CharaOf(live, false, 11).hp, 400) << "the line's results are applied";
  ActorStates::installed = nullptr;
}

TEST_F(Runners, AProtectorOfAStrikeThatTimesOutGoesBackToItsSpot) {
  ActorStates::installed = std::make_shared<TimingOutStates>();
  Live& live = MakeLive({1}, {11, 12});
  auto line = Hit(1, 1, true, 11, 1000, 0);
  auto ally = Snap(12, false, 800);
  line->defencers.push_back(ally);
  // The 201 effect names the ally and the 200 effect the one it guards. Here 201 leads the list,
  // ahead of the hit; the next test puts it after the hit.
  line->list.insert(line->list.begin(), Effect(201, *line->attacker, *ally, {}));
  line->list.push_back(Effect(200, *line->attacker, *line->defencers[0], {}));
  Ref<Node> spot = Node::Create("guardSpot");
  spot->SetPosition(Vec3(5, 0, 5));
  // The spot belongs to the guarded actor and lies away from the ally's own place, so an ally left
  // there fails the position check.
  CharaOf(live, false, 11).intervenePos = spot;
  ASSERT_TRUE(PlayLine(live, line));
  Frames(2);
  auto& a = CharaOf(live, false, 12);
  EXPECT_EQ(a.node().position(), a.stagePosition->position()) << "the ally does not stay in front of the target";
  ActorStates::installed = nullptr;
  ExpectNoFaults();
}

TEST_F(Runners, AProtectingAllyTakesTheHitAndTheLineWaitsForItsReturn) {
  Live& live = MakeLive({1}, {11, 12});
  auto line = Hit(1, 1, true, 11, 1000, 0);
  auto ally = Snap(12, false, 800);
  line->defencers.push_back(ally);
  line->list.push_back(Effect(201, *line->attacker, *ally, {}));
  line->list.push_back(Effect(200, *line->attacker, *line->defencers[0], {}));
  auto& guarded = CharaOf(live, false, 11);
  Ref<Node> spot = Node::Create("guardSpot");
  spot->SetPosition(Vec3(5, 0, 5));
  guarded.intervenePos = spot;
  ASSERT_TRUE(PlayLine(live, line));
  auto& a = CharaOf(live, false, 12);
  // Checked with no extra frames after the line, so the walk back must be over by the time the
  // driver moves on.
  EXPECT_EQ(a.node().position(), a.stagePosition->position()) << "the ally walked back";
  EXPECT_EQ(a.hp, 800);
  ExpectNoFaults();
}

TEST_F(Runners, AnAttackOnItselfEndsAtTheReaction) {
  Live& live = MakeLive({1}, {11});
  auto line = Hit(1, 1, true, 1, 900, 100);
  // Hit places the defender on the right. An actor is known by id and side together, so both the
  // snapshot and the effect must be turned to the left to mean the attacker itself.
  line->defencers[0]->isLeft = true;
  line->list[0]->defencerLeft = true;
  ASSERT_TRUE(PlayLine(live, line));
  EXPECT_EQ(CharaOf(live, true, 1).hp, 900);
}

TEST_F(Runners, AnAttackerKilledByReflectionFallsAndTheLineEnds) {
  Live& live = MakeLive({1}, {11});
  auto line = Hit(1, 1, true, 11, 500, 500, 1, 0);
  // The attacker's own snapshot decides its fall; the state is still on its node after the line
  // has ended.
  line->attacker->isAlive = false;
  ASSERT_TRUE(PlayLine(live, line));
  CharactorState* s = CharaOf(live, true, 1).node().GetComponent<CharactorState>();
  ASSERT_TRUE(s);
  EXPECT_TRUE(ActorStates::Get().IsDie(*s));
}

TEST_F(Runners, SkillReactionsComeAtTheLastHit) {
  AddSkill(100, "1", 2, 3);
  Live& live = MakeLive({1}, {11});
  auto& r = live.node().AddComponent<Runner_Skill>();
  r.live = live;
  r.battleLine = Hit(1, 1, true, 11, 400, 600, 100);
  r.PlayAttacker();
  // PlayAttacker fills this list with one entry for each struck defender; OnHit then counts
  // towards attackNumber, here 3. The first two calls leave chsp empty, and the third sets it and
  // applies the hit points.
  ASSERT_EQ(r.subRunSkilProList.size(), 1u);
  r.OnHit();
  r.OnHit();
  EXPECT_FALSE(r.subRunSkilProList[0].chsp) << "no reaction before the third hit";
  r.OnHit();
  EXPECT_TRUE(r.subRunSkilProList[0].chsp);
  EXPECT_EQ(CharaOf(live, false, 11).hp, 400);
}

TEST_F(Runners, WhoASkillStrikes) {
  AddSkill(100, "1", 2, 0);
  Live& live = MakeLive({1}, {11, 12, 13, 14});
  auto& r = live.node().AddComponent<Runner_Skill>();
  r.live = live;
  auto line = Hit(1, 1, true, 11, 400, 600, 100);  // 11: a hit
  // Adds a defender with one effect for each type given; an empty list makes a defender the skill
  // touches without any effect.
  auto add = [&](int32_t id, std::vector<int32_t> types, bool hurt = true) {
    auto d = Snap(id, false, 900);
    d->isHurt = hurt;
    line->defencers.push_back(d);
    for (int32_t t : types) line->list.push_back(Effect(t, *line->attacker, *d, {}));
  };
  add(12, {7});                                    // shield only: not struck
  add(13, {7, 3});                                 // shield, then critical: struck
  add(14, {}, false);                              // no effect: struck, and missed
  line->defencers.push_back(Snap(1, true, 1000));  // the caster itself
  r.battleLine = line;
  r.PlayAttacker();
  std::vector<int32_t> struck;
  for (auto& p : r.subRunSkilProList) struck.push_back(p.charactor->roleId);
  // The order of the defenders is kept. 13 counts although its first effect is a shield, so all
  // effects of a defender matter, not just the first.
  EXPECT_EQ(struck, (std::vector<int32_t>{11, 13, 14}));
  EXPECT_EQ(r.subRunSkilProList.back().state, AnimState::miss);
  r.OnHit();
  EXPECT_TRUE(r.subRunSkilProList[0].chsp) << "attackNumber 0: every hit completes";
}

TEST_F(Runners, ASkillWithAProtectorEndsOnTheCastersReportAndSendsTheAllyBack) {
  AddSkill(100, "1", 2, 1);
  Live& live = MakeLive({1}, {11, 12});
  auto line = Hit(1, 1, true, 11, 700, 300, 100);
  auto ally = Snap(12, false, 1000);
  // Unlike in the plain attack tests, the ally is not among the defenders; the runner can find it
  // through this effect alone.
  line->list.push_back(Effect(201, *line->attacker, *ally, {}));
  line->list.push_back(Effect(200, *line->attacker, *line->defencers[0], {}));
  ASSERT_TRUE(PlayLine(live, line));
  EXPECT_EQ(CharaOf(live, false, 11).hp, 700) << "the cast reached its hit before the line ended";
  // The line does not wait for the ally here, so its return needs a few more frames.
  Frames(5);
  auto& a = CharaOf(live, false, 12);
  EXPECT_EQ(a.node().position(), a.stagePosition->position());
  ExpectNoFaults();
}

TEST_F(Runners, AnUnknownSkillPlaysWithoutAPlayer) {
  Live& live = MakeLive({1}, {11});
  // No skill is registered under 4242, yet the line must end and its result be applied.
  ASSERT_TRUE(PlayLine(live, Hit(1, 1, true, 11, 100, 900, 4242)));
  EXPECT_EQ(CharaOf(live, false, 11).hp, 100);
  ExpectNoFaults();
}

TEST_F(Runners, ASkillWhoseCasterIsNotOnStageEndsAndLeavesNoEffectPlayer) {
  AddSkill(100, "2", 2, 1);
  Live& live = MakeLive({1}, {11});
  // Role 5 is not on the stage, which holds just 1 and 11.
  ASSERT_TRUE(PlayLine(live, Hit(1, 5, true, 11, 400, 600, 100)));
  Frames(2);
  // The look-up by base class also finds the derived effect players, such as the ballistic one
  // that play type 2 selects.
  EXPECT_EQ(live.node().GetComponent<BaseSkillCost>(), nullptr);
  EXPECT_EQ(CharaOf(live, false, 11).hp, 400) << "the line's results are applied all the same";
}

TEST_F(Runners, EffectPlayerByPlayType) {
  const std::pair<const char*, const char*> cases[] = {{"1", "NotBallisticSkillCost"},
                                                       {"4", "NotBallisticSkillCost"},
                                                       {"5", "PluralBallisticSkillCost"},
                                                       {"11", "MultiPluralBallisticSkillCost"},
                                                       {"6", "BaseSkillCost"},
                                                       {"8", "BaseSkillCost"},
                                                       {"7", "LineBaillsticSkillCost"},
                                                       {"9", "RepeateSkillCost"},
                                                       {"2", "BallisticSkillCost"},
                                                       {"3", "BallisticSkillCost"},
                                                       {"10", "BallisticSkillCost"},
                                                       {"x", "BaseSkillCost"}};
  // Types are compared as whole strings, so "10" and "11" are not taken for "1", and an unknown
  // type falls back to the base class. The class names must match letter for letter, unusual
  // spellings included.
  for (auto [type, cls] : cases) EXPECT_EQ(SkillPlayers::ClassFor(type), cls) << type;
}

// The hits land 1.5 s after the begin event; a transformation that ends sooner waits for them, so that they do not
// strike the next line's actors.
TEST_F(Runners, ATransformationLineEndsOnceItsDelayedHitsHaveLanded) {
  ActorStates::installed = std::make_shared<QuickShiftStates>();
  Live& live = MakeLive({1}, {11});
  auto line = Hit(1, 1, true, 11, 600, 400, 900);
  line->list[0]->magicId = 1;
  shown.clear();
  const float before = Time::time();
  ASSERT_TRUE(PlayLine(live, line));
  // The elapsed time shows that the line waited, and the single text below shows that the hits
  // landed once.
  EXPECT_GE(Time::time() - before, Runner_Shift::kHitDelay);
  EXPECT_EQ(shown, (std::vector<std::string>{"11:-400"}));
  ExpectNoFaults();
}

// A skip takes the transformation's hits still on their way with it: they would land on the next wave's stage.
TEST_F(Runners, ASkipBeforeATransformationsDelayedHitsLandDropsThem) {
  ActorStates::installed = std::make_shared<QuickShiftStates>();
  Live& live = MakeLive({1}, {11});
  auto line = Hit(1, 1, true, 11, 600, 400, 900);
  line->list[0]->magicId = 1;
  shown.clear();
  // Done by hand instead of through PlayLine, which would return only after the line had ended,
  // too late to skip it.
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::NONE);
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {line}));
  // The skip must come while the transformation's runner exists; the two frames after this let the
  // begin event be reported, far short of the hit delay.
  ASSERT_TRUE(RunUntil([&] { return live.node().GetComponent<Runner_Shift>() != nullptr; }));
  Frames(2);
  live.SkipBattle();
  // At 60 frames a second the 1.5 s delay is 90 frames; 30 more leave room for a late hit to show
  // itself.
  Frames(static_cast<int>(Runner_Shift::kHitDelay * 60) + 30);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(CharaOf(live, false, 11).hp, 600) << "the skip applied the line";
  ExpectNoFaults();
}

}  // namespace
