/*
 * Generates whole battles from two line-ups, wave by wave, and writes each as the records a battle
 * screen can replay. Fight checks that waves come in order and hands the work to FightWave, which
 * copies the carried left side, fights the rounds through Act and stores the outcome for the next
 * wave. Each line function changes the units first and then closes its line, so the snapshots show
 * the state after the blow. One seeded generator feeds the odds, so the order of draws is part of
 * the result. Kinds of line that the options require wait in a pending set and are forced when a
 * turn allows them.
 */
#include "sandbox/BattleGen.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

namespace {

constexpr int32_t kFullAnger = 100;
constexpr int32_t kAngerPerStrike = 35, kAngerPerHurt = 15;
constexpr int32_t kBuffRounds = 2;
// A transformed combatant strikes this many turns in its second form, then takes its own form again.
constexpr int32_t kShiftedTurns = 0;
constexpr int32_t kBurn = 131, kStack = 7044;
constexpr double kCritFactor = 1.6, kSkillFactor = 1.4, kHealFactor = 1.2, kPetFactor = 0.8, kBurnFactor = 0.15;
constexpr int32_t kWinStars = 3;
// The skill cast by a combatant whose line-up names none.
constexpr int32_t kDefaultSkill = 1001;

// Ids up to 3, and 900 and 901, do not count as a skill of the fighter's own, so such a fighter
// casts kDefaultSkill. With skillId 0 the answer is 1001, with 2005 it is 2005.
int32_t SkillOf(const GenFighter& f) {
  return f.skillId > 3 && f.skillId != 900 && f.skillId != 901 ? f.skillId : kDefaultSkill;
}

// splitmix64: the same numbers from the same seed on every machine.
class GenRandom {
 public:
  explicit GenRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // The upper 53 bits fill a double's mantissa exactly, so the result lies in [0, 1) and never
  // reaches 1. Chance(0) is therefore never true and Chance(1) always is.
  double Unit() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53); }
  bool Chance(double p) { return Unit() < p; }
  // An empty range gives 0 without drawing a number, so the caller must make sure that there is
  // something to index.
  size_t Pick(size_t n) { return n ? static_cast<size_t>(Next() % n) : 0; }

 private:
  uint64_t state_;
};

struct GenBuff {
  int32_t type = 0;
  int32_t rounds = 0;
};

// A combatant while a wave is fought.
struct Unit {
  GenFighter f;
  bool left = false;
  int64_t hp = 0, hpMax = 0;
  int32_t anger = 0;
  bool shifted = false;
  bool shiftUsed = false;    // it transforms once a wave
  bool skillCast = false;    // it has cast its own skill in this battle
  int32_t shiftedTurns = 0;  // turns acted since the transformation
  std::vector<GenBuff> buffs;
  int64_t damageDone = 0;
  bool alive() const { return hp > 0; }
};

// Copies the unit's state at this moment; later blows do not reach a snapshot already taken. Buffs
// pass on their type only, not the rounds they have left.
Ptr<AttackerSnap> Snap(const Unit& u, int32_t skillId) {
  auto s = MakePtr<AttackerSnap>();
  s->roleId = u.f.roleId;
  s->hp = u.hp;
  s->isAlive = u.alive();
  s->isLeft = u.left;
  s->anger = u.anger;
  s->skillId = skillId;
  s->maxhp = u.hpMax;
  for (const GenBuff& b : u.buffs) {
    auto rb = MakePtr<RoleBuffEffectSnap>();
    rb->effectType = b.type;
    s->buff.push_back(rb);
  }
  return s;
}

// The line-up entry for a unit: its state when called, plus the look and class that stay fixed
// through the battle. FightWave calls it before any blow, so the entries show how the wave begins.
Ptr<Attacker> TeamEntry(const Unit& u) {
  auto a = MakePtr<Attacker>();
  a->roleId = u.f.roleId;
  a->hp = u.hp;
  a->hpMax = u.hpMax;
  a->isAlive = u.alive();
  a->isActive = true;
  a->isLeft = u.left;
  a->anger = u.anger;
  a->pos = u.f.pos;
  for (const GenBuff& b : u.buffs) {
    auto rb = MakePtr<RoleBuffEffect>();
    rb->effectType = b.type;
    a->buff.push_back(rb);
  }
  auto r = MakePtr<TinyRole>();
  r->level = u.f.level;
  r->modelId = u.f.modelId;
  r->modelExtra = u.f.suit;
  r->npcType = u.f.npcType;
  r->roleClass = u.f.roleClass;
  r->element = u.f.element;
  r->skillId = u.f.skillId;
  r->name = u.f.name;
  a->roleInfo = r;
  return a;
}

