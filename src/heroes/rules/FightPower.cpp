/*
 * Computes a hero's fighting power and the bonuses that relation rows add to it. A RoleFightInfo
 * copies the hero's attributes, CalculateRoleFightInfo merges each active row that names the hero,
 * and checkFighting reduces the result to one figure after each merge. The line-up totals add up
 * these figures. Merging truncates to whole numbers each time, so rows are applied one by one in
 * table order and must not be reordered or combined.
 */
#include "heroes/rules/FightPower.h"

#include "core/EventController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"

namespace {

constexpr float kAttackDivisor = 3.0f, kDefenceDivisor = 7.0f, kHpDivisor = 80.0f, kSpeedDivisor = 3.0f;
constexpr double kLeastFighting = 1.0;
constexpr int64_t kRateBase = 10000;
constexpr float kRateDivisor = 10000.0f;

// Truncation toward zero; a value past the type's range keeps its end instead of being undefined.
template <class Int, class Real>
Int TruncateSaturated(Real v) {
  constexpr Real lo = Real(std::numeric_limits<Int>::min());
  // In single precision the largest 32-bit integer rounds up to 2147483648, which no longer fits.
  // Testing with >= catches that value before the cast, which would be undefined for it.
  constexpr Real hi = Real(std::numeric_limits<Int>::max());
  if (v <= lo) return std::numeric_limits<Int>::min();
  if (v >= hi) return std::numeric_limits<Int>::max();
  return Int(v);
}

// value × (rate + 10000) / 10000, every step in single precision.
float Scaled(int64_t value, int32_t rate) {
  // The sum is taken in 64 bits so that a rate near the 32-bit limit cannot overflow. A value of
  // 1000 with rate 500 gives 1000 × 10500 / 10000 = 1050.
  const int64_t factor = int64_t(rate) + kRateBase;
  return float(value) * float(factor) / kRateDivisor;
}

// Stands in for a row without an attribute block, so that BonusOf can return a reference and
// MergeBonus needs no null test.
const PlayerRoleAttr kNoBonus;

const PlayerRoleAttr& BonusOf(const RelationConf& row) { return row.attr ? *row.attr : kNoBonus; }

// The rates scale attack, defence, hit points and speed; the four others are flat amounts.
template <class Block>
void MergeBonus(Block& b, const PlayerRoleAttr& bonus) {
  // Two rows of rate 1000 on an attack of 15 give 16.5, cut to 16, then 17.6, cut to 17. One step
  // with both rates multiplied together would give 18.
  b.attack = TruncateSaturated<int32_t>(Scaled(b.attack, bonus.attack));
  b.defence = TruncateSaturated<int32_t>(Scaled(b.defence, bonus.defence));
  // Hit points are held in 64 bits, but a merge cuts them to 32 as the server's arithmetic does.
  b.maxhp = TruncateSaturated<int32_t>(Scaled(b.maxhp, bonus.maxhp));
  b.speed = TruncateSaturated<int32_t>(Scaled(b.speed, bonus.speed));
  b.hit += bonus.hit;
  b.hitRes += bonus.hitRes;
  b.crit += bonus.crit;
  b.critRes += bonus.critRes;
}

bool Contains(const UserAttr::RoleIds& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void Positions(const RelationConf& rc, int32_t (&out)[4]) {
  out[0] = rc.role1;
  out[1] = rc.role2;
  out[2] = rc.role3;
  out[3] = rc.role4;
}

bool Names(const RelationConf& rc, int32_t roleId) {
  return rc.role1 == roleId || rc.role2 == roleId || rc.role3 == roleId || rc.role4 == roleId;
}

// Missing player data or a missing line-up yields an empty list. No hero is in an empty team, so
// the hero then keeps its plain attributes without bonuses.
UserAttr::RoleIds LineUpOf(bool defence) {
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra) return {};
  if (defence) return extra->playerDefendRole ? extra->playerDefendRole->rIds : UserAttr::RoleIds{};
  return extra->playerDefaultRole ? extra->playerDefaultRole->rIds : UserAttr::RoleIds{};
}

void Append(std::string& out, const char* label, int64_t value) {
  if (value != 0) out += label + std::to_string(value) + ", ";
}

}  // namespace

RoleFightInfo::RoleFightInfo(const PlayerRole& role) {
  // A hero without an attribute block keeps the zeros of the field defaults, and its fighting
  // power becomes the minimum of 1.
  if (const auto& a = role.attr) {
    attack = a->attack;
    defence = a->defence;
    maxhp = a->maxhp;
    speed = a->speed;
    hit = a->hit;
    hitRes = a->hitRes;
    crit = a->crit;
    critRes = a->critRes;
  }
  checkFighting();
}

// The four scaled attributes are summed in single precision, in this order, and the flat ones are
// then added in double precision. Changing the order or the types can change the rounding. Attack
// 300, defence 70, hit points 800 and speed 30 give 100 + 10 + 10 + 10 = 130, and a hit of 5 makes
// it 135.
void RoleFightInfo::checkFighting() {
  float sum = float(attack) / kAttackDivisor + float(defence) / kDefenceDivisor;
  sum = sum + float(maxhp) / kHpDivisor;
  sum = sum + float(speed) / kSpeedDivisor;
  double total = double(sum);
  total = total + hit;
  total = total + hitRes;
  total = total + crit;
  total = total + critRes;
  fighting = TruncateSaturated<int32_t>(std::max(total, kLeastFighting));
}

void RoleFightInfo::multiplyMerge(const RelationConf& relationConf) {
  MergeBonus(*this, BonusOf(relationConf));
  checkFighting();
}

