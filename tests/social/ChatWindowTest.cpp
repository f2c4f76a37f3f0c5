// The chat window from its real template: one window an opening, gone after its slide-out and kept through a scene
// load; a long history built a page at a time; and the private tab's local command, which sends nothing.
#include <optional>

#include "IconFixture.h"
#include "TableRows.h"
#include "api/ApiDoubles.h"
#include "core/ScreenFit.h"
#include "engine/scene/World.h"
#include "model/ShopRecords.h"
#include "model/SocialRecords.h"
#include "social/RegisterSocial.h"
#include "social/chat/ChatMsgMgr.h"
#include "social/chat/ChatView.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

class ChatWindow : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterSocial();
    policy = MakePtr<CountingPolicy>();
    AbsRequest::InstallDefaultContext(policy);
    ChatMsgMgr::chatMsgMgr().Reset();
    UserInstance::UserData()->level = 40;
    PutTable(Rows<FuncMall>{Row<FuncMall>([](FuncMall& f) {
      f.name = "CANTALK";
      f.price = 10;
    })});
  }
  void TearDown() override {
    if (ChatView* v = ChatView::instance.get()) DestroyImmediate(&v->node());
    ChatMsgMgr::chatMsgMgr().Reset();
    policy->sender.calls.clear();  // recorded calls hold their policy: break the cycle
    AbsRequest::InstallDefaultContext(nullptr);
    IconTest::TearDown();
  }
  static void WorldLines(int count) {
    std::vector<Ptr<ChatInfo>> lines;
    for (int i = 0; i < count; ++i) {
      auto l = MakePtr<ChatInfo>();
      l->playerId = 900001;
      l->name = "星河小铃";
      l->type = ChatInfo::CHAT_TYPE_WORLD;
      l->time = 1'767'225'600'000 + i * 1000;
      l->content = "第" + std::to_string(i + 1) + "条";
      lines.push_back(l);
    }
    ChatMsgMgr::chatMsgMgr().SetWorldChatInfos(lines);
  }
  ChatView& Open(int tab = ChatRules::kWorld) {
    ChatController c(tab);
    c.ShowView();
    Frames(30);
    EXPECT_TRUE(ChatView::instance);
    return *ChatView::instance;
  }
  int Sent(std::string_view function) const {
    int n = 0;
    for (const SentCall& c : policy->sender.calls) n += c.function == function;
    return n;
  }
  Ptr<CountingPolicy> policy;
};

TEST_F(ChatWindow, EachOpeningMakesOneWindowThatGoesAfterItsSlideOut) {
  WorldLines(20);
  ChatView& first = Open();
  Ref<ChatView> firstRef(&first);
  first.DoTurnOut();
  Frames(60);
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(ChatHelper::instance().View(), nullptr);
  ChatView& second = Open();
  EXPECT_EQ(ChatHelper::instance().View(), &second);
  EXPECT_EQ(Sent("G:VymChatHandle.QueryChatWordRecords"), 0);  // twenty lines held: no history asked
}

TEST_F(ChatWindow, AnOpenWindowOutlivesASceneLoad) {
  WorldLines(20);
  Ref<ChatView> view(&Open());
  // It stands under the UI root itself, not under the scene's UI manager, and the program's UI root outlives scenes.
  EXPECT_EQ(view->node().parent(), &root->node());
  root->node().DontDestroyOnLoad();
  World::Get().UnloadScene();
  Frames(3);
  EXPECT_TRUE(view);
}

// The horn, emotion and shield pop-ups open beside the side buttons: each, with its close, stays inside the chat
// window and off the buttons' plate, so that no button or caption lies under another.
TEST_F(ChatWindow, TheSidePopUpsStayInsideTheWindowAndOffTheSideButtons) {
  ChatView& v = Open();
  Frames(60);  // the side buttons and their plate have slid in
  auto rectOf = [&](const char* name) {
    Node* n = v.node().FindDeep(name);
    EXPECT_TRUE(n) << name;
    return n ? n->GetComponent<Widget>()->UiRect() : Rect{};
  };
  const Rect plate = rectOf("sidePlate"), window = rectOf("chatWindow");
  for (const char* name : {"hornPanel", "emotionPanel", "shieldPanel"}) {
    Node* panel = v.node().FindDeep(name);
    ASSERT_TRUE(panel) << name;
    panel->SetActive(true);
    Frames(1);
    std::vector<Rect> parts{rectOf(name)};
    if (std::string(name) == "shieldPanel") parts.push_back(rectOf("shieldClose"));
    for (const Rect& r : parts) {
      EXPECT_LE(r.xMax(), plate.x) << name << " reaches onto the side buttons' plate";
      EXPECT_LE(r.xMax(), window.xMax()) << name << " leaves the chat window";
    }
    panel->SetActive(false);
  }
}

