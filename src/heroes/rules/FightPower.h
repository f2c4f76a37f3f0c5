// The client's own fighting power and relation (bond) bonuses: what every hero card and line-up total shows. The
// server owns the true values; this arithmetic must equal its own, so it runs in 32-bit floats in a fixed order.
//
//   RoleFightInfo info = UserAttr::CalculateOtherTeamRoleRelation(*hero, {3, 5, 0, 7, 0, 0});
//   int32_t total = PlayerRoleInfo::FindAllFighting(lineUp);
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class PlayerRole;
class PlayerRoleAttr;
class PlayerDefaultRole;
class RelationConf;

// The working copy of one hero's attributes; `fighting` is always computed here, never taken from the server.
class RoleFightInfo {
 public:
  RoleFightInfo() = default;
  explicit RoleFightInfo(const PlayerRole& role);

  int32_t fighting = 0;
  int32_t attack = 0;
  int32_t defence = 0;
  int64_t maxhp = 0;
  int32_t speed = 0;
  int32_t hit = 0;
  int32_t hitRes = 0;
  int32_t crit = 0;
  int32_t critRes = 0;

  void checkFighting();
  // Merges one row's bonus and recomputes `fighting`.
  void multiplyMerge(const RelationConf& relationConf);
  static int32_t multiply(int64_t origin, int32_t rate);
};

namespace UserAttr {

using RoleIds = std::vector<int32_t>;

// Every non-zero role of the row is in the list (an all-zero row is active for any list). The hero's grade plays
// no part, so bonds above id 1000 count at any grade here.
bool RelationIsActive(const RoleIds& roleIds, const RelationConf& relationConf);
RoleFightInfo& CalculateRoleFightInfo(const PlayerRole& playerRole, RoleFightInfo& roleFightInfo,
                                      const RoleIds& teamRoleIds);
RoleFightInfo CalculatePlayerDefaultRoleRelation(const PlayerRole& playerRole);
RoleFightInfo CalculatePlayerDefendRoleRelation(const PlayerRole& playerRole);
RoleFightInfo CalculateOtherTeamRoleRelation(const PlayerRole& playerRole, const RoleIds& teamRoleIds);
// Applies one row's bonus in place to the hero's own attribute block, without recomputing its fighting power.
void addRelationAttr(PlayerRole& pr, const RelationConf& relationConf);
// What a hero gained: `current.attr` minus `old.attr`, field by field; a missing block counts as zeros.
Ptr<PlayerRoleAttr> Minus(const PlayerRole& old, const PlayerRole& current);
std::vector<Ptr<RelationConf>> GetRelationConf(const RoleIds& roleIds);
int32_t multiply(int64_t origin, int32_t rate);
std::string ToString(const RoleFightInfo& attr);

}  // namespace UserAttr

namespace PlayerRoleInfo {

// The sum of the fighting power of the player's own heroes in the list, each with the bonuses of this list; ids
// that are 0 or not owned are skipped, an id listed twice counts twice.
int32_t CalculatFightingNewVersion(const UserAttr::RoleIds& roleIds);
int32_t CalculateFightingByRoleIds(const UserAttr::RoleIds& roleIds);
int32_t FindAllFighting(const Ptr<PlayerDefaultRole>& pdr);
// Every row that names the hero in one of its four positions, in table order.
std::vector<Ptr<RelationConf>> ShowRoleConf(int32_t roleId);
bool isActive(const PlayerRole& pr, const PlayerDefaultRole& pdr, const RelationConf& rc);

}  // namespace PlayerRoleInfo
