// The league beast: one beast a league, raised by its members with items 76 (level), 77 (skills), 78 (rebirth),
// 79 (magic powers) and 80 (equipment); the leader renames it and unlocks its magic powers for diamonds, the leader
// and deputy buy and switch its kinds. Its numbers follow the sample tables the client is served (the level, skill,
// rebirth and magic costs, the equipment rows, the base attributes and the kinds' growth rates).
#include <algorithm>
#include <map>
#include <set>

#include "api/ReqLeagueMine.h"
#include "api/ReqLeagueMonster.h"
#include "model/AllRecords.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/League.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kLevelItem = 76, kSkillItem = 77, kRebirthItem = 78, kMagicItem = 79, kEquipItem = 80;
// The caps at which Grow stops; the handlers refuse an upgrade that starts at its cap.
constexpr int32_t kMaxLevel = 60, kMaxSkillLevel = 10, kMaxGrade = 20, kMaxEquipLevel = 60, kMaxPowerLevel = 60;
constexpr int32_t kBeastRenameDiamonds = 100, kUnlockDiamonds = 1000;
// Compared with the title on the role, which Join fills from LeaguePlayer's positions, so the two
// have to agree with those.
constexpr int32_t kLeader = 1, kDeputy = 2;
constexpr int32_t kNotLeader = 70010, kKindOwned = 70011, kKindNotOwned = 70012, kPowerOpen = 70013;
// Equipment types run from 7 to 10 and magic powers from 1 to 4.
constexpr int32_t kFirstEquip = 7, kEquipTypes = 4, kPowerTypes = 4;
// The beast that guards a mine no league holds: the crystal tortoise.
constexpr int32_t kMineGuardKind = 4, kMineGuardLevel = 20;

// The kinds: id, type (1 attack, 2 defence, 3 HP, 4 speed), price; their skills are 2000 + 10 × id + 1 to 8.
struct BeastKind {
  // The type names the one attribute that AttrOf raises for this kind; the last number is its
  // price in diamonds.
  int32_t id, type, diamond;
};
constexpr BeastKind kKinds[] = {{1, 3, 300}, {2, 4, 300}, {3, 1, 300}, {4, 2, 300}, {5, 1, 600}, {6, 3, 900}};

// Null for an unknown id, which the callers use to test a kind that comes from outside.
const BeastKind* BeastKindOf(int32_t id) {
  for (const BeastKind& k : kKinds)
    if (k.id == id) return &k;
  return nullptr;
}
// Numbers 1 to 4 are the active skills and 5 to 8 the buffs: kind 3 has 2031 to 2034 and 2035 to
// 2038. As n stays below 10, the ranges of two kinds do not meet.
int32_t SkillOf(int32_t kind, int n) { return 2000 + 10 * kind + n; }

// Costs, as the served rows give them.
int32_t BeastLevelExp(int32_t level) { return 10 + 5 * level; }
// Whole division raises the cost every fifth level: levels 1 to 4 cost 3, levels 5 to 9 cost 4.
int32_t EquipCost(int32_t level) { return 3 + level / 5; }
int32_t SkillCost(int32_t level) { return 2 + 2 * level; }
int32_t GradeCost(int32_t grade) { return 5 + 5 * grade; }
// Takes the level being reached, unlike the other costs, which take the present one. Going from
// level 1 to 2 costs PowerCost(2) = 4.
int32_t PowerCost(int32_t level) { return 2 + level; }
int32_t PowerFix(int32_t type, int32_t level) {
  // The leading 0 lets the types 1 to 4 index the table directly, and the clamp keeps other types
  // inside it. Type 3 at level 5 gives 200 * 5 = 1000, and a locked power at level 0 gives 0.
  static constexpr int32_t kPerLevel[] = {0, 30, 20, 200, 3};
  return kPerLevel[std::clamp(type, 0, 4)] * level;
}

// The experience counts only towards the next level and starts again from 0 after each one.
struct Growth {
  int32_t level = 1, exp = 0;
};

