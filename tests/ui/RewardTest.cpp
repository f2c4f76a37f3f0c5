// The reward pop-ups: merged awards, guards, the double form and closing by the guide.
#include "UiFrameFixture.h"
#include "core/EventController.h"
#include "model/ItemRecords.h"
#include "ui/FightingPowerText.h"
#include "ui/MessageItem.h"

namespace {

// A server's award list as a list shows it: kind, id and count of each, in order, an absent entry left out.
TEST(MergeAwardTest, AwardRecordsBecomeListEntriesInTheirOrder) {
  // Takes type, id and count in that order and hands back one record; the null in the list below
  // stands beside such records.
  auto award = [](int32_t type, int32_t id, int32_t num) {
    auto a = MakePtr<Award>();
    a->type = type;
    a->itemId = id;
    a->num = num;
    return a;
  };
  const std::vector<AwardItem> got =
      ToAwardItems({award(Award::TYPE_GOLD, 0, 500), nullptr, award(Award::TYPE_ROLE, 1002, 1)});
  // Three entries go in and two come out, so the null is dropped and does not become a blank icon.
  // The fatal check also keeps the indexing below in range.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].type, Award::TYPE_GOLD);
  EXPECT_EQ(got[0].count, 500);
  EXPECT_EQ(got[1].type, Award::TYPE_ROLE);
  EXPECT_EQ(got[1].itemId, 1002);
  EXPECT_EQ(got[1].count, 1);
  EXPECT_TRUE(ToAwardItems({}).empty());
}

// Type and id together form the key. In the first case 100 and 50 of type 3 become 150 at the
// place of the first, ahead of item 1001.
TEST(MergeAwardTest, SameTypeAndIdAddUpInFirstOrder) {
  struct Case {
    std::vector<AwardItem> in, out;
  };
  const Case cases[] = {
      {{{3, 0, 100}, {0, 1001, 2}, {3, 0, 50}}, {{3, 0, 150}, {0, 1001, 2}}},
      {{{0, 1001, 1}, {1, 1001, 1}}, {{0, 1001, 1}, {1, 1001, 1}}},  // same id, other type: two icons
      {{}, {}},
  };
  for (const Case& c : cases) {
    std::vector<AwardItem> got = MergeAward(c.in);
    ASSERT_EQ(got.size(), c.out.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].type, c.out[i].type);
      EXPECT_EQ(got[i].itemId, c.out[i].itemId);
      EXPECT_EQ(got[i].count, c.out[i].count);
    }
  }
  // The count of 5 does not reach the parameter. Type 3 with id 0 is written as its negated type,
  // while type 0 is written by its item id.
  EXPECT_EQ(AwardCells::TipsParam({3, 0, 5}), "-3,1");
  EXPECT_EQ(AwardCells::TipsParam({0, 1001, 5}), "1001,1");
}

struct Reward : UiFrameTest {
  MessageItemController& pop = MessageItemController::Get();
  // Dereferences the controller's current view, which is null once the pop-up has closed, so this
  // and the helpers built on it need an open pop-up.
  MessageItemView& View() { return *pop.view(); }
  Node* Part(const char* name) { return View().node().FindDeep(name); }
  // The grid has one child that is not an award icon, so three children mean two icons.
  int Cells() { return Part("grid")->childCount() - 1; }
  // A failed ASSERT in here ends only this helper; the calling test runs on.
  void Open(std::vector<AwardItem> list, Callback<> ok = {}) {
    pop.Show(list, ok);
    Wait(0.3);
    ASSERT_TRUE(pop.view());
  }
};

