/*
 * Tests the battle generator directly on hand-built sides, and through a sandbox whose game client
 * asks for the same kind of fights by request. In the direct tests waves are played in order from
 * 1, because a generator remembers how the last one ended. The resulting records are then replayed
 * against a separate count of hit points, or boiled down to text, line kinds, attack statistics or
 * transformation lines. Fixed seeds make the generator tests repeatable, so a changed count there
 * comes from changed code and not from luck.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "SandboxRig.h"
#include "api/ReqBattle.h"
#include "api/ReqLogin.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/BattleGen.h"

namespace {

// Hit points, attack and the other combat numbers stay at GenFighter's defaults. The skill follows
// from the role: role 1 gets skill 1001, which the transformation test looks for.
GenFighter Fighter(int32_t roleId, int32_t pos, int32_t level) {
  GenFighter f;
  f.roleId = roleId;
  f.modelId = roleId;
  f.pos = pos;
  f.level = level;
  f.skillId = 1000 + roleId;
  return f;
}

// Role ids count up from firstId and positions from 0: Side(101, 3, 15) gives roles 101, 102 and
// 103 in positions 0, 1 and 2, all of level 15.
GenSide Side(int32_t firstId, int32_t count, int32_t level) {
  GenSide s;
  for (int32_t i = 0; i < count; ++i) s.fighters.push_back(Fighter(firstId + i, i, level));
  return s;
}

// Plays every wave the generator gives while the left side wins.
std::vector<Ptr<BattleField>> FightAll(BattleGen& gen, int32_t petId = 0) {
  std::vector<Ptr<BattleField>> out;
  for (int32_t w = 1; w <= gen.Waves(); ++w) {
    // Fight gives null for a wave that cannot be played, such as one after a lost battle. Null is
    // not stored, so callers may dereference whatever they find in the list.
    auto bf = gen.Fight(w, petId);
    if (!bf) break;
    out.push_back(bf);
    // The terminal wave is stored before the loop ends, so the battle's result is found in the
    // last entry.
    if (bf->terminal) break;
  }
  return out;
}

using Key = std::pair<bool, int32_t>;  // side, role id

// Replays the records as the client applies them and reports the first place where a snapshot disagrees with the
// hit points that the effects so far add up to, or where a wave does not begin where the last one ended.
std::string Inconsistency(const std::vector<Ptr<BattleField>>& waves, bool revived = false) {
  // The running count of hit points, kept apart from the snapshots it is compared with. The key
  // holds the side too, so equal role ids on both sides do not mix.
  std::map<Key, int64_t> hp, hpMax;
  std::ostringstream where;
  for (size_t w = 0; w < waves.size(); ++w) {
    const BattleField& bf = *waves[w];
    for (auto* team : {bf.left.get(), bf.right.get()}) {
      for (const auto& a : team->attackerSnap) {
        Key k{a->isLeft, a->roleId};
        // Only the left side carries its hit points from wave to wave. The first wave has nothing
        // to compare with, and a revived team may start at other values than it ended with.
        if (a->isLeft && w > 0 && !revived && hp.count(k) && hp[k] != a->hp)
          return "wave " + std::to_string(w + 1) + " starts role " + std::to_string(a->roleId) + " at " +
                 std::to_string(a->hp) + " after " + std::to_string(hp[k]);
        if (a->isAlive != (a->hp > 0)) return "team entry alive flag";
        // The team entry sets the starting value; from here to the end of the wave only effects
        // change it.
        hp[k] = a->hp;
        hpMax[k] = a->hpMax;
      }
    }
    for (size_t i = 0; i < bf.record->list.size(); ++i) {
      const BattleLine& line = *bf.record->list[i];
      for (const auto& e : line.list) {
        Key k{e->defencerLeft, e->defenceRoleId};
        // Checked before the map is indexed, since hp[k] would quietly create an unknown combatant
        // with 0 hit points.
        if (!hp.count(k)) return "an effect on an unknown combatant";
        // Changes are signed, damage being negative: 5000 with a change of -600 becomes 4400. The
        // range is checked once the whole effect has been added, not between its parts.
        for (int32_t d : e->hp) hp[k] += d;
        if (hp[k] < 0 || hp[k] > hpMax[k]) return "hit points out of range";
      }
      std::vector<Ptr<AttackerSnap>> snaps = line.defencers;
      // The attacker's own snapshot is checked like the defenders'. A pet is left out because it
      // is not among the team entries and so has no count to compare with.
      if (line.attacker && line.attacker->roleId != BattleGen::kPetRoleId) snaps.push_back(line.attacker);
      for (const auto& s : snaps) {
        Key k{s->isLeft, s->roleId};
        // A wrong alive flag or an anger outside 0 to 100 is reported with the same text as wrong
        // hit points, so the shown and expected numbers can be equal in the message. An expected
        // -1 means an unknown combatant.
        if (!hp.count(k) || hp[k] != s->hp || s->isAlive != (s->hp > 0) || s->anger < 0 || s->anger > 100) {
          where << "wave " << w + 1 << " line " << i << " role " << s->roleId << " shows " << s->hp << " expected "
                << (hp.count(k) ? hp[k] : -1);
          return where.str();
        }
      }
    }
    bool rightAlive = false, leftAlive = false;
    // The key's first part is true for the left side. With both sides still standing either
    // outcome is accepted; a winner with no one left, or a loss to a side that has fallen, is not.
    for (auto& [k, v] : hp) (k.first ? leftAlive : rightAlive) |= v > 0;
    if (bf.record->leftWin && leftAlive == false) return "a win with no one standing";
    if (!rightAlive && !bf.record->leftWin) return "a loss against a fallen side";
    // Each wave brings new foes, so the right side's entries go, while the left side's stay for
    // the comparison at the next wave's start. erase returns the following iterator, which keeps
    // the loop valid.
    for (auto it = hp.begin(); it != hp.end();) it = it->first.first ? std::next(it) : hp.erase(it);
  }
  return {};
}

// Writes a battle as one string, so that two battles can be compared whole. A line of round 1 in
// which role 1 uses skill 1001 begins "1:1/1001", and a line without an attacker has "0/0" there.
// Snapshots are not written, so a difference in them alone does not show.
std::string Dump(const std::vector<Ptr<BattleField>>& waves) {
  std::ostringstream out;
  for (const auto& bf : waves) {
    for (const auto& line : bf->record->list) {
      out << line->round << ":" << (line->attacker ? line->attacker->roleId : 0) << "/"
          << (line->attacker ? line->attacker->skillId : 0);
      for (const auto& e : line->list) {
        out << "," << e->defenceRoleId << "#" << e->attackType;
        for (int32_t d : e->hp) out << "~" << d;
      }
      out << ";";
    }
    out << bf->record->leftWin << "|";
  }
  return out.str();
}

// KindsOf judges one line at a time, but a revival shows only across lines: a combatant seen
// fallen is later seen alive. The fallen are remembered across waves, so foes of different waves
// need different role ids, such as 101 to 103 and 111 to 113; a new foe with a fallen one's id
// would count as revived.
std::set<LineKind> KindsIn(const std::vector<Ptr<BattleField>>& waves) {
  std::set<LineKind> kinds;
  std::set<Key> fallen;
  for (const auto& bf : waves)
    for (const auto& line : bf->record->list) {
      for (LineKind k : BattleGen::KindsOf(*line)) kinds.insert(k);
      for (const auto& d : line->defencers) {
        Key k{d->isLeft, d->roleId};
        if (d->isAlive && fallen.count(k)) kinds.insert(LineKind::Revive);
        if (!d->isAlive)
          fallen.insert(k);
        else
          fallen.erase(k);
      }
    }
  return kinds;
}

}  // namespace

// Puts healing, transformation, pets, revival and settlement into the same battles, so that the
// hit points have to add up when these meet.
TEST(BattleGen, HitPointsAgreeFromLineToLineAndFromWaveToWave) {
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    GenSide left = Side(1, 3, 20);
    left.fighters[2].healer = true;
    left.fighters[0].canShift = true;
    left.pet = Fighter(BattleGen::kPetRoleId, 0, 10);
    std::vector<GenSide> right = {Side(101, 3, 15), Side(111, 3, 18), Side(121, 2, 22)};
    right[1].pet = Fighter(BattleGen::kPetRoleId, 0, 5);
    BattleGen gen(left, right, {.seed = seed, .require = {LineKind::Revive, LineKind::Settlement}});
    auto waves = FightAll(gen, 1);
    ASSERT_FALSE(waves.empty());
    // Stops at the first bad seed, which the message names so that the battle can be run again
    // alone.
    ASSERT_EQ(Inconsistency(waves), "") << "seed " << seed;
    EXPECT_TRUE(waves.back()->terminal);
    EXPECT_TRUE(waves.back()->result);
    EXPECT_EQ(waves.back()->result->leftWin, gen.LeftWon());
    // Waves before the last must carry neither the end mark nor a result, and their numbers start
    // at 1, one above their index.
    for (size_t i = 0; i + 1 < waves.size(); ++i) {
      EXPECT_FALSE(waves[i]->terminal);
      EXPECT_FALSE(waves[i]->result);
      EXPECT_EQ(waves[i]->wave, static_cast<int32_t>(i) + 1);
    }
  }
}

TEST(BattleGen, TheSameSeedGivesTheSameBattleAndAWaveAskedAgainIsTheSame) {
  auto run = [](uint64_t seed) {
    // Builds a new generator for each call, so that two equal texts come from the seed and not
    // from a remembered battle.
    BattleGen gen(Side(1, 3, 10), {Side(101, 3, 10), Side(111, 3, 10)}, {.seed = seed});
    return Dump(FightAll(gen));
  };
  EXPECT_EQ(run(42), run(42));
  EXPECT_NE(run(42), run(43));
  BattleGen gen(Side(1, 3, 30), {Side(101, 3, 5), Side(111, 3, 5)}, {.seed = 9});
  auto first = gen.Fight(1, 0);
  EXPECT_EQ(gen.Fight(1, 0), first) << "a repeated request after a lost connection";
  EXPECT_FALSE(gen.Fight(3, 0)) << "no third wave";
  // The first generator has already played wave 1, so only a fresh one can show that wave 2 is
  // refused when asked for first.
  BattleGen skip(Side(1, 3, 30), {Side(101, 3, 5), Side(111, 3, 5)}, {.seed = 9});
  EXPECT_FALSE(skip.Fight(2, 0)) << "waves come in order";
}

TEST(BattleGen, TheStrongerSideUsuallyWins) {
  struct Case {
    int32_t ours, theirs;
    int minWins, maxWins;  // of 100
  };
  // The sides differ in level alone. The bounds leave room for upsets: at level 30 against 10 up
  // to ten of the 100 fights may be lost.
  for (const Case k : {Case{30, 10, 90, 100}, Case{10, 30, 0, 10}}) {
    int wins = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      BattleGen gen(Side(1, 3, k.ours), {Side(101, 3, k.theirs)}, {.seed = seed});
      FightAll(gen);
      wins += gen.LeftWon();
    }
    EXPECT_GE(wins, k.minWins) << k.ours << " against " << k.theirs;
    EXPECT_LE(wins, k.maxWins) << k.ours << " against " << k.theirs;
  }
}

// What the left side's normal attacks came to over many fights: how they landed and what a plain hit took off.
struct Blows {
  // A hit is counted only if its target still stands, so crits, dodges and hits together can come
  // to less than attacks.
  int attacks = 0, crits = 0, dodges = 0, hits = 0;
  int64_t hitDamage = 0;
  int fights = 0, openedByLeft = 0;  // fights whose first round the left side opened
  // The shares are of all counted attacks, 15 crits in 100 giving 0.15. With nothing counted they
  // are 0, not a division by zero, so callers check the number of attacks first.
  double CritShare() const { return attacks ? double(crits) / attacks : 0; }
  double DodgeShare() const { return attacks ? double(dodges) / attacks : 0; }
  double PerHit() const { return hits ? double(hitDamage) / hits : 0; }
};

// Fighters that name every number: the numbers of a level-20 hero of the sample tables.
GenFighter Numbered(int32_t roleId, int32_t pos) {
  GenFighter f = Fighter(roleId, pos, 20);
  // Without defence a plain hit shows the whole attack of 600. With 5000 hit points a target
  // outlasts eight such blows, which come to 4800, so each fight gives many hits of full weight.
  f.hpMax = 5000, f.attack = 600, f.defence = 0, f.speed = 120;
  f.hit = 100, f.hitRes = 50, f.crit = 50, f.critRes = 50;
  return f;
}

// Fights 60 single-wave battles of three against three and adds up the left side's normal attacks.
// The change is applied to each of the three pairs, after the shared numbers are set, so a case
// names only what differs.
Blows BlowsOf(const std::function<void(GenFighter& ours, GenFighter& theirs)>& change) {
  Blows b;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    GenSide left, right;
    for (int32_t i = 0; i < 3; ++i) {
      left.fighters.push_back(Numbered(1 + i, i));
      right.fighters.push_back(Numbered(101 + i, i));
      change(left.fighters.back(), right.fighters.back());
    }
    BattleGen gen(left, {right}, {.seed = seed});
    auto waves = FightAll(gen);
    EXPECT_EQ(Inconsistency(waves), "") << seed;
    const BattleRecord& r = *waves.at(0)->record;
    ++b.fights;
    b.openedByLeft += r.attackOrder.at(0)->isLeft;
    for (const auto& line : r.list) {
      // Skills, pets and the right side's blows would blur the averages, so only the left side's
      // normal attacks pass.
      if (!line->attacker || !line->attacker->isLeft || line->attacker->skillId != BattleGen::kSkillAttack) continue;
      const int32_t type = line->list.at(0)->attackType;
      if (type != AttackEffect::TYPE_HIT && type != AttackEffect::TYPE_CRIT && type != AttackEffect::TYPE_DODGE)
        continue;  // a blow that an ally stepped in to take
      // Counted after the check above, so that a blow taken by an ally enters neither the total
      // nor the shares.
      ++b.attacks;
      b.crits += type == AttackEffect::TYPE_CRIT;
      b.dodges += type == AttackEffect::TYPE_DODGE;
      // A blow that fells takes only what was left; those that leave the target standing show its full weight.
      if (type == AttackEffect::TYPE_HIT && line->defencers.at(0)->isAlive) {
        ++b.hits;
        // Damage is stored as a negative change, so subtracting it adds: -600 raises the sum by
        // 600.
        b.hitDamage -= line->list[0]->hp.at(0);
      }
    }
  }
  return b;
}

// A fighter's defence holds off part of each blow, its speed lets it act first in the round, its crit and its foe's
// resistance set how often it hits critically, and its hit and its foe's resistance how often it misses.
TEST(BattleGen, TheFightersNumbersDecideTheirBlows) {
  const Blows even = BlowsOf([](GenFighter&, GenFighter&) {});
  // The tolerances below need many attacks. At 300 attacks a true crit share of 0.15 strays by
  // about 0.02, well inside the 0.05 allowed.
  ASSERT_GT(even.attacks, 300);
  EXPECT_NEAR(even.CritShare(), 0.15, 0.05);
  EXPECT_NEAR(even.DodgeShare(), 0.10, 0.04);
  // A spread of a fifth puts single hits between 480 and 720, which average out at 600.
  EXPECT_NEAR(even.PerHit(), 600, 40) << "no defence takes off the whole attack, give or take a fifth";
  EXPECT_EQ(even.openedByLeft, even.fights) << "of equal speed the left side's first slot opens the fight";

  struct Case {
    const char* what;
    std::function<void(GenFighter& ours, GenFighter& theirs)> change;
    std::function<void(const Blows&)> expect;
  };
  // Each case changes one number from the even fight above, so a failure points at that number. A
  // single point is enough for speed: 121 against 120 takes the opening from the left side in all
  // fights.
  const Case cases[] = {
      {"their defence equal to our attack halves each blow", [](GenFighter&, GenFighter& t) { t.defence = 600; },
       [](const Blows& b) { EXPECT_NEAR(b.PerHit(), 300, 25); }},
      {"they are faster and open the fight", [](GenFighter&, GenFighter& t) { t.speed = 121; },
       [](const Blows& b) { EXPECT_EQ(b.openedByLeft, 0); }},
      {"a high crit hits critically far more often", [](GenFighter& o, GenFighter&) { o.crit = 450; },
       [](const Blows& b) { EXPECT_GT(b.CritShare(), 0.2); }},
      {"their high crit resistance makes critical hits rare", [](GenFighter&, GenFighter& t) { t.critRes = 1000; },
       [](const Blows& b) { EXPECT_LT(b.CritShare(), 0.05); }},
      {"a sure aim seldom misses", [](GenFighter& o, GenFighter&) { o.hit = 2000; },
       [](const Blows& b) { EXPECT_LT(b.DodgeShare(), 0.04); }},
      {"their high hit resistance makes misses common", [](GenFighter&, GenFighter& t) { t.hitRes = 400; },
       [](const Blows& b) { EXPECT_GT(b.DodgeShare(), 0.18); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Blows b = BlowsOf(k.change);
    // With no attacks the shares would be 0, and the cases that expect rare crits or misses would
    // pass without evidence.
    ASSERT_GT(b.attacks, 100);
    k.expect(b);
  }
}

TEST(BattleGen, EveryKindOfLineCanBeAskedFor) {
  const LineKind all[] = {LineKind::Attack,       LineKind::Crit,       LineKind::Dodge, LineKind::Protect,
                          LineKind::Heal,         LineKind::Skill,      LineKind::Shift, LineKind::ShiftBack,
                          LineKind::SettleAtOnce, LineKind::Settlement, LineKind::Pet,   LineKind::Revive,
                          LineKind::Death};
  for (LineKind kind : all) {
    for (uint64_t seed : {1u, 2u, 3u}) {
      GenSide left = Side(1, 3, 12);
      // Only a combatant that can transform can give the two transformation kinds; the other kinds
      // are asked for without one.
      left.fighters[0].canShift = kind == LineKind::Shift || kind == LineKind::ShiftBack;
      // The pet acts only when a wave is asked for with a pet id, hence the 1 given to FightAll
      // below.
      left.pet = Fighter(BattleGen::kPetRoleId, 0, 10);
      BattleGen gen(left, {Side(101, 3, 12), Side(111, 3, 12)}, {.seed = seed, .require = {kind}});
      auto waves = FightAll(gen, 1);
      // Looks for the kind in the records themselves, while Missing is the generator's own account
      // of what it still owes; both have to agree.
      EXPECT_TRUE(KindsIn(waves).count(kind)) << static_cast<int>(kind) << " seed " << seed;
      EXPECT_TRUE(gen.Missing().empty()) << static_cast<int>(kind);
      EXPECT_EQ(Inconsistency(waves), "") << static_cast<int>(kind) << " seed " << seed;
    }
  }
}

TEST(BattleGen, ALostWaveCanBeFoughtAgainAfterRevival) {
  // Two fighters of level 5 against three of level 30, with a seed for which the first wave is
  // lost.
  BattleGen gen(Side(1, 2, 5), {Side(101, 3, 30), Side(111, 3, 30)}, {.seed = 5});
  auto lost = gen.Fight(1, 0);
  ASSERT_TRUE(lost);
  ASSERT_FALSE(lost->record->leftWin);
  // A lost wave ends the battle and yet offers a revival, so terminal alone does not mean that
  // nothing more can come.
  EXPECT_TRUE(lost->terminal);
  EXPECT_TRUE(lost->revive);
  EXPECT_FALSE(gen.Fight(2, 0)) << "a lost battle has no next wave";
  // Revival fights the lost wave again, with the same number, and the whole left side starts it at
  // full hit points.
  auto again = gen.Revive();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->wave, 1);
  for (const auto& a : again->left->attackerSnap) {
    EXPECT_EQ(a->hp, a->hpMax);
    EXPECT_TRUE(a->isAlive);
  }
  // Checked alone: placed after the lost wave, the left side's full hit points would be reported
  // as a break from where that wave ended.
  EXPECT_EQ(Inconsistency({again}), "");
  BattleGen winner(Side(1, 3, 40), {Side(101, 1, 1)}, {.seed = 5});
  FightAll(winner);
  EXPECT_FALSE(winner.Revive()) << "nothing to revive after a win";
}

TEST(BattleGen, ResultsCountTheFallenAndRewardAWin) {
  BattleGen gen(Side(1, 3, 40), {Side(101, 3, 5), Side(111, 3, 5)}, {.seed = 3});
  auto waves = FightAll(gen);
  // A second wave comes only after a won first one, and the result is carried by the last.
  ASSERT_EQ(waves.size(), 2u);
  const BattleResult& r = *waves.back()->result;
  EXPECT_TRUE(r.leftWin);
  EXPECT_GT(r.gold, 0);
  // Each fallen fighter costs a star: none fallen gives 3, one fallen gives 2. The three roles in
  // the result are the left side's own, without the six foes.
  EXPECT_EQ(r.star, 3 - r.roleDead);
  EXPECT_EQ(r.roles.size(), 3u);
  EXPECT_NE(r.mvpRoleId, 0);
}

// The sandbox's veteran account, logged in, with its game client.
struct Veteran {
  // Members are built in the order they are declared, and each needs the one before: the login
  // needs the rig, the id is read from the login, and the client needs both the rig and the id.
  // Reordering them would use a member before it is built.
  SandboxRig rig;
  nlohmann::json login = rig.Login("veteran1", "sandbox1");
  int64_t id = std::stoll(login.at("id").get<std::string>());
  GameClient c{rig, id};
  // Gives back a bool because gtest's ASSERT macros work only in functions that return void; the
  // tests assert on the result and stop there.
  bool Enter() {
    auto entry = c.Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "veteran1", "0000", "d", "linux", "x"});
    return entry && entry->ok;
  }
};

TEST(SandboxBattle, ACampaignFightStartsAndPlaysWaveByWaveUntilItsResult) {
  Veteran v;
  ASSERT_TRUE(v.Enter());
  GameClient& c = v.c;
  auto start = c.Call(ReqBattle::kStartFight, {1, 0, 0, 0});
  ASSERT_TRUE(start && start->ok);
  auto [info] = c.Results(ReqBattle::kStartFight, *start);
  ASSERT_TRUE(info);
  // The player has one team for the whole fight, and the enemy one for each wave, which is why the
  // loop below asks for at most three.
  ASSERT_EQ(info->left.size(), 1u);
  EXPECT_EQ(info->right.size(), 3u);
  std::vector<Ptr<BattleField>> waves;
  for (int32_t w = 1; w <= 3; ++w) {
    auto next = c.Call(ReqBattle::kPveNext, {info->progressId, w, 0});
    ASSERT_TRUE(next && next->ok) << w;
    auto [bf] = c.Results(ReqBattle::kPveNext, *next);
    ASSERT_TRUE(bf && bf->record);
    waves.push_back(bf);
    if (bf->terminal) break;
  }
  EXPECT_EQ(Inconsistency(waves), "");
  EXPECT_TRUE(waves.back()->terminal);
  // No fight runs under this progress id. The refusal still arrives as a reply, so the reply is
  // checked for presence first and then for its failure code.
  auto stranger = c.Call(ReqBattle::kPveNext, {info->progressId + 100, 1, 0});
  ASSERT_TRUE(stranger);
  EXPECT_EQ(stranger->FailureCode(), GameCode::kFightOver);
  auto test = c.Call(ReqBattle::kTestMethod, {3, true, 0, false, true, true, false});
  ASSERT_TRUE(test && test->ok);
  auto [testInfo, testField] = c.Results(ReqBattle::kTestMethod, *test);
  ASSERT_TRUE(testInfo && testField);
  EXPECT_EQ(Inconsistency({testField}), "");
}

// The wave replies carry what the game server's do: the chosen pet of the player's own with its table model and
// skill, the monsters' names, and skills of the skill table; a pet the player does not have is refused.
TEST(SandboxBattle, ACampaignWaveSendsTheChosenPetAndNamedMonsters) {
  Veteran v;
  ASSERT_TRUE(v.Enter());
  GameClient& c = v.c;
  auto start = c.Call(ReqBattle::kStartFight, {1, 0, 0, 0});
  ASSERT_TRUE(start && start->ok);
  auto [info] = c.Results(ReqBattle::kStartFight, *start);
  ASSERT_TRUE(info);
  // The veteran has no pet 99. The refusal must not use up the wave: the same wave is asked for
  // again below with pet 2 and has to succeed.
  auto foreign = c.Call(ReqBattle::kPveNext, {info->progressId, 1, 99});
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->FailureCode(), GameCode::kPetNotOwned);
  auto next = c.Call(ReqBattle::kPveNext, {info->progressId, 1, 2});
  ASSERT_TRUE(next && next->ok);
  auto [bf] = c.Results(ReqBattle::kPveNext, *next);
  ASSERT_TRUE(bf && bf->left && bf->left->pet && bf->left->pet->roleInfo && bf->record);
  EXPECT_EQ(bf->left->pet->roleInfo->modelId, 202);
  EXPECT_EQ(bf->left->pet->roleInfo->name, "火尾狐");
  ASSERT_FALSE(bf->record->list.empty());
  // The chosen pet acts before the fighters, so its attack is the first line of the wave.
  const auto& first = bf->record->list.front();
  ASSERT_TRUE(first->attacker);
  EXPECT_EQ(first->attacker->roleId, BattleGen::kPetRoleId);
  EXPECT_EQ(first->attacker->skillId, 1302);
  for (const auto& m : bf->right->attackerSnap) {
    ASSERT_TRUE(m->roleInfo);
    EXPECT_FALSE(m->roleInfo->name.empty()) << m->roleInfo->modelId;
    EXPECT_EQ(m->roleInfo->skillId, 1000 + m->roleInfo->modelId);
  }
  for (const auto& h : bf->left->attackerSnap) {
    ASSERT_TRUE(h->roleInfo);
    // Hero 1 gives 100 + 10 + 1 = 111, the skill that the boss gate test expects first.
    EXPECT_EQ(h->roleInfo->skillId, 100 + h->roleId * 10 + 1) << h->roleId;
  }
}

// A pet has no attribute record: it fights at its growth, the level its card shows, so a pet grown further strikes
// harder. A pet of no growth fights at level 1.
TEST(SandboxBattle, APetFightsAtItsGrowth) {
  Veteran v;
  ASSERT_TRUE(v.Enter());
  SandboxAccount* account = v.rig.sandbox.accounts().Find("veteran1");
  ASSERT_TRUE(account);
  // Starts a new fight for each growth and gives back the pet's level and the hit points its
  // opening attack took. A failed step is recorded by EXPECT and ends in a pair of zeros, as
  // ASSERT cannot be used in a lambda that returns a value.
  auto petLine = [&](int32_t growth) {
    // Changes the sandbox's own account record, before the fight is started, so that the fight is
    // built from the new growth.
    for (auto& pet : account->extra->petList)
      if (pet && pet->petId == 2) pet->growth = growth;
    auto start = v.c.Call(ReqBattle::kStartFight, {1, 0, 0, 0});
    EXPECT_TRUE(start && start->ok);
    // The int64_t is needed: all returns of the lambda must deduce the same pair type as the last
    // one.
    if (!start || !start->ok) return std::pair{0, int64_t{0}};
    auto [info] = v.c.Results(ReqBattle::kStartFight, *start);
    auto next = v.c.Call(ReqBattle::kPveNext, {info->progressId, 1, 2});
    EXPECT_TRUE(next && next->ok);
    if (!next || !next->ok) return std::pair{0, int64_t{0}};
    auto [bf] = v.c.Results(ReqBattle::kPveNext, *next);
    EXPECT_TRUE(bf && bf->left && bf->left->pet && bf->left->pet->roleInfo && bf->record);
    if (!bf || !bf->record || bf->record->list.empty()) return std::pair{0, int64_t{0}};
    // Adds up the changes of all targets without their sign, since damage is negative and a
    // stronger pet should give a larger number.
    int64_t hurt = 0;
    for (const auto& e : bf->record->list.front()->list)
      for (int32_t hp : e->hp) hurt += std::abs(hp);
    return std::pair{bf->left->pet->roleInfo->level, hurt};
  };
  const auto [weakLevel, weak] = petLine(8);
  const auto [strongLevel, strong] = petLine(20);
  const auto [noneLevel, none] = petLine(0);
  EXPECT_EQ(weakLevel, 8);
  EXPECT_EQ(strongLevel, 20);
  EXPECT_EQ(noneLevel, 1);
  EXPECT_GT(strong, weak);
  EXPECT_GT(weak, none);
}

namespace {

// The transformation lines of each wave in order, as "role:skill" with the skill 900 or 901.
std::vector<std::vector<std::string>> ShiftLines(const std::vector<Ptr<BattleField>>& waves) {
  std::vector<std::vector<std::string>> out;
  for (const auto& bf : waves) {
    // A wave without a transformation still gets its empty list, so an index here is the wave's
    // number less one.
    out.emplace_back();
    for (const auto& line : bf->record->list)
      if (line->attacker && (line->attacker->skillId == 900 || line->attacker->skillId == 901))
        out.back().push_back(std::to_string(line->attacker->roleId) + ":" + std::to_string(line->attacker->skillId));
  }
  return out;
}

}  // namespace

// A combatant that can transform spends its first full energy on its own skill; then it transforms once a wave,
// and at its next turn it takes its own form again. It transforms at most once a wave, never returns from a
// form it has not taken, and every wave begins in the combatants' own forms.
TEST(BattleGen, ATransformedCombatantTakesItsOwnFormAgain) {
  int shifts = 0, returns = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    GenSide left = Side(1, 3, 14);
    // Only role 1 may transform, so its id is the only one expected in the lines below.
    left.fighters[0].canShift = true;
    BattleGen gen(left, {Side(101, 3, 14), Side(111, 3, 14), Side(121, 3, 16)}, {.seed = seed});
    auto waves = FightAll(gen);
    EXPECT_EQ(Inconsistency(waves), "");
    for (const auto& lines : ShiftLines(waves)) {
      // At most one transformation and one return fit in a wave. A wave may also end before the
      // return, leaving a single line.
      ASSERT_LE(lines.size(), 2u);
      if (!lines.empty()) EXPECT_EQ(lines[0], "1:900") << "a wave opens in the combatant's own form";
      if (lines.size() == 2) EXPECT_EQ(lines[1], "1:901");
      shifts += lines.empty() ? 0 : 1;
      returns += lines.size() == 2 ? 1 : 0;
    }
    // It enters with full energy, which goes into its skill.
    const auto& first = waves.at(0)->record->list;
    auto own = std::find_if(first.begin(), first.end(),
                            [](const Ptr<BattleLine>& l) { return l->attacker && l->attacker->roleId == 1; });
    ASSERT_NE(own, first.end());
    EXPECT_EQ((*own)->attacker->skillId, 1001);
  }
  // Counted over all 20 seeds, because a single battle may end before either line is reached.
  EXPECT_GT(shifts, 0);
  EXPECT_GT(returns, 0) << "some wave lasts long enough for the return";
}

// The veteran's first hero has learnt to transform: the campaign's boss gate, which the sandbox's journeys fight,
// shows its skill, then its transformation and its return.
TEST(SandboxBattle, TheVeteransLeadingHeroTransformsAndReturnsAtTheBossGate) {
  Veteran v;
  ASSERT_TRUE(v.Enter());
  GameClient& c = v.c;
  // It goes alone: with the veteran's whole team behind it no wave lasts until its next turn.
  auto saved = c.Call(ReqBattle::kSaveBattleArray, {std::vector<int32_t>{1, 0, 0, 0, 0, 0}, std::vector<int32_t>{}});
  ASSERT_TRUE(saved && saved->ok);
  auto start = c.Call(ReqBattle::kStartFight, {10, 0, 0, 0});
  ASSERT_TRUE(start && start->ok);
  auto [info] = c.Results(ReqBattle::kStartFight, *start);
  ASSERT_TRUE(info && !info->left.empty());
  // Looks at the team sent when the fight starts, before any wave is asked for: hero 1 must
  // already have its full 100 anger there.
  bool full = false;
  for (const auto& a : info->left[0]->attackers) full |= a->roleId == 1 && a->anger == 100;
  EXPECT_TRUE(full) << "it enters with the energy that its second model is loaded for";
  std::vector<Ptr<BattleField>> waves;
  for (int32_t w = 1; w <= 3; ++w) {
    // Pet 1 is sent along in the first wave only; the later waves are asked for without a pet.
    auto next = c.Call(ReqBattle::kPveNext, {info->progressId, w, w == 1 ? 1 : 0});
    ASSERT_TRUE(next && next->ok) << w;
    auto [bf] = c.Results(ReqBattle::kPveNext, *next);
    ASSERT_TRUE(bf && bf->record);
    waves.push_back(bf);
    if (bf->terminal) break;
  }
  // Joins the hero's skills over all waves in order. Skills numbered 2 or less are left out, so
  // they cannot stand between 900 and 901 in the text.
  std::string all;
  for (const auto& bf : waves)
    for (const auto& line : bf->record->list)
      if (line->attacker && line->attacker->isLeft && line->attacker->roleId == 1 && line->attacker->skillId > 2)
        all += std::to_string(line->attacker->skillId) + " ";
  // rfind from position 0 tests how the text begins, and the space after 111 keeps a longer number
  // such as 1110 from matching.
  EXPECT_EQ(all.rfind("111 ", 0), 0u) << all;
  EXPECT_NE(all.find("900 901"), std::string::npos) << all;
}
