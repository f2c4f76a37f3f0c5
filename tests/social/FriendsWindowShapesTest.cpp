// The friends screen on its real template, on a 16:9, a 4:3 and a 19.5:9 screen: the tabs keep to the window's top
// and the list grows with it; the first page's rows stand inside the list's well, the first a margin under the tabs.
#include "WindowShapesFixture.h"
#include "engine/widgets/Layout.h"
#include "social/friends/RegisterFriends.h"

namespace {

class FriendsWindowShapes : public WindowShapesTest {
 protected:
  void SetUp() override {
    WindowShapesTest::SetUp();
    RegisterFriends();
  }
};

constexpr const char* kFriends = "UIPrefab/Friends/Prefab_Friends";

TEST_F(FriendsWindowShapes, TheTabsAndTheListFollowTheWindow) {
  ExpectPartsFollowTheWindow(
      {kFriends, "friendsWindow", {{"tabs", Edge::Top}, {"listWell", Edge::Grow}, {"bottomInfo", Edge::Bottom}}});
}

TEST_F(FriendsWindowShapes, TheFirstPagesRowsStandInsideTheWellUnderTheTabs) {
  constexpr float kMargin = 4;
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& screen = Make(kFriends);
    Node* page = screen.FindDeep("page");
    Node* scroll = screen.FindDeep("scroll");
    ASSERT_TRUE(page && scroll);
    Frames(2);
    // The first page stands at the top of the list, as the list lays it out, with its three rows.
    page->SetParent(scroll->parent(), false);
    page->SetLocalPosition(scroll->localPosition() + Vec3{0, (Bounds(*scroll).h - Bounds(*page).h) / 2, 0});
    page->SetActive(true);
    Node* grid = page->FindDeep("grid");
    Node* item = page->FindDeep("childItem");
    ASSERT_TRUE(grid && item);
    std::vector<Ref<Node>> rows;
    for (int i = 0; i < 3; ++i) {
      rows.push_back(Node::Instantiate(*item, grid));
      rows.back()->SetActive(true);
      rows.back()->FindDeep("sosMark")->SetActive(true);
    }
    grid->GetComponent<LayoutGroup>()->Reposition();
    Frames(2);
    const Rect well = Bounds(*screen.FindDeep("listWell"));
    float tabsBottom = 1e9f;
    for (auto& tab : screen.FindDeep("tabs")->children())
      if (tab->activeSelf() && tab->GetComponent<Widget>()) tabsBottom = std::min(tabsBottom, Bounds(*tab).y);
    const Rect first = Bounds(*rows.front()->FindDeep("rowBtn")), last = Bounds(*rows.back()->FindDeep("rowBtn"));
    EXPECT_GE(tabsBottom - first.yMax(), kMargin) << "the first row meets the tabs";
    EXPECT_GE(tabsBottom - Bounds(*rows.front()->FindDeep("sosMark")).yMax(), 0) << "its call for help under a tab";
    EXPECT_GE(well.yMax() - first.yMax(), kMargin) << "the first row on the well's rim";
    EXPECT_GE(last.y - well.y, kMargin) << "the last row on the well's rim";
    DestroyImmediate(&screen);
  }
}

}  // namespace
