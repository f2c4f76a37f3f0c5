// Furniture upgrades: spare copies of furniture in the bag (furniture cards) are fed to an owned piece, up to ten at
// a time; each card brings experience and costs gold by its quality, the piece climbs levels by the experience it
// has gathered, up to 40, and its beauty joins the player's. The numbers mirror the function-mall rows that the
// client is served (content/tables/furniture_rows.py). The guide's first upgrade goes the same way.
#include <algorithm>
#include <map>
#include <vector>

#include "api/ReqDollHouse.h"
#include "api/ReqGuide.h"
#include "api/ReqQuest.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kFurnitureTopLevel = 40, kFurnitureCardsAtOnce = 10, kFirstFurnitureCard = 9000;
constexpr int32_t kFurnitureItemType = 6;
constexpr int32_t kNewPieceLevel = 1;  // where a piece stands when it is new
constexpr int32_t kFurnitureGoldShort = 10007;

int32_t FurnitureLevelExp(int32_t level) { return 10 * (level - 1) * level; }
int32_t FurnitureCardExp(int32_t quality) {
  constexpr int32_t exp[] = {0, 10, 20, 40, 80, 160};
  return quality >= 1 && quality <= 5 ? exp[quality] : 0;
}
int32_t FurnitureCardGold(int32_t quality) {
  constexpr int32_t gold[] = {0, 100, 200, 500, 1000, 2000};
  return quality >= 1 && quality <= 5 ? gold[quality] : 0;
}
int32_t FurnitureFace(int32_t quality, int32_t level) {
  constexpr int32_t start[] = {0, 5, 10, 20, 40, 60}, each[] = {0, 1, 2, 3, 5, 8};
  return quality >= 1 && quality <= 5 ? start[quality] + level * each[quality] : 0;
}

int32_t QualityOf(SandboxCall& c, int32_t itemId) {
  const auto row = c.itemSales.find(itemId);
  return row == c.itemSales.end() ? 0 : row->second.quality;
}

// The guide's lesson feeds a piece for nothing: its cards cost no gold, and a new player without cards sees the piece
// climb one level from where a new piece stands (once: a piece above that level gets the cards' experience only).
Ptr<DollHouseItem> UpgradeFurniture(SandboxCall& c, int32_t itemId, const std::vector<int32_t>& cards, bool lesson) {
  Ptr<DollHouseItem> piece;
  for (const auto& owned : c.extra().houseItemList)
    if (owned && owned->itemId == itemId) {
      piece = owned;
      break;
    }
  if (!piece) Refuse(SandboxCode::kBadRequest, "no such piece");
  if (piece->level >= kFurnitureTopLevel) Refuse(SandboxCode::kBadRequest, "the piece is at the top level");
  if ((cards.empty() && !lesson) || int(cards.size()) > kFurnitureCardsAtOnce)
    Refuse(SandboxCode::kBadRequest, "1 to 10 cards");
  std::map<int32_t, int32_t> wanted;
  int32_t exp = 0, gold = 0;
  for (int32_t id : cards) {
    const auto row = c.itemSales.find(id);
    if (id < kFirstFurnitureCard || row == c.itemSales.end() || row->second.itemType != kFurnitureItemType)
      Refuse(SandboxCode::kBadRequest, "not a furniture card");
    ++wanted[id];
    exp += FurnitureCardExp(row->second.quality);
    gold += FurnitureCardGold(row->second.quality);
  }
  // Everything is checked before anything is taken, so a refusal spends nothing.
  for (const auto& [id, n] : wanted)
    if (c.ItemCount(id) < n) Refuse(GameCode::kTooFewItems, std::to_string(id) + ",");
  Player& p = c.player();
  if (lesson) gold = 0;
  if (lesson && cards.empty() && piece->level <= kNewPieceLevel)
    exp = std::max(0, FurnitureLevelExp(piece->level + 1) - piece->exp);
  if (p.gold < gold) Refuse(kFurnitureGoldShort, "not enough gold");
  for (const auto& [id, n] : wanted) c.TakeItem(id, n);
  p.gold -= gold;
  const int32_t quality = QualityOf(c, itemId);
  const int32_t before = FurnitureFace(quality, piece->level);
  piece->exp += exp;
  while (piece->level < kFurnitureTopLevel && FurnitureLevelExp(piece->level + 1) <= piece->exp) ++piece->level;
  p.face += FurnitureFace(quality, piece->level) - before;
  p.faceLevel = FaceLevelOf(p.face);
  return piece;
}

// The collection sets in claiming order, as the served set table lists them: the pieces and the reward.
struct FurnitureSet {
  std::vector<int32_t> pieces;
  int32_t diamonds, gold;
};
const std::vector<FurnitureSet>& FurnitureSets() {
  static const std::vector<FurnitureSet> sets = {
      {{9008, 9001, 9004, 11031, 9009}, 50, 5000},       {{9011, 9002, 9006, 9007, 9010}, 60, 8000},
      {{11062, 11030, 11042, 11103, 11090}, 80, 10000},  {{11072, 9005, 11034, 11060, 11061}, 100, 12000},
      {{11040, 11102, 11101, 11105, 11052}, 120, 15000}, {{11074, 11010, 11041, 11073, 11050}, 150, 20000}};
  return sets;
}

Ptr<LastingInfo> ClaimFurnitureSet(SandboxCall& c, int32_t set) {
  PlayerExtra& extra = c.extra();
  if (!extra.lastingInfo) extra.lastingInfo = MakePtr<LastingInfo>();
  LastingInfo& lasting = *extra.lastingInfo;
  if (set != lasting.houseCollectReceive + 1 || set < 1 || set > int32_t(FurnitureSets().size()))
    Refuse(SandboxCode::kBadRequest, "not the next set");
  const FurnitureSet& s = FurnitureSets().at(size_t(set - 1));
  for (int32_t id : s.pieces) {
    bool owned = false;
    for (const auto& p : extra.houseItemList) owned = owned || (p && p->itemId == id);
    if (!owned) Refuse(SandboxCode::kBadRequest, "a piece is missing");
  }
  GiveAwards(c, {MakeAward(Award::TYPE_DIAMOND, 0, s.diamonds), MakeAward(Award::TYPE_GOLD, 0, s.gold)});
  ++lasting.houseCollectReceive;
  return extra.lastingInfo;
}

}  // namespace

int32_t FurnitureFaceOfPieces(const std::vector<Ptr<DollHouseItem>>& pieces) {
  int32_t face = 0;
  for (const auto& p : pieces)
    if (p && p->itemId >= kFirstFurnitureCard) face += FurnitureFace(ServedItems::ItemQuality(p->itemId), p->level);
  return face;
}

void AddFurnitureHandlers(GameCalls& calls) {
  calls.On(ReqDollHouse::kUpLevel, [](SandboxCall& c, int32_t itemId, const std::vector<int32_t>& cards) {
    return UpgradeFurniture(c, itemId, cards, false);
  });
  calls.On(ReqQuest::kReceiveHouseItemGroupSet, [](SandboxCall& c, int32_t set) { return ClaimFurnitureSet(c, set); });
  calls.On(ReqGuide::kUpHouseItemLevel, [](SandboxCall& c, int32_t itemId, const std::vector<int32_t>& cards) {
    return UpgradeFurniture(c, itemId, cards, true);
  });
}
