#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "config/StartupLoading.h"
#include "engine/assets/Assets.h"
#include "engine/base/Text.h"
#include "engine/host/Crypto.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Image.h"
#include "engine/host/Settings.h"
#include "engine/host/Zip.h"
#include "engine/render/gl/GlContext.h"
#include "login/LoadingButtonView.h"
#include "login/RegisterLogin.h"
#include "login/RegisterManger.h"
#include "login/WxLogin.h"
#include "login/notice/Notice.h"
#include "login/platform/LocalHosts.h"
#include "login/privacy/PrivacyView.h"
#include "login/realname/RealName.h"
#include "login/recharge/MessagerRecharge.h"
#include "login/role/ServerController.h"
#include "login/rules/AntiAddiction.h"
#include "model/ShopRecords.h"
#include "resources/Addressables.h"
#include "resources/LoadingManager.h"

namespace {
struct LoginScreens : PlatformTest {};
}  // namespace

TEST_F(LoginScreens, TemplatesBuild) {
  for (const char* path :
       {"UIPrefab/ServerSelect/Prefab_Server", "UIPrefab/OP/Prefab_OP", "UIPrefab/Common/Prefab_MessagerRecharge",
        "UIPrefab/Login/Prefab_Notice", "UIPrefab/Login/Prefab_RealNameView", "UIPrefab/Login/Prefab_Privacy"}) {
    std::string error;
    auto built = Templates::Instantiate(path, nullptr, &error);
    EXPECT_TRUE(built) << path << ": " << error;
  }
}

// The notice opens over the login and server screens, and the real-name check over the notice: the ribbon and the
// close button in front cover the ones behind, so that no edge of a dimmed ribbon and no second close button show.
TEST_F(LoginScreens, DialogsInFrontCoverTheRibbonsAndCloseButtonsBehind) {
  RegisterLogin();
  auto make = [&](const char* path) -> Node& {
    std::string error;
    Ref<Node> n = Templates::Instantiate(path, &root->node(), &error);
    EXPECT_TRUE(n) << path << ": " << error;
    return *n;
  };
  Node& login = make("UIPrefab/Login/Prefab_Login");
  Node& server = make("UIPrefab/Login/Prefab_SelectService");
  Node& notice = make("UIPrefab/Login/Prefab_Notice");
  Node& realName = make("UIPrefab/Login/Prefab_RealNameView");
  Frames(2);
  for (Node* screen : {&login, &server}) {
    Node* title = screen->FindDeep("titleRibbon");
    ASSERT_TRUE(title) << screen->name;
    EXPECT_TRUE(Covers(*notice.Find("ribbon"), *title)) << screen->name;
    EXPECT_TRUE(Covers(*realName.Find("ribbon"), *title)) << screen->name;
  }
  EXPECT_TRUE(Covers(*realName.Find("ribbon"), *notice.Find("ribbon")));
  EXPECT_TRUE(Covers(*realName.Find("btnClose"), *notice.Find("btnClose")));
  // The settings, over the same screen, cover its title ribbon with theirs.
  Node& settings = make("UIPrefab/Common/Prefab_SystemSetting");
  Frames(2);
  EXPECT_TRUE(Covers(*settings.Find("title"), *server.FindDeep("titleRibbon")));
  // The server picker, over the same screen, covers its title ribbon too, and its first row stands under its own.
  Node* picker = server.FindDeep("pickerRibbon");
  ASSERT_TRUE(picker);
  EXPECT_TRUE(Covers(*picker, *server.FindDeep("titleRibbon")));
  const Rect ribbon = Bounds(*picker);
  for (const char* row : {"lastTitle", "obj_lastItem", "btnMyService"}) {
    const Rect r = Bounds(*server.FindDeep(row));
    EXPECT_TRUE(r.y + r.h <= ribbon.y || r.x >= ribbon.x + ribbon.w || r.x + r.w <= ribbon.x)
        << row << " under the ribbon";
  }
}

