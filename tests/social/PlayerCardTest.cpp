// Another player's card on its real template: the names under his pets stand clear of the window's gold rim, and the
// window with its ribbon stands inside the screen with room at its foot.
#include "WindowShapesFixture.h"
#include "engine/widgets/Label.h"
#include "social/RegisterSocial.h"

namespace {

class PlayerCardWindow : public WindowShapesTest {
 protected:
  void SetUp() override {
    WindowShapesTest::SetUp();
    RegisterSocial();
  }
};

TEST_F(PlayerCardWindow, ThePetNamesStandInsideTheWindowsRim) {
  // The popup window's gold rim is this deep on every side.
  constexpr float kRim = 12;
  Node& card = Make("UIPrefab/Common/Prefab_OtherPlayerInfo");
  Frames(2);
  Node* window = card.FindDeep("cardWindow");
  Node* pets = card.FindDeep("pets");
  ASSERT_TRUE(window && pets);
  const Rect w = Bounds(*window);
  ASSERT_EQ(pets->childCount(), 4u);
  for (const auto& pet : pets->children()) {
    Node* name = pet->FindDeep("name");
    ASSERT_TRUE(name);
    name->GetComponent<Label>()->SetText("绒绒兔");
    EXPECT_GE(Bounds(*name).y, w.y + kRim) << pet->name << " under the window's bottom rim";
  }
}

TEST_F(PlayerCardWindow, TheWindowStandsInsideTheScreenWithRoomAtItsFoot) {
  constexpr float kFoot = 12;
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& card = Make("UIPrefab/Common/Prefab_OtherPlayerInfo");
    Frames(2);
    Node* window = card.FindDeep("cardWindow");
    ASSERT_TRUE(window);
    const Rect r = Bounds(*window), ribbon = Bounds(*window->Find("title"));
    const Vec2 screen = root->VisibleSize();
    EXPECT_GE(r.y + screen.y / 2, kFoot) << "the window's foot at the screen's bottom";
    EXPECT_LE(ribbon.yMax(), screen.y / 2) << "the ribbon off the screen's top";
    DestroyImmediate(&card);
  }
}

}  // namespace