// Enters a fighter at full hit points. The left side passes through here once, when the battle is
// built, while rivals are made anew for each wave.
Unit MakeUnit(const GenFighter& f, bool left) {
  Unit u;
  u.f = f;
  u.left = left;
  u.hpMax = GenHpOf(f);
  u.hp = u.hpMax;
  // A combatant that can transform enters with full energy, as its line-up says.
  u.anger = f.canShift ? kFullAnger : 0;
  return u;
}

Ptr<AttackEffect> Effect(const Unit& by, const Unit& on, int32_t type, std::vector<int32_t> hp, int32_t magicId = 1) {
  auto e = MakePtr<AttackEffect>();
  e->attackerRoleId = by.f.roleId;
  e->defenceRoleId = on.f.roleId;
  e->attackLeft = by.left;
  e->defencerLeft = on.left;
  e->attackType = type;
  e->magicId = magicId;
  e->hp = std::move(hp);
  return e;
}

}  // namespace

// A fighter without numbers of its own gets them from its level: at level 10, 600 + 90 * 10 = 1500
// hit points and 60 + 9 * 10 = 150 attack. The level is widened before the multiplication so that
// the product is worked out in 64 bits.
int64_t GenHpOf(const GenFighter& f) { return f.hpMax > 0 ? f.hpMax : 600 + 90 * static_cast<int64_t>(f.level); }
int32_t GenAttackOf(const GenFighter& f) { return f.attack > 0 ? f.attack : 60 + 9 * f.level; }

// Takes over a hero's computed attributes. A zero for hit points or attack still counts as "not
// given", so GenHpOf and GenAttackOf fall back to the level for it.
void GenTakeAttr(GenFighter& f, const PlayerRoleAttr& a) {
  f.hpMax = a.maxhp;
  f.attack = a.attack;
  f.defence = a.defence;
  f.speed = a.speed;
  f.hit = a.hit;
  f.hitRes = a.hitRes;
  f.crit = a.crit;
  f.critRes = a.critRes;
}

namespace {
// The usual odds, for fighters that name neither number; even numbers on both sides give the same.
constexpr double kPlainDodge = 0.1, kPlainCrit = 0.15, kLeastOdds = 0.02, kMostOdds = 0.5;
// The odds grow with this side's share of the two numbers, doubled so that a half share gives
// `plain`. With plain 0.15, 100 against 50 gives 2 * 0.15 * 2/3 = 0.2. The first test also keeps
// the division from having a zero divisor; negative numbers count as zero.
double OddsOf(double plain, int32_t mine, int32_t theirs) {
  if (mine <= 0 && theirs <= 0) return plain;
  const double share = static_cast<double>(std::max(0, mine)) / (std::max(0, mine) + std::max(0, theirs));
  return std::clamp(2 * plain * share, kLeastOdds, kMostOdds);
}
}  // namespace

// A miss is the defender's resistance against the attacker's aim: a hit of 100 against a resistance of 50 misses one
// time in ten.
double GenDodgeOdds(const GenFighter& by, const GenFighter& on) {
  // Checked here because OddsOf would answer 1.5 times the plain odds for two absent numbers.
  // Equal aim and resistance do give 0.15.
  if (by.hit <= 0 && on.hitRes <= 0) return kPlainDodge;
  return OddsOf(kPlainDodge * 1.5, on.hitRes, by.hit);
}
double GenCritOdds(const GenFighter& by, const GenFighter& on) { return OddsOf(kPlainCrit, by.crit, on.critRes); }

// The part of a blow that gets past the defence: an attack of 150 against a defence of 50 keeps
// 150 / 200 = 0.75. Without a defence the blow lands whole.
double GenDefenceShare(int32_t attack, const GenFighter& on) {
  if (on.defence <= 0 || attack <= 0) return 1.0;
  return static_cast<double>(attack) / (static_cast<double>(attack) + on.defence);
}

// The battle's state between calls and during a wave. `leftUnits` holds the left side between
// waves; while a wave runs, its copy `us` is what changes, and FightWave writes it back at the
// end.
struct BattleGen::Impl {
  GenSide left;
  std::vector<GenSide> rights;
  GenOptions options;
  // Must stay declared after `options`: members are initialised in this order, and the generator
  // takes its seed from there.
  GenRandom rnd;
  std::vector<Unit> leftUnits;  // carried from wave to wave
  // The required kinds that have not appeared yet. Wants asks, Done strikes one off; a wanted kind
  // often skips its random draw, so the requirements also shift the numbers that follow.
  std::set<LineKind> pending;
  std::map<int32_t, Ptr<BattleField>> fought;
  int32_t lastWave = 0;
  bool over = false, leftWon = false;

