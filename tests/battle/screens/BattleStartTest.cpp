// The start of a fight on the real loading templates, through the loading scene: a battle scene that does not load
// tells the player so and leaves the fight, back to the screen that started it, with no loading screen, mask or
// stack entry of the fight left behind.
#include <chrono>
#include <thread>

#include "../../ui/UiFrameFixture.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/assets/Assets.h"
#include "engine/host/HostLoop.h"
#include "engine/scene/Clock.h"
#include "resources/LoadingManager.h"
#include "ui/LandLoading.h"

namespace {

struct BattleStartTest : UiFrameTest {
  Ptr<TestScreen> hall = Screen("MainGameController", "Hall", {.noStaticTop = true});
  Ptr<TestScreen> chapter = Screen("GateSlectController", "Bag");

  void SetUp() override {
    UiFrameTest::SetUp();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    LoadingManager::Reset();
    RegisterBattleScreens();
    UserInstance::Reset();
    auto user = MakePtr<UserData>();
    user->playerId = 77;
    user->level = 10;
    UserInstance::SetUserData(user);
    auto& bi = BattleInstance::instance();
    bi.CURR_BATTLE_GATEID = 0;
    bi.BATTLE_SCENE_ID = "1";
    bi.IsGuideLoading = false;
    Time::SetTimeScale(1);
    UiHooks::loadScene = [this](const std::string& s) { loaded.push_back(s); };
    // An asset system with nothing in its catalog: the preload finds nothing and no battle scene loads.
    Assets::Reset();
    Assets::SetRuntimePath((std::filesystem::temp_directory_path() / "mb-battle-start-none").string());
    HostLoop::Attach(World::Get());
    AssetHandle ready = Assets::Initialize();
    for (int i = 0; i < 500 && !ready.IsDone(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the catalog is read on the file thread
    }
    ASSERT_TRUE(ready.IsDone());
  }
  void TearDown() override {
    LoadingManager::Reset();
    Assets::Reset();
    Time::SetTimeScale(1);
    UserInstance::Reset();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UiFrameTest::TearDown();
  }

  // What the scene system does for a scene that loaded: the old scene's nodes go, the new scene's manager starts.
  void SceneCame(const std::string& scene) {
    World::Reset();
    HostLoop::Attach(World::Get());
    UiHooks::currentScene = scene;
    MakeScene(true);
    Frames(4);
  }

  // Starts a fight of `type` from the screens on the stack and carries it into the loading scene, where the
  // pre-battle screen preloads and asks for the battle scene, which no catalog holds here.
  void StartFight(RoleExecuteType type) {
    auto start = MakePtr<BattleBeforeLoadingController>();
    start->battleType = type;
    start->TurnBattle();
    Frames(6);
    ASSERT_EQ(loaded, std::vector<std::string>{"Loading"});
    SceneCame("Loading");
    Frames(10);
  }

  bool StackHoldsAFightLoading() const {
    for (const auto& c : UIManager::UIList())
      if (dynamic_cast<LandLoadingController*>(c.get()) || dynamic_cast<BattleBeforeLoadingController*>(c.get()))
        return true;
    return false;
  }

  std::vector<std::string> loaded;
};

TEST_F(BattleStartTest, ABattleSceneThatDoesNotLoadTellsThePlayerAndGoesBackToTheStartingScreen) {
  UIManager::CreateFirstMoudle(hall);
  UIManager::NextMoudle(chapter);
  Frames();
  Time::SetTimeScale(2);  // the speed a fight may be left at elsewhere
  StartFight(RoleExecuteType::PVE_WAR);

  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText(BattleBeforeLoadingView::kSceneFailedTip)) << "no tip for the player";
  Wait(BattleBeforeLoadingView::kSceneFailedTipSeconds + 0.5);
  ASSERT_EQ(loaded.size(), 2u) << "the fight was not left";
  EXPECT_EQ(loaded.back(), UIManager::S_Main);
  EXPECT_EQ(UIManager::nextSceneName(), "GateSlectController");
  EXPECT_FALSE(StackHoldsAFightLoading());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);

  SceneCame(UIManager::S_Main);
  EXPECT_EQ(Current(), "GateSlectController");
  EXPECT_TRUE(Shown(chapter));
  Wait(1);
  EXPECT_FALSE(UILoading::IsShown());
  EXPECT_FALSE(LoadingManager::instance().HasPanel());
}

// A fight started before the hall was ever open (the guide's first battle) has no screen to come back to: the
// hall is made afresh behind a loading screen of its own, and no loading screen of the fight is resumed.
TEST_F(BattleStartTest, AFightWithNoScreenToComeBackToOpensTheHall) {
  Screens::Add("MainGameController",
               [] { return Ptr<BaseController>(Screen("MainGameController", "Hall", {.noStaticTop = true})); });
  UIManager::CreateFirstMoudle(Screen("GuiderAsideController", "Tips", {.noStaticTop = true}));
  Frames();
  StartFight(RoleExecuteType::PVP_WAR);
  Wait(BattleBeforeLoadingView::kSceneFailedTipSeconds + 0.5);
  ASSERT_EQ(loaded.size(), 2u) << "the fight was not left";
  EXPECT_EQ(loaded.back(), UIManager::S_Main);

  SceneCame(UIManager::S_Main);
  Frames(6);
  EXPECT_EQ(Current(), "MainGameController");
  EXPECT_FALSE(BattleInstance::instance().IsGuideLoading);
}

}  // namespace
