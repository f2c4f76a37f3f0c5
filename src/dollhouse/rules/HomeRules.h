// The house home's rules that need no screen: the rooms of a house type, each room's wallpaper and floor from its
// placed items, and the furniture collection sets by group with the red point of the next set to claim.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class DollHouse;
class HouseSet;

namespace HomeRules {
inline constexpr int kSetGroups = 6;

// Rooms of a house type: below 2 one, 2 three, anything else four.
int GetRoomCnt(int32_t addressId);

struct RoomTextures {
  // Room number to [wallpaper item id, floor item id], 0 for none; every room of the house type has an entry.
  std::map<int32_t, std::array<int32_t, 2>> ids;
  // A toast for each wallpaper or floor that lies in a room the house type does not have.
  std::vector<std::string> exceptions;
};
// From the placed items of categories 6 (wallpaper) and 9 (floor) that have a definition; a later one in a room
// wins over an earlier one.
RoomTextures RoomWallAndFloorIds(const std::vector<Ptr<DollHouse>>& rooms, int32_t addressId);

using SetGroups = std::map<int, std::vector<Ptr<HouseSet>>>;
// The sets of groups 1 to 6 in table order (each key present, empty when the table has none); others are dropped.
SetGroups ClassfiyHouset(const std::vector<Ptr<HouseSet>>& rows);
// Whether the next set (group `claimed` + 1) has every piece owned; an empty group is complete, no group is not.
bool NextSetComplete(const SetGroups& sets, int32_t claimed, const std::function<bool(int32_t id)>& owns);
}  // namespace HomeRules
