/*
 * Feeds a connected client server failures, damaged packets and pushes, and checks what the player
 * would see and which callbacks run. Most tests install a handler on the fixture's server or push
 * from it, then step frames until the recording screens log a line or a subscriber holds its
 * value. An Advance before a check gives a late or second delivery the time to show up. The
 * configuration rows and the installed screens are static, so the tests that replace them put them
 * back at their end.
 */
#include "NetFixture.h"
#include "api/PushDefault.h"
#include "api/ReqPack.h"
#include "config/XmlSysConfig.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "net/ManagedException.h"
#include "net/codec/Message.h"

namespace {

// One failure the server answers with and its expected outcome. What info means depends on the
// code: it can be an end date, a required level, or an id followed by further numbers.
struct FailureCase {
  int32_t code;
  std::string info;
  bool showCharge;
  std::string shown;    // the log line of what the player sees
  std::string afterOk;  // what the dialog's OK leads to; empty for a toast
};

}  // namespace

// Runs one call per row over the same connection and screen. The names known here decide the
// wording: for 20003, "45,3" finds item 45 and gives 木剑数量不足, "x,3" has no readable id and falls
// back to the general word 道具, and "46,3" gets an empty name, which leaves only 数量不足.
TEST_F(NetFixture, EachFailureCodeLeadsWhereItShould) {
  const FailureCase cases[] = {
      {10001, "-1", true, "dialog:你的账号已经永久封停", "first screen"},
      {10001, "2027-01-01", true, "dialog:你的账号封停至:2027-01-01", "first screen"},
      {10002, "", true, "dialog:登录状态已过期", "first screen"},
      {10007, "", true, "dialog:您的金币不足，快去购买吧！", "open:BuyGold"},
      {10009, "", true, "dialog:您的钻石不足，去充点小钱吧！", "open:ChargeCharge"},
      {10009, "", false, "toast:您的钻石不足", ""},
      {30002, "", true, "dialog:您的体力不足，前往购买吧！", "open:BuyEnergy"},
      {10019, "", true, "dialog:体力不足，是否前往购买体力？", "open:BuyEnergy"},
      {10008, "", true, "toast:等级不足", ""},
      {20003, "45,3", true, "toast:木剑数量不足", ""},
      {20003, "x,3", true, "toast:道具数量不足", ""},
      {20003, "46,3", true, "toast:数量不足", ""},  // no such item
      {120005, "7,2", true, "toast:小木床位置冲突，请放入仓库后从新放入试试", ""},
      {120009, "8", true, "toast:悬挂物花环位置错误，请放入仓库后从新放入试试", ""},
      {99888, "服务器自己的话", true, "toast:服务器自己的话", ""},
      {103, "本地的话", true, "toast:本地的话", ""},
      {10035, "5", true, "dialog:VIP等级达到5级开放", "open:ChargeVip"},
      {31007, "12,1", true, "toast:精英副本通关次数已用完", ""},  // the gate screen is not the current one
      {424242, "", true, "toast:未定义异常", ""},
  };
  Connect();
  screens.itemName = [](int32_t id) { return id == 45 ? std::string("木剑") : std::string(); };
  Rows<HouseItem> houseItems;
  for (auto [id, name] : {std::pair{7, "小木床"}, std::pair{8, "花环"}}) {
    auto row = MakePtr<HouseItem>();
    row->id = id;
    row->name = name;
    houseItems.push_back(row);
  }
  // The furniture messages take their names from these rows: "7,2" under 120005 yields 小木床, and
  // "8" under 120009 yields 花环.
  XmlSysConfig::SethouseItem(houseItems);
  auto& screen = NewScreen("Bag");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.info);
    // Lines of an earlier row must not satisfy this one. The first two rows both end at "first
    // screen", so without clearing the second would pass on the first one's entry.
    screens.log.clear();
    screens.dialogs.clear();
    screens.showCharge = c.showCharge;
    // The row is captured by value because the handler stays installed after this iteration and
    // runs on the server's thread.
    server.SetHandler([c](const GameRequest& r) {
      return std::vector<std::vector<uint8_t>>{GameServer::Failure(r.msgId, r.function, c.code, c.info)};
    });
    ReqPack().Sold({&screen, &TestScreen::OnSold}, 45, 3);
    ASSERT_TRUE(RunUntil([&] { return screens.Saw(c.shown); })) << testing::PrintToString(screens.log);
    EXPECT_TRUE(screen.got.empty());
    if (c.afterOk.empty()) {
      EXPECT_TRUE(screens.dialogs.empty());
      continue;
    }
    ASSERT_EQ(screens.dialogs.size(), 1u);
    screens.dialogs[0].onOk();
    EXPECT_TRUE(screens.Saw(c.afterOk));
  }
  // The rows are static and would otherwise still be there for the tests that follow.
  XmlSysConfig::SethouseItem({});
}

