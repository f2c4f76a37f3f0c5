// The recharge screen on its real template: the first-recharge button's caption stands on the VIP plate above the
// recharge list, not across the plate's rim.
#include "IconFixture.h"
#include "shop/RegisterShop.h"

namespace {

class ChargeWindow : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterShop();
  }
};

TEST_F(ChargeWindow, TheFirstRechargeCaptionStandsOnTheVipPlate) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& screen = Make("UIPrefab/ChargeAndVIP/Prefab_ChargeAndVIP");
    Node* plate = screen.FindDeep("topPlate");
    Node* caption = screen.FindDeep("firstChargeCaption");
    Node* button = screen.FindDeep("btnFirstCharge");
    ASSERT_TRUE(plate && caption && button);
    EXPECT_TRUE(Covers(*plate, *caption));
    EXPECT_TRUE(Covers(*plate, *button));
    EXPECT_GE(Bounds(*button).w, 44) << "a touch target";
    DestroyImmediate(&screen);
  }
}

}  // namespace
