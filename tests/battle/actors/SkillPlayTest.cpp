// Skill lines played by the real driver, choreographers, cast states and effect players, for every play type and
// battle speed: each line ends, projectiles and hit effects fly and go, the bars end as the last snapshots say, and
// a skip or a leave in the middle of a cast leaves no state, player, hidden combatant or changed time scale.
#include <gtest/gtest.h>

#include <map>

#include "TableRows.h"
#include "battle/BattleClips.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/GeneratedSides.h"
#include "battle/actors/Team.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/actors/skills/BaseSkillCost.h"
#include "battle/actors/skills/SkillCostVariants.h"
#include "battle/actors/states/SkillStates.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/BattleTexts.h"
#include "battle/engine/Live.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "config/XmlSysConfig.h"
#include "core/DeviceSettings.h"
#include "engine/base/Fault.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Effects.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"
#include "sandbox/BattleGen.h"

namespace {

// The battle clips; the cast raises `dispatches` release events and three hits.
Ptr<ClipSet> Clips(int dispatches) {
  // Builds on the standard battle clips and adds the cast and the two transformation clips.
  // Releases fall at 0.1 s steps from 0.1 s, so three of them come at 0.1, 0.2 and 0.3, before the
  // first hit at 0.45. From five on, the release at 0.5 would follow that hit in the list and the
  // events would no longer stand in time order.
  Ptr<ClipSet> set = BattleClipSet();
  std::vector<ClipEvent> cast = {{0.0f, "OnBegin"}};
  for (int i = 0; i < dispatches; ++i) cast.push_back({0.1f + 0.1f * static_cast<float>(i), "OnSkillDispatch"});
  for (float at : {0.45f, 0.6f, 0.75f}) cast.push_back({at, "OnHit"});
  cast.push_back({1.2f, "OnOver"});
  set->Add("f_Skill", TestClip("f_Skill", 1.2f, false, cast), false);
  set->Add("f_Shift01", TestClip("f_Shift01", 0.5f, false, {{0.0f, "OnBegin"}, {0.5f, "OnOver"}}), false);
  set->Add("f_Shift02", TestClip("f_Shift02", 0.5f, false, {{0.5f, "OnOver"}}), false);
  return set;
}

// Numbers the fighters from firstId and gives each its own skill: role 1 gets skill 1001, role 101
// gets 1101. With up to three fighters from 1 or 101 these are the ids that Skills() defines. When
// canShift is set, the first fighter alone may transform.
GenSide Side(int32_t firstId, int32_t count, int32_t level, bool canShift) {
  GenSide s;
  for (int32_t i = 0; i < count; ++i) {
    GenFighter f;
    f.roleId = firstId + i;
    f.modelId = firstId + i;
    f.pos = i;
    f.level = level;
    f.canShift = canShift && i == 0;
    f.skillId = 1000 + f.roleId;
    s.fighters.push_back(f);
  }
  return s;
}

Ptr<SkillConst> SkillRow(int32_t id, const std::string& playType, int32_t feature) {
  auto s = MakePtr<SkillConst>();
  s->id = id;
  s->name = "技能" + std::to_string(id);
  s->target = SkillConst::TARGET_ENEMY;
  s->artPlayType = playType;
  s->artEffectA = "sk_a";
  // Play type 3 gets a list with one effect name per skill id; the other types share a single
  // effect. SetUp registers a template under each of these names.
  s->artEffectB = playType == "3" ? "sk_b_1001,sk_b_1002,sk_b_1003,sk_b_1101,sk_b_1102,sk_b_1103" : "sk_b";
  s->artEffectC = "sk_c";
  s->artEffectABone = "glow,handR";
  // Three projectiles from the same bone, one for each release when the cast clip raises three.
  // The bone name must match the handR node that MakeLive puts under each model.
  s->artEffectBBone = "handR,sk_bone;handR,sk_bone;handR,sk_bone";
  s->artEffectCPos = 1;
  s->featureType = feature;
  s->attackNumber = 3;
  s->artTime = 300;
  s->cShowTime = 600;
  s->soundEffect = "0";
  s->element = 1;
  return s;
}

// Fixture for whole fights. Much of what it touches is global (the world, the clock, the fault
// count, the battle instance, the screen and text hooks), so SetUp puts it into a known state and
// TearDown takes the hooks out again. A test calls Skills(), generates a field, stands it up with
// MakeLive() and hands it to the driver, then waits on `ends`.
class SkillPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    // Cleared after the world, so a fault raised while an earlier scene is taken down does not
    // count against this test.
    Faults::Reset();
    Time::SetTimeScale(1);
    ends = banners = shiftBanners = 0;
    BattleInstance::instance() = BattleInstance();
    BattleGuide::slots = {};
    BattleScreens::slots = {};
    BattleScreens::hud = std::make_shared<BattleHud>();
    ActorStates::installed = nullptr;
    // Victory and defeat raise the same counter: the tests wait for the fight to end, whichever
    // side wins it.
    BattleScreens::slots.openVictory = [this](Ptr<BattleResult>) { ++ends; };
    BattleScreens::slots.openFail = [this](Ptr<BattleResult>) { ++ends; };
    BattleTexts::skillBanner = [this](int32_t, int32_t, bool) { ++banners; };
    BattleTexts::shiftBanner = [this](int32_t, bool) { ++shiftBanners; };
    holder = Node::Create("fxHolder");
    // The effect templates hang under an inactive node, so they are not part of the running scene
    // themselves.
    holder->SetActive(false);
    for (const char* name : {"sk_a", "sk_a_glow", "sk_b", "sk_c", "sk_bone", "skill_c_2", "shift_1", "sk_b_1001",
                             "sk_b_1002", "sk_b_1003", "sk_b_1101", "sk_b_1102", "sk_b_1103"}) {
      Ref<Node> n = Node::Create(name, holder.get());
      if (std::string(name) == "sk_b") n->AddComponent<LineRenderer>();
      fx[name] = n;
    }
    BattleFx::source() = {};
    BattleFx::source().find = [this](std::string_view name) -> Node* {
      // Looks up the exact name; a name that is not registered gives null, as for an effect that
      // does not exist.
      auto it = fx.find(std::string(name));
      return it == fx.end() ? nullptr : it->second.get();
    };
  }
  // The hooks capture this fixture, so they must be gone before it is destroyed; a call through
  // one left behind would reach a dead object.
  void TearDown() override {
    BattleScreens::hud = nullptr;
    BattleScreens::slots = {};
    BattleTexts::skillBanner = nullptr;
    BattleTexts::shiftBanner = nullptr;
    BattleFx::source() = {};
    XmlSysConfig::SetSkillList({});
    World::Reset();
  }

  void Skills(const std::string& playType, int32_t feature) {
    Rows<SkillConst> rows;
    for (int32_t id : {1001, 1002, 1003, 1101, 1102, 1103}) rows.push_back(SkillRow(id, playType, feature));
    XmlSysConfig::SetSkillList(rows);
  }

  Live& MakeLive(const BattleField& bf, int dispatches) {
    auto clips = Clips(dispatches);
    return StandGeneratedSides(liveNode, bf, [&](Charactor& c, const Attacker& a, bool isLeft) {
      Ref<Node> body = Node::Create("skillPos2", &c.node());
      body->SetLocalPosition(Vec3(0, 0.8f, 0));
      auto model = [&](const std::string& name) {
        Ref<Node> m = Node::Create(name);
        m->AddComponent<Animator>().SetClips(clips);
        m->GetComponent<Animator>()->Play("f_Idle");
        m->AddComponent<CharactorEventListener>();
        // The hand bone that the skill rows name in artEffectABone and artEffectBBone.
        Node::Create("handR", m.get())->SetLocalPosition(Vec3(0.3f, 0.9f, 0));
        return m;
      };
      Ref<Node> normal = model("M" + std::to_string(a.roleId));
      // A second model goes to left role 1 alone, the first fighter of the left side and so the
      // one that canShift allows to transform. The others pass null.
      Ref<Node> shifted = c.roleId == 1 && isLeft ? model("M1R") : Ref<Node>();
      c.SetModel(normal.get(), shifted.get());
      // Health is filled in before StartNow, so whatever the start reads from it is the generated
      // value.
      c.hpMax = static_cast<float>(a.hpMax);
      c.hp = static_cast<float>(a.hp);
      c.StartNow();
      c.model->SetActive(true);
    });
  }

  static Charactor* CharaOf(Live& l, bool isLeft, int32_t roleId) { return GeneratedCharaOf(l, isLeft, roleId); }

  template <class F>
  bool RunUntil(F done, int limit) {
    return RunGeneratedUntil(done, limit);
  }

  // Whether any combatant still carries a state, is hidden, or the driver still holds a player.
  static std::string Describe(Live& l) {
    // Builds the text for a failed wait: the current line's attacker and skill (0 when there is no
    // attacker), then the components on each combatant and on the driver, which shows who is still
    // busy.
    std::string out;
    if (auto line = l.CurrentLine())
      out += "attacker " + std::to_string(line->attacker ? line->attacker->roleId : 0) + " skill " +
             std::to_string(line->attacker ? line->attacker->skillId : 0);
    for (auto& t : l.teams)
      for (auto& c : t->charactors)
        if (c)
          for (const auto& comp : c->node().components())
            out += " " + std::to_string(c->roleId) + ":" + [&] {
              // On a reference to a polymorphic object typeid gives the dynamic type, so the text
              // names the actual state and not Component. The spelling of the name depends on the
              // compiler.
              Component& k = *comp;
              return typeid(k).name();
            }();
    for (const auto& comp : l.node().components())
      out += std::string(" live:") + [&] {
        Component& k = *comp;
        return typeid(k).name();
      }();
    return out;
  }
  static std::string Leftovers(Live& l) {
    // Returns an empty string when nothing stayed behind; otherwise it names each remnant, so that
    // comparing with "" prints the reason. It looks for cast and transformation states, nodes off
    // the default layer, and effect players on the driver.
    std::string out;
    for (auto& t : l.teams)
      for (auto& c : t->charactors) {
        // A team's slot may be empty, and an empty one has nothing to leave behind.
        if (!c) continue;
        if (c->node().GetComponent<CharactorState_Skill>() || c->node().GetComponent<CharactorState_Shift>())
          out += " cast state on " + std::to_string(c->roleId);
        // Checks the whole tree below the combatant, since a model or one of its parts can be on
        // another layer while the root is not.
        c->node().Walk([&](Node& n) {
          if (n.layer != BattleLayers::kDefault) out += " hidden " + n.name;
        });
      }
    for (const auto& comp : l.node().components())
      if (dynamic_cast<BaseSkillCost*>(comp.get())) out += " player left";
    return out;
  }

  Ref<Node> liveNode, holder;
  // Holds the templates by name and keeps them referenced while BattleFx looks them up.
  std::map<std::string, Ref<Node>> fx;
  int ends = 0, banners = 0, shiftBanners = 0;
};

}  // namespace

