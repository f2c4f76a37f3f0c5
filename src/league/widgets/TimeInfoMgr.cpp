/*
 * Turns a text of one or two daily windows into a state, a label and a count-down. initTimeInfo
 * takes the server's time, lets Evaluate parse the text and choose the window to show, and keeps
 * the result for the label. Unless the event is closed, showCountdown then runs a timer to that
 * window's start or end, whose callbacks rewrite the label and call timeOverAction. A text that
 * fails in parsing comes back as nullopt and leaves the event closed with an empty label.
 */
#include "league/widgets/TimeInfoMgr.h"

#include <vector>

#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "ui/Timers.h"

namespace {

// Empty parts are kept, so the result has at least one element. A trailing ';' in the hours
// therefore yields an empty second window, which WindowOf refuses.
std::vector<std::string> SplitOn(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t at = s.find(sep, from);
    out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

// `date` must be a midnight, since the time is added to it: "19:30" adds 1170 minutes. The hour
// ends at 23, so "24:00" is refused.
std::optional<DateTime> TimeOnDate(const std::string& hhmm, DateTime date) {
  const std::vector<std::string> parts = SplitOn(hhmm, ':');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> h = Text::ParseInt(parts[0]), m = Text::ParseInt(parts[1]);
  if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
  return date.Add(TimeSpan(int64_t(*h) * TimeSpan::kMsPerHour + int64_t(*m) * TimeSpan::kMsPerMinute));
}

std::optional<LeagueTimes::Window> WindowOf(const std::string& text, DateTime date) {
  const std::vector<std::string> ends = SplitOn(text, '-');
  if (ends.size() != 2) return std::nullopt;
  const std::optional<DateTime> s = TimeOnDate(ends[0], date), e = TimeOnDate(ends[1], date);
  if (!s || !e) return std::nullopt;
  return LeagueTimes::Window{ends[0], ends[1], *s, *e};
}

std::string Two(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

namespace LeagueTimes {

bool isInTime(DateTime now, DateTime start, DateTime end) { return now >= start && now <= end; }
// Compares hour numbers, not elapsed minutes: for a start at 13:30 it holds from 12:00, where the
// hours differ by 1, but not at 11:59, where they differ by 2.
bool isInOneHour(DateTime now, DateTime start) { return now < start && std::abs(now.Hour() - start.Hour()) < 2; }

std::optional<Evaluation> Evaluate(const std::string& times, DateTime now) {
  // The windows lie on the server's date, the date of the time they are compared with.
  const DateTime date = now.Date();
  const std::vector<std::string> texts = SplitOn(times, ';');
  if (texts.empty() || texts.size() > 2) return std::nullopt;
  const std::optional<Window> w1 = WindowOf(texts[0], date);
  if (!w1) return std::nullopt;
  Evaluation e;
  if (texts.size() == 1) {
    e.state = isInTime(now, w1->start, w1->end) ? OpenState::Open
              : isInOneHour(now, w1->start)     ? OpenState::Wait
                                                : OpenState::Closed;
    e.shown = *w1;
    return e;
  }
  const std::optional<Window> w2 = WindowOf(texts[1], date);
  if (!w2) return std::nullopt;
  // With "13:00-13:30;19:30-19:59" the label speaks of the second window at 15:00, and of the
  // first again at 20:30.
  e.isPM = now > w1->end && now < w2->end;
  if (isInTime(now, w1->start, w1->end) || isInTime(now, w2->start, w2->end))
    e.state = OpenState::Open;
  else if (isInOneHour(now, w1->start) || isInOneHour(now, w2->start))
    e.state = OpenState::Wait;
  else
    e.state = OpenState::Closed;
  e.shown = e.isPM ? *w2 : *w1;
  return e;
}

std::string Remaining(TimeSpan t) {
  // A boundary already passed counts as zero. 90061 seconds come out as "1.01:01:01".
  const int64_t total = std::max<int64_t>(0, t.TotalMilliseconds() / 1000);
  const int64_t days = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
  return (days > 0 ? std::to_string(days) + "." : std::string()) + Two(h) + ":" + Two(m) + ":" + Two(s);
}

std::string LabelText(TimeType type, OpenState state, const Window& w, TimeSpan left) {
  const bool boss = type == TimeType::BossBattle;
  switch (state) {
    case OpenState::Closed:
      return w.startText + "-" + w.endText + (boss ? "" : "开启");
    case OpenState::Wait:
      return boss ? Remaining(left) : "还有" + Remaining(left) + "开启";
    case OpenState::Open:
      return boss ? Remaining(left) : "已开启";
  }
  return {};
}

}  // namespace LeagueTimes

void TimeInfoMgr::initTimeInfo(const std::string& times) {
  currentDateTime = UserInstance::instance().GetServerDateTime();
  std::optional<LeagueTimes::Evaluation> e = LeagueTimes::Evaluate(times, currentDateTime);
  if (!e) {
    GLog::LogWarning("league: opening hours not understood: " + times);
    state = OpenState::Closed;
    isPM = false;
    if (Label* l = timeLabel.get()) l->SetText("");
    return;
  }
  state = e->state;
  isPM = e->isPM;
  shown_ = e->shown;
  Label* l = timeLabel.get();
  if (state == OpenState::Closed) {
    if (l) l->SetText(LeagueTimes::LabelText(type, state, shown_, {}));
    return;
  }
  // For this type the timer does not write while the event is open, so the label is set once here.
  if (l && state == OpenState::Open && type == TimeType::CounterPartItem)
    l->SetText(LeagueTimes::LabelText(type, state, shown_, {}));
  showCountdown(state == OpenState::Wait ? shown_.start : shown_.end);
}

void TimeInfoMgr::showCountdown(DateTime target) {
  Label* l = timeLabel.get();
  // Without a label the timer sits on this component's own node, so timeOverAction can still be
  // called. GetOrAddComponent reuses a timer already on the node, so another initTimeInfo restarts
  // it.
  Node& host = l ? l->node() : node();
  TimerCountDown& t = host.GetOrAddComponent<TimerCountDown>();
  const TimeSpan left = target - UserInstance::instance().GetServerDateTime();
  t.totalSeconds = int(std::max<int64_t>(0, left.TotalMilliseconds() / 1000));
  t.tempTime = 1;
  t.running = true;
  const bool writes = type == TimeType::BossBattle || state == OpenState::Wait;
  t.OnChange = {this, [this, writes](TimeSpan s, int) {
                  if (!writes) return;
                  // The label is looked up again at each tick, because the pointer taken above may
                  // no longer be valid by then.
                  if (Label* label = timeLabel.get()) label->SetText(LeagueTimes::LabelText(type, state, shown_, s));
                }};
  t.OnOver = {this, [this] {
                if (timeOverAction) timeOverAction();
              }};
}
