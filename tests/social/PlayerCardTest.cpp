// Another player's card on its real template: the names under his pets stand clear of the window's gold rim.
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

}  // namespace
