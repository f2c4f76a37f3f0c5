// The main hall on the real templates: the panel follows the player's data, pushed red points light their buttons
// within one refresh, functions reached during the session play their unlock, a level rise shows its pop-up, and
// the hall looks right at three screen shapes.
#include "HallFixture.h"
#include "core/DataHelper.h"
#include "engine/host/Settings.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/gl/GlContext.h"
#include "hall/MainGame.h"
#include "hall/MainGameTeam.h"
#include "hall/TeamLevelUp.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuidePanel.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"
#include "model/ItemRecords.h"
#include "model/RechargeRecords.h"
#include "net/NetWorkDictionary.h"
#include "net/SessionPushes.h"
#include "ui/Screens.h"

namespace {

// Shared base of the tests below. It puts the guide session at (40,0), past the big steps below 10
// for which the hall opens the overlay by itself, so a lesson shows only in a test that calls Init
// with an earlier step.
struct Hall : HallTest {
  void SetUp() override {
    HallTest::SetUp();
    PlayerGuiderInstance::Session().Init(40, 0);
  }
  // Makes the hall the first module and runs half a second of frames, so its opening work,
  // including the first pop-up call, is over when the reference comes back. Session has to be
  // called first, since the hall reads the player's data as it opens.
  UIMainGameView& Open() {
    UIManager::CreateFirstMoudle(MakePtr<MainGameController>());
    Wait(0.5);
    return *UIMainGameView::Instance();
  }
  static std::string Text(const Outlet<Label>& l) { return l->text(); }
};

TEST_F(Hall, ThePanelFollowsThePlayersData) {
  Session(42);
  UIMainGameView& hall = Open();
  EXPECT_EQ(Text(hall.playerName), "晨露");
  EXPECT_EQ(Text(hall.playerLV), "42");  // the template writes "Lv." before it
  // Session gives 864000 gold, and 864000 / 10000 = 86.4, written with the unit for ten thousand.
  // The pushed 5 further down stays a plain number.
  EXPECT_EQ(Text(hall.labelGold), "86.4万");
  EXPECT_EQ(Text(hall.labelEnergy), "96 / 200");
  EXPECT_EQ(hall.vipLevel->spriteName(), "vip_0");
  // The push is a copy, so the session's own player keeps its old values until the injection. No
  // frame runs between the injection and the checks after it: the labels have to change within
  // that call, not at the next refresh.
  auto pushed = MakePtr<Player>(*UserInstance::UserData()->player);
  pushed->level = 43;
  pushed->gold = 5;
  pushed->name = "晨露露";
  pushed->vipLevel = 3;
  DataHelper::InjectionPlayerToUser(UserInstance::UserData(), pushed);
  EXPECT_EQ(hall.vipLevel->spriteName(), "vip_3");
  EXPECT_EQ(Text(hall.playerLV), "43");
  EXPECT_EQ(Text(hall.labelGold), "5");
  EXPECT_EQ(Text(hall.playerName), "晨露露");
}

TEST_F(Hall, APushedMailLightsItsRedPointWithinARefresh) {
  Session(42);
  UIMainGameView& hall = Open();
  EXPECT_FALSE(UIMainGameView::RedPointShown(&hall.mailBtn->node()));
  RedPointInfo info;
  info.hasNewMail = 1;
  // Cleared before the push, so that only the pushed record can light the button.
  UserInstance::instance().redPoint.hasNewMail = 0;
  SessionPushes::Of(PushDefault::kPushRedPoint).Raise(MakePtr<RedPointInfo>(info));
  // Nothing is tapped or reopened here, so the hall's own periodic refresh has to pick the push up
  // within these 2.5 seconds.
  Wait(2.5);
  EXPECT_TRUE(UIMainGameView::RedPointShown(&hall.mailBtn->node()));
}

TEST_F(Hall, AFunctionReachedDuringTheSessionPlaysItsUnlock) {
  auto row = MakePtr<OpenLevelDefine>();
  row->id = 5;
  row->name = "合成";
  row->ico = "compound";
  row->level = 10;
  PutTable<OpenLevelDefine>({row});
  Session(9);
  UIMainGameView& hall = Open();
  EXPECT_FALSE(hall.compoundBtn->node().activeSelf()) << "compounding opens at 10";
  // The level is written straight into the user data, without a push, and crosses the row's
  // threshold of 10. Hiding and showing the hall then sends it through its activation again, where
  // the newly reached function is announced.
  UserInstance::UserData()->level = 10;
  hall.node().SetActive(false);
  hall.node().SetActive(true);
  Frames(2);
  EXPECT_FALSE(hall.CanClickRoleToRoleShow) << "the hero tap waits for the unlock";
  EXPECT_TRUE(Visible("合成 开启"));
  // Long enough for the announcement and its landing. Three things have to hold together
  // afterwards: the button is there, the hero tap works again and the mask no longer blocks the
  // hall.
  Wait(2.2);
  EXPECT_TRUE(hall.compoundBtn->node().activeSelf());
  EXPECT_TRUE(hall.CanClickRoleToRoleShow);
  EXPECT_FALSE(hall.maskPanel->activeSelf());
}

// The recharge offer by level speaks only when nothing else does in the hall: it waits while a function's unlock is
// announced and follows when the star has landed; with a lesson's overlay on the hall it waits for a later visit.
TEST_F(Hall, TheRechargeOfferWaitsForTheUnlockAndForALesson) {
  int offered = 0;
  // The offer's key runs a counter instead of a screen, so nothing covers the hall and the count
  // tells exactly when the offer was asked for: 1 at opening, still 1 during the announcement, 2
  // after it, and still 2 with a lesson up.
  Navigator::Register(UIMainGameView::kChargeLevel, {.run = [&offered](GotoHelper&, const std::any&) { ++offered; }});
  auto row = MakePtr<OpenLevelDefine>();
  row->id = 5;
  row->name = "合成";
  row->ico = "compound";
  row->level = 10;
  PutTable<OpenLevelDefine>({row});
  Session(9);
  UIMainGameView& hall = Open();
  EXPECT_EQ(offered, 1) << "nothing else speaks: the offer shows";
  UserInstance::UserData()->level = 10;
  hall.node().SetActive(false);
  hall.node().SetActive(true);
  Frames(2);
  EXPECT_TRUE(Visible("合成 开启"));
  EXPECT_EQ(offered, 1) << "the unlock's announcement speaks first";
  Wait(2.2);
  EXPECT_TRUE(hall.compoundBtn->node().activeSelf());
  EXPECT_EQ(offered, 2) << "and the offer follows once it has landed";
  PutTable<GuiderInfo>({[] {
    auto g = MakePtr<GuiderInfo>();
    g->bigid = 5, g->smallid = 1, g->guiderText = "点这里。", g->isKey = true, g->nextStep = "";
    return g;
  }()});
  // Big step 5 is below 10, so the next showing of the hall opens the overlay. The session has to
  // be moved before the hall is activated, because the choice between lesson and offer is made on
  // that activation.
  PlayerGuiderInstance::Session().Init(5, 1);
  hall.node().SetActive(false);
  hall.node().SetActive(true);
  Frames(2);
  ASSERT_TRUE(NewbieGuideView::Instance());
  EXPECT_EQ(offered, 2) << "a lesson on the hall is not covered by the offer";
}

// A hall reached in the middle of the guided line-up (its drag rows belong to the line-up) shows the row that opens
// the line-up again, as a login there would, not the drag row it could not move on.
TEST_F(Hall, TheHallMidWayThroughTheGuidedLineUpLeadsBackToIt) {
  // Builds a row of big step 2. Its click position of -3000 lies far outside the screen, and with
  // arbitrary set a tap elsewhere moves the row on, so the test can tap a bare corner instead of
  // finding a button.
  auto row = [](int32_t small, const char* text, bool key, const char* next) {
    auto g = MakePtr<GuiderInfo>();
    g->bigid = 2, g->smallid = small, g->guiderText = text, g->isKey = key, g->nextStep = next;
    g->clickX = g->clickY = -3000;
    g->arbitrary = true;
    return g;
  };
  PutTable<GuiderInfo>({row(3, "点这里打开布阵。", true, "2,4,0"), row(4, "把金穗拖到晨露身边。", false, "2,5,0"),
                        row(5, "再把蓝铃拖到另一边。", false, "")});
  Session(1);
  PlayerGuiderInstance::Session().Init(2, 3);
  // Replaces the script of row (2,3) with one that only closes the overlay. The tap then leaves
  // the session at (2,4) with the hall still on top and no overlay, which is the state of a player
  // who came back half-way. TearDown restores the script.
  StandInScript(2, "Step_2_3_0", [] { NewbieGuideView::Instance()->Close(); });
  UIMainGameView& hall = Open();
  Wait(1);
  ASSERT_TRUE(NewbieGuideView::Instance());
  TapPixel({40, 40});
  Frames(3);
  ASSERT_TRUE(PlayerGuiderInstance::Session().IsStep(2, 4));
  ASSERT_FALSE(NewbieGuideView::Instance());
  // Plays the return to the hall. The session stands at (2,4), a drag row that needs the line-up
  // screen, and the activation has to move it back to (2,3), both in the session and in the row on
  // display.
  hall.node().SetActive(false);
  hall.node().SetActive(true);
  Wait(1);
  ASSERT_TRUE(NewbieGuideView::Instance());
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsStep(2, 3));
  EXPECT_EQ(NewbieGuideView::current()->guiderInfo->smallid, 3);
  EXPECT_TRUE(Visible("点这里打开布阵。"));
}

