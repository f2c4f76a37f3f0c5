// Hero growth: feeding experience bottles, upgrading equipment one level or all six as far as they go, buying the
// missing equipment materials with diamonds, and raising skill levels with gold. The stand-in checks each cost
// against the sample content's tables (mirrored below), takes it, and recomputes the hero's attributes and
// fighting power, so the hero, bag and player pushes ride on each reply.
#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "api/PushDefault.h"
#include "api/ReqMall.h"
#include "api/ReqRole.h"
#include "api/ReqRoleEquip.h"
#include "heroes/rules/FightPower.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "stages/rules/ChapterHelper.h"

namespace {

constexpr int32_t kGoldShort = 10007;         // not enough gold
constexpr int32_t kDiamondShort = 10009;      // not enough diamonds
constexpr int32_t kMaxHeroEquipLevel = 40;    // the sample equipment table's last level
constexpr int32_t kMaxSkillPriceLevel = 349;  // the sample skill price rows

// Experience bottles and what one gives.
constexpr std::array<int32_t, 4> kBottles{12, 13, 14, 15};
constexpr std::array<int32_t, 4> kBottleExp{100, 500, 2000, 5000};

// The team's level table ends at level 120; each level the team gains brings energy, as its pop-up counts it.
constexpr int32_t kTopTeamLevel = 120;
constexpr int32_t kEnergyPerTeamLevel = 100;

// The sample level table: the experience of a level.
int32_t LevelExp(int32_t level) { return 100 + level * level * 12; }

struct EquipRow {
  int32_t gold = 0;
  std::vector<std::pair<int32_t, int32_t>> materials;
  int32_t attack = 0, defence = 0, hp = 0, speed = 0, hit = 0, hitRes = 0, crit = 0, critRes = 0;
};

// The sample equipment row of (type, level), as the content's table builds it.
EquipRow Equip(int32_t ty, int32_t lv) {
  EquipRow r;
  r.gold = 200 * lv;
  r.materials = {{117, 1 + lv / 10}, {lv % 5 == 0 ? 102 : 118, 1 + lv / 20}};
  r.attack = (ty == 1 || ty == 5) ? lv * 12 : 0;
  r.defence = (ty == 2 || ty == 4) ? lv * 9 : 0;
  r.hp = (ty == 2 || ty == 3) ? lv * 80 : 0;
  r.speed = (ty == 5 || ty == 6) ? lv * 2 : 0;
  r.hit = ty == 1 ? lv : 0;
  r.hitRes = ty == 6 ? lv : 0;
  r.crit = ty == 4 ? lv : 0;
  r.critRes = ty == 3 ? lv : 0;
  return r;
}

// The material shop: diamonds per piece.
constexpr std::pair<int32_t, int32_t> kMaterialPrices[] = {{117, 5}, {118, 8}, {102, 20}};

int32_t SkillPrice(int32_t level) { return 500 * level; }

RoleEquip& Piece(PlayerExtra& extra, int32_t roleId, int32_t type) {
  auto& list = extra.roleEquipList;
  for (auto& e : list)
    if (e && e->roleId == roleId && e->type == type) return *e;
  auto e = MakePtr<RoleEquip>();
  e->roleId = roleId;
  e->type = type;
  e->level = 1;
  list.push_back(e);
  return *e;
}

RoleEquip& Piece(SandboxCall& c, int32_t roleId, int32_t type) { return Piece(c.extra(), roleId, type); }

// The sample heroes' class, as the character sheet gives it: their configuration row's attack rate is
// 10000 + 500 × class, every other rate 10000.
int32_t HeroClass(int32_t roleId) {
  static const std::map<int32_t, int32_t> classes = {{1, 3}, {2, 2}, {3, 1},  {4, 3},  {5, 1},  {6, 2}, {7, 3},
                                                     {8, 1}, {9, 1}, {10, 2}, {11, 3}, {19, 2}, {20, 2}};
  const auto it = classes.find(roleId);
  return it == classes.end() ? 0 : it->second;
}

constexpr int32_t kPlainRate = 10000;

// The base row of a level and grade, scaled by the rates (the attack's apart, every other at the plain rate).
void SetBaseAttr(PlayerRoleAttr& a, int32_t level, int32_t rebirth, int32_t attackRate) {
  a.attack = ChapterHelper::calRateValue(30 * level + 200 * rebirth, attackRate);
  a.defence = ChapterHelper::calRateValue(18 * level + 120 * rebirth, kPlainRate);
  a.speed = ChapterHelper::calRateValue(100 + level, kPlainRate);
  a.maxhp = ChapterHelper::calRateValue(260 * level + 2000 * rebirth, kPlainRate);
  a.hit = ChapterHelper::calRateValue(100, kPlainRate);
  a.hitRes = ChapterHelper::calRateValue(50, kPlainRate);
  a.crit = ChapterHelper::calRateValue(50, kPlainRate);
  a.critRes = ChapterHelper::calRateValue(50, kPlainRate);
}

// The hero's attributes: the base row of its level and grade scaled by its configuration's rates (as the grade
// tab shows them), its six pieces and its strengthen level.
void Recompute(PlayerExtra& extra, PlayerRole& r) {
  if (!r.attr) r.attr = MakePtr<PlayerRoleAttr>();
  PlayerRoleAttr& a = *r.attr;
  SetBaseAttr(a, r.level, r.rebirth, kPlainRate + 500 * HeroClass(r.roleId));
  for (int32_t ty = 1; ty <= 6; ++ty) {
    const EquipRow e = Equip(ty, Piece(extra, r.roleId, ty).level);
    a.attack += e.attack;
    a.defence += e.defence;
    a.maxhp += e.hp;
    a.speed += e.speed;
    a.hit += e.hit;
    a.hitRes += e.hitRes;
    a.crit += e.crit;
    a.critRes += e.critRes;
  }
  int32_t sAttack = 0, sDefend = 0, sHp = 0, sSpeed = 0;
  StrengthenGain(r.strengthen, sAttack, sDefend, sHp, sSpeed);
  a.attack += sAttack;
  a.defence += sDefend;
  a.maxhp += sHp;
  a.speed += sSpeed;
  // The fighting power by the one formula that every hero card and line-up total of the client shows.
  a.fighting = RoleFightInfo(r).fighting;
}

// Takes the gold and materials of one equipment level, refusing before anything is taken.
void PayEquipLevel(SandboxCall& c, const EquipRow& row) {
  if (c.player().gold < row.gold) Refuse(kGoldShort, "gold");
  for (const auto& [id, n] : row.materials)
    if (c.ItemCount(id) < n) Refuse(GameCode::kTooFewItems, "materials");
  c.player().gold -= row.gold;
  for (const auto& [id, n] : row.materials) c.TakeItem(id, n);
}

bool CanPayEquipLevel(SandboxCall& c, const EquipRow& row) {
  if (c.player().gold < row.gold) return false;
  for (const auto& [id, n] : row.materials)
    if (c.ItemCount(id) < n) return false;
  return true;
}

}  // namespace

