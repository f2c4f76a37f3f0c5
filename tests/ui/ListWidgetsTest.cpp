// The paged list, the vertical grid of uneven rows and the two-state switch, built from templates and driven
// through the real scroll view and pointer events.
#include "UiFrameFixture.h"
#include "engine/host/Input.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "ui/EasyListDict.h"
#include "ui/ListWidgets.h"

namespace {

constexpr const char* kLoopXml = R"(<frame name="list" size="600 400">
  <scroll name="scroll" size="600 300"><loop name="loop" item-size="300"/></scroll>
  <frame name="page" size="600 300" active="false">
    <component type="PageItem" count="4"/>
    <grid name="grid" columns="4" cell="120 120"/>
    <frame name="childItem" size="110 110" active="false"/>
  </frame>
</frame>)";

void Pointer(UiRoot& root, PointerPhase phase, Vec2 px) {
  InputFrame f;
  f.pointers.push_back({0, phase, px});
  root.Feed(f);
}

struct LoopList : UiFrameTest {
  Ref<Node> list;
  LoopScrollView* loop = nullptr;
  ScrollView* scroll = nullptr;
  Ref<Node> page;
  std::vector<int> reported;  // real indices, in the order the filler heard them

  void SetUp() override {
    UiFrameTest::SetUp();
    std::string error;
    list = Templates::InstantiateText(kLoopXml, "loop.xml", UIManager::getGameObject().get(), &error);
    ASSERT_TRUE(list) << error;
    loop = list->FindDeep("loop")->GetComponent<LoopScrollView>();
    scroll = list->FindDeep("loop")->GetComponentInParent<ScrollView>();
    page = Ref<Node>(list->Find("page"));
    ASSERT_TRUE(loop && scroll && page);
    Frames(1);
  }

  int Reset(int total, int pages = -7) {
    loop->initBase(scroll, 4, page);
    Frames(1);  // the old page objects go at the end of the frame
    loop->resetLoopScrollView(total, [this](Node&, int, int real) { reported.push_back(real); }, pages);
    return pages;
  }
  int PageObjects() const {
    int n = 0;
    for (auto& ch : loop->node().children())
      if (!ch->IsDestroying()) ++n;
    return n;
  }
};

TEST_F(LoopList, TenElementsMakeThreePagesOnTwoObjects) {
  EXPECT_EQ(Reset(10), 3);
  EXPECT_EQ(PageObjects(), 2);
  EXPECT_FALSE(loop->isOnlyOne);
  EXPECT_EQ(loop->minIndex, -2);
  EXPECT_EQ(loop->maxIndex, 0);
  ASSERT_GE(reported.size(), 2u);
  EXPECT_EQ(reported[0], 0);
  EXPECT_EQ(reported[1], -1);

  // Scrolling to the end wraps a page object round to the last page, and never past it.
  for (int i = 0; i < 12; ++i) scroll->MoveBy({0, 100});
  EXPECT_EQ(*std::min_element(reported.begin(), reported.end()), -2);
}

TEST_F(LoopList, PageCountsAndEmptyContent) {
  EXPECT_EQ(Reset(4), 1);
  EXPECT_EQ(PageObjects(), 1);
  EXPECT_TRUE(loop->isOnlyOne);
  EXPECT_EQ(loop->minIndex, 0);

  reported.clear();
  EXPECT_EQ(Reset(0, 5), 5);  // nothing to show: no page object, the caller's count untouched
  EXPECT_EQ(PageObjects(), 0);
  EXPECT_TRUE(reported.empty());

  EXPECT_EQ(Reset(9), 3);  // a reused list drops its old pages first
  EXPECT_EQ(PageObjects(), 2);
}

TEST_F(LoopList, LonePageStaysFirstWhateverTheDrag) {
  // Content that fits one page never asks for a page past it, however far the view is pulled either way.
  Reset(3);
  ASSERT_EQ(PageObjects(), 1);
  for (float dy : {400.f, -400.f, 900.f, -900.f}) {
    for (int i = 0; i < 4; ++i) scroll->MoveBy({0, dy / 4}, true);  // a drag and a fling pull past the ends
    Frames(1);
  }
  for (int real : reported) EXPECT_EQ(real, 0);
  Node& lone = *loop->node().children().front();
  EXPECT_TRUE(lone.activeSelf());
  EXPECT_EQ(lone.localPosition().y, 0.f);
}

TEST_F(LoopList, PageBuildsItsSliceOfTheData) {
  Reset(10);
  auto* item = loop->node().children().front()->GetComponent<PageItem>();
  ASSERT_TRUE(item);
  struct Case {
    int page, start, count;
  } cases[] = {{0, 0, 4}, {1, 4, 4}, {2, 8, 2}};
  for (const Case& c : cases) {
    item->setBaseConfig(3, c.page);
    int start = -1, count = -1;
    item->refreshPageChild(10, [&](int s, int n) { start = s, count = n; });
    Frames(1);
    EXPECT_EQ(start, c.start) << "page " << c.page;
    EXPECT_EQ(count, c.count) << "page " << c.page;
    EXPECT_EQ(static_cast<int>(item->grid->node().childCount()), c.count) << "page " << c.page;
  }
  // A page past the data builds nothing and reports nothing.
  item->setBaseConfig(3, 3);
  bool called = false;
  item->refreshPageChild(10, [&](int, int) { called = true; });
  Frames(1);
  EXPECT_FALSE(called);
  EXPECT_EQ(item->grid->node().childCount(), 0u);
}