// The register dialog opens over the login screen: a band of the dimmed screen lies between its ribbon and the
// login screen's title ribbon, so that it does not look tucked under that ribbon.
TEST_F(LoginScreens, TheRegisterDialogKeepsClearOfTheLoginTitle) {
  constexpr float kBand = 12;
  RegisterLogin();
  std::string error;
  Ref<Node> login = Templates::Instantiate("UIPrefab/Login/Prefab_Login", &root->node(), &error);
  Ref<Node> reg = Templates::Instantiate("UIPrefab/Login/Prefab_Register", &root->node(), &error);
  ASSERT_TRUE(login && reg) << error;
  Frames(2);
  Node* title = login->FindDeep("titleRibbon");
  Node* ribbon = reg->Find("ribbon");
  ASSERT_TRUE(title && ribbon);
  const Rect t = Bounds(*title), r = Bounds(*ribbon);
  EXPECT_LE(r.y + r.h + kBand, t.y + 0.5f) << t.y - r.y - r.h << " units between the ribbons";
}

// Notices of one login reply: the panel opens on the notices tab; a missing notice leaves the texts as they were.
TEST_F(LoginScreens, NoticeTabsAndTheProtocolPages) {
  std::vector<NoticeInfo> list = {{NoticeInfo::TYPE_UPDATE_INFO, "更新", "[2f2117]新版本[-]"}};
  NoticeView::noticeInfos = &list;
  bool closed = false;
  NoticeView* v = NoticeManager::NoticeInstance().ShowNoticePanel([&] { closed = true; });
  ASSERT_TRUE(v);
  Frames(2);
  EXPECT_EQ(v->selectedTab, NoticeInfo::TYPE_NOTICE);
  EXPECT_EQ(v->BodyText(), "") << "no login notice: the notices tab stays empty";
  v->OnClickUpdateInfo();
  EXPECT_EQ(v->TitleText(), "更新");
  EXPECT_EQ(v->BodyText(), "[F2E8C9]新版本[-]");
  // The tab shown is the yellow one; the others are brown.
  for (const char* tab : {"tabNotice", "tabUpdate", "tabNewServer", "tabMergeServer"}) {
    Node* n = v->node().FindDeep(tab);
    ASSERT_TRUE(n && n->GetComponent<Button>()) << tab;
    EXPECT_EQ(n->GetComponent<Button>()->normalSprite, std::string(tab) == "tabUpdate" ? "btn_yellow" : "btn_brown")
        << tab;
  }
  v->ShowNotice(true, "", "");
  EXPECT_EQ(v->selectedTab, NoticeInfo::TYPE_UPDATE_INFO) << "a second notice call does not jump back";
  v->OnCloseNoticePanel();
  EXPECT_TRUE(closed);

  ProtocolTexts::privateProtocolTitle = "隐私政策";
  ProtocolTexts::privateProtocolBody = "我们保护你的信息";
  NoticeView* p = NoticeManager::NoticeInstance().ShowNoticePanel([](NoticeView& pv) { pv.ShowPrivacy(); }, {});
  ASSERT_TRUE(p);
  Frames(2);
  EXPECT_EQ(p->selectedTab, NoticeInfo::TYPE_PRIVACY);
  EXPECT_EQ(p->BodyText(), "我们保护你的信息");
  EXPECT_EQ(p->TitleText(), "隐私政策");
  NoticeView* age = NoticeManager::NoticeInstance().ShowAgeTips({});
  ASSERT_TRUE(age);
  EXPECT_EQ(age->TitleText(), "适龄提示");
  EXPECT_NE(age->BodyText().find("8岁"), std::string::npos);
  // The advice is read on the light parchment: every colour it names is dark enough to read there.
  const std::string body = age->BodyText();
  for (size_t at = body.find('['); at != std::string::npos; at = body.find('[', at + 1)) {
    const std::string tag = body.substr(at + 1, 6);
    if (tag.size() < 6 || !std::all_of(tag.begin(), tag.end(), ::isxdigit)) continue;
    const int rgb = std::stoi(tag, nullptr, 16);
    const double light = 0.299 * (rgb >> 16) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
    EXPECT_LT(light, 160) << "[" << tag << "] is too light for the parchment";
  }
  NoticeView::noticeInfos = nullptr;
  ProtocolTexts::privateProtocolTitle.clear();
  ProtocolTexts::privateProtocolBody.clear();
}