int32_t HeroLevelExp(int32_t level) { return LevelExp(level); }

PlayerRole& OwnedHero(SandboxCall& c, int32_t roleId) {
  for (auto& r : c.extra().fighters)
    if (r && r->roleId == roleId) return *r;
  Refuse(GameCode::kHeroNotOwned, "hero not owned");
}

Ptr<Award> MakeAward(int32_t type, int32_t itemId, int32_t num) {
  auto a = MakePtr<Award>();
  a->type = type;
  a->itemId = itemId;
  a->num = num;
  return a;
}

void GiveAwards(SandboxCall& c, const std::vector<Ptr<Award>>& awards) {
  Player& p = c.player();
  for (const Ptr<Award>& a : awards) {
    if (!a) continue;
    if (a->type == Award::TYPE_DIAMOND || a->type == Award::TYPE_BIND_DIAMOND)
      p.diamond += a->num;
    else if (a->type == Award::TYPE_GOLD)
      p.gold += a->num;
    else if (a->type == Award::TYPE_PLAYER_ENERGY)
      p.energy += a->num;
    else if (a->type == Award::TYPE_ITEM)
      c.GiveItem(a->itemId, a->num);
  }
}

bool OwnsHero(SandboxCall& c, int32_t roleId) {
  return std::any_of(c.extra().fighters.begin(), c.extra().fighters.end(),
                     [roleId](const Ptr<PlayerRole>& h) { return h && h->roleId == roleId; });
}

