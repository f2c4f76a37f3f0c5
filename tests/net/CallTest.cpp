#include "NetFixture.h"
#include "api/PushDefault.h"
#include "api/ReqLogin.h"
#include "api/ReqPack.h"
#include "core/Global.h"
#include "engine/host/Crypto.h"
#include "engine/scene/Clock.h"
#include "net/ReceiveThread.h"
#include "net/RemoteHandler.h"
#include "net/codec/Message.h"
#include "net/codec/Packet.h"
#include "net/codec/ReceiveMsg.h"

namespace {

// Answers every request with `true`, carrying one "pushNewMail" of 7 before the reply's values.
GameServer::Handler SoldWithMail() {
  return [](const GameRequest& r) {
    auto mail = GameServer::PushContent([](Message& m) { m.SendObj(int32_t{7}); });
    std::vector<std::pair<std::string, std::vector<uint8_t>>> pushes{{"pushNewMail", mail}};
    return std::vector<std::vector<uint8_t>>{
        GameServer::Reply(r.msgId, r.function, [](Message& m) { m.SendObj(true); }, pushes)};
  };
}

struct MailWatcher {
  std::vector<std::string>* order;
  void OnMail(int32_t n) { order->push_back("mail " + std::to_string(n)); }
};

}  // namespace

TEST_F(NetFixture, ACallMasksAppliesItsRidingPushThenRunsItsCallbackAndUnmasks) {
  Connect();
  server.SetHandler(SoldWithMail());
  auto& screen = NewScreen("Bag");
  MailWatcher watcher{&screen.got};
  PushDefault().PushNewMail({&watcher, &MailWatcher::OnMail}, true);

  ReqPack().Sold({&screen, &TestScreen::OnSold}, 45, 3);
  EXPECT_EQ(screens.log, std::vector<std::string>{"mask"});
  ASSERT_TRUE(RunUntil([&] { return screen.got.size() >= 2; }));
  EXPECT_EQ(screen.got, (std::vector<std::string>{"mail 7", "sold"}));
  Frame();
  EXPECT_TRUE(screens.Saw("unmask0"));
  EXPECT_FALSE(screens.Saw("loading"));  // answered well before the waiting notice

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].function, "G:PackHandler.sold");
  ReceiveMsg args(requests[0].arguments);
  EXPECT_EQ(args.ReceiveObj<int32_t>(), 45);
  EXPECT_EQ(args.ReceiveObj<int32_t>(), 3);
  EXPECT_EQ(NetWorkDictionary::PendingCount(), 0u);
}

TEST_F(NetFixture, TheAddressIsSignedWithTheAccountTheServerAndTheTime) {
  Connect();
  auto targets = server.Targets();
  ASSERT_EQ(targets.size(), 1u);
  // /game/ACCOUNT/SERVER/TIME/SIGNATURE
  const std::string prefix = "/game/1001/s1/";
  ASSERT_EQ(targets[0].rfind(prefix, 0), 0u) << targets[0];
  std::string rest = targets[0].substr(prefix.size());
  std::string time = rest.substr(0, rest.find('/'));
  std::string signature = rest.substr(time.size() + 1);
  EXPECT_EQ(signature, Crypto::Md5Hex("1001_ABC_s1_ABCDEFGH_" + time));
  EXPECT_EQ(WebSocketFakeRoom::SignedAddress("game.example", 1, "s", 5).rfind("wss://game.example/game/1/s/5/", 0), 0u);
  WebSocketFakeRoom::Settings().plainHostPrefix = "test";
  EXPECT_EQ(WebSocketFakeRoom::SignedAddress("testhost", 1, "s", 5).rfind("ws://", 0), 0u);
}

TEST_F(NetFixture, WhereAReplyIsDeliveredDependsOnItsCallbacksOwner) {
  Connect();
  server.SetHandler(SoldWithMail());
  std::vector<std::string> got;

  // A plain object: while the reply is handled, in the same frame as the push.
  auto plain = std::make_shared<int>(0);
  ReqPack().Sold({plain, [&](bool) { got.push_back("plain"); }}, 1, 1);
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
  EXPECT_EQ(NetWorkDictionary::PendingCount(), 0u);

  // A screen closed before the reply: never.
  got.clear();
  auto closing = Node::Create("Closing");
  auto& screen = closing->AddComponent<TestScreen>();
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
  DestroyImmediate(closing);
  ASSERT_TRUE(RunUntil([&] { return NetWorkDictionary::PendingCount() == 0; }));
  Advance(1);
  EXPECT_TRUE(screens.Saw("unmask0"));  // the reply still takes the mask down

  // A callback without owner: on a later frame.
  ReqPack().Sold(Callback<bool>([&](bool) { got.push_back("none"); }), 1, 1);
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got, std::vector<std::string>{"none"});
}

