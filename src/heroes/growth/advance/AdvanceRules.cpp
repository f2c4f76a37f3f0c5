/*
 * Holds stateless rules for the advance, strengthen and exchange screens. A grade or strengthen
 * level is turned into a name, a skill, an item id or a cost row, and owned counts are compared
 * with that cost. The exchange part works as a chain: OwnRoleCards filters and sorts the bag,
 * CurRoleCardList spreads the result into single cells, and RemoveCells later takes exchanged
 * cells out by position. Missing config rows come back as false, null or an empty optional.
 */
#include "heroes/growth/advance/AdvanceRules.h"

#include <algorithm>
#include <array>

#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "engine/base/Sort.h"
#include "engine/base/Text.h"
#include "heroes/rules/CostHelper.h"
#include "items/rules/ItemKinds.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

namespace {

// Indexed directly by grade, so the order is the grade order. The array size follows kTopGrade:
// raising that constant without adding names would leave null pointers at the end.
constexpr std::array<const char*, GradeRules::kTopGrade + 1> kRebirthInfo = {
    "[82969c]白",   "[479a70]绿",   "[5197bf]蓝",   "[ca6b98]紫",   "[ca6b98]紫+1", "[ce945a]橙",
    "[ce945a]橙+1", "[ce945a]橙+2", "[cab449]金",   "[cab449]金+1", "[cab449]金+2", "[cab449]金+3",
    "[FF0000]红",   "[FF0000]红+1", "[FF0000]红+2", "[FF0000]红+3", "[FF00FF]彩",   "[FF00FF]彩+1",
    "[FF00FF]彩+2", "[FF00FF]彩+3", "[FF00FF]彩+4", "[FF00FF]彩+5",
};

constexpr size_t kStrengthCostFields = 4;
}  // namespace

// ---- grade advance ---------------------------------------------------------------------------------------------

std::string GradeRules::GetStrNameByLevel(int level) {
  // Screens may ask for the grade after the current one; at grade 21 that is 22, which gives an
  // empty text here instead of reading past the table.
  if (level < 0 || level >= static_cast<int>(kRebirthInfo.size())) return "";
  return kRebirthInfo[size_t(level)];
}

int32_t GradeRules::RoleCardId(int32_t roleId) { return ItemKinds::RoleCardOf(roleId); }
int32_t GradeRules::FragmentId(int32_t starId) { return ItemKinds::GradeFragmentOf(starId); }

bool GradeRules::MaterialCheck(int32_t grade, const Owned& owned) {
  const auto cost = CostHelper::GradeAdvanceCost(grade);
  // These rows must be refused before the comparison below, since needs of 0 would be met by an
  // empty bag.
  if (!cost || cost->free || cost->gold == 0) return false;
  return owned.cards >= cost->cards && owned.fragments >= cost->fragments && owned.material >= cost->material;
}

bool GradeRules::UnlocksSkill(int32_t grade) { return grade == 2 || grade == 3 || grade == 5; }

int32_t GradeRules::UnlockedSkill(const RoleConfig& rc, int32_t grade) {
  // These grades must stay the same as in UnlocksSkill, which decides whether the success panel
  // shows a skill at all.
  switch (grade) {
    case 2:
      return rc.skill2;
    case 3:
      return rc.skill3;
    case 5:
      return rc.skill4;
    default:
      return 0;
  }
}

bool GradeRules::HasCondition(int32_t roleId, int32_t grade) {
  // Hero 18 at grade 19 still pays gold; at grade 20 the condition applies. Other heroes never get
  // past the search below.
  if (grade < kConditionFromGrade) return false;
  return std::find(std::begin(kConditionRoles), std::end(kConditionRoles), roleId) != std::end(kConditionRoles);
}

// ---- strengthen ------------------------------------------------------------------------------------------------

int32_t StrengthenRules::BeadId(int32_t element, int32_t strengthen) {
  // Guards the index element - 1. Element 3 gives bead 83 at strengthen 299 and 94 at 300.
  if (element < 1 || element > 4) return 0;
  return strengthen > kAdvancedBeadAbove ? beadPro[element - 1] : bead[element - 1];
}

bool StrengthenRules::IsAdvancedBead(int32_t beadId) {
  return std::find(std::begin(beadPro), std::end(beadPro), beadId) != std::end(beadPro);
}

