/*
 * Plays a battle wave by wave as a seeded simulation and writes each turn as a record line. Waves
 * turns the line-ups into sides of mutable fighters, snapshots both sides for the field, then lets
 * a Sim fight them. Sim holds the sides by reference, so what the left side loses in one wave it
 * still lacks in the next, while each wave gets a fresh right side. Within a Sim every chance
 * comes from one random stream, so adding, dropping or reordering a draw changes everything after
 * it.
 */
#include "sandbox/BattleGenerator.h"

#include <algorithm>
#include <random>

#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

namespace BattleGenerator {

namespace {

constexpr int32_t kPetRole = 9999;
// Anger grows by one step a turn: a fighter starting at 0 reaches 100 on its fourth turn and stays
// there until a transformation resets it.
constexpr int32_t kAngerFull = 100, kAngerStep = 25;
constexpr int32_t kPoison = 1, kPoisonDamage = 151;
constexpr int32_t kHit = 1, kDodge = 2, kCrit = 3, kBeProtected = 200, kProtect = 201;
constexpr int32_t kDefaultSkill = 100;

// The changing state of a combatant, kept apart from its Attacker, which the fight only reads.
// Zero hit points means dead, and a must not be null.
struct Fighter {
  Ptr<Attacker> a;
  int64_t hp = 0;
  int32_t anger = 0;
  bool poisoned = false;
  bool alive() const { return hp > 0; }
};

using Side = std::vector<Fighter>;

class Sim {
 public:
  Sim(const Options& o, Side& left, Side& right) : o_(o), rng_(o.seed), left_(left), right_(right) {}

  Ptr<BattleRecord> Play(int32_t wave, const Ptr<Attacker>& pet);

 private:
  double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  // A kind that is switched off draws no number, so changing the kinds also shifts the random
  // sequence for the rest of the wave.
  bool Kind(uint32_t k, double p) { return (o_.kinds & k) && Uniform() < p; }
  Fighter* Pick(Side& side) {
    std::vector<Fighter*> alive;
    for (auto& f : side)
      if (f.alive()) alive.push_back(&f);
    if (alive.empty()) return nullptr;
    // With three alive, a draw of 0.5 gives 1.5 and so index 1. The remainder keeps the index in
    // range should the product round up to the size.
    return alive[static_cast<size_t>(Uniform() * static_cast<double>(alive.size())) % alive.size()];
  }
  static bool AllDead(const Side& s) {
    return std::none_of(s.begin(), s.end(), [](const Fighter& f) { return f.alive(); });
  }
  // A quarter of the fighter's full hit points times 8 to 12 tenths: with hpMax 1000 that is 200
  // to 300.
  int64_t Power(const Fighter& f) {
    return std::max<int64_t>(1, f.a->hpMax / 4) * (8 + static_cast<int64_t>(Uniform() * 5)) / 10;
  }
  static Ptr<AttackerSnap> Snap(const Fighter& f, int32_t skillId, bool hurt = true);
  static Ptr<AttackEffect> Effect(int32_t type, const Fighter* from, const Fighter& to, int64_t change);
  // Hit points stop at 0, but effects report the whole blow: a hit of 200 on a fighter with 50
  // left is still written as -200.
  void Damage(Fighter& to, int64_t amount) { to.hp = std::max<int64_t>(0, to.hp - amount); }
  void Act(Fighter& me, Side& mine, Side& theirs, int32_t round);
  void Settle(Side& side, int32_t round);
  Ptr<BattleLine> Line(int32_t round, const Fighter& me, int32_t skillId) {
    auto l = MakePtr<BattleLine>();
    l->round = round;
    l->attacker = Snap(me, skillId);
    return l;
  }

