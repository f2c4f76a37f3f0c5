// The dialog, the toast and feature navigation, driven through taps on the real templates.
#include "UiFrameFixture.h"
#include "config/DbUtil.h"
#include "config/StartPrompts.h"
#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "resources/ResCaches.h"

namespace {

struct Dialog : UiFrameTest {
  MessageController& dialog = MessageController::Get();
  MessagerView& View() { return *dialog.view(); }
  static bool ActiveOf(Node* n) { return n && n->activeInHierarchy(); }
  Node* Part(const char* name) { return View().node().FindDeep(name); }
  std::string Text(const char* name) { return Part(name)->GetComponent<Label>()->text(); }
  bool Open() { return ActiveOf(Part("box")); }
  void Settle() { Wait(0.6); }  // the opening effect ends and the button guard lifts
};

TEST_F(Dialog, LevelRulesOfTheOneAndTwoButtonForms) {
  // Each case: an open dialog made by `first`, then a request by `second`; whether the second shows.
  struct Case {
    const char* what;
    std::function<void(MessageController&)> first, second;
    bool replaced;
    int levelAfter;
  };
  auto one = [](int level) {
    return [level](MessageController& d) {
      if (level == 10)
        d.ShowPro("新", {});
      else
        d.Show("新");
    };
  };
  auto two = [](int level, const char* text) {
    return [level, text](MessageController& d) { d.ShowPro("", text, {}, {}, level); };
  };
  const Case cases[] = {
      {"one over level 0", two(0, "旧"), one(0), true, 0},
      {"one over level 8", two(8, "旧"), one(0), false, 8},
      {"pro one over level 8 keeps the level", two(8, "旧"), one(10), true, 8},
      {"pro one never over level 10", two(10, "旧"), one(10), false, 10},
      {"two of a lower level", two(8, "旧"), two(0, "新"), false, 8},
      {"two of an equal level", two(8, "旧"), two(8, "新"), true, 8},
      {"two of a higher level", two(0, "旧"), two(8, "新"), true, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.first(dialog);
    c.second(dialog);
    EXPECT_EQ(Text("lbcontent"), c.replaced ? "新" : "旧");
    EXPECT_EQ(View().level, c.levelAfter);
    View().DoDestory();
    Settle();
  }
}

// The start-up prompts share the game's dialog: one that the dialog refuses, replaces or closes with the prompt
// before it is shown again later, so the prompts after it never wait for good.
TEST_F(Dialog, StartPromptsSurviveARefusingOrReplacingDialog) {
  StartPrompts::Reset();
  std::vector<std::string> ran;
  auto press = [&] {
    Settle();
    Tap(*Part("btnKnow"));
    Settle();
  };

  // Refused while a level-10 dialog is up; shown once that one closes.
  dialog.ShowPro("", "重新登录", {}, {}, MessageController::kLevelPro);
  StartPrompts::Ask("获取服务器配置信息失败，请重试", [&] { ran.push_back("retry"); });
  EXPECT_EQ(Text("lbcontent"), "重新登录");
  EXPECT_FALSE(StartPrompts::IsOpen());
  View().DoDestory();
  Settle();
  EXPECT_EQ(Text("lbcontent"), "获取服务器配置信息失败，请重试");
  EXPECT_TRUE(StartPrompts::IsOpen());

  // Queued behind it; shown in a fresh dialog once the first is pressed, not closed with it.
  StartPrompts::Ask("下载完成", [&] { ran.push_back("done"); });
  EXPECT_EQ(StartPrompts::Waiting(), 1u);
  press();
  EXPECT_EQ(ran, std::vector<std::string>{"retry"});
  ASSERT_TRUE(Open());
  EXPECT_EQ(Text("lbcontent"), "下载完成");

  // Replaced by a later level-0 dialog; shown again once that one closes, and its button still works.
  dialog.Show("背包已满");
  EXPECT_EQ(Text("lbcontent"), "背包已满");
  press();
  ASSERT_TRUE(Open());
  EXPECT_EQ(Text("lbcontent"), "下载完成");
  press();
  EXPECT_EQ(ran, (std::vector<std::string>{"retry", "done"}));
  EXPECT_FALSE(StartPrompts::IsOpen());
  EXPECT_FALSE(dialog.IsOpen());

  // A scene change takes the open prompt, and one refused behind a level-10 dialog, with it; the next scene's
  // prompts are not held up by them, and neither comes back there.
  dialog.ShowPro("", "重新登录", {}, {}, MessageController::kLevelPro);
  StartPrompts::Ask("旧的", [&] { ran.push_back("old"); });
  Ref<Node> scene(root->node().parent() ? root->node().parent() : &root->node());
  DestroyImmediate(scene);
  Frames();
  MakeScene(true);
  StartPrompts::Ask("新的", [&] { ran.push_back("new"); });
  Settle();
  EXPECT_EQ(Text("lbcontent"), "新的");
  press();
  EXPECT_EQ(ran.back(), "new");
  dialog.Show("背包已满");
  press();
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(StartPrompts::Waiting(), 0u);
}

TEST_F(Dialog, ButtonsRunTheirActionOnceAndTheGuardHoldsHalfASecond) {
  int oks = 0, cancels = 0;
  dialog.Show("标题", "确定出售？", [&] { ++oks; }, [&] { ++cancels; });
  Frames();
  EXPECT_EQ(Text("lbTitle"), "标题");
  EXPECT_TRUE(ActiveOf(Part("btnOK")));
  EXPECT_FALSE(ActiveOf(Part("btnKnow")));
  MessagerView* first = &View();
  first->ClickOut();  // outside a two-button dialog: only blocks the buttons
  EXPECT_TRUE(first->MessageEnabled);
  first->ClickOK();
  EXPECT_EQ(oks, 0);
  Wait(0.55);
  Tap(*Part("btnOK"));
  first->ClickOK();  // the second press of a double tap
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(first->MessageEnabled);
  Wait(0.5);
  EXPECT_EQ(root->node().FindDeep("Messager"), nullptr);  // shrunk away and destroyed

  // A one-button dialog: a touch outside acts as the button.
  dialog.Show("背包已满", [&] { ++oks; });
  Settle();  // the backdrop grows with the box
  EXPECT_EQ(Text("lbTitle"), "提示");
  root->Tap({20, 20});  // the backdrop, away from the box
  Frames(1);
  EXPECT_EQ(oks, 2);
  EXPECT_EQ(cancels, 0);
}

TEST_F(Dialog, AFollowUpThroughPopUpLaterOpensAFreshDialog) {
  MessagerView* first = nullptr;
  dialog.Show("第一个", [&] {});
  first = &View();
  first->actionOK = first->PopUpLater([&] { dialog.Show("第二个"); });
  Frames();
  Tap(*Part("btnKnow"));
  Frames();
  ASSERT_NE(&View(), first);
  EXPECT_EQ(Text("lbcontent"), "第二个");
  EXPECT_TRUE(View().MessageEnabled);
}

TEST_F(Dialog, AnActionThatChangesTheSceneTakesTheDialogWithIt) {
  // Log-out from a dialog's button unloads the scene, the dialog included, while the button is handled.
  Ref<Node> scene(root->node().parent() ? root->node().parent() : &root->node());
  dialog.Show("登录状态已过期", [&] { DestroyImmediate(scene); });
  Frames();
  MessagerView* v = &View();
  EXPECT_NO_THROW(v->ClickNot());
  Frames();
  MakeScene(true);
  dialog.Show("新的场景");  // the next scene gets a dialog of its own
  Frames();
  EXPECT_TRUE(Open());
  EXPECT_EQ(Text("lbcontent"), "新的场景");
  View().DoDestory();
  Settle();

  // The same answer from a tap that the dialog kept while it grew: given in the last step of its growth, whose
  // scene goes there and then.
  Faults::Reset();
  Ref<Node> next(root->node().parent() ? root->node().parent() : &root->node());
  dialog.Show("登录状态已过期", [&] { DestroyImmediate(next); });
  Frames(1);
  root->Tap({20, 20});  // the backdrop, away from the box, while the box is still small
  EXPECT_TRUE(next);
  Settle();
  EXPECT_FALSE(next);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
  MakeScene(true);
}

TEST_F(Dialog, EachFormPutsBackWhatAnEarlierFormChanged) {
  int oldActions = 0;
  dialog.Show();  // the default prompt hides the texts, and the title's ribbon with its title
  EXPECT_TRUE(ActiveOf(Part("defaultPrompt")));
  EXPECT_FALSE(ActiveOf(Part("ribbon")));
  View().actionOK = [&] { ++oldActions; };
  dialog.Show("恭喜", std::vector<AwardItem>{{1, 1001, 3}, {1, 1002, 1}});
  EXPECT_FALSE(ActiveOf(Part("defaultPrompt")));
  EXPECT_TRUE(ActiveOf(Part("lbTitle")));
  EXPECT_TRUE(ActiveOf(Part("ribbon")));
  EXPECT_TRUE(ActiveOf(Part("grid")));
  dialog.Show("", "金币不足", "去购买", "", {}, {});
  EXPECT_FALSE(ActiveOf(Part("grid")));
  EXPECT_TRUE(ActiveOf(Part("lbcontent")));
  EXPECT_EQ(Text("label_left"), "去购买");
  EXPECT_EQ(Text("label_right"), "取消");
  dialog.Show("", "再来一次", {}, {});
  EXPECT_EQ(Text("label_left"), "确定");  // the template's caption again
  Frames();
  Tap(*Part("btnOK"));
  EXPECT_EQ(oldActions, 0);
}

TEST_F(Dialog, AwardGridPlacementAndCellsWithoutADefinition) {
  AwardLooks::lookup = [](const AwardItem& a) -> std::optional<AwardLook> {
    if (a.itemId == 1001) return AwardLook{3, "icon_apple"};
    return std::nullopt;
  };
  struct Case {
    int n;
    float dx, y;
  };
  dialog.Show("奖励", std::vector<AwardItem>{});
  const float home = Part("grid")->localPosition().x - 32;
  View().DoDestory();
  Settle();
  for (Case c : {Case{0, 32, 0}, Case{1, 0, 0}, Case{4, -96, 0}, Case{6, -100, 30}, Case{9, 0, 30}}) {
    SCOPED_TRACE(c.n);
    std::vector<AwardItem> list(c.n, AwardItem{1, 1001, 2});
    dialog.Show("奖励", list);
    Node* grid = Part("grid");
    EXPECT_FLOAT_EQ(grid->localPosition().x, home + c.dx);
    if (c.n <= 8) EXPECT_FLOAT_EQ(grid->localPosition().y, c.y);
    EXPECT_EQ(grid->childCount(), c.n + 1);  // the hidden cell template stays
    View().DoDestory();
    Settle();
  }
  dialog.Show("奖励", std::vector<AwardItem>{{1, 1001, 5}, {1, 4242, 7}});
  Node& unknown = Part("grid")->GetChild(2);
  EXPECT_FALSE(unknown.FindDeep("textureIco")->activeSelf());
  EXPECT_EQ(unknown.FindDeep("bgFrame")->GetComponent<Sprite>()->spriteName(), "headframe_00");
  EXPECT_EQ(unknown.FindDeep("bg")->GetComponent<Sprite>()->spriteName(), "headframe_bg_00");
  EXPECT_EQ(unknown.FindDeep("num")->GetComponent<Label>()->text(), "x7");
  Node& known = Part("grid")->GetChild(1);
  EXPECT_EQ(known.FindDeep("bgFrame")->GetComponent<Sprite>()->spriteName(), "headframe_03");
}

TEST_F(Dialog, ChargeOfferAndSweepForms) {
  UiHooks::showCharge = [] { return false; };
  dialog.ShowChargeDialog("你的钻石不足，去充点小钱吧?", 0, "确定", "钻石不足");
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("钻石不足"));
  EXPECT_EQ(root->node().FindDeep("Messager"), nullptr);

  UiHooks::showCharge = nullptr;
  dialog.ShowChargeDialog("你的钻石不足，去充点小钱吧?", 0, "确定", "钻石不足");
  EXPECT_EQ(Text("lbTitle"), "钻石不足");
  View().DoDestory();
  Settle();

  dialog.ShowADSweep("扫荡", "次数不足", {}, {}, false);
  EXPECT_EQ(root->node().FindDeep("Messager"), nullptr);
  int played = 0;
  UiHooks::adsOn = [] { return true; };
  UiHooks::playAd = [&](int type) { played = type; };
  dialog.ShowADSweep("扫荡", "次数不足", {}, {}, true);
  EXPECT_EQ(Text("label_left"), "查看VIP");
  Frames();
  Tap(*Part("btnSweep"));
  EXPECT_EQ(played, MessagerView::kAdSweepType);
  UiHooks::adsOn = nullptr;
  UiHooks::playAd = nullptr;
}

TEST_F(Dialog, ATapWhileTheDialogGrowsInNeverReachesTheScreenBelow) {
  // A screen's own button far from the centre opens the dialog; a second tap at the same spot, however soon, lands
  // on the dialog's backdrop, never on that button again; nor does it answer the dialog, not even the one-button
  // form whose backdrop is its button: the player has not seen it yet.
  memory["UIPrefab/Test/Editor"] =
      "<panel name=\"Editor\" depth=\"10\"><button name=\"save\" style=\"gold\" text=\"保存\" size=\"150 56\" "
      "pos=\"386 -224\"/></panel>";
  struct Case {
    const char* what;
    double delay;  // seconds between the taps; below zero: both in one input frame
    bool oneButton;
  };
  for (const Case& c :
       {Case{"one input frame", -1, false}, Case{"the next frame", 0, false}, Case{"a tenth of a second", 0.1, false},
        Case{"a fifth of a second", 0.2, false}, Case{"one button, one input frame", -1, true},
        Case{"one button, the next frame", 0, true}, Case{"one button, a tenth of a second", 0.1, true}}) {
    SCOPED_TRACE(c.what);
    Ref<Node> editor = UIManager::ShowPanel("Test/Editor");
    ASSERT_TRUE(editor);
    int saves = 0, oks = 0;
    editor->FindDeep("save")->GetComponent<Button>()->OnClick(Callback<>([&] {
      ++saves;
      if (c.oneButton)
        dialog.Show("背包已满", [&] { ++oks; });
      else
        dialog.Show("提示", "阵容部署已经改变，是否保存？", [&] { ++oks; }, {});
    }));
    Frames(1);
    root->Prepare();
    Vec2 px;
    ASSERT_TRUE(root->TapPoint(*editor->FindDeep("save"), px));
    if (c.delay < 0) {
      InputFrame f;
      for (int i = 0; i < 2; ++i) {
        f.pointers.push_back({0, PointerPhase::Down, px});
        f.pointers.push_back({0, PointerPhase::Up, px});
      }
      root->Feed(f);
    } else {
      root->Tap(px);
      Frames(1);
      Wait(c.delay);
      root->Tap(px);
    }
    Frames(1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(View().MessageEnabled);
    Settle();  // grown, the backdrop covers the spot by itself
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(View().MessageEnabled);
    std::string why;
    EXPECT_FALSE(root->TapPoint(*editor->FindDeep("save"), px, &why));
    if (c.oneButton) {  // a tap seen on the grown dialog's backdrop answers it
      root->Tap(px);
      Settle();
      EXPECT_EQ(oks, 1);
    }
    View().DoDestory();
    DestroyImmediate(editor);
    Settle();
  }
}

TEST_F(Dialog, ToastsRiseWaitFadeAndGo) {
  for (int i = 0; i < 3; ++i) MsgToastController::Show("背包已满");
  Frames(1);
  int toasts = 0;
  root->node().Walk([&](Node& n) { toasts += n.name == "Toast"; });
  EXPECT_EQ(toasts, 3);
  Wait(0.4);
  EXPECT_FLOAT_EQ(root->node().FindDeep("Toast")->localPosition().y, 0);
  Wait(1.2);
  EXPECT_EQ(root->node().FindDeep("Toast"), nullptr);
}

struct Navigation : UiFrameTest {
  Ptr<TestScreen> login = Screen("LoginController", "Login", {.noStaticTop = true});
  Ptr<TestScreen> hall = Screen("MainGameController", "Hall", {.noStaticTop = true});
  void SetUp() override {
    UiFrameTest::SetUp();
    UIManager::CreateFirstMoudle(login);
    UIManager::NextMoudle(hall);
    Frames();
  }
  MainPageNavigator& Nav() { return hall->v()->node().GetOrAddComponent<MainPageNavigator>(); }
};

TEST_F(Navigation, AKeyWithoutAnOpenerSaysComingSoonAndLeavesNoMask) {
  Nav().GotoModuleString(GotoHelper::kPack);
  Frames();
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("敬请期待"));
  EXPECT_FALSE(UILoading::IsShown());
  EXPECT_EQ(Current(), "MainGameController");
}

TEST_F(Navigation, RegisteredOpenersOpenBehindTheMaskOneFrameLater) {
  std::any shopType;
  Navigator::Register(GotoHelper::kPack,
                      {.make = [](const std::any&) { return Ptr<BaseController>(Screen("PropsController", "Bag")); }});
  Navigator::Register(GotoHelper::kShop, {.make = [&](const std::any& a) {
                        shopType = a;
                        return Ptr<BaseController>(Screen("ShopMallController", "Shop"));
                      }});
  Nav().GotoModuleString("pack");  // keys match exactly
  Frames();
  EXPECT_EQ(Current(), "MainGameController");
  Nav().GotoModuleString(GotoHelper::kPack);
  EXPECT_TRUE(UILoading::IsShown());
  EXPECT_EQ(Current(), "MainGameController");
  Frames();
  EXPECT_EQ(Current(), "PropsController");
  EXPECT_FALSE(UILoading::IsShown());
  Nav().GotoModuleString(GotoHelper::kShop);
  Frames();
  EXPECT_EQ(std::any_cast<int>(shopType), 1);
}

TEST_F(Navigation, TheActivitiesOpenAsAWindowFromTheHallsKeyAndAsTheNextScreenOtherwise) {
  Ptr<TestScreen> made;
  Navigator::Register(GotoHelper::kActivity, {.make = [&](const std::any&) {
                        made = Screen("ActivityController", "Shop");
                        return Ptr<BaseController>(made);
                      }});
  Nav().GotoModuleString(GotoHelper::kActivity);
  EXPECT_TRUE(UILoading::IsShown());
  Frames();
  EXPECT_EQ(Current(), "ActivityController");
  EXPECT_TRUE(Shown(hall));  // a window leaves the hall in sight
  UIManager::BackModuleFromWin(made.get());
  Frames();
  ASSERT_EQ(Current(), "MainGameController");
  GotoHelper(hall->v()).ClickActivity();
  EXPECT_TRUE(UILoading::IsShown());
  Frames();
  EXPECT_EQ(Current(), "ActivityController");
  EXPECT_FALSE(Shown(hall));
  EXPECT_FALSE(UILoading::IsShown());
}

TEST_F(Navigation, UnlockTestsAndRefusedOpeningsLeaveNoMask) {
  Navigator::openLevel = [](const std::string& ico) -> std::optional<int> {
    if (ico == "radar") return 20;
    return std::nullopt;
  };
  int level = 19;
  Navigator::playerLevel = [&] { return level; };
  Navigator::Register(GotoHelper::kRadar, {.make = [](const std::any&) {
                        return Ptr<BaseController>(Screen("PetRadarController", "Quiz"));
                      }});
  GotoHelper(hall->v()).OnClickRadar();
  Frames();
  EXPECT_EQ(Current(), "MainGameController");
  level = 20;
  GotoHelper(hall->v()).OnClickRadar();
  Frames();
  EXPECT_EQ(Current(), "PetRadarController");

  // The league asks for its join level first; a player exactly at it may go on.
  int leagueRuns = 0;
  Navigator::joinLeagueLevel = [] { return std::optional<int>(20); };
  // Unbuilt, a locked key still gives its own level message, not "敬请期待".
  level = 19;
  GotoHelper(hall->v()).OnClickLeague();
  ASSERT_TRUE(MessageController::Get().view());
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("您的等级不足20级，请加油升级"));
  EXPECT_FALSE(root->FindVisibleText("敬请期待"));
  MessageController::Get().view()->DoDestory();
  Frames();
  Navigator::Register(GotoHelper::kLeague, {.run = [&](GotoHelper&, const std::any&) { ++leagueRuns; }});
  level = 19;
  GotoHelper(hall->v()).OnClickLeague();
  ASSERT_TRUE(MessageController::Get().view());
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("您的等级不足20级，请加油升级"));
  EXPECT_EQ(leagueRuns, 0);
  MessageController::Get().view()->DoDestory();
  level = 20;
  GotoHelper(hall->v()).OnClickLeague();
  EXPECT_EQ(leagueRuns, 1);
  Navigator::joinLeagueLevel = nullptr;
  Navigator::openLevel = nullptr;
  Navigator::playerLevel = nullptr;

  // A screen limited to builds with recharging: the mask that the helper raised comes down.
  UiHooks::showCharge = [] { return false; };
  Navigator::Register(GotoHelper::kFirstCharge, {.make = [](const std::any&) {
                        return Ptr<BaseController>(Screen("FirstChargeController", "Shop", {.appleIOSLimit = true}));
                      }});
  GotoHelper(hall->v()).OnClickFirstCharge();
  Frames();
  EXPECT_FALSE(UILoading::IsShown());
  EXPECT_EQ(UILoading::maxLevel(), 0);
}

