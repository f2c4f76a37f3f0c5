// The recharge screen and the mall on their real templates: the first-recharge button's caption stands on the VIP
// plate above the recharge list, not across the plate's rim; on a 4:3 and a 19.5:9 screen both windows keep their
// tops to the window's top and grow their lists, so that no band of the window stays empty.
#include "WindowShapesFixture.h"
#include "shop/RegisterShop.h"

namespace {

class ChargeWindow : public WindowShapesTest {
 protected:
  void SetUp() override {
    WindowShapesTest::SetUp();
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

TEST_F(ChargeWindow, TheRechargeAndMallListsGrowWithTheWindow) {
  const ShapedScreen screens[] = {
      {"UIPrefab/ChargeAndVIP/Prefab_ChargeAndVIP",
       "chargeWindow",
       {{"topPlate", Edge::Top}, {"chargeWell", Edge::Grow}, {"ChargeScrollView", Edge::Grow}}},
      {"UIPrefab/ShopMall/Prefab_ShopMall",
       "mallWindow",
       {{"tabRow", Edge::Top}, {"listWell", Edge::Grow}, {"scrollView", Edge::Grow}, {"refresh", Edge::Bottom}}},
  };
  for (const ShapedScreen& s : screens) ExpectPartsFollowTheWindow(s);
}

}  // namespace