// A league member's four tabs (world, private, support, league) stand inside the window's rim and left of its close
// button, as the three of a player in no league do.
TEST_F(ChatWindow, TheFourTabsStandInsideTheWindowBeforeItsCloseButton) {
  UserInstance::UserData()->leagueId = 7001;
  ChatView& v = Open();
  auto rectOf = [&](const char* name) {
    Node* n = v.node().FindDeep(name);
    EXPECT_TRUE(n) << name;
    return n ? n->GetComponent<Widget>()->UiRect() : Rect{};
  };
  ASSERT_TRUE(v.node().FindDeep("leagueBtn")->activeInHierarchy());
  constexpr float kRim = 12;
  const Rect window = rectOf("chatWindow"), close = rectOf("closeBtn");
  for (const char* tab : {"worldBtn", "privateBtn", "supportBtn", "leagueBtn"}) {
    const Rect r = rectOf(tab);
    EXPECT_GE(r.x, window.x + kRim) << tab << " on the window's left rim";
    EXPECT_LE(r.xMax(), close.x) << tab << " under the close button";
    EXPECT_LE(r.yMax(), window.yMax()) << tab;
  }
}

// The tabs stand above the lists' wells, on a 16:9 screen and a taller one, so that no rim cuts across their feet; and
// each side button's caption stands clear of the button under it.
TEST_F(ChatWindow, TheTabsStandAboveTheWellsAndTheSideCaptionsOffTheNextButton) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    ChatView& v = Open();
    Frames(60);  // the side buttons have slid in
    auto rectOf = [&](const char* name) {
      Node* n = v.node().FindDeep(name);
      EXPECT_TRUE(n) << name;
      if (n)
        for (Node* up = n; up && up != &v.node(); up = up->parent()) up->SetActive(true);
      return n ? Bounds(*n) : Rect{};
    };
    for (const char* well : {"publicWell", "partnerWell", "privateWell"})
      for (const char* tab : {"worldBtn", "privateBtn", "supportBtn"})
        EXPECT_GE(rectOf(tab).y, rectOf(well).yMax()) << tab << " reaches into " << well;
    const char* buttons[] = {"hornBtn", "emotionBtn", "shieldBtn"};
    const char* captions[] = {"hornText", "emotionText", "shieldText"};
    for (int i = 0; i + 1 < 3; ++i)
      EXPECT_GE(rectOf(captions[i]).y, rectOf(buttons[i + 1]).yMax()) << captions[i] << " on " << buttons[i + 1];
    DestroyImmediate(&v.node());
    Frames(1);
  }
}

// The side buttons' plate stands beside the window, clear of its right edge and of its close button.
TEST_F(ChatWindow, TheSideButtonsPlateStandsClearOfTheWindowAndItsCloseButton) {
  ChatView& v = Open();
  Frames(60);  // the side panel has slid in
  auto rectOf = [&](const char* name) { return v.node().FindDeep(name)->GetComponent<Widget>()->UiRect(); };
  const Rect plate = rectOf("sidePlate"), close = rectOf("closeBtn"), window = rectOf("chatWindow");
  EXPECT_GE(plate.x, close.xMax()) << "the close button on the plate";
  EXPECT_GE(plate.x, window.xMax()) << "the plate on the window's rim";
}

// The side buttons' plate comes and goes with them: it is not shown before they are, and as they slide in it
// slides with them, so that they never stand off it over the screen behind the chat.
TEST_F(ChatWindow, TheSideButtonsSlideInOnTheirPlate) {
  ChatView& v = Open();
  Node* plate = v.node().FindDeep("sidePlate");
  Node* buttons = v.node().FindDeep("sideButtons");
  ASSERT_TRUE(plate && buttons);
  bool slid = false;
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(plate->activeInHierarchy(), buttons->activeInHierarchy()) << "the plate shown without its buttons";
    if (buttons->activeInHierarchy()) {
      const Rect p = Bounds(*plate), b = Bounds(*buttons);
      EXPECT_NEAR(p.Center().x, b.Center().x, 0.5f) << "the buttons off their plate";
      slid = true;
    }
    Frames(1);
  }
  EXPECT_TRUE(slid);
}

