// Small lookups into the configuration tables that screens of every feature use: item definitions and names,
// house items, function-mall prices and the beauty value of furniture.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Ptr.h"

class ItemBase;
class HouseItem;

namespace Global {
// The item definition of an id, or null when the table has none.
Ptr<ItemBase> GetItemBaseById(int32_t id);
// The first house item of that id, or null.
Ptr<HouseItem> GetHouseItem(int32_t itemId);
}  // namespace Global

namespace GameTool {
std::string GetNameByItemId(int32_t itemId);
// The price of the function-mall row with that key; 0 when there is none.
int32_t GetFuncMallDataByKey(std::string_view key);
// The beauty value of a house item at a level; 0 for an unknown item.
int32_t GetFurnitureFace(int32_t id, int32_t level);
bool isDoll(int32_t itemId);
}  // namespace GameTool
