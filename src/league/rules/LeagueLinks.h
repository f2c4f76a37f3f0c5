// The roads from the league's task and dungeon screens to the league features built elsewhere: the beast, the
// mines and the boss, each behind a navigator key (an unbuilt one says "敬请期待"), and the league-level test of
// the features that open with the league's level.
#pragma once
#include <cstdint>

namespace LeagueLinks {
// The beast's screen and the mines' screen, no argument.
inline constexpr const char* kBeast = "LEAGUEMONSTER";
inline constexpr const char* kMine = "LEAGUEMINE";
// The boss's screen as a window; its argument is the dungeon row it was opened from (Ptr<LeagueCopyDefine>).
inline constexpr const char* kBoss = "LEAGUEBOSS";

// The unlock rows of the mines and the dungeons.
inline constexpr int32_t kMineOpenId = 222, kCopyOpenId = 223;
// Whether the held league's level opens the unlock row `id` (its level / 100; a missing row is open); on a
// refusal the toast "家族" + that level + "级开放该功能".
bool OpenLevelPasses(int32_t id);
}  // namespace LeagueLinks
