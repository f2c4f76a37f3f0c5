// The daily quiz's rules that need no screen: the day's window, which a question's answers are offered and in
// what order, the letters and numerals of the texts, the gold's count-up and the run's clock.
//
//   QuizWindow::Set(world.dailyQuestionStart, world.dailyQuestionEnd);   // at entering the game
//   if (QuizWindow::Open(TimeHelper::GetServerTime())) ...
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DateTime.h"

class Question;

// The quiz's daily window; only the times of day count. Both are unset (and the window shut) until the world
// configuration gives readable times.
namespace QuizWindow {
inline DateTime StartAnswerQuestionTime, EndAnswerQuestionTime;
inline bool known = false;
// False (and the window left as it was) when either text is not a time.
bool Set(const std::string& start, const std::string& end);
// Strictly between the two times of day.
bool Open(const DateTime& now);
// "11:00-21:00", or `fallback` while no window is known.
std::string Text(const std::string& fallback);
}  // namespace QuizWindow

namespace QuizRules {

inline constexpr int32_t kTextQuestion = 1, kPictureQuestion = 2;
inline constexpr int32_t kCountUpSteps = 10;

struct Option {
  int32_t number = 0;  // what the answer sends: 1 to 4
  std::string text;
  int32_t icon = 0;
};

// Text answers: text1 to text4, each offered when neither empty nor "0".
std::vector<Option> TextOptions(const Question& q);
// Picture answers: (icon1, text1) to (icon3, text3), each offered when its icon is not 0 and its text not "0".
std::vector<Option> PictureOptions(const Question& q);
// The options in a random order: each place takes one of the remaining options, `pick(n)` choosing its index
// among the n left (uniformly, in the game).
std::vector<Option> Shuffled(std::vector<Option> options, const std::function<int(int)>& pick);
// "A." to "D." for the places 0 to 3.
std::string Letter(size_t place);
// The running totals of the count-up from `start` by `add`: the first step adds add/10 + add%10, the others
// add/10, so the tenth reaches start + add.
std::vector<int32_t> CountUp(int32_t add, int32_t start);
// The Chinese numeral of 1 to 99 ("一", "十", "十一", "二十", "九十九"); empty outside that range.
std::string getWord(int32_t n);
// "HH:MM:SS" of a number of seconds; negative counts as 0.
std::string Clock(int32_t seconds);

}  // namespace QuizRules
