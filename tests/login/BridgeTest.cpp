/*
 * Exercises the three login strategies and the platform bridge against a local channel SDK whose
 * failures each test can set and whose calls it counts. Use(name) picks a strategy and starts it,
 * which also starts the SDK on the channel strategy, so initialisation failures are set before it.
 * Events then come in through HostCall, a bridge method or a tapped button, and Frames or Wait let
 * the later effects happen. Results are read from the SDK's counters, the messages in sender->sent
 * and the texts visible under root. Hooks and Global values are static, so they are shared between
 * the tests.
 */
#include <algorithm>

#include "PlatformFixture.h"
#include "core/UserInstance.h"
#include "login/recharge/MessagerRecharge.h"
#include "login/rules/AntiAddiction.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "net/SessionPushes.h"

namespace {

struct ChannelBridge : PlatformTest {};

// Counts by asking: HostCall is true only where a bridge of that name takes the method. Each probe
// really calls InitData on the bridge it finds.
int CountBridges() {
  int n = 0;
  for (const char* name : {LoginStrategy::kAndroidBridge, LoginStrategy::kChannelBridge, LoginStrategy::kAppleBridge})
    n += ZqSDKController::HostCall(name, "InitData", "probe") ? 1 : 0;
  return n;
}

}  // namespace

TEST_F(ChannelBridge, EachStrategyMakesOneNamedBridgeAndTheChannelSdkStartsOnce) {
  for (const char* name : {"plain", "ios", "channel"}) {
    World::Reset();
    MakeScene(false);
    // Cleared before Use, so the count covers both starts, the one inside Use and the explicit
    // Init below. One call in total shows that the second start did not initialise the SDK again.
    sdk->initCalls = 0;
    LoginStrategy& s = Use(name);
    s.Init();  // a second start of the UI manager, as after a log-out
    Frames(2);
    EXPECT_EQ(CountBridges(), 1) << name;
    EXPECT_EQ(sdk->initCalls, std::string(name) == "channel" ? 1 : 0) << name;
  }
  // The loop ends on "channel", so that bridge is still in the scene. HostCall tells a method the
  // bridge offers from a name it does not know by its result.
  EXPECT_TRUE(ZqSDKController::HostCall(LoginStrategy::kChannelBridge, "CloseLoading", ""));
  EXPECT_FALSE(ZqSDKController::HostCall(LoginStrategy::kChannelBridge, "DropTables", ""));
}

TEST_F(ChannelBridge, LoginAskedBeforeTheSdkIsReadyHidesTheFormAndStartsOnceReady) {
  // One failure: the start inside Use fails and the retry succeeds, which leaves a span in which a
  // login can be asked for too early.
  sdk->initFailures = 1;
  std::vector<KessaSdkEvent::ChannelRecord> logins;
  KessaSdkEvent::accountLogin = [&](KessaSdkEvent::ChannelRecord r) -> Routine {
    logins.push_back(std::move(r));
    return {};
  };
  LoginStrategy& s = Use("channel");
  ASSERT_FALSE(ZqSDKController::ins()->isInitSuccess);
  Ref<Node> panel = Node::Create("panelLogin");
  // The request is remembered, not refused: the form is hidden at once although the SDK has not
  // been asked to log in yet.
  s.Login(panel);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(sdk->loginCalls, 0);
  // One second more than the retry pause, enough for the second initialisation and the login that
  // waits for it.
  Wait(KessaSdkEvent::kInitRetrySeconds + 1);
  EXPECT_TRUE(ZqSDKController::ins()->isInitSuccess);
  EXPECT_EQ(sdk->loginCalls, 1) << "the initialisation event started the login";
  Frames(2);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_TRUE(KessaSdkEvent::isChannelAccountLogin);
  const auto& r = logins[0];
  // The record is a list of pairs, so its order is checked too. The indexes below rely on it: 2 is
  // channelCode, 4 is token and 7 is channelLabel, which repeats the channel code.
  std::vector<std::string> keys;
  for (const auto& [k, v] : r) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"userName", "uid", "channelCode", "productCode", "token", "channelUid",
                                            "customParams", "channelLabel"}));
  EXPECT_EQ(r[2].second, std::to_string(LocalChannelSdk::kChannelType));
  EXPECT_EQ(r[7].second, r[2].second);
  EXPECT_EQ(r[4].second, LocalChannelSdk::TokenFor(sdk->uid, LocalChannelSdk::kChannelType, "word"));
}

