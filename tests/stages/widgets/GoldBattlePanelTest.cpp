// The gold and experience battle's panel on its real template, on a 16:9, a 4:3 and a 19.5:9 screen: the rewards'
// well stands inside the panel's gold rim and under the level cards.
#include "IconFixture.h"
#include "stages/RegisterStages.h"

namespace {

class GoldBattlePanel : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterStages();
  }
};

TEST_F(GoldBattlePanel, TheRewardsWellStandsInsideTheRimUnderTheLevels) {
  constexpr float kRim = 12;
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& screen = Make("UIPrefab/Challenge/Prefab_GoldBattle");
    Node* item = screen.FindDeep("gateItem");
    Node* grid = screen.FindDeep("gateGrid");
    ASSERT_TRUE(item && grid);
    Node::Instantiate(*item, grid)->SetActive(true);
    Frames(2);
    const Rect panel = Bounds(*screen.FindDeep("goldBg")), well = Bounds(*screen.FindDeep("bottomWell"));
    EXPECT_GE(well.y, panel.y + kRim) << "the rewards' well on the panel's rim";
    for (const auto& card : grid->children())
      if (card->activeSelf()) EXPECT_GE(Bounds(*card).y, well.yMax()) << "a level card on the rewards' well";
    DestroyImmediate(&screen);
  }
}

}  // namespace
