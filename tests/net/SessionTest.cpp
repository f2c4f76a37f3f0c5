/*
 * Runs a whole session against the loopback server and checks what it does on outages, logins,
 * logout and server pushes. A push travels from SendAll over a real socket into the SessionPushes
 * handlers, which change the player's data and then tell signals, the event hub or the recorded
 * screens. Tests therefore wait with RunUntil for whatever crosses the socket and use Advance for
 * delays in virtual time. The SessionPushRules tests call the rules directly, with no server.
 * State, signals and user data are global, so each test that changes them puts them back before it
 * ends.
 */
#include "SessionFixture.h"
#include "api/PushDefault.h"
#include "api/RemoteCodec.h"
#include "api/ReqPack.h"
#include "core/EventController.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/UserInstance.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/StageRecords.h"
#include "net/ServerObjectView.h"
#include "net/SessionPushes.h"
#include "net/codec/Message.h"

TEST_F(SessionFixture, AfterEachOutageTheClientReconnectsLogsInAndHandlesEachReplyAndPushOnce) {
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushNewMail"), 2u);  // the session's own and the test's
  auto& screen = NewScreen("Bag");
  // The totals are never cleared between rounds, so each wait asks for exactly `outage`. A push
  // handled twice would carry the count past that number and show up in the round where it
  // happened.
  for (int outage = 1; outage <= 20; ++outage) {
    SCOPED_TRACE(outage);
    server.Down();
    ASSERT_TRUE(RunUntil([] { return !WebSocketFakeRoom::IsConnected(); }));
    Advance(6);  // a check finds the connection closed and fails to reopen it
    server.Up();
    // Steps of 0.25 run virtual time five times as fast per frame as the default 0.05, so the next
    // five-second check comes after few frames.
    ASSERT_TRUE(RunUntil([&] { return Logins() == outage; }, 10, 0.25));
    ASSERT_TRUE(RunUntil([&] { return screens.Count("toast:重新连接服务器成功") == outage; }));

    server.SendAll(GameServer::Push("pushNewMail", [](Message& m) { m.SendObj(int32_t{1}); }));
    ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
    // The push and the reply may arrive in either order; the wait needs both totals to match at
    // the same moment.
    ASSERT_TRUE(RunUntil([&] { return counts.mails == outage && static_cast<int>(screen.got.size()) == outage; }));
  }
  // Leaves time for a late duplicate to arrive before the final totals are compared.
  Advance(3);
  EXPECT_EQ(counts.mails, 20);
  EXPECT_EQ(screen.got.size(), 20u);
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushNewMail"), 2u);  // the session's own and the test's
  EXPECT_TRUE(screens.dialogs.empty());
}

// The statuses include 100 and 500, which this login accepts without a dialog. The reconnect login
// in the next test turns 100 down, so the two logins must not share one status check.
TEST_F(SessionFixture, TheFastEntryAfterTheSessionsOwnReconnectIsTakenWhateverItsStatus) {
  for (int32_t status : {0, 99, 100, 500}) {
    SCOPED_TRACE(status);
    server.SetHandler(Answering(status));
    std::vector<Ptr<Player>> reloaded;
    // Held in a variable because the Remove at the end of the round has to be given the same
    // callback that was added.
    const Callback<Ptr<Player>> reload([&](Ptr<Player> p) { reloaded.push_back(p); });
    SessionPushes::Of(PushDefault::kPushPlayerInfo).Add(reload);
    // The log keeps the toasts of earlier rounds, so the wait is for one more than there were
    // before: in the second round, from 1 to 2.
    const int toasts = screens.Count("toast:重新连接服务器成功");
    server.Down();
    ASSERT_TRUE(RunUntil([] { return !WebSocketFakeRoom::IsConnected(); }));
    server.Up();
    ASSERT_TRUE(RunUntil([&] { return screens.Count("toast:重新连接服务器成功") == toasts + 1; }, 10, 0.25));
    // The player is reloaded half a second after the login; six frames of 0.1 go just past that.
    Advance(0.6);
    EXPECT_EQ(reloaded.size(), 1u);
    EXPECT_TRUE(screens.dialogs.empty());
    EXPECT_FALSE(screens.Saw("first screen"));
    SessionPushes::Of(PushDefault::kPushPlayerInfo).Remove(reload);
  }
}

