// The daily tasks, the becoming-stronger guide and the welfare screen on their real templates, on a 16:9, a 4:3 and
// a 19.5:9 screen: the window grows on the taller one, and its parts follow it. The tabs keep their distance to its
// top, the foot rows to its bottom, and the lists and wells grow with it, so no band of the window stays empty; the
// holidays stand inside the window, under its ribbon.
#include "IconFixture.h"
#include "activities/RegisterActivities.h"
#include "activities/tasks/RegisterTasks.h"

namespace {

enum class Edge { Top, Bottom, Grow };

struct Part {
  const char* name;
  Edge edge;
};

struct ShapedScreen {
  const char* path;
  const char* window;
  std::vector<Part> parts;
};

class WindowShapes : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterActivities();
    RegisterTasks();
  }
  // How far the part stands from the window edge that it follows; for a growing part, how much shorter it is.
  float Gap(Node& window, Node& part, Edge edge) {
    const Rect w = Bounds(window), p = Bounds(part);
    switch (edge) {
      case Edge::Top:
        return w.yMax() - p.yMax();
      case Edge::Bottom:
        return p.y - w.y;
      case Edge::Grow:
        return w.h - p.h;
    }
    return 0;
  }
};

const std::pair<int, int> kShapes[] = {{1280, 720}, {1024, 768}, {1560, 720}};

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
  };
  for (const ShapedScreen& s : screens) {
    std::vector<float> first;
    for (auto [w, h] : kShapes) {
      SCOPED_TRACE(std::string(s.path) + " at " + std::to_string(w) + "x" + std::to_string(h));
      root->SetScreenSize(w, h);
      Node& screen = Make(s.path);
      Node* window = screen.FindDeep(s.window);
      ASSERT_TRUE(window);
      for (const Part& p : s.parts) {
        Node* n = window->FindDeep(p.name);
        ASSERT_TRUE(n) << p.name;
        for (Node* up = n; up && up != window; up = up->parent()) up->SetActive(true);
      }
      Frames(2);
      for (size_t i = 0; i < s.parts.size(); ++i) {
        Node& part = *window->FindDeep(s.parts[i].name);
        EXPECT_TRUE(Covers(*window, part)) << s.parts[i].name;
        const float gap = Gap(*window, part, s.parts[i].edge);
        if (first.size() < s.parts.size())
          first.push_back(gap);
        else
          EXPECT_NEAR(gap, first[i], 0.5f) << s.parts[i].name;
      }
      screen.SetActive(false);
      DestroyImmediate(&screen);
    }
  }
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

}  // namespace
