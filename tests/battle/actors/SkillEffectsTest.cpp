// The skill effect players and the cast states on a small stage: targets and snapshots found on their own side
// when one hero stands on both, the guide holding a cast or a transformation only while its overlay is open, and
// the projectile variants striking on their own clocks (the delayed volley, its watchdog, repeated volleys and bone
// projectiles that cycle their targets).
#include <functional>

#include "battle/actors/ActorFixture.h"
#include "battle/actors/skills/BaseSkillCost.h"
#include "battle/actors/skills/SkillCostVariants.h"
#include "battle/actors/states/SkillStates.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/BattleTexts.h"
#include "battle/engine/Live.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/engine/runners/Runner_Skill.h"

namespace {

Ptr<AnimationClip> Clip(const char* name, float length, std::vector<ClipEvent> events) {
  auto c = MakePtr<AnimationClip>();
  c->name = name;
  c->length = length;
  c->loop = false;
  c->events = std::move(events);
  return c;
}

// Every hurt reaction that a player attaches: who, whether it carries a snapshot, and when.
struct Hurt {
  int32_t roleId;
  bool isLeft;
  bool withSnap;
  bool shakes;
  float at;
};

class RecordingActors : public ActorStates {
 public:
  std::vector<Hurt> hurts;
  CharactorState& Protect(Charactor& c, AnimState anim, Ptr<AttackerSnap> aks, Runner* runner, bool shake) override {
    hurts.push_back({c.roleId, c.isLeft, aks != nullptr, shake, Time::time()});
    return ActorStates::Protect(c, anim, std::move(aks), runner, shake);
  }
};

// Counts the heals' requests to show the head bars: the visible part of a skill's hit on its own side.
class BarsHud : public BattleHud {
 public:
  int barsOn = 0;
  void SetShowHp(bool show) override { barsOn += show ? 1 : 0; }
};

class GuideStage : public RecordingStage {
 public:
  void GuiderShift() override { calls.push_back("GuiderShift"); }
};

class SkillEffects : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BattleStage::Install(&guideStage);
    clips->Add("f_Skill", Clip("f_Skill", 1.2f, {{0.0f, "OnBegin"}, {0.1f, "OnSkillDispatch"}, {1.2f, "OnOver"}}),
               false);
    clips->Add("f_Shift01", Clip("f_Shift01", 0.5f, {{0.0f, "OnBegin"}, {0.5f, "OnOver"}}), false);
    clips->Add("f_Shift02", Clip("f_Shift02", 0.5f, {{0.5f, "OnOver"}}), false);
    actors = std::make_shared<RecordingActors>();
    ActorStates::installed = actors;
    hud = std::make_shared<BarsHud>();
    BattleScreens::hud = hud;
    BattleTexts::skillBanner = [](int32_t, int32_t, bool) {};
    BattleTexts::shiftBanner = [](int32_t, bool) {};
    BattleTexts::show = [this](Charactor& c, const std::vector<TextType>&) { texts.push_back(c.roleId); };
    BattleInstance::instance() = BattleInstance();
    BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
    liveNode = Node::Create("Live");
    live = &AddDriverFor(*liveNode, RoleExecuteType::TEST);
    for (bool isLeft : {true, false}) {
      Ref<Node> n = Node::Create(isLeft ? "teamleft" : "teamright");
      Team& t = n->AddComponent<Team>();
      t.isLeft = isLeft;
      t.index = isLeft ? 0 : 1;
      t.live = *live;
      live->teams.push_back(&t);
    }
    // The choreographer only lends its line and driver to the players here: its node stays inactive, so it never
    // plays the line itself.
    runnerNode = Node::Create("skillLine");
    runnerNode->SetActive(false);
    skillRunner = &runnerNode->AddComponent<Runner_Skill>();
    skillRunner->live = *live;
    playerNode = Node::Create("players");
  }
  void TearDown() override {
    ActorStates::installed = nullptr;
    BattleScreens::hud = nullptr;
    BattleTexts::skillBanner = nullptr;
    BattleTexts::shiftBanner = nullptr;
    BattleTexts::show = nullptr;
    ActorTest::TearDown();
  }

  Charactor& Stand(int32_t roleId, bool isLeft, Vec3 at) {
    Charactor& c = MakeChara(roleId, isLeft, at);
    Team& t = *live->teams[isLeft ? 0 : 1];
    c.team = t;
    t.charactors.emplace_back(&c);
    return c;
  }

  static Ptr<AttackerSnap> Snap(int32_t roleId, bool isLeft, int64_t hp) {
    auto s = MakePtr<AttackerSnap>();
    s->roleId = roleId;
    s->isLeft = isLeft;
    s->hp = hp;
    s->isAlive = hp > 0;
    s->isHurt = true;
    return s;
  }
  static Ptr<AttackEffect> Effect(int32_t roleId, bool isLeft, int32_t type, int32_t magicId, int32_t hp) {
    auto e = MakePtr<AttackEffect>();
    e->defenceRoleId = roleId;
    e->defencerLeft = isLeft;
    e->attackType = type;
    e->magicId = magicId;
    e->hp = {hp};
    return e;
  }
  static Ptr<SkillConst> Skill(const std::string& playType) {
    auto s = MakePtr<SkillConst>();
    s->id = 77;
    s->target = SkillConst::TARGET_ENEMY;
    s->artPlayType = playType;
    s->artEffectC = "hitfx";
    s->artEffectCPos = 1;
    s->attackNumber = 1;
    s->artTime = 300;
    s->soundEffect = "0";
    s->element = 1;
    return s;
  }

  // The line cast by `caster`, and a player of type `T` for it, initialised as the choreographer does.
  template <class T>
  T& Player(Charactor& caster, Ptr<SkillConst> sc, Ptr<BattleLine> line) {
    line->round = 1;
    if (!line->attacker) line->attacker = Snap(caster.roleId, caster.isLeft, 100);
    line->attacker->skillId = sc->id;
    skillRunner->battleLine = line;
    skillRunner->sc = sc;
    skillRunner->subRunSkilDis.charactor = &caster;
    auto& p = playerNode->AddComponent<T>();
    p.Init(sc, *skillRunner);
    return p;
  }

  std::vector<float> HurtTimes() const {
    std::vector<float> out;
    for (const auto& h : actors->hurts) out.push_back(h.at);
    return out;
  }

  GuideStage guideStage;
  std::shared_ptr<RecordingActors> actors;
  std::shared_ptr<BarsHud> hud;
  std::vector<int32_t> texts;
  Ref<Node> liveNode, runnerNode, playerNode;
  Live* live = nullptr;
  Runner_Skill* skillRunner = nullptr;
};

}  // namespace

