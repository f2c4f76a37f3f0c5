/*
 * Answers questions about rooms and sets from the records passed in, keeping no state between
 * calls; both map builders create every valid key first, so a key missing later means an unknown
 * room or group.
 */
#include "dollhouse/rules/HomeRules.h"

#include <fmt/format.h>

#include "dollhouse/rules/HouseItems.h"
#include "model/DollHouseRecords.h"

int HomeRules::GetRoomCnt(int32_t addressId) {
  if (addressId < 2) return 1;
  if (addressId == 2) return 3;
  return 4;
}

HomeRules::RoomTextures HomeRules::RoomWallAndFloorIds(const std::vector<Ptr<DollHouse>>& rooms, int32_t addressId) {
  RoomTextures out;
  for (int k = 1; k <= GetRoomCnt(addressId); ++k) out.ids[k] = {0, 0};
  for (const auto& room : rooms) {
    if (!room) continue;
    for (const auto& item : room->items) {
      if (!item) continue;
      Ptr<HouseItem> d = HouseItems::GetHouseItemById(item->itemId);
      if (!d || (d->category != DollHouseItem::WALLPAPER && d->category != DollHouseItem::FLOOR)) continue;
      const bool wall = d->category == DollHouseItem::WALLPAPER;
      auto it = out.ids.find(room->houseId);
      if (it == out.ids.end()) {
        out.exceptions.push_back(
            fmt::format("{}ground is{} room is{} is Exception", wall ? "(wall)" : "(floor)", addressId, room->houseId));
        continue;
      }
      it->second[wall ? 0 : 1] = item->itemId;
    }
  }
  return out;
}

HomeRules::SetGroups HomeRules::ClassfiyHouset(const std::vector<Ptr<HouseSet>>& rows) {
  SetGroups sets;
  for (int g = 1; g <= kSetGroups; ++g) sets[g] = {};
  for (const auto& row : rows)
    if (row && row->groupId >= 1 && row->groupId <= kSetGroups) sets[row->groupId].push_back(row);
  return sets;
}

bool HomeRules::NextSetComplete(const SetGroups& sets, int32_t claimed, const std::function<bool(int32_t)>& owns) {
  // With claimed 2, group 3 is checked; with claimed 6 there is no key 7 in the map from
  // ClassfiyHouset, so the answer is false. Without an owns function a group that has rows counts
  // as incomplete.
  auto it = sets.find(claimed + 1);
  if (it == sets.end()) return false;
  for (const auto& row : it->second)
    if (!row || !owns || !owns(row->id)) return false;
  return true;
}
