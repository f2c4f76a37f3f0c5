// The screen stack driven through real taps: openings, windows, backs, home, scene changes, failed templates.
#include "UiFrameFixture.h"
#include "core/DataHelper.h"
#include "core/Formats.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "model/PlayerRecords.h"

namespace {

struct Journey : UiFrameTest {
  Ptr<TestScreen> login = Screen("LoginController", "Login", {.noStaticTop = true});
  Ptr<TestScreen> hall = Screen("MainGameController", "Hall", {.noStaticTop = true});
  Ptr<TestScreen> bag = Screen("PropsController", "Bag");
  Ptr<TestScreen> tips = Screen("TipsController", "Tips", {}, MoudleType::window);
  Ptr<TestScreen> shop = Screen("ShopMallController", "Shop", {.staticTopType = StaticTopType::NEW});

  void Enter() {
    UIManager::CreateFirstMoudle(login);
    UIManager::NextMoudle(hall);
    Frames();
  }
};

TEST_F(Journey, ScreenWindowScreenBackTwiceAndHome) {
  UiHooks::currentScene = UIManager::S_Main;
  Enter();
  ASSERT_EQ(Current(), "MainGameController");
  EXPECT_TRUE(Shown(hall));
  EXPECT_FALSE(Shown(login));
  EXPECT_FALSE(BarShown());

  UIManager::NextMoudle(bag);
  EXPECT_EQ(Current(), "PropsController");  // a module is on the stack when the call returns
  EXPECT_TRUE(UILoading::IsShown());
  Frames();
  EXPECT_TRUE(Shown(bag));
  EXPECT_FALSE(Shown(hall));
  EXPECT_TRUE(BarShown());
  EXPECT_FALSE(UILoading::IsShown());

  UIManager::NextMoudle(tips);
  EXPECT_EQ(Current(), "PropsController");  // a window is pushed two frame ends later
  Frames();
  EXPECT_EQ(Current(), "TipsController");
  EXPECT_TRUE(Shown(tips));
  EXPECT_TRUE(Shown(bag));  // stays visible under the window
  EXPECT_TRUE(BarShown());

  UIManager::NextMoudle(shop);
  Frames();
  EXPECT_EQ(Current(), "ShopMallController");
  EXPECT_FALSE(Shown(tips));
  EXPECT_FALSE(Shown(bag));  // a module over a window hides everything below
  ASSERT_TRUE(BarShown());
  EXPECT_EQ(StaticModelController::staticModel()->name, "TOP_NEW");

  Tap(*shop->v()->back);
  Frames();
  EXPECT_EQ(Current(), "TipsController");
  EXPECT_TRUE(Shown(tips));
  EXPECT_TRUE(Shown(bag));
  EXPECT_FALSE(shop->v());
  EXPECT_EQ(StaticModelController::staticModel()->name, "TOP_OLD");
  EXPECT_EQ(tips->v()->initViews, 1);  // a re-show fills data again but binds once
  EXPECT_EQ(tips->v()->initDatas, 2);

  Tap(*tips->v()->back);
  Frames();
  EXPECT_EQ(Current(), "PropsController");
  EXPECT_TRUE(Shown(bag));

  // Home from the top bar: everything above the hall closes and the hall shows again.
  Tap(*StaticModelView::Instance()->node().FindDeep("btnHome"));
  Frames();
  EXPECT_EQ(Current(), "MainGameController");
  EXPECT_TRUE(Shown(hall));
  EXPECT_FALSE(bag->v());
  EXPECT_FALSE(BarShown());
  EXPECT_FALSE(UILoading::IsShown());
  EXPECT_EQ(UIManager::UIList().size(), 2u);
}

TEST_F(Journey, TopBarBackAndHomeGuardEachOther) {
  UiHooks::currentScene = UIManager::S_Main;
  Enter();
  UIManager::NextMoudle(bag);
  Frames();
  UIManager::NextMoudle(shop);
  Frames();
  Node& bar = StaticModelView::Instance()->node();
  Node* back = bar.FindDeep("btnBack");
  Tap(*back);
  Frames();
  EXPECT_EQ(Current(), "PropsController");
  Tap(*StaticModelView::Instance()->node().FindDeep("btnHome"));  // within a second of the back: ignored
  Frames();
  EXPECT_EQ(Current(), "PropsController");
  // The guard runs on real time, which the frames here do not advance much; a later home is accepted.
  double start = Time::realtimeSinceStartup();
  while (Time::realtimeSinceStartup() - start < StaticModelView::kButtonGuardSeconds + 0.05) Frames(1);
  Tap(*StaticModelView::Instance()->node().FindDeep("btnHome"));
  Frames();
  EXPECT_EQ(Current(), "MainGameController");
}

TEST_F(Journey, StackSurvivesASceneChangeAndRebuildsViews) {
  Enter();
  UIManager::NextMoudle(bag);
  Frames();
  UIManager::NextMoudle(shop);
  Frames();
  UIManager::TurnBackScene("PropsController");
  World::Get().UnloadScene();
  EXPECT_FALSE(bag->v());
  EXPECT_FALSE(hall->v());
  MakeScene(true);
  Frames();
  EXPECT_EQ(Current(), "PropsController");  // resumed: the shop above it is closed
  ASSERT_TRUE(Shown(bag));
  EXPECT_EQ(bag->v()->initViews, 1);
  EXPECT_TRUE(UIManager::nextSceneName().empty());

  Tap(*bag->v()->back);
  Frames();
  EXPECT_EQ(Current(), "MainGameController");
  ASSERT_TRUE(Shown(hall));  // built again in the new scene, once
  EXPECT_EQ(hall->v()->initViews, 1);
  EXPECT_EQ(UIManager::UIList().size(), 2u);
}

// A screen that keeps every bag its re-initialisation is handed.
class BagScreen : public TestScreen {
 public:
  using TestScreen::TestScreen;
  std::vector<BaseModel> handed;
  void DoinitBack(const BaseModel& returned) override {
    handed.push_back(returned);
    TestScreen::DoinitBack(returned);
  }
};

TEST_F(Journey, TheBagRecordedForTheNextSceneReachesTheResumedScreenOnce) {
  Enter();
  auto props = MakePtr<BagScreen>("PropsController", ScreenAttrs{.path = "Test/Bag"});
  UIManager::NextMoudle(props);
  Frames();
  UIManager::NextMoudle(shop);
  Frames();
  BaseModel back;
  back.SetBool("Next", true);
  back.SetInt("curGateId", 4);
  UIManager::TurnBackScene("PropsController", back);
  EXPECT_TRUE(UIManager::nextSceneObject().GetBool("Next"));
  World::Get().UnloadScene();
  MakeScene(true);
  Frames();
  ASSERT_EQ(Current(), "PropsController");
  ASSERT_EQ(props->handed.size(), 1u);
  EXPECT_TRUE(props->handed[0].GetBool("Next"));
  EXPECT_EQ(props->handed[0].GetInt("curGateId"), 4);
  EXPECT_TRUE(UIManager::nextSceneObject().boolDic.empty());  // handed over, not kept for a later scene
  EXPECT_TRUE(UIManager::nextSceneObject().intDic.empty());

  // Recorded without a bag: the screen gets an empty one. A name that no screen bears drops the bag at the next
  // scene's start and keeps the name.
  UIManager::TurnBackScene("PropsController");
  World::Get().UnloadScene();
  MakeScene(true);
  Frames();
  ASSERT_EQ(props->handed.size(), 2u);
  EXPECT_TRUE(props->handed[1].boolDic.empty());
  UIManager::TurnBackScene("NoSuchController", back);
  World::Get().UnloadScene();
  MakeScene(true);
  Frames();
  EXPECT_EQ(props->handed.size(), 2u);
  EXPECT_TRUE(UIManager::nextSceneObject().boolDic.empty());
  EXPECT_EQ(UIManager::nextSceneName(), "NoSuchController");
}

TEST_F(Journey, UnwindByNameNeverMatchesTheBottomAndStopsAtTheUpperTwin) {
  Enter();
  auto bag2 = Screen("PropsController", "Bag");
  for (auto& s : {bag, shop, bag2}) {
    UIManager::NextMoudle(s);
    Frames();
  }
  EXPECT_FALSE(UIManager::ToMoudle("LoginController"));
  EXPECT_EQ(UIManager::UIList().size(), 5u);
  EXPECT_EQ(UIManager::ToMoudle("PropsController"), bag2);
  EXPECT_EQ(UIManager::UIList().size(), 5u);
  EXPECT_EQ(UIManager::ToMoudle("ShopMallController"), shop);
  EXPECT_EQ(UIManager::UIList().size(), 4u);
  Frames();
  EXPECT_TRUE(Shown(shop));
  // The rebuild replaced the old view rather than leaving it beside the new one.
  EXPECT_EQ(root->node().FindDeep("Shop")->GetComponent<TestScreenView>(), shop->v());
  int shops = 0;
  root->node().Walk([&](Node& n) { shops += n.name == "Shop"; });
  EXPECT_EQ(shops, 1);
}

TEST_F(Journey, MissingTemplateLeavesThePreviousScreenUsable) {
  Enter();
  UIManager::NextMoudle(bag);
  Frames();
  struct Case {
    const char* what;
    ScreenAttrs attrs;
    MoudleType type;
  };
  const Case cases[] = {
      {"built-in module", {.path = "Test/Nowhere"}, MoudleType::module},
      {"remote module", {.path = "Test/Nowhere", .loading = LoadingFrom::REMOTE}, MoudleType::module},
      {"built-in window", {.path = "Test/Nowhere"}, MoudleType::window},
      {"remote window", {.path = "Test/Nowhere", .loading = LoadingFrom::REMOTE}, MoudleType::window},
      {"template without its view", {.path = "Common/Mask"}, MoudleType::module},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIManager::NextMoudle(MakePtr<TestScreen>("GhostController", c.attrs, c.type));
    Frames(4);
    EXPECT_EQ(Current(), "PropsController");
    EXPECT_EQ(UIManager::UIList().size(), 3u);
    EXPECT_TRUE(Shown(bag));
    EXPECT_FALSE(UILoading::IsShown());
    EXPECT_EQ(UILoading::maxLevel(), 0);
  }
  Tap(*bag->v()->back);  // and it still answers
  Frames();
  EXPECT_EQ(Current(), "MainGameController");
}

TEST_F(Journey, TheTopBarShowsThePlayersAmountsAndAPushedRecordAtOnce) {
  auto user = MakePtr<UserData>();
  user->gold = 123456;
  user->diamond = 88;
  user->energy = 30;
  UserInstance::SetUserData(user);
  Enter();
  UIManager::NextMoudle(bag);
  Frames();
  ASSERT_TRUE(BarShown());
  auto text = [](const char* name) {
    return StaticModelController::staticModel()->FindDeep(name)->GetComponent<Label>()->text();
  };
  EXPECT_EQ(text("labelGold"), "12.35万");  // in the hall's short form, to two decimals below a million
  EXPECT_EQ(text("labelDiamond"), "88");
  EXPECT_EQ(text("labelEnergy"), "30 / 200");
  auto pushed = MakePtr<Player>();
  pushed->gold = 500;
  pushed->diamond = 90;
  pushed->energy = 31;
  DataHelper::InjectionPlayerToUser(user, pushed);
  EXPECT_EQ(text("labelGold"), "500");
  EXPECT_EQ(text("labelDiamond"), "90");
  pushed->gold = 2013000;
  pushed->energy = 1180;
  DataHelper::InjectionPlayerToUser(user, pushed);
  EXPECT_EQ(text("labelGold"), GameTool::DisplayValueResource(2013000));  // as the hall writes it
  EXPECT_EQ(text("labelGold"), "201.3万");
  EXPECT_EQ(text("labelEnergy"), "1180 / 200");
}

TEST_F(Journey, AFailedScreenOverOneWithoutTheTopBarLeavesTheBarHidden) {
  Enter();
  ASSERT_FALSE(BarShown());
  for (MoudleType type : {MoudleType::window, MoudleType::module}) {
    UIManager::NextMoudle(MakePtr<TestScreen>("GhostController", ScreenAttrs{.path = "Test/Nowhere"}, type));
    Frames(4);
    EXPECT_EQ(Current(), "MainGameController");
    EXPECT_FALSE(BarShown());
  }
}

// A screen's own setting overrides its class's on the top bar, both ways; over the recharge screen a request to
// hide the bar (a pop-up closing) leaves it shown.
TEST_F(Journey, TheForcedTopBarRuleAndTheRechargeScreensBar) {
  Enter();
  struct Case {
    bool classHides;
    std::optional<bool> forced;
    bool shown;
  };
  for (const Case& c :
       {Case{true, false, true}, Case{false, true, false}, Case{true, {}, false}, Case{false, {}, true}}) {
    SCOPED_TRACE(std::to_string(c.classHides) + (c.forced ? (*c.forced ? " forced hide" : " forced show") : ""));
    Ptr<TestScreen> s = Screen("RoleController", "Bag", {.noStaticTop = c.classHides});
    s->forceNoStaticTop = c.forced;
    UIManager::NextMoudle(s);
    Frames();
    EXPECT_EQ(BarShown(), c.shown);
    s->DoMoveBack();
    Frames();
  }
  UIManager::NextMoudle(Screen("ChargeAndVIPController", "Shop"));
  Frames();
  ASSERT_TRUE(BarShown());
  StaticModelController::HideStaticMoudle();
  EXPECT_TRUE(BarShown());
}

TEST_F(Journey, TheHallSlidesItsBarsInAfterAModuleButNotAfterAWindow) {
  Enter();
  std::vector<bool> told;
  UiHooks::setHallTweenIn = [&](bool on) { told.push_back(on); };
  UIManager::NextMoudle(bag);  // a module
  Frames();
  UIManager::NextMoudle(tips);  // a window over a module
  Frames();
  UIManager::NextMoudle(Screen("QuizController", "Quiz", {}, MoudleType::window));  // a window over a window
  Frames();
  UIManager::NextMoudleForNewWinAsync(Screen("ShopMallController", "Shop", {}, MoudleType::window));
  Frames();
  UiHooks::setHallTweenIn = nullptr;
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// A window opened over a screen is drawn and tapped over the list inside it, though the screen's inner panel
// and list carry depths that together pass the window's own; closed, it gives the list its taps back.
TEST_F(Journey, AWindowCoversTheListsOfTheScreenBelow) {
  memory["UIPrefab/Test/Deep"] = R"(<panel name="Deep" depth="20" view="TestScreenView">
      <sprite name="bg" sprite="win_panel" type="sliced" size="800 440" hit="block"/>
      <label name="title" style="heading" text="Deep" size="300 40" pos="0 170"/>
      <panel name="inner" depth="30">
        <scroll name="list" size="400 300" padding="0"><button name="row" style="gold" text="领取" size="200 60"/></scroll>
      </panel>
      <button name="back" style="rose" text="返回" size="150 56" pos="0 -180"/>
    </panel>)";
  memory["UIPrefab/Test/Pop"] = R"(<panel name="Pop" depth="21" view="TestScreenView">
      <sprite name="bg" sprite="win_panel" type="sliced" size="420 260" hit="block"/>
      <label name="title" style="heading" text="Pop" size="300 40" pos="0 90"/>
      <button name="back" style="rose" text="关闭" size="150 56" pos="0 -80"/>
    </panel>)";
  Enter();
  auto deep = Screen("PropsController", "Deep");
  auto pop = Screen("TipsController", "Pop", {}, MoudleType::window);
  UIManager::NextMoudle(deep);
  Frames();
  Node* row = deep->v()->node().FindDeep("row");
  ASSERT_TRUE(row);
  int claims = 0;
  row->GetComponent<Button>()->OnClick([&] { ++claims; });
  Tap(*row);
  EXPECT_EQ(claims, 1);

