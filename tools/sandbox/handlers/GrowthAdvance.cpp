// Hero growth beyond levels: advancing a grade with role cards, grade fragments, grade material and gold;
// strengthening from hero level 100 with star fragments, element beads, lingxi power and gold (the first level
// free); exchanging role cards for lingxi power; and the reset with its preview. Each cost is checked against the
// sample content's rows (mirrored below) and taken before the change, so the hero, bag and player pushes ride on the
// reply.
#include <algorithm>
#include <map>

#include "api/ReqRole.h"
#include "api/ReqRoleStrengthen.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kAdvGoldShort = 10007;
constexpr int32_t kAdvDiamondShort = 10009;
constexpr int32_t kAdvLevelRefused = GameCode::kLevelShort;
constexpr int32_t kAdvItemsShort = GameCode::kTooFewItems;
constexpr int32_t kAdvLingxiShort = GameCode::kNoLingxi;

// Grades run from 0 to 21. A grade's cost row is looked up by the grade being left, so the last
// row ever paid is that of grade 20.
constexpr int32_t kAdvTopGrade = 21;
constexpr int32_t kAdvGradeMaterial = 89;
// This is the hero's own level, not its strengthen level; both strengthening calls refuse below
// it.
constexpr int32_t kAdvStrengthenFrom = 100;
constexpr int32_t kAdvMaxStrengthen = 350;
constexpr int32_t kAdvResetPrice = 500;  // the "SAMSARA" row, in diamonds

// The sample heroes' star (their quality) and element, as the character sheet gives them.
const std::map<int32_t, std::pair<int32_t, int32_t>>& AdvNatures() {
  static const std::map<int32_t, std::pair<int32_t, int32_t>> m = {
      {1, {5, 4}}, {2, {4, 2}}, {3, {4, 1}},  {4, {5, 4}},  {5, {4, 3}},  {6, {3, 2}},  {7, {5, 4}},
      {8, {3, 3}}, {9, {5, 2}}, {10, {3, 1}}, {11, {4, 1}}, {19, {4, 1}}, {20, {3, 2}},
  };
  return m;
}

// A hero outside the table yields star 0, which the card exchange reads as having no exchange row.
int32_t AdvStarOf(int32_t roleId) {
  auto it = AdvNatures().find(roleId);
  return it == AdvNatures().end() ? 0 : it->second.first;
}

// Hero 7's card is item 3070. The exchange handler turns a card id back into a hero id with the
// inverse of this sum, so the two must change together.
int32_t AdvRoleCard(int32_t roleId) { return 3000 + 10 * roleId; }
// Star 3 gives item 7020 and star 5 gives item 7040.
int32_t AdvFragment(int32_t star) { return 6990 + 10 * star; }

// The "JINJIE-" row of a grade: role cards, grade fragments, gold, grade material.
struct AdvGradeCost {
  int32_t cards, fragments, gold, material;
};
AdvGradeCost AdvGradeRow(int32_t grade) {
  // The argument is the present grade, before the advance. Leaving grade 0 takes 10 fragments and
  // 20000 gold, with no cards or material; leaving grade 4 takes 1 card, 50 fragments, 100000 gold
  // and 3 material.
  return {grade / 3, 10 + 10 * grade, 20000 * (grade + 1), grade < 2 ? 0 : grade - 1};
}

// The "STRENGTH-" row of a level: star fragments, element beads, lingxi power, gold.
struct AdvStrengthCost {
  int32_t fragments, beads, lingxi, gold;
};
// Unlike the grade row, this one is looked up by the level being reached. Reaching level 100 takes
// 3 fragments, 7 beads, 1000 lingxi power and 100000 gold.
AdvStrengthCost AdvStrengthRow(int32_t level) { return {1 + level / 50, 2 + level / 20, 10 * level, 1000 * level}; }

// The second argument is the strengthen level before the step, so the step from 299 to 300 still
// uses items 81 to 84, and the step from 300 to 301 is the first to use 92 to 95. An element
// outside 1 to 4 gives 0, which both callers treat as unable to pay.
int32_t AdvBead(int32_t element, int32_t strengthen) {
  if (element < 1 || element > 4) return 0;
  return (strengthen > 299 ? 91 : 80) + element;
}

Ptr<RoleStrengthenConf> AdvStrengthRowAttr(int32_t level) {
  auto r = MakePtr<RoleStrengthenConf>();
  r->level = level;
  StrengthenGain(level, r->attack, r->defend, r->hp, r->speed);
  return r;
}