// Every play type at three speeds: every line ends, the bars equal the last snapshots, nothing stays behind.
TEST_F(SkillPlay, EveryPlayTypeEndsEachLineAtEverySpeed) {
  const std::vector<LineKind> kinds = {LineKind::Skill, LineKind::Shift, LineKind::Attack, LineKind::Death};
  for (int type = 1; type <= 11; ++type)
    for (float speed : {1.0f, 2.0f, 3.0f}) {
      // Each of the 11 x 3 fights needs its own world and an `ends` of 0. The first pass undoes
      // the set-up that the test framework has just done.
      TearDown();
      SetUp();
      const std::string play = std::to_string(type);
      // Feature types skip 7 and 8: play types 1 to 6 keep their number, 7 becomes 9 and 11
      // becomes 13.
      Skills(play, type <= 6 ? type : type + 2);
      BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
      // The seed depends on the play type alone, so the three speeds start from the same seed and
      // a difference between them points to timing.
      BattleGen gen(Side(1, 3, 20, true), {Side(101, 3, 18, false)},
                    {.seed = static_cast<uint64_t>(type), .require = kinds});
      auto bf = gen.Fight(1, 0);
      ASSERT_TRUE(bf);
      // Types 5 and 9 send one projectile or volley per release and need three releases for their
      // three hits; the others get by with one.
      Live& live = MakeLive(*bf, type == 5 || type == 9 ? 3 : 1);
      live.isConnectionBack = true;
      // The speed is set before the field is handed over, so it is already in force when the first
      // line starts.
      BattleScreens::hud->ReSetSpeed(speed);
      live.SetBattleField(bf);
      // The limit of 18000 turns a line that never ends into a failure that names the line and who
      // is still busy.
      const bool ended = RunUntil([&] { return ends == 1; }, 30 * 60 * 10);
      ASSERT_TRUE(ended) << "play type " << type << " at " << speed << " hangs at line " << live.roundIndex
                         << Describe(live);
      EXPECT_EQ(BarsOffTheirLastSnapshots(live, *bf), "") << "play type " << type;
      // Without a banner no skill would have been cast, and the other checks would prove nothing
      // about this play type.
      EXPECT_GT(banners, 0) << play;
      EXPECT_EQ(Leftovers(live), "") << play;
      // Holds for speeds 2 and 3 as well: the end of the fight must bring the time scale back to
      // 1.
      EXPECT_EQ(Time::timeScale(), 1) << play;
      EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
    }
}

