/*
 * Sorts the player's records and the item definitions into categories and decides whether a house
 * has room for one more piece. A definition finds its category when its typeDesc equals a caption
 * in Categories(), and one that matches none is left out. The negative counts from UsedByHouse are
 * added to the shared records by ClassfiyDiffTypeFurniture. That grouping has to run before
 * ClassifyHouseItemType, which looks in furnitrenData to tell which kinds are owned.
 */
#include "dollhouse/editor/EditorStore.h"

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "model/DollHouseRecords.h"

namespace EditorStore {

const std::vector<std::pair<std::string, std::string>>& Categories() {
  static const std::vector<std::pair<std::string, std::string>> table = {
      {"doll", "娃娃"},    {"wall", "墙纸"},    {"floor", "地板"}, {"windows", "窗户"},
      {"carptet", "地毯"}, {"sofa", "座椅"},    {"desk", "桌子"},  {"cabinet", "柜子"},
      {"bed", "床"},       {"hanging", "挂饰"}, {"plant", "植物"}, {"other", "其他"}};
  return table;
}

bool GetKeyByValue(const std::string& caption, std::string& key) {
  for (const auto& [k, c] : Categories())
    if (c == caption) {
      key = k;
      return true;
    }
  return false;
}

std::string CaptionOf(const std::string& key) {
  for (const auto& [k, c] : Categories())
    if (k == key) return c;
  return {};
}

void Store::ClassfiyDiffTypeFurniture(const Adjustments& adjust) {
  furnitrenData.clear();
  for (const Ptr<DollHouseItem>& record : houseItemList) {
    if (!record) continue;
    const Ptr<HouseItem> def = XmlSysConfig::FindHouseItemById(record->itemId);
    std::string key;
    if (!def || !GetKeyByValue(def->typeDesc, key)) continue;
    // The change stays in the record, so passing the same map twice applies it twice: a count of 5
    // with -2 becomes 3, then 1. An empty map only regroups. Records skipped above keep their
    // count.
    if (auto it = adjust.find(record->itemId); it != adjust.end()) record->num += it->second;
    furnitrenData[key].push_back(record);
  }
}

Ptr<DollHouseItem> Store::HasGetCurFurniture(const std::string& key, int32_t itemId) const {
  const auto* list = furnitrenData.Find(key);
  if (!list) return nullptr;
  for (const auto& r : *list)
    if (r && r->itemId == itemId) return r;
  return nullptr;
}

Ptr<DollHouseItem> Store::Owned(int32_t itemId) const {
  for (const auto& r : houseItemList)
    if (r && r->itemId == itemId) return r;
  return nullptr;
}

void Store::ClassifyHouseItemType(const std::vector<Ptr<HouseItem>>& table) {
  houseItemType.clear();
  for (const Ptr<HouseItem>& def : table) {
    std::string key;
    if (!def || def->isShow == 0 || !GetKeyByValue(def->typeDesc, key)) continue;
    auto& list = houseItemType[key];
    auto entry = MakePtr<DollHouseItem>();
    entry->itemId = def->id;
    // Each owned kind is put before the ones already listed, so owned kinds end in reverse table
    // order: definitions 1, 2, 3 with 2 and 3 owned give 3, 2, 1.
    if (!list.empty() && HasGetCurFurniture(key, def->id))
      list.insert(list.begin(), entry);
    else
      list.push_back(entry);
  }
}

// Counts of 3, 0 and -1 give 1, and the -1 is written back as 0, so a later adjustment of +1
// starts from 0.
int32_t Store::GetNotUsedFurnituredCnt(const std::string& key) {
  auto* list = furnitrenData.Find(key);
  if (!list) return 0;
  int32_t kinds = 0;
  for (auto& r : *list) {
    if (!r) continue;
    if (r->num > 0)
      ++kinds;
    else
      r->num = 0;
  }
  return kinds;
}

Adjustments UsedByHouse(const std::vector<int32_t>& placedIds, const std::vector<int32_t>& textureIds) {
  Adjustments used;
  for (int32_t id : placedIds) used[id] -= 1;
  // Assigned rather than subtracted: placed ids {4, 4} with texture ids {7, 7} give -2 for 4 and
  // -1 for 7.
  for (int32_t id : textureIds)
    if (id > 0) used[id] = -1;
  return used;
}

Ptr<HouseAddressConfig> LimitsOf(int32_t addressId) {
  for (const auto& row : XmlSysConfig::houseAddressConfig())
    if (row && row->addressId == addressId) return row;
  return nullptr;
}

Verdict CanAdd(const HouseAddressConfig* limits, int32_t category, bool doll, int32_t dolls, int32_t others) {
  // Tested first, so without limits even a wallpaper is refused.
  if (!limits) return Verdict::NoLimits;
  if (category == DollHouseItem::WALLPAPER || category == DollHouseItem::FLOOR) return Verdict::Allowed;
  // The counts are those before the new piece: with roleNumber 3, a third doll is allowed and a
  // fourth is not.
  if (doll) return dolls < limits->roleNumber ? Verdict::Allowed : Verdict::DollsFull;
  return others < limits->itemNumber ? Verdict::Allowed : Verdict::ItemsFull;
}

std::string RefusalText(Verdict v, int32_t addressId) {
  const bool largest = addressId == 3;
  switch (v) {
    case Verdict::NoLimits:
      return kNoLimits;
    case Verdict::DollsFull:
      return largest ? "可摆放娃娃达到上限!!!" : "可摆放娃娃达到上限，可通过升级房子来提升上限!!!";
    case Verdict::ItemsFull:
      return largest ? "可摆放家私达到上限!!!" : "可摆放家私达到上限，可通过升级房子来提升上限!!!";
    default:
      return {};
  }
}

int32_t WallAndFloorCount(int32_t addressId) {
  if (addressId == 1) return 2;
  if (addressId == 2) return 6;
  return 8;
}

}  // namespace EditorStore
