#include "SessionFixture.h"
#include "api/ReqPack.h"
#include "engine/scene/Clock.h"
#include "net/ReceiveThread.h"

namespace {

GameServer::Handler Ignoring(const std::string& function, int32_t loginStatus = 0) {
  auto answer = Answering(loginStatus);
  return [function, answer](const GameRequest& r) {
    return r.function == function ? std::vector<std::vector<uint8_t>>{} : answer(r);
  };
}

}  // namespace

TEST_F(SessionFixture, ALongSilenceOffersAReconnectThatLogsInAgainAndResendsTheCallOnce) {
  server.SetHandler(Ignoring("G:PackHandler.sold"));
  auto& screen = NewScreen("Bag");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 45, 3);
  ASSERT_TRUE(RunUntil([&] { return RequestCount() == 1; }));
  const int32_t id = server.Requests()[0].msgId;
  Time::SetWallMs(Time::WallMs() + 4 * 60 * 1000);  // nothing heard for four minutes
  Advance(15.5);
  ASSERT_FALSE(screens.dialogs.empty());
  EXPECT_EQ(screens.dialogs.back().text, "连接服务器错误，是否重试");
  EXPECT_EQ(screens.dialogs.back().level, 8);

  server.SetHandler(Answering(0));
  screens.dialogs.back().onOk();  // reopens, logs in again, then resends the call under its id
  ASSERT_TRUE(RunUntil([&] { return !screen.got.empty(); }, 10));
  EXPECT_EQ(ReconnectLogins(), 1);
  auto requests = server.Requests();
  ASSERT_GE(requests.size(), 3u);
  EXPECT_EQ(requests[requests.size() - 2].function, "StartHandler.reconnect");
  EXPECT_EQ(requests.back().msgId, id);
  Advance(20);
  EXPECT_EQ(screen.got, std::vector<std::string>{"sold"});
  EXPECT_TRUE(screens.Saw("toast:重新连接服务器成功！"));
}

TEST_F(NetFixture, TheFifthConnectionFailureInARowEndsInTheExpiryDialog) {
  auto cannotReopen = std::make_shared<Boolable>();
  cannotReopen->BeforeOnOkAction = [] { return false; };
  MessageServerController::SendConnectionFailed(cannotReopen);
  Frame();
  ASSERT_EQ(screens.dialogs.size(), 1u);  // the first at once
  for (int failure = 2; failure <= 4; ++failure) {
    screens.dialogs.back().onOk();  // a retry that cannot reopen counts as a further failure
    Advance(1.5);
    EXPECT_EQ(screens.dialogs.size(), static_cast<size_t>(failure - 1)) << failure;
    Advance(1);
    ASSERT_EQ(screens.dialogs.size(), static_cast<size_t>(failure)) << failure;  // two seconds later
    EXPECT_EQ(screens.dialogs.back().text, "连接服务器错误，是否重试");
  }
  screens.dialogs.back().onOk();
  Advance(3);
  ASSERT_EQ(screens.dialogs.size(), 5u);
  EXPECT_EQ(screens.dialogs.back().text, "网络状态不佳，请重新登录");
  EXPECT_EQ(screens.dialogs.back().level, 10);
  EXPECT_EQ(ServerListenerView::S().ConnectionServerErrorCount, 5);
}

TEST_F(SessionFixture, AReplyLaterThanTenSecondsStillReachesItsCallback) {
  server.SetHandler(Ignoring("G:PackHandler.sold"));
  auto& screen = NewScreen("Bag");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
  ASSERT_TRUE(RunUntil([&] { return RequestCount() == 1; }));
  Advance(12);
  auto r = server.Requests()[0];
  server.SendAll(GameServer::Reply(r.msgId, r.function, [](Message& m) { m.SendObj(true); }));
  ASSERT_TRUE(RunUntil([&] { return !screen.got.empty(); }));
  EXPECT_TRUE(screens.dialogs.empty());
}

TEST_F(NetFixture, AFailedOpeningReportsFalseOnceAndALaterOneOffersTheConnectionDialog) {
  ConnectionStrategy::Install(std::make_unique<AndroidConnectionStrategy>());
  Route::ReloadDefault("127.0.0.1:" + std::to_string(GameServer().Port() + 0));  // a server that is gone at once
  int outcomes = 0;
  Route::Game()->AfterConnectionReg = [&](bool ok) { outcomes += ok ? 100 : 1; };
  ASSERT_TRUE(Route::Game()->StartConnection());
  ASSERT_TRUE(RunUntil([&] { return outcomes > 0; }));
  Advance(2);
  EXPECT_EQ(outcomes, 1);
  ConnectionStrategy::Install(nullptr);
}

TEST_F(NetFixture, ARouteIsReadyOnlyOnceItsConnectionCallbackHasRun) {
  // With a callback: told a moment after the socket opened, and ready only after the callback returned.
  std::vector<bool> readyWhenTold;
  Route::Game()->AfterConnectionReg = [&](bool) { readyWhenTold.push_back(Route::Game()->IsInited()); };
  ASSERT_TRUE(Route::Game()->StartConnection());
  ASSERT_TRUE(RunUntil([&] { return WebSocketFakeRoom::IsConnected(); }));
  EXPECT_FALSE(Route::Game()->IsInited());
  ASSERT_TRUE(RunUntil([&] { return !readyWhenTold.empty(); }));
  EXPECT_EQ(readyWhenTold, std::vector<bool>{false});
  EXPECT_TRUE(Route::Game()->IsInited());
  // Without one: ready as soon as the socket is open.
  Route::ReloadDefault(server.Address());
  ASSERT_TRUE(Route::Game()->StartConnection());
  ASSERT_TRUE(RunUntil([&] { return WebSocketFakeRoom::IsConnected(); }));
  EXPECT_TRUE(Route::Game()->IsInited());
}

