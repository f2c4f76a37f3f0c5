/*
 * Reads the item, house and price tables of XmlSysConfig and keeps no state; a miss gives null, an
 * empty string, zero or false, so a caller cannot tell a missing price row from a price of zero.
 */
#include "core/DataLookups.h"

#include "config/XmlSysConfig.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

namespace Global {

Ptr<ItemBase> GetItemBaseById(int32_t id) {
  const auto& dict = XmlSysConfig::ItemDict();
  auto it = dict.find(id);
  return it == dict.end() ? nullptr : it->second;
}

Ptr<HouseItem> GetHouseItem(int32_t itemId) {
  for (const auto& row : XmlSysConfig::houseItem())
    if (row && row->id == itemId) return row;
  return nullptr;
}

}  // namespace Global

namespace GameTool {

std::string GetNameByItemId(int32_t itemId) {
  for (const auto& item : XmlSysConfig::ItemList())
    if (item && item->id == itemId) return item->name;
  return "";
}

int32_t GetFuncMallDataByKey(std::string_view key) {
  const Ptr<FuncMall>* row = XmlSysConfig::FuncMall().Find(std::string(key));
  // Find gives a pointer to the stored Ptr, so both the row's presence and the Ptr itself are
  // tested.
  return row && *row ? (*row)->price : 0;
}

int32_t GetFurnitureFace(int32_t id, int32_t level) {
  const auto item = Global::GetItemBaseById(id);
  if (!item) return 0;
  const std::string q = std::to_string(item->quality);
  // The quality picks both keys: with a start price of 50 and an increase of 10, level 3 gives 50
  // + 3 * 10 = 80.
  return GetFuncMallDataByKey(std::string(FuncMall::RARE_START_FACE) + q) +
         level * GetFuncMallDataByKey(std::string(FuncMall::RARE_INCREASE_FACE) + q);
}

bool isDoll(int32_t itemId) {
  const auto house = Global::GetHouseItem(itemId);
  return house && house->typeDesc == "娃娃";
}

}  // namespace GameTool
