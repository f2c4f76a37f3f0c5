/*
 * Decides what the chat window may send and how it words what it shows, from the arguments alone.
 * A send passes ParseLocalCommand and then SendGate, whose refusal GateToast puts into words. The
 * cool-down functions share one measure, SecondsLeft, so the gate and the countdown text count
 * alike.
 */
#include "social/chat/ChatRules.h"

#include <cmath>

#include "engine/base/Text.h"

namespace ChatRules {

namespace {
constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86400;
// Ages up to 30 minutes 59 seconds still read as just now.
constexpr int64_t kJustNowMinutes = 31;
constexpr float kMaxBackgroundScale = 3;

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n";
  const size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

// Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part.
std::vector<std::string> SplitCommas(const std::string& s) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = s.find(',', start);
    parts.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

// Text that is no number also gives 0; both bounds, 0 and 3, are accepted.
float ScalePart(const std::string& s) {
  const std::optional<double> v = Text::ParseDouble(Trim(s));
  if (!v || *v < 0 || *v > kMaxBackgroundScale) return 0;
  return float(*v);
}
}  // namespace

int TabOfType(int32_t type) { return type == 4 ? kWorld : type; }

// The indices follow the order of the buttons, not the tab numbers; ChatView::UpdatePanelTop lists
// its buttons in this same order.
int ButtonIndexOfTab(int tab) {
  switch (tab) {
    case kPrivate:
      return 1;
    case kSupport:
      return 2;
    case kLeague:
      return 3;
    default:
      return 0;
  }
}

// The order of the tests picks the message: a player below the level, with no partner and still
// cooling down, is told about his level. The local command comes before the level test, so it
// works at any level.
Gate SendGate(const GateInput& in) {
  if (Trim(in.text).empty()) return Gate::Empty;
  if (in.tab == kPrivate && in.localCommand) return Gate::Accepted;
  if (in.tab == kSupport) return Gate::SupportTab;
  if (in.level < in.needLevel) return Gate::LevelLow;
  if (in.tab == kPrivate && in.partner < 1) return Gate::NoPartner;
  if (in.coolingDown) return Gate::TooFast;
  return Gate::Accepted;
}

std::string GateToast(Gate g, int32_t needLevel) {
  switch (g) {
    case Gate::Empty:
      return "发送内容为空，请确认后再试";
    case Gate::LevelLow:
      return std::to_string(needLevel) + "级才能发送聊天信息哦";
    case Gate::NoPartner:
      return "您还没有私聊对象哦！";
    case Gate::TooFast:
      return "说话速度太快了哟";
    default:
      return {};
  }
}

// Truncation gives 0 from just under a second before the end until just under a second after it.
// With an end of 100, both 99.4 and 100.9 give 0 and 101 gives -1, so CoolingDown refuses until
// 101.
int64_t SecondsLeft(double endSeconds, double nowSeconds) { return int64_t(std::trunc(endSeconds - nowSeconds)); }

bool CoolingDown(std::optional<double> endSeconds, double nowSeconds) {
  return endSeconds && SecondsLeft(*endSeconds, nowSeconds) >= 0;
}

int CooldownOf(int tab) {
  switch (tab) {
    case kWorld:
      return kWorldCooldownSeconds;
    case kPrivate:
      return kPrivateCooldownSeconds;
    case kLeague:
      return kLeagueCooldownSeconds;
    default:
      return 0;
  }
}

std::string CountdownText(int64_t secondsLeft) { return std::to_string(secondsLeft + 1) + "s后可继续发言"; }

// A line less than a second ahead of `nowMs` counts as age 0; one further ahead gets no text. 1859
// s is 30 whole minutes and reads as just now, 1860 s reads 31 minutes, 7199 s reads 1 hour, and a
// day or more reads 1 day.
std::string RecordTime(int64_t timeMs, int64_t nowMs) {
  // Whole seconds from now to the line's time, truncated toward zero as a time span is.
  const int64_t s = (timeMs - nowMs) / 1000;
  if (s >= 1) return {};
  const int64_t ago = -s;
  if (ago >= kDay) return "1天前";
  if (ago >= kHour) return std::to_string(ago / kHour) + "小时前";
  if (ago / kMinute >= kJustNowMinutes) return std::to_string(ago / kMinute) + "分钟前";
  return "刚刚";
}

std::string NameText(const std::string& name, bool own) { return (own ? "[FFA126]" : "[E5E3BC]") + name; }

// The kind is set by the prefix alone, even when the arguments are missing or unreadable, so
// callers must test the optionals. "$$$bg,1.5,4" gives x = 1.5 and y = 0.
LocalCommand ParseLocalCommand(const std::string& text) {
  LocalCommand cmd;
  const std::vector<std::string> parts = SplitCommas(text);
  if (text.rfind("$$$graphic", 0) == 0) {
    cmd.kind = LocalCommand::Kind::Graphic;
    if (parts.size() > 1)
      if (const std::optional<int64_t> n = Text::ParseInt64(Trim(parts[1]))) cmd.quality = int(*n);
  } else if (text.rfind("$$$bg", 0) == 0) {
    cmd.kind = LocalCommand::Kind::Background;
    if (parts.size() >= 3) {
      cmd.x = ScalePart(parts[1]);
      cmd.y = ScalePart(parts[2]);
    }
  }
  return cmd;
}

std::optional<int64_t> JoinLeagueOf(int32_t inviate, const std::string& extral, int64_t ownLeagueId, int32_t title) {
  if (inviate != 1 || extral.empty()) return std::nullopt;
  const std::optional<int64_t> id = Text::ParseInt64(extral);
  if (!id || *id == ownLeagueId || title != 0) return std::nullopt;
  return id;
}

}  // namespace ChatRules
