// The league boss: one a league, fought in the hours of its dungeon row (13:00 to 13:30 and 19:30 to 19:59 on the
// server's clock) with a few attacks a member a day. A fight is the boss gate's battle; its damage (the attackers'
// attack added up, times a factor) comes off the boss, ranks the member, and goes to the league as the boss push.
// A new server day brings the boss back whole.
#include <algorithm>
#include <map>

#include "api/PushDefault.h"
#include "api/ReqLeagueCopy.h"
#include "engine/base/Sort.h"
#include "model/AllRecords.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/League.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kBossGate = 22001, kAttacksADay = 3;
constexpr int64_t kBossHp = 2'000'000;
constexpr int64_t kDamagePerAttack = 60;
constexpr int32_t kBossClosed = 70020, kNoAttacks = 70021;

struct BossMember {
  std::string name;
  int64_t blood = 0;
};

struct BossState {
  int64_t day = -1;
  int64_t hp = kBossHp;
  int32_t defeatToday = 0;
  std::vector<std::pair<int64_t, BossMember>> ranks;  // by player, in the order of their first attack
  std::map<int64_t, int32_t> used;                    // attacks used today, by player
};

struct BossBook {
  std::map<int64_t, BossState> byLeague;
  std::map<int64_t, int64_t> leagueOfFight;  // progress id -> league
};

BossBook& Bosses(SandboxCall& c) { return c.kept.Get<BossBook>(); }

// The boss of the caller's league on the server's day of the call.
BossState& BossOf(SandboxCall& c, int64_t& leagueId) {
  leagueId = LeagueWorld::Own(c).league->id;
  BossState& s = Bosses(c).byLeague[leagueId];
  const int64_t day = ServerDayOf(c.nowSeconds);
  if (s.day != day) s = BossState{.day = day};
  return s;
}

// The boss's hours on the server's clock.
bool BossOpen(int64_t nowSeconds) {
  const int64_t minute = (nowSeconds + kUtc8) / 60 % (24 * 60);
  return (minute >= 13 * 60 && minute <= 13 * 60 + 30) || (minute >= 19 * 60 + 30 && minute <= 19 * 60 + 59);
}

std::vector<Ptr<LeagueChallengeBossRank>> Ranking(const BossState& s, int64_t leagueId) {
  std::vector<std::pair<int64_t, BossMember>> sorted = s.ranks;
  StableSort(sorted, [](const auto& a, const auto& b) { return a.second.blood > b.second.blood; });
  std::vector<Ptr<LeagueChallengeBossRank>> out;
  for (const auto& [id, m] : sorted) {
    auto r = MakePtr<LeagueChallengeBossRank>();
    r->leagueId = leagueId;
    r->playerId = id;
    r->blood = m.blood;
    r->name = m.name;
    out.push_back(r);
  }
  return out;
}

Ptr<LeagueBoss> BossRecord(const BossState& s, int64_t leagueId, int64_t nowSeconds) {
  auto b = MakePtr<LeagueBoss>();
  b->leagueId = leagueId;
  b->gateId = kBossGate;
  b->hp = s.hp;
  b->hpMax = kBossHp;
  b->defeatToday = s.defeatToday;
  b->updateTime = nowSeconds * 1000;
  return b;
}

}  // namespace

void AddLeagueBossHandlers(GameCalls& calls) {
  calls.On(ReqLeagueCopy::kQueryLeagueBossNew, [](SandboxCall& c) {
    int64_t leagueId = 0;
    BossState& s = BossOf(c, leagueId);
    const int32_t left = kAttacksADay - s.used[c.player().playerId];
    return std::tuple{Ranking(s, leagueId), BossRecord(s, leagueId, c.nowSeconds), left};
  });
  calls.On(ReqLeagueCopy::kStartFight, [](SandboxCall& c, int64_t) {
    int64_t leagueId = 0;
    BossState& s = BossOf(c, leagueId);
    if (!BossOpen(c.nowSeconds)) Refuse(kBossClosed, "首领挑战未开启");
    int32_t& used = s.used[c.player().playerId];
    if (used >= kAttacksADay) Refuse(kNoAttacks, "今日挑战次数已用完");
    Ptr<BattlePosInfo> info = StartLevelFight(c, kBossGate);
    ++used;
    Bosses(c).leagueOfFight[info->progressId] = leagueId;
    return info;
  });
  calls.On(ReqLeagueCopy::kNextFight, [](SandboxCall& c, int64_t progressId, int32_t petId) {
    Ptr<BattleField> bf = NextLevelFightWave(c, progressId, petId);
    auto it = Bosses(c).leagueOfFight.find(progressId);
    if (!bf || !bf->terminal || it == Bosses(c).leagueOfFight.end()) return bf;
    const int64_t leagueId = it->second;
    Bosses(c).leagueOfFight.erase(it);
    int64_t attack = 0;
    for (PlayerRole* hero : LineUpHeroes(c.extra()))
      if (hero && hero->attr) attack += hero->attr->attack;
    const int64_t damage = std::max<int64_t>(1, attack * kDamagePerAttack);
    BossState& s = Bosses(c).byLeague[leagueId];
    s.hp = std::max<int64_t>(0, s.hp - damage);
    if (s.hp == 0) s.defeatToday = 1;
    Player& p = c.player();
    auto member = std::find_if(s.ranks.begin(), s.ranks.end(), [&](const auto& r) { return r.first == p.playerId; });
    if (member == s.ranks.end()) member = s.ranks.insert(s.ranks.end(), {p.playerId, BossMember{p.name, 0}});
    member->second.blood += damage;
    c.Push(PushDefault::kPushLeagueBossHp, {p.name + ";" + std::to_string(damage)});
    return bf;
  });
}
