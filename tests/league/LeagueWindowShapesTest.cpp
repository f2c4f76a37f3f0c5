// League windows on their real templates, on a 16:9, a 4:3 and a 19.5:9 screen: the tasks, the diplomacy and the
// friendly fight's member list grow on the taller screen with their tabs kept to the top and their lists growing, so
// no band of the window stays empty; the hall, whose tab panels are laid out for one height, keeps its size.
#include "WindowShapesFixture.h"
#include "league/RegisterLeague.h"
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

}  // namespace
