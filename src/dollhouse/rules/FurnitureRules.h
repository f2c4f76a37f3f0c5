// The furniture upgrade's rules, computed before the server is asked: the eleven kinds that owned pieces fall
// into, the furniture cards of the bag in the order they are offered, the experience and gold of a choice of
// cards, the level and beauty that experience reaches, and the refusals of an upgrade. The values come from the
// function mall: a piece's experience by level, and a card's experience, gold and beauty by quality.
//
//   FurnitureUpgrade u;
//   u.AddEnglishVSChinese(); u.GetOwnFurnitrueData(); u.GetOwnFurnitureCardData();
//   u.selIdList.Set(0, u.furnitureCards.at(0)->goodsId); u.GetChangeExp();
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"

class DollHouseItem;
class Pack;

namespace FurnitureRules {

struct Kind {
  const char* key;
  const char* label;  // the furniture row's `typeDesc` that puts a piece into the kind
};
inline constexpr std::array<Kind, 11> kKinds = {{{"wall", "墙纸"},
                                                 {"floor", "地板"},
                                                 {"windows", "窗户"},
                                                 {"carptet", "地毯"},
                                                 {"sofa", "座椅"},
                                                 {"desk", "桌子"},
                                                 {"cabinet", "柜子"},
                                                 {"bed", "床"},
                                                 {"hanging", "挂饰"},
                                                 {"plant", "植物"},
                                                 {"other", "其他"}}};
inline constexpr int kMaxCards = 10;
inline constexpr int32_t kMaxLevel = 40;
// Cards are bag entries from this item id on; furniture definitions have a type above this.
inline constexpr int32_t kFirstCardId = 9000, kLastNonFurnitureType = 899;

// The value of a function-mall name; -1 when the table has no such row.
int32_t GetFuncMallDataByKey(std::string_view key);
// The value of a prefix followed by a number ("RARE_EXP-" and 3).
int32_t FuncMallValue(std::string_view prefix, int32_t number);

// The level reached from `level` with the accumulated experience `newExp`: one level at a time while the next
// level's experience is known and not above it, never past the top level.
int32_t GetLevel(int32_t level, int32_t newExp);

// What the preview shows of a piece fed with `changeExp` more experience.
struct Preview {
  int32_t level = 0, newLevel = 0;
  int32_t total = 0, threshold = 0;  // accumulated experience, and that of the level the bar fills towards
  float progress = 0;                // whole percent, as a fraction
  int32_t face = 0, newFace = 0;     // beauty at the current and at the new level
};
Preview PreviewOf(const DollHouseItem& owned, int32_t quality, int32_t changeExp);
// Beauty of a piece of that quality at a level; names the table lacks count 0.
int32_t FaceAt(int32_t quality, int32_t level);

enum class Refusal { None, MaxLevel, NoGold, NoCards };
// The first condition an upgrade fails, in the order the player is told: the top level, too little gold, no card.
Refusal UpgradeRefusal(const DollHouseItem* owned, int64_t gold, int32_t consGold, size_t selected);

// The upgrade screen's values: the kind table, the owned pieces by kind, the card list, the selection and its
// experience and gold.
class FurnitureUpgrade {
 public:
  OrderedMap<std::string, std::string> typeDic;  // kind key to label
  OrderedMap<std::string, std::vector<Ptr<DollHouseItem>>> dollHouseItemList;
  std::vector<Ptr<Pack>> furnitureCards;  // one entry per card
  OrderedMap<int, int32_t> selIdList;     // card position to the card's item id, in the order chosen
  int32_t changeExp = 0, consGold = 0;

  // Fills the kind table once, in its fixed order.
  void AddEnglishVSChinese();
  // The first kind whose label is `value`.
  bool GetKeyByValue(const std::string& value, std::string& key) const;
  // The owned pieces by kind, in the order they are owned; dolls, default walls and floors and pieces of no kind
  // are left out.
  void GetOwnFurnitrueData();
  // The cards of the bag, best quality first, each entry's copies together and equal qualities in bag order.
  void GetOwnFurnitureCardData();
  void GetChangeExp();
  // The item ids of the selected cards, one per card, in the order chosen.
  std::vector<int32_t> ConsumeList() const;
  // The owned pieces of a kind; empty for a kind without any.
  const std::vector<Ptr<DollHouseItem>>& PiecesOf(const std::string& kind) const;
  // Where the owned piece of an item stands within its kind: the kind's index in the kind table and the
  // position; false when it is not listed.
  bool FindPiece(int32_t itemId, int& kindIndex, int& position) const;
};

}  // namespace FurnitureRules
