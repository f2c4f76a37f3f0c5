// Count-downs and daily windows against the server clock. Times of day ("HH:mm") and weekdays are read on the
// server clock's UTC+8 date, never on the device's, so a count-down is the same in every device zone.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/DateTime.h"

namespace TimeConfig {

// The server clock shown at UTC+8.
DateTime GetServerTime();
// Whether the server's time of day lies strictly inside the window; a start not before the end crosses midnight.
bool IsInTime(TimeSpan start, TimeSpan end);
// The same test at a given time of day.
bool IsInTimeAt(TimeSpan now, TimeSpan start, TimeSpan end);

// The PVP match's daily sign-up and matching windows from the extra snapshot.
DateTime StartJoinDateTime();
DateTime EndJoinDateTime();
DateTime StartMatchingDateTime();
DateTime EndMatchingDateTime();

}  // namespace TimeConfig

namespace TimeHelper {

// "HH:mm" or "HH:mm:ss" on the server's current date, or a full "yyyy-MM-dd HH:mm[:ss]" (also with "/").
// Throws std::invalid_argument for any other text.
DateTime convertToDateTime(std::string_view strTime);
int32_t getTimeDiferentForServer(DateTime endTime);
int32_t getTimeDiferentForServer(DateTime start, DateTime endTime);
// Seconds until the next daily "HH:mm"; a time already past today counts to tomorrow's.
int32_t getTimeSecondByEndTime(std::string_view endTime);
// Seconds until the time on the coming Sunday of the server's calendar (today when it is Sunday and the time is
// still to come).
int32_t getMineTimeByEndTime(std::string_view endTime);
// Seconds from the server clock to a server timestamp in milliseconds.
int32_t getTotalSeconds(int64_t timeMs);
// Time left until the server's next midnight as "HH:mm:ss".
std::string getRestTime();

}  // namespace TimeHelper