// Every play type of the normal attack at three speeds: close, reach, ranged, in place, linked and the custom
// hits; every line ends, the bars equal the last snapshots, nothing stays behind.
TEST_F(SkillPlay, EveryAttackPlayTypeEndsEachLineAtEverySpeed) {
  const std::vector<LineKind> kinds = {LineKind::Attack, LineKind::Crit, LineKind::Dodge, LineKind::Protect,
                                       LineKind::Death};
  for (int type = 1; type <= 6; ++type)
    for (float speed : {1.0f, 2.0f, 3.0f}) {
      TearDown();
      SetUp();
      const std::string play = std::to_string(type);
      Rows<AttackConst> attacks;
      // Six fighters in both forms give twelve rows, so whichever attacker the generator picks
      // uses the play type under test.
      for (int32_t id : {1, 2, 3, 101, 102, 103})
        for (int32_t shift : {0, 1})
          attacks.push_back(Row<AttackConst>([&](AttackConst& r) {
            r.id = id;
            r.shift = shift;
            r.name = "普通攻击";
            r.artPlayType = play;
            r.artEffectA = "sk_a";
            // Types 2 and 3 get the flying or linking effect; the others are given none.
            r.artEffectB = type == 2 || type == 3 ? "sk_b" : "";
            r.artEffectC = "sk_c";
            r.soundEffect = "0";
          }));
      PutTable(attacks);
      // The fight may also contain casts, so the skills keep a plain definition.
      Skills("1", 0);
      // Makes sure the new table is the one being read; otherwise all six passes could quietly
      // play the same attack.
      ASSERT_EQ(XmlSysConfig::FindAttackConstById(101, false)->artPlayType, play);
      BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
      BattleGen gen(Side(1, 3, 20, false), {Side(101, 3, 18, false)},
                    {.seed = static_cast<uint64_t>(type), .require = kinds});
      auto bf = gen.Fight(1, 0);
      ASSERT_TRUE(bf);
      const auto attackLines = std::count_if(bf->record->list.begin(), bf->record->list.end(), [](const auto& l) {
        return l->attacker && l->attacker->skillId == BattleGen::kSkillAttack;
      });
      // A field without a normal attack would pass the checks below without testing anything.
      ASSERT_GT(attackLines, 0);
      Live& live = MakeLive(*bf, 1);
      live.isConnectionBack = true;
      BattleScreens::hud->ReSetSpeed(speed);
      live.SetBattleField(bf);
      const bool ended = RunUntil([&] { return ends == 1; }, 30 * 60 * 10);
      ASSERT_TRUE(ended) << "attack play type " << type << " at " << speed << " hangs at line " << live.roundIndex
                         << Describe(live);
      EXPECT_EQ(BarsOffTheirLastSnapshots(live, *bf), "") << "attack play type " << type;
      EXPECT_EQ(Leftovers(live), "") << play;
      EXPECT_EQ(Time::timeScale(), 1) << play;
      EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
    }
}