int32_t StrengthenRules::FragmentId(int32_t starType) { return ItemKinds::GradeFragmentOf(starType); }

// Strengthen 0 reads row 1 and 349 reads row 350. At 350 the clamp returns row 350 again, so a
// cost being found does not mean that another step exists.
int32_t StrengthenRules::CostLevel(int32_t strengthen) { return std::clamp(strengthen + 1, 1, kMaxLevel); }

std::optional<StrengthenRules::Cost> StrengthenRules::CostOf(int32_t strengthen) {
  const std::string key = "STRENGTH-" + std::to_string(CostLevel(strengthen));
  const auto row = XmlSysConfig::ShowFuncMall(key);
  if (!row) return std::nullopt;
  const auto fields = Text::Split(row->extra, ',');
  // Keeps the reads up to fields[3] in range. The third value, lingxi, is kept as text and not
  // parsed.
  if (fields.size() < kStrengthCostFields) {
    Log::w("strengthen cost \"" + key + "\" has too few values: " + row->extra);
    return std::nullopt;
  }
  Cost c;
  c.fragmentsText = fields[0];
  c.beadsText = fields[1];
  c.lingxiText = fields[2];
  c.fragments = Text::ParseInt(fields[0]);
  c.beads = Text::ParseInt(fields[1]);
  c.gold = Text::ParseInt(fields[3]);
  return c;
}

bool StrengthenRules::CanStrengthen(const Cost& cost, int32_t fragments, int32_t beads) {
  // The optionals are tested before they are dereferenced, so the order of the conditions matters.
  return cost.fragments && cost.beads && fragments >= *cost.fragments && beads >= *cost.beads;
}

// ---- lingxi exchange -------------------------------------------------------------------------------------------

std::vector<Ptr<Pack>> ExchangeRules::OwnRoleCards(const std::vector<Ptr<Pack>>& bag) {
  struct Entry {
    Ptr<Pack> pack;
    int32_t quality;
  };
  std::vector<Entry> entries;
  for (const auto& p : bag) {
    if (!p || !ItemKinds::IsRoleCard(p->goodsId) || p->goodsType != kRoleCardType) continue;
    const auto item = Global::GetItemBaseById(p->goodsId);
    if (!item) continue;
    entries.push_back({p, item->quality});
  }
  // Quality 5 comes before quality 4, and within one quality id 12 before 15. Stacks equal in both
  // keep their bag order.
  StableSort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.quality != b.quality) return a.quality > b.quality;
    return a.pack->goodsId < b.pack->goodsId;
  });
  std::vector<Ptr<Pack>> out;
  for (auto& e : entries) out.push_back(e.pack);
  return out;
}

std::vector<Ptr<Pack>> ExchangeRules::CurRoleCardList(const std::vector<Ptr<Pack>>& cards) {
  std::vector<Ptr<Pack>> out;
  int32_t budget = kListBudget;
  for (const auto& c : cards) {
    if (budget <= 0) break;
    const int32_t n = std::min(c->goodsCount, budget);
    for (int32_t i = 0; i < n; ++i) out.push_back(c);
    // Counts of 30, 15 and 10 give 30, 15 and 5 cells. A negative count adds no cell, and the max
    // keeps it from enlarging the budget.
    budget -= std::max(n, 0);
  }
  return out;
}

Ptr<ExchangeRoleCardConf> ExchangeRules::RowOf(int32_t cardId) {
  for (const auto& row : XmlSysConfig::ExchangeRoleCardConfs())
    if (row && row->id == cardId) return row;
  return nullptr;
}

bool ExchangeRules::RemoveCells(std::vector<Ptr<Pack>>& list, std::vector<int> indices) {
  // Erasing from the back leaves the lower positions valid: for {1, 3}, cell 3 goes first and cell
  // 1 has not moved. The indices must be distinct, because a repeated one would erase the
  // neighbour that slid into its place.
  StableSort(indices.begin(), indices.end(), [](int a, int b) { return a > b; });
  // The whole set is checked before the first erase, so a bad index leaves the list untouched.
  for (int i : indices)
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return false;
  for (int i : indices) list.erase(list.begin() + i);
  return true;
}
