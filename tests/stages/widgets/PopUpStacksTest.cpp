// Pop-ups over the gate screen, its detail panel and the victory screen: on the real templates, after layout, the
// pop-up in front hides the close button and the ribbon behind it (under its box or its own ribbon), so that nothing
// of the window behind shows beside the pop-up.
#include "IconFixture.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "stages/RegisterStages.h"

namespace {

class PopUpStacks : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterStages();
    RegisterBattleScreens();
  }
  // Whether one of the pop-up's box and ribbon hides the whole of `under`.
  ::testing::AssertionResult Hidden(Node& box, Node& ribbon, Node& under) {
    if (Covers(box, under)) return ::testing::AssertionSuccess();
    return Covers(ribbon, under);
  }
};

TEST_F(PopUpStacks, APopUpHidesTheCloseButtonAndTheRibbonBehind) {
  struct Case {
    const char* back;
    const char* window;  // the window behind inside its template; empty for the template's root
    const char* ribbon;  // its ribbon or banner
    const char* close;   // its close button; empty for none
    const char* front;   // empty for a pop-up inside the back template
    const char* box;
    const char* frontRibbon;
  };
  const char* gates = "UIPrefab/Transcript/Prefab_GateSelect";
  const char* helper = "UIPrefab/HelpBattle/Prefab_HelpBattle";
  const Case cases[] = {
      {gates, "detailPanel", "detailRibbon", "closeDetailButton", helper, "helpBox", "helpRibbon"},
      {gates, "detailPanel", "detailRibbon", "closeDetailButton", "UIPrefab/Common/Prefab_Sweep", "sweepBox",
       "sweepRibbon"},
      {"UIPrefab/BattleVictory/Prefab_BattleVictory", "", "banner", "", helper, "helpBox", "helpRibbon"},
      {gates, "topArea", "ribbon", "", "", "worldBox", "worldRibbon"},
      {gates, "topArea", "ribbon", "", "UIPrefab/Transcript/Prefab_ChapterDesc", "descBox", "descRibbon"},
  };
  for (const auto& c : cases) {
    Node& back = Make(c.back);
    Node* window = *c.window ? back.FindDeep(c.window) : &back;
    ASSERT_TRUE(window) << c.back;
    window->SetActive(true);
    Node& front = *c.front ? Make(c.front) : back;
    Node* box = front.FindDeep(c.box);
    Node* ribbon = front.FindDeep(c.frontRibbon);
    ASSERT_TRUE(box && ribbon) << c.front << " " << c.box;
    for (Node* n = box; n && n != &front; n = n->parent()) n->SetActive(true);
    Frames(2);
    Node* under = window->FindDeep(c.ribbon);
    ASSERT_TRUE(under) << c.back;
    EXPECT_TRUE(Hidden(*box, *ribbon, *under)) << c.box << " over " << c.back;
    if (*c.close) {
      Node* close = window->Find(c.close);
      ASSERT_TRUE(close) << c.back;
      EXPECT_TRUE(Hidden(*box, *ribbon, *close)) << c.box << " over " << c.back;
    }
    front.SetActive(false);
    back.SetActive(false);
  }
}

}  // namespace