TEST_F(NetFixture, AnIgnoredCallIsOfferedAgainAtFifteenSecondsUnderItsIdAndEndsAtTheFirstScreen) {
  Connect();
  SilentServer();
  auto& screen = NewScreen("Bag");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 45, 3);
  ASSERT_TRUE(RunUntil([&] { return RequestCount() == 1; }));
  const int32_t id = server.Requests()[0].msgId;

  Advance(1.2);
  EXPECT_TRUE(screens.Saw("loading"));  // the waiting notice after a second
  Advance(13.4);
  EXPECT_TRUE(screens.dialogs.empty());
  Advance(0.8);
  ASSERT_EQ(screens.dialogs.size(), 1u);
  EXPECT_EQ(screens.dialogs[0].text, "网络中断，是否重试");

  for (int retry = 1; retry <= 2; ++retry) {
    auto ok = screens.dialogs.back().onOk;
    ok();
    ASSERT_TRUE(RunUntil([&] { return RequestCount() == static_cast<size_t>(retry + 1); }));
    EXPECT_EQ(server.Requests().back().msgId, id);
    Advance(15.5);
  }
  // After the last retry: the dialog that sends the player to log in again.
  ASSERT_FALSE(screens.dialogs.empty());
  const NetDialog& last = screens.dialogs.back();
  EXPECT_EQ(last.text, "网络状态不佳，请重新登录");
  EXPECT_EQ(last.level, 10);
  EXPECT_TRUE(last.cancelLabel.empty());
  last.onOk();
  EXPECT_TRUE(screens.Saw("first screen"));
  EXPECT_TRUE(screen.got.empty());
}

TEST_F(NetFixture, ACallMadeAfterTheSessionEndedLiftsItsMaskWhenItTimesOut) {
  ServerListenerView::S().enabled = false;  // the session was torn down; a screen still asks
  auto& screen = NewScreen("Hall");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 45, 3);
  EXPECT_EQ(screens.log, std::vector<std::string>{"mask"});
  Advance(16);
  EXPECT_TRUE(screens.Saw("unmask2")) << "the mask stays over the screen";
  EXPECT_TRUE(screens.dialogs.empty());
  EXPECT_EQ(RequestCount(), 0u);
}

TEST_F(NetFixture, LeavingTheRetryDialogDropsEveryWaitingCall) {
  Connect();
  SilentServer();
  auto& screen = NewScreen("Bag");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 2, 2);
  Advance(16);
  ASSERT_FALSE(screens.dialogs.empty());
  EXPECT_EQ(ServerListenerView::S().timeoutMsgList.size(), 2u);
  screens.dialogs.back().onCancel();
  EXPECT_TRUE(ServerListenerView::S().timeoutMsgList.empty());
  EXPECT_TRUE(screens.Saw("first screen"));
}

TEST_F(NetFixture, OneRetryOffersTheOtherTimedOutCallsAfterIt) {
  Connect();
  SilentServer();
  auto& screen = NewScreen("Bag");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 2, 2);
  ASSERT_TRUE(RunUntil([&] { return RequestCount() == 2; }));
  auto first = server.Requests();
  Advance(16);
  size_t shown = screens.dialogs.size();
  screens.dialogs.back().onOk();
  ASSERT_TRUE(RunUntil([&] { return RequestCount() == 3; }));
  EXPECT_EQ(server.Requests()[2].msgId, first[0].msgId);  // the older first
  Frame();
  ASSERT_GT(screens.dialogs.size(), shown);  // the other one is offered at once
  screens.dialogs.back().onOk();
  ASSERT_TRUE(RunUntil([&] { return RequestCount() == 4; }));
  EXPECT_EQ(server.Requests()[3].msgId, first[1].msgId);
  EXPECT_TRUE(ServerListenerView::S().timeoutMsgList.empty());
}

TEST_F(NetFixture, ACallFromBeforeTheCurrentLoginIsNotOfferedAgain) {
  Connect();
  SilentServer();
  auto& screen = NewScreen("Bag");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
  Global::loginStartMsgId = RemoteHandler::MaxSendMsg + 1;  // a login happened since
  Advance(16);
  EXPECT_TRUE(screens.dialogs.empty());
  EXPECT_TRUE(screens.Saw("unmask2"));
  Global::loginStartMsgId = 0;
}