// The hall reached in the middle of a guided screen's rows goes back to the hall's row that opens that screen: the
// draws' rows to the big step's welcome before the summon button, the line-up's to the line-up button, and the
// line-up's drags and save even when their overlay still stands (a screen opened over the line-up led home); the
// campaign's rows to their big step's resume point in the hall. The rows whose own tap leads to the hall keep their
// overlay; the hall's own rows stay.
TEST_F(Hall, TheHallReachedMidWayThroughAGuidedScreenLeadsBackToItsOpeningRow) {
  struct Row {
    int32_t big, small;
    const char* text;
    bool key;
    const char* next;
  };
  // The rows marked as key, (1,1), (2,3), (3,0) and (4,10), are the ones the hall can start from
  // again; every case below without an overlay ends on one of them. Changing a key flag here
  // therefore changes what the cases can expect.
  const std::vector<Row> rows = {
      {1, 1, "欢迎来到大厅。", true, "1,2,0"},        {1, 2, "先去召唤伙伴吧。", false, "1,3,0"},
      {1, 3, "免费十连召唤。", false, "1,4,0"},       {1, 4, "金穗加入了队伍。", false, "1,5,0"},
      {1, 5, "点这里回到契约。", false, "2,0,0"},     {2, 0, "再召唤一次。", false, "2,1,0"},
      {2, 1, "两次召唤都完成啦。", false, "2,2,0"},   {2, 2, "点这里回大厅吧。", false, "2,3,0"},
      {2, 3, "点这里打开布阵。", true, "2,4,0"},      {2, 4, "把金穗拖到晨露身边。", false, "2,5,0"},
      {2, 5, "再把蓝铃拖到另一边。", false, "2,6,0"}, {2, 6, "点这里保存阵容。", false, "2,7,0"},
      {2, 7, "回大厅出发冒险吧！", false, "3,0,0"},   {3, 0, "选择第一关。", true, "3,3,0"},
      {3, 3, "这是第一季。", false, "4,0,0"},         {4, 0, "队伍升级啦。", false, "4,1,0"},
      {4, 1, "第一关通过啦。", false, "4,2,0"},       {4, 10, "继续冒险吧。", true, "4,1,0"},
  };
  std::vector<Ptr<GuiderInfo>> table;
  for (const Row& r : rows) {
    auto g = MakePtr<GuiderInfo>();
    g->bigid = r.big, g->smallid = r.small, g->guiderText = r.text, g->isKey = r.key, g->nextStep = r.next;
    g->clickX = g->clickY = -3000;
    g->arbitrary = true;
    table.push_back(g);
  }
  PutTable<GuiderInfo>(table);
  struct Case {
    int32_t big, small;
    bool standing;  // the row's overlay still up when the hall shows
    int32_t shownBig, shownSmall;
  };
  // Without an overlay, (2,0) goes back across the big step to (1,1), because the second draw is
  // still to be made, while (2,1) goes forward to (2,3), since both draws are done. With an
  // overlay standing, only (2,4) and (2,6) are moved, to (2,3); the others keep their row.
  const Case cases[] = {
      {1, 3, false, 1, 1},  {1, 5, false, 1, 1},  {2, 0, false, 1, 1},   {2, 1, false, 2, 3}, {2, 2, false, 2, 3},
      {2, 5, false, 2, 3},  {2, 7, false, 2, 3},  {2, 4, true, 2, 3},    {2, 6, true, 2, 3},  {2, 2, true, 2, 2},
      {2, 7, true, 2, 7},   {1, 1, false, 1, 1},  {1, 2, true, 1, 2},    {3, 0, false, 3, 0}, {3, 3, false, 3, 0},
      {4, 0, false, 4, 10}, {4, 1, false, 4, 10}, {4, 10, false, 4, 10}, {4, 0, true, 4, 0},
  };
  Session(1);
  UIMainGameView& hall = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.big) + "," + std::to_string(c.small) + (c.standing ? " standing" : ""));
    // One hall serves all the cases, so it is hidden before the last case's overlay and current
    // row are cleared. Otherwise the active hall could react to the half-cleared state, or a row
    // left from the case before could pass for this one's result.
    hall.node().SetActive(false);
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->Close();
    NewbieGuideView::SetCurrent(nullptr);
    Frames(2);
    PlayerGuiderInstance::Session().Init(c.big, c.small);
    // The overlay has to be up before the hall is activated, since the case is about what the hall
    // does with one it finds there. Opened afterwards, it would test the hall's own opening
    // instead.
    if (c.standing) ASSERT_TRUE(NewbieGuideView::Open());
    hall.node().SetActive(true);
    Wait(1);
    ASSERT_TRUE(NewbieGuideView::Instance());
    ASSERT_TRUE(NewbieGuideView::current());
    const GuiderInfo& shown = *NewbieGuideView::current()->guiderInfo;
    EXPECT_EQ(shown.bigid, c.shownBig);
    EXPECT_EQ(shown.smallid, c.shownSmall);
    EXPECT_TRUE(Visible(shown.guiderText));
  }
}

