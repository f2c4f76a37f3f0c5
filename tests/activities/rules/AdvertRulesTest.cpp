// The advert screen's rules: the wait between adverts counts whole seconds of the whole span, not the seconds
// field of it; the daily gift's count; the turntable's end angle.
#include <gtest/gtest.h>

#include "activities/advert/BossAd.h"
#include "activities/rules/AdvertRules.h"

TEST(AdvertRules, TheWaitCountsTheWholeSpan) {
  constexpr int64_t now = 1'800'000'000'000;
  const std::pair<int64_t, int64_t> cases[] = {
      {75'000, 75},    // a minute and a quarter is 75 s, not 15
      {60'000, 60},    // a whole minute still waits
      {999, 0},        // under a second: the advert may start
      {1'500, 1},      // one and a half: still one second to go
      {-30'000, -30},  // long past
  };
  for (const auto& [ahead, wait] : cases) EXPECT_EQ(AdvertRules::WaitSeconds(now + ahead, now), wait) << ahead;
  EXPECT_LT(AdvertRules::WaitSeconds(INT64_MIN / 2, now), 1);
}

TEST(AdvertRules, TimesAndTheSpinsEnd) {
  EXPECT_EQ(AdvertRules::TimesText(0, "3"), "0/3");
  EXPECT_EQ(AdvertRules::TimesText(2, "5"), "2/5");
  EXPECT_EQ(AdvertRules::TimesText(1, ""), "1/0");
  EXPECT_EQ(AdvertRules::TimesText(1, "两次"), "1/0");
  EXPECT_FLOAT_EQ(AdvertRules::SpinEnd(45), -3555);
  EXPECT_FLOAT_EQ(AdvertRules::SpinEnd(0), -3600);
}

// A claimed boss gate joins its mode's records after a ";", behind the gates claimed before.
TEST(BossAdvert, AClaimAppendsTheGateToItsRecords) {
  EXPECT_EQ(BossAdView::Recorded(";1203", 1205), ";1203;1205");
  EXPECT_EQ(BossAdView::Recorded("", 10), ";10");
}