// Level, rebirth, equipment and powers belong to the beast and outlast a change of kind. The
// skills of every kind it has taken stay in the map too, so switching back finds them as they
// were.
struct Beast {
  int64_t leagueId = 0;
  int32_t kind = 0;
  std::string name;
  int32_t level = 1, exp = 0, rebirth = 0, rebirthExp = 0;
  int32_t skillId = 0, buffId = 0;
  std::map<int32_t, Growth> equips;  // by type 7 to 10
  std::map<int32_t, Growth> powers;  // by type 1 to 4, level 0 locked
  std::map<int32_t, Growth> skills;  // by skill id
  std::vector<int32_t> owned;        // kinds bought, in buying order (the current one among them)
};

// Keyed by league id. A map does not move its entries, so a Beast reference stays good when
// another league's beast is added.
std::map<int64_t, Beast>& Beasts(SandboxCall& c) { return c.kept.Get<std::map<int64_t, Beast>>(); }

// Sets the skill and buff in use to the first of the new kind, since the old ones do not belong to
// it: kind 4 starts with 2041 and 2045. try_emplace adds missing skills at level 1 and leaves
// those already raised untouched.
void ChooseKind(Beast& b, int32_t kind) {
  b.kind = kind;
  b.skillId = SkillOf(kind, 1);
  b.buffId = SkillOf(kind, 5);
  for (int n = 1; n <= 8; ++n) b.skills.try_emplace(SkillOf(kind, n), Growth{1, 0});
}

// The beast of a league, made on first use from the kind the league was founded with; a mine that no league holds
// is guarded by a beast of its own.
Beast& BeastOfLeague(SandboxCall& c, int64_t leagueId) {
  auto it = Beasts(c).find(leagueId);
  if (it != Beasts(c).end()) return it->second;
  Beast& b = Beasts(c)[leagueId];
  b.leagueId = leagueId;
  const LeagueWorld::Book* book = LeagueWorld::OfLeague(c, leagueId);
  const int32_t founded = book && book->league ? book->league->leagueMonsterId : 0;
  // A known founding kind wins. Otherwise an id below 1 gets the mine guard's kind and a real
  // league gets kind 1. This is decided once, when the beast is made, and later changes go through
  // ChooseKind.
  const int32_t kind = BeastKindOf(founded) ? founded : (leagueId < 1 ? kMineGuardKind : 1);
  ChooseKind(b, kind);
  b.name = leagueId < 1 ? "矿山守护兽" : "晨铃守护兽";
  if (leagueId < 1) b.level = kMineGuardLevel;
  b.owned.push_back(kind);
  // The guard's equipment stands at its own level. At 20 its attack is 280 + 20 * 18 = 640, and
  // its defence is 185 * 1.3, cut to 240, plus 20 * 14 = 520.
  const int32_t pieces = leagueId < 1 ? kMineGuardLevel : 1;
  for (int32_t t = kFirstEquip; t < kFirstEquip + kEquipTypes; ++t) b.equips[t] = Growth{pieces, 0};
  // Level 0 marks a power as locked until the leader opens it.
  for (int32_t t = 1; t <= kPowerTypes; ++t) b.powers[t] = Growth{0, 0};
  return b;
}

Beast& BeastOf(SandboxCall& c) {
  Player& p = c.player();
  // This check also keeps players off the mine guard: a league id of 0 would otherwise fetch that
  // beast, and they could raise it with items.
  if (p.leagueId <= 0) Refuse(70004, "不在家族中");
  return BeastOfLeague(c, p.leagueId);
}