TEST_F(Hall, ALevelRiseShowsItsPopup) {
  Session(9);
  Open();
  // Both records are copies, and the new one is copied from the old, so they differ only in level
  // and energy. The signal takes them in the order before, after.
  auto old = MakePtr<Player>(*UserInstance::UserData()->player);
  auto now = MakePtr<Player>(*old);
  now->level = 11;
  now->energy = 150;
  SessionPushes::Signals().teamLevelUp.Raise(old, now);
  Frames(3);
  TeamLevelUpView* pop = TeamLevelUpController::Get().goView.get();
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->levelFrom->text(), "9");
  EXPECT_EQ(pop->levelTo->text(), "11");
  // The old record carries Session's 96 energy, yet the first figure expected is 0, so the pop-up
  // does not simply print the old record's energy. The second figure is the new record's 150.
  EXPECT_EQ(pop->energyFrom->text(), "0");
  EXPECT_EQ(pop->energyTo->text(), "150");
  // The pushed record itself takes the place of the one Session stored as OldPlayerData, so the
  // next rise is measured from level 11.
  EXPECT_EQ(UserInstance::instance().OldPlayerData, now) << "the same rise is not shown twice";
  Tap(pop->maskBtn->node());
  Frames(2);
  EXPECT_FALSE(TeamLevelUpController::Get().goView);
}