TEST_F(Reward, IconsGrowTheWellAndOnlyTheLatestActionRuns) {
  int first = 0, second = 0;
  // Three awards, two of them of the same type and id, give two icons, which fit one row; the five
  // distinct ids further down need the second.
  Open({{3, 0, 100}, {0, 1001, 2}, {3, 0, 50}}, [&] { ++first; });
  EXPECT_EQ(Cells(), 2);
  EXPECT_FLOAT_EQ(Part("bg")->GetComponent<Sprite>()->size().y, MessageItemView::kOneRowHeight);
  EXPECT_FALSE(Part("doubleAwardBtn")->activeSelf());
  std::vector<AwardItem> five;
  for (int i = 0; i < 5; ++i) five.push_back({0, 2000 + i, 1});
  Open(five, [&] { ++second; });  // the open pop-up is refilled
  EXPECT_EQ(Cells(), 5);
  EXPECT_FLOAT_EQ(Part("bg")->GetComponent<Sprite>()->size().y, MessageItemView::kTwoRowHeight);
  int third = 0;
  View().Show([&] { ++third; });  // a new action over the same icons
  Wait(0.3);
  EXPECT_EQ(Cells(), 5);
  // The test keeps its own handle because the controller gives up its view on closing, and the
  // second click must still go to the same view.
  Ref<MessageItemView> open(&View());
  open->ClickOK();
  open->ClickOK();  // a double tap
  Frames();
  // Refilling replaces the pending action without running it, so the first two counters stay at
  // zero.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 1);
  EXPECT_EQ(pop.view(), nullptr);
  // The controller has already let go of the view here; the node gets this extra time to leave the
  // tree.
  Wait(0.4);
  EXPECT_EQ(root->node().FindDeep("MessagerItem"), nullptr);
}

TEST_F(Reward, TheDoubleFormShowsTicketsAndItsButtonEarnsTheDouble) {
  int oks = 0, doubles = 0;
  // Without tickets the round declines and adds one to oks; with three it takes the double and
  // adds one to doubles. Each counter therefore ends at 1 over both rounds.
  for (int64_t tickets : {0, 3}) {
    SCOPED_TRACE(tickets);
    // The hook is static and outlives the test, so it captures the number by value and is cleared
    // after the loop.
    MessageItemController::adTickets = [tickets] { return tickets; };
    pop.ShowDoubleAward({{0, 1001, 2}}, [&] { ++oks; }, [&] { ++doubles; });
    Wait(0.3);
    EXPECT_EQ(Part("adLabel")->GetComponent<Label>()->text(), std::to_string(tickets));
    EXPECT_TRUE(Part("doubleAwardBtn")->activeInHierarchy());
    if (tickets == 0) {
      Tap(*Part("btnNot"));  // declining confirms, like OK
    } else {
      Ref<MessageItemView> open(&View());
      open->ClickDouble();
      open->ClickOK();  // within the guard: ignored
    }
    Frames();
    Wait(0.4);
  }
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(doubles, 1);
  MessageItemController::adTickets = nullptr;
  // The plain form after it hides the double parts again.
  Open({{0, 1001, 2}});
  EXPECT_FALSE(Part("doubleAwardBtn")->activeSelf());
  EXPECT_FALSE(Part("adGo")->activeSelf());
}

TEST_F(Reward, TheGuidesCloseShowsTheHeroAgainAndRunsNoAction) {
  // The hero screens listen on the event hub.
  int hides = 0, shows = 0, oks = 0;
  EventController& hub = GlobalManager::eventController();
  // Kept as named objects because the same ones are passed to Remove at the end. They write to
  // locals of this test, so they must not stay on the hub after it returns.
  Callback<> hide(this, [&] { ++hides; }), show(this, [&] { ++shows; });
  hub.PushHideHenshinModelEvent.Add(hide);
  hub.PushShowHenshinModelEvent.Add(show);
  Open({{0, 1001, 2}}, [&] { ++oks; });
  EXPECT_EQ(hides, 1);
  pop.CloseWindow();
  // The show event is raised within CloseWindow itself, as no frame has run in between.
  EXPECT_EQ(shows, 1);
  Wait(0.4);
  EXPECT_EQ(oks, 0);
  EXPECT_EQ(root->node().FindDeep("MessagerItem"), nullptr);
  hub.PushHideHenshinModelEvent.Remove(hide);
  hub.PushShowHenshinModelEvent.Remove(show);
}

// A pop-up controller pointed at a template that carries another view than its own.
struct WrongTemplatePopup : EasySmallController<MessageItemView> {
  Ref<MessageItemView> CreateView() override { return {}; }
  void Open(const std::string& path, std::function<void(Ref<MessageItemView>)> done) { CreateViewAysc(path, done); }
};