  UIManager::NextMoudle(pop);
  Frames();
  ASSERT_TRUE(Shown(pop) && Shown(deep));
  Node& card = *pop->v()->node().Find("bg");
  EXPECT_GT(root->DrawOrder(*card.GetComponent<Widget>()), root->DrawOrder(*row->GetComponent<Widget>()));
  Vec2 px;
  std::string why;
  EXPECT_FALSE(root->TapPoint(*row, px, &why));
  EXPECT_EQ(why, "covered by UIManager/Pop/bg");
  root->Tap(root->PixelTransform(*row).Apply({0, 0}));
  Frames(1);
  EXPECT_EQ(claims, 1);

  Tap(*pop->v()->back);
  Frames();
  EXPECT_EQ(Current(), "PropsController");
  Tap(*row);
  EXPECT_EQ(claims, 2);
}

TEST_F(Journey, AModuleOverAWindowThatFailsShowsTheWindowAgain) {
  Enter();
  UIManager::NextMoudle(bag);
  Frames();
  UIManager::NextMoudle(tips);
  Frames();
  UIManager::NextMoudle(MakePtr<TestScreen>("GhostController", ScreenAttrs{.path = "Test/Nowhere"}));
  Frames();
  EXPECT_EQ(Current(), "TipsController");
  EXPECT_TRUE(Shown(tips));
  EXPECT_TRUE(Shown(bag));
}