void AddHeroExp(PlayerExtra& extra, PlayerRole& hero, int64_t exp, int32_t playerLevel) {
  if (exp <= 0) return;
  const int32_t before = hero.level;
  const int32_t top = std::min<int32_t>(PlayerRole::MAX_LEVEL, playerLevel);
  int64_t total = int64_t(hero.exp) + exp;
  while (hero.level < top && total >= LevelExp(hero.level)) {
    total -= LevelExp(hero.level);
    ++hero.level;
  }
  // At the top the bar fills and stops; what is beyond it is lost.
  if (hero.level >= top) total = std::min<int64_t>(total, LevelExp(hero.level));
  hero.exp = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  hero.levelMaxExp = LevelExp(hero.level);
  if (hero.level != before) Recompute(extra, hero);
}

int32_t TeamLevelExp(int32_t level) { return LevelExp(level); }

void AddTeamExp(Player& p, int64_t exp, int64_t nowSeconds) {
  if (exp <= 0) return;
  RecoverEnergy(p, nowSeconds);
  int64_t total = int64_t{std::max(0, p.exp)} + exp;
  while (p.level < kTopTeamLevel && total >= LevelExp(p.level)) {
    total -= LevelExp(p.level);
    ++p.level;
    p.energy += kEnergyPerTeamLevel;
  }
  if (p.level >= kTopTeamLevel) total = std::min<int64_t>(total, LevelExp(p.level));
  p.exp = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  p.levelMaxExp = LevelExp(p.level);
}

int32_t BottleExp(int32_t itemId) {
  for (size_t i = 0; i < kBottles.size(); ++i)
    if (kBottles[i] == itemId) return kBottleExp[i];
  return 0;
}

PlayerRoleAttr HeroAttrAt(PlayerExtra& extra, const PlayerRole& r, int32_t level, int32_t rebirth) {
  PlayerRole copy = r;
  copy.attr = MakePtr<PlayerRoleAttr>();
  copy.level = level;
  copy.rebirth = rebirth;
  Recompute(extra, copy);
  return *copy.attr;
}

void AddHeroPieces(PlayerExtra& extra, int32_t roleId) {
  for (int32_t type = 1; type <= 6; ++type) Piece(extra, roleId, type);
}

PlayerRoleAttr OtherHeroAttr(int32_t roleId, int32_t level, int32_t rebirth) {
  PlayerExtra theirs;  // the pieces of another player's hero stand at level 1
  PlayerRole hero;
  hero.roleId = roleId;
  return HeroAttrAt(theirs, hero, level, rebirth);
}

int32_t OtherHeroFighting(int32_t roleId, int32_t level, int32_t rebirth) {
  return OtherHeroAttr(roleId, level, rebirth).fighting;
}

PlayerRoleAttr BaseAttrAt(int32_t level, int32_t rebirth) {
  PlayerRoleAttr a;
  SetBaseAttr(a, level, rebirth, kPlainRate);
  return a;
}

void RecomputeHeroes(PlayerExtra& extra) {
  for (auto& r : extra.fighters)
    if (r) {
      if (r->levelMaxExp == 0) r->levelMaxExp = LevelExp(r->level);
      if (r->skill1Level == 0) r->skill1Level = 1;  // the first skill comes with the hero
      Recompute(extra, *r);
    }
}