TEST_F(SessionFixture, TheReconnectLoginIsRefusedFromStatusHundred) {
  // The two sides of the limit: 99 still logs in and 100 is refused.
  for (int32_t status : {99, 100}) {
    SCOPED_TRACE(status);
    server.SetHandler(Answering(status));
    screens.dialogs.clear();
    const int before = ReconnectLogins();
    int called = 0;
    // Set anew in each round, because a successful login uses the callback up. It throws so that
    // the round with 99 also covers work that fails after a good login.
    ServerListenerView::setAfterReloginCallback([&] {
      ++called;
      throw std::runtime_error("the work after the login failed");
    });
    ServerListenerView::ReconnectLogin();
    // This only shows that the request reached the server; the second that follows gives the reply
    // time to come back and be handled.
    ASSERT_TRUE(RunUntil([&] { return ReconnectLogins() == before + 1; }));
    Advance(1);
    if (status < 100) {
      EXPECT_TRUE(screens.dialogs.empty());
      // This toast ends in "！", unlike the one after the session's own reconnect, so the log tells
      // the two kinds of login apart.
      EXPECT_TRUE(screens.Saw("toast:重新连接服务器成功！"));
      EXPECT_EQ(called, 1);
      EXPECT_EQ(Faults::Count(), 1);  // the failing callback is reported, then forgotten
      // Without this the expected fault would fail the check in the fixture's TearDown.
      Faults::Reset();
    } else {
      ASSERT_EQ(screens.dialogs.size(), 1u);
      EXPECT_EQ(screens.dialogs.back().text, "您的登录信息已过期，请重新登录");
      // A refused login must not run the work that was waiting for a good one. The first screen
      // opens when the player confirms the dialog.
      EXPECT_EQ(called, 0);
      screens.dialogs.back().onOk();
      EXPECT_TRUE(screens.Saw("first screen"));
    }
  }
}

TEST_F(SessionFixture, LogoutEndsTheSessionAndNothingOfItRunsLater) {
  // With no answer coming, the call below is still outstanding at logout, which is the case under
  // test.
  SilentServer();
  auto& screen = NewScreen("Bag");
  ReqPack().Sold({&screen, &TestScreen::OnSold}, 1, 1);
  ASSERT_TRUE(RunUntil([&] { return RequestCount() == 1; }));
  view->LogOut();
  EXPECT_EQ(ServerObjectView::instance(), nullptr);
  EXPECT_FALSE(WebSocketFakeRoom::IsConnected());
  // Twenty seconds span several of the five-second connection checks, so anything left of the
  // session would show up as a login or a dialog.
  Advance(20);
  EXPECT_TRUE(screens.dialogs.empty());
  EXPECT_EQ(Logins(), 0);
  // Logging out also drops the unanswered call instead of leaving it to wait for a reply.
  EXPECT_EQ(NetWorkDictionary::PendingCount(), 0u);
}

namespace {

Ptr<Pack> MakePack(int32_t goodsId, int32_t count) {
  auto p = MakePtr<Pack>();
  p->goodsId = goodsId;
  p->goodsCount = count;
  return p;
}

// For pushes that carry exactly one value, whose C++ type decides how it is written. pushServerMsg
// carries two, so the tests build it with GameServer::Push.
template <class T>
std::vector<uint8_t> PushOf(const std::string& name, const T& value) {
  return GameServer::Push(name, [&](Message& m) { m.SendObj(value); });
}

}  // namespace

