// The roster entry that the roster, the hero detail screen, its tabs and the collection book page through, and the
// plain rules that build, filter and order the roster's entries. Entries are shared: every list holds the same
// objects, so a change made through one (the worn suit written by the detail screen) is seen by all.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"

class PlayerRole;
class RoleConfig;

class TempRole {
 public:
  Ptr<RoleConfig> master;  // filled by no screen
  Ptr<RoleConfig> pevra;   // filled by no screen
  Ptr<PlayerRole> role;    // the owned hero; null when not owned
  Ptr<RoleConfig> roleConfig;
  int32_t weight = 0;
  int32_t roleType = 0;  // roster: 1 master hero, 0 the others
  int32_t level = 1;
  int32_t roleClass = 0;
  int32_t roleId = 0;
  int32_t isHave = 0;
  int32_t rebirth = 0;
  bool isInBattle = false;
};

using TempRoleList = std::vector<Ptr<TempRole>>;

namespace Global {
// The roster's entries of the last rebuild (the transformation tab looks its hero up here).
inline TempRoleList g_tempRole;
}  // namespace Global

namespace TempRoles {

inline constexpr int32_t kGuideSwapStep = 21;
inline constexpr int32_t kGuideSwapRole = 4;
inline constexpr int kFilterCount = 5;

// One entry per display row, in table order, with the owned hero of `owned` when there is one.
TempRoleList Build(const std::vector<Ptr<RoleConfig>>& displayRows, const std::vector<Ptr<PlayerRole>>& owned);

struct Split {
  TempRoleList mine, notMine;
};
// The class that filter `index` shows (0 for all, -1 for an index outside 0 to 4).
int32_t FilterClass(int index);
// Both grids under filter `index`. Marks entries standing in `lineUp` (never clears the mark). A null `owned`
// leaves both lists empty.
Split Filter(const TempRoleList& entries, int index, const std::vector<Ptr<PlayerRole>>* owned,
             const std::vector<int32_t>& lineUp);
// Line-up first, then higher grade, higher level, lower id; under guide step 21 hero 4 is moved to the second place.
void SortOwned(TempRoleList& list, int32_t guideBigStep);

// The upper grid shows two cells a row.
int32_t Rows(int32_t owned);
// An element's colour in the hero pop-ups; black for an unknown index.
Color ElementColor(int index);

}  // namespace TempRoles