// One hero on both sides, struck only on the right: the targets, the snapshot and the custom hit effect are the
// right one's, and the left one is left alone.
TEST_F(SkillEffects, TargetsSnapshotsAndHitsAreFoundOnTheirOwnSide) {
  Charactor& caster = Stand(1, true, {0, 0, -2});
  Charactor& leftTwin = Stand(5, true, {1.5f, 0, -2});
  Charactor& rightTwin = Stand(5, false, {0, 0, 2});
  AddFx("hitfx");
  AddFx("hitfx_31");
  auto line = MakePtr<BattleLine>();
  // The left one stands first among the defenders and takes no damage from this line.
  line->defencers = {Snap(5, true, 90), Snap(5, false, 40)};
  line->list = {Effect(5, true, AttackEffect::TYPE_DODGE, 0, 0), Effect(5, false, AttackEffect::TYPE_HIT, 31, -60)};
  auto& p = Player<BaseSkillCost>(caster, Skill("3"), line);

  const auto real = p.FindRealAttacked(*line);
  ASSERT_EQ(real.size(), 1u);
  EXPECT_FALSE(real[0]->isLeft);
  ASSERT_EQ(p.defens.size(), 1u);
  EXPECT_EQ(p.defens[0].get(), &rightTwin);
  ASSERT_TRUE(p.SnapOf(rightTwin));
  EXPECT_EQ(p.SnapOf(rightTwin)->hp, 40);
  ASSERT_TRUE(p.SnapOf(leftTwin));
  EXPECT_EQ(p.SnapOf(leftTwin)->hp, 90);

  p.CustomHit();
  int onRight = 0, onLeft = 0;
  rightTwin.node().Walk([&](Node& n) { onRight += n.name.rfind("hitfx_31", 0) == 0 ? 1 : 0; });
  leftTwin.node().Walk([&](Node& n) { onLeft += n.name.rfind("hitfx_31", 0) == 0 ? 1 : 0; });
  EXPECT_EQ(onRight, 1);
  EXPECT_EQ(onLeft, 0);
  ExpectNoFaults();
}

