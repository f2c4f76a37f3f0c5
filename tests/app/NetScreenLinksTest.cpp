// What the network layer's failure codes ask of the feature screens: 10019 ends the result screens' automatic mode
// before its dialog.
#include <gtest/gtest.h>

#include "../ui/UiFrameFixture.h"
#include "app/UiLinks.h"
#include "battle/engine/BattleHud.h"
#include "net/ExceptionHandler.h"
#include "net/codec/Packet.h"

namespace {

struct NetScreenLinks : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    LinkUi();
  }
  void TearDown() override {
    BattleScreens::isAutoClick = false;
    UiNetScreens::closeGoodsDetails = UiNetScreens::battleContinuePrompt = UiNetScreens::stopAutoClick = nullptr;
    UiFrameTest::TearDown();
  }
};

}  // namespace

TEST_F(NetScreenLinks, RunningOutOfEnergyStopsTheAutomaticModeAndOffersEnergy) {
  BattleScreens::isAutoClick = true;
  BizException be;
  be.code = 10019;
  EXPECT_TRUE(ExceptionHandler::HandleMoreException(be));
  EXPECT_FALSE(BattleScreens::isAutoClick);
  Frames(20);
  EXPECT_TRUE(root->FindVisibleText("体力不足，是否前往购买体力？"));
}