int32_t RoleFightInfo::multiply(int64_t origin, int32_t rate) {
  return TruncateSaturated<int32_t>(Scaled(origin, rate));
}

namespace UserAttr {

bool RelationIsActive(const RoleIds& roleIds, const RelationConf& relationConf) {
  int32_t roles[4];
  Positions(relationConf, roles);
  // A 0 is an empty position and is passed over: roles 3, 5, 0, 0 are active for a team of 3, 5
  // and 7, but not for one of 3 and 7.
  for (int32_t id : roles)
    if (id != 0 && !Contains(roleIds, id)) return false;
  return true;
}

RoleFightInfo& CalculateRoleFightInfo(const PlayerRole& playerRole, RoleFightInfo& roleFightInfo,
                                      const RoleIds& teamRoleIds) {
  // A hero outside the team gets no bonus, even from rows that the team activates.
  if (!Contains(teamRoleIds, playerRole.roleId)) return roleFightInfo;
  for (const auto& row : XmlSysConfig::RelationConf()) {
    if (!row || !RelationIsActive(teamRoleIds, *row)) continue;
    int32_t roles[4];
    Positions(*row, roles);
    // The bonus is merged once for each position that names the hero, so a row naming it twice
    // would apply twice.
    for (int32_t id : roles)
      if (id != 0 && id == playerRole.roleId) roleFightInfo.multiplyMerge(*row);
  }
  return roleFightInfo;
}

RoleFightInfo CalculatePlayerDefaultRoleRelation(const PlayerRole& playerRole) {
  return CalculateOtherTeamRoleRelation(playerRole, LineUpOf(false));
}

RoleFightInfo CalculatePlayerDefendRoleRelation(const PlayerRole& playerRole) {
  return CalculateOtherTeamRoleRelation(playerRole, LineUpOf(true));
}

RoleFightInfo CalculateOtherTeamRoleRelation(const PlayerRole& playerRole, const RoleIds& teamRoleIds) {
  RoleFightInfo info(playerRole);
  CalculateRoleFightInfo(playerRole, info, teamRoleIds);
  return info;
}

// Changes the hero's stored block, not a copy, so a second call with the same row scales the
// already scaled values again.
void addRelationAttr(PlayerRole& pr, const RelationConf& relationConf) {
  if (!pr.attr) pr.attr = MakePtr<PlayerRoleAttr>();
  MergeBonus(*pr.attr, BonusOf(relationConf));
}

Ptr<PlayerRoleAttr> Minus(const PlayerRole& old, const PlayerRole& current) { return AttrChange(old, current); }

std::vector<Ptr<RelationConf>> GetRelationConf(const RoleIds& roleIds) {
  std::vector<Ptr<RelationConf>> active;
  for (const auto& row : XmlSysConfig::RelationConf())
    if (row && RelationIsActive(roleIds, *row)) active.push_back(row);
  return active;
}

int32_t multiply(int64_t origin, int32_t rate) { return RoleFightInfo::multiply(origin, rate); }

// Attributes equal to 0 are left out, while the fighting power is always written: an attack of 5
// alone reads "atk:5, fighting:1".
std::string ToString(const RoleFightInfo& attr) {
  std::string out;
  Append(out, "atk:", attr.attack);
  Append(out, "defence:", attr.defence);
  Append(out, "maxhp:", attr.maxhp);
  Append(out, "speed:", attr.speed);
  Append(out, "hit:", attr.hit);
  Append(out, "hitRes:", attr.hitRes);
  Append(out, "crit:", attr.crit);
  Append(out, "critRes:", attr.critRes);
  return out + "fighting:" + std::to_string(attr.fighting);
}

}  // namespace UserAttr

namespace PlayerRoleInfo {

int32_t CalculatFightingNewVersion(const UserAttr::RoleIds& roleIds) {
  // A hero's figure fits 32 bits but two saturated ones do not: the sum is taken in 64 bits and held at the largest
  // figure the total can carry, never wrapped to a negative one.
  int64_t total = 0;
  for (int32_t id : roleIds) {
    if (id == 0) continue;
    const Ptr<PlayerRole> mine = UserInstance::instance().MyRole(id);
    if (!mine) continue;
    // The whole list is passed, including ids the player does not own, so such an id still helps
    // to activate a relation for the owned heroes.
    total += UserAttr::CalculateOtherTeamRoleRelation(*mine, roleIds).fighting;
  }
  // An upper bound is enough, because each figure added is at least 1 and the sum cannot fall
  // below 0.
  return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

int32_t CalculateFightingByRoleIds(const UserAttr::RoleIds& roleIds) { return CalculatFightingNewVersion(roleIds); }

int32_t FindAllFighting(const Ptr<PlayerDefaultRole>& pdr) { return pdr ? CalculatFightingNewVersion(pdr->rIds) : 0; }

std::vector<Ptr<RelationConf>> ShowRoleConf(int32_t roleId) {
  std::vector<Ptr<RelationConf>> rows;
  for (const auto& row : XmlSysConfig::RelationConf())
    if (row && Names(*row, roleId)) rows.push_back(row);
  return rows;
}

// The Names test is needed besides the activity test: a row can be active for the line-up without
// concerning this hero.
bool isActive(const PlayerRole& pr, const PlayerDefaultRole& pdr, const RelationConf& rc) {
  return Contains(pdr.rIds, pr.roleId) && Names(rc, pr.roleId) && UserAttr::RelationIsActive(pdr.rIds, rc);
}

}  // namespace PlayerRoleInfo
