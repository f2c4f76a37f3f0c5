// The daily tasks, the becoming-stronger guide, the welfare and the advert screens on their real templates, on a
// 16:9, a 4:3 and a 19.5:9 screen: the window grows on the taller one, and its parts follow it. The tabs keep their
// distance to its top, the foot rows to its bottom, and the lists and wells grow with it, so no band of the window
// stays empty; the holidays stand inside the window, under its ribbon; the parts of a ribbon or a row stand apart;
// the activity center's tabs stand whole in their scroll and its ribbons' titles clear of their icons; the welfare
// return's rules button and rows stand clear of its banner.
#include "WindowShapesFixture.h"
#include "activities/RegisterActivities.h"
#include "activities/advert/RegisterAdverts.h"
#include "activities/signin/Replenishment.h"
#include "activities/tasks/RegisterTasks.h"
#include "engine/widgets/Widget.h"
#include "heroes/RegisterHeroes.h"
#include "league/RegisterLeagueBeast.h"

namespace {

class WindowShapes : public WindowShapesTest {
 protected:
  void SetUp() override {
    WindowShapesTest::SetUp();
    RegisterActivities();
    RegisterTasks();
    RegisterAdverts();
  }
};

TEST_F(WindowShapes, TheTabsListsAndFootRowsFollowTheWindowOnATallerScreen) {
  const ShapedScreen screens[] = {
      {"UIPrefab/Activities/Prefab_TaskAchievement",
       "taskWindow",
       {{"btnTask", Edge::Top},
        {"replenishmentBtn", Edge::Top},
        {"taskScrollView", Edge::Grow},
        {"goBottomBar", Edge::Bottom},
        {"goBtnGetAll", Edge::Bottom}}},
      {"UIPrefab/Activities/Prefab_Strong",
       "strongWindow",
       {{"toggleList", Edge::Top}, {"tabWell", Edge::Grow}, {"scrollView", Edge::Grow}, {"joinBtn", Edge::Bottom}}},
      {"UIPrefab/Activities/Prefab_Activity",
       "activityWindow",
       {{"tabColumn", Edge::Top},
        {"onlineBtn", Edge::Bottom},
        {"panelWell", Edge::Grow},
        {"SingInTitle", Edge::Top},
        {"signInScroll", Edge::Grow},
        {"levelScroll", Edge::Grow},
        {"sevenDaysModelPos", Edge::Top},
        {"rankScroll", Edge::Grow},
        {"Banner", Edge::Top}}},
      {"UIPrefab/Activities/Prefab_ADView",
       "adWindow",
       {{"signInBtn", Edge::Top},
        {"lotteryBtn", Edge::Top},
        {"signInLabel", Edge::Top},
        {"signInScroolView", Edge::Grow},
        {"dailyScroll", Edge::Grow},
        {"rankHeader", Edge::Top},
        {"rankScroll", Edge::Grow}}},
  };
  for (const ShapedScreen& s : screens) ExpectPartsFollowTheWindow(s);
}

// The three holiday rows fill the panel under the window's ribbon, on every screen shape.
TEST_F(WindowShapes, TheHolidaysStandInsideTheWelfareWindowUnderItsRibbon) {
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& screen = Make("UIPrefab/Activities/Prefab_Activity");
    Node* window = screen.FindDeep("activityWindow");
    Node* panel = screen.FindDeep("HolidayPanel");
    Node* list = screen.FindDeep("HolidayList");
    ASSERT_TRUE(window && panel && list);
    panel->SetActive(true);
    for (const auto& row : list->children()) row->SetActive(true);
    Frames(2);
    Node* ribbon = window->Find("title");
    ASSERT_TRUE(ribbon);
    ASSERT_EQ(list->childCount(), 3u);
    for (const auto& row : list->children()) {
      EXPECT_TRUE(Covers(*panel, *row)) << row->name;
      EXPECT_LE(Bounds(*row).yMax(), Bounds(*ribbon).y + 0.5f) << row->name;
    }
    screen.SetActive(false);
    DestroyImmediate(&screen);
  }
}