// The owner is a plain shared object instead of a screen, and a reply to such an owner is
// delivered while its packet is handled. On that path too the failure has to raise its dialog and
// leave the callback uncalled.
TEST_F(NetFixture, AFailureReachesItsHandlerWhateverOwnsTheCallback) {
  Connect();
  server.SetHandler([](const GameRequest& r) {
    return std::vector<std::vector<uint8_t>>{GameServer::Failure(r.msgId, r.function, 10001, "-1")};
  });
  auto plain = std::make_shared<int>(0);
  bool ran = false;
  ReqPack().Sold({plain, [&](bool) { ran = true; }}, 1, 1);
  ASSERT_TRUE(RunUntil([&] { return screens.Saw("dialog:你的账号已经永久封停"); }));
  EXPECT_FALSE(ran);
}

TEST_F(NetFixture, GarbageTruncatedAndUnknownPacketsAreDroppedAndChangeNothing) {
  Connect();
  std::vector<int32_t> mails;
  struct Watch {
    std::vector<int32_t>* mails;
    void OnMail(int32_t n) { mails->push_back(n); }
    // Stores the negated type, so a server message that slips through lands in the same list as
    // the mails but can be told apart: type 1 would show as -1.
    void OnServerMsg(int32_t type, std::string) { mails->push_back(-type); }
  } watch{&mails};
  PushDefault().PushNewMail({&watch, &Watch::OnMail}, true);
  PushDefault().PushServerMsg({&watch, &Watch::OnServerMsg}, true);

  std::vector<std::vector<uint8_t>> bad;
  bad.push_back({0xde, 0xad});              // shorter than a length
  bad.push_back({0x40, 0, 0, 0, 1, 2, 3});  // its length says more
  bad.push_back(GameServer::Push("pushNobodyKnows", [](Message& m) { m.SendObj(int32_t{1}); }));
  bad.push_back(GameServer::Reply(987654, "G:Nobody.asked", [](Message& m) { m.SendObj(true); }));
  {
    Message m;
    m.Send(int32_t{131072});  // a kind the client does not handle
    m.Send(int32_t{5});
    bad.push_back(m.Format());
  }
  {
    auto full = GameServer::Push("pushServerMsg", [](Message& m) {
      m.SendObj(int32_t{1});
      m.SendObj(std::string(40, 'x'));
    });
    full.resize(full.size() - 20);  // cut short, with a length that says so
    // Only the first length byte is rewritten, which is enough as long as the packet stays under
    // 256 bytes.
    full[0] = static_cast<uint8_t>(full.size());
    bad.push_back(full);
  }
  for (auto& packet : bad) server.SendAll(packet);
  // Packets that arrive together are handled one a frame, so the wait must span more frames than
  // there are bad packets.
  Advance(2);
  EXPECT_TRUE(mails.empty());
  EXPECT_TRUE(screens.dialogs.empty());

  // The loop goes on: a good push and a call afterwards are handled once each.
  server.SendAll(GameServer::Push("pushNewMail", [](Message& m) { m.SendObj(int32_t{4}); }));
  server.SetHandler([](const GameRequest& r) {
    return std::vector<std::vector<uint8_t>>{
        GameServer::Reply(r.msgId, r.function, [](Message& m) { m.SendObj(true); })};
  });
  auto& screen = NewScreen("Bag");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
  ASSERT_TRUE(RunUntil([&] { return !screen.got.empty() && !mails.empty(); }));
  // The wait above ends at the first mail and the first reply; this extra second would reveal a
  // second delivery of either.
  Advance(1);
  EXPECT_EQ(mails, std::vector<int32_t>{4});
  EXPECT_EQ(screen.got, std::vector<std::string>{"sold"});
}