// The share and season-pass buttons open their screens as windows even where the screen is made as a module: the
// hall stays active beneath, its refresh running; the tasks button's screen, opened as the next screen, covers it.
TEST_F(Hall, WindowButtonsKeepTheHallActiveBeneath) {
  // Makes the same simple panel for whichever key is tried and forces its type to module. A button
  // that wants a window therefore has to ask for one itself, as the screen's own type would cover
  // the hall.
  auto asModule = [](const std::any&) {
    auto c = MakePtr<NewbieGuidePanelController>();
    c->type = MoudleType::module;
    return Ptr<BaseController>(c);
  };
  struct Case {
    const char* key;
    void (UIMainGameView::*click)();
    bool hallStays;
  };
  Session(42);
  Open();
  for (Case c : {Case{UIMainGameView::kShare, &UIMainGameView::ClickShare, true},
                 Case{UIMainGameView::kPermit, &UIMainGameView::OnClickPermit, true},
                 Case{GotoHelper::kTask, &UIMainGameView::OnClick_NewbieTask, false}}) {
    Navigator::Register(c.key, {.make = asModule});
    // Fetched anew in every round, so the loop does not depend on the hall being the same object
    // after a module has covered it.
    UIMainGameView& hall = *UIMainGameView::Instance();
    (hall.*c.click)();
    Wait(0.5);
    EXPECT_EQ(Screens::Current(), "NewbieGuidePanelController") << c.key;
    // The screen on top is the same in the three cases, so only this tells them apart: under a
    // window the hall stays active and its refresh goes on, under a module it is switched off.
    EXPECT_EQ(hall.isActiveAndEnabled(), c.hallStays) << c.key;
    UIManager::BackUIMainGameView();
    Wait(0.5);
    // An assertion rather than an expectation, because the next case clicks a button of the hall
    // and means nothing if the hall is not back on top.
    ASSERT_EQ(Screens::Current(), "MainGameController") << c.key;
  }
}

TEST_F(Hall, KeysWithoutAFeatureSayComingSoonAndLeaveNoMask) {
  Session(42);
  UIMainGameView& hall = Open();
  Tap(hall.mailBtn->node());
  Frames(2);
  EXPECT_TRUE(Visible("敬请期待"));
  EXPECT_EQ(Screens::Current(), "MainGameController");
}

