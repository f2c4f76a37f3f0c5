// The landing loading screen and the loading roads of the stack: the bar's range, the screen it opens behind
// itself, the hand-over across a scene change, and the effects kept over battles.
#include "UiFrameFixture.h"
#include "core/UserInstance.h"
#include "engine/widgets/Controls.h"
#include "resources/LoadingManager.h"
#include "resources/RemoteAddressableManager.h"
#include "ui/LandLoading.h"

namespace {

struct Landing : UiFrameTest {
  Ptr<TestScreen> login = Screen("LoginController", "Login", {.noStaticTop = true});
  Ptr<TestScreen> hall = Screen("MainGameController", "Hall", {.noStaticTop = true});

  void SetUp() override {
    UiFrameTest::SetUp();
    LoadingManager::Reset();
    UIManager::CreateFirstMoudle(login);
    Frames();
  }
  void TearDown() override {
    LoadingManager::Reset();
    UiHooks::takeBattlePreload = nullptr;
    RemoteAddressableManager::Current = RemoteAddressableManager::High;
    UiFrameTest::TearDown();
  }
  static float Bar(LandLoadingController& c) {
    Node* b = c.view ? c.view->node().FindDeep("bar") : nullptr;
    return b ? b->GetComponent<ProgressBar>()->value() : -1;
  }
};

TEST_F(Landing, OpensTheNextScreenBehindItAndGoesWhenTheWorkIsDone) {
  auto loading = MakePtr<LandLoadingController>();
  loading->subStart = 0.2f;
  loading->subEnd = 0.6f;
  int started = 0, after = 0;
  loading->startLoading = [&](LandLoadingView& v) {
    ++started;
    EXPECT_FLOAT_EQ(v.LoadingBarValue(), 0.2f);
  };
  loading->nextModule = hall;
  loading->AfterComplete = Callback<>(this, [&] { ++after; });
  UIManager::NextMoudle(loading);
  Frames(4);
  EXPECT_EQ(started, 1);
  ASSERT_TRUE(loading->view);
  EXPECT_TRUE(loading->view->loadingPanel);
  EXPECT_FLOAT_EQ(Bar(*loading), 0.2f);
  EXPECT_EQ(Current(), "MainGameController");  // the next screen is built behind the loading screen
  EXPECT_TRUE(Shown(hall));
  EXPECT_TRUE(loading->view->node().activeInHierarchy());

  LoadingManager::instance().XMove(0.5f);
  EXPECT_FLOAT_EQ(Bar(*loading), 0.4f);  // halfway through its own range

  loading->view->StartRoutine(LoadingManager::instance().FinishLoading(loading->view.get()));
  Wait(1);
  EXPECT_FALSE(loading->view);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(Shown(login));  // the stack below the loading screen is hidden
  EXPECT_TRUE(Shown(hall));
  EXPECT_FALSE(UILoading::IsShown());
  EXPECT_EQ(UIManager::UIList().size(), 3u);  // the loading controller stays below the screen it opened
}

// A loading screen is up while its view lives: one destroyed with the others, never finished, is not taken for a
// screen still showing by those who wait for it to go.
TEST_F(Landing, ALoadingScreenDestroyedUnfinishedIsNoLongerUp) {
  auto loading = MakePtr<LandLoadingController>();
  loading->nextModule = hall;
  UIManager::NextMoudle(loading);
  Frames(4);
  ASSERT_TRUE(loading->view);
  EXPECT_TRUE(LoadingManager::instance().HasPanel());
  DestroyImmediate(loading->view->GetNode());
  Frames();
  EXPECT_FALSE(LoadingManager::instance().HasPanel());
}

// The landing's table work runs on its view. A screen opened over it before the work has ended (the content
// download's own loading screen, accepted while the tables built) stops the view's routines; when that screen goes,
// the work starts again, or its end is told again, so that the landing finishes rather than standing for good.
TEST_F(Landing, WorkCutByAScreenOverItStartsAgainWhenTheViewShowsAgain) {
  for (bool coverAtTheEnd : {false, true}) {
    SCOPED_TRACE(coverAtTheEnd ? "covered in the frame the tables ended" : "covered while the tables build");
    int started = 0, completed = 0;
    auto download = MakePtr<LandLoadingController>();
    auto tables = MakePtr<LandLoadingController>();
    tables->subEnd = 0.85f;
    tables->resumesWork = true;
    tables->onComplete = Callback<>(this, [&] { ++completed; });
    LandLoadingController* covered = tables.get();
    tables->startLoading = [&, coverAtTheEnd, covered](LandLoadingView& v) {
      bool cover = ++started == 1 && coverAtTheEnd;
      v.StartRoutine([](Ref<LandLoadingView> view, Ptr<LandLoadingController> over, LandLoadingController* under,
                        bool cover) -> Routine {
        co_await Seconds(1);
        LoadingManager::instance().XMove(0.5f);
        if (view) view->LoadFileFinish();
        if (!cover) co_return;
        // The stack hides the screen under a new one in the frame that tells the end, before that frame ends.
        UIManager::NextMoudle(over);
        under->DoHide(false);
      }(Ref<LandLoadingView>(&v), download, covered, cover));
    };
    UIManager::NextMoudle(tables);
    Frames(3);
    ASSERT_TRUE(tables->view);
    if (coverAtTheEnd) {
      Wait(1.2);
    } else {
      Wait(0.3);
      UIManager::NextMoudle(download);
      Wait(1.5);
    }
    EXPECT_EQ(completed, 0);  // nothing ends while the other screen stands
    EXPECT_EQ(UIManager::getCurrUIController().get(), download.get());
    download->DoMoveBack();
    Wait(2.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(started, coverAtTheEnd ? 1 : 2);  // ended work is not done again
    ASSERT_TRUE(tables->view);
    EXPECT_GT(Bar(*tables), 0.4f);  // the manager moves this screen's bar again

    UIManager::CreateFirstMoudle(login);
    Frames();
    LoadingManager::Reset();
  }
}

TEST_F(Landing, TurnWithLoadingKeepsAGivenLoadingScreenAndWrapsAnyOther) {
  auto own = MakePtr<LandLoadingController>();
  own->nextModule = hall;
  int after = 0;
  own->AfterComplete = Callback<>(this, [&] { ++after; });
  UIManager::TurnNextMoudleWithLoading(own, {}, 0.3f, 0.9f, {});
  EXPECT_EQ(UIManager::getCurrUIController().get(), own.get());
  EXPECT_FLOAT_EQ(own->subStart, 0.3f);
  EXPECT_FLOAT_EQ(own->subEnd, 0.9f);
  EXPECT_EQ(own->nextModule.get(), hall.get());
  EXPECT_TRUE(own->AfterComplete);
  EXPECT_FALSE(own->view);  // pushed, not built
  EXPECT_EQ(UIManager::nextSceneName(), "LandLoadingController");

  auto bag = Screen("PropsController", "Bag");
  UIManager::TurnNextMoudleWithLoading(bag, {}, 0, 1, {});
  auto* wrapped = dynamic_cast<LandLoadingController*>(UIManager::getCurrUIController().get());
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->nextModule.get(), bag.get());
  EXPECT_FALSE(bag->v());  // the screen itself is pushed only when the loading view starts
}

TEST_F(Landing, CrossSceneLoadingHandsTheBarToTheNextScene) {
  bool sceneLoaded = false;
  UiHooks::loadScene = [&](const std::string& scene) {
    EXPECT_EQ(scene, "DollHouse1");
    sceneLoaded = true;
  };
  Ptr<LandLoadingController> second;
  UIManager::CrossScenceLoading(
      [&](Ptr<LandLoadingController> b) {
        second = b;
        b->nextModule = hall;
      },
      "DollHouse1", 0.4f);
  Frames(4);
  ASSERT_TRUE(sceneLoaded);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->autoFinish);
  EXPECT_EQ(UIManager::getCurrUIController().get(), second.get());
  EXPECT_EQ(UIManager::nextSceneName(), "LandLoadingController");