TEST(SessionPushRules, ABagPushMergesItsPacksAndMarksRedPoints) {
  struct Case {
    std::vector<int32_t> goods;
    bool heroRedPoints;
    bool exchange;
  };
  // 999 and 9000 lie just outside the range that marks hero red points, 1000 and 8999 are its
  // ends. Goods 77 and 5 are pushed in both orders, so a flag overwritten by the last pack would
  // be caught.
  const Case cases[] = {
      {{999}, false, false},  {{9000}, false, false}, {{1000}, true, false},
      {{8999}, true, false},  {{77, 5}, false, true},  // an exchange item that is not the last pack still counts
      {{5, 77}, false, true},
  };
  for (const auto& c : cases) {
    PlayerExtra extra;
    extra.fullActivityInfo = MakePtr<FullActivityInfo>();
    auto loot = MakePtr<AwardConfig>();
    loot->type = AwardConfig::TYPE_WORLD_LOOT;
    // Entries are separated by semicolons and their fields by commas. Goods 77 is the second field
    // of the first entry, which is why pushing it sets `exchange`; 5 appears nowhere in the text.
    loot->lootInfo = "0,77,1;0,78";
    extra.fullActivityInfo->list.push_back(loot);
    // The player starts with one pack, goods 5 with a count of 1, while each pushed pack has a
    // count of 9. Pushing {77, 5} therefore ends with two packs: 5 updated and 77 appended.
    extra.packList.push_back(MakePack(5, 1));
    std::vector<Ptr<Pack>> pushed;
    for (int32_t g : c.goods) pushed.push_back(MakePack(g, 9));
    auto merge = SessionPushes::MergePacks(extra, pushed);
    EXPECT_EQ(merge.heroRedPoints, c.heroRedPoints) << c.goods[0];
    EXPECT_EQ(merge.exchange, c.exchange) << c.goods[0];
    // Known goods are updated in place, new ones appended once.
    EXPECT_EQ(extra.packList.size(), c.goods.size() + (std::count(c.goods.begin(), c.goods.end(), 5) ? 0 : 1));
    // The pushed count replaces the old one: goods 5 goes from 1 to 9, not to 10. It also keeps
    // its place at the front.
    EXPECT_EQ(extra.packList[0]->goodsCount, std::count(c.goods.begin(), c.goods.end(), 5) ? 9 : 1);
  }
}

TEST(SessionPushRules, FirstChargeState) {
  using R = std::pair<int32_t, bool>;
  // The first argument is the old state and the first half of the pair the new one. State 0 moves
  // to 1 only with a charge, 1 and 2 stay as they are, and a value outside these, such as 7, falls
  // back to 0.
  EXPECT_EQ(SessionPushes::FirstChargeAfter(0, 60), (R{1, true}));
  EXPECT_EQ(SessionPushes::FirstChargeAfter(0, 0), (R{0, false}));
  EXPECT_EQ(SessionPushes::FirstChargeAfter(1, 0), (R{1, true}));
  EXPECT_EQ(SessionPushes::FirstChargeAfter(2, 60), (R{2, false}));
  EXPECT_EQ(SessionPushes::FirstChargeAfter(7, 60), (R{0, false}));
}

TEST_F(SessionFixture, TheSessionSubscribesEachOfItsHandlersOnceAlsoAfterAReconnection) {
  // Adds up the handlers over eight names, so one handler each gives 8. Subscribing again on a
  // reconnection without care for the first time would raise the sum.
  auto countNames = [] {
    int named = 0;
    for (const char* n : {"pushNotice", "pushPackUpdate", "pushPlayerInfo", "pushSessionKill",
                          "pushBuyRoleGarmentSuccess", "playerDefaultRole", "pushWorldChatMessage", "pushGmLimitGift"})
      named += static_cast<int>(NetWorkDictionary::Get().CountOf(n));
    return named;
  };
  EXPECT_EQ(countNames(), 8);
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushTalkMessage"), 0u);  // the hall's own
  // A transport reconnect by a call context runs the connection step again.
  ASSERT_TRUE(Route::Game()->ResetConnection());
  // The reopening can show itself in any of three ways, and the wait takes whichever comes first.
  // The second after it lets the connection step finish before the handlers are counted again.
  ASSERT_TRUE(RunUntil(
      [&] { return ServerListenerView::S().isReconnectLogin || RequestCount() > 0 || Route::Game()->IsInited(); }));
  Advance(1);
  EXPECT_EQ(countNames(), 8);
}

