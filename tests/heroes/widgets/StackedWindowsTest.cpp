// Windows that open over the hero window lay their ribbons over its ribbon: on the real templates, after layout,
// the ribbon in front covers the whole ribbon behind.
#include <gtest/gtest.h>

#include "IconFixture.h"
#include "engine/widgets/Widget.h"

namespace {

class StackedWindows : public IconTest {
 protected:
  // The rectangle of a widget in the UI root's units.
  Rect Bounds(Node& n) {
    Widget* w = n.GetComponent<Widget>();
    EXPECT_TRUE(w) << n.name;
    if (!w) return {};
    const Rect r = w->LocalRect();
    const Vec3 a = root->node().InverseTransformPoint(n.TransformPoint({r.x, r.y, 0}));
    const Vec3 b = root->node().InverseTransformPoint(n.TransformPoint({r.x + r.w, r.y + r.h, 0}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
};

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
    const Rect u = Bounds(*under), o = Bounds(*over);
    EXPECT_LE(o.x, u.x + 0.5f) << c.front;
    EXPECT_LE(o.y, u.y + 0.5f) << c.front;
    EXPECT_GE(o.x + o.w, u.x + u.w - 0.5f) << c.front;
    EXPECT_GE(o.y + o.h, u.y + u.h - 0.5f) << c.front;
    front.SetActive(false);
  }
}

}  // namespace