void AddGrowthHandlers(GameCalls& calls) {
  calls.On(ReqRole::kLevelUpBy, [](SandboxCall& c, int32_t roleId, int32_t upLevel) {
    PlayerRole& r = OwnedHero(c, roleId);
    if (upLevel < 1 || r.level + upLevel > c.player().level)
      Refuse(GameCode::kAboveTeamLevel, "above the player's level");
    Recompute(c.extra(), r);
    const PlayerRoleAttr before = *r.attr;
    int64_t need = -int64_t(r.exp);
    for (int32_t l = r.level; l < r.level + upLevel; ++l) need += LevelExp(l);
    // Smallest bottles first, as few as reach the need.
    std::array<int32_t, 4> use{};
    int64_t got = 0;
    for (size_t i = 0; i < kBottles.size() && got < need; ++i) {
      const int32_t held = c.ItemCount(kBottles[i]);
      const int64_t want = (need - got + kBottleExp[i] - 1) / kBottleExp[i];
      use[i] = static_cast<int32_t>(std::min<int64_t>(held, want));
      got += int64_t(use[i]) * kBottleExp[i];
    }
    // The bottle panel asks for one level or five; the refusal says which the bottles fall short of.
    if (got < need)
      Refuse(upLevel == 1 ? GameCode::kTooFewForALevel : GameCode::kTooFewForFive,
             "bottles for " + std::to_string(upLevel) + " levels");
    std::vector<Ptr<Award>> used;
    for (size_t i = 0; i < kBottles.size(); ++i)
      if (use[i] > 0) {
        c.TakeItem(kBottles[i], use[i]);
        used.push_back(MakeAward(Award::TYPE_ITEM, kBottles[i], use[i]));
      }
    r.level += upLevel;
    r.exp = 0;
    r.levelMaxExp = LevelExp(r.level);
    // What the bottles hold beyond the levels asked for goes on as any experience does: up to the player's level,
    // where the bar fills and stops, so it never shows more than its size.
    AddHeroExp(c.extra(), r, got - need, c.player().level);
    Recompute(c.extra(), r);
    auto gain = MakePtr<PlayerRoleAttr>();
    gain->attack = r.attr->attack - before.attack;
    gain->defence = r.attr->defence - before.defence;
    gain->speed = r.attr->speed - before.speed;
    gain->maxhp = r.attr->maxhp - before.maxhp;
    gain->hit = r.attr->hit - before.hit;
    gain->hitRes = r.attr->hitRes - before.hitRes;
    gain->crit = r.attr->crit - before.crit;
    gain->critRes = r.attr->critRes - before.critRes;
    gain->fighting = r.attr->fighting - before.fighting;
    return std::make_tuple(used, r.level, gain);
  });

  calls.On(ReqRoleEquip::kUpLevel, [](SandboxCall& c, int32_t roleId, int32_t type, int32_t newLevel) {
    PlayerRole& r = OwnedHero(c, roleId);
    if (type < 1 || type > 6) Refuse(SandboxCode::kBadRequest, "slot");
    RoleEquip& e = Piece(c, roleId, type);
    if (newLevel != e.level + 1) Refuse(SandboxCode::kBadRequest, "not the next level");
    if (newLevel > r.level || newLevel > kMaxHeroEquipLevel)
      Refuse(GameCode::kEquipAboveHero, "above the hero's level");
    PayEquipLevel(c, Equip(type, e.level));
    e.level = newLevel;
    Recompute(c.extra(), r);
    auto copy = MakePtr<RoleEquip>(e);
    c.Push(PushDefault::kPushRoleEquip, {{copy}});
    return std::make_tuple(copy, std::vector<Ptr<Award>>{});
  });

  calls.On(ReqRoleEquip::kAllUpLevel, [](SandboxCall& c, int32_t roleId) {
    PlayerRole& r = OwnedHero(c, roleId);
    std::vector<Ptr<RoleEquip>> changed;
    // Round by round, each slot one level while it can pay and stays within the hero's level.
    for (bool any = true; any;) {
      any = false;
      for (int32_t ty = 1; ty <= 6; ++ty) {
        RoleEquip& e = Piece(c, roleId, ty);
        if (e.level + 1 > r.level || e.level + 1 > kMaxHeroEquipLevel) continue;
        const EquipRow row = Equip(ty, e.level);
        if (!CanPayEquipLevel(c, row)) continue;
        PayEquipLevel(c, row);
        e.level += 1;
        any = true;
      }
    }
    for (int32_t ty = 1; ty <= 6; ++ty) changed.push_back(MakePtr<RoleEquip>(Piece(c, roleId, ty)));
    if (changed.empty()) Refuse(GameCode::kNothingToUpgrade, "nothing to upgrade");
    Recompute(c.extra(), r);
    c.Push(PushDefault::kPushRoleEquip, {changed});
    return std::make_tuple(changed, std::vector<Ptr<Award>>{});
  });

  calls.On(ReqRoleEquip::kQueryAllForDetail, [](SandboxCall& c, int32_t roleId) {
    PlayerRole& r = OwnedHero(c, roleId);
    Recompute(c.extra(), r);
    std::vector<Ptr<RoleEquip>> pieces;
    for (int32_t ty = 1; ty <= 6; ++ty) pieces.push_back(MakePtr<RoleEquip>(Piece(c, roleId, ty)));
    return std::make_tuple(pieces, r.attr, r.attr->fighting);
  });

  calls.On(ReqMall::kQueryMatirials, [](SandboxCall&) {
    std::vector<Ptr<Mall>> list;
    for (const auto& [id, cost] : kMaterialPrices) {
      auto m = MakePtr<Mall>();
      m->mallId = id;
      m->goodsId = id;
      m->cost = cost;
      m->costType = Award::TYPE_DIAMOND;
      m->num = 1;
      list.push_back(m);
    }
    return list;
  });

  calls.On(ReqRoleEquip::kBuyRoleSinglEquip, [](SandboxCall& c, int32_t roleId, int32_t type, int32_t targetLv) {
    PlayerRole& r = OwnedHero(c, roleId);
    if (type < 1 || type > 6) Refuse(SandboxCode::kBadRequest, "slot");
    const RoleEquip& e = Piece(c, roleId, type);
    if (targetLv <= e.level || targetLv > r.level || targetLv > kMaxHeroEquipLevel)
      Refuse(GameCode::kEquipAboveHero, "target level");
    std::vector<std::pair<int32_t, int32_t>> totals;
    for (int32_t l = e.level; l < targetLv; ++l)
      for (const auto& [id, n] : Equip(type, l).materials) {
        auto it = std::find_if(totals.begin(), totals.end(), [id](const auto& t) { return t.first == id; });
        if (it == totals.end())
          totals.emplace_back(id, n);
        else
          it->second += n;
      }
    int64_t cost = 0;
    std::vector<Ptr<Award>> bought;
    for (const auto& [id, n] : totals) {
      const int32_t missing = n - c.ItemCount(id);
      if (missing <= 0) continue;
      int32_t price = -1;
      for (const auto& [pid, p] : kMaterialPrices)
        if (pid == id) price = p;
      if (price < 0) Refuse(GameCode::kNoTableRow, "not on sale");
      cost += int64_t(price) * missing;
      bought.push_back(MakeAward(Award::TYPE_ITEM, id, missing));
    }
    if (c.player().diamond < cost) Refuse(kDiamondShort, "diamonds");
    c.player().diamond -= static_cast<int32_t>(cost);
    for (const auto& a : bought) c.GiveItem(a->itemId, a->num);
    return bought;
  });

  calls.On(ReqRole::kUpSkillLevel, [](SandboxCall& c, int32_t roleId, int32_t skillId, int32_t addLevel) {
    PlayerRole& r = OwnedHero(c, roleId);
    int32_t* level = nullptr;
    int index = 0;
    for (int32_t* l : {&r.skill1Level, &r.skill2Level, &r.skill3Level, &r.skill4Level}) {
      // The sample heroes' skills are numbered 100 + hero id × 10 + cell.
      if (skillId == 100 + r.roleId * 10 + index + 1) level = l;
      ++index;
    }
    if (!level) Refuse(GameCode::kNoTableRow, "skill");
    if (addLevel < 1 || *level + addLevel > r.level) Refuse(GameCode::kSkillAboveHero, "above the hero's level");
    int64_t gold = 0;
    for (int32_t l = *level; l < *level + addLevel; ++l) {
      if (l > kMaxSkillPriceLevel) Refuse(GameCode::kSkillAtTop, "no price");
      gold += SkillPrice(l);
    }
    if (c.player().gold < gold) Refuse(kGoldShort, "gold");
    c.player().gold -= static_cast<int32_t>(gold);
    *level += addLevel;
    Recompute(c.extra(), r);
    auto info = MakePtr<SkillInfo>();
    info->skillId = skillId;
    info->level = *level;
    return std::make_tuple(info, int32_t{0});
  });
}