// The exchange's ribbon: its petals held stand over the collect button, both inside the ribbon's band, and the time
// starts clear of the ribbon's fold.
TEST_F(WindowShapes, TheExchangesPetalsAndCollectButtonStandApartOnItsRibbon) {
  Node& screen = Make("UIPrefab/Activities/Prefab_ActivityCenter");
  Node* panel = screen.FindDeep("exchangeItemPanel");
  ASSERT_TRUE(panel);
  panel->SetActive(true);
  for (const char* name : {"drop0", "drop1"}) screen.FindDeep(name)->SetActive(true);
  screen.FindDeep("time")->GetComponent<Label>()->SetText("活动时间：2026年12月01日00:00-2027年03月01日00:00");
  Frames(2);
  const Rect band = Bounds(*screen.FindDeep("exchangeBanner")), petal = Bounds(*screen.FindDeep("drop0")),
             button = Bounds(*screen.FindDeep("GotoTransBtn")), time = Bounds(*screen.FindDeep("time"));
  EXPECT_GE(petal.y, button.yMax()) << "the collect button on the petals";
  EXPECT_GE(button.y, band.y) << "the collect button under the ribbon";
  EXPECT_GE(time.x, band.x + 60) << "the time on the ribbon's fold";
  DestroyImmediate(&screen);
}

// A make-up row's month-card days stand clear of its claim button, where the row keeps it and where the return's
// month-card part moves it down.
TEST_F(WindowShapes, TheMonthCardsDaysStandClearOfTheClaimButton) {
  Node& row = Make("UIPrefab/Activities/ReplenishmentItem");
  Node* get = row.FindDeep("GetButton");
  Node* days = row.FindDeep("CardDes");
  ASSERT_TRUE(get && days);
  get->SetActive(true);
  days->GetComponent<Label>()->SetText(ReplenishmentItem::CardText(12));
  for (float y : {get->localPosition().y, ReplenishmentItem::kClaimButtonY}) {
    SCOPED_TRACE(y);
    get->SetLocalPosition({get->localPosition().x, y, 0});
    Frames(1);
    const Rect b = Bounds(*get), d = Bounds(*days);
    EXPECT_TRUE(d.y >= b.yMax() || d.yMax() <= b.y) << "the days on the button";
    EXPECT_TRUE(Covers(row, *days));
  }
  DestroyImmediate(&row);
}

// The activity center's tabs, built into their column as the screen builds them, stand whole inside the column's
// scroll window, the chosen mark of a tab too: none is cut at the window's edges.
TEST_F(WindowShapes, TheCentersTabsStandWholeInsideTheirScroll) {
  Node& screen = Make("UIPrefab/Activities/Prefab_ActivityCenter");
  Node* item = screen.FindDeep("tabItem");
  Node* grid = screen.FindDeep("tabGrid");
  Node* scroll = screen.FindDeep("tabScroll");
  ASSERT_TRUE(item && grid && scroll);
  for (int i = 0; i < 3; ++i) {
    Ref<Node> tab = Node::Instantiate(*item, grid);
    tab->SetActive(true);
    tab->FindDeep("Front")->SetActive(true);
  }
  Frames(2);
  const Vec2 middle = Bounds(*scroll).Center(), clip = scroll->Find("view")->GetComponent<Panel>()->clipSize();
  const Rect window{middle.x - clip.x / 2, middle.y - clip.y / 2, clip.x, clip.y};
  for (const auto& tab : grid->children()) {
    if (!tab->activeSelf()) continue;
    for (Node* part : {tab.get(), tab->FindDeep("Front")}) {
      SCOPED_TRACE(part->name);
      const Rect t = Bounds(*part);
      EXPECT_GE(t.x, window.x - 0.01f) << "cut at the scroll window's left";
      EXPECT_LE(t.xMax(), window.xMax() + 0.01f) << "cut at the scroll window's right";
    }
  }
  DestroyImmediate(&screen);
}

// Each panel's ribbon: its title begins clear of the icon at the ribbon's left.
TEST_F(WindowShapes, TheCentersRibbonTitlesStandClearOfTheirIcons) {
  Node& screen = Make("UIPrefab/Activities/Prefab_ActivityCenter");
  const std::pair<const char*, const char*> ribbons[] = {
      {"fundIcon", "fundTitle"}, {"chargeIcon", "chargeTitle"}, {"spendIcon", "spendTitle"}, {"cardIcon", "cardTitle"},
      {"vipIcon", "vipTitle"},   {"roleIcon", "roleTitle"},     {"dropIcon", "dropTitle"},
  };
  for (auto [icon, title] : ribbons) {
    Node* i = screen.FindDeep(icon);
    Node* t = screen.FindDeep(title);
    ASSERT_TRUE(i && t) << title;
    for (Node* up = t; up && up != &screen; up = up->parent()) up->SetActive(true);
  }
  Frames(2);
  for (auto [icon, title] : ribbons)
    EXPECT_GE(Bounds(*screen.FindDeep(title)).x, Bounds(*screen.FindDeep(icon)).xMax()) << title << " on its icon";
  DestroyImmediate(&screen);
}