TEST_F(SessionFixture, PushesChangeThePlayersStateAndTellTheScreens) {
  // A copy of the global hooks. The ones set below refer to locals of this test, so the copy must
  // be put back before those locals end.
  const SessionState saved = SessionPushes::State();
  auto extra = MakePtr<PlayerExtra>();
  extra->vip = MakePtr<Vip>();
  bool loggedIn = false;
  SessionPushes::State().playerExtra = [extra] { return extra; };
  SessionPushes::State().isLogin = [&loggedIn] { return loggedIn; };
  std::vector<std::string> seen;
  struct Listener {
    std::vector<std::string>* seen;
    void Added(Ptr<PlayerPet> p) { seen->push_back("new pet " + std::to_string(p->petId)); }
    void Reveal(int32_t id) { seen->push_back("reveal " + std::to_string(id)); }
    void Rewards(std::vector<Ptr<Award>> a) { seen->push_back("rewards " + std::to_string(a.size())); }
    void Garments(std::vector<Ptr<RoleGarment>> g) { seen->push_back("garments " + std::to_string(g.size())); }
  } listener{&seen};
  auto& signals = SessionPushes::Signals();
  signals.petAdded.Add({&listener, &Listener::Added});
  signals.roleReveal.Add({&listener, &Listener::Reveal});
  signals.rewardPopup.Add({&listener, &Listener::Rewards});
  const Callback<std::vector<Ptr<RoleGarment>>> garments{&listener, &Listener::Garments};
  SessionPushes::Of(PushDefault::kPushRoleGarmentUpdate).Add(garments);

  auto pet = MakePtr<PlayerPet>();
  pet->petId = 12;
  // The packet is built from the pet as it is now, so changing `growth` afterwards affects just
  // the second push. That one finds pet 12 already in the list and updates it, without a second
  // "new pet" signal.
  server.SendAll(PushOf("pushPlayerPet", pet));
  pet->growth = 40;
  server.SendAll(PushOf("pushPlayerPet", pet));
  auto award = [](int32_t id) {
    auto a = MakePtr<Award>();
    a->itemId = id;
    return a;
  };
  // A single award with id 3999 is shown as a role reveal, while 4000 goes to the reward popup.
  // Two awards go to the popup together, even with ids below 4000.
  server.SendAll(PushOf("pushAwardByRMB", std::vector{award(3999)}));
  server.SendAll(PushOf("pushAwardByRMB", std::vector{award(4000)}));
  server.SendAll(PushOf("pushAwardByRMB", std::vector{award(3000), award(3001)}));
  auto garment = MakePtr<RoleGarment>();
  // This garment is announced to the listeners but not stored: roleGarmentList is still empty at
  // the end.
  garment->garmentId = 999;
  server.SendAll(PushOf("pushRoleGarmentUpdate", std::vector{garment}));
  server.SendAll(GameServer::Push("pushServerMsg", [](Message& m) {
    m.SendObj(int32_t{2});
    m.SendObj(std::string("不显示"));
  }));
  server.SendAll(PushOf("pushSessionKill", int32_t{1}));
  Advance(2);
  ASSERT_EQ(extra->petList.size(), 1u);
  EXPECT_EQ(extra->petList[0]->growth, 40);
  EXPECT_TRUE(extra->roleGarmentList.empty());
  EXPECT_EQ(extra->vip->firstCharge, 1);
  // The signals come in the order the packets were sent, and the second pet push leaves no entry.
  EXPECT_EQ(seen, (std::vector<std::string>{"new pet 12", "reveal 3999", "rewards 1", "rewards 2", "garments 1"}));
  EXPECT_TRUE(screens.dialogs.empty());  // type 2 shows nothing; a kill while logged out neither

  loggedIn = true;
  // The same push as before, now with a player logged in, so this time it raises the expiry
  // dialog.
  server.SendAll(PushOf("pushSessionKill", int32_t{1}));
  ASSERT_TRUE(RunUntil([&] { return !screens.dialogs.empty(); }));
  EXPECT_EQ(screens.dialogs.back().text, "登录状态已过期");
  EXPECT_EQ(screens.dialogs.back().level, 10);

  SessionPushes::State() = saved;
  signals.petAdded.Clear();
  signals.roleReveal.Clear();
  signals.rewardPopup.Clear();
  // Remove takes off this test's callback alone; Clear would also drop whatever else listens to
  // this push.
  SessionPushes::Of(PushDefault::kPushRoleGarmentUpdate).Remove(garments);
}

