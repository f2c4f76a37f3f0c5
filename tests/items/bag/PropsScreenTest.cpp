// The bag screen from its real template: empty tabs, the sale pop-up's count across openings, and the frame time
// of a bag of a thousand kinds while it opens and scrolls.
#include <time.h>

#include <algorithm>

#include "IconFixture.h"
#include "api/ApiDoubles.h"
#include "items/bag/PropsView.h"
#include "items/details/GoodsDetails.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"

namespace {

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

class BagScreen : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    sender = MakePtr<RecordingSender>();
    AbsRequest::fullyTestSender = sender;
  }
  void TearDown() override {
    AbsRequest::fullyTestSender = nullptr;
    AbsRequest::InstallDefaultContext(nullptr);
    IconTest::TearDown();
  }
  static void Items(int count, int firstId = 1000) {
    Rows<ItemBase> rows;
    for (int i = 0; i < count; ++i)
      rows.push_back(Row<ItemBase>([&](ItemBase& b) {
        b.id = firstId + i;
        b.name = "物品" + std::to_string(i);
        b.info = "说明";
        b.quality = 1 + i % 5;
        b.canSell = 1;
        b.sellGold = 120;
        b.useModule1 = "USE";
      }));
    PutTable(rows);
  }
  static void Owned(int32_t id, int32_t count, int32_t type = BagRules::kProps) {
    IconTest::Bag(id, count);
    extra().packList.back()->goodsType = type;
  }
  PropsView& Open() {
    controller = MakePtr<PropsController>();
    UIManager::NextMoudle(controller);
    Frames(10);
    EXPECT_TRUE(controller->view);
    return *controller->view;
  }
  Ptr<PropsController> controller;
  Ptr<RecordingSender> sender;
};

TEST_F(BagScreen, EmptyTabsSayWhatIsMissing) {
  Items(3);
  PropsView& v = Open();
  EXPECT_EQ(TextOf(v.node(), "Label"), "背包内没有任何道具!");
  EXPECT_FALSE(ActiveOf(v.node(), "detailPanel"));
  v.DealPublicClickEvent(BagRules::kFragments);
  EXPECT_EQ(TextOf(v.node(), "Label"), "背包内没有任何!");
}

// The row of tabs stands over the grid's well, clear of the details beside it.
TEST_F(BagScreen, TheTabsStandOverTheGridsWell) {
  Items(1);
  PropsView& v = Open();
  const Rect tabs = Bounds(*v.node().FindDeep("tabs")), well = Bounds(*v.node().FindDeep("gridWell"));
  EXPECT_GE(tabs.x, well.x);
  EXPECT_LE(tabs.x + tabs.w, well.x + well.w);
  EXPECT_LE(tabs.x + tabs.w, Bounds(*v.node().FindDeep("detailWell")).x);
}

// An item's gem way opens the squad chooser as the defence of a gem: the chooser's opener reads the fight's type
// from the bag it is handed.
TEST_F(BagScreen, TheGemWayOpensTheChooserAsAGemDefence) {
  Items(1);
  Owned(1000, 1);
  int32_t opened = -1;
  Navigator::Register(PropInfo::kChooseRole, {.make = [&](const std::any& arg) {
                        if (const auto* fight = std::any_cast<BaseModel>(&arg)) opened = fight->GetInt("executeType");
                        return Ptr<BaseController>();
                      }});
  Ref<Node> holder = Node::Create("info");
  PropInfo& info = holder->AddComponent<PropInfo>();
  info.item = extra().packList.back();
  info.Goto("PVPGEM");
  EXPECT_EQ(opened, PropInfo::kPropDefence);
  DestroyImmediate(holder);
}

// An item's search way takes the place of the screen it was chosen on, with the item it searches for.
TEST_F(BagScreen, TheSearchWayReplacesTheCurrentScreen) {
  Items(1);
  Owned(1000, 1);
  Open();
  int32_t searched = -1;
  Ptr<PropsController> search = MakePtr<PropsController>();
  Navigator::Register(GotoHelper::kPvpSearch, {.make = [&](const std::any& arg) {
                        if (const auto* prop = std::any_cast<int32_t>(&arg)) searched = *prop;
                        return Ptr<BaseController>(search);
                      }});
  Ref<Node> holder = Node::Create("info");
  PropInfo& info = holder->AddComponent<PropInfo>();
  info.item = extra().packList.back();
  info.Goto("PVP");
  Frames(5);
  EXPECT_EQ(searched, 1000);
  EXPECT_EQ(UIManager::getCurrUIController(), Ptr<BaseController>(search));
  const auto& list = UIManager::UIList();
  EXPECT_EQ(std::count(list.begin(), list.end(), Ptr<BaseController>(controller)), 0) << "the bag stays open below";
  DestroyImmediate(holder);
}

