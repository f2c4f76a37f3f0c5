// The home screen's friend panel keeps to the screen's left edge at every window shape: closed, only its tab shows
// beside the home's buttons; open, it stands against the edge.
#include "dollhouse/friends/FriendHousePanel.h"
#include "dollhouse/home/MainDollHouse.h"
#include "engine/scene/TweenComponent.h"
#include "ui/ListWidgets.h"
#include "ui/UiFrameFixture.h"

namespace {

// Loads the home prefab into the UI test scene and measures where the friend panel lands as the
// window changes shape. SetUp registers the component types and instantiates the prefab; the test
// then moves the panel to its closed and open x positions and compares its bounds with the visible
// left edge.
class FriendPanelPlace : public UiFrameTest {
 protected:
  void SetUp() override {
    UiFrameTest::SetUp();
    Templates::RegisterComponent<MainDollHouseView>("MainDollHouseView");
    Templates::RegisterComponent<FriendHousePanel>("FriendHousePanel");
    Templates::RegisterComponent<FriendHouseInfo>("FriendHouseInfo");
    Templates::RegisterComponent<PageItem>("PageItem");
    Templates::RegisterComponent<TweenScale>("TweenScale");
    std::string error;
    home = Templates::Instantiate("UIPrefab/DollHouse/Prefab_MainDollHouse", &root->node(), &error);
    // A fatal failure here keeps the test body from running, so it can count on home being set.
    ASSERT_TRUE(home) << error;
  }

  Ref<Node> home;
};

TEST_F(FriendPanelPlace, ClosedOnlyTheTabShowsAndOpenThePanelStandsAgainstTheLeftEdge) {
  Node* panel = home->FindDeep("friendPanel");
  Node* tab = home->FindDeep("friendTab");
  Node* back = home->FindDeep("back");
  ASSERT_TRUE(panel && tab && back);
  struct Shape {
    int w, h;
  };
  for (Shape s : {Shape{1280, 720}, Shape{1024, 768}, Shape{1560, 720}, Shape{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    root->SetScreenSize(s.w, s.h);
    Vec3 p = panel->localPosition();
    // Only x changes; y and z stay as the prefab has them. Two frames then pass before the bounds
    // are measured.
    panel->SetLocalPosition({FriendHousePanel::kClosedX, p.y, p.z});
    Frames(2);
    // The origin lies mid-screen, so a visible width of 1280 puts the left edge at -640.
    const float left = -root->VisibleSize().x / 2;
    const Rect closed = Bounds(*panel), shownTab = Bounds(*tab);
    EXPECT_NEAR(closed.x + closed.w, left, 1) << "the closed panel ends at the edge";
    EXPECT_GT(shownTab.x + shownTab.w, left + 10) << "its tab shows";
    EXPECT_LT(closed.x + closed.w, Bounds(*back).x) << "the home's buttons stay clear";
    panel->SetLocalPosition({FriendHousePanel::kOpenX, p.y, p.z});
    Frames(2);
    EXPECT_NEAR(Bounds(*panel).x, left, 1) << "open, it stands against the edge";
  }
}

}  // namespace