TEST_F(SessionFixture, PushesRidingOnAReplyAreAppliedBeforeItsCallback) {
  const SessionState saved = SessionPushes::State();
  auto extra = MakePtr<PlayerExtra>();
  SessionPushes::State().playerExtra = [extra] { return extra; };
  server.SetHandler([](const GameRequest& r) {
    std::vector<Ptr<Pack>> packs{MakePack(45, 2)};
    auto content = GameServer::PushContent([&](Message& m) { m.SendObj(packs); });
    std::vector<std::pair<std::string, std::vector<uint8_t>>> pushes{{"pushPackUpdate", content}};
    return std::vector<std::vector<uint8_t>>{
        GameServer::Reply(r.msgId, r.function, [](Message& m) { m.SendObj(true); }, pushes)};
  });
  // 99 means the callback has not run yet. Zero cannot serve for that, as it is what the callback
  // would see if it ran before the push was applied.
  size_t packsAtCallback = 99;
  // Serves as the owner of the lambda callback, and is held here until the test ends.
  auto plain = std::make_shared<int>(0);
  ReqPack().Sold({plain, [&](bool) { packsAtCallback = extra->packList.size(); }}, 45, 1);
  ASSERT_TRUE(RunUntil([&] { return packsAtCallback != 99; }));
  EXPECT_EQ(packsAtCallback, 1u);
  SessionPushes::State() = saved;
}

