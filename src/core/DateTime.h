// DateTime and TimeSpan: calendar times as the game shows them. A DateTime is a wall-clock reading in
// milliseconds from 1970-01-01 00:00 of its own calendar; the server clock's readings are those of UTC+8, taken
// from the game's epoch 1970-01-01 08:00 and never from the device's zone. Subtraction gives a TimeSpan.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class TimeSpan {
 public:
  static constexpr int64_t kMsPerSecond = 1000, kMsPerMinute = 60000, kMsPerHour = 3600000, kMsPerDay = 86400000;
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ms) : ms_(ms) {}
  static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(s * kMsPerSecond); }
  static constexpr TimeSpan Of(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
    return TimeSpan(days * kMsPerDay + hours * kMsPerHour + minutes * kMsPerMinute + seconds * kMsPerSecond);
  }
  constexpr int64_t TotalMilliseconds() const { return ms_; }
  // Whole parts, truncated toward zero.
  constexpr int64_t TotalSecondsWhole() const { return ms_ / kMsPerSecond; }
  constexpr double TotalMinutes() const { return double(ms_) / kMsPerMinute; }
  constexpr double TotalHours() const { return double(ms_) / kMsPerHour; }
  constexpr double TotalDays() const { return double(ms_) / kMsPerDay; }
  constexpr int64_t Days() const { return ms_ / kMsPerDay; }
  constexpr int64_t Hours() const { return ms_ / kMsPerHour % 24; }
  constexpr int64_t Minutes() const { return ms_ / kMsPerMinute % 60; }
  constexpr int64_t Seconds() const { return ms_ / kMsPerSecond % 60; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ms_ = 0;
};

class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t wallMs) : ms_(wallMs) {}
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  constexpr int64_t WallMs() const { return ms_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return int(FloorMod(ms_, TimeSpan::kMsPerDay) / TimeSpan::kMsPerHour); }
  int Minute() const { return int(FloorMod(ms_, TimeSpan::kMsPerHour) / TimeSpan::kMsPerMinute); }
  int Second() const { return int(FloorMod(ms_, TimeSpan::kMsPerMinute) / TimeSpan::kMsPerSecond); }
  // 0 Sunday, 1 Monday ... 6 Saturday.
  int DayOfWeek() const;
  DateTime Date() const { return DateTime(ms_ - FloorMod(ms_, TimeSpan::kMsPerDay)); }
  TimeSpan TimeOfDay() const { return TimeSpan(FloorMod(ms_, TimeSpan::kMsPerDay)); }
  DateTime AddDays(int64_t days) const { return DateTime(ms_ + days * TimeSpan::kMsPerDay); }
  DateTime Add(TimeSpan t) const { return DateTime(ms_ + t.TotalMilliseconds()); }

  // "yyyy", "MM", "dd", "HH", "hh" (12-hour clock), "mm", "ss"; every other character stands as it is.
  std::string Format(std::string_view pattern) const;

  constexpr TimeSpan operator-(const DateTime& o) const { return TimeSpan(ms_ - o.ms_); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }
  int64_t ms_ = 0;
};
