/*
 * Edits the three teams of a legion and converts them to and from their comma-joined texts. A
 * screen reads each text with ReadTeam, moves heads through the functions that take a Legion, and
 * compares or sends the text from getTeamInString. The moves change the teams the Legion points to
 * directly, and the ones that can be refused check before they change anything.
 */
#include "pvp/rules/SuperPvpRules.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "pvp/rules/ArenaRules.h"

SuperPvpTeam& SuperPvpTeam::Instacne() {
  static SuperPvpTeam one;
  return one;
}

std::vector<int32_t> SuperPvpTeam::getLegionList(const std::string& teams) const {
  std::vector<int32_t> ids;
  if (teams.empty()) return ids;
  for (const std::string& piece : Text::Split(teams, ',')) ids.push_back(Text::ParseInt(piece).value_or(0));
  return ids;
}

void SuperPvpTeam::batchInsertRoleId(const std::vector<int32_t>& roleIds) {
  for (size_t i = 0; i < roleIds.size(); ++i) insertRoleId(static_cast<int32_t>(i), roleIds[i]);
}

void SuperPvpTeam::insertRoleId(int32_t pos, int32_t roleId) { teamPos.Set(pos, roleId); }

// An absent position and an empty one both give 0, so callers need not tell them apart.
int32_t SuperPvpTeam::getRoleId(int32_t pos) const {
  for (const auto& [p, id] : teamPos)
    if (p == pos) return id;
  return 0;
}

// Ask with a real id: 0 matches a stored empty position.
bool SuperPvpTeam::isRoleJoinTeam(int32_t roleId) const {
  return std::any_of(teamPos.begin(), teamPos.end(), [roleId](const auto& e) { return e.second == roleId; });
}

int32_t SuperPvpTeam::getRoleCount() const {
  return static_cast<int32_t>(
      std::count_if(teamPos.begin(), teamPos.end(), [](const auto& e) { return e.second > 0; }));
}

// Goes by position number rather than insertion order and writes gaps as 0: 5 at position 0 and 7
// at position 2 give "5,0,7". A team without positions gives an empty text.
std::string SuperPvpTeam::getTeamInString() const {
  int32_t last = -1;
  for (const auto& [p, id] : teamPos) last = std::max(last, p);
  std::string out;
  for (int32_t p = 0; p <= last; ++p) out += (p ? "," : "") + std::to_string(getRoleId(p));
  return out;
}

// Refills the member `rolePos` and returns a reference to it, so the next call changes the list an
// earlier caller still holds. The order is that of insertion, with zeros included.
const std::vector<int32_t>& SuperPvpTeam::getTeamList() {
  rolePos.clear();
  for (const auto& [p, id] : teamPos) rolePos.push_back(id);
  return rolePos;
}

std::vector<int32_t> SuperPvpTeam::NonZero() const {
  std::vector<int32_t> out;
  int32_t last = -1;
  for (const auto& [p, id] : teamPos) last = std::max(last, p);
  for (int32_t p = 0; p <= last; ++p)
    if (const int32_t id = getRoleId(p); id > 0) out.push_back(id);
  return out;
}

