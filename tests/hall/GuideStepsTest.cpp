// The guide's step scripts run through the real overlay and runner: a closed overlay still moves the guide on for
// the battle's dialogues, the first battle's end report is strict and watched, and the first line-up's last row
// ends a guide that the server sends elsewhere through the skip panel.
#include "HallFixture.h"
#include "api/ReqGuide.h"
#include "dollhouse/RegisterDollHouse.h"
#include "dollhouse/home/MainDollHouse.h"
#include "hall/guide/GuideFixture.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuidePanel.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "model/GuideRecords.h"
#include "net/RemoteContext.h"
#include "net/ServerListenerView.h"
#include "ui/Screens.h"

namespace {

struct GuideSteps : HallTest {
  void Login(int32_t big, int32_t small) {
    Session(5);
    auto pg = MakePtr<PlayerGuide>();
    pg->bigStep = big;
    pg->smallStep = small;
    UserInstance::instance().SetPlayerGuide(pg);
  }
  void Arbitrary() {
    for (auto& link : XmlSysConfig::GuiderLinkedListInfo()) link->guiderInfo->arbitrary = true;
  }
};

// The opening dialogue's rows close the overlay part-way (the role's creation is reported there); the lines after
// still run their rows and save them, with nothing laid out, until the battle's own pause opens the overlay again.
TEST_F(GuideSteps, AClosedOverlayStillRunsTheRowsOfTheOpeningDialogue) {
  PutGuide({{0, 0, 0, "0,4,0", true}, {0, 4, 0, "0,5,0"}, {0, 5, 0, "0,6,0"}, {0, 6, 0, ""}});
  Arbitrary();
  Login(0, 0);
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  NewbieGuideView::Instance()->ExecuteNext();  // (0,0,0)
  NewbieGuideView::Instance()->ExecuteNext();  // (0,4,0): closes the overlay
  Frames(2);
  EXPECT_FALSE(NewbieGuideView::Instance());
  NewbieGuideView::InvokeNextClosed();  // (0,5,0), with no overlay
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsStep(0, 6));
  EXPECT_EQ(Calls("G:NewbieGuideHandler.updateStep").size(), 3u);
  Frames(2);
  EXPECT_FALSE(NewbieGuideView::Instance()) << "nothing is laid out for a closed overlay";
  ASSERT_TRUE(NewbieGuideView::Open());
  ASSERT_TRUE(NewbieGuideView::current());
  EXPECT_EQ(NewbieGuideView::current()->guiderInfo->smallid, 6);
}

// The first battle's last row reports its end with the strict policy and watches for the answer: none within
// 20 s asks the player to log in again, an answer in time does not.
struct FirstBattleReport : GuideSteps, ::testing::WithParamInterface<bool> {};

TEST_P(FirstBattleReport, IsStrictAndWatched) {
  const bool answered = GetParam();
  PutGuide({{0, 10, 0, "1,0,0", true}, {1, 0, 0, ""}});
  Arbitrary();
  Login(0, 10);
  NewbieStep0::FirstNetBack = false;
  ServerListenerView::ResetAll();
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  sender->calls.clear();
  NewbieGuideView::Instance()->ExecuteNext();
  ASSERT_EQ(Calls("G:NewbieGuideHandler.newbieBattleOneEnd").size(), 1u);
  EXPECT_TRUE(dynamic_cast<StrictContext*>(sender->calls.at(0).policy.get()));
  if (answered) NewbieStep0::FirstNetBack = true;
  Wait(NewbieStep0::kFirstBattleWatchSeconds + 1);
  EXPECT_EQ(ServerListenerView::S().isLoginTimeOut, !answered);
  if (!answered) EXPECT_EQ(ServerListenerView::S().LoginTimeOutInfo, NewbieStep0::kBadNetworkText);
  ServerListenerView::ResetAll();
}

INSTANTIATE_TEST_SUITE_P(, FirstBattleReport, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "answered" : "silent"); });

// The first line-up's way home: without an override the guide goes on to the campaign; when the server sends the
// row elsewhere, the skip panel shows the text of the row it goes to.
struct LineUpHome : GuideSteps, ::testing::WithParamInterface<const char*> {};

TEST_P(LineUpHome, EndsAnOverriddenGuideThroughTheSkipPanel) {
  const std::string next = GetParam();
  PutGuide({{2, 7, 0, GetParam(), true}, {3, 0, 0, "", true}, {2, 8, 0, "", true}});
  Arbitrary();
  Login(2, 7);
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  NewbieGuideView::Instance()->ExecuteNext();
  Frames(3);
  const bool panel = next != "3,0,0";
  EXPECT_EQ(Screens::Current() == "NewbieGuidePanelController", panel);
  if (panel) EXPECT_TRUE(Visible("第2步"));
}

INSTANTIATE_TEST_SUITE_P(, LineUpHome, ::testing::Values("3,0,0", "2,8,0"), [](const auto& info) {
  return std::string(info.param[0] == '3' ? "campaign" : "overridden");
});

// The house's home takes the overlay of its guide: the overlay lets go of the earlier lessons' screens and drives the
// home; with no guide to run the home goes on by itself.
TEST_F(GuideSteps, TheHouseHomeTakesTheOverlayOfItsGuide) {
  RegisterDollHouse();
  ASSERT_TRUE(MainDollHouseView::openGuide);
  Ref<Node> homeNode = Node::Create("home");
  auto& home = homeNode->AddComponent<MainDollHouseView>();
  PutGuide({{10, 0, 0, "10,1,0", true}, {10, 1, 0, "", true}});
  Arbitrary();
  Login(-1, -1);
  EXPECT_FALSE(MainDollHouseView::openGuide(home)) << "no guide runs";
  EXPECT_FALSE(NewbieGuideView::Instance());
  // The home starts its guide, as it does when it opens.
  UserInstance::instance().CheckSubGuide(MainDollHouseView::kHouseSubGuide);
  ASSERT_TRUE(NewbieGuideView::Open());
  Ref<Node> roster = Node::Create("roster"), upgrade = Node::Create("upgrade");
  NewbieGuideView::Instance()->screens.roleView = Ref<Component>(&roster->AddComponent<Panel>());
  NewbieGuideView::Instance()->screens.upgradeView = Ref<Component>(&upgrade->AddComponent<Panel>());
  ASSERT_TRUE(MainDollHouseView::openGuide(home));
  const GuideScreens& screens = NewbieGuideView::Instance()->screens;
  EXPECT_EQ(screens.mainDollHouseView.get(), &home);
  EXPECT_FALSE(screens.roleView) << "the screens of the earlier lessons are let go";
  EXPECT_TRUE(screens.upgradeView) << "the house's own screens are kept";
}

}  // namespace