// A call from before the current login is not offered again, but a policy that tells its owner of failures tells
// it of this one too: the owner must not wait on a mask or a busy flag for a reply that no one will ask for again.
TEST_F(NetFixture, AnOwnerThatHearsOfFailuresHearsOfACallDroppedForBeingFromBeforeTheLogin) {
  Connect();
  SilentServer();
  auto& screen = NewScreen("Screen");
  int failures = 0;
  const Callback<> failed{&screen, [&failures] { ++failures; }};
  const std::vector<std::pair<const char*, Ptr<RemoteContext>>> policies = {
      {"failure notice", MakePtr<FailureNoticeContext>(failed)},
      {"battle wave", MakePtr<LiveRemoteContext>([] { return std::optional<int32_t>(0); }, 1, failed)},
  };
  for (const auto& [name, policy] : policies) {
    SCOPED_TRACE(name);
    failures = 0;
    ReqPack req;
    req.SetContext(policy);
    req.Sold({&screen, &TestScreen::OnSold}, 1, 1);
    Global::loginStartMsgId = RemoteHandler::MaxSendMsg + 1;  // a login happened since
    Advance(16);
    EXPECT_TRUE(screens.dialogs.empty());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(screen.got.empty());
    Global::loginStartMsgId = 0;
  }
}

// A battle wave's call keeps its own policy through every resend: once the battle has moved past its wave a
// further time-out is not offered again, and the last time-out tells the battle the call failed. This holds
// whether the policy sends through its own sender or through one shared with the default policy.
class ResendFixture : public NetFixture, public testing::WithParamInterface<bool> {
 protected:
  int32_t wave = 0;
  int failures = 0;

  // Sends a call for wave 1 that the server ignores and retries it while retries are offered; the battle is at
  // `waveAfterFirstRetry` from the first retry on. Returns the number of dialogs shown.
  size_t IgnoredWaveCall(int32_t waveAfterFirstRetry) {
    Connect();
    SilentServer();
    auto& screen = NewScreen("Battle");
    auto policy = MakePtr<LiveRemoteContext>([this] { return std::optional<int32_t>(wave); }, 1,
                                             Callback<>{&screen, [this] { ++failures; }});
    if (GetParam()) policy->SetSender(std::make_shared<InnerSender>(DefaultContext::GetDefault().get()));
    ReqPack req;
    req.SetContext(policy);
    req.Sold({&screen, &TestScreen::OnSold}, 45, 3);
    EXPECT_TRUE(RunUntil([&] { return RequestCount() == 1; }));
    Advance(15.5);
    EXPECT_EQ(screens.dialogs.size(), 1u);
    for (size_t retry = 1; retry <= 2 && screens.dialogs.size() == retry; ++retry) {
      EXPECT_EQ(screens.dialogs.back().text, "网络中断，是否重试");
      screens.dialogs.back().onOk();
      EXPECT_TRUE(RunUntil([&] { return RequestCount() == retry + 1; }));
      EXPECT_EQ(server.Requests().back().msgId, server.Requests().front().msgId);
      wave = waveAfterFirstRetry;
      Advance(15.5);
    }
    EXPECT_TRUE(screen.got.empty());
    return screens.dialogs.size();
  }
};

TEST_P(ResendFixture, AResentCallThatRunsOutTellsItsOwnerItFailed) {
  EXPECT_EQ(IgnoredWaveCall(0), 3u);
  EXPECT_EQ(screens.dialogs.back().text, "网络状态不佳，请重新登录");
  EXPECT_EQ(failures, 1);
}

