// What the request classes put on the wire and how their replies decode: a table of operations with the
// function name and the argument bytes each must send, written out by hand for the irregular ones (int64 ids,
// bools between numbers, lists, records, names that break the naming habits), and replies decoded into the
// declared types.
#include <gtest/gtest.h>

#include <functional>

#include "ApiDoubles.h"
#include "api/RemoteCodec.h"
#include "api/ReqBattle.h"
#include "api/ReqDefault.h"
#include "api/ReqDollHouse.h"
#include "api/ReqGuide.h"
#include "api/ReqLeague.h"
#include "api/ReqLeagueInviteMgr.h"
#include "api/ReqLeagueMine.h"
#include "api/ReqLeagueMonsterBattle.h"
#include "api/ReqLogin.h"
#include "api/ReqMagicShop.h"
#include "api/ReqMail.h"
#include "api/ReqMall.h"
#include "api/ReqOrder.h"
#include "api/ReqPVEChallenge.h"
#include "api/ReqPVP.h"
#include "api/ReqPack.h"
#include "api/ReqPlayerDecoration.h"
#include "api/ReqPlayerFriend.h"
#include "api/ReqPlayerStar.h"
#include "api/ReqRole.h"
#include "api/ReqRoleGarment.h"
#include "api/ReqRoleRing.h"
#include "api/ReqRoleStrengthen.h"
#include "api/ReqSetting.h"
#include "api/ReqSevenDays.h"
#include "api/ReqShareAwards.h"
#include "api/ReqSignIn.h"
#include "api/ReqTalkChannel.h"
#include "api/ReqVymChat.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"