TEST(SessionPushRules, APlayerPushRaisesVipAndLevelPopUpsOutsideTheGuideAndBattles) {
  struct Case {
    int oldVip, newVip, oldLevel, newLevel;
    bool inGuide, inBattle;
    std::vector<std::string> expected;
  };
  // A higher VIP level is stored and refreshes the activity points even inside the guide; just its
  // popup is held back. A higher player level still signals `upgraded` during a battle, but not
  // the team popup. Lower values raise nothing. "applied" comes last in each row, so the signals
  // go out while the old player is still the current one.
  const Case cases[] = {
      {1, 2, 5, 5, false, false, {"stored vip 2", "vip 2", "activity", "applied"}},
      {1, 2, 5, 5, true, false, {"stored vip 2", "activity", "applied"}},
      {2, 2, 5, 6, false, false, {"upgraded", "team 5>6", "applied"}},
      {2, 2, 5, 6, false, true, {"upgraded", "applied"}},
      {2, 1, 6, 5, false, false, {"applied"}},
  };
  const SessionState saved = SessionPushes::State();
  for (const auto& c : cases) {
    std::vector<std::string> seen;
    auto old = MakePtr<Player>();
    old->vipLevel = c.oldVip;
    old->level = c.oldLevel;
    auto& state = SessionPushes::State();
    state.currentPlayer = [old] { return old; };
    state.applyPlayer = [&](const Ptr<Player>&) { seen.push_back("applied"); };
    state.storeVipLevel = [&](int32_t v) { seen.push_back("stored vip " + std::to_string(v)); };
    state.insideGuide = [&] { return c.inGuide; };
    state.battleShown = [&] { return c.inBattle; };
    auto& s = SessionPushes::Signals();
    s.vipLevelUp.Add(Callback<int32_t>([&](int32_t v) { seen.push_back("vip " + std::to_string(v)); }));
    s.activityRedPoint.Add(Callback<>([&] { seen.push_back("activity"); }));
    const Callback<Ptr<Player>> upgraded([&](Ptr<Player>) { seen.push_back("upgraded"); });
    s.upgraded.Add(upgraded);
    s.teamLevelUp.Add(Callback<Ptr<Player>, Ptr<Player>>([&](Ptr<Player> a, Ptr<Player> b) {
      seen.push_back("team " + std::to_string(a->level) + ">" + std::to_string(b->level));
    }));
    auto pushed = MakePtr<Player>();
    pushed->vipLevel = c.newVip;
    pushed->level = c.newLevel;
    SessionPushes::PlayerInfoPushed(pushed);
    EXPECT_EQ(seen, c.expected) << c.oldVip << ">" << c.newVip << " " << c.oldLevel << ">" << c.newLevel;
    // The callbacks added in this round refer to its own `seen` and `c`, so they have to go before
    // the next round begins.
    s.vipLevelUp.Clear();
    s.activityRedPoint.Clear();
    s.upgraded.Remove(upgraded);
    s.teamLevelUp.Clear();
    state = saved;
  }
}

TEST_F(SessionFixture, TheSessionsOwnReconnectReloadsThePlayerHalfASecondAfterTheLogin) {
  std::vector<Ptr<Player>> reloaded;
  const Callback<Ptr<Player>> reload([&](Ptr<Player> p) { reloaded.push_back(p); });
  SessionPushes::Of(PushDefault::kPushPlayerInfo).Add(reload);
  server.Down();
  ASSERT_TRUE(RunUntil([] { return !WebSocketFakeRoom::IsConnected(); }));
  server.Up();
  ASSERT_TRUE(RunUntil([&] { return screens.Saw("toast:重新连接服务器成功"); }, 10, 0.25));
  // The toast appears at the login, ahead of the reload, so nothing may have arrived yet.
  EXPECT_TRUE(reloaded.empty());
  Advance(0.6);
  ASSERT_EQ(reloaded.size(), 1u);
  // The player comes from the login reply and must not be null.
  EXPECT_TRUE(reloaded[0]);
  SessionPushes::Of(PushDefault::kPushPlayerInfo).Remove(reload);
}

TEST_F(SessionFixture, PushesReachTheSessionDataAndTheEventHub) {
  UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
  // Cleared first, so that finding it true later proves the push set it.
  Global::_isNewMail = false;
  int packEvents = 0, mailEvents = 0;
  auto& ec = GlobalManager::eventController();
  struct Probe {
  } probe;  // the hub calls only callbacks that have an owner
  const Callback<RecordList<Pack>> onPacks(&probe, [&](RecordList<Pack>) { ++packEvents; });
  const Callback<> onMail(&probe, [&] { ++mailEvents; });
  ec.PushPackUpdateEvent.Add(onPacks);
  ec.PushNewMailEvent.Add(onMail);

  server.SendAll(PushOf("pushPackUpdate", std::vector{MakePack(45, 3)}));
  server.SendAll(PushOf("pushNewMail", int32_t{2}));
  // Waiting for the mail is enough: the pack push went out first on the same connection, so it has
  // been handled by then.
  ASSERT_TRUE(RunUntil([&] { return mailEvents == 1; }));
  EXPECT_EQ(packEvents, 1);
  ASSERT_EQ(UserInstance::instance().playerExtra->packList.size(), 1u);
  EXPECT_EQ(UserInstance::instance().playerExtra->packList[0]->goodsCount, 3);
  EXPECT_TRUE(Global::_isNewMail);
  ec.PushPackUpdateEvent.Remove(onPacks);
  ec.PushNewMailEvent.Remove(onMail);
  UserInstance::Reset();
}

