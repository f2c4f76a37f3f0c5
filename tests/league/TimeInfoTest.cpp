// League opening hours: the state at the edges of one and two windows, which window the label speaks of, the
// labels of both owners, and texts that are not opening hours.
#include <gtest/gtest.h>

#include "league/widgets/TimeInfoMgr.h"

namespace {

DateTime At(int h, int m, int s = 0) { return DateTime::FromParts(2026, 12, 30, h, m, s); }

TEST(LeagueTimes, TwoWindowsThroughTheDay) {
  const std::string text = "13:00-13:30;19:30-19:59";
  struct Case {
    int h, m, s;
    OpenState state;
    bool pm;
  } cases[] = {
      {11, 59, 0, OpenState::Closed, false}, {12, 0, 0, OpenState::Wait, false},   {13, 0, 0, OpenState::Open, false},
      {13, 30, 0, OpenState::Open, false},   {13, 30, 1, OpenState::Closed, true}, {18, 30, 0, OpenState::Wait, true},
      {19, 58, 59, OpenState::Open, true},   {20, 0, 0, OpenState::Closed, false},
  };
  for (const Case& c : cases) {
    std::optional<LeagueTimes::Evaluation> e = LeagueTimes::Evaluate(text, At(c.h, c.m, c.s));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->state, c.state) << c.h << ":" << c.m << ":" << c.s;
    EXPECT_EQ(e->isPM, c.pm) << c.h << ":" << c.m << ":" << c.s;
    EXPECT_EQ(e->shown.startText, c.pm ? "19:30" : "13:00") << c.h << ":" << c.m;
  }
}

TEST(LeagueTimes, OneWindowWaitsFromTheHourBefore) {
  EXPECT_EQ(LeagueTimes::Evaluate("20:00-20:10", At(19, 5))->state, OpenState::Wait);
  EXPECT_EQ(LeagueTimes::Evaluate("20:00-20:10", At(18, 59))->state, OpenState::Closed);
  EXPECT_EQ(LeagueTimes::Evaluate("20:00-20:10", At(20, 10))->state, OpenState::Open);
  // The windows lie on the date of the time they are compared with, late in the day as early.
  EXPECT_EQ(LeagueTimes::Evaluate("23:00-23:50", At(23, 30))->state, OpenState::Open);
  EXPECT_EQ(LeagueTimes::Evaluate("00:00-00:30", At(0, 10))->state, OpenState::Open);
}

TEST(LeagueTimes, LabelsOfBothOwners) {
  const LeagueTimes::Window w{"13:00", "13:30", At(13, 0), At(13, 30)};
  const TimeSpan left = TimeSpan::FromSeconds(3 * 3600 + 25 * 60 + 7);
  using LeagueTimes::LabelText;
  EXPECT_EQ(LabelText(TimeType::BossBattle, OpenState::Closed, w, left), "13:00-13:30");
  EXPECT_EQ(LabelText(TimeType::CounterPartItem, OpenState::Closed, w, left), "13:00-13:30开启");
  EXPECT_EQ(LabelText(TimeType::BossBattle, OpenState::Wait, w, left), "03:25:07");
  EXPECT_EQ(LabelText(TimeType::CounterPartItem, OpenState::Wait, w, left), "还有03:25:07开启");
  EXPECT_EQ(LabelText(TimeType::BossBattle, OpenState::Open, w, left), "03:25:07");
  EXPECT_EQ(LabelText(TimeType::CounterPartItem, OpenState::Open, w, left), "已开启");
  EXPECT_EQ(LeagueTimes::Remaining(TimeSpan::FromSeconds(86400 + 61)), "1.00:01:01");
}

TEST(LeagueTimes, TextsThatAreNotOpeningHours) {
  for (const char* bad : {"", "13:00", "13:00-", "25:00-26:00", "a:b-c:d", "13:00-13:30;14:00-15:00;16:00-17:00"})
    EXPECT_FALSE(LeagueTimes::Evaluate(bad, At(13, 10))) << bad;
}

}  // namespace