namespace SuperPvpRules {

SuperPvpTeam ReadTeam(const std::string& text, int32_t positions) {
  SuperPvpTeam t;
  t.batchInsertRoleId(SuperPvpTeam::Instacne().getLegionList(text));
  // The text fills positions from 0 without gaps, so the size is the first position missing. "7"
  // padded to three becomes "7,0,0"; a longer text is not shortened.
  for (int32_t p = static_cast<int32_t>(t.teamPos.size()); p < positions; ++p) t.insertRoleId(p, 0);
  return t;
}

std::string Normal(const std::string& text, int32_t positions) { return ReadTeam(text, positions).getTeamInString(); }

bool Saved(const std::array<std::string, 3>& shown, const std::array<std::string, 3>& stored, int32_t positions) {
  // Both sides are normalised first, so an empty text and "0,0,0" count as the same team of three.
  for (size_t i = 0; i < shown.size(); ++i)
    if (Normal(shown[i], positions) != Normal(stored[i], positions)) return false;
  return true;
}

namespace {

// Maps 1 to 3 onto indices 0 to 2. The list (0) and numbers out of range give null, which the
// moves below read as "no team".
SuperPvpTeam* TeamOf(const Legion& l, int32_t x) { return x >= 1 && x <= kTeams ? l[size_t(x - 1)] : nullptr; }

}  // namespace

bool PlaceFree(const Legion& l, int32_t y, int32_t q, int32_t x, int32_t p) {
  const SuperPvpTeam* to = TeamOf(l, y);
  if (!to) return false;
  return to->getRoleId(q) == 0 || (y == x && q == p);
}

bool HeroToList(const Legion& l, int32_t x, int32_t p) {
  SuperPvpTeam* from = TeamOf(l, x);
  if (!from) return true;
  // The count is taken before the position is cleared, so a refusal leaves the team as it was.
  if (from->getRoleCount() <= 1) return false;
  from->insertRoleId(p, 0);
  return true;
}

bool HeroToEmpty(const Legion& l, int32_t x, int32_t p, int32_t roleId, int32_t y, int32_t q) {
  SuperPvpTeam* to = TeamOf(l, y);
  if (!to) return false;
  SuperPvpTeam* from = TeamOf(l, x);
  // Moving within one team is allowed even for its last hero, since the team does not become
  // empty.
  if (from && from != to && from->getRoleCount() <= 1) return false;
  // Clearing comes before placing. PlaceFree accepts the hero's own position, and there the
  // opposite order would wipe out the hero just placed.
  if (from) from->insertRoleId(p, 0);
  to->insertRoleId(q, roleId);
  return true;
}

int32_t HeroOnHero(const Legion& l, int32_t x, int32_t p, int32_t roleId, int32_t y, int32_t q) {
  SuperPvpTeam* to = TeamOf(l, y);
  if (!to) return 0;
  // Has to be read before the next line overwrites it. If hero 5 from the list lands on hero 8, 8
  // is returned; if 5 comes from a team, 8 takes the place he left.
  const int32_t other = to->getRoleId(q);
  to->insertRoleId(q, roleId);
  SuperPvpTeam* from = TeamOf(l, x);
  if (!from) return other;
  from->insertRoleId(p, other);
  return 0;
}

void PetToList(const Legion& l, int32_t x) {
  if (SuperPvpTeam* from = TeamOf(l, x)) from->insertRoleId(0, 0);
}

// The old team is cleared first, so a pet dropped back on its own team stays there.
void PetToEmpty(const Legion& l, int32_t x, int32_t petId, int32_t y) {
  PetToList(l, x);
  if (SuperPvpTeam* to = TeamOf(l, y)) to->insertRoleId(0, petId);
}

int32_t PetOnPet(const Legion& l, int32_t x, int32_t petId, int32_t y) { return HeroOnHero(l, x, 0, petId, y, 0); }

// Widening one factor first makes the product 64-bit, so large values do not overflow 32 bits.
int64_t PetFighting(int32_t growth, int32_t faceLevel) { return int64_t(growth) * faceLevel; }

std::string FightingText(int64_t fighting) { return "战力:" + std::to_string(fighting); }

std::optional<BandAward> CurrentAward(const std::vector<std::pair<std::string, std::string>>& keyAndExtra,
                                      int32_t rank) {
  // Bands start at rank 1, so rank 0 or less finds none, just like a rank beyond the last band.
  for (const ArenaRules::AwardBand& b : ArenaRules::AwardBands(keyAndExtra, kRankAwardKey))
    if (rank >= b.first && rank <= b.last) return BandAward{b.gem, b.apple};
  return std::nullopt;
}

// Each row number is removed once dealt, so none repeats. Picks of 2, 0 and 0 give the order 2, 0,
// 1; an out-of-range pick is clamped to the numbers left.
std::array<int32_t, 3> DealRows(const std::function<int(int)>& pick) {
  std::vector<int32_t> left{0, 1, 2};
  std::array<int32_t, 3> order{};
  for (size_t k = 0; k < order.size(); ++k) {
    const int n = static_cast<int>(left.size());
    const int i = std::clamp(pick(n), 0, n - 1);
    order[k] = left[size_t(i)];
    left.erase(left.begin() + i);
  }
  return order;
}

}  // namespace SuperPvpRules