TEST_F(SessionFixture, AnExtensionPushIsStoredAndAnnouncedBeforeTheActivityRedPointsAreWorkedOut) {
  UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
  // Starts out empty, so the red point callback can tell whether the new extension was already
  // stored when it ran.
  UserInstance::instance().extra = nullptr;
  std::vector<std::string> seen;
  auto& ec = GlobalManager::eventController();
  struct Probe {
  } probe;
  const Callback<const Ptr<PlayerExtend>&> onExtend(&probe, [&](const Ptr<PlayerExtend>&) { seen.push_back("event"); });
  ec.PushExtendUpdateEvent.Add(onExtend);
  // Needs no owner, since it hangs on a signal and not on the event hub. It reads the global data
  // at the moment of the signal, which is how a wrong order would be noticed.
  const Callback<> onRedPoint([&] {
    const Ptr<PlayerExtend>& held = UserInstance::instance().extra;
    seen.push_back(held ? "red points over the new extension" : "red points too early");
  });
  SessionPushes::Signals().activityRedPoint.Add(onRedPoint);

  server.SendAll(PushOf("pushExtendUpdate", MakePtr<PlayerExtend>()));
  ASSERT_TRUE(RunUntil([&] { return seen.size() >= 2; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"event", "red points over the new extension"}));
  SessionPushes::Signals().activityRedPoint.Remove(onRedPoint);
  ec.PushExtendUpdateEvent.Remove(onExtend);
  UserInstance::Reset();
}

TEST_F(SessionFixture, TheAfterLoginWorkRunsOnceEvenWhenItThrowsAndADroppedSocketIsReopenedEveryFiveSeconds) {
  int ran = 0;
  view->afterReloginCallback = [&ran] {
    ++ran;
    throw std::runtime_error("the work failed");
  };
  ServerListenerView::ReconnectLogin();
  ASSERT_TRUE(RunUntil([&] { return ran == 1; }));
  // The work is taken off even though it threw, so the second login below finds nothing left to
  // run.
  EXPECT_FALSE(view->afterReloginCallback);
  ServerListenerView::ReconnectLogin();
  ASSERT_TRUE(RunUntil([&] { return ReconnectLogins() == 2; }));
  Advance(1);
  EXPECT_EQ(ran, 1);
  Faults::Reset();  // the work's failure was caught and reported

  // With the server gone the check tries again every five seconds, and logs in once it is back.
  server.Down();
  ASSERT_TRUE(RunUntil([] { return !WebSocketFakeRoom::IsConnected(); }));
  // Logins counts the fast entry, not the reconnect logins made above. Eleven seconds cover two
  // checks, and with nothing listening no login can reach the server.
  const int before = Logins();
  Advance(11);
  EXPECT_EQ(Logins(), before);
  server.Up();
  Advance(6);
  ASSERT_TRUE(RunUntil([&] { return Logins() == before + 1; }));
}

