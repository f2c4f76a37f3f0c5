/*
 * Answers the line-up editors' questions with free functions that keep no changing state. Id 0
 * stands for an empty slot throughout, so the functions skip it or compare it as a plain value.
 * The results depend on the arguments alone, except in checkPreFight, which looks up the class of
 * each hero in the config tables.
 */
#include "battle/screens/lineup/LineUpRules.h"

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"

namespace LineUpRules {

std::vector<int32_t> Padded(const std::vector<int32_t>& source, int32_t slots) {
  std::vector<int32_t> out(source.begin(), source.begin() + std::min<size_t>(source.size(), size_t(slots)));
  out.resize(size_t(slots), 0);
  return out;
}

bool Changed(const std::vector<int32_t>& working, const std::vector<int32_t>& saved) {
  // The slots of `working` set the range: {5, 0} against {5} is unchanged, because the missing
  // second slot reads as 0.
  for (size_t i = 0; i < working.size(); ++i)
    if (working[i] != (i < saved.size() ? saved[i] : 0)) return true;
  return false;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  // Id 0 is refused first, since empty slots hold it and would otherwise match.
  return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Entries must not be null; SortFighterData drops nulls before calling. With grades 2, 1a, 1b the
// <= settles on 1b and the swap gives 1b, 1a, 2, so equal grades do not keep their order.
void SortNonJoinTeamData(std::vector<Ptr<PlayerRole>>& roles) {
  for (size_t i = 0; i < roles.size(); ++i) {
    size_t candidate = i;
    for (size_t j = i + 1; j < roles.size(); ++j)
      if (roles[j]->rebirth <= roles[candidate]->rebirth) candidate = j;
    if (candidate != i) std::swap(roles[i], roles[candidate]);
  }
}

std::vector<Ptr<PlayerRole>> SortFighterData(const std::vector<Ptr<PlayerRole>>& all,
                                             const std::vector<int32_t>& lineUp) {
  std::vector<Ptr<PlayerRole>> off, on;
  for (const auto& r : all) {
    if (!r) continue;
    (Contains(lineUp, r->roleId) ? on : off).push_back(r);
  }
  SortNonJoinTeamData(off);
  off.insert(off.end(), on.begin(), on.end());
  return off;
}

// One question is returned, ranked tank, healer, damage. A tank and a healer alone give
// kNoDamageText; an empty line-up gives kNoTankText.
std::string checkPreFight(const std::vector<int32_t>& lineUp) {
  std::string text = kNoDamageText;
  bool tank = false, healer = false;
  for (int32_t id : lineUp) {
    if (id == 0) continue;
    Ptr<RoleConfig> row = XmlSysConfig::GetRoleConfig(id);
    if (!row) continue;
    switch (row->roleClass) {
      case RoleConfig::ROLE_CLASS_DPS:
      case RoleConfig::ROLE_CLASS_HELP:
        text.clear();
        break;
      case RoleConfig::ROLE_CLASS_T:
        tank = true;
        break;
      case RoleConfig::ROLE_CLASS_HEAL:
        healer = true;
        break;
      default:
        break;
    }
  }
  if (!tank) return kNoTankText;
  if (!healer) return kNoHealerText;
  return text;
}

bool PetBefore(const PetEntry& a, const PetEntry& b) {
  if (a.growth != b.growth) return a.growth > b.growth;
  if (a.quality != b.quality) return a.quality > b.quality;
  return a.id < b.id;
}

int32_t PetTabCount(const std::vector<PetEntry>& pets, const std::vector<int32_t>& lineUp, int32_t tab) {
  int32_t n = 0;
  for (const PetEntry& p : pets)
    if (!Contains(lineUp, p.id) && (tab == 0 || p.element == tab)) ++n;
  return n;
}

std::string PetTabName(int32_t tab) {
  static const char* const kNames[] = {"全部", "地", "水", "火", "风"};
  return tab >= 0 && tab < kPetTabs ? kNames[tab] : "";
}

// For {12, 0, 7} the text is "12;7;".
std::string AutoOnStageText(const std::vector<int32_t>& lineUp, bool on) {
  std::string text;
  if (!on) return text;
  for (int32_t id : lineUp)
    if (id > 0) text += std::to_string(id) + ";";
  return text;
}

const char* AutoSpriteName(bool on) { return on ? "auto" : "select"; }

}  // namespace LineUpRules
