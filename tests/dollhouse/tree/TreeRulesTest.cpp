// The money tree's shown numbers, the events' spots, and what the house keeps of an events reply.
#include <gtest/gtest.h>

#include "dollhouse/events/SweepManager.h"
#include "dollhouse/tree/TreeRules.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"

namespace {

// Checks the plain number rules of TreeRules first, then how SweepManager handles an events reply,
// and last its model tables. A reply enters through GetEventCallBack, which keeps the help count
// and red points and passes the count's text to the helpCounter hook. CleanAward later works on
// that kept count, so a reply has to come before it.
TEST(TreeRules, CountDownShowsHoursMinutesAndSecondsInTwoDigits) {
  // 7198 seconds are 1 hour, 59 minutes and 58 seconds. A negative time shows as zero.
  struct Case {
    int32_t seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},    {3, "00:00:03"},    {59, "00:00:59"},         {60, "00:01:00"}, {3599, "00:59:59"},
               {3600, "01:00:00"}, {7198, "01:59:58"}, {36000 + 61, "10:01:01"}, {-1, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(TreeRules::CountDownText(c.seconds), c.text) << c.seconds;
}

// 199 of 200 is 99.5 percent and shows 99, while the bar keeps 0.995. At the top level the bar is
// full, and 50 of 1000 shows 100 percent, but no experience still shows 0. A need of 0 gives an
// empty bar instead of a division by zero.
TEST(TreeRules, GrowthIsRoundedDownBelowTheTopAndFullAtIt) {
  struct Case {
    int32_t exp, levelExp, level, maxLevel;
    int32_t percent;
    float bar;
  } cases[] = {
      {0, 100, 1, 10, 0, 0.f},       {10, 100, 1, 10, 10, 0.1f},   {199, 200, 2, 10, 99, 0.995f},
      {1, 300, 3, 10, 0, 1 / 300.f}, {50, 1000, 10, 10, 100, 1.f},  // the top: whatever the bar holds
      {0, 1000, 10, 10, 0, 1.f},                                    // the top with no experience at all
      {5, 0, 1, 10, 0, 0.f},                                        // a level without a need
  };
  for (const Case& c : cases) {
    const TreeRules::Growth g = TreeRules::GrowthOf(c.exp, c.levelExp, c.level, c.maxLevel);
    EXPECT_EQ(g.percent, c.percent) << c.exp << "/" << c.levelExp << " at " << c.level;
    EXPECT_FLOAT_EQ(g.bar, c.bar) << c.exp << "/" << c.levelExp << " at " << c.level;
  }
}

TEST(TreeRules, FiveEventsFillTheSpotsInTheirOrderAndASixthHasNone) {
  // The sixth event gets -1, which can't be used as an index, so a caller has to check for it.
  const int expected[] = {0, 4, 2, 1, 3, -1};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(TreeRules::SpotOf(k), expected[k]) << k;
  EXPECT_TRUE(TreeRules::Previewed(1));
  EXPECT_FALSE(TreeRules::Previewed(2));
  EXPECT_TRUE(TreeRules::Previewed(9));
}

// Runs a SweepManager on a node of its own, with hooks that write the counter text into the
// fixture and answer whether the house is the player's own.
class SweepReplies : public ::testing::Test {
 protected:
  void SetUp() override {
    node_ = Node::Create("SweepManager");
    sweep_ = &node_->AddComponent<SweepManager>();
    SweepManager::helpCounter = [this](const std::string& t) { counter_ = t; };
    SweepManager::ownHouse = [this] { return own_; };
  }
  void TearDown() override {
    // The hooks are static and capture this fixture, so they are cleared before it goes; otherwise
    // a later call would reach a destroyed object. guideRunning is set by one test only and must
    // not leak into the next.
    SweepManager::helpCounter = nullptr;
    SweepManager::ownHouse = nullptr;
    SweepManager::guideRunning = nullptr;
    DestroyImmediate(node_);
  }
  static Ptr<DollHouseInviteInfo> Invite(int64_t now, int64_t max) {
    auto i = MakePtr<DollHouseInviteInfo>();
    i->nowCount = now;
    i->maxCount = max;
    return i;
  }
  Ref<Node> node_;
  SweepManager* sweep_ = nullptr;
  std::string counter_;
  bool own_ = false;
};

// A tidy house still tells the helps left and its red points.
TEST_F(SweepReplies, AReplyWithoutEventsKeepsTheHelpCountAndRedPoints) {
  auto red = MakePtr<DollHouseRedPointInfo>();
  red->watering = true;
  sweep_->GetEventCallBack({}, Invite(3, 5), red);
  ASSERT_TRUE(sweep_->dTimes);
  EXPECT_EQ(sweep_->dTimes->nowCount, 3);
  ASSERT_TRUE(sweep_->drp);
  EXPECT_TRUE(sweep_->drp->watering);
  EXPECT_EQ(counter_, "3/5");
}

// With the guide running, even a reply that carries a count and red points is dropped whole, and
// the counter hook isn't called with a text.
TEST_F(SweepReplies, TheGuideKeepsNothing) {
  SweepManager::guideRunning = [] { return true; };
  sweep_->GetEventCallBack({}, Invite(3, 5), MakePtr<DollHouseRedPointInfo>());
  EXPECT_FALSE(sweep_->dTimes);
  EXPECT_FALSE(sweep_->drp);
  EXPECT_EQ(counter_, "");
}

// A finished event lowers the helps left only when it paid an award; the pop-up shows the first award only.
TEST_F(SweepReplies, AnEventWithoutAwardsLeavesTheHelpCount) {
  sweep_->GetEventCallBack({}, Invite(2, 5), MakePtr<DollHouseRedPointInfo>());
  sweep_->isCleaning = true;
  sweep_->award = {};
  sweep_->CleanAward();
  EXPECT_FALSE(sweep_->isCleaning);
  EXPECT_EQ(sweep_->dTimes->nowCount, 2);
  // Two awards still lower the count by one, from 2 to 1: it goes down per finished event, not per
  // award.
  sweep_->award = {MakePtr<Award>(), MakePtr<Award>()};
  sweep_->CleanAward();
  EXPECT_EQ(sweep_->dTimes->nowCount, 1);
  EXPECT_EQ(counter_, "1/5");
}

// These lookups are static and need neither a node nor the hooks.
TEST(SweepTree, ModelsScaleAndLiftTheDropByTheirTable) {
  EXPECT_FLOAT_EQ(SweepManager::TreeScale(1), 2.854007f);
  EXPECT_FLOAT_EQ(SweepManager::TreeScale(5), 1.799853f);
  EXPECT_FLOAT_EQ(SweepManager::WaterHeight(4), 4.f);
  EXPECT_FLOAT_EQ(SweepManager::WaterHeight(5), 4.09f);
  EXPECT_EQ(SweepManager::TreePos(1), Vec3(-9, 0, 7.3f));
  EXPECT_EQ(SweepManager::TreePos(3), Vec3(-14, 0, 12));
}

}  // namespace
