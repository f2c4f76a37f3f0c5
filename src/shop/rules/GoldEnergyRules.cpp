/*
 * Picks the gold or energy offer for the next purchase and formats the texts and fly-out values
 * around it. Both pickers search one shared offer list, where separate id ranges tell gold from
 * energy, and return null when their range has no entry.
 */
#include "shop/rules/GoldEnergyRules.h"

#include "model/ShopRecords.h"

namespace GoldEnergyRules {

namespace {
constexpr const char* kColon = "：";
constexpr int32_t kBigCrit = 30, kHugeCrit = 50;
constexpr float kGrowth = 1.1f;

Ptr<Mall> ById(const std::vector<Ptr<Mall>>& offers, int32_t id) {
  for (const Ptr<Mall>& m : offers)
    if (m && m->mallId == id) return m;
  return nullptr;
}

// The last match in list order wins, not the highest id, so the fallback depends on how the list
// is sorted.
Ptr<Mall> LastIn(const std::vector<Ptr<Mall>>& offers, int32_t first, int32_t last) {
  Ptr<Mall> found;
  for (const Ptr<Mall>& m : offers)
    if (m && m->mallId >= first && m->mallId <= last) found = m;
  return found;
}
}  // namespace

Ptr<Mall> GoldOffer(const std::vector<Ptr<Mall>>& offers, int32_t buyTimes) {
  Ptr<Mall> m = ById(offers, buyTimes + GlodIdStartIndex);
  // After 3 purchases the id is 104. At 100 purchases the sum would be 201, the first energy id,
  // so the cap sends gold to its own last offer instead.
  if (!m || buyTimes >= kGoldCountCap) m = LastIn(offers, GlodIdStartIndex, kGoldLast);
  return m;
}

Ptr<Mall> EnergyOffer(const std::vector<Ptr<Mall>>& offers, int32_t buyTimes) {
  Ptr<Mall> m = ById(offers, buyTimes + EnergyIdStartIndex);
  return m ? m : LastIn(offers, EnergyIdStartIndex, kEnergyLast);
}

std::string TimesLine(const std::string& templateText, int32_t buyTimes, int32_t maxCount) {
  const size_t at = templateText.find(kColon);
  // The colon takes several bytes in UTF-8, so its full size is added to keep the character whole.
  // Without a colon the prefix is empty.
  const std::string prefix =
      at == std::string::npos ? std::string() : templateText.substr(0, at + std::string(kColon).size());
  return prefix + "（" + std::to_string(maxCount - buyTimes) + "/" + std::to_string(maxCount) + "）";
}

std::string GoldCost(int32_t cost) { return cost != 0 ? std::to_string(cost) : "本次免费"; }
std::string CritDesc(int32_t cost) { return cost != 0 ? "30%概率暴击5~10倍" : "30%概率暴击2~5倍"; }

std::string Multiple(int32_t tenths) {
  // 25 tenths are written 2.5, and 30 are written 3.
  const int32_t whole = tenths / 10, tenth = tenths % 10;
  return tenth == 0 ? std::to_string(whole) : std::to_string(whole) + "." + std::to_string(tenth < 0 ? -tenth : tenth);
}

float CritGrowth(int32_t tenths) {
  float k = 1;
  if (tenths >= kBigCrit) k *= kGrowth;
  if (tenths >= kHugeCrit) k *= kGrowth;
  return k;
}

}  // namespace GoldEnergyRules