TEST_F(BagScreen, ASaleStartsFromOnePieceEvenAfterACallThatNeverAnswered) {
  Items(3);
  Owned(1001, 30);
  PropsView& v = Open();
  ASSERT_TRUE(v.curPack);
  EXPECT_EQ(TextOf(v.node(), "lbName"), "物品1");
  v.OnClickControlButton("SELL");
  EXPECT_EQ(TextOf(v.node(), "label_getGold"), "可获得金币：120");
  v.OnClickPlusTenButton();
  v.OnClickPlusTenButton();
  v.OnClickPlusTenButton();
  EXPECT_EQ(TextOf(v.node(), "label_addCnt"), "30");
  EXPECT_EQ(TextOf(v.node(), "label_getGold"), "可获得金币：3600");
  v.OnClickConfirm();
  ASSERT_EQ(sender->calls.size(), 1u);
  EXPECT_EQ(sender->Last().function, "G:PackHandler.sold");
  EXPECT_FALSE(ActiveOf(v.node(), "obj_usePanel"));
  // No answer came (a refusal): the next opening, for any item, starts again from one.
  v.OnClickControlButton("SELL");
  EXPECT_EQ(TextOf(v.node(), "label_addCnt"), "1");
  EXPECT_EQ(PropsView::tmpCnt, 1);
}

TEST_F(BagScreen, ThePressTipShowsOnceAndNothingForAnUnknownItem) {
  Items(3);
  Node& icon = Make("UIPrefab/Items/PropItem");
  GoodsDetailsController::Attach(icon, 1001);
  auto tips = [&] {
    int n = 0;
    for (auto& child : UIManager::getGameObject()->children())
      if (!child->IsDestroying() && child->GetComponent<GoodsDetailsView>()) ++n;
    return n;
  };
  auto& c = GoodsDetailsController::Get();
  c.Details(icon, true, false);
  c.Details(icon, true, false);
  Frames(2);
  EXPECT_EQ(tips(), 1);
  ASSERT_TRUE(c.goView);
  EXPECT_EQ(TextOf(c.goView->node(), "lbTitle"), "物品1");
  c.Details(icon, false, false);
  Frames(30);
  Node& unknown = Make("UIPrefab/Items/PropItem");
  GoodsDetailsController::Attach(unknown, 4242);
  c.Details(unknown, true, false);
  Frames(2);
  ASSERT_TRUE(c.goView);
  EXPECT_FALSE(c.goView->node().activeSelf());
  EXPECT_EQ(TextOf(c.goView->node(), "lbTitle"), "");
}

TEST_F(BagScreen, AThousandKindsOpenAndScrollWithinTheFrameBudget) {
  constexpr int kKinds = 1000;
  Items(kKinds);
  for (int i = 0; i < kKinds; ++i) Owned(1000 + i, 1 + i % 50);
  Frames(2);
  controller = MakePtr<PropsController>();
  std::vector<double> frames;
  auto tick = [&] {
    const double start = ThreadCpuMs();
    World::Get().Tick(1.0 / 60);
    frames.push_back(ThreadCpuMs() - start);
  };
  UIManager::NextMoudle(controller);
  for (int i = 0; i < 10; ++i) tick();
  ASSERT_TRUE(controller->view);
  ScrollView* scroll = controller->view->node().FindDeep("loop")->GetComponentInParent<ScrollView>();
  ASSERT_TRUE(scroll);
  // Down through every page and back: the two page objects are refilled as they wrap.
  for (int i = 0; i < 300; ++i) {
    scroll->MoveBy({0, 80});
    tick();
  }
  for (int i = 0; i < 300; ++i) {
    scroll->MoveBy({0, -80});
    tick();
  }
  const double coldOpen = *std::max_element(frames.begin(), frames.begin() + 10);
  const double scrollWorst = *std::max_element(frames.begin() + 10, frames.end());
  // A second opening, to tell the work done once a process from the bag's own.
  controller->view->ClickBack();
  for (int i = 0; i < 30; ++i) tick();
  controller = MakePtr<PropsController>();
  const size_t secondAt = frames.size();
  UIManager::NextMoudle(controller);
  for (int i = 0; i < 10; ++i) tick();
  const double secondOpen = *std::max_element(frames.begin() + long(secondAt), frames.end());
  std::printf("first opening %.3f ms, scrolling at worst %.3f ms, second opening %.3f ms\n", coldOpen, scrollWorst,
              secondOpen);
  // The budget is for the optimised build without sanitizers, where a warm opening took 1.0 to 1.5 ms and the worst
  // scrolling frame 0.5 to 1.0 ms. The first opening of a process took 4.3 to 6.4 ms there on a busy machine: it
  // also rasterises the glyphs that the process has not drawn before (an outlined one takes about 0.2 ms) and
  // decodes the item table, which the game does on its loading screen. Its bound catches the 16 MB glyph atlas
  // being written out again when the first text is drawn (that made it 19 ms). The unoptimised build runs several
  // times slower, and its first opening took 123 to 210 ms on a busy machine, so there the bounds only catch
  // gross slips.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
  constexpr double kBudgetMs = 4.0;
  constexpr double kColdOpeningMs = 12.0;
#else
  constexpr double kBudgetMs = 40.0;
  constexpr double kColdOpeningMs = 400.0;
#endif
  EXPECT_LT(scrollWorst, kBudgetMs);
  EXPECT_LT(secondOpen, kBudgetMs);
  EXPECT_LT(coldOpen, kColdOpeningMs);
}

}  // namespace
