/*
 * Builds one entry per config row, splits the entries by ownership under a class filter, and
 * orders the owned ones. Build copies level and grade out of the owned hero, so a later change to
 * the hero shows in those fields only after another Build. Filter marks the line-up on the entries
 * themselves and SortOwned reads that mark, so Filter has to run first. Filter also drops null
 * entries, which SortOwned does not test for.
 */
#include "heroes/roster/TempRole.h"

#include <algorithm>

#include "engine/base/Sort.h"

#include "model/HeroRecords.h"

namespace {

Ptr<PlayerRole> OwnedOf(const std::vector<Ptr<PlayerRole>>& owned, int32_t roleId) {
  for (const auto& r : owned)
    if (r && r->roleId == roleId) return r;
  return nullptr;
}

bool InLineUp(const std::vector<int32_t>& lineUp, int32_t roleId) {
  return std::find(lineUp.begin(), lineUp.end(), roleId) != lineUp.end();
}

bool OwnedBefore(const Ptr<TempRole>& a, const Ptr<TempRole>& b) {
  if (a->isInBattle != b->isInBattle) return a->isInBattle;
  if (a->rebirth != b->rebirth) return a->rebirth > b->rebirth;
  if (a->level != b->level) return a->level > b->level;
  return a->roleId < b->roleId;
}

}  // namespace

TempRoleList TempRoles::Build(const std::vector<Ptr<RoleConfig>>& displayRows,
                              const std::vector<Ptr<PlayerRole>>& owned) {
  TempRoleList out;
  for (const auto& row : displayRows) {
    if (!row) continue;
    auto e = MakePtr<TempRole>();
    e->roleConfig = row;
    e->roleId = row->id;
    e->roleClass = row->roleClass;
    e->roleType = row->isMaster ? PlayerRole::ROLE_TYPE_MASTER : PlayerRole::ROLE_TYPE_PEVRA;
    e->role = OwnedOf(owned, row->id);
    e->isHave = e->role ? 1 : 0;
    // A hero that is not owned is listed as level 1, grade 0.
    e->level = e->role ? e->role->level : 1;
    e->rebirth = e->role ? e->role->rebirth : 0;
    out.push_back(e);
  }
  return out;
}

int32_t TempRoles::FilterClass(int index) {
  switch (index) {
    case 0:
      return 0;
    case 1:
      return RoleConfig::ROLE_CLASS_DPS;
    case 2:
      return RoleConfig::ROLE_CLASS_T;
    case 3:
      return RoleConfig::ROLE_CLASS_HEAL;
    case 4:
      return RoleConfig::ROLE_CLASS_HELP;
    default:
      return -1;
  }
}

TempRoles::Split TempRoles::Filter(const TempRoleList& entries, int index, const std::vector<Ptr<PlayerRole>>* owned,
                                   const std::vector<int32_t>& lineUp) {
  Split s;
  const int32_t cls = FilterClass(index);
  if (cls < 0 || !owned) return s;
  for (const auto& e : entries) {
    // Class 0 means no class test, so filter 0 lets every non-null entry through.
    if (!e || (cls != 0 && e->roleClass != cls)) continue;
    if (InLineUp(lineUp, e->roleId)) e->isInBattle = true;
    (OwnedOf(*owned, e->roleId) ? s.mine : s.notMine).push_back(e);
  }
  return s;
}

void TempRoles::SortOwned(TempRoleList& list, int32_t guideBigStep) {
  StableSort(list, OwnedBefore);
  // The swap needs at least three entries and does nothing when the hero already stands second.
  if (guideBigStep != kGuideSwapStep || list.size() < 3 || list[1]->roleId == kGuideSwapRole) return;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->roleId == kGuideSwapRole) {
      // A swap, not an insertion: ids 7, 9, 2, 4 become 7, 4, 2, 9, so the displaced hero takes
      // the old place of hero 4.
      std::swap(list[i], list[1]);
      return;
    }
}

// An odd count needs one more, half-filled row: 5 heroes give 2 + 1 = 3 rows, and 0 give none.
int32_t TempRoles::Rows(int32_t owned) { return owned / 2 + owned % 2; }

Color TempRoles::ElementColor(int index) {
  switch (index) {
    case 0:
      return Color::Rgb(0x6D2505);
    case 1:
      return Color::Rgb(0x06708F);
    case 2:
      return Color::Rgb(0xA7250C);
    case 3:
      return Color::Rgb(0x056D16);
    default:
      return Color::Black();
  }
}
