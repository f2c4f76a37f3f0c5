// The advert screen's rules that need no screen: the wait before the next advert of a kind, the daily gift's count,
// and the turntable's stop.
#pragma once
#include <cstdint>
#include <string>

namespace AdvertRules {

// Whole seconds still to wait until `nextMs` (truncated toward zero), negative once it has passed; an advert may
// start when this is below 1.
int64_t WaitSeconds(int64_t nextMs, int64_t nowMs);
// "2/3": the gift's claims today over its daily limit, the limit read from the pack's extra text (0 when unreadable).
std::string TimesText(int32_t times, const std::string& limit);
// The pointer's end angle for a stop angle: ten full turns beyond it.
float SpinEnd(int32_t stopAngle);

}  // namespace AdvertRules
