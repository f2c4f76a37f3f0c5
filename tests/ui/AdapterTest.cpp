// Screen fitting and the placement of tips next to the pressed widget.
#include "UiFrameFixture.h"
#include "ui/UIAdapter.h"

namespace {

TEST(AdapterTest, DesignHeightKeepsTheFullWidthVisible) {
  struct Case {
    int w, h;
    float design;
  };
  for (Case c : {Case{1920, 1080, 540}, Case{1024, 768, 720}, Case{2160, 1080, 540}, Case{960, 540, 540}})
    EXPECT_FLOAT_EQ(UIAdapterUtil::DesignHeightFor(c.w, c.h), c.design) << c.w << "x" << c.h;
}

struct Tips : UiFrameTest {};

// A window that takes another shape while the game runs keeps the full width in view, as at the start.
TEST_F(Tips, AResizedWindowFitsTheUiAgain) {
  UIManager::AdaptiveUI();
  EXPECT_FLOAT_EQ(root->designHeight(), 540);
  root->SetScreenSize(1024, 768);
  EXPECT_FLOAT_EQ(root->designHeight(), 720);
  EXPECT_FLOAT_EQ(root->VisibleSize().x, 960);
  root->SetScreenSize(1920, 1080);
  EXPECT_FLOAT_EQ(root->designHeight(), 540);
}

TEST_F(Tips, OpenTowardsTheMiddleFromEitherSide) {
  Ref<Node> m = UIManager::getGameObject();
  Ref<Node> pressed = Node::Create("pressed", m.get());
  Ref<Node> tips = Node::Create("tips", m.get());
  Ref<Node> base = Node::Create("base", tips.get());
  base->AddComponent<Frame>().SetSize({201, 100});
  struct Case {
    Vec3 at, tips;
    float baseX, baseY;
  };
  const Case cases[] = {
      {{0, 0, 0}, {-30, -20, 0}, 110, 135},  // the centre line counts as the right half: the tips move left
      {{-200, -100, 0}, {-170, -80, 0}, 110, 135},
      {{200, 100, 0}, {170, 80, 0}, -110, -15},
  };
  for (const Case& c : cases) {
    pressed->SetLocalPosition(c.at);
    Vec3 t = UIAdapterUtil::ShowGeneralPopupTips(*pressed, *tips);
    EXPECT_FLOAT_EQ(t.x, c.tips.x);
    EXPECT_FLOAT_EQ(t.y, c.tips.y);
    EXPECT_FLOAT_EQ(base->localPosition().x, c.baseX);
    EXPECT_FLOAT_EQ(base->localPosition().y, c.baseY);
  }
}

TEST_F(Tips, BordersShowOnlyOnScreensWiderThanSixteenByNine) {
  for (auto [w, h, shown] : {std::tuple{960, 540, false}, std::tuple{2160, 1080, true}}) {
    root->SetScreenSize(w, h);
    Ref<Node> border = Node::Create("border", UIManager::getGameObject().get());
    border->AddComponent<HideBorder>();
    EXPECT_EQ(border->activeSelf(), shown) << w;
  }
}

}  // namespace