TEST_F(Hall, LooksRightAtThreeScreenShapes) {
  std::string error;
  // The context is held in a local until the test ends, since the screenshots and the camera
  // further down draw through it.
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  ASSERT_TRUE(UseContentAssets());
  std::vector<Ptr<OpenLevelDefine>> features;
  // The highest level here is 16 and the player is at 42, so the listed functions count as reached
  // and their buttons take up room in the pictures, which is the crowded case for the layout.
  for (auto [ico, level] : std::vector<std::pair<const char*, int32_t>>{{"friend", 6},
                                                                        {"compound", 10},
                                                                        {"ranking", 10},
                                                                        {"dollhouse", 12},
                                                                        {"furniture", 12},
                                                                        {"challenge", 15},
                                                                        {"radar", 16}}) {
    auto r = MakePtr<OpenLevelDefine>();
    r->ico = ico;
    r->level = level;
    features.push_back(r);
  }
  PutTable<OpenLevelDefine>(features);
  // Hero 2 stands in the first slot, the one tapped later, and three filled slots mean three
  // models to load, which loadDone confirms below.
  Session(42, {2, 1, 3, 0, 0, 0});
  UserInstance::UserData()->head = 2;
  UserInstance::UserData()->faceLevel = 35;
  UserInstance::instance().playerExtra->petList.push_back(MakePtr<PlayerPet>());
  UserInstance::instance().redPoint.hasNewMail = 1;
  UserInstance::instance().redPoint.hasSignIn = 1;
  UIMainGameView& hall = Open();
  Settle();
  Wait(1);
  // The first Settle waits for the loads already in flight; this one catches those that begin
  // during the second in between, so no picture is taken of a half-loaded hall.
  Settle();
  struct Shape {
    int w, h;
    const char* file;
  };
  for (Shape s :
       {Shape{1280, 720, "hall-16x9.png"}, Shape{1024, 768, "hall-4x3.png"}, Shape{2340, 1080, "hall-19.5x9.png"}}) {
    root->SetScreenSize(s.w, s.h);
    Frames(2);
    ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/" + s.file, &error)) << error;
    for (const auto& e : root->Report()) EXPECT_FALSE(e.overflow) << s.file << ": " << e.path << " " << e.text;
    // The top group keeps to the screen's top edge and the bottom group to its bottom edge, whatever the shape.
    Vec2 size = root->VisibleSize();
    // UI rectangles are measured from the screen's centre with y upwards, so the top edge is at
    // half the visible height and the bottom edge at minus half. With 720 visible units the
    // panel's top has to lie between 340 and 380.
    Rect panel = hall.playerPanel->node().GetComponent<Widget>()->UiRect();
    Rect campaign = hall.button_copy->node().GetComponent<Widget>()->UiRect();
    EXPECT_NEAR(panel.yMax(), size.y / 2, 20) << s.file;
    EXPECT_NEAR(campaign.y, -size.y / 2, 40) << s.file;
    EXPECT_NEAR(campaign.xMax(), size.x / 2, 30) << s.file;
  }
  ASSERT_TRUE(UIMainGameTeam::Instance());
  EXPECT_EQ(UIMainGameTeam::Instance()->loadDone, 3);
  // A tap on the hero in front opens its detail, through the roster's key.
  std::any opened;
  Navigator::Register(GotoHelper::kRole, {.run = [&](GotoHelper&, const std::any& arg) { opened = arg; }});
  // The loop left the screen at 2340x1080. The size is set back and a picture drawn before the
  // camera is used, because the projection below depends on both.
  root->SetScreenSize(1280, 720);
  Frames(2);
  ASSERT_FALSE(root->Screenshot().Empty()) << "a draw gives the stage camera its place";
  UIMainGameTeam& team = *UIMainGameTeam::Instance();
  // A point 0.8 above the first position's foot, so that it falls on the hero's body. The camera
  // turns it into a screen pixel, and the direct query and the real tap both use that pixel.
  Vec3 chest = team.teamPosList.at(0)->position() + Vec3{0, 0.8f, 0};
  Vec3 px = team.teamCarmera->WorldToScreenPoint(chest);
  EXPECT_EQ(team.RoleAt({px.x, px.y}), 2);
  TapPixel({px.x, px.y});
  Frames(3);
  // Checked first because any_cast throws on an empty value. It also throws on another type, so
  // the cast below fixes the argument as an int32_t role id.
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(std::any_cast<int32_t>(opened), 2);
  EXPECT_TRUE(hall.MangerTeam->FindDeep("M2")) << "the models are named after their heroes";
  EXPECT_TRUE(hall.MangerTeam->FindDeep("2")) << "and their positions after the role ids";
  // The heroes stand in their stage idle and now and then play their short variation, then stand again.
  auto* anim = hall.MangerTeam->FindDeep("M2")->GetComponent<Animator>();
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->currentState(), "Idle");
  bool varied = false;
  // 22 * 30 = 660 steps of a thirtieth of a second make 22 seconds, two more than the longest
  // expected wait. The clip is looked for after every step, because it is short and a single check
  // at the end could miss it.
  for (int i = 0; i < 22 * 30 && !varied; ++i) {
    World::Get().Tick(1.0 / 30);
    varied = anim->IsPlaying("f_TinyIdle");
  }
  EXPECT_TRUE(varied) << "the variation comes within twenty seconds";
  Wait(2.5);
  EXPECT_EQ(anim->currentState(), "Idle");
}

}  // namespace

namespace {

TEST_F(Hall, TheGuideAndTheLevelUpPopupOnTheHall) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  ASSERT_TRUE(UseContentAssets());
  // Row 1 leads on to (5,2) and has its target on the screen; row 2 ends the chain and has its
  // target at -3000, out of view.
  auto step = [](int32_t small, const char* text, int32_t x, int32_t y) {
    auto g = MakePtr<GuiderInfo>();
    g->bigid = 5;
    g->smallid = small;
    g->guiderText = text;
    g->clickX = x;
    g->clickY = y;
    g->guiderX = -120;
    g->guiderY = 40;
    g->isKey = true;
    g->decorate = 1;
    g->nextStep = small == 1 ? "5,2,0" : "";
    return g;
  };
  PutTable<GuiderInfo>({step(1, "点这里打开背包，看看你的宝贝吧。", -230, -230), step(2, "很好！", -3000, -3000)});
  Session(12);
  PlayerGuiderInstance::Session().Init(5, 1);
  UIMainGameView& hall = Open();
  Settle();
  Wait(1);
  ASSERT_TRUE(NewbieGuideView::Instance()) << "the hall opens the guide before big step 10";
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/hall-guide.png", &error)) << error;
  // The overlay is closed first, so the next picture shows the pop-up alone. The pop-up is then
  // opened through its controller rather than through the push, which another test covers.
  NewbieGuideView::Instance()->Close();
  Frames(2);
  auto old = MakePtr<Player>(*UserInstance::UserData()->player);
  auto now = MakePtr<Player>(*old);
  now->level = 13;
  now->energy = 180;
  TeamLevelUpController::Get().Show(old, now);
  Wait(0.6);
  ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/hall-levelup.png", &error)) << error;
  for (const auto& e : root->Report()) EXPECT_FALSE(e.overflow) << e.path << " " << e.text;
  (void)hall;
}

}  // namespace