// Each subscriber removes itself from inside its own callback. The first push must still reach b
// after a has left, and the second must find nobody, so two pushes to two subscribers yield "a",
// "b" and nothing more.
TEST_F(NetFixture, SubscribersMayChangeWhileTheirPushIsDelivered) {
  Connect();
  PushDefault pd;
  std::vector<std::string> got;
  struct Sub {
    std::vector<std::string>* got;
    PushDefault* pd;
    std::string name;
    void OnMail(int32_t) {
      got->push_back(name);
      // A freshly built callback is enough to leave, since subscriptions are matched by owner and
      // method and not by the callback object first passed in.
      pd->PushNewMail({this, &Sub::OnMail}, false);  // leaves during the delivery
    }
  } a{&got, &pd, "a"}, b{&got, &pd, "b"};
  pd.PushNewMail({&a, &Sub::OnMail}, true);
  pd.PushNewMail({&a, &Sub::OnMail}, true);  // the same callback once
  pd.PushNewMail({&b, &Sub::OnMail}, true);
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushNewMail"), 2u);
  for (int i = 0; i < 2; ++i)
    server.SendAll(GameServer::Push("pushNewMail", [](Message& m) { m.SendObj(int32_t{1}); }));
  Advance(1);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushNewMail"), 0u);
}

TEST_F(NetFixture, APushIsDecodedOnceAndEverySubscriberGetsTheSameRecord) {
  Connect();
  PushDefault pd;
  struct Sub {
    std::vector<Ptr<Player>> got;  // held, so the record outlives the push that delivered it
    void OnPlayer(Ptr<Player> p) { got.push_back(p); }
  } a, b, never;
  pd.PushPlayerInfo({&never, &Sub::OnPlayer}, false);  // leaving a name never subscribed changes nothing
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushPlayerInfo"), 0u);
  pd.PushPlayerInfo({&a, &Sub::OnPlayer}, true);
  pd.PushPlayerInfo({&b, &Sub::OnPlayer}, true);
  pd.PushPlayerInfo({&never, &Sub::OnPlayer}, false);  // nor leaving it without having joined
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushPlayerInfo"), 2u);
  auto player = MakePtr<Player>();
  player->level = 12;
  server.SendAll(GameServer::Push("pushPlayerInfo", [&](Message& m) { m.SendObj(player); }));
  // Waiting for b is enough because subscribers are called in the order they joined, so a has its
  // record by then.
  ASSERT_TRUE(RunUntil([&] { return !b.got.empty(); }));
  ASSERT_EQ(a.got.size(), 1u);
  // Compares the pointers, since equal levels alone would also hold for two separately decoded
  // records.
  EXPECT_EQ(a.got[0], b.got[0]);
  EXPECT_EQ(a.got[0]->level, 12);
  pd.PushPlayerInfo({&a, &Sub::OnPlayer}, false);
  pd.PushPlayerInfo({&b, &Sub::OnPlayer}, false);
  server.SendAll(GameServer::Push("pushPlayerInfo", [&](Message& m) { m.SendObj(player); }));
  Advance(1);  // no subscriber left: the push is dropped
  // One record each from the first push; the second push adds none.
  EXPECT_EQ(a.got.size() + b.got.size(), 2u);
}

// Codes may share a text, as 401 and 10002 do, and a code without a text gets the general one.
// AddMoreException both replaces an existing text and adds a new code, and it changes a static
// table.
TEST(ManagedException, MessagesByCodeWithOverrides) {
  EXPECT_EQ(ManagedException::get(10002), "登录状态已过期");
  EXPECT_EQ(ManagedException::get(401), ManagedException::get(10002));
  EXPECT_EQ(ManagedException::get(0), "未定义异常");
  EXPECT_EQ(ManagedException::get(100), "未知错误3");
  EXPECT_EQ(ManagedException::get(10018), "您说话太累了，请休息一下吧 ");
  ManagedException::AddMoreException(10007, "金币不够");
  ManagedException::AddMoreException(555, "新的");
  EXPECT_EQ(ManagedException::get(10007), "金币不够");
  EXPECT_EQ(ManagedException::get(555), "新的");
}

