// The daily opening hours of a league event ("13:00-13:30;19:30-19:59"): whether it is open, closed or about to
// open, the label that says so, and a count-down to the next boundary that calls the owner back.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Template.h"

class Label;

enum class TimeType { BossBattle = 0, CounterPartItem = 1 };
enum class OpenState { Open = 0, Closed = 1, Wait = 2 };

namespace LeagueTimes {
struct Window {
  std::string startText, endText;
  DateTime start, end;
};
struct Evaluation {
  OpenState state = OpenState::Closed;
  bool isPM = false;
  Window shown;  // the window the label speaks of
};
// The windows of a text, each on the server's date of `now`; none for a text not of the form "hh:mm-hh:mm" with at
// most two windows separated by ';'.
std::optional<Evaluation> Evaluate(const std::string& times, DateTime now);
bool isInTime(DateTime now, DateTime start, DateTime end);
bool isInOneHour(DateTime now, DateTime start);
// "hh:mm:ss", with a day count and a point in front from a day on.
std::string Remaining(TimeSpan t);
// The label of a state for each owner, at `left` before the boundary counted to.
std::string LabelText(TimeType type, OpenState state, const Window& w, TimeSpan left);
}  // namespace LeagueTimes

class TimeInfoMgr : public TemplateComponent {
 public:
  TimeType type = TimeType::CounterPartItem;
  OpenState state = OpenState::Closed;
  Ref<Label> timeLabel;
  Callback<> timeOverAction;
  DateTime currentDateTime;
  bool isPM = false;

  void initTimeInfo(const std::string& times);

 private:
  void showCountdown(DateTime target);
  LeagueTimes::Window shown_;
};