TEST_F(UiFrameTest, VerticalGridStacksRowsOfTheirOwnHeight) {
  struct Case {
    std::string cell;
    std::vector<int> heights, ys;
    int totalY, shown;
  } cases[] = {
      {"0 10", {40, 60, 30}, {0, -50, -120}, -160, -160},
      {"0 10.9", {40, 60, 30}, {0, -50, -120}, -160, -160},  // the cell height counts whole units
      {"0 10", {}, {}, 0, -1},
  };
  for (const Case& c : cases) {
    std::string xml = "<vgrid name=\"rows\" cell=\"" + c.cell + "\">";
    for (int h : c.heights)
      xml += "<frame name=\"row\"><frame name=\"line\" size=\"200 " + std::to_string(h) + "\"/></frame>";
    xml += "</vgrid>";
    std::string error;
    Ref<Node> g = Templates::InstantiateText(xml, "rows.xml", UIManager::getGameObject().get(), &error);
    ASSERT_TRUE(g) << error;
    auto* grid = g->GetComponent<MyVerticalGrid>();
    grid->Reposition();
    std::vector<int> ys;
    for (auto& row : g->children()) ys.push_back(static_cast<int>(row->localPosition().y));
    EXPECT_EQ(ys, c.ys) << c.cell;
    EXPECT_EQ(grid->totalY, c.totalY) << c.cell;
    EXPECT_EQ(grid->ShowTotalY(), c.shown) << c.cell;
    DestroyImmediate(g);
  }
}

TEST_F(UiFrameTest, SwitchFlipsOnClickAndShowsItsPressedLook) {
  std::string error;
  Ref<Node> go = Templates::InstantiateText(
      R"(<button name="speed" sprite="btn_gold" size="120 60"><component type="UISwitch" true="btn_gold"
          true-pressed="btn_gold_down" false="btn_rose" false-pressed="btn_rose_down"/></button>)",
      "switch.xml", UIManager::getGameObject().get(), &error);
  ASSERT_TRUE(go) << error;
  auto* sw = go->GetComponent<UISwitch>();
  auto* sprite = go->GetComponent<Sprite>();
  int clicks = 0;
  sw->onClick.Add({this, [&] { ++clicks; }});
  std::vector<std::string> sounds;
  UiHooks::playSound = [&](const std::string& name) { sounds.push_back(name); };
  Frames(1);
  EXPECT_TRUE(sw->Value());

  // Held and let go off the button: the pressed look comes and goes, the value stays.
  root->Prepare();
  Vec2 px;
  ASSERT_TRUE(root->TapPoint(*go, px));
  Pointer(*root, PointerPhase::Down, px);
  EXPECT_EQ(sprite->spriteName(), "btn_gold_down");
  Pointer(*root, PointerPhase::Move, {2, 2});
  Pointer(*root, PointerPhase::Up, {2, 2});
  Frames(1);
  EXPECT_EQ(sprite->spriteName(), "btn_gold");
  EXPECT_TRUE(sw->Value());

  Tap(*go);
  EXPECT_FALSE(sw->Value());
  EXPECT_EQ(sprite->spriteName(), "btn_rose");
  EXPECT_EQ(clicks, 1);
  UiHooks::playSound = nullptr;
  EXPECT_EQ(sounds, std::vector<std::string>{"uiCommon/Click"});  // the press and release alone play nothing
  Pointer(*root, PointerPhase::Down, px);
  EXPECT_EQ(sprite->spriteName(), "btn_rose_down");
  Pointer(*root, PointerPhase::Up, px);
  Frames(1);
  EXPECT_TRUE(sw->Value());
  EXPECT_EQ(sprite->spriteName(), "btn_gold");

  sw->SetValue(false);
  EXPECT_EQ(sprite->spriteName(), "btn_rose");
}

}  // namespace

namespace {

TEST(EasyListDictTest, ReadingLeavesItAloneAndGetKeepsTheFactorysValue) {
  int made = 0;
  EasyListDict<int, std::vector<int>> d([&] {
    ++made;
    return std::vector<int>{7};
  });
  EXPECT_TRUE(d.At(3).empty());  // the value type's default, not the factory's
  EXPECT_FALSE(d.Contains(3));
  d.Get(3).push_back(8);
  EXPECT_EQ(d.Get(3), std::vector<int>({7, 8}));  // the same stored value the second time
  EXPECT_EQ(made, 1);
  d.Set(4, {1});
  EXPECT_EQ(d.At(4), std::vector<int>({1}));
}

}  // namespace