// A tab change closes both emotion pickers (the window's own area and the side panel's); while the window is up
// the top of the screen is covered, so that a screen's own amounts there step aside, and its closing uncovers it.
TEST_F(ChatWindow, ATabChangeClosesTheEmotionPickersAndTheWindowCoversTheTopWhileUp) {
  std::vector<bool> told;
  StaticModelController::OnTopCovered().Add(Callback<bool>([&](bool c) { told.push_back(c); }));
  // Let go of however the test ends: the signal outlives `told`, and the tests after this one raise it.
  struct LetGo {
    ~LetGo() { StaticModelController::OnTopCovered().Clear(); }
  } letGo;
  ChatView& v = Open();
  Frames(60);
  EXPECT_TRUE(StaticModelController::TopCovered());
  Node* area = v.node().FindDeep("emotionArea");
  Node* panel = v.node().FindDeep("emotionPanel");
  for (int tab : {ChatRules::kPrivate, ChatRules::kSupport, ChatRules::kWorld}) {
    SCOPED_TRACE(tab);
    v.ToggleEmotion();
    Tap(*v.node().FindDeep("emotionBtn"));
    Frames(2);
    ASSERT_TRUE(area->activeInHierarchy() && panel->activeInHierarchy());
    Tap(*v.node().FindDeep(tab == ChatRules::kPrivate   ? "privateBtn"
                           : tab == ChatRules::kSupport ? "supportBtn"
                                                        : "worldBtn"));
    Frames(2);
    EXPECT_FALSE(area->activeInHierarchy()) << "the window's emotion area stayed open";
    EXPECT_FALSE(panel->activeInHierarchy()) << "the side panel's emotions stayed open";
  }
  v.ToggleEmotion();
  Tap(*v.node().FindDeep("emotionBtn"));
  Tap(*v.node().FindDeep("emotionBtn"));  // a second tap closes the side panel's emotions again
  v.ClickWorld();                         // the tab shown: nothing changes
  EXPECT_TRUE(area->activeInHierarchy());
  v.DoTurnOut();
  Frames(60);
  EXPECT_FALSE(StaticModelController::TopCovered());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// A window opened over another takes its place: the top stays covered after the first one goes, until the second
// slides out.
TEST_F(ChatWindow, AWindowThatTakesAnothersPlaceKeepsTheTopCovered) {
  Ref<ChatView> first(&Open());
  ChatView& second = Open(ChatRules::kPrivate);
  Frames(5);
  ASSERT_FALSE(first) << "the first window gave its place";
  EXPECT_TRUE(StaticModelController::TopCovered());
  second.DoTurnOut();
  Frames(60);
  EXPECT_FALSE(StaticModelController::TopCovered());
}

TEST_F(ChatWindow, ALongHistoryBuildsItsNewestLinesFirstAndOlderOnesAsItScrollsUp) {
  WorldLines(1000);
  ChatView& v = Open();
  EXPECT_EQ(v.PublicRows(), int(ChatView::kRowsAtOnce));
  ScrollView* scroll = v.node().FindDeep("scrollView")->GetComponentInChildren<ScrollView>();
  ASSERT_TRUE(scroll);
  scroll->SetNormalizedPosition(0);
  Frames(2);
  EXPECT_EQ(v.PublicRows(), int(2 * ChatView::kRowsAtOnce));
}

TEST_F(ChatWindow, AFewStoredLinesAskForTheHistory) {
  WorldLines(10);
  Open();
  EXPECT_EQ(Sent("G:VymChatHandle.QueryChatWordRecords"), 1);
}

TEST_F(ChatWindow, TheGraphicCommandSendsNothingAndStartsThePrivateCoolDown) {
  ChatView& v = Open(ChatRules::kPrivate);
  const int before = int(policy->sender.calls.size());
  v.SetInputText("$$$graphic,2");
  v.DoSendMessage();
  EXPECT_EQ(int(policy->sender.calls.size()), before);
  EXPECT_EQ(GameTool::QualityLevel(), 2);
  EXPECT_TRUE(v.IsCountingDown());
  v.SetInputText("$$$hello");
  Frames(240);  // past the three seconds
  v.SetInputText("$$$hello");
  v.DoSendMessage();  // no partner: refused, however it starts
  EXPECT_EQ(Sent("G:VymChatHandle.SendChatForPrivate"), 0);
}

// After its slide-in the window stands 10 units from the screen's left edge on a 16:9, a 4:3 and a 19.5:9 screen,
// with its side buttons where they stand beside it there: on a wider screen it does not float off the edge that it
// slid in from.
// On every screen shape the window keeps to the screen's left edge and to its 16:9 margins above and below: on a
// taller screen it grows, its tabs and the side buttons' plate keep to its top, the input to its foot, and the
// list grows between them.
TEST_F(ChatWindow, TheWindowKeepsToTheScreensLeftEdgeAndGrowsWithATallScreen) {
  WorldLines(4);
  struct Place {
    float top, foot, tabs, input, list;
    Vec2 side;
  };
  std::optional<Place> at16x9;
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    ChatView& v = Open();
    Frames(30);  // the slide-in and the side buttons' slide after it
    auto bounds = [&](const char* name) {
      Node* n = v.node().FindDeep(name);
      EXPECT_TRUE(n) << name;
      return n ? Bounds(*n) : Rect{};
    };
    const Rect r = bounds("chatWindow"), side = bounds("sidePlate");
    const Vec2 screen = root->VisibleSize();
    EXPECT_NEAR(r.x, -screen.x / 2 + 10, 0.5f);
    const Place p{screen.y / 2 - r.yMax(),    r.y + screen.y / 2,           r.yMax() - bounds("tabRow").yMax(),
                  bounds("inputRow").y - r.y, r.h - bounds("scrollView").h, {side.x - r.x, side.yMax() - r.yMax()}};
    if (!at16x9) at16x9 = p;
    EXPECT_NEAR(p.top, at16x9->top, 0.5f) << "the margin above the window";
    EXPECT_NEAR(p.foot, at16x9->foot, 0.5f) << "the margin under the window";
    EXPECT_NEAR(p.tabs, at16x9->tabs, 0.5f) << "the tabs off the window's top";
    EXPECT_NEAR(p.input, at16x9->input, 0.5f) << "the input off the window's foot";
    EXPECT_NEAR(p.list, at16x9->list, 0.5f) << "the list not grown with the window";
    EXPECT_NEAR(p.side.x, at16x9->side.x, 0.5f);
    EXPECT_NEAR(p.side.y, at16x9->side.y, 0.5f) << "the side buttons off the window's top";
    DestroyImmediate(&v.node());
    Frames(2);
  }
}

