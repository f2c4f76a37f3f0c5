// Windows that open over the hero window lay their ribbons over its ribbon, and a window with a close button lays it
// over the hero window's: on the real templates, after layout, nothing of the one behind shows beside the one in
// front.
#include <gtest/gtest.h>

#include "IconFixture.h"
#include "engine/widgets/Widget.h"

namespace {

class StackedWindows : public IconTest {};

TEST_F(StackedWindows, TheRibbonInFrontCoversTheHeroWindowsRibbon) {
  struct Case {
    const char* front;
    const char* window;  // the front window inside its template; empty for the template's root
  };
  const Case cases[] = {{"UIPrefab/GainLingxiPower/Prefab_GainLingxiPower", "lingxiWindow"},
                        {"UIPrefab/FaceChange/Prefab_FaceChange", ""}};
  Node& back = Make("UIPrefab/RoleShow/Prefab_RoleShow");
  for (const auto& c : cases) {
    Node& front = Make(c.front);
    Frames(2);
    Node* window = *c.window ? front.FindDeep(c.window) : &front;
    ASSERT_TRUE(window) << c.front;
    Node* under = back.Find("title");
    Node* over = window->Find("title");
    ASSERT_TRUE(under && over) << c.front;
    EXPECT_TRUE(Covers(*over, *under)) << c.front;
    // Two close buttons side by side read as two windows to close: the front one covers the one behind.
    if (Node* close = window->Find("close")) {
      ASSERT_TRUE(back.Find("close"));
      EXPECT_TRUE(Covers(*close, *back.Find("close"))) << c.front;
    }
    front.SetActive(false);
  }
}

// A pop-up's ribbon either covers the ribbon of the window behind it or keeps clear of it: a ribbon half over
// another shows the one behind as a stray edge.
TEST_F(StackedWindows, APopUpsRibbonCoversOrKeepsClearOfTheRibbonBehind) {
  struct Case {
    const char* back;
    const char* backWindow;
    const char* front;
    const char* frontRibbon;  // the ribbon's path inside the front template
    bool covers;              // covers the one behind, or keeps clear of it
  };
  const Case cases[] = {
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "UIPrefab/Items/Prefab_UseSpecialGiftPack", "packWindow/title",
       true},
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "UIPrefab/Common/Prefab_Messager_Item", "ribbon", false},
      {"UIPrefab/RoleShow/Prefab_RoleShow", "", "UIPrefab/Common/Prefab_Messager_Item", "ribbon", false},
  };
  for (const auto& c : cases) {
    Node& back = Make(c.back);
    Node& front = Make(c.front);
    Frames(2);
    Node* window = *c.backWindow ? back.FindDeep(c.backWindow) : &back;
    ASSERT_TRUE(window) << c.back;
    Node* under = window->Find("title");
    Node* over = front.Find(c.frontRibbon);
    ASSERT_TRUE(under && over) << c.front;
    if (c.covers) {
      EXPECT_TRUE(Covers(*over, *under)) << c.front << " over " << c.back;
    } else {
      const Rect o = Bounds(*over), u = Bounds(*under);
      EXPECT_LE(o.y + o.h, u.y + 0.5f) << c.front << " over " << c.back << ": the ribbons overlap";
    }
    front.SetActive(false);
    back.SetActive(false);
  }
}

}  // namespace