namespace {

// Drives the game's request classes against a recording sender and compares bytes in both
// directions. Each WireCase pairs a call with the function name and argument bytes it must
// produce, and one test walks the whole table. The other tests send a request to get hold of its
// recorded call, feed reply bytes into it and look at what the callback stored. The last one also
// takes the server's side, where RemoteCodec reads arguments and writes results from the same
// declarations the client uses.
struct WireCase {
  const char* label;
  // Runs one operation with a null callback, since only the request matters here. It is stored as
  // a function so that nothing is sent until the test reaches the row.
  std::function<void()> call;
  const char* function;
  std::vector<uint8_t> arguments;
};

// Integer widths are the usual trap when adding a row: UseDecoration(3, 2) sends an int64 and an
// int32, 8 + 4 = 12 bytes, while Sold(1001, 3) sends two int32, 8 bytes. Lists and texts start
// with their count, so Lock({5, -6}) is 1 + 4 + 4 = 9 bytes.
std::vector<WireCase> Cases() {
  return {
      {"no arguments at all", [] { ReqPack().UseAdTicket(nullptr); }, "G:PackHandler.useAdTicket", {}},
      {"two int32", [] { ReqPack().Sold(nullptr, 1001, 3); }, "G:PackHandler.sold", Cat({Le32(1001), Le32(3)})},
      {"goods id as int64", [] { ReqPack().UseDecoration(nullptr, 3, 2); }, "G:PackHandler.useDecoration",
       Cat({Le64(3), Le32(2)})},
      {"list of int32", [] { ReqPack().Lock(nullptr, {5, -6}); }, "G:PackHandler.lock", Cat({{2}, Le32(5), Le32(-6)})},
      {"UTF-8 text counts bytes", [] { ReqPack().Loudspeaker(nullptr, 1, "嗨"); }, "G:PackHandler.loudspeaker",
       Cat({Le32(1), {3, 0xE5, 0x97, 0xA8}})},
      {"bool after int32", [] { ReqRoleStrengthen().StrengthenRole(nullptr, 7, true); },
       "G:RoleStrengthenHandle.StrengthenRole", Cat({Le32(7), {1}})},
      {"id then list of card ids", [] { ReqRoleStrengthen().ExchangeRolePower(nullptr, 7, {30010, 30020}); },
       "G:RoleStrengthenHandle.ExchangeRolePower", Cat({Le32(7), {2}, Le32(30010), Le32(30020)})},
      {"order: pay mode, mall id, channel, extra text",
       [] { ReqOrder().CreateOrder(nullptr, 1, 25, "8888", "11,3,2"); }, "G:OrderHandler.createOrder",
       Cat({Le32(1), Le32(25), Str("8888"), Str("11,3,2")})},
      {"empty extra text is one byte", [] { ReqOrder().CreateOrder(nullptr, 1, 25, "8888", ""); },
       "G:OrderHandler.createOrder", Cat({Le32(1), Le32(25), Str("8888"), {0}})},
      {"three int32 in order", [] { ReqMagicShop().BuyNew(nullptr, 1, 2, 10); }, "G:MagicShopHandler.buyNew",
       Cat({Le32(1), Le32(2), Le32(10)})},
      {"small player id still 8 bytes", [] { ReqSetting().QueryPlayerInfo(nullptr, 0); },
       "G:SettingHandler.queryPlayerInfo", Le64(0)},
      {"no prefix, list of string", [] { ReqTalkChannel().EnterBatch(nullptr, {"w", "l1"}); },
       "TalkChannelHandler.enterBatch", Cat({{2}, Str("w"), Str("l1")})},
      {"method part with a capital", [] { ReqPlayerDecoration().BuyHeadFrameOrBackGround(nullptr, 4, 2); },
       "G:PlayerDecorationHandler.BuyHeadFrameOrBackGround", Cat({Le32(4), Le32(2)})},
      {"misspelt name as it stands",
       [] { ReqRoleGarment().QuerayMallGarment(nullptr); },
       "G:RoleGarmentHandler.QuerayMallGarment",
       {}},
  };
}

class RequestWire : public ::testing::Test, protected WithDefaultPolicy {};

TEST_F(RequestWire, EachOperationSendsItsNameAndArgumentBytes) {
  for (const auto& c : Cases()) {
    // The sender keeps adding to its list, so without this the second row would find two calls and
    // fail the size check.
    policy->sender.calls.clear();
    c.call();
    // Asserts rather than expects because Last() below needs a recorded call; a row that sends
    // nothing therefore ends the whole walk.
    ASSERT_EQ(policy->sender.calls.size(), 1u) << c.label;
    EXPECT_EQ(policy->sender.Last().function, c.function) << c.label;
    EXPECT_EQ(policy->sender.Last().arguments, c.arguments) << c.label;
  }
}

TEST_F(RequestWire, RepliesDecodeIntoTheDeclaredTypes) {
  Ptr<OrderInfo> order;
  ReqOrder().CreateOrder([&](Ptr<OrderInfo> o) { order = o; }, 1, 25, "8888", "");
  // The leading 1 marks the record as present. Then come orderId 42, token "tk", sendType 1, a
  // single zero byte that the test does not look at, and content "c".
  policy->sender.Last().Answer(Cat({{1}, Le64(42), Str("tk"), Le32(1), {0}, Str("c")}));
  ASSERT_TRUE(order);
  EXPECT_EQ(order->orderId, 42);
  EXPECT_EQ(order->token, "tk");
  EXPECT_EQ(order->sendType, OrderInfo::SEND_TYPE_SMS);
  EXPECT_EQ(order->content, "c");

  int64_t ticket = 0;
  ReqPack().UseAdTicket([&](int64_t id) { ticket = id; });
  // 2^40 does not fit in 32 bits and its low half is zero, so a reply cut to int32 would arrive as
  // 0.
  policy->sender.Last().Answer(Le64(int64_t{1} << 40));
  EXPECT_EQ(ticket, int64_t{1} << 40);
}

TEST_F(RequestWire, AnAbsentRecordAndAnEmptyListArriveAsSuch) {
  // The expectations inside the callback would pass unnoticed if it never ran, so the flag is
  // checked after the answer.
  bool ran = false;
  ReqOrder().QueryOrderMall([&](std::vector<Ptr<Mall>> malls, Ptr<Vip> vip) {
    ran = true;
    EXPECT_TRUE(malls.empty());
    EXPECT_FALSE(vip);
  });
  // The first 0 is the count of the mall list and the second is the presence byte of the Vip
  // record.
  policy->sender.Last().Answer({0, 0});
  EXPECT_TRUE(ran);
}

TEST_F(RequestWire, ReplyValuesOfSeveralTypesArriveInTheirOrder) {
  int32_t index = 0;
  bool ran = false;
  ReqRoleRing().RandomSelect(
      [&](int32_t i, Ptr<RingPassiveSkill> one, std::vector<Ptr<RingPassiveSkill>> all) {
        ran = true;
        index = i;
        EXPECT_FALSE(one);
        EXPECT_TRUE(all.empty());
      },
      1, 2);
  // Index 2, an absent skill, then an empty list. The last two are the same byte on the wire, so
  // only the declared order tells them apart.
  policy->sender.Last().Answer(Cat({Le32(2), {0}, {0}}));
  EXPECT_TRUE(ran);
  EXPECT_EQ(index, 2);

  std::vector<int32_t> days;
  bool signedIn = false;
  ReqSignIn().QuerySignIn([&](Ptr<SignInConfig>, bool done, int32_t, std::vector<int32_t> d) {
    signedIn = done;
    days = std::move(d);
  });
  // An absent config, true, the int32 5 that the callback ignores, and a list of two days, 1 and
  // 2. The ignored value must still be consumed, or the list would start at the wrong byte.
  policy->sender.Last().Answer(Cat({{0}, {1}, Le32(5), {2}, Le32(1), Le32(2)}));
  EXPECT_TRUE(signedIn);
  EXPECT_EQ(days, (std::vector<int32_t>{1, 2}));

  int64_t leagueId = 0;
  ReqLeague().QueryLeagueForSelf(
      [&](int32_t, int64_t id, Ptr<League>, std::vector<Ptr<LeagueEvent>>) { leagueId = id; });
  // 5 << 33 needs more than 32 bits, which shows that the id is read as a full int64 after the
  // leading int32. The two zeros are an absent League and an empty event list.
  policy->sender.Last().Answer(Cat({Le32(0), Le64(int64_t{5} << 33), {0}, {0}}));
  EXPECT_EQ(leagueId, int64_t{5} << 33);
}

TEST_F(RequestWire, EnteringTheGameAnswersStatusIdAndAPlayerThatMayBeAbsent) {
  // The three start values differ from the expected 0, 9 and false, so each check below proves
  // that the callback stored its value.
  int32_t status = -1;
  int64_t id = 0;
  bool hadPlayer = true;
  ReqLogin().CreatePlayer(
      [&](int32_t s, int64_t i, Ptr<Player> p) {
        status = s;
        id = i;
        hadPlayer = static_cast<bool>(p);
      },
      1, "n", "u", 3, "8888", "IMEI", "STD", "terminalDetail");
  policy->sender.Last().Answer(Cat({Le32(0), Le64(9), {0}}));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(id, 9);
  EXPECT_FALSE(hadPlayer);
}

// The stand-in server takes its handler types from the same declaration: it reads the arguments the client wrote
// and writes reply values the client reads.
TEST_F(RequestWire, TheServerSideSpeaksTheSameDeclaration) {
  ReqOrder().CreateOrder(nullptr, 1, 25, "8888", "x");
  ReceiveMsg in(policy->sender.Last().arguments);
  // Decodes the recorded bytes into one value per declared argument. With nothing remaining
  // afterwards, client and server agree on the length as well as on the values.
  auto [payMode, mallId, channel, extra] = RemoteCodec::ReadArguments(ReqOrder::kCreateOrder, in);
  EXPECT_EQ(payMode, 1);
  EXPECT_EQ(mallId, 25);
  EXPECT_EQ(channel, "8888");
  EXPECT_EQ(extra, "x");
  EXPECT_EQ(in.Remaining(), 0u);

  // Starts with one null entry, so finding it empty later proves that the callback replaced it
  // with the empty list from the reply.
  std::vector<Ptr<Mall>> malls{nullptr};
  Ptr<Vip> vip;
  ReqOrder().QueryOrderMall([&](std::vector<Ptr<Mall>> m, Ptr<Vip> v) {
    malls = std::move(m);
    vip = v;
  });
  Message reply;
  auto sent = MakePtr<Vip>();
  sent->monthCard = 3;
  // The results are given in declared order: no malls, then the Vip. The formatted bytes go back
  // through the recorded call, which closes the round from the server's writer to the client's
  // reader.
  RemoteCodec::WriteResults(ReqOrder::kQueryOrderMall, reply, {{}, sent});
  policy->sender.Last().Answer(reply.FormatLocal());
  EXPECT_TRUE(malls.empty());
  ASSERT_TRUE(vip);
  EXPECT_EQ(vip->monthCard, 3);
}

}  // namespace
