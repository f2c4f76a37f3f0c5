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

}  // namespace