TEST_F(Navigation, TheGamesUnlockAnswersComeFromTheUnlockTableAndTheSession) {
  auto row = [](int id, const char* ico, int level) {
    auto r = MakePtr<OpenLevelDefine>();
    r->id = id, r->ico = ico, r->level = level;
    return r;
  };
  auto table = MakePtr<ConfigFile<OpenLevelDefine>>();
  table->version = "1";
  table->list = {row(1, "radar", 20), row(2, "radar", 40)};  // the first row of a key counts
  DbUtil::ClearStore();
  XmlSysConfig::Reset();
  DbUtil::xmlBytes.Set("OpenLevelDefine.xml", DbUtil::EncodeConfig(table));
  auto user = MakePtr<UserData>();
  UserInstance::SetUserData(user);
  UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
  Navigator::AnswerFromSession();
  for (const char* key : {GotoHelper::kRadar, GotoHelper::kCompound, GotoHelper::kPet})
    Navigator::Register(key, {.make = [key](const std::any&) {
                          return Ptr<BaseController>(Screen(std::string(key) + "Controller", "Quiz"));
                        }});
  auto toastShown = [&](const char* text) {
    Frames();
    root->Prepare();
    return root->FindVisibleText(text) != nullptr;
  };
  // Each opening lands on top of the last one.
  auto opened = [&](const char* key) {
    Frames();
    return Current() == std::string(key) + "Controller";
  };

  struct Case {
    const char* what;
    int level;
    const char* key;
    bool opens;
  };
  for (const Case& c : {Case{"below the first radar row", 19, GotoHelper::kRadar, false},
                        Case{"at the first radar row", 20, GotoHelper::kRadar, true},
                        Case{"a key without a row opens at any level", 1, GotoHelper::kCompound, true}}) {
    SCOPED_TRACE(c.what);
    user->level = c.level;
    Nav().GotoModuleString(c.key);
    if (!c.opens) EXPECT_TRUE(toastShown("未达到开放等级"));
    EXPECT_EQ(opened(c.key), c.opens);
  }

  // The pet line-up needs an owned pet.
  EXPECT_FALSE(GotoHelper(hall->v()).OnClickPet());
  EXPECT_TRUE(toastShown("未达到开启条件"));
  UserInstance::instance().playerExtra->petList = {MakePtr<PlayerPet>()};
  EXPECT_TRUE(GotoHelper(hall->v()).OnClickPet());
  EXPECT_TRUE(opened(GotoHelper::kPet));

  // The league's join level, once the session knows it.
  int leagueRuns = 0;
  Navigator::Register(GotoHelper::kLeague, {.run = [&](GotoHelper&, const std::any&) { ++leagueRuns; }});
  user->level = 19;
  GotoHelper(hall->v()).OnClickLeague();
  EXPECT_EQ(leagueRuns, 1);
  auto league = MakePtr<LeagueDyamicInfo>();
  league->joinLeagueLv = 20;
  UserInstance::instance().leagueDyamicInfo = league;
  GotoHelper(hall->v()).OnClickLeague();
  EXPECT_EQ(leagueRuns, 1);
  EXPECT_TRUE(toastShown("您的等级不足20级，请加油升级"));

  Navigator::openLevel = nullptr;
  Navigator::playerLevel = nullptr;
  Navigator::ownsPet = nullptr;
  Navigator::joinLeagueLevel = nullptr;
  UserInstance::Reset();
  XmlSysConfig::Reset();
  DbUtil::ClearStore();
}

