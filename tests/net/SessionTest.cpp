#include "NetFixture.h"
#include "api/PushDefault.h"
#include "api/RemoteCodec.h"
#include "api/ReqPack.h"
#include "model/PlayerRecords.h"
#include "net/ServerObjectView.h"
#include "net/codec/Message.h"

namespace {

// The login request as the login flow makes it.
class ReqTestLogin : public AbsRequest {
 public:
  static constexpr Remote<"StartHandler.fastEnterGame", Args<std::string>, Reply<int32_t, int64_t, Player>> kFast{};
  void Fast(Callback<int32_t, int64_t, Ptr<Player>> cb, const std::string& token) { Send(kFast, std::move(cb), token); }
};

struct Counts {
  int mails = 0;
  void OnMail(int32_t) { ++mails; }
  void Register(PushDefault& pd) { pd.PushNewMail({this, &Counts::OnMail}, true); }
};

GameServer::Handler Answering(int32_t loginStatus) {
  return [loginStatus](const GameRequest& r) {
    if (r.function == "StartHandler.fastEnterGame") {
      return std::vector<std::vector<uint8_t>>{GameServer::Reply(r.msgId, r.function, [loginStatus](Message& m) {
        m.SendObj(loginStatus);
        m.SendObj(int64_t{77});
        m.SendObj(MakePtr<Player>());
      })};
    }
    return std::vector<std::vector<uint8_t>>{
        GameServer::Reply(r.msgId, r.function, [](Message& m) { m.SendObj(true); })};
  };
}

class SessionFixture : public NetFixture {
 protected:
  Counts counts;
  ServerObjectView* view = nullptr;
  int logins = 0;

  void SetUp() override {
    NetFixture::SetUp();
    ServerObjectView::RegisterPushes().Clear();
    ServerObjectView::RegisterPushes().Add({&counts, &Counts::Register});
    ServerObjectView::sendFastEnterGame = [this](ServerObjectView& s) {
      ++logins;
      ReqTestLogin().Fast({&s, &ServerObjectView::LoginRet}, "secret-token");
    };
    server.SetHandler(Answering(0));
    view = &session->AddComponent<ServerObjectView>();
    view->initView();
    ASSERT_TRUE(RunUntil([&] { return view->GetRoute() && view->GetRoute()->IsInited(); }));
  }
  void TearDown() override {
    ServerObjectView::sendFastEnterGame = nullptr;
    ServerObjectView::RegisterPushes().Clear();
    NetFixture::TearDown();
  }
};

}  // namespace

TEST_F(SessionFixture, AfterEachOutageTheClientReconnectsLogsInAndHandlesEachReplyAndPushOnce) {
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushNewMail"), 1u);
  auto node = Node::Create("Bag");
  auto& screen = node->AddComponent<TestScreen>();
  for (int outage = 1; outage <= 20; ++outage) {
    SCOPED_TRACE(outage);
    server.Down();
    ASSERT_TRUE(RunUntil([] { return !WebSocketFakeRoom::IsConnected(); }));
    Advance(6);  // a check finds the connection closed and fails to reopen it
    server.Up();
    ASSERT_TRUE(RunUntil([&] { return logins == outage; }, 10, 0.25));
    ASSERT_TRUE(RunUntil([&] { return screens.Count("toast:重新连接服务器成功") == outage; }));

    server.SendAll(GameServer::Push("pushNewMail", [](Message& m) { m.SendObj(int32_t{1}); }));
    ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
    ASSERT_TRUE(RunUntil([&] { return counts.mails == outage && static_cast<int>(screen.got.size()) == outage; }));
  }
  Advance(3);
  EXPECT_EQ(counts.mails, 20);
  EXPECT_EQ(screen.got.size(), 20u);
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushNewMail"), 1u);
  EXPECT_TRUE(screens.dialogs.empty());
}

TEST_F(SessionFixture, ARefusedLoginAfterAReconnectSendsThePlayerBack) {
  server.SetHandler(Answering(100));
  server.Down();
  ASSERT_TRUE(RunUntil([] { return !WebSocketFakeRoom::IsConnected(); }));
  server.Up();
  ASSERT_TRUE(RunUntil([&] { return !screens.dialogs.empty(); }, 10, 0.25));
  EXPECT_EQ(screens.dialogs.back().text, "您的登录信息已过期，请重新登录");
  EXPECT_FALSE(screens.Saw("toast:重新连接服务器成功"));
  screens.dialogs.back().onOk();
  EXPECT_TRUE(screens.Saw("first screen"));
}

TEST_F(SessionFixture, LogoutEndsTheSessionAndNothingOfItRunsLater) {
  server.SetHandler([](const GameRequest&) { return std::vector<std::vector<uint8_t>>{}; });
  auto node = Node::Create("Bag");
  auto& screen = node->AddComponent<TestScreen>();
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
  ASSERT_TRUE(RunUntil([&] { return RequestCount() == 1; }));
  view->LogOut();
  EXPECT_EQ(ServerObjectView::instance(), nullptr);
  EXPECT_FALSE(WebSocketFakeRoom::IsConnected());
  Advance(20);
  EXPECT_TRUE(screens.dialogs.empty());
  EXPECT_EQ(logins, 0);
  EXPECT_EQ(NetWorkDictionary::PendingCount(), 0u);
}
