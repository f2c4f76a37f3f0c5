// The league trial's rules: the day's outcomes, the challenges left, the weekly window and its count-down, and the
// award and kit texts.
#include <gtest/gtest.h>

#include "pvp/rules/TrialRules.h"

namespace {

// Each comma-separated piece is one fight: a plain id maps to 1 (won) and a minus sign maps the id
// without its sign to 0 (lost). Empty pieces count for nothing, so "12,-34,," holds two fights and
// ",,5," one. A repeated id keeps its first result: "12,-12" stays 1 and "-12,12" stays 0.
TEST(TrialOutcomes, SignedIdsGiveWinsAndLossesAndTheFirstEntryForAnIdWins) {
  const auto o = TrialRules::Outcomes("12,-34,,");
  EXPECT_EQ(o.at(12), 1);
  EXPECT_EQ(o.at(34), 0);
  EXPECT_FALSE(o.contains(56));
  EXPECT_EQ(TrialRules::TrialTimes("12,-34"), 2);
  EXPECT_EQ(TrialRules::ChallengesLeftText(TrialRules::TrialTimes("12,-34")), "可挑战 1/3");
  EXPECT_EQ(TrialRules::Outcomes("12,-12").at(12), 1);
  EXPECT_EQ(TrialRules::Outcomes("-12,12").at(12), 0);
  EXPECT_EQ(TrialRules::TrialTimes(""), 0);
  EXPECT_EQ(TrialRules::TrialTimes(",,5,"), 1);
  EXPECT_EQ(TrialRules::ChallengesLeftText(0), "可挑战 3/3");
}

TEST(TrialWindow, OpenUntilSundayAtTenPastEightAndClosedUntilMidnight) {
  struct Case {
    int y, mo, d, h, mi, s;
    bool open;
    int endDay;  // the day of the month the count-down ends on (at 20:10)
  } cases[] = {
      {2026, 12, 26, 23, 0, 0, true, 27},   // Saturday late: to the next day's close
      {2026, 12, 21, 0, 0, 0, true, 27},    // Monday's first moment
      {2026, 12, 27, 20, 9, 59, true, 27},  // Sunday, a second before the close
      {2026, 12, 27, 20, 10, 0, false, 0}, {2026, 12, 27, 23, 59, 0, false, 0}, {2026, 12, 27, 21, 5, 0, false, 0},
  };
  // The end is compared only for open windows, since a closed one has no count-down to check. The
  // close itself is already outside: 20:09:59 on Sunday is open, 20:10:00 is not.
  for (const Case& c : cases) {
    const TrialRules::Window w = TrialRules::WindowAt(DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s));
    EXPECT_EQ(w.canFight, c.open) << c.d << " " << c.h << ":" << c.mi;
    if (c.open) EXPECT_EQ(w.end.WallMs(), DateTime::FromParts(2026, 12, c.endDay, 20, 10, 0).WallMs()) << c.d;
  }
}

TEST(TrialWindow, TheCountDownShowsDaysOnlyFromOneDay) {
  EXPECT_EQ(TrialRules::CountDownText(21 * 3600 + 10 * 60), "21:10:00");
  EXPECT_EQ(TrialRules::CountDownText(86399), "23:59:59");
  EXPECT_EQ(TrialRules::CountDownText(86400), "1天0小时0分");
  // From 86400 seconds on, the text changes form and drops the seconds, so the 30 here vanish.
  EXPECT_EQ(TrialRules::CountDownText(4 * 86400 + 3 * 3600 + 41 * 60 + 30), "4天3小时41分");
}

TEST(TrialTexts, AwardRangesKitTextsAndBuffPercents) {
  EXPECT_EQ(TrialRules::AwardRange(0, "6000"), "积分6000以上");
  EXPECT_EQ(TrialRules::AwardRange(1, "4000,5999"), "积分4000～5999");
  // Each value is multiplied by ten and written without needless decimals: 0.5 gives "5", while
  // 0.25 keeps its fraction as "2.5".
  EXPECT_EQ(TrialRules::BuffPercents("0.5,1,1.5,2"), (std::vector<std::string>{"5", "10", "15", "20"}));
  EXPECT_EQ(TrialRules::BuffPercents("0.25"), (std::vector<std::string>{"2.5"}));
  EXPECT_EQ(TrialRules::Prices("50,50,80,80"), (std::vector<int32_t>{50, 50, 80, 80}));
  const char* texts[] = {"家族试炼战斗中全角色加5%攻击", "家族试炼战斗中全角色加5%防御", "家族试炼战斗中全角色加5%血量",
                         "家族试炼战斗中全角色加5%速度"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(TrialRules::KitText(i, "5"), texts[i]);
  // Kits are numbered 0 to 3; an index past the last gives an empty text.
  EXPECT_EQ(TrialRules::KitText(4, "5"), "");
}

}  // namespace
