#include "dollhouse/rules/HouseItems.h"

#include <array>
#include <string_view>

#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/UserInstance.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"

namespace {

constexpr std::array<std::string_view, 6> kDefaultTextures = {"default floor_101", "default floor_201",
                                                              "default floor_301", "default wall_101",
                                                              "default wall_201",  "default wall_301"};

void CountOne(int32_t& pevraCnt, int32_t& otherCnt, int32_t id) {
  if (GameTool::isDoll(id))
    ++pevraCnt;
  else
    ++otherCnt;
}

}  // namespace

namespace Global {

Ptr<DollHouseItem> GetHouseItmeBaseById(int32_t id) {
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra) return nullptr;
  for (const auto& item : extra->houseItemList)
    if (item && item->itemId == id) return item;
  return nullptr;
}

bool IsDefalutFurniture(int32_t id) {
  const auto def = GetHouseItem(id);
  if (!def) return false;
  for (std::string_view t : kDefaultTextures)
    if (def->texture == t) return true;
  return false;
}

}  // namespace Global

namespace HouseItems {

Ptr<HouseItem> GetHouseItemById(int32_t id) { return XmlSysConfig::FindHouseItemById(id); }

void InitPevraOrOtherCnt(int32_t& pevraCnt, int32_t& otherCnt, const DollHouseItem& item) {
  CountOne(pevraCnt, otherCnt, item.itemId);
  // A saved slot list marks a free slot with 0; a free slot holds nothing to count.
  for (int32_t stacked : item.slotInfo)
    if (stacked != 0) CountOne(pevraCnt, otherCnt, stacked);
}

}  // namespace HouseItems