// The close-up roll: certain at first, then rarer; a right-side caster or a round-0 line never rolls.
TEST(SkillCloseupRoll, FollowsTheChanceValues) {
  // The bound is exclusive and may be negative: 7 draws from 0 to 6, -3 draws from -2 to 0. Bounds
  // 0 and 1 leave 0 as the one result, which is what makes a chance of 1 certain.
  EXPECT_EQ(BaseSkillCost::DrawBelow(0), 0);
  EXPECT_EQ(BaseSkillCost::DrawBelow(1), 0);
  for (int i = 0; i < 50; ++i) {
    const int d = BaseSkillCost::DrawBelow(-3);
    EXPECT_TRUE(d >= -2 && d <= 0) << d;
    const int e = BaseSkillCost::DrawBelow(7);
    EXPECT_TRUE(e >= 0 && e < 7) << e;
  }
}

TEST_F(SkillPlay, TheFirstEligibleCastOfTheProcessGetsItsCloseupAndAMissMakesTheNextCertain) {
  Skills("1", 1);
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
  BattleGen gen(Side(1, 1, 20, false), {Side(101, 1, 5, false)}, {.seed = 3, .require = {LineKind::Skill}});
  auto bf = gen.Fight(1, 0);
  Live& live = MakeLive(*bf, 1);
  // The chance values are static and outlive each player, so the test sets them itself and does
  // not depend on which casts ran earlier in the process.
  BaseSkillCost::closeCameraProbability = 1;
  BaseSkillCost::closeCameraTotal = 5;
  // The choreographer is filled in by hand and the driver gets no field, so the rolls below are
  // the ones the test makes.
  auto& runner = live.node().AddComponent<Runner_Skill>();
  auto line = MakePtr<BattleLine>();
  line->round = 1;
  line->attacker = MakePtr<AttackerSnap>();
  line->attacker->roleId = 1;
  line->attacker->isLeft = true;
  runner.battleLine = line;
  runner.live = live;
  runner.subRunSkilDis.charactor = CharaOf(live, true, 1);
  // Init makes the roll. The flag is read before the player is destroyed, and destroying it at
  // once means two players never stand on the driver together.
  auto roll = [&] {
    auto& p = live.node().AddComponent<BaseSkillCost>();
    p.Init(XmlSysConfig::SkillList()[0], runner);
    const bool shown = p.isCloseCamera;
    ::DestroyImmediate(&p);
    return shown;
  };
  // The setting may be off on this machine; the roll then changes nothing.
  if (!Global::ShowSkillCloseup()) GTEST_SKIP();
  // A close-up adds 2 to the total and makes that the new chance: 5 becomes 7, so the next roll is
  // no longer certain.
  EXPECT_TRUE(roll());
  EXPECT_EQ(BaseSkillCost::closeCameraProbability, 7);
  EXPECT_EQ(BaseSkillCost::closeCameraTotal, 7);
  BaseSkillCost::closeCameraProbability = 1;  // as after a miss
  EXPECT_TRUE(roll());
  // The second close-up counts on from the first: 7 becomes 9.
  EXPECT_EQ(BaseSkillCost::closeCameraTotal, 9);
  // A round-0 line and a right-side caster never roll.
  line->round = 0;
  // A false result alone could be a lost draw. The unchanged chance shows that no roll took place.
  const int p = BaseSkillCost::closeCameraProbability;
  EXPECT_FALSE(roll());
  EXPECT_EQ(BaseSkillCost::closeCameraProbability, p);
  line->round = 1;
  runner.subRunSkilDis.charactor = CharaOf(live, false, 101);
  EXPECT_FALSE(roll());
  EXPECT_EQ(BaseSkillCost::closeCameraProbability, p);
  // A transformation's close-up leaves the chance at -2: the next eligible cast shows none.
  BaseSkillCost::closeCameraProbability = -2;
  runner.subRunSkilDis.charactor = CharaOf(live, true, 1);
  // The chance is read again before each roll, so the loop stops once it is no longer negative,
  // where a close-up may come again; 20 is just an upper bound.
  for (int i = 0; i < 20 && BaseSkillCost::closeCameraProbability < 0; ++i) EXPECT_FALSE(roll());
}