Ptr<PlayerRole> AdvCopy(const PlayerRole& r) { return MakePtr<PlayerRole>(r); }

// One strengthening step, refused before anything is taken.
void AdvPayStrength(SandboxCall& c, const PlayerRole& r) {
  // The caller raises the strengthen level only after this returns, hence the + 1 here.
  const AdvStrengthCost cost = AdvStrengthRow(r.strengthen + 1);
  const int32_t bead = AdvBead(r.element, r.strengthen);
  // The star and element come from the hero's record, as SetHeroNature fills them, not from the
  // table. The order of the three checks decides which refusal is seen when several things are
  // short.
  if (c.ItemCount(AdvFragment(r.starType)) < cost.fragments || bead == 0 || c.ItemCount(bead) < cost.beads)
    Refuse(kAdvItemsShort, "fragments or beads");
  if (c.player().power < cost.lingxi) Refuse(kAdvLingxiShort, "lingxi power");
  if (c.player().gold < cost.gold) Refuse(kAdvGoldShort, "gold");
  c.TakeItem(AdvFragment(r.starType), cost.fragments);
  c.TakeItem(bead, cost.beads);
  c.player().power -= cost.lingxi;
  c.player().gold -= cost.gold;
}

// Its conditions must match those of AdvPayStrength. If this were the laxer one, a multi-level run
// could end in a refusal after earlier steps had been paid for.
bool AdvCanPayStrength(SandboxCall& c, const PlayerRole& r) {
  const AdvStrengthCost cost = AdvStrengthRow(r.strengthen + 1);
  const int32_t bead = AdvBead(r.element, r.strengthen);
  return c.ItemCount(AdvFragment(r.starType)) >= cost.fragments && bead != 0 && c.ItemCount(bead) >= cost.beads &&
         c.player().power >= cost.lingxi && c.player().gold >= cost.gold;
}

// What resetting a hero gives back: bottles for its levels, books for its equipment, fragments for its grades,
// lingxi feathers for a transformation and gold for its skills.
Ptr<ResetReturn> AdvResetOf(SandboxCall& c, const PlayerRole& r) {
  // Only reads the hero and its pieces, so the preview and the real reset share it and show the
  // same return.
  auto rr = MakePtr<ResetReturn>();
  if (r.level > 1) rr->expReturn.push_back(MakeAward(Award::TYPE_ITEM, 15, r.level - 1));
  int32_t pieces = 0;
  // One item 117 comes back for each level above 1, summed over the hero's pieces: six pieces at
  // level 5 give 24.
  for (const auto& e : c.extra().roleEquipList)
    if (e && e->roleId == r.roleId) pieces += std::max(0, e->level - 1);
  if (pieces > 0) rr->equipReturn.push_back(MakeAward(Award::TYPE_ITEM, 117, pieces));
  int32_t fragments = 0;
  // Adds up the fragments of each grade already left: a hero at grade 3 gets 10 + 20 + 30 = 60.
  // The cards, material and gold of those grades are not part of the return.
  for (int32_t g = 0; g < r.rebirth; ++g) fragments += AdvGradeRow(g).fragments;
  if (fragments > 0)
    rr->rebirthReturn.push_back(MakeAward(Award::TYPE_ITEM, AdvFragment(AdvStarOf(r.roleId)), fragments));
  if (r.shapeShifting) rr->shapeShiftingReturn.push_back(MakeAward(Award::TYPE_ITEM, 85, 10));
  // One level is left out for the first skill, which each hero has at level 1. Skills at 5, 3, 0
  // and 0 give 500 × 7 = 3500 gold.
  const int32_t skills = r.skill1Level + r.skill2Level + r.skill3Level + r.skill4Level;
  if (skills > 1) rr->skillReturn.push_back(MakeAward(Award::TYPE_GOLD, 0, 500 * (skills - 1)));
  return rr;
}

}  // namespace

// Overwrites the four outputs instead of adding to them. Both the hero's recomputed attributes and
// the rows of the strengthening query come from here, so the two agree. Level 10 gives 200 attack,
// 120 defence, 1500 hp and 10 speed.
void StrengthenGain(int32_t level, int32_t& attack, int32_t& defend, int32_t& hp, int32_t& speed) {
  attack = 20 * level;
  defend = 12 * level;
  hp = 150 * level;
  speed = level;
}

