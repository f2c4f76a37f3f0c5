#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DriveHooks.h"
#include "config/StartPrompts.h"
#include "config/StartupLoading.h"
#include "core/ScreenFit.h"
#include "drive/Drive.h"
#include "engine/assets/Assets.h"
#include "engine/host/Image.h"
#include "engine/host/Settings.h"
#include "engine/host/WebSocket.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/PaintedTheme.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "model/PlayerRecords.h"
#include "net/codec/Packet.h"
#include "resources/Addressables.h"
#include "resources/FxsLoader.h"
#include "resources/GameStartUpdater.h"
#include "resources/LoadingManager.h"
#include "resources/ResCaches.h"
#include "sandbox/AccountForms.h"
#include "sandbox/Defaults.h"
#include "sandbox/NewerContent.h"

namespace {

// A small screen built from widgets: a button that works, one under a cover, one that faults, one that makes a
// call the sandbox has no handler for, and (on a second screen) a label too long for its box and a missing sprite.
const char* kScreen = R"(<frame name="TestScreen" anchor="stretch">
  <label name="title" text="测试页" size="300 40" pos="0 200" font-size="24"/>
  <button name="buy" style="gold" text="购买" size="160 56" pos="-250 0"/>
  <button name="under" style="rose" text="被盖住" size="160 56" pos="200 0"/>
  <sprite name="cover" sprite="panel" size="260 140" pos="200 0" hit="block"/>
  <button name="boom" style="gold" text="出错" size="160 56" pos="-250 -120"/>
  <button name="ask" style="gold" text="问服务器" size="160 56" pos="0 -120"/>
</frame>)";
const char* kBroken = R"(<frame name="Broken" anchor="stretch">
  <label name="long" size="80 30" overflow="clamp" text="收集了一整夜星光的水晶" font-size="20"/>
  <sprite name="ghost" sprite="no_such_sprite" size="40 40" pos="0 -100"/>
</frame>)";
const char* kCalm = R"(<frame name="Calm" anchor="stretch">
  <label name="count" text="零" size="200 40" pos="0 200" font-size="24"/>
  <button name="one" style="gold" text="一" size="160 56" pos="-200 0"/>
  <button name="two" style="rose" text="二" size="160 56" pos="200 0"/>
  <button name="three" style="rose" text="三" size="160 56" pos="0 -150"/>
</frame>)";
// A cover over everything: one with a close button, one with no way out.
const char* kCover = R"(<frame name="Cover" anchor="stretch">
  <sprite name="dim" sprite="panel" size="4000 4000" hit="block"/>
  <button name="btnClose" style="gold" text="关闭" size="160 56" pos="0 0"/>
</frame>)";
const char* kTrap = R"(<frame name="Trap" anchor="stretch">
  <sprite name="dim" sprite="panel" size="4000 4000" hit="block"/>
</frame>)";
const char* kStyles = R"(<styles>
  <style name="gold" for="button" sprite="btn_gold" text-color="#FFFFFF" outline="2 #A0641E"/>
  <style name="rose" for="button" sprite="btn_rose" text-color="#FFFFFF" outline="2 #A8446A"/>
</styles>)";

Ptr<WebSocket> g_socket;
std::string g_function = "G:TestHandler.lacking";

// Opens a signed game socket as the client would, and sends one request once it is open.
void AskTheServer(Drive& drive, const std::string& function) {
  auto* account = drive.sandbox().accounts().Find("starter1");
  std::string id = std::to_string(account->id), time = "1798000000";
  SandboxKeys keys = SandboxKeys::Load(SandboxDefaults::KeysFile());
  std::string sign = AccountForms::SocketSign(keys, id, "s1", time);
  g_socket = WebSocket::Open("ws://" + drive.sandbox().GameAddress() + "/game/" + id + "/s1/" + time + "/" + sign);
  g_socket->OnOpen([function] {
    Message m;
    Packet::BeginRequest(m, 1, function);
    auto bytes = m.Format();
    g_socket->Send(std::string(bytes.begin(), bytes.end()));
  });
}

class DriveTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void Start(int width = 960, int height = 540) {
    DriveOptions o;
    o.width = width;
    o.height = height;
    o.out = &log;
    o.outFolder = (std::filesystem::temp_directory_path() / "mb-drive-test").string();
    o.afterBoot = [this](App& app) { AddScreens(app); };
    drive = std::make_unique<Drive>(o);
  }
  void TearDown() override {
    g_socket.reset();
    g_function = "G:TestHandler.lacking";
    drive.reset();
    DriveHooks::Get() = {};
  }

  void AddScreens(App& app) {
    UiAtlases::Clear();
    auto theme = PaintedTheme::Make();
    theme->unitScale = 0.5f;
    UiAtlases::Add(theme);
    WidgetElements::Register();
    Templates::ClearStyles();
    Templates::LoadStylesText(kStyles, "drive-test-styles.xml");
    auto& openers = DriveHooks::Get().openers;
    openers["TestScreen"] = [this, &app] {
      std::string error;
      Ref<Node> n = Templates::InstantiateText(kScreen, "test-screen.xml", &app.uiNode(), &error);
      ASSERT_TRUE(n) << error;
      Node* buy = n->FindDeep("buy");
      Node* title = n->FindDeep("title");
      buy->GetComponent<Button>()->OnClick({[title] { title->GetComponent<Label>()->SetText("已购买"); }});
      n->FindDeep("boom")->GetComponent<Button>()->OnClick({[] { throw std::runtime_error("the button broke"); }});
      n->FindDeep("ask")->GetComponent<Button>()->OnClick({[this] { AskTheServer(*drive, g_function); }});
    };
    openers["Calm"] = [&app] {
      std::string error;
      Ref<Node> n = Templates::InstantiateText(kCalm, "calm.xml", &app.uiNode(), &error);
      ASSERT_TRUE(n) << error;
      Node* count = n->FindDeep("count");
      n->FindDeep("one")->GetComponent<Button>()->OnClick({[count] { count->GetComponent<Label>()->SetText("一"); }});
      n->FindDeep("two")->GetComponent<Button>()->OnClick({[count] { count->GetComponent<Label>()->SetText("二"); }});
    };
    openers["Cover"] = [&app] {
      std::string error;
      Ref<Node> n = Templates::InstantiateText(kCover, "cover.xml", &app.uiNode(), &error);
      ASSERT_TRUE(n) << error;
      Node* cover = n.get();
      n->FindDeep("btnClose")->GetComponent<Button>()->OnClick({[cover] { cover->SetActive(false); }});
    };
    openers["Trap"] = [&app] {
      std::string error;
      ASSERT_TRUE(Templates::InstantiateText(kTrap, "trap.xml", &app.uiNode(), &error)) << error;
    };
    openers["Loader"] = [] { Assets::Load("Res/no-such-picture.png"); };
    openers["Broken"] = [&app] {
      std::string error;
      ASSERT_TRUE(Templates::InstantiateText(kBroken, "broken.xml", &app.uiNode(), &error)) << error;
    };
  }

  int Play(const std::string& journey) {
    std::istringstream in(journey);
    return drive->Run(in);
  }

  std::ostringstream log;
  std::unique_ptr<Drive> drive;
};

}  // namespace

TEST_F(DriveTest, AJourneyThatHoldsPasses) {
  EXPECT_EQ(Play("open TestScreen\n"
                 "see \"测试页\"\n"
                 "tap \"购买\"   # a comment\n"
                 "see \"已购买\"\n"
                 "not-see \"测试页\"\n"
                 "tap #buy\n"
                 "wait 0.5\n"
                 "stats\n"),
            0)
      << log.str();
  EXPECT_NE(log.str().find("\"frames\":"), std::string::npos);
  EXPECT_NE(log.str().find("\"draw_calls\":"), std::string::npos);
}