// Skipping in the middle of a cast: no state, player or hidden combatant stays and the time scale is 1.
TEST_F(SkillPlay, ASkipInTheMiddleOfACastLeavesNothingBehind) {
  // Play type 5 with three releases spreads its projectiles over the cast, so the skip can meet it
  // with some still to come.
  Skills("5", 5);
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
  BattleGen gen(Side(1, 3, 20, false), {Side(101, 3, 18, false)}, {.seed = 9, .require = {LineKind::Skill}});
  auto bf = gen.Fight(1, 0);
  Live& live = MakeLive(*bf, 3);
  live.isConnectionBack = true;
  BattleScreens::hud->ReSetSpeed(2);
  live.SetBattleField(bf);
  auto casting = [&] {
    for (auto& t : live.teams)
      for (auto& c : t->charactors)
        if (c && c->node().GetComponent<CharactorState_Skill>()) return true;
    return false;
  };
  ASSERT_TRUE(RunUntil(casting, 30 * 60 * 3));
  // Moves into the cast without finishing it: even at double speed 0.2 s is 0.4 s of a 1.2 s clip.
  World::Get().Tick(0.2);
  live.SkipBattle();
  // The limit is 600 here, against 18000 for a full fight, so playing on to the natural end does
  // not pass for a skip.
  ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 30 * 20));
  // One more frame lets whatever was ending together with the fight go before the leftovers are
  // counted.
  World::Get().Tick(1.0 / 30);
  EXPECT_EQ(Leftovers(live), "");
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A cast whose skill has no definition, and one whose model raises no events, still end.
TEST_F(SkillPlay, ACastWithoutDefinitionOrEventsStillEnds) {
  // With an empty list no cast finds its definition, on either side.
  XmlSysConfig::SetSkillList({});
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
  BattleGen gen(Side(1, 2, 20, false), {Side(101, 2, 18, false)}, {.seed = 4, .require = {LineKind::Skill}});
  auto bf = gen.Fight(1, 0);
  Live& live = MakeLive(*bf, 1);
  // One combatant's model plays no clips at all.
  CharaOf(live, true, 1)->animator->SetClips(MakePtr<ClipSet>());
  live.isConnectionBack = true;
  live.SetBattleField(bf);
  // Allows 27000, half as much again as the full fights above, since lines that get no events may
  // take longer to end.
  ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 30 * 60 * 15)) << live.roundIndex << " " << Describe(live);
  EXPECT_EQ(Leftovers(live), "");
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}
