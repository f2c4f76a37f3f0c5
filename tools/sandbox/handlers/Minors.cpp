// The game server's play-time check of a verified minor: play is allowed on Fridays, Saturdays and Sundays from
// 20:00 to 21:00 (the server's UTC+8 clock) and refused with the rule's text at any other time.
#include "api/ReqLogin.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr const char* kRule = "根据国家规定，未成年人仅可在周五、周六、周日和法定节假日的20时至21时进行游戏";

bool MinorHour(int64_t nowSeconds) {
  const int64_t local = nowSeconds + kUtc8;
  const int weekday = static_cast<int>((local / kDay + 4) % 7);  // 1970-01-01 was a Thursday; 0 is Sunday
  const int hour = static_cast<int>(local % kDay / 3600);
  return (weekday == 5 || weekday == 6 || weekday == 0) && hour == 20;
}

}  // namespace

void AddMinorHandlers(GameCalls& calls) {
  calls.On(ReqLogin::kCheckPlayerOnline, [](SandboxCall& c, int32_t) {
    const bool allowed = MinorHour(c.nowSeconds);
    return std::tuple{allowed, std::string(allowed ? "" : kRule)};
  });
}