namespace {

// Counts the hall's three login pop-ups in place of their screens, so that nothing opens over the
// hall and the order of the queue can be read from the numbers. The registered handlers hold this
// object's address, so it must not be copied or moved after Register and has to outlive the calls.
struct QueueCount {
  int activities = 0, centers = 0, promotions = 0;
  std::any centerArg;
  void Register() {
    Navigator::Register(GotoHelper::kActivity, {.run = [this](GotoHelper&, const std::any&) { ++activities; }});
    Navigator::Register(GotoHelper::kActivityCenter, {.run = [this](GotoHelper&, const std::any& arg) {
                          ++centers;
                          centerArg = arg;
                        }});
    Navigator::Register(UIMainGameView::kPromotion, {.run = [this](GotoHelper&, const std::any&) { ++promotions; }});
  }
};

struct HallSignIn : Hall, testing::WithParamInterface<int> {};

TEST_P(HallSignIn, TheActivityGreetsAtLoginWhetherOrNotASignInIsOpen) {
  {
    const int signIn = GetParam();
    QueueCount n;
    n.Register();
    Session(40);
    UserInstance::instance().redPoint.hasSignIn = signIn;
    // These flags are static and not part of a session object, so they are set here rather than
    // trusted to be false after an earlier test.
    UserInstance::isShowActivity = UserInstance::isShowActivityCenter = UserInstance::isShowPromotion = false;
    UIMainGameView& hall = Open();
    Frames(5);
    EXPECT_EQ(n.activities, 1) << "no promotion today: the first call goes on to the activity";
    EXPECT_EQ(n.centers, 0) << "one pop-up a call";
    // Opening the hall made the first call, so this is the second, and the third below finds
    // nothing left. The total stays at 2, one activity and one centre, with an open sign-in or
    // without.
    hall.ShowPopuByOrder();
    EXPECT_EQ(n.centers, 1);
    EXPECT_EQ(std::any_cast<int32_t>(n.centerArg), 27) << "the direct-purchase tab";
    hall.ShowPopuByOrder();
    EXPECT_EQ(n.activities + n.centers, 2);
    EXPECT_TRUE(hall.showQueue.empty());
  }
}

TEST_P(HallSignIn, AfterThePromotionTheActivityWaitsForAnOpenSignIn) {
  {
    const int signIn = GetParam();
    QueueCount n;
    n.Register();
    Session(40);
    auto promotion = MakePtr<ActivityControl>();
    promotion->id = 32;
    promotion->isActive = true;
    UserInstance::instance().playerExtra->activityList = {promotion};
    // Written before the hall opens, as the first pop-up call happens during Open and decides
    // there whether the promotion is due.
    Settings::SetString("promotion_date", "");
    UserInstance::instance().redPoint.hasSignIn = signIn;
    UserInstance::isShowActivity = UserInstance::isShowActivityCenter = UserInstance::isShowPromotion = false;
    UIMainGameView& hall = Open();
    Frames(5);
    EXPECT_EQ(n.promotions, 1);
    EXPECT_EQ(n.activities, 0);
    hall.ShowPopuByOrder();
    // With a sign-in open the second call gives activity 1 and centre 0; without one it gives 0
    // and 1. Either way the call shows one pop-up: a dropped activity does not use up the call,
    // the centre takes its place.
    EXPECT_EQ(n.activities, signIn) << "the delayed red-point rule keeps the activity only for an open sign-in";
    EXPECT_EQ(n.centers, 1 - signIn);
  }
}

INSTANTIATE_TEST_SUITE_P(SignIn, HallSignIn, testing::Values(0, 1));

// The table holds a row for both steps, so the missing overlay at (12,0) comes from the limit at
// big step 10 and not from a missing row. The same hall, asked again at (9,0), does open it.
TEST_F(Hall, TheHallLeavesLaterGuidesToTheirScreens) {
  auto row = [](int32_t big) {
    auto g = MakePtr<GuiderInfo>();
    g->bigid = big;
    g->isKey = true;
    g->nextStep = "99,0,0";
    return g;
  };
  PutTable<GuiderInfo>({row(9), row(12)});
  Session(20);
  PlayerGuiderInstance::Session().Init(12, 0);
  Open();
  Frames(3);
  EXPECT_FALSE(NewbieGuideView::Instance()) << "from big step 10 the feature screens open the guide";
  PlayerGuiderInstance::Session().Init(9, 0);
  UIMainGameView::Instance()->StartNewBieGuide();
  EXPECT_TRUE(NewbieGuideView::Instance());
}

}  // namespace