// The base attributes of a grade and level at the kind's rates (the served base rows and growth rates).
Ptr<PlayerRoleAttr> AttrOf(const Beast& b) {
  const BeastKind* k = BeastKindOf(b.kind);
  // Rates are in ten-thousandths, so the attribute of the kind's own type gets 130 percent and the
  // others 100.
  const auto rate = [&](int32_t type) { return k && k->type == type ? 13000 : 10000; };
  const int32_t lv = b.level, rb = b.rebirth;
  auto a = MakePtr<PlayerRoleAttr>();
  // Whole division drops the fraction: kind 3 at level 1 without rebirth has 52 * 13000 / 10000 =
  // 67 attack.
  a->attack = int32_t(int64_t(40 + 12 * lv + 80 * rb) * rate(1) / 10000);
  a->defence = int32_t(int64_t(25 + 8 * lv + 50 * rb) * rate(2) / 10000);
  a->maxhp = int64_t(600 + 150 * lv + 900 * rb) * rate(3) / 10000;
  a->speed = int32_t(int64_t(100 + lv + 4 * rb) * rate(4) / 10000);
  a->hit = 100;
  a->hitRes = 50;
  a->crit = 50 + rb;
  a->critRes = 50;
  // The equipment's attributes, as its rows give them.
  for (const auto& [type, g] : b.equips) {
    // These are added after the rates, so the kind's bonus does not raise them. A type 10 piece at
    // level 1 turns 67 attack into 85 and adds 2 crit.
    const int32_t l = g.level;
    if (type == 7) a->maxhp += 120 * l, a->hitRes += 2 * l;
    if (type == 8) a->speed += 3 * l, a->hit += 2 * l;
    if (type == 9) a->defence += 14 * l, a->critRes += 2 * l;
    if (type == 10) a->attack += 18 * l, a->crit += 2 * l;
  }
  // Comes last because it weighs the finished attributes, equipment included.
  a->fighting =
      int32_t(a->attack * 2 + a->defence * 2 + a->maxhp / 5 + a->speed * 3 + a->hit + a->hitRes + a->crit + a->critRes);
  return a;
}

// Builds a fresh reply from the beast's present state, so handlers that change the beast call it
// after the change.
Ptr<LeagueMonster> Record(SandboxCall& c, const Beast& b) {
  auto m = MakePtr<LeagueMonster>();
  m->leagueId = b.leagueId;
  m->monsterId = b.kind;
  m->name = b.name;
  m->level = b.level;
  m->exp = b.exp;
  // The full cost of the present step, not what is left of it: 15 at level 1.
  m->levelMaxExp = BeastLevelExp(b.level);
  const BeastKind* k = BeastKindOf(b.kind);
  m->type = k ? k->type : 1;
  m->rebirth = b.rebirth;
  m->rebirthExp = b.rebirthExp;
  m->skillId = b.skillId;
  m->buffId = b.buffId;
  m->attr = AttrOf(b);
  m->fighting = m->attr->fighting;
  // Locked powers are sent as well, with level 0 and no bonus.
  for (const auto& [type, g] : b.powers) {
    auto r = MakePtr<LeagueMonsterRing>();
    r->type = type;
    r->level = g.level;
    r->exp = g.exp;
    r->fixAttribute = PowerFix(type, g.level);
    m->leagueMonsterRings.push_back(r);
  }
  // Sends the eight skills of the present kind in order, though the map may hold those of other
  // kinds too.
  for (int n = 1; n <= 8; ++n) {
    const int32_t id = SkillOf(b.kind, n);
    auto s = MakePtr<MonsterSkillInfo>();
    s->skillId = id;
    auto it = b.skills.find(id);
    s->level = it == b.skills.end() ? 1 : it->second.level;
    s->exp = it == b.skills.end() ? 0 : it->second.exp;
    m->monsterSkillInfos.push_back(s);
  }
  return m;
}

Ptr<LeagueMonsterEquip> EquipRecord(const Beast& b, int32_t type) {
  auto e = MakePtr<LeagueMonsterEquip>();
  e->type = type;
  // at() throws for a type the beast does not have, so callers check the type first or run through
  // 7 to 10.
  const Growth& g = b.equips.at(type);
  e->level = g.level;
  e->exp = g.exp;
  return e;
}