// The guide holds a cast at (5, 6) and the guide's transformation at (0, 6) until its overlay is tapped, and the tap
// moves the guide on; an overlay that did not open can take no tap, so the cast or the change plays at once.
TEST_F(SkillEffects, TheGuideHoldsACastOrATransformationOnlyWhileItsOverlayIsOpen) {
  struct Case {
    const char* what;
    bool shift;
    int big, small;
    bool opens;
  };
  const Case cases[] = {
      {"held cast", false, 5, 6, true},
      {"cast with a closed overlay", false, 5, 6, false},
      {"held transformation", true, 0, 6, true},
      {"transformation with a closed overlay", true, 0, 6, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    guide.big = k.big, guide.small = k.small, guide.opens = k.opens;
    guide.onClick = {};
    guide.nextBig = 0, guide.nextSmall = 7;
    guideStage.view = true;
    guideStage.calls.clear();
    runner->reports.clear();
    Charactor& c = MakeChara(k.shift ? 3 : 2, true, {0, 0, 0});
    CharactorState* st = nullptr;
    if (k.shift) {
      auto& s = CharactorState::Attach<CharactorState_Shift>(c.node());
      s.isShift = true;
      st = &s;
    } else {
      st = &CharactorState::Attach<CharactorState_Skill>(c.node());
    }
    st->runner = runner;
    const std::string first = k.shift ? "f_Shift01" : "f_Skill";
    Run(1.5f);
    if (k.opens) {
      EXPECT_NE(AnimOf(c).currentState(), first) << "nothing plays before the tap";
      EXPECT_TRUE(runner->reports.empty());
      ASSERT_TRUE(guide.onClick);
      guide.onClick();
      Frames(1);
      EXPECT_EQ(AnimOf(c).currentState(), first);
      Run(1.5f);
    } else {
      EXPECT_FALSE(guide.onClick) << "no tap is waited for";
    }
    EXPECT_EQ(guide.opened, 1);
    guide.opened = 0;
    EXPECT_EQ(runner->reports.size(), 1u);
    EXPECT_EQ(guide.big * 100 + guide.small, k.opens ? 7 : k.big * 100 + k.small) << "only the tap moves the guide on";
    if (k.shift) {
      const std::vector<std::string> held = {"GuiderShift", "ClearGuidreGOs"};
      EXPECT_EQ(guideStage.calls, k.opens ? held : std::vector<std::string>{});
    }
    ::DestroyImmediate(c.GetNode());
  }
}

// The volley of model 46: hit effects at 0, 0.2, 2 and 2 s after the release, arrivals 0.7 s after each, the skill's
// hit with the last arrival and a snapshot on each arrival, as the targets differ.
TEST_F(SkillEffects, TheDelayedVolleyArrivesOnItsDelays) {
  Charactor& caster = Stand(46, true, {0, 0, -2});
  Stand(101, false, {0, 0, 2});
  Stand(102, false, {1.5f, 0, 2});
  AddFx("hitfx");
  AddFx("bolt");
  auto sc = Skill("11");
  sc->target = SkillConst::TARGET_OWN;  // a heal's hit turns the bars on: the hit shows
  sc->artEffectBBone = "hand_l,bolt;hand_l,bolt;hand_l,bolt;hand_l,bolt";
  auto line = MakePtr<BattleLine>();
  line->defencers = {Snap(101, false, 50), Snap(102, false, 60)};
  line->list = {Effect(101, false, 1, 9011, 30), Effect(102, false, 1, 9012, 20), Effect(101, false, 1, 9011, 10),
                Effect(102, false, 1, 9012, 10)};
  auto& p = Player<MultiPluralBallisticSkillCost>(caster, sc, line);
  ASSERT_EQ(p.pluralBallistGos.size(), 4u);
  ASSERT_EQ(p.ballisticAttackSequence.size(), 4u);
  p.SkillBefore();
  const float t0 = Time::time();
  p.SkillBallistic();
  std::vector<std::pair<float, int>> fxAt;
  for (float t = 0; t < 3.2f; t += 1.0f / 60) {
    const int now = CountCopies("hitfx");
    if (fxAt.empty() ? now > 0 : now != fxAt.back().second) fxAt.push_back({Time::time() - t0, now});
    Frames(1);
  }
  ASSERT_GE(fxAt.size(), 3u);
  EXPECT_NEAR(fxAt[0].first, 0, 0.02f);
  EXPECT_NEAR(fxAt[1].first, 0.2f, 0.02f);
  EXPECT_NEAR(fxAt[2].first, 2.0f, 0.02f);
  EXPECT_EQ(fxAt[2].second, 4);
  const auto at = HurtTimes();
  ASSERT_EQ(at.size(), 4u);
  const float expected[] = {0.7f, 0.9f, 2.7f, 2.7f};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(at[i] - t0, expected[i], 0.04f) << "arrival " << i;
    EXPECT_TRUE(actors->hurts[i].withSnap) << "arrival " << i;
    EXPECT_TRUE(actors->hurts[i].shakes) << "arrival " << i;
  }
  EXPECT_EQ(hud->barsOn, 1) << "the skill's hit comes once, with the last arrival";
  ExpectNoFaults();
}

