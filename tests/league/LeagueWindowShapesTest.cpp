// League windows on their real templates, on a 16:9, a 4:3 and a 19.5:9 screen: the tasks, the diplomacy and the
// friendly fight's member list grow on the taller screen with their tabs kept to the top and their lists growing, so
// no band of the window stays empty; the hall, whose tab panels are laid out for one height, keeps its size.
#include "IconFixture.h"
#include "league/RegisterLeague.h"
#include "league/RegisterLeagueManage.h"
#include "league/tasks/RegisterLeagueTasks.h"

namespace {

enum class Edge { Top, Grow, Height };

struct Part {
  const char* name;
  Edge edge;
};

struct ShapedScreen {
  const char* path;
  const char* window;
  std::vector<Part> parts;
};

class LeagueWindowShapes : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterLeague();
    RegisterLeagueManage();
    RegisterLeagueTasks();
  }
  // How far the part stands from the window's top; for a growing part, how much shorter than the window it is.
  float Gap(Node& window, Node& part, Edge edge) {
    const Rect w = Bounds(window), p = Bounds(part);
    switch (edge) {
      case Edge::Top:
        return w.yMax() - p.yMax();
      case Edge::Grow:
        return w.h - p.h;
      case Edge::Height:
        return p.h;
    }
    return 0;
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
  for (const ShapedScreen& s : screens) {
    std::vector<float> first;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
      SCOPED_TRACE(std::string(s.path) + " at " + std::to_string(w) + "x" + std::to_string(h));
      root->SetScreenSize(w, h);
      Node& screen = Make(s.path);
      Node* window = screen.FindDeep(s.window);
      ASSERT_TRUE(window);
      for (const Part& p : s.parts) {
        Node* n = window->name == p.name ? window : window->FindDeep(p.name);
        ASSERT_TRUE(n) << p.name;
        for (Node* up = n; up && up != window; up = up->parent()) up->SetActive(true);
      }
      Frames(2);
      for (size_t i = 0; i < s.parts.size(); ++i) {
        Node& part = window->name == s.parts[i].name ? *window : *window->FindDeep(s.parts[i].name);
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

}  // namespace
