// The request base: what an operation puts on the wire, which policy and sender it goes through, and how the
// reply's values reach the callback. A probe class with a local record stands in for the generated classes.
#include <gtest/gtest.h>

#include "ApiDoubles.h"
#include "api/AbsRequest.h"
#include "api/PushBinding.h"
#include "api/RemoteCodec.h"

namespace {

// Sends calls through a small request class with two declared operations and checks both
// directions of the wire. A call on ReqProbe encodes its arguments and lands in a recording
// sender, where a test reads the function name and the bytes; a reply is fed back through the same
// recorded call and decoded for the callback. The RequestBase fixture supplies the default policy,
// which counts starts and holds that sender. The push tests decode payloads into typed handlers
// without any request, and the last test checks that repeated declarations of one function agree.
class ProbeAward : public Complex {
 public:
  MB_RECORD(ProbeAward)
  int32_t type = 0;
  int32_t id = 0;
};
// The order of these calls is the order on the wire: award (3, 7) is expected as Le32(3) and then
// Le32(7). Swapping them would change the bytes of requests and replies alike.
void ProbeAward::Fields(FieldWalker& f) {
  f.Int32("type", type);
  f.Int32("id", id);
}

class ReqProbe : public AbsRequest {
 public:
  // The declaration names wire types, while Mixed takes the matching C++ ones: List<int64_t>
  // travels from a vector and ProbeAward from a Ptr, which is what lets the record be absent.
  static constexpr Remote<"G:ProbeHandler.mixed", Args<int64_t, bool, std::string, List<int64_t>, ProbeAward>,
                          Reply<int32_t, List<ProbeAward>, std::string>>
      kMixed{};
  static constexpr Remote<"StartHandler.plain", Args<>, Reply<bool>> kPlain{};

  void Mixed(Callback<int32_t, std::vector<Ptr<ProbeAward>>, std::string> cb, int64_t id, bool flag,
             const std::string& text, const std::vector<int64_t>& ids, const Ptr<ProbeAward>& award) {
    Send(kMixed, std::move(cb), id, flag, text, ids, award);
  }
  void Plain(Callback<bool> cb) { Send(kPlain, std::move(cb)); }
};

class RequestBase : public ::testing::Test, protected WithDefaultPolicy {};

TEST_F(RequestBase, WritesNameAndArgumentsByTheirDeclaredTypes) {
  auto award = MakePtr<ProbeAward>();
  award->type = 3;
  award->id = 7;
  // Each temporary request is gone at the end of its statement, but what it sent stays in the
  // policy's sender, so the three calls can be compared afterwards.
  ReqProbe().Mixed(nullptr, 0, true, "ab", {1, -1}, award);
  ReqProbe().Mixed(nullptr, 5, false, "", {}, nullptr);
  ReqProbe().Plain(nullptr);

  auto& calls = policy->sender.calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].function, "G:ProbeHandler.mixed");
  // int64 takes 8 bytes even for 0; bool one byte; the list a count and 8 bytes each; the record its presence byte.
  EXPECT_EQ(calls[0].arguments, Cat({Le64(0), {1}, Str("ab"), {2}, Le64(1), Le64(-1), {1}, Le32(3), Le32(7)}));
  // Empty text, empty list and absent record are each the single byte 0.
  EXPECT_EQ(calls[1].arguments, Cat({Le64(5), {0}, {0}, {0}, {0}}));
  EXPECT_EQ(calls[2].function, "StartHandler.plain");
  EXPECT_TRUE(calls[2].arguments.empty());
}

TEST_F(RequestBase, EveryCallAnnouncesItselfToTheDefaultPolicy) {
  ReqProbe().Plain(nullptr);
  ReqProbe().Plain(nullptr);
  EXPECT_EQ(policy->starts, 2);
  // The recorded call carries the very policy object it went through, so the test compares
  // addresses, not contents.
  EXPECT_EQ(policy->sender.calls.at(1).policy.get(), policy.get());
}