// A hold can be pictured while the finger is still down; the press still ends, and the button acts on its release.
TEST_F(DriveTest, AHoldIsPicturedBeforeItsRelease) {
  const std::filesystem::path shot = std::filesystem::temp_directory_path() / "mb-drive-test" / "held.png";
  std::filesystem::remove(shot);
  EXPECT_EQ(Play("open TestScreen\n"
                 "hold #buy 0.3 shot held.png\n"
                 "see \"已购买\"\n"),
            0)
      << log.str();
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(DriveTest, FailsWhereItShould) {
  struct Case {
    const char* what;
    std::string journey;
    std::string says;
  };
  std::vector<Case> cases = {
      {"a wrong text", "open TestScreen\nsee \"不存在的字\"\n", "is not visible"},
      {"a covered button", "open TestScreen\ntap \"被盖住\"\n", "covered by"},
      {"a fault", "open TestScreen\ntap \"出错\"\n", "the button broke"},
      {"a missing sprite", "open Broken\n", "missing sprite no_such_sprite"},
      {"an overflowing label at a shot", "expect-missing no_such_sprite\nopen Broken\nshot broken.png\n", "overflows"},
      {"a missing asset", "open Loader\nwait 0.2\n", "missing asset Res/no-such-picture.png"},
      {"a call the sandbox lacks", "open TestScreen\ntap \"问服务器\"\nwait 0.5\n", "lacks G:TestHandler.lacking"},
      {"no such screen to open", "open NoSuchController\n", "no screen NoSuchController is registered"},
      {"a login road that does not get through", "enter\n", "line 1 did not hold: enter"},
      {"an expected miss that did not happen", "expect-missing nothing_at_all\n", "was expected to be missing"},
      {"a held picture without its file", "open TestScreen\nhold #buy 0.2 shot\n", "hold TARGET SECONDS shot FILE"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    EXPECT_EQ(Play(c.journey), 1) << c.what;
    EXPECT_NE(log.str().find(c.says), std::string::npos) << c.what << ":\n" << log.str();
  }
}

TEST_F(DriveTest, ScriptsTheServerAndChecksWhatWasSent) {
  EXPECT_EQ(Play("player starter\n"
                 "server fail G:PackHandler.sold 10007 \"卖不了\"\n"
                 "server reply G:PackHandler.sold [true]\n"
                 "server set {\"player\": {\"gold\": 4321}}\n"
                 "open TestScreen\n"),
            0)
      << log.str();
  EXPECT_EQ(drive->sandbox().accounts().Find("starter1")->player->gold, 4321);
  EXPECT_EQ(Play("expect-missing Res/no-such-picture.png\nopen Loader\nwait 0.2\n"), 0) << log.str();
  EXPECT_EQ(Play("server push pushNoSuchThing [1]\n"), 1);
  EXPECT_NE(log.str().find("no push is named"), std::string::npos);
}

// A battle fits its views to the screen when it is laid out, before drive draws any frame: the game must see the
// size drive was given from the boot on, and each new drive's own, not the last one's.
TEST_F(DriveTest, TheGameSeesTheDrivenScreenSizeBeforeAnythingIsDrawn) {
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {960, 540}}) {
    TearDown();
    Start(w, h);
    EXPECT_EQ(Play("open Calm\nwait 0.1\n"), 0) << log.str();
    EXPECT_EQ(GameTool::ScreenSize(), Vec2(float(w), float(h))) << w << "x" << h;
    EXPECT_EQ(drive->app().ui().pixelWidth(), w);
  }
}

