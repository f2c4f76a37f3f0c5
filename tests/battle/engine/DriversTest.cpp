/*
 * Checks the parts of the battle that differ by type or scene: which request a driver sends for
 * its first and next wave, the music table, the camera fitting and the guide's gates. The request
 * tests set the battle type, build a driver with MakeLive, trigger one summon wrapper and decode
 * the arguments the recording sender kept. Arguments have to be read in the order they were
 * written, so each ReceiveInt or ReceiveLong also checks the position of a value.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/engine/ScenceInit.h"
#include "core/ScreenFit.h"
#include "engine/render/3d/Camera.h"
#include "net/codec/ReceiveMsg.h"

namespace {

class Drivers : public BattleTest {};

struct DriverCase {
  int32_t type;
  const char* function;  // "" when the stored wave plays
  bool sendsPet;
};

TEST_F(Drivers, EachBattleTypeAsksForItsFirstWaveWithItsOwnRequest) {
  const DriverCase cases[] = {
      {2, "G:BattleCareerHandler.pveNext", true},
      {7, "G:PVEChallengeHandler.nextFight", true},
      {8, "G:PlayerStarHandler.nextFight", true},
      {11, "G:BattleRobHandler.nextFight", true},
      {13, "G:BattleArenaHandler.nextFight", true},
      {14, "G:PlayerFriendHandler.nextFight", true},
      {15, "", false},
      {17, "", false},
      {18, "G:LeagueTaskHandler.nextFight", true},
      {19, "G:LeagueTaskHandler.pvpNextFight", true},
      {20, "G:LeagueTaskHandler.diplomaticPvpNextFight", true},
      {21, "G:LeagueTaskHandler.territoryNextFight", true},
      {22, "G:LeagueCopyHandler.nextFight", true},
      {23, "G:LeagueMonsterBattleHandler.pvpNextFight", true},
      {24, "G:LeagueMonsterBattleHandler.nextFightDefaultArmy", true},
      {25, "G:LeagueMonsterBattleHandler.nextFightPlayertArmy", true},
      {26, "G:SuperBattleArenaHandler.nextFightA", false},
      {28, "G:SuperBattleArenaHandler.nextFightC", false},
      {29, "", false},
      {32, "G:LeagueTrialHandler.nextFightA", false},
      {34, "G:LeagueTrialHandler.nextFightC", false},
      {37, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    sender->calls.clear();
    BattleInstance::instance().SET_BATTLE_TYPE(static_cast<RoleExecuteType>(c.type));
    BattleInstance::SetPosInfo(MakePtr<BattlePosInfo>());
    // Each type gets its own progress id, 902 for type 2, so a value carried over from the
    // previous round of the loop fails. It also differs from the 77 that Wave puts into the stored
    // field.
    BattleInstance::PosInfo()->progressId = 900 + c.type;
    BattleInstance::SetField(Wave(1, {}));
    Live& live = MakeLive({1}, {11});
    live.isConnectionBack = true;
    live.GetSummonWrapper(4);
    if (!*c.function) {
      // Types with an empty function send nothing and start the wave set through SetField, so a
      // field must be stored before the driver is asked.
      EXPECT_TRUE(sender->calls.empty());
      EXPECT_EQ(live.currBattleFieldWave, 1) << "the stored wave plays";
    } else {
      ASSERT_EQ(sender->calls.size(), 1u);
      EXPECT_EQ(sender->Last().function, c.function);
      // The layout is the progress, then the wave for types 2 and 7, then the pet where one is
      // sent. Type 2 gives 902, 1, 4, while type 26 gives 926 alone. The check that nothing
      // remains catches an extra argument.
      ReceiveMsg args(sender->Last().arguments);
      EXPECT_EQ(args.ReceiveLong(), 900 + c.type);
      if (c.type == 2 || c.type == 7) EXPECT_EQ(args.ReceiveInt(), 1) << "the wave number";
      if (c.sendsPet) EXPECT_EQ(args.ReceiveInt(), 4);
      EXPECT_EQ(args.Remaining(), 0) << "a series sends no pet";
    }
    ::DestroyImmediate(liveNode.get());
  }
}

TEST_F(Drivers, PatrolAndTerritoryRepeatTheBattlesProgressForEveryWave) {
  for (int32_t type : {18, 21}) {
    sender->calls.clear();
    BattleInstance::instance().SET_BATTLE_TYPE(static_cast<RoleExecuteType>(type));
    BattleInstance::SetPosInfo(MakePtr<BattlePosInfo>());
    BattleInstance::PosInfo()->progressId = 31;
    Live& live = MakeLive({1}, {11});
    live.bf = Wave(1, {});
    // The wave carries 99 and the battle 31, so the id that arrives shows which of the two was
    // used.
    live.bf->progressId = 99;
    live.GetNextSummonWrapper(2);
    ASSERT_EQ(sender->calls.size(), 1u);
    ReceiveMsg args(sender->Last().arguments);
    EXPECT_EQ(args.ReceiveLong(), 31) << "the battle's progress, never the wave's";
    EXPECT_EQ(args.ReceiveInt(), 2);
    ::DestroyImmediate(liveNode.get());
  }
}

TEST_F(Drivers, TheChallengeAsksForTheNextWaveOfTheCurrentProgress) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVE_CHALLENGE);
  Live& live = MakeLive({1}, {11});
  // In contrast to the patrol, the progress comes from the wave itself, and the wave number sent
  // is the current one plus one: 2 becomes 3.
  live.bf = Wave(2, {});
  live.bf->progressId = 55;
  live.GetNextSummonWrapper(6);
  ReceiveMsg args(sender->Last().arguments);
  EXPECT_EQ(args.ReceiveLong(), 55);
  EXPECT_EQ(args.ReceiveInt(), 3);
  EXPECT_EQ(args.ReceiveInt(), 6);
}

TEST_F(Drivers, ArenaTypesNeverAskForANextWave) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVP_PK);
  Live& live = MakeLive({1}, {11});
  // Wave marks its field as terminal by default, here as in the challenge test, where a request is
  // still sent. The silence therefore comes from the battle type and not from that flag.
  live.bf = Wave(1, {});
  live.GetNextSummonWrapper(0);
  EXPECT_TRUE(sender->calls.empty());
}

TEST(ScenceInitTables, BattleMusicBySceneId) {
  EXPECT_EQ(ScenceInit::SceneBGM("10"), 7);
  EXPECT_EQ(ScenceInit::SceneBGM("4"), 3);
  // An id outside the table gives track 1 rather than an error.
  EXPECT_EQ(ScenceInit::SceneBGM("unknown"), 1);
}

// The scene's cameras as the battle grounds carry them, fitted to screens of three shapes.
TEST_F(Drivers, TheSceneCamerasAreFittedToTheScreensShape) {
  // The screen size is static and would carry over into later tests, so it is saved here and
  // restored at the end.
  const Vec2 before = Camera::ScreenSize();
  Ref<Node> n = Node::Create("ScenceInit");
  auto& init = n->AddComponent<ScenceInit>();
  ScenceInit::instance = &init;
  init.closeCamera = Node::Create("closeCamera", n.get());
  auto cam = [&](const char* name, float fov) -> Camera& {
    Camera& c = Node::Create(name, init.closeCamera.get())->AddComponent<Camera>();
    c.fieldOfView = fov;
    return c;
  };
  Camera &close = cam("CloseUpCamera", 60), &main = cam("mainCamera", 25), &pet = cam("summonCamera", 25),
         &petBg = cam("summonBgCamera", 25);
  // Binding comes after all four cameras have been placed under the node, so that each of them is
  // there to be found.
  init.closeCamera->AddComponent<CloseCamera>().BindCameras();
  const struct {
    int w, h;
    float closeFov, mainFov;
  } cases[] = {{1024, 768, 58, 33}, {1280, 720, 54, 25}, {2436, 1125, 45, 25}};
  // The same cameras are fitted three times without resetting their angles. The main camera goes
  // to 33 on the 4:3 screen and must be back at 25 on the next, so a fit may not build on the
  // result of the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    Camera::SetScreenSize(c.w, c.h);
    GameTool::ResetNormalCamera(960, 540);
    init.FitCameras();
    EXPECT_EQ(close.fieldOfView, c.closeFov);
    EXPECT_EQ(main.fieldOfView, c.mainFov);
    EXPECT_EQ(pet.fieldOfView, 25) << "the pet's cameras keep their field of view";
    EXPECT_EQ(petBg.fieldOfView, 25);
    for (Camera* each : {&close, &main, &pet, &petBg}) EXPECT_FLOAT_EQ(each->aspect, float(c.w) / float(c.h));
  }
  // The pointer refers to a component in this test's world and must not stay set once that world
  // is reset.
  ScenceInit::instance = nullptr;
  Camera::SetScreenSize(static_cast<int>(before.x), static_cast<int>(before.y));
  ExpectNoFaults();
}

class GuideGates : public BattleTest {
 protected:
  // Sets up one gate and returns whether the guide holds the battle back. moved goes back to -1 on
  // each call, so afterwards it tells whether moveTo ran during this call. The flags are captured
  // by value because the slots are static and outlive the parameters.
  bool Takes(RoleExecuteType type, int32_t gate, bool overlayOpens, bool guideDone = false) {
    BattleInstance::instance().SET_BATTLE_TYPE(type);
    BattleInstance::instance().CURR_BATTLE_GATEID = gate;
    moved = -1;
    BattleGuide::slots.moveTo = [this](int32_t big, int32_t) { moved = big; };
    BattleGuide::slots.open = [overlayOpens] { return overlayOpens; };
    BattleGuide::slots.finished = [guideDone] { return guideDone; };
    Ref<Node> n = Node::Create("ScenceInit");
    auto& init = n->AddComponent<ScenceInit>();
    init.l = MakeLive({1}, {11});
    return init.Guider();
  }
  int32_t moved = -1;
};

TEST_F(GuideGates, GatesFourAndTenOfTheCampaignWaitForTheGuideOnlyWhenItsOverlayOpens) {
  EXPECT_TRUE(Takes(RoleExecuteType::PVE_WAR, 4, true));
  EXPECT_EQ(moved, 17);
  EXPECT_TRUE(Takes(RoleExecuteType::PVE_WAR, 10, true));
  EXPECT_EQ(moved, 19);
  // moved is not checked after this call, so the test does not settle whether the guide was moved
  // before the overlay refused to open.
  EXPECT_FALSE(Takes(RoleExecuteType::PVE_WAR, 4, false)) << "no overlay: the battle begins";
  EXPECT_FALSE(Takes(RoleExecuteType::PVP_ROB, 4, true)) << "a gate id left from an earlier fight";
  EXPECT_EQ(moved, -1);
  EXPECT_FALSE(Takes(RoleExecuteType::PVE_WAR, 5, true));
  EXPECT_FALSE(Takes(RoleExecuteType::PVE_WAR, 10, true, true)) << "a finished or skipped guide stays over";
  // This covers just the call above it, since every Takes resets moved: a finished guide is not
  // moved to step 19 again.
  EXPECT_EQ(moved, -1);
}

}  // namespace