namespace {

// Builds n packs of one award each. A pack's place in the list is its day, so index 3 is the
// fourth day's award.
std::vector<Ptr<AwardPack>> Packs(int n, int32_t type, int32_t itemId) {
  std::vector<Ptr<AwardPack>> packs;
  for (int i = 0; i < n; ++i) {
    auto p = MakePtr<AwardPack>();
    auto a = MakePtr<Award>();
    a->type = type;
    a->itemId = itemId;
    a->num = 1;
    p->awards.push_back(a);
    packs.push_back(p);
  }
  return packs;
}

TEST_F(Hall, TheSevenDayTeaserShowsTheNextDaysAwardAndSkipsAShortList) {
  struct Case {
    const char* name;
    int32_t status, dayMax, packs, type, itemId;
    bool shown, claimable;
    const char* part;
  };
  // The status has one bit for each claimed day: 0b111 is three days, so the fourth is offered. It
  // can be claimed if dayMax has reached it, 4 of 4 but not 4 of 3. 127 has all seven bits set and
  // leaves no day to offer; a list of 3 packs has no fourth entry, so the teaser hides instead of
  // reading past the end.
  const Case cases[] = {
      {"three claimed, four reached: claim the fourth, a hero card", 0b111, 4, 7, 0, 3210, true, true,
       "TomorrowGetRoleHead"},
      {"three claimed, three reached: tomorrow, a pet", 0b111, 3, 7, 11, 5001, true, false, "petHead"},
      {"an item", 0b1, 1, 7, 3, 0, true, false, "itemIcon"},
      {"all claimed", 127, 7, 7, 0, 3010, false, false, ""},
      {"fewer packs than days claimed", 0b111, 4, 3, 0, 3010, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case a fresh world and session. The framework has already run SetUp once and runs
    // TearDown once more after the loop, so both have to stand being repeated.
    SetUp();
    Session(20);
    auto seven = MakePtr<SevenDays>();
    seven->status = c.status;
    seven->dayMax = c.dayMax;
    UserInstance::instance().playerExtra->sevenDays = seven;
    UIMainGameView& hall = Open();
    // The awards arrive after the hall is open, so the teaser has to fill itself from the reply
    // and not only on opening.
    DataHelper::SevenDayReply(Packs(c.packs, c.type, c.itemId), 0);
    Frames(2);
    EXPECT_EQ(hall.goTomorrowGet->node().activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(UIMainGameView::RedPointShown(&hall.goTomorrowGet->node()), c.claimable);
      EXPECT_EQ(hall.spTomorrowGetTitle->text(), c.claimable ? "领取" : "明日");
      EXPECT_TRUE(hall.goTomorrowGet->node().Find(c.part)->activeSelf());
    }
    TearDown();
  }
}

}  // namespace

namespace {

TEST_F(Hall, AClaimedFirstRechargeGivesItsPlaceToTheShareButton) {
  Session(20);
  auto vip = MakePtr<Vip>();
  vip->firstCharge = 2;
  UserInstance::instance().playerExtra->vip = vip;
  UIMainGameView& hall = Open();
  Node &first = hall.firstCharge->node(), &share = hall.shareBtn->node();
  EXPECT_FALSE(first.activeSelf());
  // The hidden button keeps its place among its siblings, so the share button can only stand next
  // to it: an index difference of 1 in either direction puts it in the visible gap.
  EXPECT_EQ(std::abs(share.GetSiblingIndex() - first.GetSiblingIndex()), 1)
      << "the share button stands where the first-recharge button stood";
}

}  // namespace

namespace {

TEST_F(Hall, TheStageShowsTheLineUpsSlotsAndKeepsAStageThatStillMatches) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  ASSERT_TRUE(UseContentAssets());
  // A zero is an empty slot. The gaps before and between the heroes show that a hero stands at the
  // position of its slot, 1 and 3 here, and is not moved up to the first free one.
  Session(20, {0, 5, 0, 7, 0, 0});
  UIMainGameView& hall = Open();
  Settle();
  Wait(0.5);
  Settle();
  UIMainGameTeam& team = *UIMainGameTeam::Instance();
  ASSERT_EQ(team.teamPosList.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Node& pos = *team.teamPosList[i];
    bool filled = i == 1 || i == 3;
    EXPECT_EQ(pos.activeSelf(), filled);
    if (!filled) continue;
    std::string id = i == 1 ? "5" : "7";
    EXPECT_EQ(pos.name, id);
    EXPECT_TRUE(pos.Find("M" + id)) << "the model under its position";
  }
  Ref<Node> stage = hall.MangerTeam;
  Routine again = hall.LoadTeamResources();
  Frames(3);
  EXPECT_EQ(hall.MangerTeam.get(), stage.get()) << "an unchanged line-up keeps its stage";
  // The 2 are heroes 5 and 7 from the first load.
  EXPECT_EQ(team.startLoad, 2) << "and loads nothing";
  // Covers three changes at once: slot 0 gains hero 3, slot 1 keeps hero 5 and slot 3 loses hero
  // 7. The stage takes the new list over when the reload is called.
  UserInstance::instance().playerExtra->playerDefaultRole->rIds = {3, 5, 0, 0, 0, 0};
  hall.ReloadTeamResources();
  Settle();
  Wait(0.5);
  Settle();
  EXPECT_EQ(team.teamPosList[0]->name, "3");
  EXPECT_TRUE(team.teamPosList[0]->Find("M3"));
  EXPECT_FALSE(team.teamPosList[3]->activeSelf()) << "a slot emptied since hides its position";
  // Slot 1 holds hero 5 before and after the reload, so its position's name cannot show a leftover
  // model. Counting the children whose names start with M does: two would mean the old one was
  // kept.
  int models = 0;
  for (const auto& child : team.teamPosList[1]->children()) models += child->name.starts_with("M") ? 1 : 0;
  EXPECT_EQ(models, 1) << "a reloaded position holds one model, the one shown before is gone";
}

}  // namespace