// A text of many lines in a reading window starts at the window's top: its first line is not cut off above it.
TEST_F(LoginScreens, ALongTextStartsAtTheTopOfItsReadingWindow) {
  auto startsInside = [&](Node& panel, const char* text) {
    const Rect window = Bounds(*panel.FindDeep("scrollView")), body = Bounds(*panel.FindDeep(text));
    EXPECT_GT(body.h, 100) << text << " holds several lines";
    EXPECT_LE(body.y + body.h, window.y + window.h + 0.5f) << text << " rises above its window";
  };
  NoticeView* age = NoticeManager::NoticeInstance().ShowAgeTips({});
  ASSERT_TRUE(age);
  Frames(2);
  startsInside(age->node(), "labelContent");

  ProtocolTexts::userProtocolTitle = "用户协议";
  ProtocolTexts::userProtocolBody = "第一条\n第二条\n第三条\n第四条\n第五条\n第六条\n第七条";
  PrivacyView::loadScene = [](const std::string&) {};
  Ref<Node> panel = UIManager::ShowPanel("Login/Prefab_Privacy");
  ASSERT_TRUE(panel);
  panel->GetComponent<PrivacyView>()->OnClickGameUser();
  Frames(2);
  startsInside(*panel, "protocolBody");
  ProtocolTexts::userProtocolTitle.clear();
  ProtocolTexts::userProtocolBody.clear();
}

// The reading panel stands on the night sky, which covers the whole screen: the splash picture behind it, whose
// painted title reaches above the panel on a wide screen, shows nowhere.
TEST_F(LoginScreens, TheReadingPanelHidesTheSplashBehindIt) {
  PrivacyView::loadScene = [](const std::string&) {};
  ProtocolTexts::userProtocolTitle = "用户协议";
  ProtocolTexts::userProtocolBody = "协议正文";
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1560, 720}, std::pair{1920, 720}, std::pair{1024, 768}}) {
    root->SetScreenSize(w, h);
    Ref<Node> panel = UIManager::ShowPanel("Login/Prefab_Privacy");
    ASSERT_TRUE(panel);
    panel->GetComponent<PrivacyView>()->OnClickGameUser();
    Frames(2);
    Node* sky = panel->FindDeep("tipsSky");
    ASSERT_TRUE(sky);
    EXPECT_TRUE(sky->activeInHierarchy());
    const Vec2 screen = root->VisibleSize();
    const Rect r = Bounds(*sky);
    EXPECT_LE(r.x, -screen.x / 2 + 0.5f) << w << "x" << h;
    EXPECT_LE(r.y, -screen.y / 2 + 0.5f) << w << "x" << h;
    EXPECT_GE(r.x + r.w, screen.x / 2 - 0.5f) << w << "x" << h;
    EXPECT_GE(r.y + r.h, screen.y / 2 - 0.5f) << w << "x" << h;
    DestroyImmediate(panel);
  }
  ProtocolTexts::userProtocolTitle.clear();
  ProtocolTexts::userProtocolBody.clear();
}

// The reading panel's way back stands between the text's well and the panel's gold rim, on neither.
TEST_F(LoginScreens, TheReadingPanelsBackButtonStandsClearOfItsWellAndRim) {
  constexpr float kRim = 12;
  PrivacyView::loadScene = [](const std::string&) {};
  ProtocolTexts::userProtocolTitle = "用户协议";
  ProtocolTexts::userProtocolBody = "协议正文";
  Ref<Node> panel = UIManager::ShowPanel("Login/Prefab_Privacy");
  ASSERT_TRUE(panel);
  panel->GetComponent<PrivacyView>()->OnClickGameUser();
  Frames(2);
  const Rect box = Bounds(*panel->FindDeep("tipsBox")), well = Bounds(*panel->FindDeep("reading")),
             back = Bounds(*panel->FindDeep("btnBack"));
  EXPECT_GE(back.y, box.y + kRim) << "the button on the panel's rim";
  EXPECT_LE(back.yMax(), well.y) << "the button on the text's well";
  ProtocolTexts::userProtocolTitle.clear();
  ProtocolTexts::userProtocolBody.clear();
}

