// Log-out and a second login through the seams, the heartbeat, and a screenshot of the common pop-ups.
#include "UiFrameFixture.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/render/gl/GlContext.h"
#include "net/ReceiveThread.h"
#include "ui/MessageItem.h"

namespace {

struct Session : UiFrameTest {
  bool socketOpen = false;
  int logins = 0;
  std::string loaded;

  void SetUp() override {
    UiFrameTest::SetUp();
    // The login feature's first screen; the scene system's load; the network's tear-down.
    Screens::Add("LoadingButtonController",
                 [] { return Ptr<BaseController>(Screen("LoadingButtonController", "Login", {.noStaticTop = true})); });
    Screens::Add("OPController",
                 [] { return Ptr<BaseController>(Screen("OPController", "Quiz", {.noStaticTop = true})); });
    UiHooks::loadScene = [this](const std::string& scene) {
      loaded = scene;
      World::Get().UnloadScene();
      MakeScene(scene != UIManager::S_BeginGame);
    };
    UiHooks::onTearDown.Add([this] { socketOpen = false; });
    World::Get().UnloadScene();
    MakeScene(false);  // the start scene
    Frames();
  }

  // The road in, as the login screens will take it: connect, push the landing and the hall.
  void LogIn() {
    ++logins;
    socketOpen = true;
    UserInstance::isLogin = true;
    UIManager::NextMoudle(Screen("LandLoadingController", "Quiz", {.noStaticTop = true}));
    Frames();
    UIManager::NextMoudle(Screen("MainGameController", "Hall", {.noStaticTop = true}));
    Frames();
    UIManager::NextMoudle(Screen("PropsController", "Bag"));
    Frames();
  }
};

TEST_F(Session, FirstStartPlaysTheMovieThenLogOutReturnsToTheLoginScreenTwice) {
  EXPECT_EQ(Current(), "OPController");
  UIManager::CreateFirstMoudle(Screens::Create("LoadingButtonController"));  // the movie ends
  Frames();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    LogIn();
    ASSERT_EQ(Current(), "PropsController");
    EXPECT_TRUE(socketOpen);
    UIManager::BackMainMenu();
    Frames();
    EXPECT_FALSE(socketOpen);
    EXPECT_FALSE(UserInstance::isLogin);  // the session's data went with it
    EXPECT_EQ(loaded, UIManager::S_BeginGame);
    EXPECT_EQ(Current(), "LoadingButtonController");  // no movie the second time
    EXPECT_EQ(UIManager::UIList().size(), 1u);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(UILoading::IsShown());
    Ptr<TestScreen> first = PtrCast<TestScreen>(UIManager::getCurrUIController());
    ASSERT_TRUE(first);
    EXPECT_TRUE(Shown(first));
  }
  EXPECT_EQ(logins, 2);
}

TEST_F(Session, ServerLogOutRunsTheTearDownOnceWhetherItAnswersOrTimesOut) {
  LogIn();
  std::function<void()> answer;
  // The channel strategy's road: the SDK's log-out event comes back, and in the game the server is told.
  UiHooks::channelLogout = [] {
    UIManager::ChannelBackMainOK();
    return true;
  };
  UiHooks::serverLogout = [&](std::function<void()> done) { answer = done; };
  int teardowns = 0;
  UiHooks::onTearDown.Add([&] { ++teardowns; });
  UIManager::BackMainMenu();
  EXPECT_EQ(teardowns, 0);
  answer();  // the reply
  answer();  // and the time-out after it
  Frames();
  EXPECT_EQ(teardowns, 1);
  EXPECT_EQ(Current(), "LoadingButtonController");
}

TEST_F(Session, InTheGameTheServerIsToldAndNoAnswerWithinThreeSecondsStillLogsOut) {
  LogIn();
  UiHooks::isLoginRoadView = [](const BaseView&) { return false; };
  UiHooks::channelLogout = [] {
    UIManager::ChannelBackMainOK();
    return true;
  };
  int teardowns = 0;
  UiHooks::onTearDown.Add([&] { ++teardowns; });
  ReceiveThread::lastReceivedPackageTime = Time::WallMs();  // the connection was alive a moment ago
  UIManager::BackMainMenu();                                // no server answers here
  Wait(2.5);
  EXPECT_EQ(teardowns, 0);
  Wait(1);
  EXPECT_EQ(teardowns, 1);
  EXPECT_EQ(Current(), "LoadingButtonController");
}

TEST_F(Session, HeartbeatEveryHundredSecondsWhileLoggedInAndRestartsWithTheScene) {
  int beats = 0;
  bool ready = false;
  UiHooks::sessionReady = [&] { return ready; };
  UiHooks::sendHeartbeat = [&] { ++beats; };
  Wait(101);
  EXPECT_EQ(beats, 0);  // not logged in
  ready = true;
  Wait(100);
  EXPECT_EQ(beats, 1);
  Wait(60);
  UIManager::LoadLevel(UIManager::S_Main);  // a new manager counts afresh
  Wait(60);
  EXPECT_EQ(beats, 1);
  Wait(41);
  EXPECT_EQ(beats, 2);
  UiHooks::sessionReady = nullptr;
  UiHooks::sendHeartbeat = nullptr;
}