TEST_F(RequestBase, AnObjectKeepsItsOwnPolicyAndANewOneUsesTheDefault) {
  auto own = MakePtr<CountingPolicy>();
  ReqProbe req;
  // The context belongs to this one object. Both calls on req go to own, while the fresh ReqProbe
  // below still falls back to the default.
  req.SetContext(own);
  req.Plain(nullptr);
  req.Plain(nullptr);
  ReqProbe().Plain(nullptr);

  EXPECT_EQ(own->starts, 2);
  EXPECT_EQ(own->sender.calls.size(), 2u);
  EXPECT_EQ(policy->starts, 1);
  EXPECT_EQ(policy->sender.calls.size(), 1u);
  // A recorded call holds its policy, and the policy holds the sender that holds the call.
  // Emptying the list breaks that ring, so own can be released.
  own->sender.calls.clear();
}

TEST_F(RequestBase, TheTestSenderTakesEveryCallWithoutAnnouncingIt) {
  auto test = MakePtr<RecordingSender>();
  // The test sender is static and takes precedence over both kinds of policy: it receives the call
  // of the object with its own context and that of the plain one.
  AbsRequest::fullyTestSender = test;
  auto own = MakePtr<CountingPolicy>();
  ReqProbe req;
  req.SetContext(own);
  req.Plain(nullptr);
  ReqProbe().Plain(nullptr);

  EXPECT_EQ(test->calls.size(), 2u);
  EXPECT_EQ(own->starts + policy->starts, 0);
  EXPECT_TRUE(own->sender.calls.empty() && policy->sender.calls.empty());
}

// Uses plain TEST because the RequestBase fixture would bring a default policy. The fault comes
// when the call is sent, not when the null context is installed.
TEST(RequestBaseWithoutDefault, ACallWithoutAnyPolicyIsAFault) {
  AbsRequest::InstallDefaultContext(nullptr);
  EXPECT_THROW(ReqProbe().Plain(nullptr), EmptyAccess);
}

TEST_F(RequestBase, ReplyValuesReachTheCallbackInDeclaredOrder) {
  int32_t got = 0;
  std::vector<Ptr<ProbeAward>> awards;
  std::string text;
  int runs = 0;
  ReqProbe().Mixed(
      [&](int32_t n, std::vector<Ptr<ProbeAward>> a, std::string t) {
        got = n;
        awards = std::move(a);
        text = std::move(t);
        ++runs;
      },
      1, true, "", {}, nullptr);
  SentCall& call = policy->sender.Last();
  EXPECT_TRUE(call.reply->Wanted());
  EXPECT_EQ(call.reply->OwnerKind(), CallbackOwner::None);

  // int32 9; a list of two: an absent award and award (1, 2); "ok"; then surplus bytes that nobody reads.
  call.Answer(Cat({Le32(9), {2, 0, 1}, Le32(1), Le32(2), Str("ok"), {0xEE, 0xEE}}));
  call.reply->Deliver();  // a second delivery has nothing left to deliver

  EXPECT_EQ(runs, 1);
  EXPECT_EQ(got, 9);
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_FALSE(awards[0]);
  EXPECT_EQ(awards[1]->id, 2);
  EXPECT_EQ(text, "ok");
}

TEST_F(RequestBase, AShortReplyIsAReadErrorAndTheCallbackDoesNotRun) {
  int runs = 0;
  ReqProbe().Mixed([&](int32_t, std::vector<Ptr<ProbeAward>>, std::string) { ++runs; }, 1, true, "", {}, nullptr);
  SentCall& call = policy->sender.Last();
  // The int32 9 decodes, then the list says one entry, present, with type 1, and the input ends
  // where the id should start. Read throws before it reaches the text.
  ReceiveMsg in(Cat({Le32(9), {1, 1}, Le32(1)}));  // the award's id is missing
  EXPECT_THROW(call.reply->Read(in), WireError);
  // Delivery is all or nothing: although 9 was already decoded, the failed read leaves nothing for
  // the callback.
  call.reply->Deliver();
  EXPECT_EQ(runs, 0);
}

TEST_F(RequestBase, AnEmptyCallbackWantsNoReply) {
  ReqProbe().Plain(nullptr);
  EXPECT_FALSE(policy->sender.Last().reply->Wanted());
}