// Before the texts arrive both buttons answer "加载中"; agreeing stores the consent and loads the start scene.
TEST_F(LoginScreens, ConsentPanel) {
  std::string loaded;
  PrivacyView::loadScene = [&](const std::string& s) { loaded = s; };
  ProtocolTexts::userProtocolTitle.clear();
  Ref<Node> panel = UIManager::ShowPanel("Login/Prefab_Privacy");
  ASSERT_TRUE(panel);
  auto* v = panel->GetComponent<PrivacyView>();
  v->OnClickGameUser();
  Frames(2);
  EXPECT_TRUE(root->FindVisibleText(PrivacyView::kLoading));
  ProtocolTexts::userProtocolTitle = "用户协议";
  ProtocolTexts::userProtocolBody = "协议正文";
  v->OnClickGameUser();
  Frames(2);
  Node* body = root->FindVisibleText("协议正文");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->name, "protocolBody") << "the text lands in the reading panel";
  v->OnClickBack();
  Settings::SetString(PrivacyView::kConsentKey, "");
  Global::customType = "WeChat";
  EXPECT_TRUE(PrivacyView::NeedsConsent());
  v->Confirm();
  EXPECT_EQ(Settings::GetString(PrivacyView::kConsentKey), "1");
  EXPECT_EQ(loaded, "BeginGame");
  EXPECT_FALSE(PrivacyView::NeedsConsent());
  Global::customType = "default";
  PrivacyView::loadScene = nullptr;
  ProtocolTexts::userProtocolTitle.clear();
  ProtocolTexts::userProtocolBody.clear();
}

// The screens on the theme, for looking at (MB_TEST_OUT names the folder).
TEST_F(LoginScreens, LookOfTheScreens) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  ASSERT_TRUE(Screens::Open("ServerController"));
  Wait(1);
  ASSERT_EQ(Current(), "ServerController");
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/role.png", &error)) << error;

  std::vector<NoticeInfo> list = {
      {NoticeInfo::TYPE_NOTICE, "公告", "[2f2117]欢迎来到晨铃物语！[-]\n新的冒险已经开启。"}};
  NoticeView::noticeInfos = &list;
  NoticeManager::NoticeInstance().ShowNoticePanel({});
  Wait(0.5);
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/notice.png", &error)) << error;
  NoticeView::noticeInfos = nullptr;
  UIManager::ShowPanel("Login/Prefab_Privacy");
  Wait(0.5);
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/privacy.png", &error)) << error;
  AntiAddictionMgr::antiAddictionMgr().InitAntiAddictionInfo(
      {std::nullopt, std::nullopt, "1", "根据国家规定，游戏用户需要进行实名认证，未成年人的游戏时长和充值受到限制。",
       std::nullopt});
  RealNameController::Get().Show();
  Wait(1);
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/realname.png", &error)) << error;
  auto mall = MakePtr<Mall>();
  mall->name = "一小袋钻石";
  MessagerRechargeController::Get().Show(mall, 6);
  Wait(1);
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/recharge.png", &error)) << error;
}

// One creation request at a time, with the name as the player left it after the checks; a refused name sends nothing.
TEST_F(LoginScreens, RoleConfirmSendsOneCheckedRequest) {
  ASSERT_TRUE(Screens::Open("ServerController"));
  Wait(1);
  auto c = PtrCast<ServerController>(UIManager::getCurrUIController());
  ASSERT_TRUE(c && c->view);
  EnterHall& v = *c->view;
  auto* input = v.node().FindDeep("inputName")->GetComponent<TextInput>();
  const std::string drawn = input->value();
  EXPECT_GE(Text::Utf16Length(drawn), 2);
  TapText("随机");
  input->SetValue("晨铃星光七个字");
  TapText("进入游戏");
  EXPECT_TRUE(sender->sent.empty()) << "a name over the rule is not sent";
  EXPECT_FALSE(v.Busy());
  input->SetValue("晨星");
  v.OnClick();
  v.OnClick();
  EXPECT_EQ(sender->sent, std::vector<std::string>{"StartHandler.createPlayer"});
  EXPECT_TRUE(v.Busy());
}

// The light build's start-game screen: its panel is built at once under the UI manager, at full size, and its view
// is set up and knows its controller.
TEST_F(LoginScreens, StartGameScreenBuildsTheLightPanelAtFullSize) {
  memory["PrefabLight/Moudle/StartGame/Prefab_UIStartGame"] = ScreenXml("StartGame");
  auto c = MakePtr<StartGameController<TestScreenView>>("StartGameController");
  c->DoInit();
  TestScreenView* v = c->view.get();
  ASSERT_TRUE(v);
  EXPECT_EQ(c->GetView(), v);
  EXPECT_EQ(v->initViews, 1);
  EXPECT_EQ(v->controller(), c.get());
  EXPECT_EQ(v->node().parent(), UIManager::getGameObject().get());
  EXPECT_EQ(v->node().localScale().x, 1.f) << "the light panel keeps its size";

  memory.erase("PrefabLight/Moudle/StartGame/Prefab_UIStartGame");
  Templates::ClearCache();
  auto missing = MakePtr<StartGameController<TestScreenView>>("StartGameController");
  missing->DoInit();
  EXPECT_EQ(missing->GetView(), nullptr) << "no template: no view, and nothing else happens";
}