// A failing SDK is asked again after a pause, one retry at a time, never in a tight loop.
TEST_F(ChannelBridge, FailedInitialisationRetriesAfterAPause) {
  // More failures than the test can use up, so the SDK stays unready throughout.
  sdk->initFailures = 1000;
  Use("channel");
  Frames(30);
  EXPECT_EQ(sdk->initCalls, 1);
  // One try at the start and one after each of three pauses makes about four. The bounds of 3 and
  // 5 leave room for frame timing, while a retry on each frame would go far past them.
  Wait(KessaSdkEvent::kInitRetrySeconds * 3 + 0.5);
  EXPECT_GE(sdk->initCalls, 3);
  EXPECT_LE(sdk->initCalls, 5);
}

TEST_F(ChannelBridge, RefusedChannelLoginOffersExitOrAnotherTry) {
  Use("channel");
  sdk->refuseLogin = true;
  // Set beforehand so that the false below shows the refused login clearing it.
  KessaSdkEvent::isChannelAccountLogin = true;
  Global::loginStrategy().ReLogin();
  Frames(3);
  EXPECT_FALSE(KessaSdkEvent::isChannelAccountLogin);
  ASSERT_TRUE(root->FindVisibleText("确认退出游戏？"));
  TapText("取消");
  Frames(3);
  // ReLogin made the first call and the cancel button the second. refuseLogin is still set, so the
  // second try is refused as well and the exit question can be confirmed further down.
  EXPECT_EQ(sdk->loginCalls, 2) << "cancel starts the login again";
  Wait(1);
  TapText("确定");
  Frames(3);
  EXPECT_EQ(sdk->exitCalls, 1);
  EXPECT_TRUE(Device::QuitRequested()) << "the SDK's exit success quits";
}

TEST_F(ChannelBridge, BackKeyBeforeTheSdkIsReadyActsOnlyOnTheStandardTerminal) {
  sdk->initFailures = 1000;
  Use("plain");
  root->onBack();
  Frames(2);
  EXPECT_FALSE(root->FindVisibleText("确认退出游戏？"));
  // The terminal is the only thing changed between the two presses, so the question appears
  // because of it.
  Global::terminal = "STD";
  root->onBack();
  Frames(2);
  EXPECT_TRUE(root->FindVisibleText("确认退出游戏？"));
}

TEST_F(ChannelBridge, PhoneDataNeedsThreeParts) {
  Use("plain");
  ZqSDKController& b = *ZqSDKController::ins();
  // The rows run in order on one bridge, and a text with too few parts leaves the earlier values
  // alone: "x" still shows 4 and 6 from the row before. With three parts or more the first and
  // third are taken, so "4*5*6*7" gives 4 and 6.
  struct {
    const char* data;
    const char* imei;
    const char* iccid;
  } cases[] = {{"a*b", "", ""}, {"1*2*3", "1", "3"}, {"4*5*6*7", "4", "6"}, {"x", "4", "6"}};
  for (const auto& c : cases) {
    b.GetPhondData(c.data);
    EXPECT_EQ(b.IMEI, c.imei) << c.data;
    EXPECT_EQ(b.ICCID, c.iccid) << c.data;
  }
}