void SetHeroNature(PlayerRole& r) {
  auto it = AdvNatures().find(r.roleId);
  // A hero outside the table keeps the star and element it already has.
  if (it == AdvNatures().end()) return;
  r.starType = it->second.first;
  r.element = it->second.second;
}

void AddGrowthAdvanceHandlers(GameCalls& calls) {
  calls.On(ReqRole::kRebirth, [](SandboxCall& c, int32_t roleId) {
    PlayerRole& r = OwnedHero(c, roleId);
    if (r.rebirth >= kAdvTopGrade) Refuse(GameCode::kTopGrade, "top grade");
    const AdvGradeCost cost = AdvGradeRow(r.rebirth);
    const int32_t fragment = AdvFragment(AdvStarOf(roleId));
    // Everything is checked before the first item is taken, so a refusal costs nothing.
    if (c.ItemCount(AdvRoleCard(roleId)) < cost.cards || c.ItemCount(fragment) < cost.fragments ||
        c.ItemCount(kAdvGradeMaterial) < cost.material)
      Refuse(kAdvItemsShort, "grade materials");
    if (c.player().gold < cost.gold) Refuse(kAdvGoldShort, "gold");
    if (cost.cards > 0) c.TakeItem(AdvRoleCard(roleId), cost.cards);
    if (cost.fragments > 0) c.TakeItem(fragment, cost.fragments);
    if (cost.material > 0) c.TakeItem(kAdvGradeMaterial, cost.material);
    c.player().gold -= cost.gold;
    r.rebirth += 1;
    // A skill that the new grade opens starts at level 1.
    int32_t* opened = r.rebirth == 2   ? &r.skill2Level
                      : r.rebirth == 3 ? &r.skill3Level
                      : r.rebirth == 5 ? &r.skill4Level
                                       : nullptr;
    // Only a skill still at 0 is set, so a level it already has is kept.
    if (opened && *opened == 0) *opened = 1;
    // The base attributes depend on the grade, so this has to follow the change of grade. It also
    // fills in a missing first skill or experience bar size for the player's heroes.
    RecomputeHeroes(c.extra());
    return AdvCopy(r);
  });

  calls.On(ReqRoleStrengthen::kQueryStrengthenBaseInfo, [](SandboxCall& c, int32_t roleId) {
    const PlayerRole& r = OwnedHero(c, roleId);
    // At the top level both rows are that of 350; at level 120 they are those of 120 and 121.
    const int32_t next = std::min(r.strengthen + 1, kAdvMaxStrengthen);
    const int32_t now = r.strengthen >= kAdvMaxStrengthen ? kAdvMaxStrengthen : r.strengthen;
    return std::vector<Ptr<RoleStrengthenConf>>{AdvStrengthRowAttr(now), AdvStrengthRowAttr(next)};
  });

  calls.On(ReqRoleStrengthen::kFreeStrengthenRole, [](SandboxCall& c, int32_t roleId) {
    PlayerRole& r = OwnedHero(c, roleId);
    if (r.level < kAdvStrengthenFrom) Refuse(kAdvLevelRefused, "below level 100");
    // The free step exists only from 0 to 1, so it cannot be repeated until a reset puts the level
    // back to 0.
    if (r.strengthen != 0) Refuse(SandboxCode::kBadRequest, "already strengthened");
    r.strengthen = 1;
    RecomputeHeroes(c.extra());
    return AdvCopy(r);
  });

  calls.On(ReqRoleStrengthen::kStrengthenRole, [](SandboxCall& c, int32_t roleId, bool isMultLv) {
    PlayerRole& r = OwnedHero(c, roleId);
    if (r.level < kAdvStrengthenFrom) Refuse(kAdvLevelRefused, "below level 100");
    if (r.strengthen >= kAdvMaxStrengthen) Refuse(GameCode::kStrengthenAtTop, "top level");
    // The first step must be affordable and refuses if it is not. Further steps are tried only
    // when they can be paid, so a multi-level run stops quietly where the supplies end.
    AdvPayStrength(c, r);
    r.strengthen += 1;
    while (isMultLv && r.strengthen < kAdvMaxStrengthen && AdvCanPayStrength(c, r)) {
      AdvPayStrength(c, r);
      r.strengthen += 1;
    }
    // Once after the loop is enough, because the costs do not depend on the attributes.
    RecomputeHeroes(c.extra());
    return AdvCopy(r);
  });

  calls.On(ReqRoleStrengthen::kExchangeRolePower, [](SandboxCall& c, int32_t, std::vector<int32_t> cards) {
    if (cards.empty()) Refuse(kAdvItemsShort, "no cards");
    std::map<int32_t, int32_t> counts;
    int64_t gold = 0, power = 0;
    for (int32_t id : cards) {
      if (id < 3000 || id > 3999 || id % 10 != 0) Refuse(GameCode::kNoTableRow, "not a role card");
      // The inverse of AdvRoleCard: card 3030 belongs to hero 3, whose star 4 makes it cost 2000
      // gold and bring 40 power.
      const int32_t star = AdvStarOf((id - 3000) / 10);
      if (star == 0) Refuse(GameCode::kNoTableRow, "no exchange row");
      // The same card may be listed several times. Counting per id makes two entries of 3030
      // require two cards held, where checking entry by entry would accept one.
      ++counts[id];
      gold += 500 * star;
      power += 10 * star;
    }
    for (const auto& [id, n] : counts)
      if (c.ItemCount(id) < n) Refuse(kAdvItemsShort, "cards");
    if (c.player().gold < gold) Refuse(kAdvGoldShort, "gold");
    for (const auto& [id, n] : counts) c.TakeItem(id, n);
    c.player().gold -= static_cast<int32_t>(gold);
    c.player().power += static_cast<int32_t>(power);
    return static_cast<int32_t>(power);
  });

  // The reincarnation preview: the hero's grade fragments, and its main attributes now, after reincarnating (one
  // grade up) at level 1 and at its present level.
  calls.On(ReqRole::kRebirthView, [](SandboxCall& c, int32_t roleId) {
    const PlayerRole& r = OwnedHero(c, roleId);
    std::vector<Ptr<RoleBase>> rows;
    // For a hero at level 50 and grade 2 the rows are (50, 2), (1, 3) and (50, 3).
    const std::pair<int32_t, int32_t> at[] = {{r.level, r.rebirth}, {1, r.rebirth + 1}, {r.level, r.rebirth + 1}};
    for (const auto& [level, grade] : at) {
      // HeroAttrAt works on a copy, so the hero keeps its level and grade. The copy also keeps the
      // strengthen level, so its gain and that of the hero's pieces are in all three rows.
      const PlayerRoleAttr a = HeroAttrAt(c.extra(), r, level, grade);
      auto row = MakePtr<RoleBase>();
      row->level = level;
      row->rebirth = grade;
      row->attack = a.attack;
      row->defence = a.defence;
      row->speed = a.speed;
      row->maxhp = static_cast<int32_t>(a.maxhp);
      row->hit = a.hit;
      row->hitRes = a.hitRes;
      row->crit = a.crit;
      row->critRes = a.critRes;
      rows.push_back(row);
    }
    return std::make_tuple(c.ItemCount(AdvFragment(AdvStarOf(roleId))), rows);
  });

  calls.On(ReqRole::kPreviewSamsara,
           [](SandboxCall& c, int32_t roleId) { return AdvResetOf(c, OwnedHero(c, roleId)); });

  calls.On(ReqRole::kSamsara, [](SandboxCall& c, int32_t roleId) {
    PlayerRole& r = OwnedHero(c, roleId);
    if (c.player().diamond < kAdvResetPrice) Refuse(kAdvDiamondShort, "diamonds");
    // Must come before the fields below are cleared, since the return is worked out from the
    // hero's present levels and grade.
    auto rr = AdvResetOf(c, r);
    c.player().diamond -= kAdvResetPrice;
    for (const auto* list : {&rr->expReturn, &rr->equipReturn, &rr->rebirthReturn, &rr->shapeShiftingReturn})
      for (const auto& a : *list) c.GiveItem(a->itemId, a->num);
    // The skill return is gold, not an item, so it goes straight to the player instead of through
    // GiveItem.
    for (const auto& a : rr->skillReturn) c.player().gold += a->num;
    r.level = 1;
    r.exp = 0;
    // Zero makes RecomputeHeroes fill in the bar size for level 1, which is 112.
    r.levelMaxExp = 0;
    r.rebirth = 0;
    r.strengthen = 0;
    r.shapeShifting = false;
    r.skill1Level = 1;
    r.skill2Level = r.skill3Level = r.skill4Level = 0;
    // The pieces stay with the hero but drop to level 1. This has to precede the recompute, which
    // reads their levels.
    for (auto& e : c.extra().roleEquipList)
      if (e && e->roleId == roleId) e->level = 1;
    RecomputeHeroes(c.extra());
    return rr;
  });
}