TEST_F(Navigation, ACallerGoneBeforeTheOpeningFrameTakesTheMaskWithIt) {
  Navigator::Register(GotoHelper::kPack,
                      {.make = [](const std::any&) { return Ptr<BaseController>(Screen("PropsController", "Bag")); }});
  // A go-to button on a pop-up that closes itself in the same tap: the helper's routine stops with it.
  Ref<Node> popup = Node::Create("Popup", &hall->v()->node());
  GotoHelper(&popup->GetOrAddComponent<MainPageNavigator>()).Go(GotoHelper::kPack);
  EXPECT_TRUE(UILoading::IsShown());
  DestroyImmediate(popup);
  Frames();
  EXPECT_FALSE(UILoading::IsShown());
  EXPECT_EQ(UILoading::maxLevel(), 0);
  EXPECT_EQ(Current(), "MainGameController");
  Nav().GotoModuleString(GotoHelper::kPack);  // and the next opening still works
  Frames();
  EXPECT_EQ(Current(), "PropsController");
}

}  // namespace

namespace {

TEST_F(Dialog, TheNetworkLayersDialogsToastsAndMaskComeThroughTheFrame) {
  UiNetScreens::Plug();
  int retries = 0;
  NetDialog retry{.title = "提示",
                  .text = "连接服务器错误，是否重试",
                  .okLabel = "重试",
                  .cancelLabel = "退出",
                  .level = 8,
                  .onOk = [&] { ++retries; }};
  NetScreens::Get().Dialog(retry);
  EXPECT_EQ(Text("label_left"), "重试");
  EXPECT_EQ(View().level, 8);
  NetScreens::Get().Dialog({.text = "背包已满"});  // a lower one-button notice does not replace it
  EXPECT_EQ(Text("lbcontent"), "连接服务器错误，是否重试");
  Settle();
  Tap(*Part("btnOK"));
  EXPECT_EQ(retries, 1);
  NetScreens::Get().ShowLoading(UILoading::REQUESTING);
  EXPECT_TRUE(UILoading::IsShown());
  NetScreens::Get().CloseLoading(UILoading::REQUESTING);
  EXPECT_FALSE(UILoading::IsShown());
  GlobalManager::openers.toast("钻石不足");
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("钻石不足"));
  NetScreens::Install(nullptr);
}

}  // namespace