  // One wave's fight.
  std::vector<Unit> us, them;  // us: the left side while a wave runs
  Ptr<BattleRecord> record;
  int32_t round = 0;

  Impl(GenSide l, std::vector<GenSide> r, GenOptions o)
      : left(std::move(l)), rights(std::move(r)), options(std::move(o)), rnd(options.seed) {
    for (const GenFighter& f : left.fighters) leftUnits.push_back(MakeUnit(f, true));
    pending.insert(options.require.begin(), options.require.end());
  }

  std::vector<Unit>& SideOf(const Unit& u) { return u.left ? us : them; }
  std::vector<Unit>& RivalsOf(const Unit& u) { return u.left ? them : us; }
  static bool AnyAlive(const std::vector<Unit>& side) {
    return std::any_of(side.begin(), side.end(), [](const Unit& u) { return u.alive(); });
  }
  std::vector<Unit*> Alive(std::vector<Unit>& side) {
    std::vector<Unit*> out;
    for (Unit& u : side)
      if (u.alive()) out.push_back(&u);
    return out;
  }
  bool Wants(LineKind k) { return pending.count(k) != 0; }
  void Done(LineKind k) { pending.erase(k); }

  // Damage taken: the numbers go down to 0 at most, a fallen combatant loses its energy and buffs.
  int32_t Hurt(Unit& by, Unit& on, double amount) {
    // A blow takes at least 1 and drops the fraction. The return value is the change, zero or
    // negative: 100 hit points hit for 30.7 become 70 and give -30. Damage beyond the last hit
    // point is not credited to the striker.
    const int64_t before = on.hp;
    on.hp = std::max<int64_t>(0, on.hp - std::max<int64_t>(1, static_cast<int64_t>(amount)));
    by.damageDone += before - on.hp;
    if (on.alive()) {
      on.anger = std::min(kFullAnger, on.anger + kAngerPerHurt);
    } else {
      on.anger = 0;
      on.buffs.clear();
      on.shifted = false;
    }
    return static_cast<int32_t>(on.hp - before);
  }
  // Gives back at least 1, but never above the maximum, and returns what was really gained, so 0
  // for a unit at full health. It also works on a fallen unit, which is how ReviveLine raises one.
  int32_t Heal(Unit& on, double amount) {
    const int64_t before = on.hp;
    on.hp = std::min(on.hpMax, on.hp + std::max<int64_t>(1, static_cast<int64_t>(amount)));
    return static_cast<int32_t>(on.hp - before);
  }
  // A unit carries each type once; a second application only restarts its rounds.
  void AddBuff(Unit& on, int32_t type) {
    for (GenBuff& b : on.buffs)
      if (b.type == type) {
        b.rounds = kBuffRounds;
        return;
      }
    on.buffs.push_back({type, kBuffRounds});
  }
  // A blow of `u`'s attack on `on`, less what `on`'s defence holds off.
  double Strike(const Unit& u, const Unit& on) {
    // The attack varies between 0.8 and 1.2 times its value. With an attack of 150 against a
    // defence of 50 the blow is between 90 and 135, before the factor for a crit, skill or pet.
    const int32_t attack = GenAttackOf(u.f);
    return attack * (0.8 + 0.4 * rnd.Unit()) * GenDefenceShare(attack, on.f);
  }

  // The line joins the record at once, so lines keep the order in which they were opened. The
  // attacker's snapshot taken here is replaced by CloseLine.
  Ptr<BattleLine> NewLine(Unit* actor, int32_t skillId) {
    auto line = MakePtr<BattleLine>();
    line->round = round;
    if (actor) line->attacker = Snap(*actor, skillId);
    record->list.push_back(line);
    return line;
  }
  void CloseLine(const Ptr<BattleLine>& line, Unit* actor, int32_t skillId, const std::vector<Unit*>& struck) {
    // Call this last, after energy, form and buffs have changed, since both snapshots are taken
    // now. Defenders appear in the order of `struck`.
    if (actor) line->attacker = Snap(*actor, skillId);
    for (Unit* d : struck) line->defencers.push_back(Snap(*d, skillId));
    for (Unit* d : struck)
      if (!d->alive()) Done(LineKind::Death);
  }

