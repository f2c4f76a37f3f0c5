/*
 * Checks daily and weekly time windows, countdowns and date parsing against a server clock at
 * UTC+8, then the feature switches derived from iosControl. The time tests set the wall clock to a
 * chosen server reading and repeat under several device time zones, so a result that leaned on the
 * device's local time would differ between runs. The switch tests set global terminal names and a
 * world config, then query the Global functions.
 */
#include <ctime>
#include <stdexcept>
#include <string_view>

#include "core/CoreFixture.h"
#include "core/Formats.h"
#include "core/ReleaseSwitches.h"
#include "core/TimeHelper.h"
#include "model/ConfigRecords.h"

namespace {

constexpr int64_t kUtc8Ms = 8 * TimeSpan::kMsPerHour;

// Puts the server clock at a UTC+8 wall-clock reading.
void ServerAt(int y, int mo, int d, int h, int mi, int s = 0) {
  // A reading of 20:00 sets the wall clock to 12:00 UTC, eight hours less, whatever TZ says.
  Time::SetWallMs(DateTime::FromParts(y, mo, d, h, mi, s).WallMs() - kUtc8Ms);
}

TimeSpan At(int h, int m) { return TimeSpan::Of(0, h, m, 0); }

// The device zone's offset from UTC on a fixed winter day.
long LocalOffsetSeconds() {
  // A fixed instant keeps daylight saving out of the result. The offset is positive east of UTC:
  // 28800 for Shanghai, -28800 for Los Angeles.
  const std::time_t instant = 1767225600;  // 2026-01-01 00:00 UTC
  std::tm local{};
  localtime_r(&instant, &local);
  return local.tm_gmtoff;
}

// Device zones far apart: each shifts the device's own date and weekday against the server's.
const char* const kZones[] = {"UTC", "America/Los_Angeles", "Asia/Shanghai", "Pacific/Kiritimati"};

class TimeWindows : public CoreTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    setenv("TZ", GetParam(), 1);
    // The C library caches the zone, and localtime_r need not read TZ again by itself, so tzset
    // must follow each change of the variable.
    tzset();
    // Without the zone database a named zone quietly reads as UTC and the test would prove nothing.
    if (std::string_view(GetParam()) != "UTC") ASSERT_NE(LocalOffsetSeconds(), 0) << GetParam() << " is not installed";
  }
  void TearDown() override {
    unsetenv("TZ");
    tzset();
    CoreTest::TearDown();
  }
};

}  // namespace

