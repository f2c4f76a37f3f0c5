// Growth costs that the client tests before asking, and the per-hero red points built on them: a skill that can
// be levelled, an equipment piece that can be upgraded, a transformation or a grade advance within reach. Costs
// are function-mall rows found by a key and a level; a missing row means no cost is known, so nothing lights.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PlayerRole;
class RoleEquipConf;
class RoleRedPoint;

namespace CostHelper {

inline constexpr int32_t kNoCost = -1;

// The gold to raise a skill from `level`, or -1 without a row.
int32_t SkillCostByLevel(int32_t level);
// The skill numbers (1 to 4) that the player's gold can level now, ascending; each skill is tested alone.
std::vector<int32_t> SkillCanUpgrade(const PlayerRole& pr);
// Both materials in the bag and the gold in hand; a row with fewer than two materials cannot be upgraded.
bool EquipCanUpgrade(const RoleEquipConf& equConf);
// The equipment types of the hero that can be upgraded now, in the order of the player's equipment list.
std::vector<int32_t> EquipCanUpgrade(const PlayerRole& pr);

// The four costs of advancing from a grade: role cards, grade fragments, gold and grade material.
struct GradeCost {
  int32_t cards = 0, fragments = 0, gold = 0, material = 0;
  bool free = false;  // the row's gold is written "0": nothing to advance to
};
// The costs of the "JINJIE-" row of a grade; nothing without a row or with a malformed one.
std::optional<GradeCost> GradeAdvanceCost(int32_t grade);

}  // namespace CostHelper

// The rules of the hero red points, installed into `RoleRedPoint::rules` at start.
namespace HeroRedPoints {

inline constexpr int32_t kHenshinGoldAbove = 999;
inline constexpr int32_t kLastAdvancingGrade = 19;

void UpdateHenshin(RoleRedPoint& p);
void UpdateChangelife(RoleRedPoint& p);
void UpdateEquip(RoleRedPoint& p);
void UpdateSkill(RoleRedPoint& p);
void Install();

}  // namespace HeroRedPoints