  void NormalAttack(Unit& a);
  void ProtectedAttack(Unit& a, Unit& target, Unit& protector);
  void HealLine(Unit& a, Unit& target);
  void SkillLine(Unit& a, int32_t skillId, bool shift);
  void ShiftBackLine(Unit& a);
  void ReviveLine(Unit& a, Unit& fallen);
  void SettleAtOnceLine(Unit& a);
  void PetLine(const GenFighter& pet, bool petLeft);
  void SettlementLine();
  void Act(Unit& a);
  Ptr<BattleField> FightWave(int32_t wave, int32_t petId);
  Ptr<BattleResult> Result(bool won) const;
};

void BattleGen::Impl::NormalAttack(Unit& a) {
  // Relies on a living rival: Pick would give 0 for an empty list and the index would miss.
  // FightWave checks this before each turn.
  auto rivals = Alive(RivalsOf(a));
  Unit& t = *rivals[rnd.Pick(rivals.size())];
  auto friends = Alive(SideOf(t));
  Unit* protector = nullptr;
  // Every living companion of the target gets its own draw, and the last one to succeed steps in.
  // A wanted protection takes the last companion without drawing; a target standing alone cannot
  // be protected, so the wish stays pending.
  for (Unit* f : friends)
    if (f != &t && (Wants(LineKind::Protect) || rnd.Chance(0.08))) protector = f;
  if (protector) return ProtectedAttack(a, t, *protector);
  auto line = NewLine(&a, kSkillAttack);
  int32_t type = AttackEffect::TYPE_HIT;
  // A miss is decided before a crit, so with both pending the first blow misses and a later one
  // crits. A miss carries no number and does no harm, yet the attacker still gains its energy.
  if (Wants(LineKind::Dodge) || rnd.Chance(GenDodgeOdds(a.f, t.f)))
    type = AttackEffect::TYPE_DODGE;
  else if (Wants(LineKind::Crit) || rnd.Chance(GenCritOdds(a.f, t.f)))
    type = AttackEffect::TYPE_CRIT;
  std::vector<int32_t> hp;
  if (type != AttackEffect::TYPE_DODGE)
    hp.push_back(Hurt(a, t, Strike(a, t) * (type == AttackEffect::TYPE_CRIT ? kCritFactor : 1)));
  a.anger = std::min(kFullAnger, a.anger + kAngerPerStrike);
  line->list.push_back(Effect(a, t, type, hp));
  CloseLine(line, &a, kSkillAttack, {&t});
  Done(type == AttackEffect::TYPE_DODGE  ? LineKind::Dodge
       : type == AttackEffect::TYPE_CRIT ? LineKind::Crit
                                         : LineKind::Attack);
}

void BattleGen::Impl::ProtectedAttack(Unit& a, Unit& target, Unit& protector) {
  auto line = NewLine(&a, kSkillAttack);
  // Two effects tell one blow: the target's has no number, and the protector takes all the damage.
  // Both are listed as defenders so that each gets a snapshot.
  line->list.push_back(Effect(a, target, AttackEffect::TYPE_BE_PROTECT, {}));
  line->list.push_back(Effect(a, protector, AttackEffect::TYPE_PROTECT, {Hurt(a, protector, Strike(a, protector))}));
  a.anger = std::min(kFullAnger, a.anger + kAngerPerStrike);
  CloseLine(line, &a, kSkillAttack, {&target, &protector});
  Done(LineKind::Protect);
}

void BattleGen::Impl::HealLine(Unit& a, Unit& target) {
  auto line = NewLine(&a, kSkillHeal);
  // Healing has no random part: an attack of 150 restores 150 * 1.2 = 180, cut off at the maximum.
  line->list.push_back(
      Effect(a, target, AttackEffect::TYPE_WHITE_MAGIC, {Heal(target, GenAttackOf(a.f) * kHealFactor)}));
  a.anger = std::min(kFullAnger, a.anger + kAngerPerStrike);
  CloseLine(line, &a, kSkillHeal, {&target});
  Done(LineKind::Heal);
}

