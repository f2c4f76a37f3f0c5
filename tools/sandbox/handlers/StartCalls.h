// The start-up calls of the game server as the stand-in server answers them: entering, the protocol version,
// the player's extra snapshot, red points, notices and the heartbeat. The declarations are written out here, in
// the form the request classes use, for the calls that no request class of the client declares yet.
#pragma once
#include <cstdint>
#include <string>

#include "api/Remote.h"

class Player;
class PlayerExtra;
class LeagueDyamicInfo;
class RedPointInfo;
class Notice;

namespace StartCalls {
using S = std::string;
inline constexpr Remote<"StartHandler.showServerVersion", Args<int64_t, S, S, S, S, S, S>, Reply<int32_t>>
    kShowServerVersion{};
inline constexpr Remote<"StartHandler.fastEnterGame", Args<int64_t, S, int64_t, S, S, S, S, S, S>,
                        Reply<int32_t, int64_t, Player>>
    kFastEnterGame{};
inline constexpr Remote<"StartHandler.createPlayer", Args<int64_t, S, S, int32_t, S, S, S, S>,
                        Reply<int32_t, int64_t, Player>>
    kCreatePlayer{};
inline constexpr Remote<"StartHandler.reconnect", Args<int64_t, S, S, int64_t, S, S>, Reply<int32_t, int64_t, Player>>
    kReconnect{};
inline constexpr Remote<"StartHandler.queryNotice", Args<S>, Reply<List<Notice>>> kQueryNotice{};
inline constexpr Remote<"StartHandler.logout", Args<>, Reply<bool>> kLogout{};
inline constexpr Remote<"G:PlayerHandler.queryPlayerExtra", Args<>, Reply<PlayerExtra, LeagueDyamicInfo>>
    kQueryPlayerExtra{};
inline constexpr Remote<"G:PlayerHandler.queryRedPoint", Args<>, Reply<RedPointInfo>> kQueryRedPoint{};
inline constexpr Remote<"G:PlayerHandler.heartBeat", Args<>, Reply<bool>> kHeartBeat{};
inline constexpr Remote<"G:PlayerHandler.reportVersion", Args<S>, Reply<bool>> kReportVersion{};
inline constexpr Remote<"G:PlayerHandler.enegryRecover", Args<>, Reply<bool>> kEnegryRecover{};
}  // namespace StartCalls