namespace {

struct House : UiFrameTest {
  Ptr<TestScreen> login = Screen("LoginController", "Login", {.noStaticTop = true});
  Ptr<TestScreen> hall = Screen("MainGameController", "Hall", {.noStaticTop = true});
  Ptr<TestScreen> home = Screen("MainDollHouseController", "Bag", {.noStaticTop = true});
  std::string loaded;
  void SetUp() override {
    UiFrameTest::SetUp();
    Screens::Add("MainDollHouseController", [this] { return Ptr<BaseController>(home); });
    UiHooks::loadScene = [this](const std::string& scene) { loaded = scene; };
    UIManager::CreateFirstMoudle(login);
    UIManager::NextMoudle(hall);
    Frames();
  }
  void TearDown() override {
    UserInstance::Reset();
    UiFrameTest::TearDown();
  }
};

TEST_F(House, TheOwnHouseLoadsItsSceneBehindTheLoadingScreens) {
  auto extra = MakePtr<PlayerExtra>();
  auto house = MakePtr<DollHouse>();
  house->addressId = 3;
  extra->dollHouseList = {house};
  UserInstance::instance().playerExtra = extra;
  ResInstance::instance().cacheResCommon = std::make_shared<ResDict>();
  GotoHelper(hall->v()).OnClickDollHouse();
  EXPECT_TRUE(UILoading::IsShown());
  Frames(5);
  EXPECT_EQ(loaded, "DollHouse3");
  EXPECT_FALSE(ResInstance::instance().cacheResCommon) << "the common effects are let go for the house";
  // The next scene resumes the second loading screen, which opens the house's home screen.
  World::Reset();
  UiHooks::currentScene = "DollHouse3";
  MakeScene(true);
  Frames(5);
  EXPECT_EQ(Current(), "MainDollHouseController");
  EXPECT_TRUE(Shown(home));
  EXPECT_FALSE(UILoading::IsShown());
}

// Going home from the house loads the hall's scene again and shows the hall on the stack in it; the house's
// screens above it go.
TEST_F(House, HomeFromTheHouseLoadsTheHallsSceneAndShowsTheHallThere) {
  auto extra = MakePtr<PlayerExtra>();
  auto house = MakePtr<DollHouse>();
  house->addressId = 2;
  extra->dollHouseList = {house};
  UserInstance::instance().playerExtra = extra;
  UserInstance::isLogin = true;
  GotoHelper(hall->v()).OnClickDollHouse();
  Frames(5);
  ASSERT_EQ(loaded, "DollHouse2");
  World::Reset();
  MakeScene(true);
  Frames(5);
  ASSERT_EQ(Current(), "MainDollHouseController");
  GotoHelper::BackHome();
  Frames(2);
  EXPECT_EQ(loaded, "Main") << "the hall never opens in the house's scene";
  World::Reset();
  MakeScene(true);
  Frames(5);
  EXPECT_EQ(Current(), "MainGameController");
  EXPECT_TRUE(Shown(hall));
  EXPECT_EQ(std::count_if(UIManager::UIList().begin(), UIManager::UIList().end(),
                          [](const Ptr<BaseController>& c) { return c && c->name == "MainDollHouseController"; }),
            0)
      << "the house's screens are gone";
  UserInstance::isLogin = false;
}

// In the hall's own scene with no hall left on the stack, home unwinds to the bottom and a new hall opens behind a
// loading screen.
TEST_F(House, HomeInTheHallsSceneWithNoHallLeftOpensOneBehindALoadingScreen) {
  UiHooks::currentScene = UIManager::S_Main;
  Ptr<TestScreen> fresh = Screen("MainGameController", "Hall", {.noStaticTop = true});
  Navigator::Register(GotoHelper::kMainGame, {.make = [fresh](const std::any&) { return Ptr<BaseController>(fresh); }});
  UIManager::ToNextMudelRemoveBefore(Screen("PropsController", "Bag"));
  Frames();
  ASSERT_EQ(Current(), "PropsController");
  GotoHelper::BackHome();
  EXPECT_EQ(Current(), "LandLoadingController");
  Frames(5);
  EXPECT_EQ(Current(), "MainGameController");
  EXPECT_TRUE(Shown(fresh));
  ASSERT_EQ(UIManager::UIList().size(), 3u);
  EXPECT_EQ(UIManager::UIList()[0], Ptr<BaseController>(login));
  UiHooks::currentScene = {};
}

TEST_F(House, NoHouseOpensNothingAndLeavesNoMask) {
  UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
  GotoHelper(hall->v()).OnClickDollHouse();
  Frames(3);
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(UILoading::IsShown());
  EXPECT_EQ(Current(), "MainGameController");
}

}  // namespace

