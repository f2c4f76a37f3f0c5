// The bag's plain rules: which entries each tab lists and in what order, where the action buttons go and how
// they look, how the quantity pop-up steps its count (single, ten and press-and-hold), and how a "USE" is routed
// by the item's id range. The screen (PropsView) only applies their answers.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"

class ItemBase;
class Pack;

namespace BagRules {

// Pack goods types with a tab of their own; 2 and 4 are not listed.
inline constexpr int32_t kProps = 1, kMaterials = 3, kGiftPacks = 5, kFragments = 4;
inline constexpr int kPageItemCount = 16;

// The word of a tab in the empty-tab text ("道具", "材料", "礼包", else empty).
std::string TabWord(int32_t type);
// "背包内没有任何" + word + "!".
std::string EmptyText(int32_t type);

// Entries per goods type. Every type met gets a list (also those not shown); only entries with a count of 1 or
// more, of type 1, 3 or 5 and with an item definition are listed, highest quality first, the pack list's order
// among equals.
using Lookup = std::function<Ptr<ItemBase>(int32_t id)>;
std::map<int32_t, std::vector<Ptr<Pack>>> Classify(const std::vector<Ptr<Pack>>& packList, const Lookup& lookup);

// The action keys and their captions, in the order the screen knows them.
const std::vector<std::pair<std::string, std::string>>& dicButton();
// The caption of a key, empty for a key that has none.
std::string CaptionOf(const std::string& key);
// The action keys of an item: its first and second use module when set, then "SELL" when it can be sold.
std::vector<std::string> Actions(const ItemBase& item);

// One action button: where it stands, its sprite and caption; hidden ones carry their recorded position.
struct ButtonLook {
  bool shown = false;
  Vec3 pos;
  std::string sprite;
  std::string caption;
  std::string key;
};
// Lays out up to three buttons for `keys` from their recorded positions.
std::array<ButtonLook, 3> LayButtons(const std::vector<std::string>& keys, const std::array<Vec3, 3>& recorded);

// Quantity pop-up steps: the count after a step of +1, +10, -1 or -10 with `owned` pieces.
int32_t Step(int32_t count, int32_t step, int32_t owned);
// Whether a step changes anything (minus ten below 11 does nothing, not even a redraw).
bool StepActs(int32_t count, int32_t step);

// Press-and-hold: steps at once, again after 0.5 s, then after 0.11 s, shrinking by 0.005 s a tick to 0.03 s;
// the fastest ticks step twice (plus ten up to four times).
struct HoldTicker {
  static constexpr float kFirstInterval = 0.5f, kSecondInterval = 0.11f, kShrink = 0.005f, kFastest = 0.03f;
  int32_t frameAdd = 0;  // the held step, 0 when none
  float singleTickTime = kFirstInterval;
  float lastTickTime = 0;
  float lastAdd = 0;
  // Runs once a frame at time `now`; returns how many times the held step is to be performed (0 to 4).
  int Tick(float now);
};

// How a "USE" goes on, by the item's id range.
enum class UseRoute {
  OwnedGarment,    // refused: the garment is owned
  HouseCard,       // its own request, when in order
  HouseCardOrder,  // refused: a lower card first
  HouseCardOwned,  // refused: that house is owned
  TrialCard,       // asks for the trial options
  ChoosePack,      // asks for the pack's definition
  OwnedFurniture,  // refused: the furniture is owned
  OwnedRole,       // refused: the role is owned
  Loudspeaker,     // the loudspeaker input
  Quantity,        // the quantity pop-up (a house item remembers the face level first)
};
struct UseFacts {
  bool ownsGarment = false;
  int32_t firstHouseAddress = 0;  // the address of the first doll house of the session, 0 without one
  bool ownsFurniture = false;
  bool ownsRole = false;
};
UseRoute RouteUse(int32_t goodsId, const UseFacts& facts);
// The refusal toast of a route, empty for one that goes on.
std::string RefusalText(UseRoute route);

}  // namespace BagRules
