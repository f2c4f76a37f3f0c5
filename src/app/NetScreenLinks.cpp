/*
 * Fills three slots of the network dialogs; the two that touch a screen look it up at call time
 * and do nothing when it is absent.
 */
#include "app/NetScreenLinks.h"

#include "battle/screens/BattleScreenRules.h"
#include "battle/screens/BattleView.h"
#include "items/shop/GoodsAttribute.h"
#include "ui/UiNetScreens.h"

void LinkNetScreens() {
  UiNetScreens::closeGoodsDetails = [] {
    if (GoodsAttributeView* details = GoodsAttributeView::Instance.get()) details->Close();
  };
  UiNetScreens::battleContinuePrompt = [] {
    BattleView* battle = BattleView::ins.get();
    if (battle && battle->clickContinue) battle->clickContinue->node().SetActive(true);
  };
  UiNetScreens::stopAutoClick = [] { AutoContinue::Clear(); };
}