namespace {

TEST_F(Hall, AHeroTapWaitsForTheFirstGuideStepsAndForAnUnlock) {
  struct Case {
    const char* name;
    int32_t level, big;
    bool canClick, opens;
  };
  // The tap is refused for a player below level 3 while the guide is in its first big steps, and
  // whenever CanClickRoleToRoleShow is off. The cases change one condition at a time: level 3, big
  // step 10 or a finished guide at -1 is enough to let the tap through.
  const Case cases[] = {
      {"level 2 in the first guide steps", 2, 5, true, false},
      {"level 3 in the first guide steps", 3, 5, true, true},
      {"level 2 past big step 9", 2, 10, true, true},
      {"level 2, the guide over", 2, -1, true, true},
      {"an unlock playing", 20, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::any opened;
    Navigator::Register(GotoHelper::kRole, {.run = [&](GotoHelper&, const std::any& arg) { opened = arg; }});
    Session(c.level);
    UIMainGameView& hall = Open();
    // Set after the hall has opened at (40,0), so that no overlay of the early step gets in the
    // way and only the tap's own check sees it. The click flag is set after opening for the same
    // reason.
    PlayerGuiderInstance::Session().Init(c.big, 0);
    hall.CanClickRoleToRoleShow = c.canClick;
    // Called directly, without a tap on a model. Hero 7 is not in the default line-up, so the
    // result depends on the conditions alone and not on who stands on the stage.
    UIMainGameTeam::Instance()->GotoRoleController(7);
    Frames(2);
    EXPECT_EQ(opened.has_value(), c.opens);
    if (opened.has_value()) EXPECT_EQ(std::any_cast<int32_t>(opened), 7);
    TearDown();
  }
}

}  // namespace

namespace {

TEST_F(Hall, TheStageCameraShowsOnlyUnderTheHallAndItsTwoWindows) {
  Session(20);
  Open();
  UIMainGameTeam& team = *UIMainGameTeam::Instance();
  ASSERT_TRUE(team.teamCarmera);
  Frames(2);
  EXPECT_TRUE(team.teamCarmera->enabled());
  // Any screen other than the hall would do to cover it; this panel needs nothing but a text.
  // Going back from it has to switch the camera on again.
  NewbieGuidePanelController::Show("跳过引导");
  Frames(3);
  EXPECT_FALSE(team.teamCarmera->enabled()) << "another screen on top hides the stage";
  UIManager::getCurrUIController()->DoMoveBack();
  Frames(3);
  EXPECT_TRUE(team.teamCarmera->enabled());
}

// The hall is hidden under every battle and shown again after it: each showing ends the last one's chat
// subscription, so a chat message is kept once however many battles were fought, and the hall leaves none behind.
TEST_F(Hall, HidingAndShowingTheHallKeepsOneChatSubscription) {
  Session(20);
  // Taken before the hall exists, because others may listen to the same push. The test compares
  // with this figure and not with a fixed number.
  const size_t before = NetWorkDictionary::Get().CountOf("pushTalkMessage");
  UIMainGameView& hall = Open();
  const size_t open = NetWorkDictionary::Get().CountOf("pushTalkMessage");
  EXPECT_EQ(open, before + 1);
  for (int battle = 0; battle < 3; ++battle) {
    hall.node().SetActive(false);
    Frames(1);
    hall.node().SetActive(true);
    Frames(1);
  }
  // Three rounds of hiding and showing have to leave the count at one more than before. If showing
  // subscribed without ending the last subscription, it would be at four more, and a chat message
  // would be kept four times.
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushTalkMessage"), open);
  Destroy(hall.node());
  Frames(2);
  EXPECT_EQ(NetWorkDictionary::Get().CountOf("pushTalkMessage"), before);
}

}  // namespace
