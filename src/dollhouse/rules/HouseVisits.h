// A visit to another player's doll house: the server sends that player's rooms and dressed garments, and the house
// scene loads with them, read-only. The friend lists and the other-player card call it.
#pragma once
#include <cstdint>

#include "engine/base/Ptr.h"

class PlayerFriendInfo;

namespace HouseVisits {
inline constexpr const char* kNoHouse = "对方还没有娃娃屋";
// Asks for the player's houses, then enters the first one's scene; a player without rooms gets the toast above.
void Visit(int64_t playerId, Ptr<PlayerFriendInfo> friend_);
}  // namespace HouseVisits