TEST_F(Journey, RefusedAndLimitedOpeningsLeaveTheStack) {
  Enter();
  UiHooks::showCharge = [] { return false; };
  auto charge = Screen("ChargeAndVIPController", "Shop", {.appleIOSLimit = true});
  EXPECT_EQ(UIManager::NextMoudle(charge), charge);
  EXPECT_FALSE(UILoading::IsShown());
  Frames();
  EXPECT_EQ(Current(), "MainGameController");
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("敬请期待"));
}

TEST_F(Journey, AScreenWithoutAViewIsBuiltOnceWhenTheScreenAboveCloses) {
  Enter();
  UIManager::NextMoudle(bag);
  Frames();
  UIManager::NextMoudle(tips);
  Frames();
  UIManager::TurnBackScene("TipsController");
  World::Get().UnloadScene();
  MakeScene(true);
  Frames();
  // The window's resume builds the bag below it through its DoHide(true).
  ASSERT_TRUE(Shown(tips));
  ASSERT_TRUE(Shown(bag));
  TestScreenView* bagView = bag->v();
  Tap(*tips->v()->back);
  Frames();
  EXPECT_EQ(bag->v(), bagView);
  EXPECT_EQ(bag->v()->initViews, 1);
}

TEST_F(Journey, TheMaskKeepsItsLevels) {
  struct Step {
    char op;
    int level;
    bool shownAfter;
  };
  const std::vector<std::vector<Step>> cases = {
      {{'s', 1, true}, {'c', 0, true}, {'c', 1, false}},
      {{'s', 0, true}, {'s', 0, true}, {'c', 0, false}},
      {{'s', 2, true}, {'c', 1, true}, {'c', 2, false}},
  };
  for (const auto& steps : cases) {
    for (const Step& s : steps) {
      if (s.op == 's')
        UILoading::Show(s.level);
      else
        UILoading::Close(s.level);
      EXPECT_EQ(UILoading::IsShown(), s.shownAfter) << s.op << s.level;
    }
    EXPECT_EQ(UILoading::maxLevel(), 0);
  }
  // A level survives a scene change; the new scene's mask starts hidden.
  UILoading::Show(1);
  World::Get().UnloadScene();
  MakeScene(true);
  Frames(1);
  EXPECT_FALSE(UILoading::IsShown());
  UILoading::Close(0);
  EXPECT_EQ(UILoading::maxLevel(), 1);
}

}  // namespace

