/*
 * Runs the mini-game login against a local host object that stands in for the platform. Calls are
 * started first and answered over later frames, so the tests step frames before they read the
 * callback's results or the static terminal and cache settings. The fixture installs a new host
 * for each test and resets the login state, and a test steers the answers by changing the host's
 * fields. Parsing the share reply needs no frames.
 */
#include "PlatformFixture.h"
#include "core/PersistInstance.h"
#include "engine/base/Text.h"
#include "login/WxLogin.h"
#include "login/platform/LocalHosts.h"
#include "resources/RemoteAddressableManager.h"

namespace {

struct HostLogin : PlatformTest {
  void SetUp() override {
    PlatformTest::SetUp();
    // The test keeps its own pointer to the installed host, so it can change the answers between
    // calls.
    host = std::make_shared<LocalMiniGameHost>();
    HostPlatforms::SetMiniGame(host);
    WxLogin::Reset();
    RemoteAddressableManager::Current = RemoteAddressableManager::High;
  }
  void TearDown() override {
    // These are static and outlive the test, so fixed values are set for whatever runs next in the
    // process.
    RemoteAddressableManager::Current = RemoteAddressableManager::High;
    Global::terminal = "MBCHAN";
    Global::terminalDetail = "terminalDetail";
    PlatformTest::TearDown();
  }
  std::shared_ptr<LocalMiniGameHost> host;
};

}  // namespace

TEST_F(HostLogin, CodeIsSignedAndAFailureReportsFalse) {
  Global::miniGameSignWord = "hw";
  std::vector<std::pair<bool, std::string>> got;
  auto record = [&](bool ok, std::string code) { got.emplace_back(ok, std::move(code)); };
  PersistInstance::Instance().StartRoutine(WxLogin::WechatLogin(record));
  // The first login gets its frames before the host starts refusing, so got[0] is the success and
  // got[1] the refusal.
  Frames(3);
  host->refuseLogin = true;
  PersistInstance::Instance().StartRoutine(WxLogin::WechatLogin(record));
  Frames(3);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(got[0].first);
  const auto parts = Text::Split(got[0].second, '.');
  ASSERT_EQ(parts.size(), 3u);
  // The code has three parts joined by dots. Building it again from the first two and the sign
  // word must give the same text, signature included.
  EXPECT_EQ(got[0].second, LocalMiniGameHost::CodeFor(parts[0], parts[1], "hw"));
  EXPECT_FALSE(got[1].first);
}

// The platform and model that the login form reports; any device but an Apple one takes the middle cache.
TEST_F(HostLogin, SystemInformationDecidesTheTerminalAndTheCache) {
  struct {
    const char* platform;
    const char* model;
    bool fail;
    const char* terminal;
    const char* cache;
  } cases[] = {{"android", "Pixel", false, "android", "MIDDLE"},
               {"ios", "iPhone 15", false, "ios", "HIGH"},
               {"devtools", "iPad", false, "devtools", "HIGH"},
               {"android", "x", true, "android", "HIGH"}};
  // The iPad row reports devtools yet stays on HIGH, so the model decides the cache, not the
  // platform. In the last row the query fails and the cache is left at HIGH, although the platform
  // is android.
  for (const auto& c : cases) {
    WxLogin::Reset();
    // Without this, the MIDDLE set by the first row would carry over into the next.
    RemoteAddressableManager::Current = RemoteAddressableManager::High;
    host->platform = c.platform;
    host->model = c.model;
    host->failSystemInfo = c.fail;
    WxLogin::LoadSystemInfo();
    EXPECT_FALSE(WxLogin::wxLoadDone) << "the answer comes later";
    Frames(2);
    EXPECT_TRUE(WxLogin::wxLoadDone);
    EXPECT_EQ(Global::terminal, c.terminal) << c.model;
    EXPECT_STREQ(RemoteAddressableManager::Current.name, c.cache) << c.model;
    if (c.fail) EXPECT_EQ(Global::terminalDetail, "unknown");
  }
  EXPECT_EQ(host->share.title, WxLogin::kShareTitle);
}

TEST_F(HostLogin, ShareReplyNeedsThreeParts) {
  HostShareParams p;
  EXPECT_FALSE(WxLogin::ParseShareReply("a\tb", p));
  // Tabs separate the parts; a fourth is ignored.
  ASSERT_TRUE(WxLogin::ParseShareReply("标题\thttp://x/p.png\tid7\textra", p));
  EXPECT_EQ(p.title, "标题");
  EXPECT_EQ(p.imageUrl, "http://x/p.png");
  EXPECT_EQ(p.imageUrlId, "id7");
}