// Has no expectations: it passes when every call returns although there is no screen to show
// anything on. The two dialogs differ in their cancel label, so the form with one button and the
// form with two are both tried.
TEST_F(NetFixture, TheUiScreensAreQuietWithoutAScreenStack) {
  NetScreens::InstallUi();
  auto& ui = NetScreens::Get();
  ui.Mask(0);
  ui.ShowLoading(0);
  ui.CloseLoading(0);
  ui.Toast("提示");
  NetDialog one;
  one.text = "连接服务器失败，请检查网络";
  ui.Dialog(one);
  NetDialog two = one;
  two.cancelLabel = "取消";
  ui.Dialog(two);
  ui.Open("ChargeVip");
  // Lets work put off to later frames run while the real screens are still installed.
  Advance(0.5);
  NetScreens::Install(&screens);
}

// ManagedFailed, TokenTimeOut and Termination only raise flags; the listener turns them into
// toasts and dialogs on its own step. A second failure before that step overwrites the first, so
// 10008 followed by 10020 shows the text of 10020 alone.
TEST_F(NetFixture, TheListenerShowsRaisedFlagsOnItsNextStepAndRunsOneDeferredActionAFrame) {
  // Two failures before one step: one toast, for the second.
  MessageServerController::ManagedFailed(BizException(10008, ""));
  MessageServerController::ManagedFailed(BizException(10020, ""));
  Frame();
  EXPECT_EQ(screens.log, std::vector<std::string>{"toast:帐号ID对应数据有误"});

  // Deferred actions: one a frame, in order.
  std::vector<int> ran;
  for (int i = 1; i <= 3; ++i) ServerListenerView::S().nextFrameDo.push_back([&ran, i] { ran.push_back(i); });
  for (size_t frame = 1; frame <= 3; ++frame) {
    Frame();
    EXPECT_EQ(ran.size(), frame);
  }
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

  // While the listener is off the flags wait; a connection coming up clears four of them.
  screens.log.clear();
  ServerListenerView::S().enabled = false;
  MessageServerController::ManagedFailed(BizException(10008, ""));
  MessageServerController::TokenTimeOut("登录状态已过期");
  // Of the three flags raised here this is the one ResetFlags leaves standing, so its dialog is
  // all that appears once the listener is on again.
  MessageServerController::Termination("你的账号已经永久封停");
  Frame();
  EXPECT_TRUE(screens.log.empty());
  ServerListenerView::ResetFlags();
  ServerListenerView::S().enabled = true;
  Frame();
  EXPECT_EQ(screens.log, std::vector<std::string>{"dialog:你的账号已经永久封停"});
}

TEST_F(NetFixture, AReplyThatCannotBeReadFailsLocallyOnceAndLeavesItsCallbackUncalled) {
  Connect();
  server.SetHandler([](const GameRequest& r) {
    // The reply is marked successful and announces five elements with no bytes behind them, so the
    // error arises while the client decodes the values, not from a failure code.
    return std::vector<std::vector<uint8_t>>{
        GameServer::Reply(r.msgId, r.function, [](Message& m) { m.SendLength(5); })};  // five packs, none there
  });
  auto& screen = NewScreen("Bag");
  bool ran = false;
  struct Owner : Component {
    bool* ran = nullptr;
    void OnPacks(std::vector<Ptr<Pack>>) { *ran = true; }
  };
  auto& owner = screen.node().AddComponent<Owner>();
  owner.ran = &ran;
  ReqPack().QueryUserPack({&owner, &Owner::OnPacks});
  ASSERT_TRUE(RunUntil([&] { return screens.Saw("toast:未知错误3"); }));
  // Goes past the fifteen seconds after which an unanswered call would be offered again, so a call
  // still pending would show a dialog here.
  Advance(20);
  EXPECT_EQ(screens.Count("toast:未知错误3"), 1);
  EXPECT_TRUE(screens.dialogs.empty());  // given up: no time-out offer either
  EXPECT_FALSE(ran);
  EXPECT_TRUE(screens.Saw("unmask2")) << testing::PrintToString(screens.log);  // the mask comes down
}
