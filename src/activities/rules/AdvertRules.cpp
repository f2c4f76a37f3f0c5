/*
 * Pure arithmetic and text building for the advert screen, with no state kept between calls.
 */
#include "activities/rules/AdvertRules.h"

#include <charconv>

namespace {
constexpr int64_t kMsPerSecond = 1000;
constexpr float kTenTurns = 3600;
}  // namespace

namespace AdvertRules {

int64_t WaitSeconds(int64_t nextMs, int64_t nowMs) { return (nextMs - nowMs) / kMsPerSecond; }

std::string TimesText(int32_t times, const std::string& limit) {
  // Leading digits are enough: a limit of "3x" reads as 3.
  int32_t n = 0;
  const char* end = limit.data() + limit.size();
  if (std::from_chars(limit.data(), end, n).ec != std::errc()) n = 0;
  return std::to_string(times) + "/" + std::to_string(n);
}

// A stop angle of 90 ends at -3510, which points the same way as 90.
float SpinEnd(int32_t stopAngle) { return float(stopAngle) - kTenTurns; }

}  // namespace AdvertRules