  // The scene system drops the old scene's nodes and the next scene's manager resumes the second screen.
  World::Reset();
  UiHooks::currentScene = "DollHouse1";
  MakeScene(true);
  Frames(4);
  ASSERT_TRUE(second->view);
  EXPECT_FLOAT_EQ(second->subStart, 0.4f);
  EXPECT_FLOAT_EQ(LoadingManager::instance().subStart, 0.4f);
  EXPECT_EQ(Current(), "MainGameController");
  EXPECT_TRUE(Shown(hall));
}

// A scene that does not load (a doll house's, say) leaves its two loading screens standing in the scene before;
// the player hears why, and where the game goes next depends on what there is to come back to.
struct FailedScene : Landing {
  std::vector<std::string> loads;
  void SetUp() override {
    Landing::SetUp();
    UiHooks::loadScene = [this](const std::string& scene) {
      loads.push_back(scene);
      if (scene == "DollHouse1") UIManager::SceneNotLoaded(scene);  // as the scene system reports it
    };
  }
  void TearDown() override {
    UserInstance::isLogin = false;
    Landing::TearDown();
  }
  // Enters the house from the current screen and lets the tip run out.
  void EnterHouse() {
    UIManager::CrossScenceLoading(
        [](Ptr<LandLoadingController> b) {
          b->nextModule = Screen("MainDollHouseController", "Shop");
          b->autoFinish = false;
        },
        "DollHouse1", 0.3f);
    Frames(4);
    root->Prepare();
    EXPECT_TRUE(root->FindVisibleText(UIManager::kSceneNotLoadedTip)) << "no tip for the player";
    Wait(UIManager::kSceneNotLoadedTipSeconds + 0.2);
  }
  void SceneCame(const std::string& scene) {
    World::Reset();
    UiHooks::currentScene = scene;
    MakeScene(true);
    Frames(4);
  }
  static bool StackHoldsALoadingScreen() {
    for (const auto& c : UIManager::UIList())
      if (dynamic_cast<LandLoadingController*>(c.get())) return true;
    return false;
  }
};

