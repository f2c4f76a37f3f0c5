/*
 * Turns millisecond wall-clock readings into calendar dates and text, and dates back into
 * readings. A reading is floored to a day number counted from 1970-01-01, which CivilFromDays
 * splits into year, month and day; FromParts goes the other way through DaysFromCivil. The two
 * conversions must stay inverses, sharing the 719468-day shift and a year that starts in March.
 */
#include "core/DateTime.h"

#include <cstdio>

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date, and back (the civil-calendar algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as the last months of the previous year, which puts the leap day at
  // the year's end. For 1970-01-01 the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080,
  // so 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int64_t DayNumber(int64_t ms) {
  int64_t days = ms / TimeSpan::kMsPerDay;
  // Division truncates toward zero, so -1 ms would land on day 0; the step down gives day -1,
  // 1969-12-31.
  if (ms % TimeSpan::kMsPerDay < 0) --days;
  return days;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  return DateTime(DaysFromCivil(year, unsigned(month), unsigned(day)) * TimeSpan::kMsPerDay +
                  hour * TimeSpan::kMsPerHour + minute * TimeSpan::kMsPerMinute + second * TimeSpan::kMsPerSecond);
}

int DateTime::Year() const { return CivilFromDays(DayNumber(ms_)).year; }
int DateTime::Month() const { return CivilFromDays(DayNumber(ms_)).month; }
int DateTime::Day() const { return CivilFromDays(DayNumber(ms_)).day; }
// 1970-01-01 was a Thursday.
int DateTime::DayOfWeek() const { return int(FloorMod(DayNumber(ms_) + 4, 7)); }

std::string DateTime::Format(std::string_view pattern) const {
  const Civil c = CivilFromDays(DayNumber(ms_));
  auto two = [](int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return std::string(b);
  };
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    std::string_view rest = pattern.substr(i);
    if (rest.starts_with("yyyy")) {
      char b[16];
      std::snprintf(b, sizeof b, "%04d", c.year);
      out += b;
      i += 4;
      continue;
    }
    // -1 marks no match, since 0 is a real hour, minute or second. Matching is case-sensitive, and
    // a lone letter such as M is copied as text.
    int value = -1;
    if (rest.starts_with("MM"))
      value = c.month;
    else if (rest.starts_with("dd"))
      value = c.day;
    else if (rest.starts_with("HH"))
      value = Hour();
    else if (rest.starts_with("hh"))
      value = Hour() % 12 == 0 ? 12 : Hour() % 12;
    else if (rest.starts_with("mm"))
      value = Minute();
    else if (rest.starts_with("ss"))
      value = Second();
    if (value >= 0) {
      out += two(value);
      i += 2;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}