void BattleGen::Impl::SkillLine(Unit& a, int32_t skillId, bool shift) {
  auto line = NewLine(&a, skillId);
  auto rivals = Alive(RivalsOf(a));
  std::vector<Unit*> struck;
  for (Unit* t : rivals) {
    // At most the first three living rivals by slot are hit. Units with volleys alternate the two
    // kinds, so three targets get A, B, A.
    if (struck.size() >= 3) break;
    // A skill's hits carry its id, or the kind of volley; a transformation's hits are plain magic.
    const int32_t volley = struck.size() % 2 == 0 ? kVolleyA : kVolleyB;
    const int32_t magic = shift ? 1 : a.f.volleys ? volley : skillId;
    line->list.push_back(
        Effect(a, *t, AttackEffect::TYPE_BLACK_MAGIC, {Hurt(a, *t, Strike(a, *t) * kSkillFactor)}, magic));
    // Half of the survivors on average get a buff, either type being equally likely. Only kBurn
    // costs hit points later; kStack is just shown in the snapshots.
    if (t->alive() && rnd.Chance(0.5)) AddBuff(*t, rnd.Chance(0.5) ? kBurn : kStack);
    struck.push_back(t);
  }
  // Spent before the line closes, so that the snapshot shows the empty bar. `skillCast` lasts for
  // the whole battle and opens the way to the transformation, whereas `shiftUsed` is cleared
  // between waves.
  a.anger = 0;
  if (shift) {
    a.shifted = a.shiftUsed = true;
    a.shiftedTurns = 0;
  } else {
    a.skillCast = true;
  }
  CloseLine(line, &a, skillId, struck);
  Done(shift ? LineKind::Shift : LineKind::Skill);
}

// The return to the combatant's own form strikes nobody.
void BattleGen::Impl::ShiftBackLine(Unit& a) {
  auto line = NewLine(&a, kSkillShiftBack);
  // Going back takes the whole turn and gives no energy.
  a.shifted = false;
  a.shiftedTurns = 0;
  CloseLine(line, &a, kSkillShiftBack, {});
  Done(LineKind::ShiftBack);
}

void BattleGen::Impl::ReviveLine(Unit& a, Unit& fallen) {
  const int32_t skill = SkillOf(a.f);
  auto line = NewLine(&a, skill);
  // Half of the maximum comes back, 750 of 1500. The fallen unit has neither energy nor buffs,
  // because Hurt took them when it fell.
  line->list.push_back(Effect(a, fallen, AttackEffect::TYPE_WHITE_MAGIC, {Heal(fallen, fallen.hpMax / 2.0)}));
  a.anger = 0;
  CloseLine(line, &a, skill, {&fallen});
  Done(LineKind::Revive);
}

void BattleGen::Impl::SettleAtOnceLine(Unit& a) {
  auto line = NewLine(&a, kSkillNone);
  a.anger = std::min(kFullAnger, a.anger + kAngerPerStrike);
  // The unit is both attacker and target of an effect without a number; all that changes is its
  // energy.
  line->list.push_back(Effect(a, a, AttackEffect::TYPE_ANGER, {}));
  CloseLine(line, &a, kSkillNone, {});
  Done(LineKind::SettleAtOnce);
}

void BattleGen::Impl::PetLine(const GenFighter& pet, bool petLeft) {
  Unit p = MakeUnit(pet, petLeft);
  // The pet is a temporary unit under the shared pet id, by which KindsOf knows it. The damage it
  // does is counted on this temporary and so never competes for the best fighter.
  p.f.roleId = kPetRoleId;
  auto line = NewLine(&p, SkillOf(pet));
  std::vector<Unit*> struck;
  for (Unit* t : Alive(RivalsOf(p))) {
    line->list.push_back(Effect(p, *t, AttackEffect::TYPE_BLACK_MAGIC, {Hurt(p, *t, Strike(p, *t) * kPetFactor)}));
    struck.push_back(t);
  }
  CloseLine(line, &p, SkillOf(pet), struck);
  Done(LineKind::Pet);
}

// Burning buffs bite at the end of a round, and every buff wears off after its rounds.
void BattleGen::Impl::SettlementLine() {
  // Units with 1 hit point are left out: Hurt takes at least 1 and would fell them.
  std::vector<Unit*> bitten;
  for (auto* side : {&us, &them})
    for (Unit& u : *side)
      if (u.hp > 1 && std::any_of(u.buffs.begin(), u.buffs.end(), [](const GenBuff& b) { return b.type == kBurn; }))
        bitten.push_back(&u);
  const bool wanted = Wants(LineKind::Settlement);
  // With nothing to show, the buffs still lose a round, only without a line.
  if (bitten.empty() && !wanted) {
    for (auto* side : {&us, &them})
      for (Unit& u : *side) std::erase_if(u.buffs, [](GenBuff& b) { return --b.rounds <= 0; });
    return;
  }
  auto line = NewLine(nullptr, 0);
  for (Unit* u : bitten) {
    // Stands in as the striker from the other side, so no real unit is credited with burn damage.
    // With a maximum of 1500 a burn takes 225, but from a unit with 100 left it takes 99.
    Unit nobody;
    nobody.left = !u->left;
    // A burn wears down but never fells, so two sides cannot fall together.
    const double bite = std::min<double>(u->hpMax * kBurnFactor, static_cast<double>(u->hp - 1));
    line->list.push_back(Effect(nobody, *u, kBurn, {Hurt(nobody, *u, bite)}));
  }
  // Comes after the bites and before CloseLine: a buff given this round has two rounds, so it
  // bites now and at the end of the next, and the snapshots show only buffs that go on.
  for (auto* side : {&us, &them})
    for (Unit& u : *side) std::erase_if(u.buffs, [](GenBuff& b) { return --b.rounds <= 0; });
  CloseLine(line, nullptr, 0, bitten);
  Done(LineKind::Settlement);
}

