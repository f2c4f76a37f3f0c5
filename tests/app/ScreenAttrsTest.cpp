// What the screens of the game say about the top bar and the switch mask: the screens that hide the bar, the ones
// that want its shop style, the ones without the mask and the ones that open only where recharging is offered.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../ui/UiFrameFixture.h"
#include "app/Features.h"
#include "ui/Screens.h"

namespace {

// Creates the game's screens by their registered names and checks the marks each one declares.
// RegisterFeatures fills the registry in SetUp; after that Of() makes a fresh controller and
// returns its attributes without opening the screen. The bar mark is checked over the whole
// registry, the other marks only for the screens named.
struct ScreenAttrsOfTheGame : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    RegisterFeatures();
  }
  // An unknown name is reported as a failure and yields default attributes, so the loops go on to
  // the next name. The helper returns a value, which rules out ASSERT here, and the null check
  // keeps the missing controller from being used.
  static ScreenAttrs Of(const std::string& name) {
    Ptr<BaseController> c = Screens::Create(name);
    EXPECT_TRUE(c) << name;
    return c ? c->GetPrefabAttr() : ScreenAttrs{};
  }
};

}  // namespace

TEST_F(ScreenAttrsOfTheGame, TheTopBarAndMaskMarks) {
  // The list is used both ways: names in it must hide the bar, and registered names outside it
  // must not. A new screen that hides the bar therefore has to be added here, or the second loop
  // fails.
  const std::set<std::string> hiding = {"ADController",
                                        "ActivityCenterController",
                                        "ActivityController",
                                        "AnswerQuestionAwardController",
                                        "AnswerQuestionController",
                                        "ArmyInformationController",
                                        "BattleBeforeLoadingController",
                                        "BattleController",
                                        "BattleDialogueController",
                                        "BattleFailController",
                                        "BattleVictoryController",
                                        "BossApperaController",
                                        "CollFurnCardsController",
                                        "DollHouseController",
                                        "FirstChargeController",
                                        "FurnitureFaceController",
                                        "GuiderAsideController",
                                        "LandLoadingController",
                                        "LeagueMineMainController",
                                        "LimitTimeActivityTipsController",
                                        "LoadingButtonController",
                                        "MainDollHouseController",
                                        "MainGameController",
                                        "NewbieGuidePanelController",
                                        "OPController",
                                        "OnlineRewardsController",
                                        "PetRadarController",
                                        "PromotionController",
                                        "RegisterController",
                                        "ReturnRewardController",
                                        "SelectServiceController",
                                        "ServerController",
                                        "ShareController",
                                        "SignInController",
                                        "SuperPvPEndController",
                                        "TurntableController"};
  // Goes through the list itself and not the registry, so a listed screen that is no longer
  // registered is noticed too.
  for (const std::string& name : hiding) EXPECT_TRUE(Of(name).noStaticTop) << name << " hides the top bar";
  // Every other screen shows it: the season pass and the reveal too.
  for (const std::string& name : Screens::Names())
    if (!hiding.count(name)) EXPECT_FALSE(Of(name).noStaticTop) << name << " shows the top bar";
  // The bar's style is a separate mark from hiding it. None of the screens in this loop or the
  // next is in the hiding list, so their style applies to a bar that shows.
  for (const char* name : {"PermitController", "ShopMallController", "TenLuckyDrawController"})
    EXPECT_EQ(Of(name).staticTopType, StaticTopType::NEW) << name;
  for (const char* name : {"ChargeAndVIPController", "BuyDollHouseController", "UpgradeFurnitureController",
                           "PropsController", "RoleController"})
    EXPECT_EQ(Of(name).staticTopType, StaticTopType::OLD) << name;
  // These three also hide the top bar, but the marks are independent: BattleController hides the
  // bar and is not expected here.
  for (const char* name : {"BossApperaController", "OPController", "LoadingButtonController"})
    EXPECT_TRUE(Of(name).noLoadingShow) << name;
  // FirstChargeController hides the bar while ChargeAndVIPController shows it in the old style, so
  // this limit does not follow from either bar mark.
  for (const char* name : {"FirstChargeController", "ChargeAndVIPController"})
    EXPECT_TRUE(Of(name).appleIOSLimit) << name;
}