TEST_F(ChannelBridge, AdvertCompletionNeedsAClickAndScreenTypesMakeNoRecord) {
  Use("plain");
  bool clicked = false;
  int type = 5;
  ZqSDKController::adverts.isClickAD = [&] { return clicked; };
  ZqSDKController::adverts.clearClickAD = [&] { clicked = false; };
  ZqSDKController::adverts.type = [&] { return type; };
  ZqSDKController& b = *ZqSDKController::ins();
  b.onCompleteSeeAd("");
  EXPECT_TRUE(sender->sent.empty());
  clicked = true;
  b.onCompleteSeeAd("");
  // Completion uses up the click, so one click cannot be recorded twice.
  EXPECT_FALSE(clicked);
  EXPECT_EQ(sender->sent, std::vector<std::string>{"G:AdHandle.RecordPlayerAdRecord"});
  // Each turn sets the click again; without it the missing record would prove nothing about the
  // screen type.
  for (int screenType : {0, -1}) {
    type = screenType;
    clicked = true;
    b.onCompleteSeeAd("");
  }
  EXPECT_EQ(sender->sent.size(), 1u) << "the advert screen and the turntable need no record";
  type = 5;
  b.onADError("");
  Frames(2);
  EXPECT_TRUE(root->FindVisibleText(ZqSDKController::kTooOften));
}

TEST_F(ChannelBridge, RoleRecordOnlyFromTheChannelStrategy) {
  Player p;
  p.name = "晨星";
  p.playerId = 77;
  p.level = 12;
  p.diamond = 300;
  p.vipLevel = 2;
  ZqSDKController::chosenServer = [] { return ZqSDKController::ChosenServer{"晨铃1服", 1}; };
  EXPECT_FALSE(Use("plain").GetGameRoleInfo(p));
  EXPECT_FALSE(Use("ios").GetGameRoleInfo(p));
  auto info = Use("channel").GetGameRoleInfo(p);
  // Cleared before the assertion, because a failing ASSERT leaves the test at once and would keep
  // the hook set for later tests.
  ZqSDKController::chosenServer = nullptr;
  ASSERT_TRUE(info);
  EXPECT_EQ(info->serverName, "晨铃1服");
  EXPECT_EQ(info->serverID, "1");
  EXPECT_EQ(info->gameRoleID, "77");
  EXPECT_EQ(info->gameRoleLevel, "12");
  EXPECT_EQ(info->gameRoleBalance, "300");
  EXPECT_EQ(info->vipLevel, "2");
  // The player was given no party, so this fixed text goes out in place of a name.
  EXPECT_EQ(info->partyName, "无帮派");
}

TEST_F(ChannelBridge, CopyGoesThroughTheHostExceptOnTheAppleBuild) {
  // The Apple build goes first because the activity calls add up: the list must still be empty
  // here and hold exactly one call after the channel build's copy.
  Use("ios").copy("INV42");
  EXPECT_TRUE(HostPlatforms::ActivityCalls().empty());
  Use("channel").copy("INV42");
  ASSERT_EQ(HostPlatforms::ActivityCalls().size(), 1u);
  EXPECT_EQ(HostPlatforms::ActivityCalls()[0].method, "copyUrl");
}

// A purchase: refused for a protected minor over the limit, the recharge prompt on the distribution channel that
// pays at its own counter, else the order call.
TEST_F(ChannelBridge, OrderRespectsTheSpendingLimitAndTheChannel) {
  Use("plain");
  auto extra = MakePtr<PlayerExtra>();
  extra->isOpenChildProtect = true;
  UserInstance::instance().playerExtra = extra;
  AntiAddictionMgr::antiAddictionMgr().InitAntiAddictionInfo({"14", "1", "1", std::nullopt, std::nullopt});
  auto mall = MakePtr<Mall>();
  mall->name = "月卡";
  // The third argument is the price. With the same protected player 68 is refused before anything
  // is sent, and 30 below goes through.
  ZqSDKController::RequestCreateOrder(mall, 5, 68, "", {});
  Frames(2);
  EXPECT_TRUE(sender->sent.empty());
  EXPECT_TRUE(root->FindVisibleText(AntiAddictionMgr::kOver50));
  ZqSDKController::RequestCreateOrder(mall, 5, 30, "11,5,1", {});
  EXPECT_EQ(sender->sent, std::vector<std::string>{"G:OrderHandler.createOrder"});
  // Only the channel changes from the order before, yet no second message is sent and the prompt
  // opens instead.
  Global::customType = Global::distributionChannel;
  ZqSDKController::RequestCreateOrder(mall, 5, 30, "", {});
  Frames(3);
  EXPECT_EQ(sender->sent.size(), 1u) << "the channel's own counter takes the payment";
  ASSERT_TRUE(MessagerRechargeView::Instance());
  EXPECT_TRUE(root->FindVisibleText("购买「月卡」需支付30元"));
  SessionPushes::Signals().refreshChargeScreens.Raise();
  Frames(3);
  EXPECT_FALSE(MessagerRechargeView::Instance()) << "a payment's arrival closes the prompt";
  // The channel type, the player's extra data and the anti-addiction data outlive the test, so
  // they are put back for the tests that follow.
  Global::customType = "default";
  UserInstance::instance().playerExtra = {};
  AntiAddictionMgr::antiAddictionMgr().InitAntiAddictionInfo({});
}