void BattleGen::Impl::Act(Unit& a) {
  // Picks one action by priority, and each branch ends the turn. A unit that can transform starts
  // with full energy, so left to itself it casts its skill on turn one, transforms on turn two and
  // returns to its own form on turn three.
  auto friends = Alive(SideOf(a));
  Unit* fallen = nullptr;
  for (Unit& u : SideOf(a))
    if (!u.alive()) fallen = &u;
  // The companion, perhaps the unit itself, with the smallest share of hit points below 60
  // percent. Cross-multiplying compares the shares without division: 90 of 200 beats 50 of 100, as
  // 90 * 100 < 50 * 200.
  Unit* hurt = nullptr;
  for (Unit* f : friends)
    if (f->hp * 10 < f->hpMax * 6 && (!hurt || f->hp * hurt->hpMax < hurt->hp * f->hpMax)) hurt = f;
  // Its first full energy goes into its own skill; after that it transforms once a wave, at its first turn.
  if (a.f.canShift && !a.shifted && !a.shiftUsed && (a.skillCast || Wants(LineKind::Shift)))
    return SkillLine(a, kSkillShift, true);
  if (a.shifted && (++a.shiftedTurns > kShiftedTurns || Wants(LineKind::ShiftBack))) return ShiftBackLine(a);
  // Revival happens only while it is a required kind; otherwise the fallen stay down. Being ahead
  // of the skill, it is not held back by full energy.
  if (fallen && Wants(LineKind::Revive)) return ReviveLine(a, *fallen);
  if (a.anger >= kFullAnger || Wants(LineKind::Skill)) return SkillLine(a, SkillOf(a.f), false);
  // A wanted heal with nobody below the threshold goes to the unit itself, and may then restore 0.
  if ((a.f.healer && hurt) || Wants(LineKind::Heal)) return HealLine(a, hurt ? *hurt : a);
  if (Wants(LineKind::SettleAtOnce) || rnd.Chance(0.03)) return SettleAtOnceLine(a);
  NormalAttack(a);
}

