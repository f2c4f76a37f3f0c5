/*
 * Turns time texts into DateTime values and measures them against the server clock.
 * convertToDateTime does the parsing for the match windows and the text count-downs, placing a
 * bare time of day on the server's current date; differences are then cut to whole seconds. Bad
 * text raises std::invalid_argument, which nothing here catches, so it reaches the caller.
 */
#include "core/TimeHelper.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "core/Formats.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "model/PlayerRecords.h"

namespace {

// The 32-bit result can hold about 68 years either way.
int32_t WholeSeconds(TimeSpan t) { return static_cast<int32_t>(t.TotalSecondsWhole()); }

// `whole` is the text as the caller gave it, so that the error names all of it and not just the
// bad piece.
int Part(const std::string& s, std::string_view whole) {
  auto v = Text::ParseInt(s);
  if (!v) throw std::invalid_argument("not a time: " + std::string(whole));
  return *v;
}

TimeSpan ParseTimeOfDay(std::string_view text, std::string_view whole) {
  auto parts = Text::Split(text, ':');
  if (parts.size() < 2 || parts.size() > 3) throw std::invalid_argument("not a time: " + std::string(whole));
  const int h = Part(parts[0], whole), m = Part(parts[1], whole), s = parts.size() == 3 ? Part(parts[2], whole) : 0;
  // Hours end at 23, so "24:00" is refused and midnight has to be written "00:00".
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
    throw std::invalid_argument("not a time: " + std::string(whole));
  return TimeSpan::Of(0, h, m, s);
}

DateTime SnapshotTime(std::string PlayerExtra::* field) {
  const auto& extra = UserInstance::instance().playerExtra;
  // Before the extra snapshot has arrived the text is empty, and the conversion throws instead of
  // returning a default time.
  return TimeHelper::convertToDateTime(extra ? (*extra).*field : std::string());
}

}  // namespace

namespace TimeConfig {

DateTime GetServerTime() { return GameTool::GetNowTime(UserInstance::instance().GetServerTime()); }

bool IsInTimeAt(TimeSpan now, TimeSpan start, TimeSpan end) {
  if (start < end) return start < now && now < end;
  // From 22:00 to 06:00, 23:00 passes the first test and 05:00 the second, while 22:00 itself is
  // outside. With equal ends every moment but that one is inside.
  return now > start || now < end;
}

bool IsInTime(TimeSpan start, TimeSpan end) { return IsInTimeAt(GetServerTime().TimeOfDay(), start, end); }

DateTime StartJoinDateTime() { return SnapshotTime(&PlayerExtra::pvpMatchApplyStart); }
DateTime EndJoinDateTime() { return SnapshotTime(&PlayerExtra::pvpMatchApplyEnd); }
DateTime StartMatchingDateTime() { return SnapshotTime(&PlayerExtra::pvpMatchStartTime); }
DateTime EndMatchingDateTime() { return SnapshotTime(&PlayerExtra::pvpMatchEndTime); }

}  // namespace TimeConfig

namespace TimeHelper {

DateTime convertToDateTime(std::string_view strTime) {
  const std::string text = Text::Trim(strTime);
  const size_t blank = text.find(' ');
  // Without a blank the text is a time of day only. It stays on today's date even when already
  // past, and moving it on is left to the count-downs.
  if (blank == std::string::npos) return TimeConfig::GetServerTime().Date().Add(ParseTimeOfDay(text, strTime));
  std::string date = Text::Replace(text.substr(0, blank), "/", "-");
  auto ymd = Text::Split(date, '-');
  if (ymd.size() != 3) throw std::invalid_argument("not a date-time: " + std::string(strTime));
  const int y = Part(ymd[0], strTime), mo = Part(ymd[1], strTime), d = Part(ymd[2], strTime);
  if (mo < 1 || mo > 12 || d < 1 || d > 31) throw std::invalid_argument("not a date-time: " + std::string(strTime));
  return DateTime::FromParts(y, mo, d).Add(ParseTimeOfDay(Text::Trim(text.substr(blank + 1)), strTime));
}

int32_t getTimeDiferentForServer(DateTime endTime) { return WholeSeconds(endTime - TimeConfig::GetServerTime()); }
// Does not read the clock: the result is the first argument minus the second, so 10:00 and 09:59
// on one day give 60.
int32_t getTimeDiferentForServer(DateTime start, DateTime endTime) { return WholeSeconds(start - endTime); }

// At 10:00, "09:00" gives 23 hours, or 82800 seconds; a time equal to now gives 0. Only one day is
// added, so a full date further back still counts negative.
int32_t getTimeSecondByEndTime(std::string_view endTime) {
  const DateTime now = TimeConfig::GetServerTime();
  const DateTime end = convertToDateTime(endTime);
  // A time already past today counts to the same time tomorrow: comparing hours alone left the rest of that hour
  // with a negative count, which ends at once and moves every mine on each second.
  if (end < now) return WholeSeconds(end.AddDays(1) - now);
  return WholeSeconds(end - now);
}

int32_t getMineTimeByEndTime(std::string_view endTime) {
  DateTime end = convertToDateTime(endTime);
  // Sunday is 0, so on a Wednesday (3) four days are added, and on a Sunday none.
  const int weekday = TimeConfig::GetServerTime().DayOfWeek();
  if (weekday != 0) end = end.AddDays(7 - weekday);
  // Sunday after the time: the next Sunday's, not a negative count.
  if (end < TimeConfig::GetServerTime()) end = end.AddDays(7);
  return getTimeDiferentForServer(end);
}

int32_t getTotalSeconds(int64_t timeMs) {
  // Negative once the timestamp has passed; no day is added here.
  return WholeSeconds(GameTool::GetNowTime(timeMs) - TimeConfig::GetServerTime());
}

std::string getRestTime() {
  const DateTime now = TimeConfig::GetServerTime();
  // Exactly at midnight a whole day is left. The hours are taken from the total, so this prints
  // "24:00:00" and not zero.
  const TimeSpan left = now.Date().AddDays(1) - now;
  char b[48];
  std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld",
                static_cast<long long>(left.TotalMilliseconds() / TimeSpan::kMsPerHour),
                static_cast<long long>(left.Minutes()), static_cast<long long>(left.Seconds()));
  return b;
}

}  // namespace TimeHelper
