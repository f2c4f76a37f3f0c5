// The league mines: every league's own mine (1001) and five mines held by the sample leagues or by no league, each
// in a stage of its cycle (producing, waiting to be snatched, being snatched, settling). A league's chief orders a
// snatch of a mine that another league or no league holds; the mine is then being snatched by his league, and the
// change goes out as the mine push. The snatch is fought in two phases: the attackers' members fight the holder's
// guardian beast (each of them a few times) until its health is gone, then the guard army, each guard standing three
// fights, until the attackers have won enough of them. Each fight's result goes out as the battle-result push and a
// change of phase as the mine push.
#include <algorithm>
#include <map>
#include <set>

#include "api/PushDefault.h"
#include "api/ReqLeagueMine.h"
#include "api/ReqLeagueMonsterBattle.h"
#include "model/AllRecords.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/BattleGen.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/League.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/PvpFights.h"

namespace {

constexpr int32_t kOwnMine = 1001;
// The guards of a mine no league holds, as the served table lists them.
constexpr int64_t kDefaultGuards[] = {-1, -2, -3};
constexpr int32_t kChiefOnly = 201952, kTakenByOther = 201953, kOneMine = 201955, kBusy = 201960;

// id, holder (0: the default guards), status, attacker, phase of the snatch and the attackers' wins over the guards
struct MineSeed {
  int32_t mineId;
  int64_t holder;
  int32_t status;
  int64_t attacker;
  int32_t phase = 0, guardLosses = 0;
};
constexpr MineSeed kMineSeeds[] = {
    {1002, 7002, LeagueMine::LEAGUE_MINE_STAUS_WAITING_SNATCING, 0},
    {1003, 0, LeagueMine::LEAGUE_MINE_STAUS_WAITING_SNATCING, 0},
    {1004, 7004, LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION, 0},
    {1005, 7005, LeagueMine::LEAGUE_MINE_STAUS_SNATCING, 7003, LeagueMine::LEAGUE_MINE_DEFAULT_MONSTER_FAIL, 2},
    {1006, 7003, LeagueMine::LEAGUE_MINE_STAUS_FINISH, 0},
};

// The mines of the map, by mine id, as every league sees them.
struct MineMap {
  std::map<int32_t, Ptr<LeagueMine>> mines;
};
std::map<int32_t, Ptr<LeagueMine>>& SharedMines(SandboxCall& c) { return c.kept.Get<MineMap>().mines; }

std::string HolderName(SandboxCall& c, int64_t leagueId) {
  if (leagueId <= 0) return "矿山守卫";
  const LeagueWorld::Book* b = LeagueWorld::OfLeague(c, leagueId);
  return b && b->league ? b->league->name : "";
}

std::map<int32_t, Ptr<LeagueMine>>& Seeded(SandboxCall& c) {
  auto& mines = SharedMines(c);
  if (mines.empty())
    for (const MineSeed& s : kMineSeeds) {
      auto m = MakePtr<LeagueMine>();
      m->mineId = s.mineId;
      m->leagueId = s.holder;
      m->leagueName = HolderName(c, s.holder);
      m->status = s.status;
      m->attackLeagueId = s.attacker;
      m->attackType = s.phase;
      m->defendFailTimes = s.guardLosses;
      m->playerCount = 20;
      mines[s.mineId] = m;
    }
  return mines;
}

// ---- the snatch ----

constexpr int32_t kBeastAttacks = 5, kGuardFights = 3, kArmyFights = 3;
// The beast stands this many times its own health; a fight takes its attackers' attack this many times over.
constexpr int64_t kBeastHpTimes = 20, kMineDamagePerAttack = 60;
constexpr int32_t kBeastModelBase = 1100;
// The phases close on the server's clock: the beast's at 21:00, the army's at 22:00.
constexpr int64_t kBeastPhaseEnd = 21 * 3600, kArmyPhaseEnd = 22 * 3600;
constexpr int32_t kNotAttacker = 201959, kBeastBeaten = 201956, kArmyBeaten = 201957, kNoArmyFights = 201958,
                  kBeastAttacksUsed = 201972, kGuardSpent = 201966, kNotYetArmy = 201954;
// The guards of a mine no league holds, as the served table has them: id, name, head, level, gate.
struct DefaultGuard {
  int64_t id;
  const char* name;
  int32_t head, level, gate;
};
constexpr DefaultGuard kDefaultGuardRows[] = {
    {-1, "矿山守卫·岩", 4, 40, 20001}, {-2, "矿山守卫·风", 6, 45, 20002}, {-3, "矿山守卫·焰", 8, 50, 20003}};

struct Snatch {
  int64_t hp = 0, maxHp = 0, orderedAt = 0;
  int32_t fellowFights = 0;  // the other attackers' fights counted so far
  int32_t beastKind = 0;
  std::vector<Ptr<LeagueMineBattleRecord>> records;     // in the order of the fights
  std::map<int64_t, int32_t> beastAttacks, armyFights;  // used, by player
  std::vector<Ptr<LeagueDefendInfor>> guards;
};

struct MineFight {
  int32_t mineId = 0;
  int64_t guardId = 0;
  bool beast = false;
};

struct SnatchBook {
  std::map<int32_t, Snatch> byMine;
  std::map<int64_t, MineFight> fights;  // by progress id
};

SnatchBook& Snatches(SandboxCall& c) { return c.kept.Get<SnatchBook>(); }

// The members of a holding league as its mine's guards; none for a league the world does not hold.
std::vector<Ptr<LeagueDefendInfor>> MembersAsGuards(SandboxCall& c, int64_t holder) {
  std::vector<Ptr<LeagueDefendInfor>> out;
  if (const LeagueWorld::Book* b = LeagueWorld::OfLeague(c, holder))
    for (const LeagueWorld::Member& m : b->members) {
      auto d = MakePtr<LeagueDefendInfor>();
      d->playerId = m.id;
      d->leagueId = holder;
      d->name = m.name;
      // The sample heads are the heroes 1 to 11.
      d->headIcon = (std::max(1, m.head) - 1) % 11 + 1;
      d->level = m.level;
      out.push_back(d);
    }
  return out;
}

std::vector<Ptr<LeagueDefendInfor>> GuardsOf(SandboxCall& c, int64_t holder) {
  std::vector<Ptr<LeagueDefendInfor>> out;
  if (holder < 1) {
    for (const DefaultGuard& g : kDefaultGuardRows) {
      auto d = MakePtr<LeagueDefendInfor>();
      d->playerId = g.id;
      d->name = g.name;
      d->headIcon = g.head;
      d->level = g.level;
      d->gateId = g.gate;
      out.push_back(d);
    }
    return out;
  }
  return MembersAsGuards(c, holder);
}

std::string Wan(int64_t v) {
  if (v < 10'000) return std::to_string(v);
  return std::to_string(v / 10'000) + "." + std::to_string(v / 1'000 % 10) + "万";
}

// The snatch of a mine, set up on first use (the order) from its holder's beast and guards.
Snatch& SnatchOf(SandboxCall& c, const LeagueMine& m, int64_t nowSeconds) {
  auto [it, added] = Snatches(c).byMine.try_emplace(m.mineId);
  Snatch& s = it->second;
  if (added) {
    s.orderedAt = nowSeconds;
    const GuardBeast beast = GuardBeastOf(c, m.leagueId);
    s.beastKind = beast.kind;
    s.maxHp = s.hp = std::max<int64_t>(1, beast.maxhp * kBeastHpTimes);
    s.guards = GuardsOf(c, m.leagueId);
    // A snatch already past its beast: the beast is gone, and the first guards have stood the attackers' fights
    // that the mine counts (the first all three of his, losing one; the second one, lost).
    if (m.attackType != LeagueMine::LEAGUE_MINE_DEFAULT_MONSTER_IDLE) {
      s.hp = 0;
      if (s.guards.size() >= 2 && m.defendFailTimes == 2) {
        s.guards[0]->defendTimes = kGuardFights;
        s.guards[0]->defendWinTimes = 2;
        s.guards[1]->defendTimes = 1;
        const LeagueWorld::Book* attackers = LeagueWorld::OfLeague(c, m.attackLeagueId);
        const std::string who = attackers && !attackers->members.empty()
                                    ? "[ab7d38]" + attackers->members.front().name + "[-]"
                                    : std::string("[ab7d38]进攻者[-]");
        for (const std::string& text : {who + "[170c06]攻击神兽，造成伤害" + Wan(s.maxHp),
                                        std::string("[170c06]守护神兽被击败，进入守卫军团之战"),
                                        who + "[170c06]不敌[-][ab7d38]" + s.guards[0]->name + "[-]",
                                        who + "[170c06]击败了[-][ab7d38]" + s.guards[1]->name + "[-]",
                                        who + "[170c06]击败了[-][ab7d38]" + s.guards[0]->name + "[-]"}) {
          auto r = MakePtr<LeagueMineBattleRecord>();
          r->mineId = m.mineId;
          r->extral = text;
          s.records.push_back(r);
        }
      }
    }
  }
  return s;
}

int64_t SecondsTo(int64_t nowSeconds, int64_t endOfDay) {
  const int64_t inDay = (nowSeconds + kUtc8) % 86400;
  return std::max<int64_t>(0, endOfDay - inDay);
}

Ptr<LeagueMine> AttackedMine(SandboxCall& c, int32_t mineId, int64_t league) {
  auto it = Seeded(c).find(mineId);
  if (it == Seeded(c).end()) Refuse(GameCode::kNoTableRow, "没有这座矿场");
  if (it->second->attackLeagueId != league || league == 0) Refuse(kNotAttacker, "你不是进攻成员,无法进攻神兽");
  return it->second;
}

// The mine that the caller's league is fighting the guards of.
Ptr<LeagueMine> ArmyMine(SandboxCall& c, int64_t league) {
  for (auto& [id, m] : Seeded(c))
    if (m->attackLeagueId == league) return m;
  Refuse(kNotAttacker, "您不是进攻军团成员！");
}

void AddRecord(SandboxCall& c, const LeagueMine& m, Snatch& s, int64_t hp, const std::string& text) {
  auto r = MakePtr<LeagueMineBattleRecord>();
  r->mineId = m.mineId;
  r->playerId = c.player().playerId;
  r->extral = text;
  s.records.push_back(r);
  c.Push(PushDefault::kPushLeagueMineBattleResult, {std::to_string(m.mineId) + ";" + std::to_string(hp) + ";" + text});
}

void BeastBeaten(SandboxCall& c, LeagueMine& m, Snatch& s) {
  m.attackType = LeagueMine::LEAGUE_MINE_DEFAULT_MONSTER_FAIL;
  AddRecord(c, m, s, 0, "[170c06]守护神兽被击败，进入守卫军团之战");
  c.Push(PushDefault::kPushLeagueMine, {MakePtr<LeagueMine>(m)});
}

Ptr<LeagueDefendInfor> GuardOf(Snatch& s, int64_t guardId) {
  for (const Ptr<LeagueDefendInfor>& g : s.guards)
    if (g->playerId == guardId) return g;
  Refuse(GameCode::kNoTableRow, "没有这名守卫");
}

// Checks before a guard's fight and notes it.
void CheckGuardFight(SandboxCall& c, const LeagueMine& m, Snatch& s, int64_t guardId) {
  if (m.attackType == LeagueMine::LEAGUE_MINE_DEFAULT_MONSTER_IDLE) Refuse(kNotYetArmy, "不在该矿场抢夺时间范围内");
  if (m.attackType == LeagueMine::LEAGUE_MINE_DEFAULT_ARMY_FAIL) Refuse(kArmyBeaten, "矿场防御军团已被击败,请刷新数据");
  if (s.armyFights[c.player().playerId] >= kArmyFights) Refuse(kNoArmyFights, "进攻军团次数已用完");
  if (GuardOf(s, guardId)->defendTimes >= kGuardFights) Refuse(kGuardSpent, "该成员被攻击次数已用完");
}

// After a guard fight's last wave: the guard's record, the attackers' wins and, with enough of them, the army beaten.
void SettleGuardFight(SandboxCall& c, int64_t progressId, const Ptr<BattleField>& bf) {
  auto it = Snatches(c).fights.find(progressId);
  if (!bf || !bf->terminal || it == Snatches(c).fights.end() || it->second.beast) return;
  const MineFight f = it->second;
  Snatches(c).fights.erase(it);
  Ptr<LeagueMine> m = Seeded(c).at(f.mineId);
  Snatch& s = SnatchOf(c, *m, c.nowSeconds);
  Ptr<LeagueDefendInfor> g = GuardOf(s, f.guardId);
  const bool won = bf->result && bf->result->leftWin;
  ++g->defendTimes;
  ++s.armyFights[c.player().playerId];
  if (won)
    ++m->defendFailTimes;
  else
    ++g->defendWinTimes;
  const std::string who = "[ab7d38]" + c.player().name + "[-]";
  AddRecord(c, *m, s, 0, who + (won ? "[170c06]击败了[-][ab7d38]" : "[170c06]不敌[-][ab7d38]") + g->name + "[-]");
  if (m->defendFailTimes >= kArmyFights) m->attackType = LeagueMine::LEAGUE_MINE_DEFAULT_ARMY_FAIL;
  c.Push(PushDefault::kPushLeagueMine, {MakePtr<LeagueMine>(*m)});
}

std::vector<Ptr<TinyPlayerRole>> GuardHeroes(const LeagueDefendInfor& g) {
  std::vector<Ptr<TinyPlayerRole>> out;
  std::set<int32_t> used;
  for (int k = 0; out.size() < 3; ++k) {
    const int32_t roleId = int32_t(1 + (g.playerId / (k + 1) + k * 5) % 11);
    if (!used.insert(roleId).second) continue;
    auto t = MakePtr<TinyPlayerRole>();
    t->roleId = roleId;
    t->level = std::max(1, g.level - k);
    t->rebirth = g.level / 25;
    out.push_back(t);
  }
  return out;
}

// The attacking league's other members fight the beast too: one of them every ten minutes of the server's clock
// since the order, each taking a share of its health, while the beast stands. Their results go out as pushes.
constexpr int64_t kFellowEverySeconds = 600, kFellowSharePercent = 7;
void CatchUp(SandboxCall& c, LeagueMine& m, Snatch& s) {
  if (m.attackLeagueId == 0 || m.attackType != LeagueMine::LEAGUE_MINE_DEFAULT_MONSTER_IDLE) return;
  const LeagueWorld::Book* b = LeagueWorld::OfLeague(c, m.attackLeagueId);
  if (!b) return;
  std::vector<const LeagueWorld::Member*> fellows;
  for (const LeagueWorld::Member& member : b->members)
    if (member.id != c.player().playerId) fellows.push_back(&member);
  if (fellows.empty()) return;
  const int64_t due = std::max<int64_t>(0, c.nowSeconds - s.orderedAt) / kFellowEverySeconds;
  while (s.fellowFights < due && s.hp > 0) {
    const LeagueWorld::Member& who = *fellows[size_t(s.fellowFights) % fellows.size()];
    ++s.fellowFights;
    const int64_t damage = std::min(s.hp, std::max<int64_t>(1, s.maxHp * kFellowSharePercent / 100));
    s.hp -= damage;
    AddRecord(c, m, s, damage, "[ab7d38]" + who.name + "[-][170c06]攻击神兽，造成伤害" + Wan(damage));
  }
  if (s.hp == 0) BeastBeaten(c, m, s);
}

void AddSnatchHandlers(GameCalls& calls) {
  calls.On(ReqLeagueMine::kQueryLeagueMonsterBattleInfo, [](SandboxCall& c, int32_t mineId) {
    const int64_t league = LeagueWorld::Own(c).league->id;
    auto it = Seeded(c).find(mineId);
    if (it == Seeded(c).end()) Refuse(GameCode::kNoTableRow, "没有这座矿场");
    const Ptr<LeagueMine>& m = it->second;
    Snatch& s = SnatchOf(c, *m, c.nowSeconds);
    CatchUp(c, *m, s);
    auto boss = MakePtr<LeagueMineBossRecord>();
    boss->mineId = mineId;
    boss->attackLeagueId = m->attackLeagueId;
    boss->hp = s.hp;
    boss->maxHp = s.maxHp;
    auto ui = MakePtr<LeagueMineUiInfo>();
    ui->minutes = SecondsTo(c.nowSeconds, kBeastPhaseEnd);
    ui->attackTimes = m->attackLeagueId == league ? s.beastAttacks[c.player().playerId] : 0;
    ui->maxTimes = kBeastAttacks;
    return std::tuple{s.beastKind, s.records, boss, ui};
  });
  calls.On(ReqLeagueMine::kQueryLeagueMineArmy, [](SandboxCall& c, int64_t, int32_t mineId) {
    const int64_t league = LeagueWorld::Own(c).league->id;
    auto it = Seeded(c).find(mineId);
    if (it == Seeded(c).end()) Refuse(GameCode::kNoTableRow, "没有这座矿场");
    const Ptr<LeagueMine>& m = it->second;
    Snatch& s = SnatchOf(c, *m, c.nowSeconds);
    CatchUp(c, *m, s);
    std::vector<Ptr<LeagueDefendInfor>> guards;
    for (const Ptr<LeagueDefendInfor>& g : s.guards) guards.push_back(MakePtr<LeagueDefendInfor>(*g));
    auto ui = MakePtr<LeagueMineUiInfo>();
    ui->minutes = SecondsTo(c.nowSeconds, kArmyPhaseEnd);
    ui->attackTimes = m->attackLeagueId == league ? kArmyFights - s.armyFights[c.player().playerId] : 0;
    return std::tuple{guards, s.records, ui, MakePtr<LeagueMine>(*m)};
  });
  calls.On(ReqLeagueMonsterBattle::kStartFight, [](SandboxCall& c, int32_t mineId, int64_t) {
    const int64_t league = LeagueWorld::Own(c).league->id;
    Ptr<LeagueMine> m = AttackedMine(c, mineId, league);
    Snatch& s = SnatchOf(c, *m, c.nowSeconds);
    CatchUp(c, *m, s);
    if (m->attackType != LeagueMine::LEAGUE_MINE_DEFAULT_MONSTER_IDLE || s.hp <= 0)
      Refuse(kBeastBeaten, "矿场防御神兽已被击败");
    if (s.beastAttacks[c.player().playerId] >= kBeastAttacks) Refuse(kBeastAttacksUsed, "攻击神兽次数已用完");
    const GuardBeast beast = GuardBeastOf(c, m->leagueId);
    GenFighter f;
    f.roleId = 10010;
    f.modelId = kBeastModelBase + beast.kind;
    f.level = beast.level;
    f.pos = 1;
    f.npcType = 1;
    f.element = 1 + beast.kind % 4;
    f.skillId = 1000 + f.modelId;
    f.hpMax = s.hp;
    f.attack = std::max(1, beast.attack);
    f.defence = beast.defence;
    f.speed = beast.speed;
    f.name = beast.name;
    Ptr<BattlePosInfo> info = StartMonsterFight(c, f);
    ++s.beastAttacks[c.player().playerId];
    Snatches(c).fights[info->progressId] = MineFight{.mineId = mineId, .beast = true};
    return info;
  });
  calls.On(ReqLeagueMonsterBattle::kPvpNextFight, [](SandboxCall& c, int64_t progressId, int32_t petId) {
    Ptr<BattleField> bf = NextLevelFightWave(c, progressId, petId);
    auto it = Snatches(c).fights.find(progressId);
    if (!bf || !bf->terminal || it == Snatches(c).fights.end() || !it->second.beast) return bf;
    const int32_t mineId = it->second.mineId;
    Snatches(c).fights.erase(it);
    Ptr<LeagueMine> m = Seeded(c).at(mineId);
    Snatch& s = SnatchOf(c, *m, c.nowSeconds);
    int64_t attack = 0;
    for (PlayerRole* hero : LineUpHeroes(c.extra()))
      if (hero && hero->attr) attack += hero->attr->attack;
    const int64_t damage = std::min(s.hp, std::max<int64_t>(1, attack * kMineDamagePerAttack));
    s.hp -= damage;
    AddRecord(c, *m, s, damage, "[ab7d38]" + c.player().name + "[-][170c06]攻击神兽，造成伤害" + Wan(damage));
    if (s.hp == 0) BeastBeaten(c, *m, s);
    return bf;
  });
  calls.On(ReqLeagueMonsterBattle::kStartFightDefaultArmy, [](SandboxCall& c, int64_t guardId) {
    const int64_t league = LeagueWorld::Own(c).league->id;
    Ptr<LeagueMine> m = ArmyMine(c, league);
    Snatch& s = SnatchOf(c, *m, c.nowSeconds);
    CheckGuardFight(c, *m, s, guardId);
    Ptr<BattlePosInfo> info = StartLevelFight(c, GuardOf(s, guardId)->gateId);
    Snatches(c).fights[info->progressId] = MineFight{.mineId = m->mineId, .guardId = guardId};
    return info;
  });
  calls.On(ReqLeagueMonsterBattle::kNextFightDefaultArmy, [](SandboxCall& c, int64_t progressId, int32_t petId) {
    Ptr<BattleField> bf = NextLevelFightWave(c, progressId, petId);
    SettleGuardFight(c, progressId, bf);
    return bf;
  });
  calls.On(ReqLeagueMonsterBattle::kStartFightPlayerArmy, [](SandboxCall& c, int32_t mineId, int64_t guardId) {
    const int64_t league = LeagueWorld::Own(c).league->id;
    Ptr<LeagueMine> m = AttackedMine(c, mineId, league);
    Snatch& s = SnatchOf(c, *m, c.nowSeconds);
    CheckGuardFight(c, *m, s, guardId);
    const int64_t progressId = BeginPvpFight(c, GuardHeroes(*GuardOf(s, guardId)));
    Snatches(c).fights[progressId] = MineFight{.mineId = mineId, .guardId = guardId};
    return PvpPosInfo(c, progressId);
  });
  calls.On(ReqLeagueMonsterBattle::kNextFightPlayertArmy, [](SandboxCall& c, int64_t progressId, int32_t petId) {
    Ptr<BattleField> bf = PvpWave(c, progressId, petId);
    SettleGuardFight(c, progressId, bf);
    return bf;
  });
}

Ptr<LeagueMine> OwnMine(SandboxCall& c) {
  const LeagueWorld::Book& b = LeagueWorld::Own(c);
  auto m = MakePtr<LeagueMine>();
  m->mineId = kOwnMine;
  m->leagueId = b.league->id;
  m->leagueName = b.league->name;
  m->status = LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION;
  return m;
}

}  // namespace

void AddLeagueMineHandlers(GameCalls& calls) {
  AddSnatchHandlers(calls);
  calls.On(ReqLeagueMine::kQueryLeagueMines, [](SandboxCall& c) {
    std::vector<Ptr<LeagueMine>> out{OwnMine(c)};
    for (auto& [id, m] : Seeded(c)) out.push_back(MakePtr<LeagueMine>(*m));
    return out;
  });
  calls.On(ReqLeagueMine::kQueryLeagueMineDefaultArmy, [](SandboxCall& c, int32_t mineId) {
    LeagueWorld::Own(c);
    std::vector<Ptr<LeagueArmy>> out;
    for (int64_t id : kDefaultGuards) {
      auto a = MakePtr<LeagueArmy>();
      a->playerId = id;
      a->defendMineId = mineId;
      out.push_back(a);
    }
    return out;
  });
  calls.On(ReqLeagueMine::kQueryLeagueMineInfoArmy, [](SandboxCall& c, int32_t mineId) {
    LeagueWorld::Own(c);
    auto it = Seeded(c).find(mineId);
    const int64_t holder = it != Seeded(c).end() ? it->second->leagueId : LeagueWorld::Own(c).league->id;
    return MembersAsGuards(c, holder);
  });
  calls.On(ReqLeagueMine::kRobMine, [](SandboxCall& c, int32_t mineId) {
    const int64_t league = LeagueWorld::Own(c).league->id;
    if (c.player().title != LeaguePlayer::LEAGUE_MASTER) Refuse(kChiefOnly, "只有家族族长才可以开矿");
    auto& mines = Seeded(c);
    auto it = mines.find(mineId);
    if (it == mines.end()) Refuse(GameCode::kNoTableRow, "没有这座矿场");
    Ptr<LeagueMine>& m = it->second;
    for (const auto& [id, other] : mines) {
      if (other->leagueId == league) Refuse(kOneMine, "一个家族只能占有一个矿场");
      if (other->attackLeagueId == league) Refuse(kBusy, "您的家族目前正在挑战其他矿场中！");
    }
    if (m->attackLeagueId != 0) Refuse(kTakenByOther, "该矿场已被其它家族占领");
    m->status = LeagueMine::LEAGUE_MINE_STAUS_SNATCING;
    m->attackLeagueId = league;
    m->attackType = LeagueMine::LEAGUE_MINE_DEFAULT_MONSTER_IDLE;
    Snatches(c).byMine.erase(mineId);
    SnatchOf(c, *m, c.nowSeconds);
    c.Push(PushDefault::kPushLeagueMine, {MakePtr<LeagueMine>(*m)});
    return MakePtr<LeagueMine>(*m);
  });
}