// Adds `count` to a growth whose next step costs `cost(level)`, up to `top`; what would go past the top is not
// taken. Returns how many were used.
template <class Cost>
int32_t Grow(int32_t& level, int32_t& exp, int32_t count, int32_t top, Cost cost) {
  // Level and experience are changed in place. With BeastLevelExp, level 1 with 10 experience and
  // 20 items uses 5 to reach level 2 (cost 15), then puts 15 towards the next 20, and returns 20.
  int32_t used = 0;
  while (count > 0 && level < top) {
    // Fills at most the present step. Experience has to start below the step's cost, or the
    // difference would turn negative.
    const int32_t step = std::min(count, cost(level) - exp);
    exp += step;
    used += step;
    count -= step;
    // Subtracting is not needed, because a step never overshoots and the experience is exactly the
    // cost here.
    if (exp >= cost(level)) {
      exp = 0;
      ++level;
    }
  }
  return used;
}

void NeedItems(SandboxCall& c, int32_t item, int32_t count) {
  // Zero and negative counts have to be caught apart, since the comparison with the bag below
  // would let them through.
  if (count < 1) Refuse(GameCode::kTooFewItems, "道具数量不足");
  if (c.ItemCount(item) < count) Refuse(GameCode::kTooFewItems, "道具数量不足");
}

// With false only the leader passes; with true the deputy does too.
void NeedTitle(SandboxCall& c, bool deputyToo) {
  const int32_t t = c.player().title;
  if (t != kLeader && !(deputyToo && t == kDeputy)) Refuse(kNotLeader, "职位不足");
}

}  // namespace

// Uses the same AttrOf as the replies, so a mine's guard has the numbers its players are shown.
// Asking for a league's beast for the first time makes it.
GuardBeast GuardBeastOf(SandboxCall& c, int64_t leagueId) {
  const Beast& b = BeastOfLeague(c, leagueId);
  const Ptr<PlayerRoleAttr> a = AttrOf(b);
  return GuardBeast{.kind = b.kind,
                    .level = b.level,
                    .attack = a->attack,
                    .defence = a->defence,
                    .speed = a->speed,
                    .maxhp = a->maxhp,
                    .name = b.name};
}