namespace {

TEST_F(House, TheChapterToResumeFollowsTheFurthestGate) {
  auto gate = [](int id, int section) {
    auto g = MakePtr<GateDefine>();
    g->gateId = id, g->sectionId = section, g->chapterId = 1;
    return g;
  };
  auto file = MakePtr<ConfigFile<GateDefine>>();
  file->version = "1";
  file->list = {gate(101, 1), gate(102, 2)};
  DbUtil::ClearStore();
  XmlSysConfig::Reset();
  DbUtil::xmlBytes.Set("GateDefine.xml", DbUtil::EncodeConfig(Ptr<ConfigFile<GateDefine>>(file)));
  auto extra = MakePtr<PlayerExtra>();
  extra->career = MakePtr<PlayerCareer>();
  UserInstance::instance().playerExtra = extra;
  struct Case {
    int maxGate, stars, section;
  } cases[] = {{0, 0, 1}, {999, 0, 1}, {101, 0, 1}, {101, 1, 2}, {102, 3, 2}};
  for (const Case& c : cases) {
    extra->career->maxGateId = c.maxGate;
    auto info = MakePtr<SectionInfo>();
    info->gateId = c.maxGate, info->star = c.stars;
    extra->career->careerInfo = {info};
    EXPECT_EQ(GotoHelper::FindCurrentSection(), c.section) << c.maxGate << " " << c.stars;
  }
  XmlSysConfig::Reset();
  DbUtil::ClearStore();
}

}  // namespace
