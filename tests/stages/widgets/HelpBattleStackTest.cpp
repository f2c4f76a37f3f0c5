// The helper chooser opens over the gate's detail panel and over the victory screen: on the real templates, after
// layout, its box hides the close button behind and its ribbon the ribbon or banner behind, so that nothing of the
// window behind shows beside the chooser.
#include "IconFixture.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "stages/RegisterStages.h"

namespace {

class HelpBattleStack : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterStages();
    RegisterBattleScreens();
  }
};

TEST_F(HelpBattleStack, TheChooserCoversTheCloseButtonAndTheRibbonBehind) {
  struct Case {
    const char* back;
    const char* window;  // the window behind inside its template
    const char* ribbon;  // its ribbon or banner
    const char* close;   // its close button; empty for none
  };
  const Case cases[] = {
      {"UIPrefab/Transcript/Prefab_GateSelect", "detailPanel", "detailRibbon", "closeDetailButton"},
      {"UIPrefab/BattleVictory/Prefab_BattleVictory", "", "banner", ""},
  };
  for (const auto& c : cases) {
    Node& back = Make(c.back);
    Node* window = *c.window ? back.FindDeep(c.window) : &back;
    ASSERT_TRUE(window) << c.back;
    window->SetActive(true);
    Node& front = Make("UIPrefab/HelpBattle/Prefab_HelpBattle");
    Frames(2);
    Node* ribbon = window->FindDeep(c.ribbon);
    ASSERT_TRUE(ribbon) << c.back;
    EXPECT_TRUE(Covers(*front.Find("helpRibbon"), *ribbon)) << c.back;
    if (*c.close) {
      Node* close = window->Find(c.close);
      ASSERT_TRUE(close) << c.back;
      EXPECT_TRUE(Covers(*front.Find("helpBox"), *close)) << c.back;
    }
    front.SetActive(false);
    back.SetActive(false);
  }
}

}  // namespace