TEST_F(FailedScene, TheHallComesBackWhenItIsOnTheStack) {
  UserInstance::isLogin = true;
  UIManager::NextMoudle(hall);
  Frames();
  EnterHouse();
  EXPECT_EQ(loads, (std::vector<std::string>{"DollHouse1", "Main"}));
  EXPECT_EQ(UIManager::nextSceneName(), "MainGameController");
  SceneCame("Main");
  EXPECT_EQ(Current(), "MainGameController");
  EXPECT_TRUE(Shown(hall));
  EXPECT_FALSE(StackHoldsALoadingScreen());
  EXPECT_FALSE(UILoading::IsShown());
}

TEST_F(FailedScene, AHallIsMadeWhenNoneIsOnTheStack) {
  UserInstance::isLogin = true;
  Screens::Add("MainGameController",
               [] { return Ptr<BaseController>(Screen("MainGameController", "Hall", {.noStaticTop = true})); });
  EnterHouse();
  EXPECT_EQ(loads, (std::vector<std::string>{"DollHouse1", "Main"}));
  SceneCame("Main");
  Frames(6);
  EXPECT_EQ(Current(), "MainGameController");
  EXPECT_TRUE(Screens::CurrentShown());
}

TEST_F(FailedScene, WithoutASessionTheLoginScreenComesBack) {
  EnterHouse();
  EXPECT_EQ(loads, (std::vector<std::string>{"DollHouse1", "BeginGame"}));
}

