/*
 * Holds the daily quiz window and turns question records into answer options, and numbers into
 * display text. The window is shared state: Set must succeed once before Open can return true or
 * Text can show real times. An option gets its number before the shuffle, so the number still
 * names the original answer wherever Shuffled puts it, while Letter depends on the place alone.
 */
#include "activities/rules/QuizRules.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "model/ActivityRecords.h"

namespace {

constexpr const char* kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* kTen = "十";
constexpr const char* kNone = "0";

bool Offered(const std::string& text) { return !text.empty() && text != kNone; }

}  // namespace

namespace QuizWindow {

bool Set(const std::string& start, const std::string& end) {
  if (start.empty() || end.empty()) return false;
  try {
    // Both texts are converted before either stored time changes, so a failure in the second
    // cannot leave a half-updated window.
    DateTime s = TimeHelper::convertToDateTime(start), e = TimeHelper::convertToDateTime(end);
    StartAnswerQuestionTime = s;
    EndAnswerQuestionTime = e;
    known = true;
    return true;
  } catch (const std::exception& ex) {
    EngineLog::Warn(std::string("quiz: the window's times are unreadable: ") + ex.what());
    return false;
  }
}

bool Open(const DateTime& now) {
  if (!known) return false;
  // The date is dropped on both sides, so a window set once serves each following day.
  const int64_t t = now.TimeOfDay().TotalMilliseconds();
  return StartAnswerQuestionTime.TimeOfDay().TotalMilliseconds() < t &&
         t < EndAnswerQuestionTime.TimeOfDay().TotalMilliseconds();
}

std::string Text(const std::string& fallback) {
  if (!known) return fallback;
  return StartAnswerQuestionTime.Format("HH:mm") + "-" + EndAnswerQuestionTime.Format("HH:mm");
}

}  // namespace QuizWindow

namespace QuizRules {

std::vector<Option> TextOptions(const Question& q) {
  std::vector<Option> out;
  const std::string* texts[] = {&q.text1, &q.text2, &q.text3, &q.text4};
  // Numbers follow the field, not the position in the list: with text2 empty, the offered options
  // are numbered 1, 3 and 4.
  for (int32_t i = 0; i < 4; ++i)
    if (Offered(*texts[i])) out.push_back({i + 1, *texts[i], 0});
  return out;
}

std::vector<Option> PictureOptions(const Question& q) {
  std::vector<Option> out;
  const std::pair<int32_t, const std::string*> pairs[] = {
      {q.icon1, &q.text1}, {q.icon2, &q.text2}, {q.icon3, &q.text3}};
  for (int32_t i = 0; i < 3; ++i)
    if (pairs[i].first != 0 && *pairs[i].second != kNone) out.push_back({i + 1, *pairs[i].second, pairs[i].first});
  return out;
}

std::vector<Option> Shuffled(std::vector<Option> options, const std::function<int(int)>& pick) {
  std::vector<Option> out;
  while (!options.empty()) {
    int k = pick(int(options.size()));
    // An index outside the remaining options falls back to the first, so the loop still removes
    // one option per turn and ends.
    if (k < 0 || k >= int(options.size())) k = 0;
    out.push_back(std::move(options[size_t(k)]));
    options.erase(options.begin() + k);
  }
  return out;
}

std::string Letter(size_t place) {
  const char letter = char('A' + place);
  return std::string(1, letter) + ".";
}

std::vector<int32_t> CountUp(int32_t add, int32_t start) {
  std::vector<int32_t> out;
  int32_t total = start;
  for (int32_t step = 0; step < kCountUpSteps; ++step) {
    // Adding 23 to 100 gives 105 first (2 + 3), then 107, and 123 at the tenth step.
    total += add / kCountUpSteps + (step == 0 ? add % kCountUpSteps : 0);
    out.push_back(total);
  }
  return out;
}

std::string getWord(int32_t n) {
  if (n < 1 || n > 99) return "";
  if (n < 10) return kDigits[n];
  const int32_t tens = n / 10, ones = n % 10;
  // The blank entry at index 0 leaves out a trailing digit: 20 gives "二十", 21 gives "二十一", and 10
  // gives "十" alone.
  return std::string(tens > 1 ? kDigits[tens] : "") + kTen + kDigits[ones];
}

std::string Clock(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buf;
}

}  // namespace QuizRules
