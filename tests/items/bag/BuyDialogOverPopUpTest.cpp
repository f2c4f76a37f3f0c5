// The buy-quantity dialog opened over another pop-up (the money tree's fertiliser): it takes the pop-up's place and
// covers its body and close button, so that only one close button shows; opened alone it keeps its own place.
#include <cmath>

#include "IconFixture.h"
#include "items/shop/GoodsAttribute.h"
#include "model/ShopRecords.h"

namespace {

class BuyDialogOverPopUp : public IconTest {
 protected:
  static Ptr<Mall> Fertiliser() {
    auto m = MakePtr<Mall>();
    m->goodsId = 88;
    m->name = "摇钱树肥料";
    m->cost = 20;
    m->costType = GoodsAttributeRules::kCostDiamond;
    return m;
  }
  GoodsAttributeView& Open(Node* over) {
    auto& c = GoodsAttributeController::Get();
    if (over) c.standOver = Ref<Node>(over);
    c.Show(Fertiliser(), 0, {}, true);
    Frames(30);  // the dialog's appearing shrink is over
    EXPECT_TRUE(GoodsAttributeView::Instance);
    return *GoodsAttributeView::Instance;
  }
};

TEST_F(BuyDialogOverPopUp, OverTheTreesWindowItCoversItsBodyAndCloseButton) {
  // The tree's window as its template lays it out: larger than the dialog, its close button at its corner.
  std::string error;
  Ref<Node> tree = Templates::InstantiateText(
      "<panel name=\"CoinTree\"><window name=\"mainPanel\" style=\"popup dialog\" title=\"摇钱树\" size=\"640 400\" "
      "close=\"false\" panel-depth=\"61\"><button name=\"close\" style=\"close\" size=\"48 48\" pos=\"302 180\"/>"
      "</window></panel>",
      "tree.xml", &root->node(), &error);
  ASSERT_TRUE(tree) << error;
  Node* window = tree->FindDeep("mainPanel");
  Node* treeClose = window ? window->FindDeep("close") : nullptr;
  ASSERT_TRUE(window && treeClose);
  GoodsAttributeView& v = Open(window);
  Node* box = v.node().FindDeep("buyWindow");
  Node* close = v.node().FindDeep("btnClose");
  ASSERT_TRUE(box && close);
  EXPECT_TRUE(Covers(*box, *window));
  // Its own close button sits at its new corner, over the close button of the window below.
  const Rect b = Bounds(*box), c = Bounds(*close), t = Bounds(*treeClose);
  EXPECT_NEAR(c.x + c.w / 2, b.x + b.w - 18, 4);
  EXPECT_NEAR(c.y + c.h / 2, b.y + b.h - 18, 4);
  EXPECT_NEAR(c.x + c.w / 2, t.x + t.w / 2, 4);
  EXPECT_NEAR(c.y + c.h / 2, t.y + t.h / 2, 4);
  // The next opening, over nothing, has the dialog's own size.
  v.Close();
  GoodsAttributeView& alone = Open(nullptr);
  Node* own = alone.node().FindDeep("buyWindow");
  ASSERT_TRUE(own);
  EXPECT_NEAR(Bounds(*own).w, 560, 1);
  EXPECT_FALSE(Covers(*own, *window));
}

}  // namespace