Ptr<BattleField> BattleGen::Impl::FightWave(int32_t wave, int32_t petId) {
  // From here on `us` and `them` must not grow or shrink once filled, because the turn order and
  // the line functions hold pointers into them.
  us = leftUnits;
  them.clear();
  const GenSide& right = rights.at(static_cast<size_t>(wave - 1));
  for (const GenFighter& f : right.fighters) them.push_back(MakeUnit(f, false));

  auto bf = MakePtr<BattleField>();
  bf->wave = wave;
  bf->progressId = options.progressId;
  bf->left = MakePtr<BattleTeam>();
  bf->right = MakePtr<BattleTeam>();
  bf->left->fighting = left.fighting;
  bf->right->fighting = right.fighting;
  for (const Unit& u : us) bf->left->attackerSnap.push_back(TeamEntry(u));
  for (const Unit& u : them) bf->right->attackerSnap.push_back(TeamEntry(u));
  if (left.pet) bf->left->pet = TeamEntry(MakeUnit(*left.pet, true));
  record = MakePtr<BattleRecord>();
  // Pets strike in round 0, before the first turn; KindsOf relies on that number. `petId` only
  // switches the left pet on or off, while the rival pet strikes whenever the wave has one.
  round = 0;
  if (left.pet && petId != 0) PetLine(*left.pet, true);
  if (right.pet) PetLine(*right.pet, false);
  for (round = 1; round <= options.maxRounds && AnyAlive(us) && AnyAlive(them); ++round) {
    // Each round the fastest act first; those of equal speed take turns by slot, the two sides in turn. The fallen
    // and those of a side already beaten sit out.
    std::vector<Unit*> order;
    for (size_t i = 0; i < std::max(us.size(), them.size()); ++i) {
      if (i < us.size()) order.push_back(&us[i]);
      if (i < them.size()) order.push_back(&them[i]);
    }
    // Sorts indices rather than units so that a tie falls back to the slot order. Left speeds 10
    // and 20 against right speeds 20 and 5 give: right first, left second, left first, right
    // second.
    std::vector<size_t> turn(order.size());
    for (size_t i = 0; i < turn.size(); ++i) turn[i] = i;
    std::sort(turn.begin(), turn.end(), [&order](size_t a, size_t b) {
      return order[a]->f.speed != order[b]->f.speed ? order[a]->f.speed > order[b]->f.speed : a < b;
    });
    // The copy is needed because `order` is overwritten while it is being rearranged.
    std::vector<Unit*> bySlot = order;
    for (size_t i = 0; i < turn.size(); ++i) order[i] = bySlot[turn[i]];
    for (Unit* a : order) {
      // Tested at each turn, not once a round, since earlier turns may have felled the unit or its
      // last rival. A skipped unit leaves no entry in the attack order.
      if (!a->alive() || !AnyAlive(RivalsOf(*a))) continue;
      auto ao = MakePtr<AttackOrder>();
      ao->round = round;
      ao->pos = a->f.pos;
      ao->isLeft = a->left;
      record->attackOrder.push_back(ao);
      Act(*a);
    }
    SettlementLine();
  }
  // A fight that runs out of rounds goes to the side with more hit points left.
  int64_t ourHp = 0, theirHp = 0;
  for (const Unit& u : us) ourHp += u.hp;
  for (const Unit& u : them) theirHp += u.hp;
  // Equal hit points when the rounds run out count as a loss for the left side.
  const bool won = AnyAlive(us) && (!AnyAlive(them) || ourHp > theirHp);
  record->leftWin = won;
  // Damage counts and `skillCast` travel along too, and the fallen enter the next wave still
  // fallen.
  leftUnits = us;
  // The next wave begins with the energy and hit points left, without buffs, and in the combatants' own forms.
  for (Unit& u : leftUnits) {
    u.buffs.clear();
    u.shifted = u.shiftUsed = false;
  }
  const bool last = wave >= static_cast<int32_t>(rights.size());
  bf->record = record;
  // A lost wave ends the battle as surely as the last one won, and only then is a result attached.
  // A loss also offers the revival that Revive carries out.
  bf->terminal = !won || last;
  bf->revive = !won;
  if (bf->terminal) bf->result = Result(won);
  over = bf->terminal;
  leftWon = won && last;
  lastWave = wave;
  return bf;
}

Ptr<BattleResult> BattleGen::Impl::Result(bool won) const {
  auto r = MakePtr<BattleResult>();
  r->leftWin = won;
  int32_t dead = 0;
  const Unit* mvp = nullptr;
  // Reads `us` as the wave left it, with damage summed over the waves so far. On a tie the earlier
  // slot stays the best fighter.
  for (const Unit& u : us) {
    if (!u.alive()) ++dead;
    if (!mvp || u.damageDone > mvp->damageDone) mvp = &u;
  }
  r->roleDead = dead;
  r->mvpRoleId = mvp ? mvp->f.roleId : 0;
  if (won) {
    // Each fallen hero costs a star, but a win keeps at least one: none fallen gives 3, two or
    // more give 1. Rewards grow with the number of waves, so three waves give 300 gold and 150
    // experience.
    r->star = std::max(1, kWinStars - dead);
    r->newStar = r->star;
    r->gold = 100 * static_cast<int32_t>(rights.size());
    r->exp = 50 * static_cast<int32_t>(rights.size());
  }
  r->player = MakePtr<LevelAndExp>();
  for (const Unit& u : us) {
    auto le = MakePtr<LevelAndExp>();
    le->roleId = u.f.roleId;
    le->oldLevel = u.f.level;
    r->roles.push_back(le);
  }
  return r;
}

BattleGen::BattleGen(GenSide left, std::vector<GenSide> rightWaves, GenOptions options)
    : impl_(std::make_unique<Impl>(std::move(left), std::move(rightWaves), std::move(options))) {}
BattleGen::~BattleGen() = default;
BattleGen::BattleGen(BattleGen&&) noexcept = default;
BattleGen& BattleGen::operator=(BattleGen&&) noexcept = default;