TEST_F(DriveTest, TheSameJourneyGivesTheSameFrames) {
  auto pixels = [&](const std::string& file) {
    std::string journey = "open TestScreen\ntap \"购买\"\nwait 0.3\nshot " + file + "\n";
    EXPECT_EQ(Play(journey), 0) << log.str();
    std::ifstream in(std::filesystem::temp_directory_path() / "mb-drive-test" / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string first = pixels("same-1.png");
  TearDown();
  SetUp();
  std::string second = pixels("same-2.png");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

// As in the window, each frame runs with the cameras knowing the size it is drawn at, before any picture is taken:
// what places itself by a camera during the frame (a fighter's head bar) lands where the picture shows it.
TEST_F(DriveTest, FramesRunAtTheWindowsSizeBeforeAnyPicture) {
  drive.reset();
  Start(1280, 720);
  Camera::SetScreenSize(1, 1);
  EXPECT_EQ(Play("open Calm\nwait 0.1\n"), 0) << log.str();
  EXPECT_EQ(Camera::ScreenSize(), Vec2(1280, 720));
}

// Frames drawn until a screen comes on top stop before its first frame, and fail when it never comes.
TEST_F(DriveTest, RenderUntilAScreenStopsWhereItComesOnTop) {
  const int from = Time::frameCount();
  DriveHooks::Get().topScreen = [from] { return std::string(Time::frameCount() - from >= 30 ? "Done" : "Calm"); };
  EXPECT_EQ(Play("open Calm\nwait 0.1\nrender 5 until Done\n"), 0) << log.str();
  const std::string said = log.str();
  const size_t at = said.find("\"frames\":");
  ASSERT_NE(at, std::string::npos) << said;
  const int frames = std::stoi(said.substr(at + 9));
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 30);  // the frames before it came, not the 300 of five seconds
  struct Case {
    const char* journey;
    const char* says;
  };
  for (const Case& c : {Case{"render 0.2 until Never\n", "Never did not come on top"},
                        Case{"render 1 till Done\n", "render SECONDS [until CONTROLLER]"},
                        Case{"render 1 until\n", "render SECONDS [until CONTROLLER]"}}) {
    log.str("");
    EXPECT_EQ(Play(c.journey), 1) << c.journey;
    EXPECT_NE(log.str().find(c.says), std::string::npos) << c.journey << ":\n" << log.str();
  }
}

TEST_F(DriveTest, TheMonkeyTapsWhatIsReachableAndStopsAtAFault) {
  auto standsForTheHall = [] { DriveHooks::Get().topScreen = [] { return std::string("MainGameController"); }; };
  standsForTheHall();
  EXPECT_EQ(Play("open Calm\nmonkey 7 6\nnot-see \"零\"\n"), 0) << log.str();
  EXPECT_NE(log.str().find("monkey visited:"), std::string::npos);
  TearDown();
  SetUp();
  EXPECT_EQ(Play("open TestScreen\nmonkey 3 40\n"), 1) << log.str();  // sooner or later it taps 出错
  EXPECT_NE(log.str().find("the button broke"), std::string::npos) << log.str();
}

// A monkey kept to a start that opens nothing (a feature not open yet) still plays between its tries.
TEST_F(DriveTest, TheMonkeyPlaysOnWhereItsStartOpensNothing) {
  DriveHooks::Get().topScreen = [] { return std::string("MainGameController"); };
  int tries = 0, taps = 0;
  DriveHooks::Get().openers["Locked"] = [&tries] { ++tries; };
  // A hall of three buttons, each counting its taps.
  DriveHooks::Get().openers["Hall"] = [this, &taps] {
    std::string error;
    Ref<Node> n = Templates::InstantiateText(kCalm, "calm.xml", &drive->app().uiNode(), &error);
    ASSERT_TRUE(n) << error;
    for (const char* name : {"one", "two", "three"})
      n->FindDeep(name)->GetComponent<Button>()->OnClick({[&taps] { ++taps; }});
  };
  EXPECT_EQ(Play("open Hall\nmonkey 7 16 Locked\n"), 0) << log.str();
  EXPECT_GT(tries, 0);
  EXPECT_GT(taps, 0) << log.str();
}

// After its actions the monkey walks back home by the close buttons, and fails where nothing leads there.
TEST_F(DriveTest, TheMonkeyWalksHomeByTheCloseButtonsAndFailsWhereNoneLeads) {
  auto standsForTheHall = [] { DriveHooks::Get().topScreen = [] { return std::string("MainGameController"); }; };
  standsForTheHall();
  EXPECT_EQ(Play("open Calm\nopen Cover\nmonkey 5 2\nsee \"三\"\n"), 0) << log.str();
  TearDown();
  SetUp();
  standsForTheHall();
  EXPECT_EQ(Play("open Calm\nopen Trap\nmonkey 5 2\n"), 1) << log.str();
  EXPECT_NE(log.str().find("neither the hall nor a login screen could be reached"), std::string::npos) << log.str();
}

TEST_F(DriveTest, SentClockSettingAndRestart) {
  g_function = "G:PlayerHandler.heartBeat";
  EXPECT_EQ(Play("open TestScreen\ntap \"问服务器\"\nsent G:PlayerHandler.heartBeat []\n"), 0) << log.str();
  // A call sent once more with the arguments that the last match had; nothing to repeat for a call never matched.
  EXPECT_EQ(Play("tap \"问服务器\"\nsent G:PlayerHandler.heartBeat again\n"), 0) << log.str();
  EXPECT_EQ(Play("sent G:PlayerHandler.heartBeat []\n"), 1);  // each call is matched once
  EXPECT_EQ(Play("sent G:PlayerHandler.enegryRecover again\n"), 1);
  EXPECT_EQ(Play("clock 2027-01-02 03:04:05\nsetting music 0\nsetting name \"小铃\"\n"), 0) << log.str();
  EXPECT_NEAR(static_cast<double>(Time::WallMs()), 1798859045000.0, 100.0);
  EXPECT_EQ(Play("open TestScreen\nrestart\nnot-see \"测试页\"\n"), 0) << log.str();
  EXPECT_EQ(Settings::GetInt("music", 1), 0);
  EXPECT_EQ(Settings::GetString("name"), "小铃");
}

// A restart is a fresh client: the effects, models and pictures that the boot before cached, its battle preload and
// its loading screen's state are not found again (they belong to a world that is gone and to content that may have
// changed since).
TEST_F(DriveTest, ARestartForgetsWhatTheBootBeforeCachedAndLoaded) {
  DriveHooks::Get().openers["Cache"] = [] {
    ResInstance& res = ResInstance::instance();
    res.cacheResCommon = std::make_shared<ResDict>();
    res.fxs->Set("hurt2", nullptr);
    res.cacheResMyRole().Young().Set("M1", nullptr);
    res.dollHouse = std::make_shared<ResDict>();
    FxsLoader::lastPreloader = std::make_shared<FxPreloader>(res.fxs);
    FxsLoader::LoadCountFlag.push_back("ALL => M1");
    LoadingManager::bgIndex = 3;
    LoadingManager::instance().subStart = 0.6f;
    // A start prompt still open, and one waiting behind it: the next boot's own prompts would wait for them.
    StartPrompts::Ask("需要下载1.00MB的资源更新才能进入游戏", nullptr);
    StartPrompts::Ask("下载完成", nullptr);
  };
  StartPrompts::showDialog = [](const std::string&, std::function<void()>) {};
  ASSERT_EQ(Play("open Cache\nrestart\n"), 0) << log.str();
  StartPrompts::showDialog = nullptr;
  EXPECT_FALSE(StartPrompts::IsOpen());
  EXPECT_EQ(StartPrompts::Waiting(), 0u);
  ResInstance& res = ResInstance::instance();
  EXPECT_FALSE(res.cacheResCommon);
  EXPECT_EQ(res.fxs->Count(), 0u);
  EXPECT_FALSE(res.cacheResMyRole().HasKey("M1"));
  EXPECT_FALSE(res.dollHouse);
  EXPECT_FALSE(FxsLoader::lastPreloader);
  EXPECT_TRUE(FxsLoader::LoadCountFlag.empty());
  EXPECT_EQ(LoadingManager::bgIndex, -1);
  EXPECT_EQ(LoadingManager::instance().subStart, 0);
}

// The hot update's whole road over the sandbox's content host: a clean device is asked once and downloads, a
// restart asks nothing, a newer content build is asked for and brings the redrawn picture, and the start after it
// asks nothing again.
TEST_F(DriveTest, TheHotUpdateDownloadsOnceAndThenOnlyWhatANewerBuildChanged) {
  std::vector<std::string> prompts;
  std::function<void()> press;
  AssetHandle sky;
  int screens = 0;
  StartPrompts::showDialog = [&](const std::string& text, std::function<void()> pressed) {
    prompts.push_back(text);
    press = std::move(pressed);
  };
  auto& openers = DriveHooks::Get().openers;
  auto hooks = [&] {
    std::string content = "http://" + drive->sandbox().GameAddress() + "/content/";
    ContentAddress::serverConfigData = {{content, content}, {content, content}};
    openers["Update"] = [] { GameStartUpdater::Add(); };
    openers["Press"] = [&] { std::exchange(press, nullptr)(); };
    openers["Sky"] = [&] { sky = Assets::Load(NewerContent::kKey); };
    // The real loading screen needs the screen manager of the running game; here its opening and closing count.
    HotUpdateScreens::openLoading = [&, real = HotUpdateScreens::openLoading] {
      ++screens;
      return std::function<void()>([&, close = real ? real() : std::function<void()>()] {
        --screens;
        if (close) close();
      });
    };
  };
  auto shade = [&] {
    const DecodedImage* image = sky.Result() ? sky.Result()->As<DecodedImage>() : nullptr;
    return image ? std::string(image->rgba.begin(), image->rgba.end()) : std::string();
  };
  hooks();
  ASSERT_EQ(Play("open Update\nwait 3\n"), 0) << log.str();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_TRUE(prompts[0].starts_with("需要下载")) << prompts[0];
  ASSERT_EQ(Play("open Press\nwait 5\n"), 0) << log.str();
  ASSERT_EQ(prompts.back(), "下载完成");
  EXPECT_EQ(screens, 1) << "the download opened the loading screen";
  ASSERT_EQ(Play("open Press\nwait 1\nopen Sky\nwait 1\n"), 0) << log.str();
  EXPECT_EQ(screens, 0) << "the finish dialog closed it";
  EXPECT_TRUE(HotUpdateLink::updateDone);
  std::string before = shade();
  ASSERT_FALSE(before.empty());

  ASSERT_EQ(Play("restart\n"), 0) << log.str();
  hooks();
  size_t asked = prompts.size();
  ASSERT_EQ(Play("open Update\nwait 3\n"), 0) << log.str();
  EXPECT_EQ(prompts.size(), asked) << "a second start asks nothing";
  EXPECT_TRUE(HotUpdateLink::updateDone);

  ASSERT_EQ(Play("server content newer\nrestart\n"), 0) << log.str();
  hooks();
  ASSERT_EQ(Play("open Update\nwait 3\n"), 0) << log.str();
  ASSERT_EQ(prompts.size(), asked + 1);
  EXPECT_TRUE(prompts.back().starts_with("需要下载")) << prompts.back();
  ASSERT_EQ(Play("open Press\nwait 5\nopen Press\nopen Sky\nwait 1\n"), 0) << log.str();
  EXPECT_NE(shade(), before) << "the newer build's picture";

  ASSERT_EQ(Play("restart\n"), 0) << log.str();
  hooks();
  asked = prompts.size();
  ASSERT_EQ(Play("open Update\nwait 3\n"), 0) << log.str();
  EXPECT_EQ(prompts.size(), asked);
  StartPrompts::showDialog = nullptr;
}
