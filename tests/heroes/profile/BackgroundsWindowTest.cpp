// The backgrounds' panel opened over the profile, as the profile opens it (inside the profile's window, which stands
// lower than the middle): on every window shape the panel with its ribbon stands inside the screen, and the first
// list's backing shows its top rim under the scroll's edge.
#include "WindowShapesFixture.h"
#include "engine/widgets/ScrollView.h"
#include "shop/RegisterShop.h"
#include "shop/backgrounds/SelectBgImage.h"

namespace {

class BackgroundsWindow : public WindowShapesTest {
 protected:
  void SetUp() override {
    WindowShapesTest::SetUp();
    RegisterShop();
  }
};

TEST_F(BackgroundsWindow, StandsInsideTheScreenOverTheProfile) {
  constexpr float kFoot = 8, kRim = 6;
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& profile = Make("UIPrefab/ArmyInformation/Prefab_ArmyInformation");
    std::string error;
    Ref<Node> panel = Templates::Instantiate("UIPrefab/" + std::string(SelectBgImage::kTemplate), &profile, &error);
    ASSERT_TRUE(panel) << error;
    Frames(2);
    Node* window = panel->FindDeep("bgWindow");
    Node* scroll = panel->FindDeep("bgScroll");
    Node* well = panel->FindDeep("sprite_getBg");
    ASSERT_TRUE(window && scroll && well);
    const Vec2 screen = root->VisibleSize();
    const Rect r = Bounds(*window), ribbon = Bounds(*window->Find("title"));
    EXPECT_GE(r.y + screen.y / 2, kFoot) << "the window's foot off the screen's bottom";
    EXPECT_LE(ribbon.yMax(), screen.y / 2) << "the ribbon off the screen's top";
    EXPECT_LE(Bounds(*well).yMax(), Bounds(*scroll).yMax() - kRim) << "the list's backing cut at the scroll's top edge";
    DestroyImmediate(&profile);
  }
}

}  // namespace