Ptr<BattlePosInfo> BattleGen::PosInfo() const {
  auto info = MakePtr<BattlePosInfo>();
  info->progressId = impl_->options.progressId;
  auto l = MakePtr<TeamPosInfo>();
  l->fighting = impl_->left.fighting;
  // Units are built anew from the line-ups, so this shows the starting positions at full health
  // even after waves have been fought.
  for (const GenFighter& f : impl_->left.fighters) l->attackers.push_back(TeamEntry(MakeUnit(f, true)));
  info->left.push_back(l);
  for (const GenSide& side : impl_->rights) {
    auto r = MakePtr<TeamPosInfo>();
    r->fighting = side.fighting;
    for (const GenFighter& f : side.fighters) r->attackers.push_back(TeamEntry(MakeUnit(f, false)));
    info->right.push_back(r);
  }
  if (!impl_->rights.empty() && impl_->rights[0].pet) info->enemyPetId = impl_->rights[0].pet->modelId;
  return info;
}

// Takes effect with the next wave that is fought; fields already stored keep the pet they had.
void BattleGen::SendPet(std::optional<GenFighter> pet) { impl_->left.pet = std::move(pet); }

Ptr<BattleField> BattleGen::Fight(int32_t wave, int32_t petId) {
  // Asking again for a fought wave returns the same field without drawing numbers, even after the
  // battle has ended. Otherwise only the next wave is accepted: after wave 1, Fight(3) gives
  // nullptr.
  if (auto it = impl_->fought.find(wave); it != impl_->fought.end()) return it->second;
  if (wave < 1 || wave > Waves() || wave != impl_->lastWave + 1 || impl_->over) return nullptr;
  auto bf = impl_->FightWave(wave, petId);
  impl_->fought[wave] = bf;
  return bf;
}

Ptr<BattleField> BattleGen::Revive() {
  // Only a lost battle can be taken up again.
  if (!impl_->over || impl_->leftWon || impl_->lastWave < 1) return nullptr;
  const int32_t wave = impl_->lastWave;
  for (Unit& u : impl_->leftUnits) {
    u.hp = u.hpMax;
    u.anger = 0;
    u.buffs.clear();
    u.shifted = false;
  }
  // All three steps are needed for Fight to run the wave again: it refuses a finished battle,
  // wants the wave after `lastWave`, and would return the stored defeat. The rivals return at full
  // health, the generator carries on from where it was, and the left pet does not strike.
  impl_->over = false;
  impl_->lastWave = wave - 1;
  impl_->fought.erase(wave);
  auto bf = Fight(wave, 0);
  return bf;
}

int32_t BattleGen::Waves() const { return static_cast<int32_t>(impl_->rights.size()); }
bool BattleGen::Over() const { return impl_->over; }
bool BattleGen::LeftWon() const { return impl_->leftWon; }
std::vector<LineKind> BattleGen::Missing() const { return {impl_->pending.begin(), impl_->pending.end()}; }

// Works out the kinds from the line's contents alone, so it must agree with what the line
// functions write. Only the first effect tells a miss or a crit. A revival carries the reviver's
// skill id and is therefore reported as Skill.
std::vector<LineKind> BattleGen::KindsOf(const BattleLine& line) {
  std::vector<LineKind> kinds;
  if (!line.attacker) {
    kinds.push_back(LineKind::Settlement);
  } else if (line.attacker->roleId == kPetRoleId && line.round == 0) {
    kinds.push_back(LineKind::Pet);
  } else {
    const int32_t skill = line.attacker->skillId;
    bool protect = false;
    for (const auto& e : line.list)
      if (e && e->attackType == AttackEffect::TYPE_PROTECT) protect = true;
    const int32_t first = line.list.empty() || !line.list[0] ? 0 : line.list[0]->attackType;
    if (skill == kSkillAttack) {
      kinds.push_back(protect                             ? LineKind::Protect
                      : first == AttackEffect::TYPE_DODGE ? LineKind::Dodge
                      : first == AttackEffect::TYPE_CRIT  ? LineKind::Crit
                                                          : LineKind::Attack);
    } else if (skill == kSkillHeal) {
      kinds.push_back(LineKind::Heal);
    } else if (skill == kSkillNone) {
      kinds.push_back(LineKind::SettleAtOnce);
    } else if (skill == kSkillShift) {
      kinds.push_back(LineKind::Shift);
    } else if (skill == kSkillShiftBack) {
      kinds.push_back(LineKind::ShiftBack);
    } else {
      kinds.push_back(LineKind::Skill);
    }
  }
  // Added on top of the line's own kind, once for each fallen defender, so one line can report
  // several deaths.
  for (const auto& d : line.defencers)
    if (d && !d->isAlive) kinds.push_back(LineKind::Death);
  return kinds;
}
