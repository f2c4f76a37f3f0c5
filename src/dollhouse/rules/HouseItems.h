// The doll-house item lookups that every house screen uses: an owned item by id, a furniture definition by id,
// the default wall and floor textures, and the count of dolls and other items in a saved layout entry.
#pragma once
#include <cstdint>

#include "engine/base/Ptr.h"

class DollHouseItem;
class HouseItem;

namespace Global {
// The player's first owned house item of that id, or null.
Ptr<DollHouseItem> GetHouseItmeBaseById(int32_t id);
// Whether the definition of the id is one of the default wall or floor textures; false without a definition.
bool IsDefalutFurniture(int32_t id);
}  // namespace Global

namespace HouseItems {
// Item ids below this are dolls (the id is the role id); from it on, furniture with a model texture of its own.
inline constexpr int32_t kFirstFurnitureId = 900;

// The furniture definition of an id by the table's index, or null.
Ptr<HouseItem> GetHouseItemById(int32_t id);
// Counts the item and every item stacked on it as a doll or as another item; an id without a definition is another
// item, a free slot (0) is nothing.
void InitPevraOrOtherCnt(int32_t& pevraCnt, int32_t& otherCnt, const DollHouseItem& item);
}  // namespace HouseItems