// The channel build logs out at the SDK first; its log-out event ends the session: at once before the game, and in
// the game after telling the server. The other builds tear down at once and never ask the SDK.
TEST_F(ChannelBridge, LogOutGoesThroughTheSdkOnlyOnTheChannelBuild) {
  struct Case {
    const char* strategy;
    bool inGame;
    int sdkLogouts;
    bool serverTold;
  };
  for (const Case& c :
       {Case{"channel", false, 1, false}, Case{"channel", true, 1, true}, Case{"plain", true, 0, false}}) {
    SCOPED_TRACE(std::string(c.strategy) + (c.inGame ? " in the game" : " before the game"));
    World::Reset();
    MakeScene(true);
    Use(c.strategy);
    // Cleared after Use, so that only what the log-out itself does is counted.
    sdk->logoutCalls = 0;
    sender->sent.clear();
    std::string loaded;
    // Records the scene's name instead of loading it. An empty text afterwards means that the
    // session has not been ended yet.
    UiHooks::loadScene = [&](const std::string& scene) { loaded = scene; };
    UiHooks::isLoginRoadView = [&](const BaseView&) { return !c.inGame; };
    UIManager::CreateFirstMoudle(Screen(c.inGame ? "MainGameController" : "LoadingButtonController", "Hall"));
    Frames(2);
    UIManager::BackMainMenu();
    Frames(3);
    EXPECT_EQ(sdk->logoutCalls, c.sdkLogouts);
    const bool told = std::find(sender->sent.begin(), sender->sent.end(), "StartHandler.logout") != sender->sent.end();
    EXPECT_EQ(told, c.serverTold);
    // Told, the session ends with the server's answer or its time-out; otherwise it has ended already.
    EXPECT_EQ(loaded, c.serverTold ? "" : UIManager::S_BeginGame);
  }
}

// A channel login that arrives while the game is entered (the SDK switched accounts) drops the session first; on
// the login road it goes straight to the account login. The UI manager's rule decides which screens are the road.
TEST_F(ChannelBridge, ChannelLoginInsideTheGameEndsTheSessionFirst) {
  struct Case {
    const char* top;
    bool loginRoad;
  };
  for (const Case& c :
       {Case{"LoadingButtonController", true}, Case{"OPController", false}, Case{"MainGameController", false}}) {
    SCOPED_TRACE(c.top);
    World::Reset();
    MakeScene(true);
    Use("channel");
    int logins = 0;
    KessaSdkEvent::accountLogin = [&](KessaSdkEvent::ChannelRecord) -> Routine {
      ++logins;
      return {};
    };
    std::string loaded;
    UiHooks::loadScene = [&](const std::string& scene) { loaded = scene; };
    UiHooks::isLoginRoadView = [&](const BaseView&) { return c.loginRoad; };
    UIManager::CreateFirstMoudle(Screen(c.top, "Hall"));
    Frames(2);
    // The listener sits on the bridge's own node. Calling it directly plays an SDK login that
    // nobody in the game asked for.
    KessaSdkEvent* listener = ZqSDKController::ins()->node().GetComponent<KessaSdkEvent>();
    ASSERT_TRUE(listener);
    listener->onLoginSuccess(ChannelUser{"晨铃", "u1", "t1"});
    Frames(3);
    EXPECT_EQ(loaded, c.loginRoad ? "" : UIManager::S_BeginGame);
    EXPECT_EQ(logins, 1) << "the account login goes on either way";
    EXPECT_TRUE(KessaSdkEvent::isChannelAccountLogin);
  }
}