// A verification that cannot reach the account server says so and leaves the pop-up usable.
TEST_F(LoginScreens, RealNameFailureIsToldAndTheButtonComesBack) {
  HostLoop::Attach(World::Get());
  const std::string saved = Global::loginUrl;
  Global::loginUrl = "http://127.0.0.1:1/app/v2/account.do";
  RealNameController::Get().Show();
  Wait(0.5);
  ASSERT_TRUE(RealNameController::Get().goView);
  RealNameView& v = *RealNameController::Get().goView;
  v.node().FindDeep("NameInput")->GetComponent<TextInput>()->SetValue("张三");
  v.node().FindDeep("NumInput")->GetComponent<TextInput>()->SetValue(" 110101199003071234 ");
  v.OnClickComfirm();
  EXPECT_FALSE(v.ConfirmEnabled());
  for (int i = 0; i < 200 && !v.ConfirmEnabled(); ++i) {
    HostLoop::WaitForWork(0.02);
    Frames(1);
  }
  EXPECT_TRUE(v.ConfirmEnabled());
  Frames(2);
  EXPECT_TRUE(root->FindVisibleText(RealNameView::kFailed));
  Global::loginUrl = saved;
}

// The host platform's login on the mini-game build: a refused code or an account login that fails gives the login
// panel back, so that the player can try again; nothing stays in flight.
TEST_F(LoginScreens, HostLoginThatFailsGivesThePanelBack) {
  HostLoop::Attach(World::Get());
  RegisterLogin();
  const std::string savedType = Global::customType, savedUrl = Global::loginUrl;
  Global::customType = LoadingButtonView::kMiniGameType;
  auto host = std::make_shared<LocalMiniGameHost>();
  host->refuseLogin = true;
  HostPlatforms::SetMiniGame(host);
  ASSERT_TRUE(Screens::Open("LoadingButtonController"));
  Wait(1);
  Node* panel = root->node().FindDeep("panelLogin");
  ASSERT_TRUE(panel);
  ASSERT_TRUE(root->FindVisibleText("平台登录")) << "the mini-game build offers the host's login";
  LoadingButtonView& v = *LoadingButtonView::Instance;
  v.OnClickHostLogin();
  EXPECT_TRUE(LoginHelper::AttemptInFlight());
  EXPECT_FALSE(panel->activeSelf()) << "the panel gives way while the host is asked";
  Frames(4);
  EXPECT_TRUE(panel->activeSelf()) << "a refused code";
  EXPECT_FALSE(LoginHelper::AttemptInFlight());

  host->refuseLogin = false;
  Global::loginUrl = "http://127.0.0.1:1/app/v2/account.do";
  v.OnClickHostLogin();
  for (int i = 0; i < 200 && LoginHelper::AttemptInFlight(); ++i) {
    HostLoop::WaitForWork(0.02);
    Frames(1);
  }
  EXPECT_FALSE(LoginHelper::AttemptInFlight());
  Frames(2);
  EXPECT_TRUE(panel->activeSelf()) << "an account server that cannot be reached";
  EXPECT_TRUE(WxLogin::wxLoadDone) << "the form waited for the host's system information";
  Global::customType = savedType;
  Global::loginUrl = savedUrl;
}

// The login screen's corners: the build version on the right, the big version with the terminal's letter on the
// left; the two read differently.
TEST_F(LoginScreens, TheLoginScreenShowsBothVersions) {
  const std::string savedTerminal = Global::terminal;
  Global::terminal = "android";
  RegisterLogin();
  ASSERT_TRUE(Screens::Open("LoadingButtonController"));
  Wait(1);
  auto label = [&](const char* name) {
    Node* n = root->node().FindDeep(name);
    Label* l = n ? n->GetComponent<Label>() : nullptr;
    return l ? l->text() : std::string("(no ") + name + ")";
  };
  ASSERT_FALSE(Global::Version().empty()) << "the content carries a build version";
  EXPECT_EQ(label("label_version"), Global::Version());
  EXPECT_EQ(label("label_sysversion"), Global::bigVersion + "(d)");
  EXPECT_NE(label("label_version"), label("label_sysversion"));
  Global::terminal = savedTerminal;
}