// The welfare return's panel on every screen shape: the rules button stands on the banner's right half (its picture
// bears the title on the left), clear of the days, and the award rows stand under the banner, inside the panel.
TEST_F(WindowShapes, TheReturnsRulesButtonAndRowsStandClearOfItsBanner) {
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& screen = Make("UIPrefab/Activities/Prefab_Activity");
    Node* panel = screen.FindDeep("ReturnAwardPanel");
    ASSERT_TRUE(panel);
    panel->SetActive(true);
    for (const char* row : {"returnFree", "returnCard"}) panel->FindDeep(row)->SetActive(true);
    Frames(2);
    const Rect banner = Bounds(*panel->FindDeep("Banner")), rules = Bounds(*panel->FindDeep("tipsButton")),
               caption = Bounds(*panel->FindDeep("returnCaption")), first = Bounds(*panel->FindDeep("returnFree")),
               last = Bounds(*panel->FindDeep("returnCard")), well = Bounds(*panel);
    EXPECT_GE(rules.x, banner.Center().x) << "the rules button on the banner's title";
    EXPECT_TRUE(rules.y >= caption.yMax() || rules.yMax() <= caption.y || rules.x >= caption.xMax() ||
                rules.xMax() <= caption.x)
        << "the rules button on the days";
    EXPECT_LE(first.yMax(), banner.y) << "the first row on the banner";
    EXPECT_GE(last.y, well.y) << "the last row under the panel's foot";
    DestroyImmediate(&screen);
  }
}

// The direct purchase's package list: its rows stand clear of the list's close button in the top right corner.
TEST_F(WindowShapes, ThePackageRowsStandClearOfTheListsCloseButton) {
  Node& screen = Make("UIPrefab/Activities/Prefab_ActivityCenter");
  Node* list = screen.FindDeep("packageListPanel");
  Node* item = screen.FindDeep("packageItem");
  Node* grid = screen.FindDeep("packageGrid");
  ASSERT_TRUE(list && item && grid);
  for (Node* up = list; up && up != &screen; up = up->parent()) up->SetActive(true);
  for (int i = 0; i < 3; ++i) Node::Instantiate(*item, grid)->SetActive(true);
  Frames(2);
  const Rect close = Bounds(*screen.FindDeep("closePackageList"));
  for (const auto& row : grid->children()) {
    if (!row->activeSelf()) continue;
    const Rect r = Bounds(*row);
    EXPECT_TRUE(r.xMax() <= close.x || r.yMax() <= close.y || r.y >= close.yMax()) << "a row under the close button";
  }
  DestroyImmediate(&screen);
}

// A full-screen window under the currency bar: its title ribbon stays clear of the bar's amounts on every shape.
TEST_F(WindowShapes, AWindowsRibbonKeepsClearOfTheCurrencyBar) {
  RegisterHeroes();       // the hero information's view
  RegisterLeagueBeast();  // and its beast tab's rows
  const std::pair<const char*, const char*> screens[] = {{"UIPrefab/Activities/Prefab_TaskAchievement", "taskWindow"},
                                                         {"UIPrefab/Activities/Prefab_Strong", "strongWindow"},
                                                         {"UIPrefab/SingleRoleInfo/Prefab_SingleRoleInfo", ""}};
  for (auto [w, h] : kShapes) {
    root->SetScreenSize(w, h);
    Node& bar = Make("UIPrefab/StaticModel/Prefab_StaticTop");
    Node* amounts = bar.FindDeep("amounts");
    ASSERT_TRUE(amounts);
    for (auto [path, name] : screens) {
      SCOPED_TRACE(std::string(path) + " at " + std::to_string(w) + "x" + std::to_string(h));
      Node& screen = Make(path);
      Node* window = *name ? screen.FindDeep(name) : &screen;
      ASSERT_TRUE(window);
      Frames(2);
      Node* ribbon = window->Find("title");
      ASSERT_TRUE(ribbon);
      // The bottom of the amounts' boxes and of their purchase buttons, which stand a little past the boxes.
      float lowest = Bounds(*amounts).yMax();
      for (const auto& box : amounts->children()) {
        if (!box->activeSelf()) continue;
        lowest = std::min(lowest, Bounds(*box).y);
        for (const auto& part : box->children()) lowest = std::min(lowest, Bounds(*part).y);
      }
      EXPECT_LE(Bounds(*ribbon).yMax(), lowest);
      screen.SetActive(false);
      DestroyImmediate(&screen);
    }
    bar.SetActive(false);
    DestroyImmediate(&bar);
  }
}

}  // namespace
