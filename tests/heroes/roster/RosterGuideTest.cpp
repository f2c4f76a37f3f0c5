// The roster in a real scene: while the guide is at its first steps the overlay takes the roster, and later it does
// not.
#include <gtest/gtest.h>

#include "TableRows.h"
#include "hall/HallFixture.h"
#include "heroes/roster/RoleRoster.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"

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

TEST_F(RosterGuide, TheOverlayTakesTheRosterUpToGuideStepNine) {
  struct Case {
    int32_t bigStep;
    bool taken;
  } cases[] = {{1, true}, {9, true}, {10, false}, {21, false}};
  for (const Case& c : cases) {
    taken.clear();
    OpenAtGuideStep(c.bigStep);
    ASSERT_EQ(taken.size(), c.taken ? 1u : 0u) << "guide step " << c.bigStep;
    if (c.taken) EXPECT_EQ(taken.front(), dynamic_cast<RoleView*>(UIManager::getCurrUIController()->GetView()));
    UIManager::getCurrUIController()->GetView()->ClickBack();
    Frames(30);
  }
}

}  // namespace
