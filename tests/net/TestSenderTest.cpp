// The offline test server's sender: its frame form, its round trip through a running connection, and the call it
// cannot send (a name without a prefix), which fails to the caller and leaves no pending call or mask behind.
#include <stdexcept>

#include "NetFixture.h"
#include "api/AbsRequest.h"
#include "api/ReqLogin.h"
#include "api/ReqPack.h"
#include "net/TestServerObject.h"
#include "net/codec/ReceiveMsg.h"

namespace {

using TestSender = TestServerObject::TestSender;

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
std::vector<uint8_t> Le(uint64_t v, int bytes) {
  std::vector<uint8_t> out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return out;
}

TEST(TestServerFrame, KindIdNameAfterTheColonThenTheFixedValuesAndTheArguments) {
  // 1000002919 = 0x3B9ADF67.
  const std::vector<uint8_t> fixed = Cat({{1}, Le(1000002919, 8), Le(0, 8)});
  struct Case {
    const char* function;
    std::vector<uint8_t> arguments;
    std::vector<uint8_t> body;  // what follows kind and id
  } cases[] = {
      {"G:A.b", {}, Cat({{3, 'A', '.', 'b'}, fixed})},
      // Only the first colon ends the prefix.
      {"M:X.y:z", {7, 0, 0, 0}, Cat({{5, 'X', '.', 'y', ':', 'z'}, fixed, {7, 0, 0, 0}})},
      {":c", {}, Cat({{1, 'c'}, fixed})},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> head = Cat({Le(0x20000, 4), Le(9, 4)});
    std::vector<uint8_t> frame = TestSender::TestFrame(9, c.function, c.arguments);
    std::vector<uint8_t> expected = Cat({Le(4 + head.size() + c.body.size(), 4), head, c.body});
    EXPECT_EQ(frame, expected) << c.function;
  }
  EXPECT_THROW(TestSender::TestFrame(1, "StartHandler.logout", {}), std::invalid_argument);
}

class TestSenderCall : public NetFixture {
 protected:
  void TearDown() override {
    AbsRequest::fullyTestSender = nullptr;
    auto ctx = DefaultContext::GetDefault();
    ctx->SetSender(std::make_shared<InnerSender>(ctx.get()));
    NetFixture::TearDown();
  }
  static std::shared_ptr<TestSender> NewSender() {
    return std::make_shared<TestSender>(DefaultContext::GetDefault().get());
  }
  void AnswerTrue() {
    server.SetHandler([](const GameRequest& r) {
      return std::vector<std::vector<uint8_t>>{
          GameServer::Reply(r.msgId, r.function, [](Message& m) { m.SendObj(true); })};
    });
  }
};

TEST_F(TestSenderCall, EveryCallGoesToTheTestServerUnmaskedAndItsReplyComesBack) {
  Connect();
  AnswerTrue();
  AbsRequest::fullyTestSender = NewSender();
  auto& screen = NewScreen("Bag");

  ReqPack().Sold({&screen, &TestScreen::OnSold}, 45, 3);
  ASSERT_TRUE(RunUntil([&] { return !screen.got.empty(); }));
  EXPECT_EQ(screen.got, std::vector<std::string>{"sold"});
  EXPECT_FALSE(screens.Saw("mask")) << "the test sender announces no call";

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, kTestServerRequest);
  EXPECT_EQ(requests[0].function, "PackHandler.sold");
  ReceiveMsg args(requests[0].arguments);
  EXPECT_TRUE(args.ReceiveObj<bool>());
  EXPECT_EQ(args.ReceiveObj<int64_t>(), 1000002919);
  EXPECT_EQ(args.ReceiveObj<int64_t>(), 0);
  EXPECT_EQ(args.ReceiveObj<int32_t>(), 45);
  EXPECT_EQ(args.ReceiveObj<int32_t>(), 3);
  EXPECT_EQ(NetWorkDictionary::PendingCount(), 0u);
}

TEST_F(TestSenderCall, AnUnprefixedNameFailsToTheCallerAndLeavesNothingBehind) {
  Connect();
  AnswerTrue();
  bool ran = false;

  // As the request base's own test sender: no policy is told of the call.
  AbsRequest::fullyTestSender = NewSender();
  EXPECT_THROW(ReqLogin().Logout([&](bool) { ran = true; }), std::invalid_argument);
  EXPECT_EQ(NetWorkDictionary::PendingCount(), 0u);
  EXPECT_FALSE(screens.Saw("mask"));

  // As the default context's sender: the call was announced, and its mask comes down again.
  AbsRequest::fullyTestSender = nullptr;
  DefaultContext::GetDefault()->SetSender(NewSender());
  EXPECT_THROW(ReqLogin().Logout([&](bool) { ran = true; }), std::invalid_argument);
  EXPECT_EQ(NetWorkDictionary::PendingCount(), 0u);

  Advance(20);
  EXPECT_EQ(screens.log, (std::vector<std::string>{"mask", "unmask0"}));
  EXPECT_FALSE(ran);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(screens.dialogs.empty()) << "nothing waits for the call, so nothing times out";
}

}  // namespace