TEST_F(SessionFixture, PushesThatStoreWhatTheyCarry) {
  const SessionState saved = SessionPushes::State();
  auto extra = MakePtr<PlayerExtra>();
  // The activity push writes its fields into this record, so it has to exist beforehand.
  extra->fullActivityInfo = MakePtr<FullActivityInfo>();
  SessionPushes::State().playerExtra = [extra] { return extra; };
  int activityRedPoints = 0;
  const Callback<> onRedPoint([&] { ++activityRedPoints; });
  SessionPushes::Signals().activityRedPoint.Add(onRedPoint);

  auto decoration = [](int32_t id, int32_t lv) {
    auto d = MakePtr<PlayerDecoration>();
    d->decorationId = id;
    d->lv = lv;
    return d;
  };
  // The empty entry between the two decorations is skipped and 6 is still added, which leaves two
  // in the list.
  server.SendAll(
      PushOf("pushDecorationUpdate", std::vector{decoration(5, 1), Ptr<PlayerDecoration>(), decoration(6, 1)}));
  server.SendAll(PushOf("pushDecorationUpdate", std::vector{decoration(5, 2)}));  // known: not added again
  auto helper = [](int64_t id, const char* name) {
    auto h = MakePtr<FriendHelpInfo>();
    h->playerId = id;
    h->name = name;
    return h;
  };
  server.SendAll(PushOf("pushFriendHelp", std::vector{helper(1, "甲"), helper(2, "乙")}));
  // Matched by playerId: the second helper is renamed in place and the list keeps its length.
  server.SendAll(PushOf("pushFriendHelpOne", helper(2, "乙二")));
  server.SendAll(PushOf("pushFriendHelpOne", helper(3, "丙")));  // not in the list: nothing is added
  auto activity = MakePtr<PlayerActivity>();
  // The fields get values that differ from one another, so one copied into the wrong place would
  // fail its check.
  activity->totalCharge = 60;
  activity->totalCost = 30;
  activity->roleId = 1003;
  activity->receiveExchange = "1,2";
  activity->receiveChargeLevels = {1, 2};
  activity->receiveCostLevels = {3};
  server.SendAll(PushOf("pushPlayerActivity", activity));
  // The leading number picks the form: 1 opens a dialog without a cancel button and 0 shows a
  // toast. The earlier push test covers 2, which shows nothing.
  server.SendAll(GameServer::Push("pushServerMsg", [](Message& m) {
    m.SendObj(int32_t{1});
    m.SendObj(std::string("停服维护通知"));
  }));
  server.SendAll(GameServer::Push("pushServerMsg", [](Message& m) {
    m.SendObj(int32_t{0});
    m.SendObj(std::string("活动开始了"));
  }));
  server.SendAll(PushOf("pushItemUseCountModify", std::string("今日使用次数已满")));
  ASSERT_TRUE(RunUntil([&] { return screens.dialogs.size() == 2 && activityRedPoints == 1; }));
  // Half a second more, so that a second red point signal would be counted before the check for
  // exactly one.
  Advance(0.5);

  ASSERT_EQ(extra->playerDecorationList.size(), 2u);
  // Still 1 although the later push carried 2: a known decoration is left as it was, whereas a
  // known pet is updated.
  EXPECT_EQ(extra->playerDecorationList[0]->lv, 1);
  ASSERT_EQ(extra->helpList.size(), 2u);
  EXPECT_EQ(extra->helpList[1]->name, "乙二");
  const FullActivityInfo& info = *extra->fullActivityInfo;
  EXPECT_EQ(info.totalCharge, 60);
  EXPECT_EQ(info.totalCost, 30);
  EXPECT_EQ(info.roleId, 1003);
  EXPECT_EQ(info.receiveExchange, "1,2");
  EXPECT_EQ(info.receiveChargeLevels, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(info.receiveCostLevels, (std::vector<int32_t>{3}));
  EXPECT_EQ(activityRedPoints, 1);
  EXPECT_EQ(screens.dialogs[0].text, "停服维护通知");
  EXPECT_TRUE(screens.dialogs[0].cancelLabel.empty());
  EXPECT_TRUE(screens.Saw("toast:活动开始了"));
  EXPECT_EQ(screens.dialogs[1].text, "今日使用次数已满");

  // The callback counts into a local and the hooks hold this test's player, so both are undone
  // before the test returns.
  SessionPushes::Signals().activityRedPoint.Remove(onRedPoint);
  SessionPushes::State() = saved;
}