// Fewer matching effects than bone projectiles: the hit comes from the watchdog, 6 s after the last arrival plus
// 2 s for the missing projectile.
TEST_F(SkillEffects, AVolleyThatFallsShortStrikesByTheWatchdog) {
  Charactor& caster = Stand(7, true, {0, 0, -2});
  Stand(101, false, {0, 0, 2});
  AddFx("hitfx");
  AddFx("bolt");
  auto sc = Skill("11");
  sc->target = SkillConst::TARGET_OWN;
  sc->artEffectBBone = "hand_l,bolt;hand_l,bolt;hand_l,bolt";
  auto line = MakePtr<BattleLine>();
  line->defencers = {Snap(101, false, 50)};
  line->list = {Effect(101, false, 1, 9011, 30), Effect(101, false, 1, 9012, 20)};
  auto& p = Player<MultiPluralBallisticSkillCost>(caster, sc, line);
  p.SkillBefore();
  EXPECT_EQ(p.totalNum, 3);
  const float t0 = Time::time();
  p.SkillBallistic();
  Run(1);
  const auto at = HurtTimes();
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[1] - t0, 0.7f, 0.04f);
  EXPECT_FALSE(actors->hurts[0].withSnap) << "one target: the snapshot only on the last arrival";
  EXPECT_EQ(hud->barsOn, 0);
  Run(7.6f);
  EXPECT_EQ(hud->barsOn, 0) << "not before 8 s after the last arrival";
  Run(0.2f);
  EXPECT_EQ(hud->barsOn, 1);
  ExpectNoFaults();
}

// Repeated volleys with three hits and one target: the snapshot and the skill's hit come with the third arrival; a
// fourth release strikes nothing more.
TEST_F(SkillEffects, RepeatedVolleysStrikeTheSkillHitOnce) {
  Charactor& caster = Stand(8, true, {0, 0, -2});
  Stand(101, false, {0, 0, 2});
  AddFx("hitfx");
  AddFx("orb");
  auto sc = Skill("9");
  sc->target = SkillConst::TARGET_OWN;
  sc->attackNumber = 3;
  sc->artEffectB = "orb";
  auto line = MakePtr<BattleLine>();
  line->defencers = {Snap(101, false, 50)};
  line->list = {Effect(101, false, 1, 77, 25)};
  auto& p = Player<RepeateSkillCost>(caster, sc, line);
  p.SkillBefore();
  for (int volley = 0; volley < 4; ++volley) {
    p.SkillBallistic();
    Run(0.5f);
  }
  ASSERT_EQ(actors->hurts.size(), 3u);
  EXPECT_FALSE(actors->hurts[0].withSnap);
  EXPECT_FALSE(actors->hurts[1].withSnap);
  EXPECT_TRUE(actors->hurts[2].withSnap);
  for (const Hurt& h : actors->hurts) EXPECT_FALSE(h.shakes) << "repeated volleys do not shake the camera";
  EXPECT_EQ(hud->barsOn, 1);
  EXPECT_TRUE(p.isHitOver);
  ExpectNoFaults();
}

// Bone projectiles, one per release: with three bones and two targets the third flies to the first target again;
// the snapshot rides on every arrival when the targets differ, and only on the last when they are one.
TEST_F(SkillEffects, BoneProjectilesCycleTheirTargets) {
  struct Case {
    const char* what;
    std::vector<int32_t> order;
    std::vector<int32_t> struck;
    std::vector<bool> snaps;
  };
  const Case cases[] = {
      {"two targets", {101, 102}, {101, 102, 101}, {true, true, true}},
      {"one target", {101, 101, 101}, {101, 101, 101}, {false, false, true}},
  };
  Charactor& caster = Stand(9, true, {0, 0, -2});
  Stand(101, false, {0, 0, 2});
  Stand(102, false, {1.5f, 0, 2});
  AddFx("hitfx");
  AddFx("dart");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    actors->hurts.clear();
    hud->barsOn = 0;
    auto sc = Skill("5");
    sc->target = SkillConst::TARGET_OWN;
    sc->artEffectBBone = "hand_l,dart;hand_l,dart;hand_l,dart";
    auto line = MakePtr<BattleLine>();
    line->defencers = {Snap(101, false, 50), Snap(102, false, 60)};
    for (int32_t id : k.order) line->list.push_back(Effect(id, false, 1, 77, 10));
    auto& p = Player<PluralBallisticSkillCost>(caster, sc, line);
    p.SkillBefore();
    for (int i = 0; i < 3; ++i) {
      p.SkillBallistic();
      Run(0.1f);
    }
    Run(0.5f);
    ASSERT_EQ(actors->hurts.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(actors->hurts[i].roleId, k.struck[i]) << "arrival " << i;
      EXPECT_EQ(actors->hurts[i].withSnap, k.snaps[i]) << "arrival " << i;
      EXPECT_TRUE(actors->hurts[i].shakes) << "arrival " << i;
    }
    EXPECT_EQ(hud->barsOn, 1) << "the skill's hit with the last arrival";
    ::DestroyImmediate(&p);
    Run(0.5f);
  }
  ExpectNoFaults();
}
