/*
 * Pure decisions for the bag screen: nothing here touches a node or sends a request. A pack list
 * goes through Classify to become sorted tabs, an item's Actions feed LayButtons, and a chosen USE
 * goes through RouteUse and then RefusalText, whose empty answer means the use may go on. State
 * between calls lives in HoldTicker, which expects a clock that does not run backwards.
 */
#include "items/bag/BagRules.h"

#include <algorithm>

#include "engine/base/Sort.h"
#include "items/rules/ItemKinds.h"
#include "model/ItemRecords.h"

namespace BagRules {

namespace {
// Interval limits in seconds that Tick compares with singleTickTime. At the fastest 0.03 a held
// plus ten passes the three tests and steps four times, 40 pieces in one tick, while the other
// steps stop at two.
constexpr float kTwiceBelow = 0.08f, kThriceBelow = 0.06f, kFourTimesBelow = 0.04f;
constexpr float kOneShiftLeft = 15, kTwoShiftRight = 15, kTwoShiftLeft = 20;
constexpr int32_t kTen = 10;

bool Listed(int32_t type) { return type == kProps || type == kMaterials || type == kGiftPacks; }
}  // namespace

std::string TabWord(int32_t type) {
  switch (type) {
    case kProps:
      return "道具";
    case kMaterials:
      return "材料";
    case kGiftPacks:
      return "礼包";
    default:
      return "";
  }
}

std::string EmptyText(int32_t type) { return "背包内没有任何" + TabWord(type) + "!"; }

std::map<int32_t, std::vector<Ptr<Pack>>> Classify(const std::vector<Ptr<Pack>>& packList, const Lookup& lookup) {
  std::map<int32_t, std::vector<Ptr<Pack>>> out;
  // Each entry goes before the first of lower quality: a stable sort by quality, highest first.
  std::map<int32_t, std::vector<std::pair<int32_t, Ptr<Pack>>>> ranked;
  const std::vector<Ptr<Pack>> copy = packList;
  for (const auto& p : copy) {
    if (!p) continue;
    // The list is created before the checks below, so a type whose entries are skipped still has
    // an empty list to show.
    out[p->goodsType];
    if (p->goodsCount < 1 || !Listed(p->goodsType)) continue;
    const Ptr<ItemBase> base = lookup ? lookup(p->goodsId) : nullptr;
    if (!base) continue;
    ranked[p->goodsType].emplace_back(base->quality, p);
  }
  for (auto& [type, list] : ranked) {
    StableSort(list, [](const auto& a, const auto& b) { return a.first > b.first; });
    auto& dest = out[type];
    for (auto& [q, p] : list) dest.push_back(std::move(p));
  }
  return out;
}

const std::vector<std::pair<std::string, std::string>>& dicButton() {
  static const std::vector<std::pair<std::string, std::string>> captions = {
      {"USE", "使用"},  {"QUEST", "任务"},     {"COMBINE", "合成"},  {"PVE", "副本"},
      {"ROLE", "角色"}, {"STARPVE", "星座"},   {"PVPGEM", "镶嵌"},   {"PVP", "抢夺"},
      {"SELL", "出售"}, {"HOUSEITEM", "家私"}, {"MAGICSHOP", "契约"}};
  return captions;
}

std::string CaptionOf(const std::string& key) {
  for (const auto& [k, caption] : dicButton())
    if (k == key) return caption;
  return "";
}

std::vector<std::string> Actions(const ItemBase& item) {
  std::vector<std::string> keys;
  if (!item.useModule1.empty()) keys.push_back(item.useModule1);
  if (!item.useModule2.empty()) keys.push_back(item.useModule2);
  if (item.canSell == 1) keys.push_back("SELL");
  return keys;
}

// Positions depend on the number of keys, counting a key without a caption too. With recorded x of
// 0, 100 and 200, one key puts its button at 85 and two keys put theirs at 15 and 180; three or
// more leave the recorded places.
std::array<ButtonLook, 3> LayButtons(const std::vector<std::string>& keys, const std::array<Vec3, 3>& recorded) {
  std::array<ButtonLook, 3> out;
  for (size_t i = 0; i < out.size(); ++i) out[i].pos = recorded[i];
  const size_t n = keys.size();
  if (n == 1) {
    out[0].pos = {recorded[1].x - kOneShiftLeft, recorded[1].y, recorded[1].z};
  } else if (n == 2) {
    out[0].pos = {recorded[0].x + kTwoShiftRight, recorded[0].y, recorded[0].z};
    out[1].pos = {recorded[2].x - kTwoShiftLeft, recorded[0].y, recorded[0].z};
  }
  for (size_t j = 0; j < n && j < out.size(); ++j) {
    const std::string caption = CaptionOf(keys[j]);
    if (caption.empty()) continue;  // a key of another screen: its button stays hidden
    ButtonLook& b = out[j];
    if (j == 0)
      b.sprite = "gold-button-small";
    else if (n >= 3)
      b.sprite = j == 1 ? "purple-pink-button-small" : "blue-button-small";
    else
      b.sprite = "blue-button-small";
    b.caption = caption;
    b.key = keys[j];
    b.shown = true;
  }
  return out;
}

// Plus ten is capped at the owned count, but minus ten is refused rather than capped: with 25
// owned, 20 goes up to 25, while 10 stays at 10 and 11 drops to 1.
int32_t Step(int32_t count, int32_t step, int32_t owned) {
  switch (step) {
    case 1:
      return count < owned ? count + 1 : count;
    case kTen:
      return count + kTen <= owned ? count + kTen : owned;
    case -1:
      return count > 1 ? count - 1 : count;
    case -kTen:
      return count >= kTen + 1 ? count - kTen : count;
    default:
      return count;
  }
}

bool StepActs(int32_t count, int32_t step) { return step != -kTen || count >= kTen + 1; }

// From idle, a press steps at once and keeps the 0.5 interval, because lastAdd is still 0. The
// next tick cuts the interval to 0.11, the one after to 0.105, and so on down to 0.03. The repeat
// count is worked out before the interval shrinks.
int HoldTicker::Tick(float now) {
  if (now - lastTickTime < singleTickTime) return 0;
  if (frameAdd == 0) {
    singleTickTime = kFirstInterval;
    lastAdd = 0;
    return 0;
  }
  int times = 1;
  if (singleTickTime < kTwiceBelow) ++times;
  if (frameAdd == kTen) {
    if (singleTickTime < kThriceBelow) ++times;
    if (singleTickTime < kFourTimesBelow) ++times;
  }
  if (lastAdd != 0) {
    if (singleTickTime > kSecondInterval)
      singleTickTime = kSecondInterval;
    else
      singleTickTime = std::max(singleTickTime - kShrink, kFastest);
  }
  lastAdd = float(frameAdd);
  lastTickTime = now;
  return times;
}

// Garments, furniture and roles not yet owned fall through to the quantity pop-up. House cards go
// up one level at a time: with a first house address of 2, card 3 is accepted, card 4 is out of
// order and card 2 counts as owned.
UseRoute RouteUse(int32_t id, const UseFacts& facts) {
  if (ItemKinds::IsGarment(id)) {
    if (facts.ownsGarment) return UseRoute::OwnedGarment;
  } else if (ItemKinds::IsHouseCard(id)) {
    const int32_t level = ItemKinds::HouseCardLevel(id);
    if (level == facts.firstHouseAddress + 1) return UseRoute::HouseCard;
    return facts.firstHouseAddress < level ? UseRoute::HouseCardOrder : UseRoute::HouseCardOwned;
  } else if (ItemKinds::IsTrialCard(id)) {
    return UseRoute::TrialCard;
  } else if (ItemKinds::IsChoosePack(id)) {
    return UseRoute::ChoosePack;
  } else if (ItemKinds::IsHouseItem(id)) {
    if (facts.ownsFurniture) return UseRoute::OwnedFurniture;
  } else if (ItemKinds::IsRoleCard(id)) {
    if (facts.ownsRole) return UseRoute::OwnedRole;
  } else if (id == ItemKinds::kLoudspeakerId) {
    return UseRoute::Loudspeaker;
  }
  return UseRoute::Quantity;
}

std::string RefusalText(UseRoute route) {
  switch (route) {
    case UseRoute::OwnedGarment:
      return "已经拥有当前的时装,不可以重复使用...";
    case UseRoute::HouseCardOrder:
      return "娃娃名片使用顺序不对，请使用等级低的名片!!!";
    case UseRoute::HouseCardOwned:
      return "已经拥有次娃娃屋，不可以重复使用!!!";
    case UseRoute::OwnedFurniture:
      return "你已拥有该家私，可以用来给家私升级!";
    case UseRoute::OwnedRole:
      return "您已经拥有该角色了,可以用来给角色升阶哦!";
    default:
      return "";
  }
}

}  // namespace BagRules