// A hall left on the stack from a session that has ended is no way home: the login screen comes back instead.
TEST_F(FailedScene, AHallOnTheStackOfAnEndedSessionGivesWayToTheLoginScreen) {
  UserInstance::isLogin = true;
  UIManager::NextMoudle(hall);
  Frames();
  UserInstance::isLogin = false;
  EnterHouse();
  EXPECT_EQ(loads, (std::vector<std::string>{"DollHouse1", "BeginGame"}));
  EXPECT_NE(UIManager::nextSceneName(), "MainGameController");
}

TEST_F(Landing, BackWithLoadingRebuildsAMissingScreenBehindALoadingScreen) {
  auto bag = Screen("PropsController", "Bag");
  UIManager::NextMoudle(bag);
  Frames();
  UIManager::BackViewWithLoading(hall);
  Frames(5);
  EXPECT_FALSE(bag->v());
  EXPECT_EQ(Current(), "MainGameController");
  EXPECT_TRUE(Shown(hall));
  ASSERT_EQ(UIManager::UIList().size(), 3u);
  EXPECT_TRUE(dynamic_cast<LandLoadingController*>(UIManager::UIList()[1].get()));
}

TEST_F(Landing, BattleEffectsAreKeptUntilTheCacheLevelsLimitIsPassed) {
  RemoteAddressableManager::Current = RemoteAddressableManager::High;
  RemoteAddressableManager::Current.CACHE_BATTLE_MAX = 4;
  std::vector<std::shared_ptr<AssetOp>> ops;
  UiHooks::takeBattlePreload = [&]() -> std::optional<std::vector<AssetHandle>> {
    std::vector<AssetHandle> two;
    for (int i = 0; i < 2; ++i) {
      ops.push_back(std::make_shared<AssetOp>());
      ops.back()->done = true;
      two.emplace_back(ops.back());
    }
    return two;
  };
  auto released = [&] {
    int n = 0;
    for (auto& op : ops) n += op->released;
    return n;
  };
  UIManager::ReleaseBattleRes();
  UIManager::ReleaseBattleRes();
  EXPECT_EQ(UIManager::unRealesedHandleCaches().size(), 4u);  // exactly at the limit: kept
  EXPECT_EQ(released(), 0);
  UIManager::ReleaseBattleRes();
  EXPECT_TRUE(UIManager::unRealesedHandleCaches().empty());
  EXPECT_EQ(released(), 6);

  RemoteAddressableManager::Current.CACHE_L2_ENABLED = false;
  UIManager::ReleaseBattleRes();  // without the second level: let go at once
  EXPECT_EQ(released(), 8);
  EXPECT_TRUE(UIManager::unRealesedHandleCaches().empty());
}

}  // namespace

namespace {

TEST_F(Landing, TheTransitionMaskFadesOffTheNewScreenAndGoes) {
  memory["UIPrefab/Test/Fade"] =
      "<panel name=\"Fade\" depth=\"960\"><sprite name=\"cover\" sprite=\"well\" size=\"1600 1000\"/></panel>";
  UIManager::instance()->maskPath = "Test/Fade";
  auto bag = Screen("PropsController", "Bag");
  UIManager::NextModuleLoading(bag);
  EXPECT_FALSE(bag->v());  // built two frames later
  Frames(3);
  ASSERT_TRUE(bag->v());
  Node* mask = UIManager::getGameObject()->Find("Fade");
  ASSERT_TRUE(mask);
  Wait(0.5);
  float alpha = mask->GetComponent<Panel>()->alpha();
  EXPECT_GT(alpha, 0.02f);  // on its way down
  EXPECT_LT(alpha, 0.9f);
  Wait(0.8);
  Frames(2);
  EXPECT_FALSE(UIManager::getGameObject()->Find("Fade"));
  EXPECT_FALSE(UIManager::getGameObject()->GetComponent<UIMaskFlowScirpt>());
  EXPECT_TRUE(Shown(bag));
  EXPECT_FALSE(UILoading::IsShown());
}

}  // namespace
