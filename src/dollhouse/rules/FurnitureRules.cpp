/*
 * Works out what feeding cards to a furniture piece would cost and yield, without changing the
 * player's records. FurnitureUpgrade reads the owned pieces and the bag from UserInstance; typeDic
 * must be filled first, since pieces are grouped and found by its labels. GetChangeExp sums the
 * selection into the changeExp and consGold that PreviewOf and UpgradeRefusal take as parameters.
 * Experience, cost and beauty values come from function-mall rows, and a lookup without a row
 * gives -1.
 */
#include "dollhouse/rules/FurnitureRules.h"

#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/UserInstance.h"
#include "dollhouse/rules/HouseItems.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"

namespace FurnitureRules {

int32_t GetFuncMallDataByKey(std::string_view key) {
  const Ptr<FuncMall>* row = XmlSysConfig::FuncMall().Find(std::string(key));
  return row && *row ? (*row)->price : -1;
}

int32_t FuncMallValue(std::string_view prefix, int32_t number) {
  return GetFuncMallDataByKey(std::string(prefix) + std::to_string(number));
}

// Thresholds are totals, not steps: nothing is subtracted from newExp on the way. From level 3
// with 300, and rows of 100, 250 and 450 for levels 4, 5 and 6, the result is 5.
int32_t GetLevel(int32_t level, int32_t newExp) {
  while (level < kMaxLevel) {
    const int32_t need = FuncMallValue(FuncMall::FURNITURE_EXP, level + 1);
    if (need < 0 || need > newExp) break;
    ++level;
  }
  return level;
}

int32_t FaceAt(int32_t quality, int32_t level) {
  const int32_t start = FuncMallValue(FuncMall::RARE_START_FACE, quality);
  const int32_t each = FuncMallValue(FuncMall::RARE_INCREASE_FACE, quality);
  return (start < 0 ? 0 : start) + level * (each < 0 ? 0 : each);
}

Preview PreviewOf(const DollHouseItem& owned, int32_t quality, int32_t changeExp) {
  Preview p;
  p.level = owned.level;
  p.total = owned.exp + changeExp;
  p.newLevel = GetLevel(owned.level, p.total);
  // Below the top total the bar fills towards the level after newLevel, otherwise towards newLevel
  // itself. A total of 300 at new level 5, with 450 for level 6, gives 66 after integer division,
  // so 0.66; int64_t keeps the multiplication by 100 from overflowing.
  const int32_t top = FuncMallValue(FuncMall::FURNITURE_EXP, kMaxLevel);
  const int32_t next = p.total < top ? p.newLevel + 1 : p.newLevel;
  p.threshold = FuncMallValue(FuncMall::FURNITURE_EXP, next);
  // A threshold the table lacks (or of nothing to gain) shows a full bar rather than dividing by it.
  p.progress = p.threshold > 0 ? float(int64_t(100) * p.total / p.threshold) * 0.01f : 1.0f;
  p.face = FaceAt(quality, p.level);
  p.newFace = FaceAt(quality, p.newLevel);
  return p;
}

// With no card chosen GetChangeExp leaves consGold at 0, so even a player with 0 gold passes that
// check and gets NoCards. A null piece skips just the level check.
Refusal UpgradeRefusal(const DollHouseItem* owned, int64_t gold, int32_t consGold, size_t selected) {
  if (owned && owned->level >= kMaxLevel) return Refusal::MaxLevel;
  if (gold < consGold) return Refusal::NoGold;
  if (selected == 0) return Refusal::NoCards;
  return Refusal::None;
}

void FurnitureUpgrade::AddEnglishVSChinese() {
  if (typeDic.size() > 0) return;
  for (const Kind& k : kKinds) typeDic.Set(k.key, k.label);
}

bool FurnitureUpgrade::GetKeyByValue(const std::string& value, std::string& key) const {
  for (const auto& [k, label] : typeDic)
    if (label == value) {
      key = k;
      return true;
    }
  key.clear();
  return false;
}

void FurnitureUpgrade::GetOwnFurnitrueData() {
  dollHouseItemList.clear();
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra) return;
  for (const Ptr<DollHouseItem>& owned : extra->houseItemList) {
    if (!owned) continue;
    const Ptr<HouseItem> def = Global::GetHouseItem(owned->itemId);
    if (!def || def->type <= kLastNonFurnitureType || Global::IsDefalutFurniture(owned->itemId)) continue;
    std::string key;
    if (!GetKeyByValue(def->typeDesc, key)) continue;
    dollHouseItemList[key].push_back(owned);
  }
}

void FurnitureUpgrade::GetOwnFurnitureCardData() {
  furnitureCards = {};
  std::vector<int32_t> qualities;  // beside the cards, so each insertion compares without a lookup
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra) return;
  for (const Ptr<Pack>& pack : extra->packList) {
    if (!pack || pack->goodsId < kFirstCardId || !Global::GetHouseItem(pack->goodsId) ||
        Global::IsDefalutFurniture(pack->goodsId))
      continue;
    const Ptr<ItemBase> item = Global::GetItemBaseById(pack->goodsId);
    const int32_t quality = item ? item->quality : 0;
    // Each copy becomes its own entry pointing to the same Pack, so positions tell copies apart.
    // With qualities 5, 3, 3 a new 4 goes to index 1 and a new 3 to index 3, behind its equals.
    for (int32_t n = 0; n < pack->goodsCount; ++n) {
      size_t at = 0;
      while (at < qualities.size() && qualities[at] >= quality) ++at;
      furnitureCards.insert(furnitureCards.begin() + std::ptrdiff_t(at), pack);
      qualities.insert(qualities.begin() + std::ptrdiff_t(at), quality);
    }
  }
}

void FurnitureUpgrade::GetChangeExp() {
  // Starts from zero, so it can be called again after each change of the selection.
  changeExp = 0;
  consGold = 0;
  for (const auto& [position, itemId] : selIdList) {
    const Ptr<ItemBase> item = Global::GetItemBaseById(itemId);
    if (!item) continue;
    changeExp += FuncMallValue(FuncMall::RARE_EXP, item->quality);
    consGold += FuncMallValue(FuncMall::RARE_COST, item->quality);
  }
}

std::vector<int32_t> FurnitureUpgrade::ConsumeList() const {
  std::vector<int32_t> ids;
  for (const auto& [position, itemId] : selIdList) ids.push_back(itemId);
  return ids;
}

// The static empty list lets a reference be returned for an absent kind. A reference to a filled
// list lasts only until GetOwnFurnitrueData clears them.
const std::vector<Ptr<DollHouseItem>>& FurnitureUpgrade::PiecesOf(const std::string& kind) const {
  static const std::vector<Ptr<DollHouseItem>> none;
  const auto* list = dollHouseItemList.Find(kind);
  return list ? *list : none;
}

// The outputs are written only on success. kindIndex counts in kKinds, not in dollHouseItemList,
// which has no entry for a kind without pieces.
bool FurnitureUpgrade::FindPiece(int32_t itemId, int& kindIndex, int& position) const {
  const Ptr<HouseItem> def = Global::GetHouseItem(itemId);
  std::string key;
  if (!def || !GetKeyByValue(def->typeDesc, key)) return false;
  const auto& pieces = PiecesOf(key);
  for (size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i] && pieces[i]->itemId == itemId) {
      position = int(i);
      for (size_t k = 0; k < kKinds.size(); ++k)
        if (key == kKinds[k].key) kindIndex = int(k);
      return true;
    }
  return false;
}

}  // namespace FurnitureRules