TEST(TimeWindow, BoundsAreOutsideAndMidnightIsCrossed) {
  // Both bounds are excluded. When the start is not before the end, the window wraps: 22:00 to
  // 02:00 holds at 23:00 and at 01:00. Equal bounds therefore cover the whole day except that one
  // minute mark, so 10:00 to 10:00 is false at 10:00 but true at 10:01.
  struct {
    TimeSpan start, end, now;
    bool inside;
  } cases[] = {
      {At(22, 0), At(2, 0), At(23, 0), true},   {At(22, 0), At(2, 0), At(1, 0), true},
      {At(22, 0), At(2, 0), At(21, 0), false},  {At(22, 0), At(2, 0), At(22, 0), false},
      {At(22, 0), At(2, 0), At(2, 0), false},   {At(10, 0), At(12, 0), At(10, 0), false},
      {At(10, 0), At(12, 0), At(12, 0), false}, {At(10, 0), At(12, 0), At(11, 59), true},
      {At(10, 0), At(10, 0), At(10, 0), false}, {At(10, 0), At(10, 0), At(3, 0), true},
      {At(10, 0), At(10, 0), At(10, 1), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TimeConfig::IsInTimeAt(c.now, c.start, c.end), c.inside)
        << c.start.TotalMinutes() << "-" << c.end.TotalMinutes() << " at " << c.now.TotalMinutes();
}

TEST_P(TimeWindows, DailyWindowUsesTheServersTimeOfDay) {
  // This is 15:00 UTC and 07:00 in Los Angeles, so a check on device time would fall outside the
  // 22:00 window there.
  ServerAt(2026, 3, 1, 23, 0);
  EXPECT_TRUE(TimeConfig::IsInTime(At(22, 0), At(2, 0)));
  EXPECT_FALSE(TimeConfig::IsInTime(At(10, 0), At(12, 0)));
  ServerAt(2026, 3, 2, 11, 30);
  EXPECT_TRUE(TimeConfig::IsInTime(At(10, 0), At(12, 0)));
}

TEST_P(TimeWindows, DailyEndTimes) {
  // The result runs from 0 to just under a day. A time already past counts to tomorrow: 21:10 to
  // 20:50 is 24 hours less 20 minutes, or 23:40. An exact match gives 0, not a full day.
  struct {
    int h, m;
    const char* end;
    int32_t seconds;
  } cases[] = {
      {21, 10, "20:50", 23 * 3600 + 40 * 60},  // tomorrow's, counted through midnight
      {20, 55, "20:50", 23 * 3600 + 55 * 60},  // past within the hour: tomorrow's too, never negative
      {21, 30, "21:00", 23 * 3600 + 30 * 60},  // the mines' settlement from 21:00 to 21:59
      {20, 10, "22:00", 6600},
      {23, 59, "00:00", 60},
      {0, 5, "23:30", 23 * 3600 + 25 * 60},
      {12, 0, "12:00", 0},
  };
  for (const auto& c : cases) {
    ServerAt(2026, 3, 1, c.h, c.m);
    EXPECT_EQ(TimeHelper::getTimeSecondByEndTime(c.end), c.seconds) << c.h << ":" << c.m << " to " << c.end;
  }
}

TEST_P(TimeWindows, WeeklyEndTimesCountToTheServersSunday) {
  ServerAt(2026, 3, 1, 20, 0);  // a Sunday at UTC+8
  EXPECT_EQ(TimeHelper::getMineTimeByEndTime("22:00"), 2 * 3600);
  ServerAt(2026, 3, 2, 20, 0);  // Monday
  EXPECT_EQ(TimeHelper::getMineTimeByEndTime("22:00"), 6 * 86400 + 2 * 3600);
  // Monday 02:00 at UTC+8 is still Sunday on a UTC or American device.
  ServerAt(2026, 3, 2, 2, 0);
  // Sunday 22:00 is six days and 20 hours away. Taking the weekday from a device still on Sunday
  // would lose the six days.
  EXPECT_EQ(TimeHelper::getMineTimeByEndTime("22:00"), 6 * 86400 + 20 * 3600);
  ServerAt(2026, 3, 7, 23, 0);  // Saturday
  EXPECT_EQ(TimeHelper::getMineTimeByEndTime("22:00"), 23 * 3600);
  ServerAt(2026, 3, 1, 23, 0);  // Sunday after the time: the next Sunday's
  // 22:00 passed an hour ago, so the count is seven days less one hour.
  EXPECT_EQ(TimeHelper::getMineTimeByEndTime("22:00"), 6 * 86400 + 23 * 3600);
}

TEST_P(TimeWindows, TimestampsAndFullDateTimes) {
  const int64_t now = UserInstance::instance().GetServerTime();
  // Milliseconds are cut toward zero on both sides: 1500 gives 1 and -1500 gives -1, where
  // rounding down would give -2.
  EXPECT_EQ(TimeHelper::getTotalSeconds(now + 1500), 1);
  EXPECT_EQ(TimeHelper::getTotalSeconds(now - 1500), -1);
  ServerAt(2026, 3, 1, 20, 0);
  EXPECT_EQ(TimeHelper::getTimeDiferentForServer(TimeHelper::convertToDateTime("2026-03-02 20:00:00")), 86400);
  // Slashes and missing seconds are accepted. Unlike the daily countdown, a full date in the past
  // gives a negative result and doesn't roll over to the next day.
  EXPECT_EQ(TimeHelper::getTimeDiferentForServer(TimeHelper::convertToDateTime("2026/03/01 19:59")), -60);
  // Counts to the server's midnight, four hours after 20:00.
  EXPECT_EQ(TimeHelper::getRestTime(), "04:00:00");
  // Wrong shapes and out-of-range fields throw alike, so a bad config string can't turn into a
  // plausible time.
  for (const char* bad : {"", "2050", "25:00", "12:61", "ab:cd", "2026-13-01 10:00", "1:2:3:4"})
    EXPECT_THROW(TimeHelper::convertToDateTime(bad), std::invalid_argument) << bad;
}

TEST_P(TimeWindows, ServerClockFollowsThePushedServerTime) {
  // The unit is milliseconds. No ServerAt call comes first, so the 21:30 below rests on the
  // fixture's own starting clock, 20:00 at UTC+8.
  UserInstance::instance().Delta_T = 90 * 60 * 1000;  // the server runs 90 minutes ahead of the device
  EXPECT_EQ(TimeConfig::GetServerTime().Format("HH:mm"), "21:30");
  EXPECT_EQ(UserInstance::instance().GetServerDateTime().Format("yyyy-MM-dd"), "2026-03-01");
}

INSTANTIATE_TEST_SUITE_P(DeviceZones, TimeWindows, ::testing::ValuesIn(kZones));

class ReleaseSwitches : public CoreTest {
 protected:
  // Installs a new config on each call, so no field carries over from the case before.
  void World(int iosControl) {
    Global::gameWorldConfig = MakePtr<GameWorldConfig>();
    Global::gameWorldConfig->iosControl = iosControl;
  }
};

TEST_F(ReleaseSwitches, DigitsOfIosControl) {
  // Charging on iOS follows the last digit: 20 and 10 end in 0 and hide it, 123 ends in 3 and
  // shows it. The other two follow the tens digit, so 123 gives the same as 20. The sign counts as
  // well: 10 allows tenLucky, -10 does not.
  struct {
    int iosControl;
    const char* terminal;
    bool charge, club, tenLucky;
  } cases[] = {
      {1, "ios", true, true, true},        {20, "ios", false, false, false},  {20, "android", true, false, false},
      {10, "ios", false, false, true},     {-3, "ios", true, true, true},     {123, "ios", true, false, false},
      {-9, "ios", true, true, true},       {-10, "ios", false, false, false}, {45, "ios", true, false, true},
      {38, "android", true, false, false}, {0, "ios", false, true, true},
  };
  for (const auto& c : cases) {
    World(c.iosControl);
    Global::terminal = c.terminal;
    // An iPhone model here would count as iOS even with an "android" terminal, so a neutral value
    // lets terminal alone decide.
    Global::terminalDetail = "terminalDetail";
    EXPECT_EQ(Global::ShowCharge(), c.charge) << c.iosControl << " " << c.terminal;
    EXPECT_EQ(Global::ShowClub(), c.club) << c.iosControl;
    EXPECT_EQ(Global::TenLuckyEnabled(), c.tenLucky) << c.iosControl;
  }
  World(-13);
  // The remainder keeps the sign of the dividend in C++, so -13 % 10 is -3, not 7.
  EXPECT_EQ(Global::IosControl(), -3);
}

TEST_F(ReleaseSwitches, BeforeEnteringTheGame) {
  Global::terminal = "android";
  // The model name outweighs the terminal, so the charge checks below follow the iOS rules.
  Global::terminalDetail = "iPhone14,2";
  EXPECT_FALSE(Global::ShowClub());
  EXPECT_TRUE(Global::TenLuckyEnabled());
  EXPECT_TRUE(Global::IsIos());
  EXPECT_FALSE(Global::ShowCharge());
  // 2 and 7 share a tens digit of 0, so the last digit alone makes the difference between hidden
  // and shown.
  World(2);
  EXPECT_FALSE(Global::ShowCharge());
  World(7);
  EXPECT_TRUE(Global::ShowCharge());
  // These globals outlive the test body, so the iPhone model is not left set for whatever runs
  // next.
  Global::terminal = "MBCHAN";
  Global::terminalDetail = "terminalDetail";
}