namespace {

struct Unwind : UiFrameTest {
  Ptr<TestScreen> login = Screen("LoginController", "Login", {.noStaticTop = true});
  Ptr<TestScreen> chapters = Screen("GateSlectController", "Hall");
  Ptr<TestScreen> seasons = Screen("TranscriptSeasonController", "Bag");
  Ptr<TestScreen> gate = Screen("GateInfoController", "Tips");
};

TEST_F(Unwind, ClosingListedScreensShowsTheNamedOnesAgainWithoutBindingTwice) {
  UIManager::CreateFirstMoudle(login);
  for (auto& s : {chapters, seasons, gate}) {
    UIManager::NextMoudle(s);
    Frames();
  }
  ASSERT_EQ(Current(), "GateInfoController");
  UIManager::ToNextModleAndRemoeModleByCnt({"GateInfoController", "TranscriptSeasonController", "NoSuchController"},
                                           "GateSlectController");
  Frames();
  EXPECT_EQ(Current(), "GateSlectController");
  EXPECT_EQ(UIManager::UIList().size(), 2u);
  EXPECT_TRUE(Shown(chapters));
  EXPECT_EQ(chapters->v()->initViews, 1);
  EXPECT_EQ(chapters->v()->initDatas, 2);
  Tap(*chapters->v()->back);  // one handler, one back
  Frames();
  EXPECT_EQ(Current(), "LoginController");
}

TEST_F(Unwind, BackByNameBuildsTheScreenAgainInPlaceOfItsOldView) {
  UIManager::CreateFirstMoudle(login);
  UIManager::NextMoudle(chapters);
  Frames();
  UIManager::NextMoudle(gate);
  Frames();
  auto views = [] {
    int n = 0;
    for (auto& ch : UIManager::getGameObject()->children()) n += ch->name == "Hall" && !ch->IsDestroying();
    return n;
  };
  ASSERT_EQ(views(), 1);
  EXPECT_EQ(UIManager::ToMoudle("GateSlectController").get(), chapters.get());
  Frames();
  EXPECT_EQ(views(), 1);  // the first view is gone, not orphaned
  EXPECT_TRUE(Shown(chapters));
  EXPECT_EQ(UIManager::UIList().size(), 2u);
  // By position: the screens above it are forgotten without being closed, and it is built again.
  UIManager::NextMoudle(seasons);
  Frames();
  UIManager::ToMoudle(chapters, 1);
  Frames();
  EXPECT_EQ(UIManager::UIList().size(), 2u);
  EXPECT_EQ(views(), 1);
  EXPECT_TRUE(Shown(chapters));
}

TEST_F(Unwind, BackToAStackedScreenOfTheSameClass) {
  UIManager::CreateFirstMoudle(login);
  UIManager::NextMoudle(chapters);
  Frames();
  UIManager::NextMoudle(gate);
  Frames();
  auto again = Screen("GateSlectController", "Hall");
  EXPECT_EQ(UIManager::ToMoudle(again, std::any()).get(), chapters.get());
  Frames();
  EXPECT_EQ(Current(), "GateSlectController");
  EXPECT_TRUE(Shown(chapters));
  EXPECT_FALSE(UIManager::ToMoudle(Screen("ShopMallController", "Shop"), std::any()));
}

}  // namespace

