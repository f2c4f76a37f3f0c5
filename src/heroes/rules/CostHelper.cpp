/*
 * Compares the player's gold and bag with the configured costs of skills, equipment and grades,
 * and writes the outcome into a hero's red points. The CostHelper functions answer what is
 * affordable; the four Update functions call them or the same gold and bag lookups, and each sets
 * its own field of the RoleRedPoint. Gold and bag counts are read afresh on each call, so an
 * answer holds only until the player's belongings change.
 */
#include "heroes/rules/CostHelper.h"

#include <charconv>
#include <string_view>

#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/RoleRedPoint.h"
#include "core/UserInstance.h"
#include "items/rules/ItemKinds.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"

namespace {

constexpr int32_t kSkill2FromGrade = 2, kSkill3FromGrade = 3, kSkill4FromGrade = 5;
constexpr size_t kGradeCostFields = 4;

// Without user data the gold counts as 0, so a positive price is out of reach.
int32_t Gold() {
  const auto user = UserInstance::UserData();
  return user ? user->gold : 0;
}

int32_t InBag(int32_t id) { return UserInstance::instance().GetCountInPack(id); }

// A skill has to stay below the hero's level to be raised.
bool SkillCan(int32_t skillLevel, const PlayerRole& pr, int32_t gold) {
  if (skillLevel >= pr.level) return false;
  const int32_t cost = CostHelper::SkillCostByLevel(skillLevel);
  // The lower bound rejects kNoCost: without it, 500 gold would pass against a cost of -1. It also
  // rejects a price of 0.
  return cost >= 1 && gold >= cost;
}

// Empty fields are kept, so positions stay fixed: "5,,20" gives three fields and an empty text
// gives one. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitCommas(std::string_view s) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t at; (at = s.find(',', start)) != std::string_view::npos; start = at + 1)
    out.push_back(s.substr(start, at - start));
  out.push_back(s.substr(start));
  return out;
}

std::optional<int32_t> Number(std::string_view s) {
  int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole field must be one number that fits 32 bits: "12" is read, while "12x", " 12" and an
  // empty field are refused.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

namespace CostHelper {

int32_t SkillCostByLevel(int32_t level) {
  const auto row = XmlSysConfig::ShowFuncMall(std::string(FuncMall::SKILL_UP) + std::to_string(level));
  return row ? row->price : kNoCost;
}

std::vector<int32_t> SkillCanUpgrade(const PlayerRole& pr) {
  std::vector<int32_t> skills;
  const int32_t gold = Gold();
  if (SkillCan(pr.skill1Level, pr, gold)) skills.push_back(1);
  // The grade thresholds rise with the skill number, so a hero below this one cannot have the
  // later skills either and the function may stop here.
  if (pr.rebirth < kSkill2FromGrade) return skills;
  if (SkillCan(pr.skill2Level, pr, gold)) skills.push_back(2);
  if (pr.rebirth < kSkill3FromGrade) return skills;
  if (SkillCan(pr.skill3Level, pr, gold)) skills.push_back(3);
  if (pr.rebirth >= kSkill4FromGrade && SkillCan(pr.skill4Level, pr, gold)) skills.push_back(4);
  return skills;
}

bool EquipCanUpgrade(const RoleEquipConf& equConf) {
  if (equConf.upgrade.size() < 2 || !equConf.upgrade[0] || !equConf.upgrade[1]) return false;
  const Award& first = *equConf.upgrade[0];
  const Award& second = *equConf.upgrade[1];
  return InBag(first.itemId) >= first.num && InBag(second.itemId) >= second.num && Gold() >= equConf.gold;
}

std::vector<int32_t> EquipCanUpgrade(const PlayerRole& pr) {
  std::vector<int32_t> types;
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra) return types;
  for (const auto& equip : extra->roleEquipList) {
    // A piece that has reached the hero's level is skipped before its cost is looked up.
    if (!equip || equip->roleId != pr.roleId || equip->level >= pr.level) continue;
    const auto row = XmlSysConfig::RoleEquip(equip->type, equip->level);
    if (row && EquipCanUpgrade(*row)) types.push_back(equip->type);
  }
  return types;
}

std::optional<GradeCost> GradeAdvanceCost(int32_t grade) {
  const auto row = XmlSysConfig::ShowFuncMall(std::string(FuncMall::JINJIE) + std::to_string(grade));
  if (!row) return std::nullopt;
  const auto fields = SplitCommas(row->extra);
  // Three fields are enough: the fourth, the material, may be left out and then counts as 0.
  if (fields.size() < kGradeCostFields - 1) {
    GLog::LogWarning("grade cost \"", row->name, "\" has too few values: ", row->extra);
    return std::nullopt;
  }
  GradeCost cost;
  // Compares the text, not the number: "0" marks the row as free, "00" does not.
  cost.free = fields[2] == "0";
  auto cards = Number(fields[0]), fragments = Number(fields[1]), gold = Number(fields[2]);
  auto material = fields.size() > 3 ? Number(fields[3]) : std::optional<int32_t>(0);
  if (!cards || !fragments || !gold || !material) {
    // A free row is accepted even when other fields are unreadable: "a,b,0" returns zero costs
    // with `free` set. Callers must therefore test `free` before they trust the amounts, or the
    // advance would look affordable to anybody.
    if (cost.free) return cost;
    GLog::LogWarning("grade cost \"", row->name, "\" is malformed: ", row->extra);
    return std::nullopt;
  }
  cost.cards = *cards;
  cost.fragments = *fragments;
  cost.gold = *gold;
  cost.material = *material;
  return cost;
}

}  // namespace CostHelper

namespace HeroRedPoints {

void UpdateHenshin(RoleRedPoint& p) {
  const auto& r = p.role;
  // The comparison is strict, so the point lights from 1000 gold on.
  p.isShowHenshinRedPoint =
      r && r->level >= PlayerRole::SHAPE_SHIFTING_LEVEL && !r->shapeShifting && Gold() > kHenshinGoldAbove;
}

void UpdateChangelife(RoleRedPoint& p) {
  // Cleared first, so that each early return below leaves the point off instead of keeping an old
  // result.
  p.isShowChangelifeRedPoint = false;
  const auto& r = p.role;
  if (!r || r->rebirth > kLastAdvancingGrade) return;
  const auto cost = CostHelper::GradeAdvanceCost(r->rebirth);
  if (!cost || cost->free) return;
  const int32_t cards = InBag(ItemKinds::RoleCardOf(r->roleId));
  const int32_t fragments = InBag(ItemKinds::GradeFragmentOf(r->starType));
  p.isShowChangelifeRedPoint = cards >= cost->cards && Gold() >= cost->gold && fragments >= cost->fragments;
}

void UpdateEquip(RoleRedPoint& p) {
  p.equipRedPoint = p.role ? CostHelper::EquipCanUpgrade(*p.role) : std::vector<int32_t>{};
}

void UpdateSkill(RoleRedPoint& p) {
  p.skillRedPoint = p.role ? CostHelper::SkillCanUpgrade(*p.role) : std::vector<int32_t>{};
}

// All four functions have the same signature, so the compiler would not notice two of them swapped
// in this list.
void Install() { RoleRedPoint::rules = {UpdateHenshin, UpdateChangelife, UpdateEquip, UpdateSkill}; }

}  // namespace HeroRedPoints