TEST_F(RequestBase, ACallbackWhoseOwnerIsGoneIsSkipped) {
  struct Screen {};
  auto screen = std::make_shared<Screen>();
  int runs = 0;
  // The braces pair the function with an owner. The callback does not keep that owner alive, so
  // the reset below is enough to end it.
  ReqProbe().Plain({screen, [&runs](bool) { ++runs; }});
  SentCall& call = policy->sender.Last();
  EXPECT_EQ(call.reply->OwnerKind(), CallbackOwner::Plain);
  EXPECT_EQ(call.reply->OwnerKey(), screen.get());
  EXPECT_TRUE(call.reply->OwnerAlive());

  screen.reset();
  EXPECT_FALSE(call.reply->OwnerAlive());
  call.Answer({1});
  EXPECT_EQ(runs, 0);
}

// Push handlers, as the registrar makes them.
struct Listener {
  void OnScore(int32_t n, std::string s) { seen.push_back(std::to_string(n) + s); }
  // Has the same signature as OnScore, so two handlers can differ in nothing but the method.
  void OnOther(int32_t, std::string) {}
  std::vector<std::string> seen;
};

using ScoreHandler = PushBinding::TypedPushHandler<int32_t, std::string>;

TEST(PushHandlers, OneDecodeReachesEveryHandlerOfTheName) {
  Listener a, b;
  RecordingPushTable table;
  table.Register("pushServerMsg",
                 std::make_unique<ScoreHandler>(Callback<int32_t, std::string>{&a, &Listener::OnScore}));
  table.Register("pushServerMsg",
                 std::make_unique<ScoreHandler>(Callback<int32_t, std::string>{&b, &Listener::OnScore}));
  // The payload gives 4 and "x", which OnScore joins to "4x"; the surplus byte 0xEE is ignored.
  // Each listener must end up with exactly one entry.
  table.Push("pushServerMsg", Cat({Le32(4), Str("x"), {0xEE}}));
  EXPECT_EQ(a.seen, std::vector<std::string>{"4x"});
  EXPECT_EQ(b.seen, std::vector<std::string>{"4x"});
}

TEST(PushHandlers, HandlersAreTheSameWhenOwnerAndMethodAre) {
  Listener a, b;
  ScoreHandler one(Callback<int32_t, std::string>{&a, &Listener::OnScore});
  ScoreHandler again(Callback<int32_t, std::string>{&a, &Listener::OnScore});
  ScoreHandler otherOwner(Callback<int32_t, std::string>{&b, &Listener::OnScore});
  ScoreHandler otherMethod(Callback<int32_t, std::string>{&a, &Listener::OnOther});
  // A handler with other parameter types must compare as different, not fail the comparison.
  PushBinding::TypedPushHandler<int32_t> otherTypes(Callback<int32_t>{[](int32_t) {}});
  EXPECT_TRUE(one.SameCallback(again));
  EXPECT_FALSE(one.SameCallback(otherOwner));
  EXPECT_FALSE(one.SameCallback(otherMethod));
  EXPECT_FALSE(one.SameCallback(otherTypes));
}

TEST(PushHandlers, AShortPayloadIsAReadError) {
  ScoreHandler h(Callback<int32_t, std::string>{[](int32_t, std::string) {}});
  ReceiveMsg in(Le32(4));
  EXPECT_THROW(h.Read(in), WireError);
}

TEST(Declarations, AFunctionDeclaredTwiceMustAgree) {
  Declarations d;
  // kPlain is added twice in identical form and counts once, so two functions remain and kMixed,
  // the second one seen, is at index 1.
  d.Add(ReqProbe::kPlain, ReqProbe::kMixed, ReqProbe::kPlain);
  ASSERT_EQ(d.Functions().size(), 2u);
  EXPECT_EQ(d.Functions()[1].arguments,
            (std::vector<std::string>{"int64", "bool", "string", "list of int64", "ProbeAward"}));
  EXPECT_EQ(d.Functions()[1].reply, (std::vector<std::string>{"int32", "list of ProbeAward", "string"}));
  // The name is already known with a bool reply, so declaring it with int32 is a conflict and
  // throws.
  EXPECT_THROW(d.AddFunction({"StartHandler.plain", {}, {"int32"}}), std::logic_error);
}

}  // namespace