namespace {

TEST_F(Unwind, SeveralScreensAtOnceBuildOnlyTheLastAndGoClearsDownToTheBottom) {
  UIManager::CreateFirstMoudle(login);
  Frames();
  UIManager::NextMoudles({chapters, seasons});
  Frames();
  EXPECT_EQ(Current(), "TranscriptSeasonController");
  EXPECT_FALSE(chapters->v());  // pushed, built only when it shows
  EXPECT_TRUE(Shown(seasons));
  EXPECT_FALSE(Shown(login));
  UIManager::GoMoudle(gate);
  Frames();
  ASSERT_EQ(UIManager::UIList().size(), 2u);
  EXPECT_EQ(Current(), "GateInfoController");
  EXPECT_FALSE(seasons->v());
  EXPECT_FALSE(UILoading::IsShown());
}

}  // namespace

namespace {

// Each amount of the top bar wears its own icon in both bar styles: the lingxi power that the strengthen tab shows
// in the energy chip's place must not read as energy.
TEST_F(Journey, TopBarChipsWearTheirOwnIcons) {
  UiHooks::currentScene = UIManager::S_Main;
  Enter();
  for (Ptr<TestScreen> screen : {bag, shop}) {
    UIManager::NextMoudle(screen);
    Frames();
    ASSERT_TRUE(BarShown());
    Node& bar = StaticModelView::Instance()->node();
    std::map<std::string, std::string> byIcon;
    for (const char* chip : {"obj_gold", "obj_diamond", "obj_enery", "obj_friend", "obj_lingxiPower"}) {
      Node* c = bar.FindDeep(chip);
      ASSERT_TRUE(c) << chip;
      Node* icon = c->FindDeep("icon");
      ASSERT_TRUE(icon && icon->GetComponent<Sprite>()) << chip;
      const std::string& sprite = icon->GetComponent<Sprite>()->spriteName();
      EXPECT_TRUE(UiAtlases::Has(sprite)) << chip << ": " << sprite;
      auto [it, fresh] = byIcon.emplace(sprite, chip);
      EXPECT_TRUE(fresh) << chip << " wears " << sprite << " as " << it->second << " does, in "
                         << StaticModelController::staticModel()->name;
    }
  }
}

}  // namespace