// One login or registration at a time: a second one started while the first is on its way is dropped, so that no
// second server list opens; once the first has ended, another may start.
TEST_F(LoginScreens, OneAttemptAtATime) {
  HostLoop::Attach(World::Get());
  const std::string savedUrl = Global::loginUrl;
  Global::loginUrl = "http://127.0.0.1:1/app/v2/account.do";
  EXPECT_TRUE(RegisterManger::DoRegister("guestRegister", Global::guestPassword, RegisterManger::kGuestName));
  EXPECT_TRUE(LoginHelper::AttemptInFlight());
  EXPECT_FALSE(RegisterManger::DoRegister("register", "secret1", "fresh01")) << "dropped while the first is on its way";
  for (int i = 0; i < 200 && LoginHelper::AttemptInFlight(); ++i) {
    HostLoop::WaitForWork(0.02);
    Frames(1);
  }
  EXPECT_FALSE(LoginHelper::AttemptInFlight()) << "a refused connection ends the attempt";
  EXPECT_TRUE(RegisterManger::DoRegister("guestRegister", Global::guestPassword, RegisterManger::kGuestName));
  for (int i = 0; i < 200 && LoginHelper::AttemptInFlight(); ++i) {
    HostLoop::WaitForWork(0.02);
    Frames(1);
  }
  Global::loginUrl = savedUrl;
}

// The login screen preloads the loading screens' background. Before the first login there is no content address and
// nowhere to fetch from: the preload waits, past the screen's closing, until the updater has set the address and
// brought the catalogs up to date, so that the first loading screen finds the picture in the cache.
TEST_F(LoginScreens, TheLoadingBackgroundIsPreloadedOnceTheContentIsKnown) {
  const std::string content = (dataFolder / "content").string();
  std::filesystem::create_directories(content);
  std::vector<ZipEntry> files;
  nlohmann::json assets = nlohmann::json::array();
  for (int i = 0; i < LoadingManager::totalPage; i++) {
    const std::string name = "loading" + std::to_string(i);
    files.push_back({name + ".png", *Images::EncodePng(DecodedImage{2, 2, std::vector<uint8_t>(16, uint8_t(i))})});
    assets.push_back({{"key", "bundle/BigBackground/" + name},
                      {"type", "Texture2D"},
                      {"bundle", "bg.bundle"},
                      {"path", name + ".png"}});
  }
  const std::string bundle = *Zip::Write(files);
  std::ofstream(content + "/bg.bundle", std::ios::binary) << bundle;
  std::ofstream(content + "/catalog.json") << nlohmann::json{
      {"bundles", {{{"name", "bg.bundle"}, {"url", "bg.bundle"}, {"hash", Crypto::Sha256Hex(bundle)}}}},
      {"assets", assets}}.dump();
  HostLoop::Attach(World::Get());
  Assets::Reset();
  Assets::SetRuntimePath(content);
  AssetHandle init = Assets::Initialize();
  for (int i = 0; i < 200 && !init.IsDone(); ++i) HostLoop::WaitForWork(0.01), Frames(1);
  ASSERT_TRUE(init.Succeeded());
  LoadingManager::Reset();
  AddressablesExt::CustomNet = false;
  HotUpdateLink::contentReady = false;

  RegisterLogin();
  ASSERT_TRUE(Screens::Open("LoadingButtonController"));
  Wait(1);
  EXPECT_FALSE(LoadingManager::cacheHandle) << "no content address yet";
  UIManager::ResetAll();  // the login screen is gone before the address arrives
  Wait(1);
  AddressablesExt::CustomNet = true;
  Wait(1);
  EXPECT_FALSE(LoadingManager::cacheHandle) << "the catalogs are not up to date yet";
  HotUpdateLink::contentReady = true;
  for (int i = 0; i < 200 && !LoadingManager::cachedLoadingBg; ++i) HostLoop::WaitForWork(0.01), Frames(1);
  ASSERT_TRUE(LoadingManager::cachedLoadingBg);
  const auto preloaded = LoadingManager::cacheHandle;

  ASSERT_TRUE(Screens::Open("LoadingButtonController"));  // back at the login: the cached one stays
  Wait(1);
  EXPECT_EQ(LoadingManager::cacheHandle, preloaded);

  LoadingManager::Reset();
  AddressablesExt::CustomNet = false;
  HotUpdateLink::contentReady = false;
  Assets::Reset();
}