  const Options& o_;
  std::mt19937_64 rng_;
  Side& left_;
  Side& right_;
  Ptr<BattleRecord> rec_;
};

// Copies the state as it is now, so callers apply damage, healing and poison first and take the
// snapshot afterwards.
Ptr<AttackerSnap> Sim::Snap(const Fighter& f, int32_t skillId, bool hurt) {
  auto s = MakePtr<AttackerSnap>();
  s->roleId = f.a->roleId;
  s->isLeft = f.a->isLeft;
  s->hp = f.hp;
  s->isAlive = f.alive();
  s->isHurt = hurt;
  s->anger = f.anger;
  s->skillId = skillId;
  s->maxhp = f.a->hpMax;
  if (f.poisoned) {
    auto b = MakePtr<RoleBuffEffectSnap>();
    b->effectType = kPoison;
    s->buff.push_back(b);
  }
  return s;
}

Ptr<AttackEffect> Sim::Effect(int32_t type, const Fighter* from, const Fighter& to, int64_t change) {
  auto e = MakePtr<AttackEffect>();
  e->attackType = type;
  if (from) {
    e->attackerRoleId = from->a->roleId;
    e->attackLeft = from->a->isLeft;
  }
  e->defenceRoleId = to.a->roleId;
  e->defencerLeft = to.a->isLeft;
  if (change != 0) e->hp.push_back(static_cast<int32_t>(change));
  return e;
}

// Tries a transformation, a heal and a skill in that order and falls back to a normal attack,
// which needs no flag. The first that succeeds writes the turn's single line.
void Sim::Act(Fighter& me, Side& mine, Side& theirs, int32_t round) {
  Fighter* target = Pick(theirs);
  // No foe may be left when the pet felled the whole right side before round 1, or when a side is
  // empty.
  if (!target) return;
  me.anger = std::min(kAngerFull, me.anger + kAngerStep);
  if (me.anger >= kAngerFull && Kind(kShifts, 0.5)) {
    const int64_t dmg = Power(me);
    Damage(*target, dmg);
    // Reset before Line takes its snapshot, so the record shows the caster with its anger already
    // spent.
    me.anger = 0;
    auto l = Line(round, me, 900);
    auto e = Effect(kHit, &me, *target, -dmg);
    e->magicId = 1;
    l->list.push_back(e);
    l->defencers.push_back(Snap(*target, 0));
    rec_->list.push_back(l);
    return;
  }
  // Finds the living ally, possibly the fighter itself, with the fewest hit points among those
  // strictly below half: of 1000, 499 qualifies and 500 does not.
  Fighter* hurt = nullptr;
  for (auto& f : mine)
    if (f.alive() && f.hp * 2 < f.a->hpMax && (!hurt || f.hp < hurt->hp)) hurt = &f;
  if (hurt && Kind(kHeals, 0.5)) {
    // Capped at what is missing: an ally at 40 of 100 gets 60 even from a healer whose power is
    // 250.
    const int64_t heal = std::min(hurt->a->hpMax - hurt->hp, Power(me));
    hurt->hp += heal;
    auto l = Line(round, me, 2);
    auto e = Effect(0, &me, *hurt, heal);
    e->magicId = 1001;
    l->list.push_back(e);
    l->defencers.push_back(Snap(*hurt, 0));
    rec_->list.push_back(l);
    return;
  }
  if (Kind(kSkills, 0.3)) {
    const int32_t skill = me.a->roleInfo && me.a->roleInfo->skillId ? me.a->roleInfo->skillId : kDefaultSkill;
    auto l = Line(round, me, skill);
    for (auto& f : theirs) {
      // The skill strikes the first three living foes in list order, not the target picked above.
      if (!f.alive() || l->defencers.size() >= 3) continue;
      const int64_t dmg = Power(me) * 2 / 3;
      Damage(f, dmg);
      // Poison is given only when settlements are on, since Settle is what makes it hurt and wear
      // off.
      if (Kind(kSettlements, 0.3)) f.poisoned = true;
      auto e = Effect(kHit, &me, f, -dmg);
      if (f.poisoned) {
        auto b = MakePtr<RoleBuffEffect>();
        b->effectType = kPoison;
        e->buff.push_back(b);
      }
      l->list.push_back(e);
      l->defencers.push_back(Snap(f, 0));
    }
    rec_->list.push_back(l);
    return;
  }
  const bool settledAtOnce = Kind(kSettledAtOnce, 0.1);
  auto l = Line(round, me, settledAtOnce ? 3 : 1);
  // The guard is the last living foe other than the target, so a lone target has none. A dodge,
  // drawn afterwards, takes precedence over it.
  Fighter* guard = nullptr;
  if (!settledAtOnce && Kind(kProtection, 0.2))
    for (auto& f : theirs)
      if (f.alive() && &f != target) guard = &f;
  if (!settledAtOnce && Kind(kDodges, 0.15)) {
    l->list.push_back(Effect(kDodge, &me, *target, 0));
    l->defencers.push_back(Snap(*target, 0, false));
  } else if (guard) {
    const int64_t dmg = Power(me);
    Damage(*guard, dmg);
    // Protection takes two effects: the target's carries no change of hit points, the guard's
    // carries the loss.
    l->list.push_back(Effect(kBeProtected, &me, *target, 0));
    l->list.push_back(Effect(kProtect, &me, *guard, -dmg));
    l->defencers.push_back(Snap(*target, 0));
    l->defencers.push_back(Snap(*guard, 0));
  } else {
    const bool crit = Uniform() < 0.2;
    // A power of 250 deals 250 normally and 375 on a critical hit.
    const int64_t dmg = Power(me) * (crit ? 3 : 2) / 2;
    Damage(*target, dmg);
    l->list.push_back(Effect(crit ? kCrit : kHit, &me, *target, -dmg));
    l->defencers.push_back(Snap(*target, 0));
  }
  l->attacker = Snap(me, settledAtOnce ? 3 : 1);
  rec_->list.push_back(l);
}

// Each poisoned survivor loses a twentieth of its full hit points, 50 of 1000, in a line without
// an attacker. This can kill.
void Sim::Settle(Side& side, int32_t round) {
  for (auto& f : side) {
    if (!f.alive() || !f.poisoned) continue;
    const int64_t dmg = std::max<int64_t>(1, f.a->hpMax / 20);
    Damage(f, dmg);
    auto l = MakePtr<BattleLine>();
    l->round = round;
    l->list.push_back(Effect(kPoisonDamage, nullptr, f, -dmg));
    // Decided before the snapshot, so the line shows whether the poison lasts into the next round.
    f.poisoned = f.alive() && Uniform() < 0.5;
    l->defencers.push_back(Snap(f, 0));
    rec_->list.push_back(l);
  }
}

Ptr<BattleRecord> Sim::Play(int32_t, const Ptr<Attacker>& pet) {
  rec_ = MakePtr<BattleRecord>();
  if (pet && Kind(kPets, 1)) {
    auto l = MakePtr<BattleLine>();
    l->round = 0;
    // Filled in by hand because the pet is not a Fighter of either side and cannot be struck.
    l->attacker = MakePtr<AttackerSnap>();
    l->attacker->roleId = kPetRole;
    l->attacker->isLeft = true;
    l->attacker->isAlive = true;
    l->attacker->hp = pet->hp;
    l->attacker->skillId = pet->roleInfo ? pet->roleInfo->skillId : kDefaultSkill;
    for (auto& f : right_) {
      if (!f.alive()) continue;
      const int64_t dmg = std::max<int64_t>(1, f.a->hpMax / 10);
      Damage(f, dmg);
      auto e = MakePtr<AttackEffect>();
      e->attackType = kHit;
      e->attackerRoleId = kPetRole;
      e->attackLeft = true;
      e->defenceRoleId = f.a->roleId;
      e->hp.push_back(static_cast<int32_t>(-dmg));
      l->list.push_back(e);
      l->defencers.push_back(Snap(f, 0));
    }
    rec_->list.push_back(l);
  }
  for (int32_t round = 1; round <= o_.maxRounds; ++round) {
    const size_t n = std::max(left_.size(), right_.size());
    for (size_t i = 0; i < n; ++i) {
      // Sides alternate by index, left first. A fighter felled earlier in the round loses its
      // turn, and the checks after each act stop the round once a side is down.
      if (i < left_.size() && left_[i].alive()) Act(left_[i], left_, right_, round);
      if (AllDead(right_)) break;
      if (i < right_.size() && right_[i].alive()) Act(right_[i], right_, left_, round);
      if (AllDead(left_)) break;
    }
    if (AllDead(left_) || AllDead(right_)) break;
    if (o_.kinds & kSettlements) {
      Settle(left_, round);
      Settle(right_, round);
    }
    if (AllDead(left_) || AllDead(right_)) break;
  }
  // Reaching maxRounds with both sides standing counts as a loss for the left, as does both sides
  // being dead.
  rec_->leftWin = AllDead(right_) && !AllDead(left_);
  return rec_;
}

Side FightersOf(const std::vector<Ptr<Attacker>>& list) {
  Side s;
  // Null entries are dropped, and the turn order follows this list rather than pos.
  for (const auto& a : list)
    if (a) s.push_back({a, a->hp, a->anger, false});
  return s;
}

// The line-up as it stands at the start of a wave.
Ptr<BattleTeam> TeamOf(const Side& side, Ptr<Attacker> pet) {
  auto t = MakePtr<BattleTeam>();
  for (const auto& f : side) {
    // The wave's numbers go into a copy, leaving the fighter's own Attacker as it was. Dead
    // fighters stay in the line-up, marked as not alive.
    auto a = MakePtr<Attacker>(*f.a);
    a->hp = f.hp;
    a->isAlive = f.alive();
    a->anger = f.anger;
    t->attackerSnap.push_back(a);
  }
  t->pet = std::move(pet);
  return t;
}

}  // namespace

Ptr<Attacker> Member(int32_t roleId, bool left, int32_t pos, int32_t modelId, int64_t hp, int32_t skillId) {
  auto a = MakePtr<Attacker>();
  a->roleId = roleId;
  a->isLeft = left;
  a->pos = pos;
  a->hp = a->hpMax = hp;
  a->isAlive = true;
  a->roleInfo = MakePtr<TinyRole>();
  a->roleInfo->modelId = modelId;
  a->roleInfo->skillId = skillId;
  a->roleInfo->level = 10;
  a->roleInfo->npcType = 0;
  return a;
}

Ptr<BattlePosInfo> LineUps(std::vector<Ptr<Attacker>> left, std::vector<std::vector<Ptr<Attacker>>> waves,
                           int64_t progressId) {
  auto info = MakePtr<BattlePosInfo>();
  info->progressId = progressId;
  info->left.push_back(MakePtr<TeamPosInfo>());
  info->left[0]->attackers = std::move(left);
  for (auto& w : waves) {
    info->right.push_back(MakePtr<TeamPosInfo>());
    info->right.back()->attackers = std::move(w);
  }
  return info;
}

std::vector<Ptr<BattleField>> Waves(const BattlePosInfo& info, const Options& options) {
  std::vector<Ptr<BattleField>> out;
  if (info.left.empty() || !info.left[0]) return out;
  // Built once, outside the loop: hit points, anger, poison and deaths carry over, with no
  // recovery between waves.
  Side left = FightersOf(info.left[0]->attackers);
  Ptr<Attacker> pet;
  if ((options.kinds & kPets) && options.petId) {
    pet = Member(kPetRole, true, 0, 200 + options.petId, 1);
    pet->roleInfo->skillId = kDefaultSkill;
  }
  for (size_t w = 0; w < info.right.size(); ++w) {
    if (!info.right[w]) continue;
    Side right = FightersOf(info.right[w]->attackers);
    auto field = MakePtr<BattleField>();
    // Numbered by position, so a null wave is skipped but still uses up its number.
    field->wave = static_cast<int32_t>(w) + 1;
    field->progressId = options.progressId;
    // Both line-ups must be taken before Play, which changes the sides in place.
    field->left = TeamOf(left, pet);
    field->right = TeamOf(right, nullptr);
    Options waveOptions = options;
    // Gives each wave its own sequence: seed 7 becomes 217 for the first wave and 218 for the
    // second.
    waveOptions.seed = options.seed * 31 + w;
    Sim sim(waveOptions, left, right);
    field->record = sim.Play(field->wave, pet);
    field->result = MakePtr<BattleResult>();
    field->result->leftWin = field->record->leftWin;
    field->terminal = !field->record->leftWin || w + 1 == info.right.size();
    field->revive = !field->record->leftWin;
    out.push_back(field);
    pet = nullptr;  // a pet comes once
    if (!field->record->leftWin) break;
  }
  return out;
}

}  // namespace BattleGenerator
