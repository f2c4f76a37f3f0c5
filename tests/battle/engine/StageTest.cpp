/*
 * Plays battles on the real content build and checks their outcome, the camera's place and width,
 * and the lookup of effects by name. A battle test loads a scene through Assets, builds it with
 * BattleScene, supplies line-ups through BattleInstance, and then ticks the World with Pump until
 * a condition holds. The results are read from ScenceInit::instance and its Live, while the
 * openVictory hook reports the end by raising a counter. Nearly everything involved is global, so
 * the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include <stdlib.h>

#include "InstantStates.h"
#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/Team.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/BattleScene.h"
#include "battle/engine/BattleTest.h"
#include "battle/engine/Live.h"
#include "battle/engine/LiveState.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "core/ScreenFit.h"
#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/base/Math.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Paths.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Templates3D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "model/AllRecords.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "resources/ResCaches.h"

namespace {

// The content build of this tree, when it has been made.
std::string ContentFolder() {
  // The first folder that holds a catalog wins, so dev is preferred to sanitize and sanitize to
  // release. The paths are relative, so the result depends on the working directory; an empty
  // string means that none was found.
  for (const char* preset : {"dev", "sanitize", "release"}) {
    std::string dir = std::string("build/") + preset + "/content/ServerData";
    if (std::filesystem::exists(dir + "/catalog.json")) return dir;
  }
  return {};
}

// The fighter starts at full health, with hp equal to hpMax, and always at level 10.
Ptr<Attacker> Member(int32_t roleId, bool left, int32_t pos, int32_t model, int64_t hp) {
  auto a = MakePtr<Attacker>();
  a->roleId = roleId;
  a->isLeft = left;
  a->pos = pos;
  a->hp = a->hpMax = hp;
  a->isAlive = true;
  a->roleInfo = MakePtr<TinyRole>();
  a->roleInfo->modelId = model;
  a->roleInfo->level = 10;
  return a;
}

// The health is passed apart from the fighter's own, because a snap describes one moment of the
// fight. isAlive follows from it: 0 gives a dead fighter, 1 a living one.
Ptr<AttackerSnap> SnapOf(const Attacker& a, int64_t hp) {
  auto s = MakePtr<AttackerSnap>();
  s->roleId = a.roleId;
  s->isLeft = a.isLeft;
  s->hp = hp;
  s->isAlive = hp > 0;
  s->isHurt = true;
  s->skillId = 1;
  return s;
}

class BattleOnStage : public ::testing::Test {
 public:
  void SetUp() override {
    folder = ContentFolder();
    // Skipping leaves SetUp here and the test body does not run, but TearDown still does, so
    // TearDown must not rely on anything set up below.
    if (folder.empty()) GTEST_SKIP() << "no content build";
    ::setenv("MB_AUDIO", "off", 1);
    // The reset comes before HostLoop::Attach, so that the loop is attached to the world which
    // Pump will tick.
    World::Reset();
    Faults::Reset();
    RegisterAllRecords();
    Templates3D::Register();
    HostLoop::Attach(World::Get());
    Assets::Reset();
    Assets::SetRuntimePath(folder);
    // The runtime path has to be set before this call, and initialization finishes only while
    // frames are being pumped.
    ASSERT_TRUE(Pump([h = Assets::Initialize()] { return h.IsDone(); }));
    BattleScreens::hud = nullptr;
    BattleScreens::slots = {};
    // Counts victories instead of opening a screen; the battle tests wait for this counter to
    // reach 1.
    BattleScreens::slots.openVictory = [this](Ptr<BattleResult>) { ++victories; };
    BattleGuide::slots = {};
    BattleFx::source() = {};
  }
  void TearDown() override {
    BattleScreens::hud = nullptr;
    // The openVictory hook captures this fixture, which is destroyed after TearDown, so it must
    // not stay installed.
    BattleScreens::slots = {};
    BattleFx::source() = {};
    World::Reset();
    Assets::Reset();
  }
  // Runs frames of 1/30 s, letting the file thread work, until `done` or `seconds` of game time pass.
  template <class F>
  bool Pump(F done, double seconds = 30) {
    // The limit counts frames, not real time: the default 30 seconds allow 900 ticks.
    for (int i = 0; i < seconds * 30; ++i) {
      if (done()) return true;
      World::Get().Tick(1.0 / 30);
      // Frames otherwise run as fast as the machine allows, and the whole budget could be spent
      // before a pending file arrives.
      if (HostLoop::Counts().transfers > 0 || Assets::InFlight() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, because the last tick may have fulfilled the condition.
    return done();
  }

  std::string folder;
  int victories = 0;
};

TEST_F(BattleOnStage, AWaveOfPlainAttacksPlaysOnARealBattleGroundToTheEnd) {
  auto scene = Assets::LoadScene("Fight_1");
  ASSERT_TRUE(Pump([&] { return scene.IsDone(); }));
  ASSERT_TRUE(scene.Result());
  // No frame is ticked between this build and the Pump below, so the line-ups and the record are
  // in place when the first frame runs.
  ASSERT_TRUE(BattleScene::Build(scene.Result()->bytes, "Fight_1"));

  auto hero = Member(1, true, 0, 1, 1000), fairy = Member(2, true, 1, 2, 800);
  auto imp = Member(11, false, 0, 1001, 600), wolf = Member(12, false, 1, 1002, 500);
  auto info = MakePtr<BattlePosInfo>();
  info->left.push_back(MakePtr<TeamPosInfo>());
  info->left[0]->attackers = {hero, fairy};
  info->right.push_back(MakePtr<TeamPosInfo>());
  info->right[0]->attackers = {imp, wolf};
  // Builds one attack line. Nothing here computes the health left over, so the caller must keep
  // hpAfter consistent with the damage.
  auto hit = [](int32_t round, const Attacker& from, int64_t fromHp, const Attacker& to, int64_t hpAfter,
                int32_t damage) {
    auto line = MakePtr<BattleLine>();
    line->round = round;
    line->attacker = SnapOf(from, fromHp);
    line->defencers.push_back(SnapOf(to, hpAfter));
    auto e = MakePtr<AttackEffect>();
    e->attackType = 1;
    e->attackerRoleId = from.roleId;
    e->attackLeft = from.isLeft;
    e->defenceRoleId = to.roleId;
    e->defencerLeft = to.isLeft;
    // Damage is recorded as a negative change of health: 500 becomes -500.
    e->hp = {-damage};
    line->list.push_back(e);
    return line;
  };
  auto wave = MakePtr<BattleField>();
  wave->wave = 1;
  wave->terminal = true;
  wave->record = MakePtr<BattleRecord>();
  wave->record->leftWin = true;
  // The imp goes from 600 to 100 and then to 0, the fairy from 800 to 650, and the wolf from 500
  // to 0. The hero is never hit. These are the values checked after the victory, and the four
  // lines are what roundIndex must reach.
  wave->record->list = {hit(1, *hero, 1000, *imp, 100, 500), hit(1, *imp, 100, *fairy, 650, 150),
                        hit(1, *fairy, 650, *wolf, 0, 500), hit(2, *hero, 1000, *imp, 0, 100)};
  auto& bi = BattleInstance::instance();
  // Clears what earlier tests left in the shared instance. It must precede SET_BATTLE_TYPE, whose
  // type it would otherwise wipe.
  bi = BattleInstance();
  bi.SET_BATTLE_TYPE(RoleExecuteType::TEST);
  BattleInstance::SetPosInfo(info);
  BattleInstance::SetField(wave);
  // On a 4:3 screen the ground's cameras widen to show what a 16:9 screen shows.
  const Vec2 screen = Camera::ScreenSize();
  Camera::SetScreenSize(1024, 768);
  GameTool::ResetNormalCamera(960, 540);

  ASSERT_TRUE(Pump([&] { return victories == 1; }, 90))
      << "line " << (ScenceInit::instance && ScenceInit::instance->l ? ScenceInit::instance->l->roundIndex : -1) << " "
      << Faults::Last();
  Live& live = *ScenceInit::instance->l;
  EXPECT_EQ(live.roundIndex, 4);
  // The snap serves only to name the fighter by role id and side; its health of 0 does not matter,
  // as the fairy's 650 shows.
  auto hpOf = [&](const Ptr<Attacker>& a) { return live.GetChara(SnapOf(*a, 0))->hp; };
  EXPECT_EQ(hpOf(imp), 0);
  EXPECT_EQ(hpOf(wolf), 0);
  EXPECT_EQ(hpOf(fairy), 650);
  EXPECT_TRUE(live.GetChara(SnapOf(*hero, 0))->model) << "the hero stands in its model";
  EXPECT_EQ(Time::timeScale(), 1);
  CloseCamera* rig = CloseCamera::Scene();
  ASSERT_TRUE(rig && rig->closeCamera && rig->mainCamera);
  EXPECT_EQ(rig->closeCamera->fieldOfView, 58) << "the ground's close-up camera is known as one";
  // The fitted field already shows at 4:3 the width that the ground's field shows at 16:9 (as 33 degrees at 4:3
  // shows what 25 shows at 16:9): nothing widens it again.
  const float narrow = rig->mainCamera->fieldOfView;
  EXPECT_EQ(ScenceInit::DEFAULT_MAIN_CAMERA_FOV, narrow);
  EXPECT_NEAR(rig->mainCamera->EffectiveFieldOfView(), narrow, 1e-4f);
  Camera::SetScreenSize(1280, 720);
  // The camera takes up the new screen size during a tick, not inside SetScreenSize, so the test
  // waits for the field to change.
  ASSERT_TRUE(Pump([&] { return rig->mainCamera->fieldOfView != narrow; }, 1));
  // Half the width seen at distance 1. For 33 degrees at 4:3 it is 0.296 * 1.333, about 0.395, and
  // for 25 degrees at 16:9 it is 0.222 * 1.778, about 0.394.
  auto halfWidth = [](float fov, float aspect) { return std::tan(fov * Mathf::kDeg2Rad / 2) * aspect; };
  EXPECT_NEAR(halfWidth(narrow, 1024 / 768.f) / halfWidth(rig->mainCamera->fieldOfView, 1280 / 720.f), 1, 0.03f);
  Camera::SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// The ground is first seen through the main camera at its spot: by the frame in which the loading screen goes and
// the teams start walking in, the camera already stands where the battle is watched from, never where the ground's
// own layout left it (the boss spot when a boss leads the first wave); the arena's fly-in, which starts from that
// spot, comes back to it.
void ExpectCameraAtItsSpotFromTheEntranceOn(BattleOnStage& t, RoleExecuteType type, bool boss = false) {
  auto scene = Assets::LoadScene("Fight_1");
  ASSERT_TRUE(t.Pump([&] { return scene.IsDone(); }));
  ASSERT_TRUE(scene.Result());
  ASSERT_TRUE(BattleScene::Build(scene.Result()->bytes, "Fight_1"));
  auto info = MakePtr<BattlePosInfo>();
  info->left.push_back(MakePtr<TeamPosInfo>());
  info->left[0]->attackers = {Member(1, true, 0, 1, 1000)};
  info->right.push_back(MakePtr<TeamPosInfo>());
  info->right[0]->attackers = {Member(11, false, 0, 1001, 600)};
  // This mark on the first fighter of the first right-hand team is what moves the expected spot
  // from carmerPos1 to carmerPos2.
  if (boss) info->right[0]->attackers[0]->roleInfo->npcType = 1;
  auto& bi = BattleInstance::instance();
  bi = BattleInstance();
  bi.SET_BATTLE_TYPE(type);
  BattleInstance::SetPosInfo(info);
  // True while either entrance state sits on the Live's node. Before the battle exists it is
  // false, so the same test can wait for the entrance to begin and, negated, for it to end.
  auto entrance = [] {
    Live* live = ScenceInit::instance ? ScenceInit::instance->l.get() : nullptr;
    if (!live) return false;
    return live->node().GetComponent<LiveState_GoInStage>() || live->node().GetComponent<LiveState_GoInStageOfPVP>();
  };
  ASSERT_TRUE(t.Pump(entrance, 30)) << Faults::Last();
  ScenceInit& init = *ScenceInit::instance;
  Node* spot = (boss ? init.carmerPos2 : init.carmerPos1).get();
  ASSERT_TRUE(spot && MainCameraNode());
  EXPECT_EQ(init.currCamerPos.get(), spot);
  auto atSpot = [&] { return Distance(MainCameraNode()->position(), spot->position()) < 1e-3f; };
  EXPECT_TRUE(atSpot()) << "the ground shows from its layout's camera before the battle's";
  ASSERT_TRUE(t.Pump([&] { return !entrance(); }, 10));
  // The condition is never true, so this simply runs 30 more frames; a camera still moving after
  // the entrance would be caught by the check below.
  t.Pump([] { return false; }, 1);
  EXPECT_TRUE(atSpot()) << "the entrance left the camera elsewhere";
}

TEST_F(BattleOnStage, TheCameraStandsAtItsSpotFromTheEntranceOn) {
  // A fatal failure in the helper returns only from the helper, so nothing that relies on its
  // success may follow the call.
  ExpectCameraAtItsSpotFromTheEntranceOn(*this, RoleExecuteType::TEST);
}

TEST_F(BattleOnStage, ABossLedWaveIsWatchedFromTheBossSpotFromTheEntranceOn) {
  ExpectCameraAtItsSpotFromTheEntranceOn(*this, RoleExecuteType::TEST, true);
}

TEST_F(BattleOnStage, TheArenaFlyInEndsAtTheCamerasSpot) {
  ExpectCameraAtItsSpotFromTheEntranceOn(*this, RoleExecuteType::PVP_WAR);
}

TEST_F(BattleOnStage, TheSampleBattlePlaysToItsVictory) {
  std::string text;
  ASSERT_TRUE(Paths::ReadFile("content/Battle/TestBattle.xml", text));
  // Must run before the scene is loaded, because the scene's name is made from the BATTLE_SCENE_ID
  // read on the next line.
  ASSERT_TRUE(BattleTest::LoadSample(text));
  auto scene = Assets::LoadScene("Fight_" + BattleInstance::instance().BATTLE_SCENE_ID);
  ASSERT_TRUE(Pump([&] { return scene.IsDone(); }));
  ASSERT_TRUE(scene.Result() && BattleScene::Build(scene.Result()->bytes, "Fight_1"));
  const bool won = Pump([&] { return victories == 1; }, 300);
  // Fetched after the pumping and allowed to be null, so that a battle that never started is
  // reported as line -1 instead of crashing the message.
  Live* live = ScenceInit::instance ? ScenceInit::instance->l.get() : nullptr;
  ASSERT_TRUE(won) << "line " << (live ? live->roundIndex : -1) << " of " << (live ? live->LineCount() : -1) << " "
                   << Faults::Last();
  int fallen = 0;
  for (auto& c : live->TeamAt(1)->charactors) fallen += c->IsDead() ? 1 : 0;
  // The exact count also pins the size of the sample's team: one survivor among three would give
  // 2.
  EXPECT_EQ(fallen, 3) << "every monster fell";
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

}  // namespace

namespace {

// The battle finds the effects that its preloading put in the battle dictionary by their names, one copy each.
TEST_F(BattleOnStage, EffectsOfTheBattleDictionaryAreFoundByName) {
  // SetUp empties BattleFx::source, so the lookup in the battle dictionary has to be installed
  // here.
  BattleScene::InstallTemplateSource();
  auto asset = MakePtr<LoadedAsset>();
  asset->key = "Effects/skill/9/normal/skill_b_9.prefab";
  asset->type = "TextAsset";
  asset->bytes = R"(<node name="skill_b_9"><node name="trail"/></node>)";
  // The entry is filed under the bare name, not the asset's path, and that name is what Find is
  // given.
  ResInstance::instance().fxs->Set("skill_b_9", asset);
  Node* found = BattleFx::Find("skill_b_9");
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->Find("trail"));
  EXPECT_FALSE(found->activeInHierarchy()) << "a template, not a shown effect";
  EXPECT_EQ(BattleFx::Find("skill_b_9"), found) << "copied once";
  EXPECT_FALSE(BattleFx::Find("skill_b_10"));
  // Find returned an inactive template, whereas Spawn must give a node that is already showing.
  Node* shown = BattleFx::Spawn("skill_b_9", Vec3(1, 0, 0));
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->activeInHierarchy());
  // The dictionary is shared and the fixture's TearDown does not clear it, so the made-up effect
  // is removed here.
  ResInstance::instance().fxs->Clear();
}

}  // namespace