TEST_F(NetFixture, ReplacingOrClosingARouteStopsItsReceiveLoop) {
  auto rt = std::make_shared<ReceiveThread>();
  rt->Start();
  Frame();
  EXPECT_TRUE(rt->Running());
  rt->Stop();  // idle: it stops without waiting for a packet
  Frame();
  EXPECT_FALSE(rt->Running());

  Connect();
  auto old = Route::Game();
  Route::ReloadDefault(server.Address());
  EXPECT_FALSE(old->IsInited());
  EXPECT_FALSE(WebSocketFakeRoom::IsConnected());
}

TEST_F(NetFixture, OnlyTheSessionsFirstOpeningMayEndItsSetUp) {
  ConnectionStrategy::Install(std::make_unique<AndroidConnectionStrategy>());
  int unreachable = 0;
  {
    GameServer gone;
    unreachable = gone.Port();
  }
  // The first opening fails: the connection dialog of the strategy, and the listener stops.
  Route::ReloadDefault("127.0.0.1:" + std::to_string(unreachable));
  auto& first = session->AddComponent<ServerObjectView>();
  first.initView();
  ASSERT_TRUE(RunUntil([&] { return !screens.dialogs.empty(); }));
  EXPECT_EQ(screens.dialogs.back().text, "连接服务器失败，请检查网络");
  EXPECT_FALSE(ServerListenerView::S().enabled);
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushPackUpdate"), 0u);
  first.LogOut();

  // A session that was up once: a failed reopening offers the retry dialog and the listener keeps running.
  screens.dialogs.clear();
  ServerListenerView::S().enabled = true;
  Route::ReloadDefault(server.Address());
  auto node = Node::Create("Session2");
  node->AddComponent<ServerListenerView>();
  auto& second = node->AddComponent<ServerObjectView>();
  second.initView();
  ASSERT_TRUE(RunUntil([&] { return Route::Game()->IsInited(); }));
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushPackUpdate"), 1u);
  server.Down();
  ASSERT_TRUE(Route::Game()->ResetConnection());
  ASSERT_TRUE(RunUntil([&] { return !screens.dialogs.empty(); }));
  Frame();
  EXPECT_EQ(screens.dialogs.back().text, "连接服务器错误，是否重试");
  EXPECT_TRUE(ServerListenerView::S().enabled);
  second.LogOut();
  ConnectionStrategy::Install(nullptr);
}

TEST_F(SessionFixture, ARetryThatFailsAfterTheSessionsOwnReconnectOffersTheDialogAgain) {
  server.Down();
  Advance(6);  // the disconnect check has reopened on its own, and failed
  screens.dialogs.clear();
  auto reopen = std::make_shared<Boolable>();
  reopen->BeforeOnOkAction = [] { return Route::Game()->ResetConnection(); };
  MessageServerController::SendConnectionFailed(reopen);
  Frame();
  ASSERT_EQ(screens.dialogs.size(), 1u);
  screens.dialogs.back().onOk();  // the reopening starts, and the server is still down
  Advance(1);
  ASSERT_EQ(screens.dialogs.size(), 2u);
  EXPECT_EQ(screens.dialogs.back().text, "连接服务器错误，是否重试");
  Advance(12);  // the disconnect check's own failures do not stack further dialogs
  EXPECT_EQ(screens.dialogs.size(), 2u);

  server.Up();
  screens.dialogs.back().onOk();
  ASSERT_TRUE(RunUntil([&] { return ReconnectLogins() >= 1; }, 10));
  EXPECT_EQ(screens.dialogs.size(), 2u);
}

TEST_F(NetFixture, AReplacedOpeningIsClosedAndItsLateEventsAreIgnored) {
  int firstOutcomes = 0, secondOutcomes = 0;
  WebSocketFakeRoom::WebSocket(server.Address(), 1001, "s1", 1700000000, [&](bool) { ++firstOutcomes; });
  // Still opening: the next opening closes it, and nothing it reports reaches anyone.
  WebSocketFakeRoom::WebSocket(server.Address(), 1001, "s1", 1700000000, [&](bool ok) { secondOutcomes += ok; });
  ASSERT_TRUE(RunUntil([&] { return secondOutcomes == 1; }));
  Advance(1);
  EXPECT_EQ(firstOutcomes, 0);
  EXPECT_EQ(secondOutcomes, 1);
  EXPECT_TRUE(WebSocketFakeRoom::IsConnected());
  WebSocketFakeRoom::Shutdown();
  Advance(1);
  EXPECT_FALSE(WebSocketFakeRoom::IsConnected());
  EXPECT_EQ(secondOutcomes, 1);  // a close after a good opening reports nothing more
}

TEST_F(NetFixture, ASessionDoesNotReconnectInTheFrameItStartedAndASecondStartConnectsAgain) {
  ServerObjectView::isExit = false;
  auto& view = session->AddComponent<ServerObjectView>();
  view.initView();
  view.DoReconnectServer();  // the very frame the session started: nothing
  ASSERT_TRUE(RunUntil([&] { return Route::Game()->IsInited(); }));
  EXPECT_EQ(server.Targets().size(), 1u);
  Frame();
  view.DoReconnectServer();  // a later frame: a new opening
  ASSERT_TRUE(RunUntil([&] { return server.Targets().size() == 2; }));
  view.initView();  // the session is alive already: it connects again, and stays the one session
  ASSERT_TRUE(RunUntil([&] { return server.Targets().size() == 3; }));
  EXPECT_TRUE(ServerObjectView::isExit);
  EXPECT_EQ(ServerObjectView::instance(), &view);
  view.LogOut();
  EXPECT_FALSE(ServerObjectView::isExit);
}