TEST_P(ResendFixture, AResentCallIsNotOfferedAgainOnceTheBattleMovedPastItsWave) {
  EXPECT_EQ(IgnoredWaveCall(1), 1u);
  EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Senders, ResendFixture, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Shared" : "Own"; });

TEST_F(NetFixture, CallsOfDifferentClassesTakeConsecutiveIdsThroughTheOneSharedDefaultContext) {
  Connect();
  SilentServer();
  // A request object without a policy of its own calls under the shared default context, the same object that
  // DefaultContext::GetDefault gives to test components replacing its sender.
  EXPECT_EQ(ReqPack().GetContext().get(), DefaultContext::GetDefault().get());

  ReqPack().Sold(nullptr, 1, 1);
  ReqLogin().HeartBeat(nullptr);
  ASSERT_TRUE(RunUntil([&] { return RequestCount() == 2; }));
  auto requests = server.Requests();
  EXPECT_EQ(requests[0].function, "G:PackHandler.sold");
  EXPECT_EQ(requests[1].function, "G:PlayerHandler.heartBeat");
  EXPECT_EQ(requests[1].msgId, requests[0].msgId + 1);
}

TEST_F(NetFixture, PacketsThatArriveTogetherAreHandledOneAFrameInTheirOrder) {
  Connect();
  PushDefault pd;
  std::vector<std::string> order;
  MailWatcher watcher{&order};
  pd.PushNewMail({&watcher, &MailWatcher::OnMail}, true);
  for (int32_t n = 1; n <= 3; ++n) {
    auto msg = Packet::Open(GameServer::Push("pushNewMail", [n](Message& m) { m.SendObj(n); }));
    ASSERT_TRUE(msg);
    WebSocketFakeRoom::ReceiveList().push_back(std::move(*msg));
  }
  size_t before = 0;
  for (int frame = 0; frame < 10; ++frame) {
    Frame();
    EXPECT_LE(order.size(), before + 1) << "frame " << frame;
    before = order.size();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"mail 1", "mail 2", "mail 3"}));
}

TEST_F(NetFixture, TheWaitingNoticeIsLeftOutOnceALaterCallWasDelivered) {
  Connect();
  SilentServer();
  const int32_t delivered = RemoteHandler::maxRetMsg;
  RemoteHandler::maxRetMsg = InnerSender::autoMsgId + 5;  // a later call has been answered already
  auto& screen = NewScreen("Bag");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 45, 3);
  Advance(2);
  EXPECT_FALSE(screens.Saw("loading"));
  RemoteHandler::maxRetMsg = delivered;
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 45, 3);
  Advance(2);
  EXPECT_TRUE(screens.Saw("loading"));
}

TEST(ReceiveThread, ASilenceCountsAsLongOnlyPastThreeMinutes) {
  const int64_t saved = ReceiveThread::lastReceivedPackageTime;
  ReceiveThread::lastReceivedPackageTime = Time::WallMs() - 3 * 60 * 1000;
  EXPECT_FALSE(ReceiveThread::IsLongTimeNoReceived());
  ReceiveThread::lastReceivedPackageTime = Time::WallMs() - 3 * 60 * 1000 - 1000;
  EXPECT_TRUE(ReceiveThread::IsLongTimeNoReceived());
  ReceiveThread::lastReceivedPackageTime = saved;
}

TEST_F(NetFixture, EachContextMasksWaitsAndGivesUpInItsOwnWay) {
  struct Case {
    const char* name;
    Ptr<CallPolicy> context;
    bool masked;
    double noticeAt;          // seconds until the waiting panel; 0: never
    const char* givenUpWith;  // the dialog at the time-out; empty: none
    int level;
  };
  const Case cases[] = {
      {"default", DefaultContext::GetDefault(), true, 1, "网络中断，是否重试", 0},
      {"simple", SimpleContext::GetDefault(), false, 0, "网络中断，是否重试", 0},
      {"strict", StrictContext::GetDefault(), false, 0, "网络状态不佳，请重新登录", 10},
      {"empty", EmptyContext::GetDefault(), false, 0, "", 0},
      {"late", LateContext::GetDefault(), false, 5, "网络中断，是否重试", 0},
  };
  Connect();
  SilentServer();
  for (const auto& c : cases) {
    screens.log.clear();
    screens.dialogs.clear();
    auto& screen = NewScreen("Bag");
    ReqPack req;
    req.SetContext(c.context);
    req.Sold({&screen, &TestScreen::OnSold}, 45, 3);
    EXPECT_EQ(screens.Saw("mask"), c.masked) << c.name;
    Advance(0.8);
    EXPECT_FALSE(screens.Saw("loading")) << c.name;
    Advance(4.5);
    EXPECT_EQ(screens.Saw("loading"), c.noticeAt > 0) << c.name;
    Advance(10.5);
    if (*c.givenUpWith) {
      ASSERT_EQ(screens.dialogs.size(), 1u) << c.name;
      EXPECT_EQ(screens.dialogs[0].text, c.givenUpWith) << c.name;
      EXPECT_EQ(screens.dialogs[0].level, c.level) << c.name;
    } else {
      EXPECT_TRUE(screens.dialogs.empty()) << c.name;
    }
    ServerListenerView::S().timeoutMsgList.clear();
    Destroy(screen.node());
    Frame();
  }
}
