// The roster in a real scene: while the guide is at its first steps the overlay takes the roster, and later it does
// not.
#include <gtest/gtest.h>

#include "TableRows.h"
#include "hall/HallFixture.h"
#include "heroes/roster/RoleRoster.h"
#include "heroes/roster/TempRole.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "ui/UiHooks.h"

namespace {

class RosterGuide : public HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    PutTable<RoleConfig>({Row<RoleConfig>([](RoleConfig& r) {
      r.id = 1;
      r.name = "晨露";
      r.display = true;
    })});
    Session(20);
    RoleRoster::openGuide = [this](RoleView* v) {
      taken.push_back(v);
      return true;
    };
  }
  void TearDown() override {
    RoleRoster::openGuide = nullptr;
    HallTest::TearDown();
  }
  void OpenAtGuideStep(int32_t bigStep) {
    auto guide = MakePtr<PlayerGuide>();
    guide->bigStep = bigStep;
    UserInstance::instance().playerExtra->playerGuide = guide;
    UIManager::NextMoudleImmediately(MakePtr<RoleController>());
    Frames(3);
  }
  std::vector<RoleView*> taken;
};

// The guide's first steps, and its lesson on the new hero's growth, which starts from the roster.
TEST_F(RosterGuide, TheOverlayTakesTheRosterUpToGuideStepNineAndForTheGrowthLesson) {
  struct Case {
    int32_t bigStep;
    bool taken;
  } cases[] = {{1, true}, {9, true}, {10, false}, {20, false}, {21, true}, {22, false}};
  for (const Case& c : cases) {
    taken.clear();
    OpenAtGuideStep(c.bigStep);
    ASSERT_EQ(taken.size(), c.taken ? 1u : 0u) << "guide step " << c.bigStep;
    if (c.taken) EXPECT_EQ(taken.front(), dynamic_cast<RoleView*>(UIManager::getCurrUIController()->GetView()));
    UIManager::getCurrUIController()->GetView()->ClickBack();
    Frames(30);
  }
}

// The roster follows the guide as it stands, not the step saved at login: a guide that has moved on since, or
// ended, no longer takes it.
TEST_F(RosterGuide, FollowsTheGuideAsItStandsNow) {
  int32_t now = -1;
  RoleRoster::guideBigStep = [&now] { return now; };
  OpenAtGuideStep(3);
  EXPECT_TRUE(taken.empty()) << "saved at step 3, over since";
  UIManager::getCurrUIController()->GetView()->ClickBack();
  Frames(30);
  now = 21;
  OpenAtGuideStep(40);
  EXPECT_EQ(taken.size(), 1u) << "saved as finished, at the growth lesson now";
  RoleRoster::guideBigStep = nullptr;
}

// The roster's shared entries belong to the account that built them: a log-out leaves none for the next.
TEST_F(RosterGuide, OpeningTheRosterSharesItsEntriesAndALogOutForgetsThem) {
  OpenAtGuideStep(40);
  ASSERT_FALSE(Global::g_tempRole.empty());
  UiHooks::onTearDown();
  EXPECT_TRUE(Global::g_tempRole.empty());
  UIManager::getCurrUIController()->GetView()->ClickBack();
  Frames(30);
}

}  // namespace