// A league invitation's join button stands inside its line's bubble, at its right end.
TEST_F(ChatWindow, AnInvitationsJoinButtonStandsInsideItsBubble) {
  auto line = MakePtr<ChatInfo>();
  line->playerId = 900003;
  line->name = "月光小兔";
  line->type = ChatInfo::CHAT_TYPE_LEAGUE_INVITE;
  line->inviate = 1;
  line->extral = "7002";
  line->time = 1'767'225'700'000;
  line->content = "月影花园诚邀各位加入，一起守护晨铃！";
  WorldLines(ChatMsgMgr::MIN_RECORDS + 1);  // enough lines that the window asks for no history
  std::vector<Ptr<ChatInfo>> lines = ChatMsgMgr::chatMsgMgr().worldChatInfos;
  lines.push_back(line);
  ChatMsgMgr::chatMsgMgr().SetWorldChatInfos(lines);
  ChatView& v = Open();
  Frames(10);
  Node* grid = v.node().FindDeep("grid");
  ASSERT_TRUE(grid);
  Node* join = nullptr;
  for (const auto& row : grid->children())
    if (Node* n = row->FindDeep("joinBtn"); n && n->activeInHierarchy()) join = n;
  ASSERT_TRUE(join) << "no join button shown";
  Node* bubble = join->parent()->FindDeep("DragBoxCollider");
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(Covers(*bubble, *join));
}

}  // namespace