// The bar refreshes its amounts every 2.5 s, and again once a screen that hid it gives way to one that shows it.
TEST_F(Session, TheTopBarRefreshesAgainAfterItWasHidden) {
  int64_t gold = 100;
  int asks = 0;
  UiHooks::topBarAmounts = [&] {
    ++asks;
    return std::optional<TopBarAmounts>(TopBarAmounts{.gold = gold});
  };
  StaticModelController::ShowStaticMoudle();
  Frames();
  ASSERT_TRUE(BarShown());
  auto goldText = [] {
    return StaticModelController::staticModel()->FindDeep("labelGold")->GetComponent<Label>()->text();
  };
  EXPECT_EQ(goldText(), "100");
  gold = 200;
  Wait(2.6);
  EXPECT_EQ(goldText(), "200");

  StaticModelController::HideStaticMoudle();
  Wait(3);
  gold = 300;
  int asksHidden = asks;
  Wait(3);
  EXPECT_EQ(asks, asksHidden);  // nothing is refreshed while hidden
  StaticModelController::ShowStaticMoudle();
  Frames(1);
  EXPECT_EQ(goldText(), "300");  // at once on showing
  gold = 400;
  Wait(2.6);
  EXPECT_EQ(goldText(), "400");  // and every 2.5 s again
}

struct Look : UiFrameTest {};

TEST_F(Look, DialogToastTopBarAndRewardsOnTheTheme) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  UiHooks::topBarAmounts = [] {
    return std::optional<TopBarAmounts>(TopBarAmounts{.gold = 864000, .diamond = 1280, .energy = 96});
  };
  AwardLooks::lookup = [](const AwardItem& a) -> std::optional<AwardLook> {
    static const char* icons[] = {"icon_gold", "icon_diamond", "icon_apple", "icon_petal"};
    return AwardLook{a.itemId % 5 + 1, icons[a.itemId % 4]};
  };
  memory["UIPrefab/Test/Backdrop"] =
      "<frame name=\"Backdrop\" anchor=\"stretch\" view=\"TestScreenView\"><picture name=\"sky\" file=\"" + Builtin() +
      "/UI/login.png\" anchor=\"stretch\"/>"
      "<label name=\"title\" text=\"\" size=\"10 10\"/><button name=\"back\" text=\"\" size=\"1 1\" pos=\"-2000 "
      "0\"/></frame>";
  UIManager::CreateFirstMoudle(Screen("BagController", "Backdrop"));
  Frames();
  MessageController::Get().Show("提示", "确定要出售这件物品吗？出售后无法找回。", {}, {});
  Wait(0.5);
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/dialog.png", &error)) << error;
  MessageController::Get().view()->DoDestory();
  Wait(0.5);
  MessageController::Get().Show("获得奖励", std::vector<AwardItem>{{1, 1, 1200}, {1, 2, 50}, {1, 3, 3}, {1, 4, 8}});
  Wait(0.5);
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/rewards.png", &error)) << error;
  MessageController::Get().view()->DoDestory();
  Wait(0.5);
  MessageItemController::adTickets = [] { return int64_t(3); };
  MessageItemController::Get().ShowDoubleAward({{1, 1, 1200}, {1, 2, 50}, {1, 3, 3}, {1, 4, 8}, {1, 5, 2}, {1, 1, 300}},
                                               {}, {});
  Wait(0.5);
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/reward-double.png", &error)) << error;
  MessageItemController::Get().view()->DoDestory();
  MessageItemController::adTickets = nullptr;
  Wait(0.5);
  MsgToastController::Show("背包已满，请先整理背包");
  Wait(0.5);
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/toast.png", &error)) << error;
}

}  // namespace

namespace {

int rollsStarted = 0;
Routine CountedRoll() {
  ++rollsStarted;
  for (;;) co_await Seconds(5);
}

TEST_F(Session, NoticesRollOncePerManagerAndStopWithTheSession) {
  UiHooks::rollNotice = [] { return CountedRoll(); };
  UIManager* m = UIManager::instance();
  m->ShowRollNotice();
  m->ShowRollNotice();
  EXPECT_EQ(rollsStarted, 1);
  EXPECT_TRUE(m->showNoticeStart);
  m->StopAllCoroutineAndNotice();
  EXPECT_FALSE(m->showNoticeStart);
  m->ShowRollNotice();  // stopped, it may start again
  EXPECT_EQ(rollsStarted, 2);
  UiHooks::rollNotice = nullptr;

  Log::business = false;
  EXPECT_EQ(UIManager::NowTime("off"), 0);
}

}  // namespace
