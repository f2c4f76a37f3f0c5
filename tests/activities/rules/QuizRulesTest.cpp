// The daily quiz's rules: which answers a question offers and in what order, the count-up of the gold, the
// numerals of the reward table's places, the run's clock and the day's window.
#include <gtest/gtest.h>

#include "activities/rules/QuizRules.h"
#include "model/ActivityRecords.h"

namespace {

Question Text(std::string t1, std::string t2, std::string t3, std::string t4) {
  Question q;
  q.type = QuizRules::kTextQuestion;
  q.text1 = std::move(t1);
  q.text2 = std::move(t2);
  q.text3 = std::move(t3);
  q.text4 = std::move(t4);
  return q;
}

std::vector<int32_t> Numbers(const std::vector<QuizRules::Option>& options) {
  std::vector<int32_t> out;
  for (const auto& o : options) out.push_back(o.number);
  return out;
}

}  // namespace

TEST(QuizRules, TextAnswersLeaveOutEmptyAndZeroTexts) {
  EXPECT_EQ(Numbers(QuizRules::TextOptions(Text("甲", "乙", "0", ""))), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Numbers(QuizRules::TextOptions(Text("", "乙", "丙", "丁"))), (std::vector<int32_t>{2, 3, 4}));
}

TEST(QuizRules, PictureAnswersNeedAnIconAndUseOnlyTheFirstThree) {
  Question q = Text("晨露", "蓝铃", "金穗", "夜樱");
  q.type = QuizRules::kPictureQuestion;
  q.icon1 = 1;
  q.icon2 = 0;
  q.icon3 = 3;
  q.icon4 = 4;
  const auto options = QuizRules::PictureOptions(q);
  ASSERT_EQ(Numbers(options), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(options[1].icon, 3);
  EXPECT_EQ(options[1].text, "金穗");
  q.icon2 = 2;
  q.text2 = "0";
  EXPECT_EQ(Numbers(QuizRules::TextOptions(q)), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(Numbers(QuizRules::PictureOptions(q)), (std::vector<int32_t>{1, 3}));
}

// Each place draws from the options still left, so every answer keeps its own number whatever the order.
TEST(QuizRules, ShuffledAnswersKeepTheirNumbersAndLetters) {
  const auto options = QuizRules::TextOptions(Text("甲", "乙", "0", ""));
  auto last = [](int n) { return n - 1; };
  const auto shuffled = QuizRules::Shuffled(options, last);
  ASSERT_EQ(Numbers(shuffled), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(shuffled[0].text, "乙");
  EXPECT_EQ(QuizRules::Letter(0) + shuffled[0].text, "A.乙");
  EXPECT_EQ(QuizRules::Letter(1) + shuffled[1].text, "B.甲");
  const auto four = QuizRules::Shuffled(QuizRules::TextOptions(Text("a", "b", "c", "d")), [](int n) { return n / 2; });
  EXPECT_EQ(Numbers(four), (std::vector<int32_t>{3, 2, 4, 1}));
  // A picker that strays out of range takes the first one left rather than reading past the list.
  EXPECT_EQ(Numbers(QuizRules::Shuffled(options, [](int) { return 9; })), (std::vector<int32_t>{1, 2}));
}

TEST(QuizRules, CountUpReachesTheNewTotalOnTheTenthStep) {
  EXPECT_EQ(QuizRules::CountUp(15, 40), (std::vector<int32_t>{46, 47, 48, 49, 50, 51, 52, 53, 54, 55}));
  EXPECT_EQ(QuizRules::CountUp(20, 0).back(), 20);
  EXPECT_EQ(QuizRules::CountUp(7, 100), (std::vector<int32_t>(10, 107)));
  // A total that fell (a server correction) counts down the same way.
  EXPECT_EQ(QuizRules::CountUp(-15, 55).front(), 49);
  EXPECT_EQ(QuizRules::CountUp(-15, 55).back(), 40);
}

TEST(QuizRules, NumeralsGoOnPastNine) {
  const std::pair<int32_t, const char*> cases[] = {
      {1, "一"}, {9, "九"}, {10, "十"}, {11, "十一"}, {20, "二十"}, {35, "三十五"}, {99, "九十九"}, {0, ""}, {100, ""}};
  for (const auto& [n, text] : cases) EXPECT_EQ(QuizRules::getWord(n), text) << n;
}

TEST(QuizRules, ClockShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(QuizRules::Clock(300), "00:05:00");
  EXPECT_EQ(QuizRules::Clock(3725), "01:02:05");
  EXPECT_EQ(QuizRules::Clock(-3), "00:00:00");
}

TEST(QuizWindow, OpenOnlyStrictlyInsideTheTimesOfDay) {
  QuizWindow::known = false;
  EXPECT_FALSE(QuizWindow::Open(DateTime::FromParts(2026, 5, 20, 12, 0)));
  EXPECT_EQ(QuizWindow::Text("11:00-21:00"), "11:00-21:00");
  EXPECT_FALSE(QuizWindow::Set("", "21:00:00"));
  EXPECT_FALSE(QuizWindow::Set("午饭后", "21:00:00"));
  EXPECT_FALSE(QuizWindow::known);
  ASSERT_TRUE(QuizWindow::Set("12:00:00", "13:30:00"));
  EXPECT_EQ(QuizWindow::Text(""), "12:00-13:30");
  EXPECT_FALSE(QuizWindow::Open(DateTime::FromParts(2026, 5, 20, 12, 0)));
  EXPECT_TRUE(QuizWindow::Open(DateTime::FromParts(2026, 5, 20, 12, 0, 1)));
  EXPECT_TRUE(QuizWindow::Open(DateTime::FromParts(2031, 1, 2, 13, 29, 59)));
  EXPECT_FALSE(QuizWindow::Open(DateTime::FromParts(2026, 5, 20, 13, 30)));
  EXPECT_FALSE(QuizWindow::Open(DateTime::FromParts(2026, 5, 20, 8, 0)));
}
