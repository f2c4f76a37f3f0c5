// The decorating editor's furniture store as plain state: the catalogue's categories, the player's owned records
// grouped by category with the counts still in store (owned less what the house uses), every shown definition per
// category with the owned kinds first, and the placed-count limits of a house. The editor screen draws from it;
// tests drive it without a scene.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"

class DollHouseItem;
class HouseAddressConfig;
class HouseItem;

namespace EditorStore {

// The catalogue's categories, key and caption, in the order of the category page.
const std::vector<std::pair<std::string, std::string>>& Categories();
// The key whose caption is `caption`; false when none.
bool GetKeyByValue(const std::string& caption, std::string& key);
std::string CaptionOf(const std::string& key);

// Counts of items per id (store-count adjustments, or what the house uses as negatives).
using Adjustments = std::map<int32_t, int32_t>;

struct Store {
  // The owned records as received; their `num` becomes the count in store, changed in place.
  std::vector<Ptr<DollHouseItem>> houseItemList;
  // Category key to the owned records of that category (the same objects as in houseItemList).
  OrderedMap<std::string, std::vector<Ptr<DollHouseItem>>> furnitrenData;
  // Category key to one record per shown definition of the category, holding only its id.
  OrderedMap<std::string, std::vector<Ptr<DollHouseItem>>> houseItemType;

  // Regroups the owned records by category and adds each id's adjustment to its record's count.
  void ClassfiyDiffTypeFurniture(const Adjustments& adjust);
  // Groups the shown definitions of `table` by category: owned kinds at the front, others appended.
  void ClassifyHouseItemType(const std::vector<Ptr<HouseItem>>& table);
  // The owned record of `itemId` in category `key`, or null.
  Ptr<DollHouseItem> HasGetCurFurniture(const std::string& key, int32_t itemId) const;
  // The number of the category's owned kinds with something in store; clamps negative counts to 0 on the way.
  int32_t GetNotUsedFurnituredCnt(const std::string& key);
  // One adjustment of the counts in store (the only road by which a count rises again).
  void Adjust(const Adjustments& adjust) { ClassfiyDiffTypeFurniture(adjust); }
  // The owned record of an id in any category, or null.
  Ptr<DollHouseItem> Owned(int32_t itemId) const;
};

// What the house uses, as negative adjustments: one per placed item and per item stacked on one, and one for
// each texture in use however many rooms use it.
Adjustments UsedByHouse(const std::vector<int32_t>& placedIds, const std::vector<int32_t>& textureIds);

// The limits of a house address, or null when the table has none.
Ptr<HouseAddressConfig> LimitsOf(int32_t addressId);

// Whether one more piece fits: dolls against `roleNumber`, other pieces against `itemNumber`. Wallpapers and floors
// replace a texture and never add a piece, so the limit does not refuse them.
enum class Verdict { Allowed, NoLimits, DollsFull, ItemsFull };
Verdict CanAdd(const HouseAddressConfig* limits, int32_t category, bool doll, int32_t dolls, int32_t others);
// The refusal's text: a toast in the largest house, else a dialog that points at the upgrade.
std::string RefusalText(Verdict v, int32_t addressId);
inline constexpr const char* kNoLimits = "houseConfi is null: dollhoweview can add";

// After remove all, the other pieces still counted: each room's wallpaper and floor.
int32_t WallAndFloorCount(int32_t addressId);

}  // namespace EditorStore