TEST_F(Reward, APopUpTemplateWithoutItsViewLeavesNothingOnScreen) {
  WrongTemplatePopup probe;
  bool filled = false;
  // The path is that of the dialog's template, while the controller expects a MessageItemView, so
  // the callback must not run.
  probe.Open(MessageController::kTemplate, [&](Ref<MessageItemView>) { filled = true; });
  Frames(4);
  EXPECT_FALSE(filled);
  EXPECT_FALSE(probe.goView);
  EXPECT_EQ(root->node().FindDeep("Messager"), nullptr);  // the dialog's template, with its backdrop
}

TEST_F(Reward, TheTextFormLightsItsSparkleAfterAMoment) {
  MessageItemTextController::Get().Show("获得称号：晨铃守护者");
  Frames(2);
  Node* pop = root->node().FindDeep("MessagerItemText");
  ASSERT_TRUE(pop);
  EXPECT_FALSE(pop->FindDeep("fx")->activeSelf());
  // The sparkle is still off after two frames and must be lit once this further wait is over.
  Wait(0.35);
  EXPECT_TRUE(pop->FindDeep("fx")->activeSelf());
}

}  // namespace

namespace {

// Four equal steps run from the old total, then a fifth value sets the exact sum, even if the
// steps have passed it.
TEST(FightingPowerTicks, TheStepTakesTheChangesSignAndEndsExact) {
  struct Case {
    int32_t total, add;
    std::vector<int32_t> ticks;
  };
  // For +12 the step is 4: 1004 to 1016 overshoots, and the last value returns to 1012. For +5 the
  // step is 1 and the last value simply continues to 1005.
  const Case cases[] = {
      {1000, 12, {1004, 1008, 1012, 1016, 1012}},
      {1000, -12, {996, 992, 988, 984, 988}},
      {1000, 3, {1003, 1006, 1009, 1012, 1003}},
      {1000, 5, {1001, 1002, 1003, 1004, 1005}},
  };
  for (const Case& c : cases) EXPECT_EQ(FightingPowerTextView::Ticks(c.total, c.add), c.ticks) << c.add;
}

TEST_F(Reward, FightingPowerTextCountsAndGoes) {
  int backs = 0;
  // A change of zero opens no text at all.
  FightingPowerTextController::Show(1000, 0, [&] { ++backs; });
  Frames(1);
  EXPECT_EQ(root->node().FindDeep("FightingPowerText"), nullptr);
  FightingPowerTextController::Show(1000, -12, [&] { ++backs; });
  Frames(1);
  Node* text = root->node().FindDeep("FightingPowerText");
  ASSERT_TRUE(text);
  // Looks the label up on every call through the text node, so it may be used only while the
  // pop-up exists.
  auto label = [&](const char* n) { return text->FindDeep(n)->GetComponent<Label>()->text(); };
  EXPECT_EQ(label("lbTotalPower"), "1000");
  EXPECT_FALSE(text->FindDeep("effect")->activeSelf());
  EXPECT_TRUE(text->FindDeep("DownGameObject")->activeSelf());
  Wait(1.4);
  // The amount is shown without its sign; the colour and DownGameObject tell the direction.
  EXPECT_EQ(label("lbAddPower"), "12");
  const Label& change = *text->FindDeep("lbAddPower")->GetComponent<Label>();
  // The expected look is read from the template's own redFont label, so restyling that label needs
  // no new numbers here.
  const Label& red = *text->FindDeep("redFont")->GetComponent<Label>();
  EXPECT_EQ(change.color().r, red.color().r);  // a decrease in the red face
  EXPECT_EQ(change.color().g, red.color().g);
  EXPECT_FLOAT_EQ(change.outlineWidth(), red.outlineWidth());
  EXPECT_EQ(label("lbTotalPower"), "988");
  Wait(1.2);
  EXPECT_EQ(root->node().FindDeep("FightingPowerText"), nullptr);
  // This is the total over both Show calls, the one with zero included.
  EXPECT_EQ(backs, 1);
}

}  // namespace