void AddLeagueBeastHandlers(GameCalls& calls) {
  calls.On(ReqLeagueMonster::kQueryLeagueMonster, [](SandboxCall& c) {
    Beast& b = BeastOf(c);
    std::vector<Ptr<LeagueMonsterEquip>> equips;
    for (int32_t t = kFirstEquip; t < kFirstEquip + kEquipTypes; ++t) equips.push_back(EquipRecord(b, t));
    return std::tuple{Record(c, b), equips};
  });
  // A mine's guardian beast, of the league that holds it.
  calls.On(ReqLeagueMine::kQueryLeagueMonster, [](SandboxCall& c, int64_t leagueId) {
    c.player();
    // Goes by the given league id and not the caller's own, so he can look at another league's
    // guardian, or with an id below 1 at the mines' own.
    Beast& b = BeastOfLeague(c, leagueId);
    std::vector<Ptr<LeagueMonsterEquip>> equips;
    for (int32_t t = kFirstEquip; t < kFirstEquip + kEquipTypes; ++t) equips.push_back(EquipRecord(b, t));
    return std::tuple{Record(c, b), equips};
  });
  // The id sent along is ignored; the answer is the beast of the caller's own league.
  calls.On(ReqLeagueMonster::kQueryLeagueMonsterMagical, [](SandboxCall& c, int64_t) { return Record(c, BeastOf(c)); });
  calls.On(ReqLeagueMonster::kChangeName, [](SandboxCall& c, const std::string& name) {
    Beast& b = BeastOf(c);
    NeedTitle(c, false);
    Player& p = c.player();
    // The size counts bytes, so a name in Chinese characters of three UTF-8 bytes each may have
    // eight of them.
    if (name.empty() || name.size() > 24) Refuse(GameCode::kBadName, "名称不符合规范");
    if (p.diamond < kBeastRenameDiamonds) Refuse(kNoDiamond, "钻石不足");
    p.diamond -= kBeastRenameDiamonds;
    b.name = name;
    return true;
  });
  calls.On(ReqLeagueMonster::kUpgradeMonsteLv, [](SandboxCall& c, int32_t count) {
    Beast& b = BeastOf(c);
    NeedItems(c, kLevelItem, count);
    // Without this refusal a beast at the top would use no items and the call would still look
    // like a success.
    if (b.level >= kMaxLevel) Refuse(GameCode::kSkillAtTop, "神兽等级已满");
    // Grow runs first and returns what it used, so items that would go past the cap stay in the
    // bag. NeedItems has made sure that the bag holds the whole count.
    c.TakeItem(kLevelItem, Grow(b.level, b.exp, count, kMaxLevel, BeastLevelExp));
    return Record(c, b);
  });
  calls.On(ReqLeagueMonster::kUpgradeEquipLv, [](SandboxCall& c, int32_t type, int32_t count) {
    Beast& b = BeastOf(c);
    // Checked before the [] below, which would otherwise add a piece of an unknown type to the
    // beast.
    if (!b.equips.contains(type)) Refuse(GameCode::kNoTableRow, "没有这件装备");
    NeedItems(c, kEquipItem, count);
    Growth& g = b.equips[type];
    if (g.level >= kMaxEquipLevel) Refuse(GameCode::kSkillAtTop, "装备等级已满");
    c.TakeItem(kEquipItem, Grow(g.level, g.exp, count, kMaxEquipLevel, EquipCost));
    return std::tuple{Record(c, b), EquipRecord(b, type)};
  });
  calls.On(ReqLeagueMonster::kSetSkillId, [](SandboxCall& c, int32_t skillId) {
    Beast& b = BeastOf(c);
    bool offered = false;
    // Only the first four skills of the present kind can be the active one; the buff handler takes
    // the other four.
    for (int n = 1; n <= 4; ++n) offered |= SkillOf(b.kind, n) == skillId;
    if (!offered) Refuse(GameCode::kNoTableRow, "没有这个技能");
    b.skillId = skillId;
    return Record(c, b);
  });
  calls.On(ReqLeagueMonster::kSetBuffId, [](SandboxCall& c, int32_t skillId) {
    Beast& b = BeastOf(c);
    bool offered = false;
    for (int n = 5; n <= 8; ++n) offered |= SkillOf(b.kind, n) == skillId;
    if (!offered) Refuse(GameCode::kNoTableRow, "没有这个技能");
    b.buffId = skillId;
    return Record(c, b);
  });
  calls.On(ReqLeagueMonster::kUpgradeMonsterSkill, [](SandboxCall& c, int32_t skillId, int32_t count) {
    Beast& b = BeastOf(c);
    auto it = b.skills.find(skillId);
    if (it == b.skills.end()) Refuse(GameCode::kNoTableRow, "没有这个技能");
    NeedItems(c, kSkillItem, count);
    if (it->second.level >= kMaxSkillLevel) Refuse(GameCode::kSkillAtTop, "技能等级到达上限");
    c.TakeItem(kSkillItem, Grow(it->second.level, it->second.exp, count, kMaxSkillLevel, SkillCost));
    return Record(c, b);
  });
  calls.On(ReqLeagueMonster::kUpgradeMonsterRebirth, [](SandboxCall& c, int32_t count) {
    Beast& b = BeastOf(c);
    NeedItems(c, kRebirthItem, count);
    if (b.rebirth >= kMaxGrade) Refuse(GameCode::kTopGrade, "已达到最大转生等级");
    // A rebirth raises the grade alone and leaves the level standing. The first one costs 5 items
    // and the second 10.
    c.TakeItem(kRebirthItem, Grow(b.rebirth, b.rebirthExp, count, kMaxGrade, GradeCost));
    return Record(c, b);
  });
  calls.On(ReqLeagueMonster::kUnlockMagical, [](SandboxCall& c, int32_t type) {
    Beast& b = BeastOf(c);
    NeedTitle(c, false);
    if (!b.powers.contains(type)) Refuse(GameCode::kNoTableRow, "没有这个神通");
    // Keeps an open power from being paid for again and set back to level 1.
    if (b.powers[type].level > 0) Refuse(kPowerOpen, "神通已开启");
    Player& p = c.player();
    if (p.diamond < kUnlockDiamonds) Refuse(kNoDiamond, "钻石不足");
    p.diamond -= kUnlockDiamonds;
    b.powers[type] = Growth{1, 0};
    return Record(c, b);
  });
  calls.On(ReqLeagueMonster::kUpgradeMagicalLv, [](SandboxCall& c, int32_t type, int32_t count) {
    Beast& b = BeastOf(c);
    // The order matters: contains comes first, so that [] does not create an entry for an unknown
    // type.
    if (!b.powers.contains(type) || b.powers[type].level < 1) Refuse(GameCode::kSlotLocked, "神通未开启");
    NeedItems(c, kMagicItem, count);
    Growth& g = b.powers[type];
    if (g.level >= kMaxPowerLevel) Refuse(GameCode::kSkillAtTop, "神通等级已满");
    // The cost of the next level is the count of that level's row.
    c.TakeItem(kMagicItem, Grow(g.level, g.exp, count, kMaxPowerLevel, [](int32_t l) { return PowerCost(l + 1); }));
    // Built after Grow, so it carries the new level and its bonus.
    auto r = MakePtr<LeagueMonsterRing>();
    r->type = type;
    r->level = g.level;
    r->exp = g.exp;
    r->fixAttribute = PowerFix(type, g.level);
    return std::tuple{Record(c, b), r};
  });
  calls.On(ReqLeagueMonster::kQueryMonsterSuits, [](SandboxCall& c) {
    Beast& b = BeastOf(c);
    std::vector<Ptr<LeagueMonsterSuits>> out;
    for (int32_t id : b.owned) {
      auto s = MakePtr<LeagueMonsterSuits>();
      s->monsterId = id;
      s->type = BeastKindOf(id) ? BeastKindOf(id)->type : 0;
      out.push_back(s);
    }
    return out;
  });
  calls.On(ReqLeagueMonster::kBuyMonsterId, [](SandboxCall& c, int32_t monsterId) {
    Beast& b = BeastOf(c);
    NeedTitle(c, true);
    const BeastKind* k = BeastKindOf(monsterId);
    if (!k) Refuse(GameCode::kNoTableRow, "没有这种神兽");
    // Keeps a kind from being paid for twice.
    if (std::find(b.owned.begin(), b.owned.end(), monsterId) != b.owned.end()) Refuse(kKindOwned, "已拥有该形态");
    Player& p = c.player();
    if (p.diamond < k->diamond) Refuse(kNoDiamond, "钻石不足");
    p.diamond -= k->diamond;
    // Buying only adds the kind to those owned; the beast keeps its present one until a separate
    // call switches it.
    b.owned.push_back(monsterId);
    auto s = MakePtr<LeagueMonsterSuits>();
    s->monsterId = monsterId;
    s->type = k->type;
    return s;
  });
  calls.On(ReqLeagueMonster::kChangeLeagueMoster, [](SandboxCall& c, int32_t monsterId) {
    Beast& b = BeastOf(c);
    NeedTitle(c, true);
    if (std::find(b.owned.begin(), b.owned.end(), monsterId) == b.owned.end()) Refuse(kKindNotOwned, "尚未拥有该形态");
    // Switching costs nothing once the kind is owned.
    ChooseKind(b, monsterId);
    // The league's record names the kind too, so it has to follow, or the league lists would go on
    // showing the old one.
    if (LeagueWorld::Book* book = LeagueWorld::OfLeague(c, c.player().leagueId); book && book->league)
      book->league->leagueMonsterId = monsterId;
    return Record(c, b);
  });
}
