// The plain rules of the line-up editors: the hero list's order, the class check before a save, whether a
// working line-up differs from the saved one, and the pet line-up's order, tab counts and auto-summon text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class PlayerRole;

namespace LineUpRules {

inline constexpr int32_t kHeroSlots = 6;
inline constexpr int32_t kPetSlots = 4;
inline constexpr int32_t kPetTabs = 5;
inline constexpr bool IsPetSlot(int32_t i) { return i >= 0 && i < kPetSlots; }

inline constexpr const char* kNoDamageText = "您配置的这套阵容中没有攻击输出型角色，是否确定保存？";
inline constexpr const char* kNoTankText = "您配置的这套阵容中没有防御型角色，是否确定保存？";
inline constexpr const char* kNoHealerText = "您配置的这套阵容中没有治疗型角色，是否确定保存？";

// `source` padded with zeros (or cut) to `slots` entries: a saved list shorter than the slots leaves them empty.
std::vector<int32_t> Padded(const std::vector<int32_t>& source, int32_t slots);
// Some slot of `working` differs from the same slot of `saved`; a slot that `saved` lacks counts as empty.
bool Changed(const std::vector<int32_t>& working, const std::vector<int32_t>& saved);
bool Contains(const std::vector<int32_t>& ids, int32_t id);

// Selection sort by grade, ascending; among equal grades the entry met last moves forward first.
void SortNonJoinTeamData(std::vector<Ptr<PlayerRole>>& roles);
// The heroes off the line-up sorted by grade, then those on it in their earlier order.
std::vector<Ptr<PlayerRole>> SortFighterData(const std::vector<Ptr<PlayerRole>>& all,
                                             const std::vector<int32_t>& lineUp);
// The question before a save, by the classes of the heroes on the line-up; empty when it passes.
std::string checkPreFight(const std::vector<int32_t>& lineUp);

struct PetEntry {
  int32_t id = 0, growth = 0, quality = 0, element = 0;
};
// Higher growth first, then higher quality, then lower id.
bool PetBefore(const PetEntry& a, const PetEntry& b);
// Pets not in the line-up; for tabs 1 to 4 only those of that element.
int32_t PetTabCount(const std::vector<PetEntry>& pets, const std::vector<int32_t>& lineUp, int32_t tab);
// "全部", "地", "水", "火", "风"; empty for any other tab.
std::string PetTabName(int32_t tab);
// The stored auto-summon text: each positive id followed by ";", or empty when off.
std::string AutoOnStageText(const std::vector<int32_t>& lineUp, bool on);
// The auto-summon button's picture for a state: "auto" when on, "select" when off.
const char* AutoSpriteName(bool on);

}  // namespace LineUpRules
