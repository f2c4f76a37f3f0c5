// League windows on their real templates, on a 16:9, a 4:3 and a 19.5:9 screen: the tasks, the diplomacy and the
// friendly fight's member list grow on the taller screen with their tabs kept to the top and their lists growing, so
// no band of the window stays empty; the hall, whose tab panels are laid out for one height, keeps its size.
#include "WindowShapesFixture.h"
#include "engine/widgets/Layout.h"
#include "league/RegisterLeague.h"
#include "league/RegisterLeagueBeast.h"
#include "league/RegisterLeagueManage.h"
#include "league/tasks/RegisterLeagueTasks.h"

namespace {

class LeagueWindowShapes : public WindowShapesTest {
 protected:
  void SetUp() override {
    WindowShapesTest::SetUp();
    RegisterLeague();
    RegisterLeagueManage();
    RegisterLeagueTasks();
    RegisterLeagueBeast();
  }
};

TEST_F(LeagueWindowShapes, TabsAndListsFollowTheWindowOrTheWindowKeepsItsSize) {
  const ShapedScreen screens[] = {
      {"UIPrefab/League/Prefab_LeagueTask",
       "taskWindow",
       {{"tabPersonal", Edge::Top},
        {"getAllBtn", Edge::Top},
        {"personScrollView", Edge::Grow},
        {"groupScrollView", Edge::Grow},
        {"protectScrollView", Edge::Grow}}},
      {"UIPrefab/League/Prefab_LeagueDiplomacy",
       "diplomacyWindow",
       {{"intro", Edge::Top}, {"refreshBtn", Edge::Top}, {"listScroll", Edge::Grow}}},
      {"UIPrefab/League/Prefab_LeaguePvp", "pvpWindow", {{"listHead", Edge::Top}, {"listScroll", Edge::Grow}}},
      {"UIPrefab/League/Prefab_MyLeagueMgr", "mgrWindow", {{"mgrWindow", Edge::Height}, {"tabs", Edge::Top}}},
  };
  for (const ShapedScreen& s : screens) ExpectPartsFollowTheWindow(s);
}

// The dungeons' cells stand under the title ribbon and the close button: the middle cell once hid the ribbon's lower
// half, and the close button lay on the right cell's corner.
TEST_F(LeagueWindowShapes, TheDungeonCellsStandClearOfTheTitleAndTheClose) {
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& screen = Make("UIPrefab/League/Prefab_LeagueCounterPart");
    Node* grid = screen.FindDeep("grid");
    Node* cell = screen.FindDeep("counterPartItem");
    ASSERT_TRUE(grid && cell);
    std::vector<Node*> cells;
    for (int i = 0; i < 3; ++i) {
      Ref<Node> copy = Node::Instantiate(*cell, grid);
      copy->SetActive(true);
      cells.push_back(copy.get());
    }
    grid->GetComponent<LayoutGroup>()->Reposition();
    Frames(2);
    const Rect ribbon = Bounds(*screen.FindDeep("ribbon")), close = Bounds(*screen.FindDeep("close"));
    const Rect screenRect = Bounds(screen);
    for (Node* c : cells) {
      const Rect r = Bounds(*c);
      EXPECT_LE(r.yMax(), ribbon.y) << "a cell over the title ribbon";
      EXPECT_LE(r.yMax(), close.y) << "a cell under the close button";
      EXPECT_GE(r.y, screenRect.y) << "a cell off the screen's foot";
    }
    screen.SetActive(false);
    DestroyImmediate(&screen);
  }
}

// The beast's five tabs stand under the window's title ribbon and above their modules' panel: the first two once
// covered the ribbon's right half.
TEST_F(LeagueWindowShapes, TheBeastsTabsStandBetweenTheTitleAndTheirPanel) {
  Node& screen = Make("UIPrefab/League/Prefab_LeagueMonsterShow");
  Node* title = screen.Find("title");
  Node* panel = screen.FindDeep("moduleBg");
  ASSERT_TRUE(title && panel);
  const Rect ribbon = Bounds(*title), below = Bounds(*panel);
  for (int i = 0; i < 5; ++i) {
    const std::string name = "tab" + std::to_string(i);
    const Rect tab = Bounds(*screen.FindDeep(name));
    EXPECT_LE(tab.yMax(), ribbon.y) << name << " on the title ribbon";
    EXPECT_GE(tab.y, below.yMax()) << name << " on its panel";
  }
  DestroyImmediate(&screen);
}

}  // namespace
