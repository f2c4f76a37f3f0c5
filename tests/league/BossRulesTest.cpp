// The league boss's rules: damage texts, the health bar's fill, the attacks label and the boss push's text.
#include <gtest/gtest.h>

#include "league/boss/LeagueBossBattle.h"

namespace {

TEST(BossRules, DamageTextsByTheirBands) {
  struct Case {
    int64_t blood;
    const char* text;
  } cases[] = {{0, "0"},
               {9'999, "9999"},
               {10'000, "1.0万"},
               {123'456, "12.3万"},
               {100'000'000, "10000.0万"},
               {123'456'789, "1.2亿"},
               {-5, "-0.0亿"}};
  for (const Case& c : cases) EXPECT_EQ(BossRules::GetBloodValueDisplay(c.blood), c.text) << c.blood;
}

TEST(BossRules, TheBarKeepsASliverUntilNothingIsLeft) {
  EXPECT_FLOAT_EQ(BossRules::BarFill(1000, 1000), 1.f);
  EXPECT_FLOAT_EQ(BossRules::BarFill(500, 1000), 0.5f);
  EXPECT_FLOAT_EQ(BossRules::BarFill(5, 1000), 0.01f);  // 0.5 % shows 1 %
  EXPECT_FLOAT_EQ(BossRules::BarFill(0, 1000), 0.f);
  // More damage than was left: empty, not the sliver of a negative health.
  EXPECT_FLOAT_EQ(BossRules::BarFill(-300, 1000), 0.f);
  EXPECT_FLOAT_EQ(BossRules::BarFill(10, 0), 0.f);
}

TEST(BossRules, AttacksUsedOfThoseADay) { EXPECT_EQ(BossRules::TimesText(3, 1), "挑战2/3"); }

TEST(BossRules, ThePushIsANameAndAWhole64BitDamage) {
  const auto hit = BossRules::ParsePush("花间月;5000");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name, "花间月");
  EXPECT_EQ(hit->damage, 5000);
  const auto big = BossRules::ParsePush("知更鸟;8589934592");  // beyond 32 bits
  ASSERT_TRUE(big);
  EXPECT_EQ(big->damage, 8589934592LL);
  for (const char* bad : {"花间月", "花间月;", "花间月;12x", "a;1;2", ";"})
    EXPECT_FALSE(BossRules::ParsePush(bad)) << bad;
}

}  // namespace
